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
class Body {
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

    void accelerate(Vec3 gravity, float step);
    /// Moves by its velocities, but no further than `maxTravel` metres.
    void integrate(float step, float maxTravel);
    void shift(Vec3 offset);

private:
    void measure();
    void placeSolver();
    void applyFreezes();

    Pose pose_, previous_;
    Pose asked_, shown_;  ///< What was last written to the object, and how that read back.
    Pose followed_;       ///< Where a kinematic body stood at the last step.
    Vec3 center_;
    std::uint64_t followedAt_ = 0;
};

/// The solver's body for something that may be scenery or the world itself.
btRigidBody& solverOf(Body* body);

}  // namespace umber::physics
