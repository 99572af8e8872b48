#pragma once

#include <array>

#include "engine/audio/audio_clip_ptr.h"
#include "engine/scene/component.h"

namespace umber {

class Animator;
class AudioSource;
class CapsuleCollider;
class RigidBody;
class ThirdPersonUserControl;

/// Walks a person, the player or a passer-by, who has a body, a capsule and an animator on the same object.
/// It turns the object itself, and takes the speed from the clips' root motion so that the feet keep their grip.
class ThirdPersonCharacter : public Component {
public:
    float m_MovingTurnSpeed = 360;      ///< Degrees a second for each radian still to turn; Move rewrites it.
    float m_StationaryTurnSpeed = 180;  ///< The same, with no forward speed.
    float m_JumpPower = 12;             ///< Metres a second, for any jump but the jump button's.
    float m_RunCycleLegOffset = 0.2f;   ///< Share of a stride.
    float m_MoveSpeedMultiplier = 1;
    float m_AnimSpeedMultiplier = 1;
    float m_GroundCheckDistance = 0.1f;  ///< Metres, measured from 0.1 above the feet: a walker needs about 0.3.
    LayerMask groundMask;
    bool footsSoundActive = false;
    std::vector<AudioClipPtr> m_FootstepSounds, m_FootStepWater;  ///< Two or more each.

    bool m_IsGrounded = false;
    float currentGroundDistance = 0;  ///< Metres.

    /// One step along `move`, which is in the world and at most 1 long.
    void Move(Vec3 move, bool crouch, bool jump);
    /// Only turns toward `move`, for the gadgets that carry the player.
    void MoveParachute(Vec3 move);
    /// Takes off if `jump` is asked for.
    void HandleGroundedMovement(bool crouch, bool jump);

    void onAnimatorMove() override;

private:
    void onStart() override;
    void onCollisionEnter(const Collision& contact) override { leanOn(contact); }
    void onCollisionStay(const Collision& contact) override { leanOn(contact); }
    /// Keeps the side of something much heavier than him, such as a parked car, that he walks into.
    void leanOn(const Collision& contact);

    void checkGround();
    /// Returns the move in the character's own space, along the ground.
    Vec3 steerBy(Vec3 move);
    void turn();
    void fitCapsule(bool crouch);
    bool lacksHeadroom() const;
    void updateAnimator(Vec3 move);
    void updateFootwork(Vec3 move);
    void advanceStepCycle(float speed);
    void playFootstep();

    Ref<RigidBody> m_Rigidbody;
    Ref<Animator> m_Animator;
    Ref<CapsuleCollider> m_Capsule;
    Ref<AudioSource> m_AudioSource;
    Ref<ThirdPersonUserControl> control;  ///< Empty on everybody but the player.

    float m_OrigGroundCheckDistance = 0;
    float m_TurnAmount = 0;  ///< Radians.
    float m_ForwardAmount = 0;
    Vec3 m_GroundNormal = kUp;
    float m_CapsuleHeight = 0;
    Vec3 m_CapsuleCenter;
    bool m_Crouching = false;
    float m_StepCycle = 0, m_NextStep = 0;
    /// Level, away from what he leant on since his last stride: he does not stride on into it.
    std::array<Vec3, 4> leaningOn_{};
    int leanings_ = 0;
};

}  // namespace umber
