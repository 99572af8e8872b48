/*
 * Moves a zombie, lets it fight and recycles it after death. Each frame picks the chase or the
 * patrol, and both pass the agent's wanted velocity to Move(), which turns the body and feeds the
 * animator. Death and reset both go through setAlive(), which switches the agent, body and
 * collider together; a disabled agent also stops the frame work. The fists are separate trigger
 * components that hurt the player by themselves.
 */
#include "game/world/ai/zombie/ai_custom_control.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/nav/nav.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "game/core/effects/hit_marks.h"
#include "game/core/host/game_controller.h"
#include "game/core/state/global_constant.h"
#include "game/player/health/health_controller.h"

namespace umber {
namespace {

constexpr float kChaseSpeed = 3;       ///< Metres a second.
constexpr float kPatrolSpeed = 0.71f;  ///< Metres a second.
constexpr float kReach = 1.3f;         ///< Metres.
constexpr float kLyingTime = 3;        ///< Seconds.

float drawPatrolRest() {
    return float(rng().intThrough(5, 9));
}

}  // namespace

void AICustomControl::onStart() {
    isAlive = true;
    Health = maxHealth;
    settings->show();
    agent = require<NavAgent>();
    m_Animator = require<Animator>();
    mainTarget = GameController::Instance->MainPlayer;
    agent->speed = moveTarget ? kPatrolSpeed : kChaseSpeed;
    agent->stoppingDistance = kReach;
    if (moveTarget) {
        startPos = position();
        delyTime = drawPatrolRest();
    }
    FistOff();
}

void AICustomControl::onFrame() {
    if (!agent->isEnabled()) return;
    if (isAlive && mainTarget && Alert)
        chase();
    else if (moveTarget)
        patrol();
}

void AICustomControl::chase() {
    agent->setDestination(mainTarget->position());
    // The distance counts only when there is a path, so a zombie still waiting for one does not
    // attack.
    const bool inReach = agent->hasPath() && agent->remainingDistance() < agent->stoppingDistance;
    if (inReach)
        object().lookAt(mainTarget->position());
    else
        Move(agent->desiredVelocity() / 2.f);
    m_Animator->setBool("Attack", inReach);
}

void AICustomControl::patrol() {
    agent->setDestination(moveID == 0 ? moveTarget->position() : startPos);
    Move(agent->desiredVelocity() / 2.f);
    // The rest runs down only within 1.3 + 1 = 2.3 metres of the current end. Farther out, the
    // remaining time stays as it is.
    if (agent->remainingDistance() >= agent->stoppingDistance + 1) return;
    delyTime -= time::delta();
    if (delyTime >= 0) return;
    // 0 heads for moveTarget and 1 for startPos. The new rest is drawn now but spent only on
    // arrival at the other end.
    moveID = moveID == 0 ? 1 : 0;
    delyTime = drawPatrolRest();
}

void AICustomControl::Move(Vec3 move) {
    // The agent is held in every state but "Move", so the zombie does not slide along while it is
    // hit or attacking.
    agent->isStopped = !m_Animator->state().is("Move");
    const Vec3 local = object().toLocalDirection(clampLength(move, 1));
    // The turn rate grows as the goal comes to lie ahead. Straight ahead the angle is 0 and
    // nothing turns; directly to the side, local (1, 0, 0), it is pi/2 * 180, about 283 a second.
    const float turn = std::atan2(local.x, local.z) * lerp(180, 360, local.z) * time::delta();
    // Standing it up again undoes the lean of having faced a player on a kerb.
    object().setRotation(euler(0, yawOf(object().forward()) + turn, 0));
    m_Animator->setFloat("Forward", local.z, 0.1f, time::delta());
    m_Animator->speed = move == Vec3(0) ? 1 : m_AnimSpeedMultiplier;
}

void AICustomControl::OnDamage(float value) {
    if (!isAlive) return;
    Health -= value;
    if (Health <= 0)
        OnDeath();
    else if (!m_Animator->state().is("Hit"))
        m_Animator->setTrigger("Hit");
}

void AICustomControl::OnDeath() {
    // Clearing isAlive first means a later FistOn() during the death animation leaves the fists
    // off, because showFists() also asks for isAlive.
    setAlive(false);
    m_Animator->setTrigger("Death");
    if (IsEnemy) GameController::Instance->OnDeath(Team::AI);
    callLater("Pool", kLyingTime, &AICustomControl::Pool);
    FistOff();
}

// The zombie is hidden before it is revived, and wasReset comes last, so listeners find it hidden,
// at full health and with its parts switched on again.
void AICustomControl::Pool() {
    object().hide();
    Health = maxHealth;
    setAlive(true);
    wasReset();
}

void AICustomControl::setAlive(bool alive) {
    isAlive = alive;
    settings->setActive(alive);
    // Kinematic is the opposite of alive: a dead body is not moved by forces while it lies there.
    require<RigidBody>().setKinematic(!alive);
    require<Collider>().setEnabled(alive);
    agent->setEnabled(alive);
}

void AICustomControl::showFists(bool shown) {
    for (const Ref<Object>& fist : FistDamage) fist->setActive(shown && isAlive);
}

std::optional<Vec3> AICustomControl::GetRandomTargetPoint() const {
    if (!nav::mesh()) return std::nullopt;
    const Bounds& bounds = nav::mesh()->bounds();
    const Vec3 point = bounds.min + bounds.size() * Vec3{rng().value(), rng().value(), rng().value()};
    // The search radius is a hundredth of the diagonal of the mesh bounds: 300 by 400 metres on
    // flat ground gives 500 / 100 = 5 metres.
    return nav::sample(point, length(bounds.size()) / 100, nav::areaMask(NavVolume::kPlain));
}

void FistDamage::onTriggerEnter(Collider& other) {
    if (!other.object().hasTag("Player") || GlobalConstant::isShiledActive) return;
    if (auto* health = other.get<HealthController>()) health->TakeDamage({.value = damage, .enemy = object()});
    const Bounds body = other.bounds();
    // Clamping gives the point of the player's bounding box nearest to the hand, or the hand's own
    // position if it is inside the box.
    const Vec3 point = glm::clamp(position(), body.min, body.max);
    spawnHitMark(hitEffect, point, normalized(point), other.object());
}

}  // namespace umber
