#include "engine/physics/body.h"

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include "engine/physics/space.h"

namespace umber::physics {

namespace {

/// Metres and degrees beyond which a written pose is a jump to somewhere else rather than a nudge.
constexpr float kJumpDistance = 1, kJumpAngle = 30;
/// Metres per second beyond which a kinematic body was put somewhere rather than moved there.
constexpr float kFastestKinematic = 120;
/// Radians per second. Joints and thin shapes come apart at higher spins.
constexpr float kMaxSpin = 15;
/// Metres and radians per second under which a body counts as at rest.
constexpr float kRestSpeed = 0.05f, kRestSpin = 0.08f;

Vec3 freeAxes(Axes frozen) {
    return Vec3(!frozen.x, !frozen.y, !frozen.z);
}

Pose poseOf(const Object& object) {
    return {object.position(), object.rotation()};
}

float volumeOf(const Bounds& box) {
    const Vec3 size = glm::max(box.size(), 0.01f);
    return size.x * size.y * size.z;
}

/// The turn as an axis whose length is the angle in radians.
Vec3 turnVector(Quat turn) {
    const Vec3 axis = Vec3(turn.x, turn.y, turn.z) * (turn.w < 0 ? -1.f : 1.f);
    return normalized(axis) * 2.f * std::atan2(length(axis), std::abs(turn.w));
}

/// Treats each solid collider as a box of one density.
struct MassSpread {
    float volume = 0;
    Vec3 center;
    Vec3 inertia{0.4f};  ///< For one kilogram, about the centre.

    MassSpread(std::span<Proxy* const> proxies, const Pose& frame) {
        const Mat4 toFrame = inverse(composeMatrix(frame.position, frame.rotation));
        Vec3 squares;
        for (const Proxy* proxy : proxies) {
            if (proxy->trigger) continue;
            const Pose& pose = proxy->solid.pose;
            const Bounds own = proxy->solid.localBounds();
            const Bounds box = own.transformed(toFrame * composeMatrix(pose.position, pose.rotation));
            volume += volumeOf(own);
            center += volumeOf(own) * box.center();
            squares += volumeOf(own) * (box.center() * box.center() + box.size() * box.size() / 12.f);
        }
        if (volume == 0) return;
        center /= volume;
        const Vec3 spread = glm::max(squares / volume - center * center, 1e-4f);
        inertia = {spread.y + spread.z, spread.x + spread.z, spread.x + spread.y};
        // A thin limb that spins far more easily about one axis makes its joints shiver.
        inertia = glm::max(inertia, 0.15f * std::max({inertia.x, inertia.y, inertia.z}));
    }
};

}  // namespace

btRigidBody& solverOf(Body* body) {
    return body ? body->solver : btTypedConstraint::getFixedBody();
}

Body::Body(RigidBody& component) : PoseWatcher(&objectMoved_), owner(component), solver(1, nullptr, nullptr) {
    solver.setFlags(0);
}

Vec3 Body::velocityAt(Vec3 point) const {
    return fromBullet(solver.getVelocityInLocalPoint(toBullet(point - worldCenter())));
}

float Body::yield(Vec3 point, Vec3 direction) const {
    return solver.computeImpulseDenominator(toBullet(point), toBullet(direction));
}

void Body::push(Vec3 impulse, Vec3 point) {
    solver.applyImpulse(toBullet(impulse), toBullet(point - worldCenter()));
}

bool Body::isAttachedTo(const Body& other) const {
    const Object &mine = owner.object(), &theirs = other.owner.object();
    return std::ranges::count(jointedTo, &other) || std::ranges::count(other.jointedTo, this) ||
           mine.isInside(theirs) || theirs.isInside(mine);
}

void Body::halt() {
    solver.setLinearVelocity({0, 0, 0});
    solver.setAngularVelocity({0, 0, 0});
    force = torque = {};
}

void Body::refresh() {
    space().sync();
    if (isDynamic())
        absorbWrites(space().isStepping());
    else
        adoptPose();
    if (unmeasured) measure();
}

void Body::measure() {
    unmeasured = false;
    const MassSpread spread(proxies, poseOf(owner.object()));
    center_ = owner.centerOfMass_.value_or(spread.center);
    const float mass = owner.isKinematic() ? 0 : owner.mass();
    solver.setMassProps(mass, toBullet(spread.inertia * mass * freeAxes(owner.frozenRotation())));
    solver.setLinearFactor(toBullet(freeAxes(owner.frozenPosition())));
    solver.setCollisionFlags(owner.isKinematic() ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    placeSolver();
}

void Body::placeSolver() {
    solver.setCenterOfMassTransform(toBullet(Pose{pose_.transformPoint(center_), pose_.rotation}));
}

void Body::watchObject(bool watching) {
    if (std::exchange(watching_, watching) == watching) return;
    object_ = &owner.object();
    if (watching)
        owner.object().addPoseWatcher(*this);
    else
        owner.object().removePoseWatcher(*this);
    objectMoved_ = true;
}

// Reading the object's world pose leaves it up to date, so the next change of it is heard: from here on, until
// onMoved(), the object stands where it has just been read.
void Body::adoptPose() {
    pose_ = previous_ = asked_ = shown_ = poseOf(owner.object());
    objectMoved_ = !watching_;
    placeSolver();
}

// The object may be showing a pose from between two steps, so a nudge is carried over as a difference. Position and
// rotation are taken apart: steering a body by its rotation each frame must not drag it back to the shown position.
void Body::absorbWrites(bool duringStep) {
    if (!objectMoved_) return;
    const Pose now = poseOf(owner.object());
    objectMoved_ = !watching_;
    if (now.position == shown_.position && now.rotation == shown_.rotation) return;
    const Vec3 offset = now.position - shown_.position;
    const Quat turn = now.rotation * glm::conjugate(shown_.rotation);
    const float angle = degrees(length(turnVector(turn)));

    pose_.position = now.position + (pose_.position - shown_.position);
    if (!duringStep) previous_.position += offset;
    if (length(offset) > kJumpDistance) pose_.position = previous_.position = now.position;
    pose_.rotation = glm::normalize(turn * pose_.rotation);
    if (!duringStep) previous_.rotation = glm::normalize(turn * previous_.rotation);
    if (angle > kJumpAngle || length(offset) > kJumpDistance) pose_.rotation = previous_.rotation = now.rotation;

    if (length(offset) > 1e-4f || angle > 0.02f) wake();
    asked_ = shown_ = now;
    placeSolver();
}

void Body::followObject(float step) {
    const std::uint64_t now = space().stepNumber();
    if (followedAt_ == now) return;
    const bool wasFollowing = std::exchange(followedAt_, now) == now - 1;
    // Standing where it stood at the last step, and already still there: following would write the same again.
    const bool still = pose_.position == followed_.position && pose_.rotation == followed_.rotation;
    if (wasFollowing && still && !objectMoved_ && !unmeasured && solver.getLinearVelocity().isZero() &&
        solver.getAngularVelocity().isZero())
        return;
    if (unmeasured) measure();
    const Pose from = followed_;
    adoptPose();
    followed_ = pose_;
    const Vec3 velocity = (worldCenter() - from.transformPoint(center_)) / step;
    if (!wasFollowing || length(velocity) > kFastestKinematic) return halt();
    solver.setLinearVelocity(toBullet(velocity));
    solver.setAngularVelocity(toBullet(turnVector(pose_.rotation * glm::conjugate(from.rotation)) / step));
}

void Body::show(float blend) {
    Pose target = pose_;
    if (blend < 1 && owner.interpolate && !asleep)
        target = {lerp(previous_.position, pose_.position, blend), lerp(previous_.rotation, pose_.rotation, blend)};
    const bool asked = target.position == asked_.position && target.rotation == asked_.rotation;
    if (asked && !objectMoved_) return;
    Object& object = owner.object();
    const bool inPlace = object.position() == shown_.position && object.rotation() == shown_.rotation;
    if (inPlace && asked) {
        objectMoved_ = !watching_;
        return;
    }
    object.setPose(target);
    asked_ = target;
    shown_ = poseOf(object);
    objectMoved_ = !watching_;
}

void Body::accelerate(Vec3 gravity, float step) {
    const Vec3 acceleration = force / owner.mass() + (owner.usesGravity() ? gravity : Vec3());
    const btVector3 velocity = solver.getLinearVelocity() + toBullet(acceleration * step);
    const btVector3 spin = solver.getAngularVelocity() + solver.getInvInertiaTensorWorld() * toBullet(torque * step);
    solver.setLinearVelocity(velocity * clamp01(1 - owner.drag * step));
    solver.setAngularVelocity(spin * clamp01(1 - owner.angularDrag * step));
    force = torque = {};
    applyFreezes();
}

void Body::applyFreezes() {
    const Vec3 localSpin = glm::conjugate(pose_.rotation) * fromBullet(solver.getAngularVelocity());
    const Vec3 spin = pose_.rotation * (localSpin * freeAxes(owner.frozenRotation()));
    solver.setAngularVelocity(toBullet(clampLength(spin, kMaxSpin)));
    solver.setLinearVelocity(solver.getLinearVelocity() * solver.getLinearFactor());
}

void Body::integrate(float step, float maxTravel) {
    applyFreezes();
    const Vec3 velocity = fromBullet(solver.getLinearVelocity()), spin = fromBullet(solver.getAngularVelocity());
    // The solver has already moved its body out of whatever it had sunk into.
    const Pose solved = fromBullet(solver.getCenterOfMassTransform());
    if (owner.frozenRotation() != kAllAxes) {
        const Quat turn = length(spin) > 1e-5f ? glm::angleAxis(length(spin) * step, glm::normalize(spin)) : Quat();
        pose_.rotation = glm::normalize(turn * solved.rotation);
    }
    pose_.position = solved.position + clampLength(velocity * step, maxTravel) - pose_.rotation * center_;
    placeSolver();
    restTime = length(velocity) < kRestSpeed && length(spin) < kRestSpin ? restTime + step : 0;
    drivenFor -= step;
}

void Body::shift(Vec3 offset) {
    pose_.position += offset;
    placeSolver();
}

}  // namespace umber::physics
