#pragma once

#include <memory>
#include <optional>

#include "engine/math/geometry.h"
#include "engine/scene/component.h"

namespace umber {

namespace physics {
class Body;
}

enum class ForceMode {
    Force,           ///< Newtons, through the next step.
    Acceleration,    ///< The same whatever the mass.
    Impulse,         ///< Newton-seconds, at once.
    VelocityChange,  ///< At once, whatever the mass.
};

/// A choice among the three axes.
struct Axes {
    bool x = false, y = false, z = false;

    friend bool operator==(Axes, Axes) = default;
};
inline constexpr Axes kAllAxes{true, true, true};

/// Lets the solver move its object, with the colliders on and below it as one piece.
///
/// Place it by writing its object's position or rotation at any time. A kinematic body moves only that way (or with
/// its parent): it pushes others and sets off triggers, and forces mean nothing to it.
/// A body never collides with a body above it in the hierarchy, so a passenger cannot push his own car.
class RigidBody final : public Component {
public:
    float drag = 0;             ///< Share of the velocity lost per second.
    float angularDrag = 0.05f;  ///< Share of the spin lost per second.
    /// Shows the object between its last two solved poses, so that it moves evenly at any frame rate.
    bool interpolate = false;

    explicit RigidBody(float mass = 1);
    ~RigidBody() override;

    /// Kilograms.
    float mass() const { return mass_; }
    void setMass(float mass) { change(mass_, std::max(mass, 1e-4f)); }
    bool isKinematic() const { return kinematic_; }
    /// A change either way leaves it at rest.
    void setKinematic(bool kinematic);
    bool usesGravity() const { return gravity_; }
    void setUseGravity(bool gravity) { change(gravity_, gravity); }
    bool detectsCollisions() const { return detecting_; }
    /// While off, its colliders touch nothing and no query finds them.
    void setDetectCollisions(bool detecting);
    /// Along the world's axes.
    Axes frozenPosition() const { return frozenPosition_; }
    void setFrozenPosition(Axes axes) { change(frozenPosition_, axes); }
    /// About the object's own axes.
    Axes frozenRotation() const { return frozenRotation_; }
    void setFrozenRotation(Axes axes) { change(frozenRotation_, axes); }
    /// Metres from the object along its own axes. Until it is set, the middle of the colliders.
    Vec3 centerOfMass() const;
    void setCenterOfMass(Vec3 center) { change(centerOfMass_, std::optional(center)); }

    /// Metres per second. That of a kinematic body is how it was moved over the last step.
    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);
    /// Radians per second about the world's axes.
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 velocity);
    Vec3 velocityAt(Vec3 point) const;

    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Along and about the object's own axes.
    void addRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void addForceAt(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);
    /// Pushes away from a blast, fading to nothing at `radius` (never, if that is 0).
    /// The push comes from `lift` metres below the centre, which throws things upwards.
    void addExplosionForce(float force, Vec3 center, float radius, float lift = 0, ForceMode mode = ForceMode::Force);

    /// A body at rest is left out of the solver until something disturbs it.
    bool isSleeping() const;
    /// For the rest of the physics module.
    physics::Body& state() const { return *state_; }

private:
    friend class physics::Body;

    void onEnable() override;
    void onDisable() override;
    void onParentChanged() override;
    void reconfigure();

    template <class T>
    void change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        reconfigure();
    }

    float mass_;
    bool kinematic_ = false, gravity_ = true, detecting_ = true;
    Axes frozenPosition_, frozenRotation_;
    std::optional<Vec3> centerOfMass_;
    std::unique_ptr<physics::Body> state_;
};

/// The nearest enabled body on or above an object, or null.
RigidBody* bodyAbove(const Object& object);

}  // namespace umber
