#include "engine/physics/wheel_solver.h"

#include "engine/physics/space.h"

namespace umber::physics {

namespace {

constexpr int kIterations = 8;
/// Metres per second squared. An iteration in which no impulse changes by more than it takes to speed the whole body
/// up by this over the step has settled, and the ones after it would change nothing that shows. A car driven or parked
/// on level ground settles in about three; a hard corner or a landing takes all of them.
constexpr float kSettled = 1e-3f;
/// The upward part, along the body, of the steepest ground that a wheel rides on.
constexpr float kSteepestGround = 0.4f;
/// How far from the road towards the height of the centre of mass the tyres push. Real ones push at the road, which
/// with a game's grip would roll every car over.
constexpr float kTyreLift = 0.75f;
/// Metres per second at which a bottomed wheel lifts its body clear.
constexpr float kStopRecovery = 0.8f;
/// Metres per second under which slip is measured against this speed instead of the road speed.
constexpr float kSlipReference = 3;
/// The most load that gives grip, in multiples of a wheel's share of the weight. A hard landing has far more.
constexpr float kMaxGripLoad = 2.5f;
/// The most that a driven wheel slips. A heavy one left to spin up would go on driving long after the throttle closed.
constexpr float kMaxWheelspin = 0.5f;
/// Share of its spin that a free wheel loses per second.
constexpr float kBearingDrag = 0.05f;

}  // namespace

bool WheelSolver::isRestless(const Body& body) {
    return std::ranges::any_of(body.wheels, [](const WheelCollider* wheel) {
        const bool groundGone = wheel->hit_ && !(wheel->hit_->collider && wheel->hit_->collider->proxy());
        const bool groundMoved =
            wheel->hit_ && !groundGone && wheel->hit_->collider->proxy()->movedAt == space().stepNumber();
        return groundGone || groundMoved || std::abs(wheel->motorTorque) > wheel->brakeTorque ||
               wheel->brakeTorque < wheel->solvedBrake_;
    });
}

void WheelSolver::solve() {
    std::array<Tyre, kMaxWheels> storage;
    const std::span tyres = std::span(storage).first(body_.wheels.size());
    for (std::size_t i = 0; i < tyres.size(); ++i) {
        WheelCollider& wheel = *body_.wheels[i];
        tyres[i] = {&wheel, std::max(0.5f * wheel.mass * wheel.radius * wheel.radius, 1e-3f)};
        wheel.spin_ = wheel.spin_ * (1 - kBearingDrag * step_) + wheel.motorTorque * step_ / tyres[i].inertia;
        findGround(tyres[i]);
    }
    shareWeight(tyres);
    for (Tyre& tyre : tyres) warmStart(tyre);
    const float settled = kSettled * body_.owner.mass() * step_;
    for (int i = 0; i < kIterations; ++i) {
        largestChange_ = 0;
        for (Tyre& tyre : tyres) solveSuspension(tyre);
        for (Tyre& tyre : tyres) solveGrip(tyre);
        if (largestChange_ < settled) break;
    }
    for (Tyre& tyre : tyres) finish(tyre);
}

void WheelSolver::findGround(Tyre& tyre) const {
    WheelCollider& wheel = *tyre.wheel;
    const Quat rotation = body_.pose().rotation;
    const Vec3 up = rotation * kUp, top = wheel.object().position();
    // The ray starts at the top of the tyre, so that a bottomed wheel still sees the ground, and reaches as far as the
    // wheel will fall in this step.
    const float falling = std::max(-dot(body_.velocityAt(top), up) * step_, 0.f);
    const float reach = 2 * wheel.radius + wheel.suspensionDistance + falling;
    const int layer = body_.owner.object().layer();
    const auto bears = [&](const Proxy& other) {
        if (other.trigger || other.body == &body_ || !layersCollide(layer, other.layer)) return false;
        // It rolls through what is much lighter than its vehicle rather than being thrown by it.
        return !other.body ||
               (other.body->owner.mass() > 0.3f * body_.owner.mass() && !body_.isAttachedTo(*other.body));
    };
    const auto hit = space().sweepNear(body_.ground, {top + up * wheel.radius, -up}, 0, reach, bears,
                                       space().layerMatrix[std::size_t(layer)], Triggers::Ignore);
    const std::optional<WheelHit> last = std::exchange(wheel.hit_, std::nullopt);
    tyre.nearGround = hit && dot(hit->normal, up) > kSteepestGround;
    tyre.extension = tyre.nearGround ? hit->distance - 2 * wheel.radius : kInfinity;
    if (!tyre.nearGround) return;

    const Vec3 normal = hit->normal;
    const Vec3 groundVelocity = hit->proxy->body ? hit->proxy->body->velocityAt(hit->point) : Vec3();
    tyre.spring = tyre.stop = makeRow(hit->point, normal, groundVelocity);
    if (tyre.extension > wheel.suspensionDistance) return;

    const Vec3 forward = normalized(cross(rotation * euler(0, wheel.steerAngle, 0) * kRight, normal));
    const Vec3 lifted = hit->point + normal * kTyreLift * dot(body_.worldCenter() - hit->point, normal);
    tyre.forward = makeRow(lifted, forward, groundVelocity);
    tyre.sideways = makeRow(lifted, cross(normal, forward), groundVelocity);
    tyre.forwardGrip = wheel.forwardFriction.grip(last ? last->forwardSlip : 0);
    tyre.sidewaysGrip = wheel.sidewaysFriction.grip(last ? last->sidewaysSlip : 0);
    wheel.hit_ = WheelHit{hit->point, normal, hit->proxy->collider};
}

/// By the lever rule along the body, so that it rests level wherever its centre of mass lies between the axles.
void WheelSolver::shareWeight(std::span<Tyre> tyres) const {
    const Vec3 forward = body_.pose().rotation * kForward;
    float total = 0;
    for (Tyre& tyre : tyres) {
        const float lever = dot(tyre.wheel->object().position() - body_.worldCenter(), forward);
        total += tyre.preload = 1 / std::max(std::abs(lever), 0.05f);
    }
    for (Tyre& tyre : tyres) tyre.preload *= body_.owner.mass() * length(space().gravity) / total;
}

/// Starting from the last step's forces is what lets a few iterations hold a vehicle dead still on a slope.
void WheelSolver::warmStart(Tyre& tyre) {
    WheelCollider& wheel = *tyre.wheel;
    if (!wheel.hit_) return;
    setImpulse(tyre.sideways, wheel.tyreForces_.x * step_);
    setImpulse(tyre.spring, wheel.tyreForces_.y * step_);
    wheel.spin_ -= setImpulse(tyre.forward, wheel.tyreForces_.z * step_) * wheel.radius / tyre.inertia;
}

void WheelSolver::solveSuspension(Tyre& tyre) {
    if (!tyre.nearGround) return;
    const WheelCollider& wheel = *tyre.wheel;
    if (wheel.hit_) {
        Row& row = tyre.spring;
        const float squeeze = wheel.restPosition * wheel.suspensionDistance - std::max(tyre.extension, 0.f);
        const float resistance = (wheel.damper + wheel.spring * step_) * step_;
        const float wanted = (tyre.preload + wheel.spring * squeeze) * step_ - resistance * speedOf(row);
        setImpulse(row, std::max(row.impulse + (wanted - row.impulse) / (1 + resistance * row.yield), 0.f));
    }
    const float slowest = std::min(-tyre.extension / step_ * (tyre.extension < 0 ? 0.3f : 1), kStopRecovery);
    setImpulse(tyre.stop, std::max(tyre.stop.impulse + (slowest - speedOf(tyre.stop)) / tyre.stop.yield, 0.f));
}

void WheelSolver::solveGrip(Tyre& tyre) {
    WheelCollider& wheel = *tyre.wheel;
    solveBrake(tyre);
    if (!wheel.hit_) return;
    const float load = std::min(tyre.spring.impulse + tyre.stop.impulse, kMaxGripLoad * tyre.preload * step_);
    const float sidewaysLimit = tyre.sidewaysGrip * load, forwardLimit = tyre.forwardGrip * load;
    const float sideways = tyre.sideways.impulse - speedOf(tyre.sideways) / tyre.sideways.yield;
    setImpulse(tyre.sideways, std::clamp(sideways, -sidewaysLimit, sidewaysLimit));

    // While the brake has strength to spare the wheel is locked, and the road alone gives way.
    const float brakeLimit = wheel.brakeTorque * step_;
    const float sliding = wheel.spin_ * wheel.radius - speedOf(tyre.forward);
    const float lockedChange = sliding / tyre.forward.yield;
    const bool locked = std::abs(tyre.brakeImpulse + lockedChange * wheel.radius) < brakeLimit;
    const float wheelYield = wheel.radius * wheel.radius / tyre.inertia;
    const float change = locked ? lockedChange : sliding / (tyre.forward.yield + wheelYield);
    const float forward = std::clamp(tyre.forward.impulse + change, -forwardLimit, forwardLimit);
    wheel.spin_ -= setImpulse(tyre.forward, forward) * wheel.radius / tyre.inertia;
    solveBrake(tyre);
}

void WheelSolver::solveBrake(Tyre& tyre) const {
    WheelCollider& wheel = *tyre.wheel;
    const float limit = std::max(wheel.brakeTorque, 0.f) * step_;
    const float impulse = std::clamp(tyre.brakeImpulse - wheel.spin_ * tyre.inertia, -limit, limit);
    wheel.spin_ += (impulse - std::exchange(tyre.brakeImpulse, impulse)) / tyre.inertia;
}

void WheelSolver::finish(Tyre& tyre) const {
    WheelCollider& wheel = *tyre.wheel;
    wheel.roll_ = wrap(wheel.roll_ + degrees(wheel.spin_ * step_), 360);
    wheel.extension_ = std::clamp(tyre.extension, 0.f, wheel.suspensionDistance);
    wheel.solvedBrake_ = wheel.brakeTorque;
    wheel.tyreForces_ = Vec3(tyre.sideways.impulse, tyre.spring.impulse, tyre.forward.impulse) / step_;
    if (std::abs(wheel.spin_) > 0.5f) body_.wake();
    if (!wheel.hit_) return;
    const float roadSpeed = speedOf(tyre.forward), reference = std::max(std::abs(roadSpeed), kSlipReference);
    const float excess = kMaxWheelspin * reference;
    wheel.spin_ = std::clamp(wheel.spin_, (std::min(roadSpeed, 0.f) - excess) / wheel.radius,
                             (std::max(roadSpeed, 0.f) + excess) / wheel.radius);
    wheel.hit_->force = (tyre.spring.impulse + tyre.stop.impulse) / step_;
    wheel.hit_->forwardSlip = (wheel.spin_ * wheel.radius - roadSpeed) / reference;
    wheel.hit_->sidewaysSlip = speedOf(tyre.sideways) / reference;
}

WheelSolver::Row WheelSolver::makeRow(Vec3 point, Vec3 direction, Vec3 groundVelocity) const {
    return {point, direction, dot(groundVelocity, direction), body_.yield(point, direction)};
}

float WheelSolver::speedOf(const Row& row) const {
    return dot(body_.velocityAt(row.point), row.direction) - row.groundSpeed;
}

float WheelSolver::setImpulse(Row& row, float impulse) {
    const float change = impulse - std::exchange(row.impulse, impulse);
    largestChange_ = std::max(largestChange_, std::abs(change));
    if (change != 0) body_.push(row.direction * change, row.point);
    return change;
}

}  // namespace umber::physics
