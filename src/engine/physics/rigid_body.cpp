/*
 * Carries out what game code asks of a body. Velocities go straight into the Bullet solver object,
 * while lasting forces and torques add up in the body's state. Setters go through change(), which
 * marks the state unmeasured and wakes it only when a value really differs. The state lives as
 * long as the component, but the Space knows it only from onEnable() to onDisable(). Calls that
 * read the centre of mass or the inertia refresh the state first, since both may be out of date.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/body.h"
#include "engine/physics/space.h"

namespace umber {

using physics::fromBullet;
using physics::toBullet;

namespace {

/// Seconds after its velocity was written for which the ground does not brake a walker; a few frames.
constexpr float kDrivenTime = 0.06f;

bool isInstant(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

bool ignoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

/// One value that is not a number would spread to everything that the body touches.
Vec3 checked(Vec3 value) {
    // One test covers all three components. A finite component beyond about 1.8e19 overflows when
    // squared and is refused too.
    if (!std::isfinite(squaredLength(value))) throw std::invalid_argument("a velocity or force is not a finite number");
    return value;
}

/// Has the colliders on and below an object work out again which body is theirs.
void rearrangeColliders(Object& object) {
    object.visitTree(Search::ActiveOnly, [](Object& part) {
        // A collider without a proxy is not enabled and has nothing to bring up to date.
        for (Component* component : part.components())
            if (auto* collider = dynamic_cast<Collider*>(component); collider && collider->proxy())
                collider->proxy()->onRearranged();
    });
}

}  // namespace

RigidBody::RigidBody(float mass)
    : Component(priority::kEngine), mass_(mass), state_(std::make_unique<physics::Body>(*this)) {
    // Raises a mass below 0.0001 to that floor, because addForce() divides by it. It may call
    // reconfigure(), so the state has to exist by now.
    setMass(mass);
}

// Defined here because the header only declares Body, and deleting it needs the full type.
RigidBody::~RigidBody() = default;

void RigidBody::onEnable() {
    physics::space().add(*state_);
    // Colliders enabled before this body may belong to a body further up, or to none.
    rearrangeColliders(object());
}

void RigidBody::onDisable() {
    physics::space().remove(*state_);
}

void RigidBody::onParentChanged() {
    if (state_->present) physics::space().restack();
}

void RigidBody::reconfigure() {
    state_->unmeasured = true;
    state_->wake();
}

void RigidBody::setKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    change(kinematic_, kinematic);
    // The Space lists dynamic and kinematic bodies apart, so both lists have to be made again.
    if (state_->present) physics::space().restack();
    state_->halt();
    state_->grounded = false;
    state_->adoptPose();
    for (physics::Proxy* proxy : state_->proxies) proxy->onRearranged();
}

void RigidBody::setDetectCollisions(bool detecting) {
    if (std::exchange(detecting_, detecting) == detecting) return;
    // Space::sync() copies this setting into each proxy, and does so only for a rearranged one.
    for (physics::Proxy* proxy : state_->proxies) proxy->onRearranged();
}

Vec3 RigidBody::centerOfMass() const {
    state_->refresh();
    return state_->localCenter();
}

Vec3 RigidBody::velocity() const {
    return fromBullet(state_->solver.getLinearVelocity());
}

void RigidBody::setVelocity(Vec3 velocity) {
    if (kinematic_) return;
    state_->solver.setLinearVelocity(toBullet(checked(velocity)));
    state_->drivenFor = kDrivenTime;
    // Writing a zero velocity again and again does not keep a resting body awake.
    if (velocity != Vec3()) state_->wake();
}

Vec3 RigidBody::angularVelocity() const {
    return fromBullet(state_->solver.getAngularVelocity());
}

void RigidBody::setAngularVelocity(Vec3 velocity) {
    if (kinematic_) return;
    state_->solver.setAngularVelocity(toBullet(checked(velocity)));
    if (velocity != Vec3()) state_->wake();
}

Vec3 RigidBody::velocityAt(Vec3 point) const {
    state_->refresh();
    return state_->velocityAt(point);
}

void RigidBody::addForce(Vec3 force, ForceMode mode) {
    if (kinematic_ || checked(force) == Vec3()) return;
    // With a mass of 2, an acceleration of 3 becomes a force of 6. A velocity change of 3 also
    // becomes 6, and the division below brings it back to 3.
    if (ignoresMass(mode)) force *= mass_;
    if (isInstant(mode))
        state_->solver.setLinearVelocity(toBullet(velocity() + force / mass_));
    else
        state_->force += force;
    state_->wake();
}

void RigidBody::addTorque(Vec3 torque, ForceMode mode) {
    if (kinematic_ || checked(torque) == Vec3()) return;
    state_->refresh();
    // The inertia is three numbers along the body's own axes, so the torque is turned into them,
    // multiplied and turned back. For an unturned body with inertia 2 about X, a wanted 3 about X
    // becomes a torque of 6.
    if (ignoresMass(mode)) {
        const Quat rotation = state_->pose().rotation;
        torque = rotation * (glm::conjugate(rotation) * torque * fromBullet(state_->solver.getLocalInertia()));
    }
    if (isInstant(mode))
        state_->solver.applyTorqueImpulse(toBullet(torque));
    else
        state_->torque += torque;
    state_->wake();
}

void RigidBody::addRelativeForce(Vec3 force, ForceMode mode) {
    addForce(object().rotation() * force, mode);
}

void RigidBody::addRelativeTorque(Vec3 torque, ForceMode mode) {
    addTorque(object().rotation() * torque, mode);
}

void RigidBody::addForceAt(Vec3 force, Vec3 point, ForceMode mode) {
    state_->refresh();
    addForce(force, mode);
    // The mass is multiplied in here, and the torque passed on as a plain force or impulse.
    // Handing over the original mode would make addTorque() scale by the inertia as well.
    addTorque(cross(point - state_->worldCenter(), ignoresMass(mode) ? force * mass_ : force),
              isInstant(mode) ? ForceMode::Impulse : ForceMode::Force);
}

void RigidBody::addExplosionForce(float force, Vec3 center, float radius, float lift, ForceMode mode) {
    state_->refresh();
    // Starts from the centre of mass alone, so a body with no solid colliders is still pushed.
    Bounds extent = Bounds::around(state_->worldCenter(), {});
    for (const physics::Proxy* proxy : state_->proxies)
        if (!proxy->trigger) extent.include(proxy->bounds);
    const Vec3 nearest = glm::clamp(center, extent.min, extent.max);
    // Measured to the nearest point of the box: with a radius of 10 and that point 4 away, 0.6 of
    // the force remains.
    const float share = radius > 0 ? 1 - inverseLerp(0, radius, distance(center, nearest)) : 1;
    addForceAt(normalized(state_->worldCenter() - center + kUp * lift) * force * share, nearest, mode);
}

bool RigidBody::isSleeping() const {
    return state_->asleep;
}

}  // namespace umber
