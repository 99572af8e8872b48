#pragma once

#include "engine/audio/audio_clip_ptr.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace umber {

class Animator;
class AudioSource;
class NavAgent;
class StatusInGame;
class ThirdPersonCharacter;
class WeaponController;

/// A city person's role. PoliceManStatic is anybody who stands guard until woken, gangsters included.
enum class CharacterAction { Fighter, Runner, Shooter, PoliceManStatic, PoliceMan, Dancer, Other };

/// The brain of a pedestrian, street fighter, dancer, gangster or policeman. It thinks ten times a second.
class AICharacterControl : public Component {
public:
    CharacterAction charaterAction = CharacterAction::Runner;
    CharacterAction currentCharAction = CharacterAction::Runner;  ///< The role that recycling restores.
    Ref<Object> playerRoot;                                       ///< The top of the ragdoll.
    float fightrangeDistance = 1.2f;                              ///< Metres within which he uses his fists.
    Ref<WeaponController> weapon;
    Ref<Object> WeaponObj;
    Template moneyBag;
    Template blood;
    std::vector<AudioClipPtr> deathSoundClips;
    std::vector<AudioClipPtr> activeSound;  ///< Shouts for being woken.
    Ref<AudioSource> audioSource;
    Ref<AudioSource> AudiosHandsUp;
    float walkBlend = 0;   ///< Picks his way of walking.
    float danceBlend = 0;  ///< Picks his dance.
    Ref<Object> leftHandObj, rightHandObj;
    bool isBatGangster = false;  ///< Counts for a mission, and the police do not care about him.

    Ref<Object> player;  ///< Whom he is after.
    Ref<StatusInGame> status;
    Ref<Animator> h_animator;
    bool activeEnemy = false;      ///< A guard has been woken.
    bool isPlayerInRange = false;  ///< A woken guard has taken up the chase.
    bool isAttack = false;         ///< Engaged with the player.
    bool isActive = true;
    bool isIaKill = false;  ///< Run over by traffic, which is not the player's crime.
    bool isIkActive = false;
    bool isSlowMo = false, isBigHit = false, isSmallHit = false;
    Vec3 forceDiraction;  ///< Away from the last fist that hit.

    NavAgent& agent() const { return *agent_; }
    ThirdPersonCharacter& character() const { return *character_; }

    /// Gunfire or police nearby: a passer-by runs from the player for a while, then walks on. True when he starts to.
    bool RunOnFire();
    /// The fright wears off.
    void CalmDown();
    bool IsAIKill() { return isIaKill = true; }
    /// Strolls to somewhere else.
    virtual void MuckAbout();
    /// The zero vector when his area has no point within `radius` metres.
    Vec3 RandomNavmeshLocation(float radius);
    /// True lets him go limp, and puts his fists away.
    void DisableRagdoll(bool active);
    void Dead();
    void DeactiveDelay();
    void MoveControlAfterAttack();
    void AttackAnimControl(bool attacking);
    void playerFind();
    void ResetStopingDistance();
    void HandsUpPlay();
    void HandsUpStop();

    void onCollisionEnter(const Collision& collision) override;
    void onTriggerEnter(Collider& other) override;
    void onAnimatorIk() override;
    void onAnimatorMove() override;

private:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    Routine think();
    void actOutRole();
    void actFighter();
    void actShooter();
    void actGuard();
    void actPoliceman();
    void actDancer();
    void takeUpChase();
    void chase(bool haltsToFight);
    void wander();
    void face(float rate);
    bool hasArrived() const;
    void fightOrShoot();
    void shoot();
    void runToTarget();
    void showWeapon(bool shown);
    /// Lets the agent carry him, or holds him where he stands.
    void setLegs(bool on);
    /// Reeling from a blow in the back, which carries him itself.
    bool isStaggering() const;

    void takePunch();
    void fightBack();
    void reportToMission();
    void goLimp();
    void throwBody();

    Ref<NavAgent> agent_;
    Ref<ThirdPersonCharacter> character_;
    float currentHealth = 100;  ///< What recycling restores.
    AreaMask navMeshMask = kAllAreas;
    RoutineId myCouritine = RoutineId::None;
    bool dead_ = false;
    bool legsOn_ = true;
    bool fleeing_ = false;
    float walkSpeed_ = 0;  ///< His own pace, which a fright interrupts.
};

}  // namespace umber
