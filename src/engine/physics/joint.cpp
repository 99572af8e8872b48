#include "engine/physics/joint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/physics/body.h"
#include "engine/physics/space.h"

namespace umber {

using physics::Body;
using physics::toBullet;

namespace {

/// Radians per second squared by which a limb's joint resists turning; it takes the rubber out of a fall.
constexpr float kLimbFriction = 12;

Vec3 centerOf(const Body* body) {
    return body ? body->localCenter() : Vec3();
}

}  // namespace

void Joint::onEnable() {
    ownBody_ = object().get<RigidBody>();
    physics::space().joints.push_back(this);
    physics::space().restack();
}

void Joint::onDisable() {
    std::erase(physics::space().joints, this);
    physics::space().restack();
    if (ownBody_) ownBody_->state().wake();
}

Vec3 Joint::scaledAnchor() const {
    return anchor * object().worldScale();
}

RagdollJoint::RagdollJoint() = default;

RagdollJoint::~RagdollJoint() = default;

void RagdollJoint::onWake() {
    const Pose base = connectedBody ? connectedBody->object().pose() : Pose();
    restPose_ = {base.inverseTransformPoint(object().toWorldPoint(anchor)),
                 glm::conjugate(base.rotation) * object().rotation()};
}

btTypedConstraint* RagdollJoint::constrain(Body& own, Body* other, float) {
    // The constraint turns about X for the bend, Y for the swing and Z for the twist.
    const Quat axes = lookRotation(twistAxis, cross(twistAxis, bendAxis));
    const btTransform inOwn = toBullet(Pose{scaledAnchor() - own.localCenter(), axes});
    const btTransform inOther = toBullet(Pose{restPose_.position - centerOf(other), restPose_.rotation * axes});
    btRigidBody& base = physics::solverOf(other);
    if (!constraint_ || &constraint_->getRigidBodyA() != &own.solver || &constraint_->getRigidBodyB() != &base)
        constraint_ = std::make_unique<btGeneric6DofSpring2Constraint>(own.solver, base, inOwn, inOther);
    constraint_->setFrames(inOwn, inOther);
    constraint_->setAngularLowerLimit(toBullet(radians(Vec3(minBend, -swing, -twist))));
    constraint_->setAngularUpperLimit(toBullet(radians(Vec3(maxBend, swing, twist))));
    const btVector3 inertia = own.solver.getLocalInertia();
    for (const int turn : {3, 4, 5}) {
        constraint_->enableMotor(turn, true);
        constraint_->setMaxMotorForce(turn, kLimbFriction * inertia[inertia.maxAxis()]);
    }
    return constraint_.get();
}

btTypedConstraint* SpringJoint::constrain(Body& own, Body* other, float step) {
    const Vec3 end = own.pose().transformPoint(scaledAnchor());
    const Vec3 start = other ? other->owner.object().toWorldPoint(connectedAnchor) : connectedAnchor;
    const Vec3 along = normalized(end - start);
    const float speed = dot(own.velocityAt(end) - (other ? other->velocityAt(start) : Vec3()), along);
    const float stretch = distance(start, end) - maxDistance;
    if (stretch + speed * step <= 0) return nullptr;

    // The pull is that of the end of the step, which no stiffness can make overshoot.
    const float damping = stretch > 0 ? damper : 0, resistance = damping + spring * step;
    const float yield = own.yield(end, along) + (other ? other->yield(start, along) : 0);
    const float pull = std::max(step * (spring * stretch + resistance * speed) / (1 + step * resistance * yield), 0.f);
    own.push(-along * pull, end);
    if (other) other->push(along * pull, start);
    // It must stay awake to notice a change of length.
    own.wake();
    return nullptr;
}

}  // namespace umber
