#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/template.h"
#include "game/core/layers.h"

namespace umber {

class Animator;
class AudioClip;
class AudioSource;
class LineRenderer;
class RigidBody;
class ThirdPersonCharacter;

namespace ui {
class Button;
}

/// The rope and the moves that go with it: a throw that carries the player to a wall, or pulls a person or a car to
/// him; the jump down; a long jump and a ground slam with their blasts; and two magic attacks.
class RopeThrowController : public Component {
public:
    static inline bool isClimb = false;  ///< A new building has been reached.

    Ref<Object> cam;
    LayerMask layer = LayerMask::all();
    Ref<Object> throwPoint;  ///< Where the rope leaves the hand.

    Ref<ui::Button> RayCasterBtn, jumpToGroundBtn, longJumpBtn, hitDownBtn, laserMAgicBtn;

    Ref<Object> Trails, trailJumpingToGround;
    Template hitMarker;  ///< Left where the rope caught a person or a car.
    Ref<Object> hitParticle;
    Template longJumpLandEffect, hitDownEffect;
    std::vector<Ref<Object>> jumpEffects;
    std::vector<Template> magicParticleEffects;  ///< Ball, laser, first area, second area.
    std::vector<Ref<Object>> particlesSpawnPoints;
    Ref<Object> lookAtPoint;
    /// What stops the magic, and what the aimed throws find under the middle of the view, as a shot would.
    LayerMask magicLayer = layers::kShootable;

    std::shared_ptr<const AudioClip> RopeThrowSnd, jumpSnd, jumpEndSnd;
    Ref<AudioSource> asource;

    Ref<Object> downHitPoint, downwardRaycaster, longJumpHitChecker, character;
    Ref<LineRenderer> lineRender;

    Ref<Animator> anim;
    Ref<RigidBody> rb;
    Ref<ThirdPersonCharacter> TPcharacter;
    Vec3 hitPoint;
    Vec3 hitNormal;
    Ref<Object> currentTransform, currentBuilding;
    int currentLayer = 0;
    Ref<Object> pulledObject, marker;
    Vec3 downwardHitPoint;

    bool ableToThrow = true;
    bool isRopeThrow = false, isFly = false, isOnWall = false, isPullObject = false, startPulling = false;
    bool atOnce = true, isLongJump = false, isJumpEnd = false, isJumpToGroud = true, isGetTarget = false;
    bool isGetStartRotation = false, onlyOnce = true, onlyOnce1 = true, gethitStopper = false;
    float flySpeed = 28;  ///< Metres a second along the rope.

    void ThrowRope();
    void RopeThrowCheck();
    void ReachedOnHitPoint();
    void JumpToGround();
    void IsOnWallFalse();
    void IsOnWallFalse1() { isOnWall = false; }
    void PutOffIsOnWall();
    void IsJumpTOGround() { isJumpToGroud = true; }
    void JumpGroundDelay();
    void JumpLowerGroundDelay();
    void MoveUp();
    void GetHit();
    void StartRopeDrawPulling();
    void StartPulling();
    void StopPulling();
    void LongJump();
    void EndJump();
    void EndJump2() { isJumpEnd = false; }
    void JumpEffect();
    void HitDownEffect();
    void HitDowmEffect();  ///< The slam button: the animation raises the blast.
    void LaserOrBallThrow();
    void AreaMagicThrow();
    void EnableDisableScripsForLongJump(bool on);

private:
    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;

    bool aim();
    /// Level, away from the wall that the rope hit; his back when the wall gave no side.
    Vec3 wallOutward() const;
    /// Where the flight to the wall ends: his feet, with his middle a little off the point that the rope hit.
    Vec3 flightEnd() const;
    void switchPlayer(bool on, bool withButton = true);
    void lookAt(Vec3 point);
    void level();
    /// Off the wall or out of the air, on his own feet again, standing upright.
    void comeDown();
    void clearRope();
    void playSound(const std::shared_ptr<const AudioClip>& clip) const;
    void blast(Vec3 centre, float radius, float damage, bool onlyTraffic);
    /// Turns to the aim and draws which of a throw's two forms to use (0 or 1).
    int faceAndChoose(int throwNumber);
    void spawnMagic(int index, float life, bool aimed);
    /// What lies under the middle of the view, or `lookAtPoint` when nothing does between there and the thrower.
    Vec3 magicTarget(Vec3 from) const;
    bool playerDead() const;
    /// Drops a dead player from the wall, or out of his flight to it.
    void letGo();
    Routine fly();
    void ActiveWheelCollider();
    void CameraShakeOff();
    void GetRotation();

    bool airborne_ = false;
    RoutineId flight_ = RoutineId::None;
};

/// A beam of light along its object's facing. It stops, flare and all, on the first thing in its way, found again every
/// frame, and runs its whole reach only through open air, where the flare is put away.
class MagicBeam : public Component {
public:
    float reach = 30;  ///< Metres.
    LayerMask stoppedBy = layers::kShootable;
    std::vector<Ref<LineRenderer>> beams;  ///< In the object's own space, from its origin along its forward axis.
    Ref<Object> flare;                     ///< Where the beam strikes.
    float flareGap = 0.4f;                 ///< Metres short of the surface struck, so its glow is not half inside it.

    float length() const { return length_; }  ///< Metres, as last found.

private:
    void onEnable() override { reachOut(); }
    void onLateFrame() override { reachOut(); }
    void reachOut();

    float length_ = 0;
};

/// Carries a thrown effect straight on along its facing.
class DriftForward : public Component {
public:
    float speed = 10;  ///< Metres a second.

private:
    void onFrame() override;
};

}  // namespace umber
