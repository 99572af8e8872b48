#include "game/player/control/third_person_character.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/core/state/global_constant.h"
#include "game/player/control/third_person_user_control.h"

namespace umber {
namespace {

constexpr float kRayLift = 0.1f;       ///< Metres above the feet at which the ground ray starts.
constexpr float kRayLength = 5000;     ///< Metres.
constexpr float kHighFall = 3;         ///< Metres.
constexpr float kButtonJumpSpeed = 7;  ///< Metres a second.
constexpr float kDampTime = 0.1f;      ///< Seconds.
constexpr float kPaceDampTime = 0.06f;
constexpr float kHeadingSpeed = 1400;  ///< Degrees a second at which running legs take a new heading.
constexpr float kStandingPace = 0.15f;
/// Times his own mass beyond which what he walks into is not shoved along by his stride. His velocity is written
/// every step, which pushes as hard as it takes, and walking into a parked car slid it ten metres in twenty seconds.
constexpr float kTooHeavyToShove = 5;
/// The most that a side he leans on may face up or down, as the sine of its slope: a car's roof or bonnet is ground.
constexpr float kSteepestSide = 0.7f;

}  // namespace

void ThirdPersonCharacter::onStart() {
    m_AudioSource = get<AudioSource>();
    m_Animator = get<Animator>();
    m_Rigidbody = require<RigidBody>();
    m_Capsule = require<CapsuleCollider>();
    control = get<ThirdPersonUserControl>();
    m_CapsuleHeight = m_Capsule->height();
    m_CapsuleCenter = m_Capsule->center();
    m_OrigGroundCheckDistance = m_GroundCheckDistance;
    m_Rigidbody->setFrozenRotation(kAllAxes);
}

void ThirdPersonCharacter::Move(Vec3 move, bool crouch, bool jump) {
    if (!m_Animator) return;
    const Vec3 localMove = steerBy(move);
    m_MovingTurnSpeed = GlobalConstant::isJumpingToGround ? 200 : 360;
    turn();
    if (m_IsGrounded) {
        HandleGroundedMovement(crouch, jump);
    } else {
        // On the way up, the ground just left must not count as a landing.
        m_GroundCheckDistance = m_Rigidbody->velocity().y > 0 ? 0.01f : m_OrigGroundCheckDistance;
    }
    fitCapsule(crouch);
    updateAnimator(localMove);
    updateFootwork(clampLength(move, 1));
}

void ThirdPersonCharacter::MoveParachute(Vec3 move) {
    if (!m_Animator) return;
    steerBy(move);
    turn();
    m_Crouching = m_Crouching || lacksHeadroom();
}

void ThirdPersonCharacter::HandleGroundedMovement(bool crouch, bool jump) {
    if (!jump || crouch) return;
    const float speed = control && control->IsJumpNormal ? kButtonJumpSpeed : m_JumpPower;
    m_Rigidbody->setVelocity(flattened(m_Rigidbody->velocity()) + kUp * speed);
    m_IsGrounded = false;
    m_Animator->applyRootMotion = false;
    m_GroundCheckDistance = 0.1f;
}

void ThirdPersonCharacter::onAnimatorMove() {
    if (!m_Animator) return;
    const Vec3 stride = m_Animator->takeRootMotion();
    const int leanings = std::exchange(leanings_, 0);
    if (!m_IsGrounded || time::delta() <= 0) return;
    Vec3 velocity = flattened(stride) * m_MoveSpeedMultiplier / time::delta();
    for (int i = 0; i < leanings; ++i) velocity -= leaningOn_[i] * std::min(dot(velocity, leaningOn_[i]), 0.f);
    m_Rigidbody->setVelocity(velocity + kUp * m_Rigidbody->velocity().y);
}

void ThirdPersonCharacter::leanOn(const Collision& contact) {
    if (!contact.body || contact.body->isKinematic() || !m_Rigidbody ||
        contact.body->mass() < kTooHeavyToShove * m_Rigidbody->mass() || std::abs(contact.normal.y) > kSteepestSide ||
        leanings_ == int(leaningOn_.size()))
        return;
    leaningOn_[leanings_++] = normalized(flattened(contact.normal));
}

void ThirdPersonCharacter::checkGround() {
    const auto hit = physics::raycast(position() + kUp * kRayLift, -kUp, kRayLength, groundMask, Triggers::Ignore);
    if (hit) {
        currentGroundDistance = hit->distance;
    } else if (currentGroundDistance > 0) {
        currentGroundDistance -= time::delta();
    }
    m_IsGrounded = currentGroundDistance < m_GroundCheckDistance;
    m_GroundNormal = m_IsGrounded && hit ? hit->normal : kUp;
    m_Animator->applyRootMotion = m_IsGrounded;
    if (!control) return;
    GlobalConstant::isLongJump = !m_IsGrounded && currentGroundDistance < kHighFall;
    GlobalConstant::isJumpingToGround = !m_IsGrounded && currentGroundDistance >= kHighFall;
}

Vec3 ThirdPersonCharacter::steerBy(Vec3 move) {
    checkGround();
    // The slope's normal is in the world, so the move is laid on it there; otherwise hills would steer.
    const Vec3 local = object().toLocalDirection(projectOnPlane(clampLength(move, 1), m_GroundNormal));
    m_TurnAmount = local == Vec3(0) ? 0 : std::atan2(local.x, local.z);
    m_ForwardAmount = local.z;
    return local;
}

void ThirdPersonCharacter::turn() {
    const float speed = lerp(m_StationaryTurnSpeed, m_MovingTurnSpeed, m_ForwardAmount);
    if (m_TurnAmount != 0) object().rotateBy({0, m_TurnAmount * speed * time::delta(), 0});
}

void ThirdPersonCharacter::fitCapsule(bool crouch) {
    const bool ducking = m_IsGrounded && crouch;
    if (ducking && m_Crouching) return;
    m_Crouching = ducking || lacksHeadroom();
    if (m_Crouching && !ducking) return;
    const float scale = ducking ? 0.5f : 1;
    m_Capsule->setHeight(m_CapsuleHeight * scale);
    m_Capsule->setCenter(m_CapsuleCenter * scale);
}

bool ThirdPersonCharacter::lacksHeadroom() const {
    const float radius = m_Capsule->radius() / 2;
    return physics::sphereCast(position() + kUp * radius, radius, kUp, m_CapsuleHeight - radius, LayerMask::all(),
                               Triggers::Ignore)
        .has_value();
}

void ThirdPersonCharacter::updateAnimator(Vec3 move) {
    Animator& animator = *m_Animator;
    animator.setFloat("Forward", m_ForwardAmount, kDampTime, time::delta());
    animator.setFloat("Turn", m_TurnAmount, kDampTime, time::delta());
    animator.setBool("Crouch", m_Crouching);
    animator.setFloat("Jump", currentGroundDistance);
    animator.setBool("OnGround", m_IsGrounded);

    const float runCycle = wrap(animator.state().normalizedTime + m_RunCycleLegOffset, 1);
    if (m_IsGrounded) animator.setFloat("JumpLeg", runCycle < 0.5f ? m_ForwardAmount : -m_ForwardAmount);
    if (!m_Crouching) advanceStepCycle(length(move));
    animator.speed = m_IsGrounded && move != Vec3(0) ? m_AnimSpeedMultiplier : 1;
}

// "Forward" and "Turn" cannot tell a gentle sideways push from a hard one, so legs that strafe get both parts anew.
void ThirdPersonCharacter::updateFootwork(Vec3 move) {
    Animator& animator = *m_Animator;
    if (move != Vec3(0)) {
        const float turn = animator.getFloat("Pace") < kStandingPace ? 360 : kHeadingSpeed * time::delta();
        const float heading =
            moveTowardsAngle(animator.getFloat("Heading"), yawOf(object().toLocalDirection(move)), turn);
        animator.setFloat("Heading", deltaAngle(0, heading));
    }
    animator.setFloat("Pace", length(move), kPaceDampTime, time::delta());
}

void ThirdPersonCharacter::advanceStepCycle(float speed) {
    if (m_Rigidbody->velocity() != Vec3(0)) m_StepCycle += speed * time::step();
    if (m_StepCycle <= m_NextStep) return;
    m_NextStep = m_StepCycle + (GlobalConstant::isFastRunnig ? 0.25f : 0.3f);
    if (footsSoundActive) playFootstep();
}

void ThirdPersonCharacter::playFootstep() {
    const bool wading = GlobalConstant::isWalkOnWater;
    auto& sounds = wading ? m_FootStepWater : m_FootstepSounds;
    if (GlobalConstant::isSwmming || !(m_IsGrounded || wading) || sounds.size() < 2) return;
    // The first place keeps the sound heard last out of the draw.
    std::swap(sounds.front(), sounds[rng().intBelow(1, int(sounds.size()))]);
    m_AudioSource->playOneShot(sounds.front());
}

}  // namespace umber
