#pragma once

#include <memory>
#include <vector>

#include "engine/physics/solid.h"
#include "engine/scene/component.h"

namespace umber {

class RigidBody;

namespace physics {
struct Proxy;
}

/// Gives its object a shape. It belongs to the nearest rigid body on or above the object; with none it is scenery,
/// which costs nothing until it is moved. Shapes are in the object's own space and follow its scale.
class Collider : public Component {
public:
    float friction = 0.6f;  ///< Two colliders that touch use the geometric mean of theirs.
    float bounciness = 0;   ///< Share of the speed of an impact that is given back; the larger of the two holds.

    ~Collider() override;

    /// A trigger stops nothing; it reports what enters, stays and leaves.
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger) { change(trigger_, trigger); }
    Vec3 center() const { return center_; }
    void setCenter(Vec3 center) { change(center_, center); }

    bool ignores(const Collider& other) const;
    /// Keeps the two from meeting, whatever their layers, for as long as both exist.
    void setIgnored(Collider& other, bool ignore = true);

    /// The body it belongs to, if any.
    RigidBody* body() const;
    /// The shape as it stands in the world now.
    Solid solid() const;
    Bounds bounds() const { return solid().bounds(); }
    /// Null unless it is enabled and its object is active.
    physics::Proxy* proxy() const { return proxy_.get(); }

    /// The shape about the origin, for an object of the given scale.
    virtual Solid shape(Vec3 scale) const = 0;
    /// Whether it is treated as having no hollows.
    virtual bool isConvex() const { return true; }

protected:
    explicit Collider(Vec3 center = {});

    template <class T>
    void change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        reshape();
    }

private:
    void onEnable() override;
    void onDisable() override;
    void onLayerChanged() override { reshape(); }
    void onParentChanged() override { reshape(); }
    void reshape();

    Vec3 center_;
    bool trigger_ = false;
    std::vector<Ref<Collider>> ignored_;
    std::unique_ptr<physics::Proxy> proxy_;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}) : Collider(center), size_(size) {}

    Vec3 size() const { return size_; }
    void setSize(Vec3 size) { change(size_, size); }
    Solid shape(Vec3 scale) const override;

private:
    Vec3 size_;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : Collider(center), radius_(radius) {}

    float radius() const { return radius_; }
    void setRadius(float radius) { change(radius_, radius); }
    Solid shape(Vec3 scale) const override;

private:
    float radius_;
};

/// An upright capsule on a body whose rotation is frozen is a *walker*: it steps up kerbs, keeps to the ground
/// on the way down and does not slide on slopes.
class CapsuleCollider final : public Collider {
public:
    /// `height` includes both caps.
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {})
        : Collider(center), radius_(radius), height_(height) {}

    float radius() const { return radius_; }
    void setRadius(float radius) { change(radius_, radius); }
    float height() const { return height_; }
    void setHeight(float height) { change(height_, height); }
    /// The local direction of its length, upright by default.
    Vec3 axis() const { return axis_; }
    void setAxis(Vec3 axis) { change(axis_, normalized(axis)); }
    Solid shape(Vec3 scale) const override;

private:
    float radius_, height_;
    Vec3 axis_ = kUp;
};

class MeshCollider final : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<const CollisionMesh> mesh) : mesh_(std::move(mesh)) {}

    /// A convex one collides as the hull round its vertices. On a rigid body it always does.
    bool isConvex() const override { return convex_ || body(); }
    void setConvex(bool convex) { change(convex_, convex); }
    Solid shape(Vec3 scale) const override { return Solid::of(mesh_, {}, scale); }

private:
    std::shared_ptr<const CollisionMesh> mesh_;
    bool convex_ = false;
};

class TerrainCollider final : public Collider {
public:
    explicit TerrainCollider(std::shared_ptr<const HeightField> heights) : heights_(std::move(heights)) {}

    bool isConvex() const override { return false; }
    Solid shape(Vec3 scale) const override { return Solid::of(heights_, {}, scale); }

private:
    std::shared_ptr<const HeightField> heights_;
};

/// A contact between two colliders, as one of them sees it. Good only during the callback that brings it.
struct Collision {
    Collider& collider;     ///< The other one.
    Object& object;         ///< The other collider's own object, whose tag and layer tell what was struck.
    RigidBody* body;        ///< The other collider's body, if it has one.
    Collider& ownCollider;  ///< The one on this side.
    Vec3 point;             ///< The deepest point of the contact.
    Vec3 normal;            ///< Away from the other collider.
    Vec3 relativeVelocity;  ///< Of the other collider against this one just before the step, in m/s.
};

}  // namespace umber
