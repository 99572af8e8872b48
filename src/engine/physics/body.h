#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/proxy.h"
#include "engine/physics/rigid_body.h"

namespace umber {
class WheelCollider;
}

// For the physics module's own sources.
namespace umber::physics {

/// The solver's side of a rigid body, and the traffic between its solved pose and its object's.
class Body final : public PoseWatcher {
public:
    explicit Body(RigidBody& owner);

    RigidBody& owner;
    btRigidBody solver;  ///< Stands at the centre of mass, turned like the object.
    std::vector<Proxy*> proxies;
    std::vector<WheelCollider*> wheels;
    std::vector<const Body*> jointedTo;  ///< Gathered each step.
    Vec3 force, torque;                  ///< For the next step.
    bool present = false;                ///< In the world: enabled, on an active object.
    bool unmeasured = true;              ///< Its mass properties are out of date.

    float restTime = 0;  ///< Seconds for which it has hardly moved.
    bool asleep = false;
    Body* island = this;  ///< Leads towards one body of those that touch each other.
    int depth = 0;        ///< Of its object in the hierarchy.

    Proxy* feet = nullptr;  ///< Its capsule, if it is a walker.
    /// The scenery under it, for the rays of its wheels or its feet: asked anew each step, these went down the
    /// scenery's trees once each, for most of their cost.
    mutable SceneryNear ground;
    bool grounded = false;  ///< A walker stood on something after the last step.
    float drivenFor = 0;    ///< Seconds for which a walker still counts as steered by its velocity.

    bool isDynamic() const { return present && !owner.isKinematic(); }
    const Pose& pose() const { return pose_; }
    Vec3 localCenter() const { return center_; }
    Vec3 worldCenter() const { return fromBullet(solver.getCenterOfMassPosition()); }
    Vec3 velocityAt(Vec3 point) const;
    /// Metres per second that a unit of impulse at a point adds to that point's speed along it.
    float yield(Vec3 point, Vec3 direction) const;
    void push(Vec3 impulse, Vec3 point);
    /// Whether contacts between the two are left out because they hang together.
    bool isAttachedTo(const Body& other) const;
    void wake() { restTime = 0, asleep = false; }
    void halt();

    /// Brings the mass properties and the solved pose up to date with whatever has been written.
    void refresh();
    /// Takes the object's pose as it is.
    void adoptPose();
    /// Takes over what others have written to the object's position or rotation since it was last shown.
    void absorbWrites(bool duringStep);
    /// A kinematic body takes the object's pose, and the velocity that brought it there.
    void followObject(float step);
    /// Writes to the object a pose between the last step's start (0) and its end (1).
    void show(float blend);
    void beginStep() { previous_ = pose_; }
    /// While it is in the world it hears of every move of its object, so that a body whose object nobody has moved
    /// since it last looked need not read the object again: each read went to memory after a drawing of the screen.
    void watchObject(bool watching);
    void onMoved() override { objectMoved_ = true; }
    /// Asks for what absorbWrites() and show() read of it, for a walk over many bodies a few ahead of the one in
    /// hand. It reads nothing itself.
    void prefetch() const {
        __builtin_prefetch(this);
        for (int line = 0; line < 4; ++line) __builtin_prefetch(reinterpret_cast<const char*>(&objectMoved_) + 64 * line);
    }
    /// Asks for what a read of its object's pose reads, once prefetch() has brought it in.
    void prefetchObject() const {
        if (!object_) return;
        for (int line = 0; line < 3; ++line) __builtin_prefetch(reinterpret_cast<const char*>(object_) + 64 * line);
    }
    /// Asks for the first line of its object and for where the object keeps the list of its tree, and once those
    /// have come in, for the start of the list: for a walk that places the objects.
    void prefetchTree() const {
        if (!object_) return;
        __builtin_prefetch(object_, 1);
        object_->prefetchTreeList();
    }
    void prefetchTreeEntries() const {
        if (object_) object_->prefetchTreeEntries();
    }
    /// And for the solver's pose and velocities, which a kinematic body's following writes.
    void prefetchSolver() const {
        __builtin_prefetch(&solver.getWorldTransform(), 1);
        __builtin_prefetch(reinterpret_cast<const char*>(&solver.getWorldTransform()) + 64, 1);
        __builtin_prefetch(&solver.getLinearVelocity(), 1);
        __builtin_prefetch(&solver.getAngularVelocity(), 1);
    }

    void accelerate(Vec3 gravity, float step);
    /// Moves by its velocities, but no further than `maxTravel` metres.
    void integrate(float step, float maxTravel);
    void shift(Vec3 offset);

private:
    void measure();
    void placeSolver();
    void applyFreezes();

    /// Its object may stand elsewhere than shown_: it has moved since it was last read, or nobody is listening.
    bool objectMoved_ = true;
    bool watching_ = false;
    const Object* object_ = nullptr;  ///< The owner's, once it has come into the world.
    Pose pose_, previous_;
    Pose asked_, shown_;  ///< What was last written to the object, and how that read back.
    Pose followed_;       ///< Where a kinematic body stood at the last step.
    Vec3 center_;
    std::uint64_t followedAt_ = 0;
};

/// The solver's body for something that may be scenery or the world itself.
btRigidBody& solverOf(Body* body);

}  // namespace umber::physics
