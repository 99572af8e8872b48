#pragma once

#include "engine/scene/component.h"

namespace umber {

/// What launchers, projectiles and damage carriers know of sides: whose they are and whom they go for.
class Armament : public Component {
public:
    Ref<Object> Owner;
    std::vector<std::string> TargetTag{"Enemy"};
    std::vector<std::string> IgnoreTag;

    bool DoDamageCheck(const Object& other) const {
        return std::ranges::find(IgnoreTag, other.tag()) == IgnoreTag.end();
    }

protected:
    float distanceTo(const Object& other) const { return distance(position(), other.position()); }
    /// 1 for something dead ahead, -1 for something behind.
    float cosineTo(const Object& other) const {
        return dot(normalized(other.position() - position()), object().forward());
    }
};

/// A launcher, or something that flies from one.
class WeaponBase : public Armament {
public:
    Ref<Object> Target;
    bool RigidbodyProjectile = false;  ///< Flies by physics rather than under its own power.
    Vec3 TorqueSpeedAxis;              ///< Degrees a second that each shot gives `TorqueObject`.
    Ref<Object> TorqueObject;

    virtual void OnSpawn() {}
};

}  // namespace umber
