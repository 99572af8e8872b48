#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/nav/nav.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "game/shop/loot/mestory.h"
#include "game/world/ai/soldier/ai.h"
#include "game/world/ai/soldier/ai_parts.h"

namespace umber {
namespace {

constexpr float kStrafeTime = 4;      ///< Seconds between strafe points.
/// Metres: no strafe point lies farther from where it was drawn than this (5 across, 5 along).
constexpr float kStrafeReach = 7.5f;
constexpr float kMovingSpeed = 1;     ///< Metres a second above which it counts as moving.
constexpr float kCoverReach = 2;      ///< Metres.
constexpr float kIdleItemReach = 12;  ///< Metres that it goes for an item when it has no enemy.
constexpr float kDampTime = 0.1f;     ///< Seconds.

}  // namespace

void AI::onFrame() {
    if (IsAlive && Agent->isRunning() && Agent->isOnMesh()) think();
    feedAnimator();
}

void AI::think() {
    if (IsCustomTarget && !(waypoint && waypoint->isActiveInScene())) dropCustomGoal();
    if (waypoint) {
        followWaypoint();
    } else {
        wander();
        aiLookAt->SetTarget();
    }
    if (!IsCustomTarget && Target) waypoint = Target;

    measureAngles();
    turnBody();
    measureSpeed();
    aimAndFire();
    Agent->speed = Agent->remainingDistance() < RunningRange ? walkSpeed : RunSpeed;
    crouchMode = nav::sample(position(), kCoverReach, nav::areaMask("Cover")).has_value();
}

void AI::followWaypoint() {
    MoveTarget = waypoint->position();
    const bool chasing = waypoint == Target;
    Agent->stoppingDistance = chasing && !fireMode ? DistanceToTarget : DistanceToWaypoint;
    if (!chasing)
        checkArrival();
    else if (fireMode)
        strafe();
    if (Target) aiLookAt->RefreshTarget();
    // Under fire it still makes for the cover or pick-up that it chose; it strafes only about the foe it fights.
    Agent->setDestination(chasing && fireMode ? randomPos : MoveTarget);
}

void AI::strafe() {
    timer += time::delta();
    // A point out of strafing reach is left from before this fight: the map's centre before the first one, or where
    // the last one was, a life ago. Walking back there, a bot that had opened fire could not shoot for seconds.
    const bool stale = length(flattened(randomPos - position())) > kStrafeReach;
    if (timer <= kStrafeTime && !stale) return;
    timer = 0;
    const float side = rng().chance(0.5f) ? -1 : 1;
    randomPos = position() + Vec3{side * rng().range(1, 5), 0, rng().range(-5, 5)};
}

void AI::wander() {
    timer += time::delta();
    if (timer < wanderTimer) return;
    timer = 0;
    Agent->stoppingDistance = 0;
    const auto goal = RandomNavSphere(rangeTarget->position(), wanderRadius, kAllAreas);
    if (!goal) return;
    MoveTarget = *goal;
    if (!Agent->hasPath()) Agent->setDestination(MoveTarget);
}

std::optional<Vec3> AI::RandomNavSphere(Vec3 origin, float dist, AreaMask layermask) {
    return nav::sample(origin + rng().insideUnitSphere() * dist, dist, layermask);
}

void AI::checkArrival() {
    if (!IsCustomTarget || Agent->remainingDistance() > Agent->stoppingDistance + 1) return;
    if (waypoint->get<MestoryBox>()) anim->setTrigger("Pick");
    dropCustomGoal();
    aiLookAt->SetTarget();
}

void AI::dropCustomGoal() {
    IsCustomTarget = false;
    waypoint = nullptr;
}

void AI::measureAngles() {
    const Vec3 forward = object().forward();
    if (Target) {
        const Vec3 toTarget = Target->position() - position();
        // Nearly square on, the aim holds still rather than twitch after every small turn of the body.
        const Quat facing = object().rotation();
        const bool square = std::abs(dot(slerp(facing, lookRotation(flattened(toTarget)), 2 * time::delta()), facing)) >
                            0.999999f;
        const float turn = square ? 0 : signedAngle(forward, flattened(toTarget), kUp);
        Angle = turn - (crouchMode ? OffsetXcrouch : OffsetX);
        AngleY = (crouchMode ? OffsetYcrouch : OffsetY) - angleBetween(toTarget, object().up());
    }
    const bool moving = instantaneousSpeed > kMovingSpeed;
    Turn = (moving ? signedAngle(forward, newPos - position(), kUp) : 0) - OffsetXAngle;
}

void AI::turnBody() {
    const bool aiming = aimMode && Target;
    const Vec3 way = flattened((aiming ? Target->position() : newPos) - position());
    if (aiming ? length(way) > 1 : instantaneousSpeed > kMovingSpeed)
        object().setRotation(slerp(object().rotation(), lookRotation(way), time::delta() * turnSpeed));
}

void AI::measureSpeed() {
    newPos = position() + Agent->velocity();
    if (time::delta() <= 0) return;
    instantaneousSpeed = distance(position(), last_pos) / time::delta();
    last_pos = position();
}

void AI::feedAnimator() {
    anim->setFloat("Speed", instantaneousSpeed, kDampTime, time::delta());
    anim->setFloat("Turn", Angle, kDampTime, time::delta());
    anim->setFloat("TurnY", AngleY, kDampTime, time::delta());
    anim->setFloat("Angle", Turn);
    anim->setBool("Aim", aimMode);
    anim->setBool("Fire", fireMode);
    anim->setBool("Crouch", crouchMode);
}

void AI::SetCover(const std::string& killer) {
    if (IsCustomTarget || crouchMode) return;
    if (!prevHitMan.empty() && prevHitMan != killer) headForNearest(coverLayer, ShootingRange / 2);
    prevHitMan = killer;
}

void AI::headForNearest(LayerMask layer, float radius) {
    Object* item = nearestItem(layer, radius);
    if (!item) return;
    waypoint = item;
    IsCustomTarget = true;
    Agent->setDestination(item->position());
}

Object* AI::nearestItem(LayerMask layer, float radius) const {
    Object* nearest = nullptr;
    for (const Collider* item : physics::overlapSphere(position(), radius, layer)) {
        const float gap = distance(position(), item->position());
        const float limit = Target ? distance(Target->position(), item->position()) : kIdleItemReach;
        if (gap >= radius || gap >= limit) continue;
        radius = gap;
        nearest = &item->object();
    }
    return nearest;
}

}  // namespace umber
