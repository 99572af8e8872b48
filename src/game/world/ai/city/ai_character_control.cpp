/*
 * Runs one city character from waking through strolling, fighting and death to his return to the
 * pool. The think() routine plays his role every tenth of a second and sets goals for the nav
 * agent, while onFrame halts or frees that agent, paces the legs and watches for health running
 * out. Blows arrive through the collision and trigger callbacks, which lower his health and may
 * change his role. Dead() turns him into a ragdoll, and DeactiveDelay() later undoes that or
 * destroys him. The fight flags in GlobalConstant are shared, so one character's change is seen by
 * the others.
 */
#include "game/world/ai/city/ai_character_control.h"
#include "game/world/ai/city/gangs.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/nav/nav.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/host/game_controller.h"
#include "game/core/state/global_constant.h"
#include "game/player/control/third_person_character.h"
#include "game/player/launchers/weapon_controller.h"
#include "game/player/launchers/weapon_system.h"
#include "game/vehicles/traffic/ai_contoller.h"
#include "game/vehicles/traffic/ai_vehicle.h"
#include "game/world/ai/city/status_in_game.h"
#include "game/world/missions/guide_text.h"
#include "game/world/missions/mission_events.h"
#include "game/world/missions/mission_utilities.h"

namespace umber {
namespace {

using G = GlobalConstant;

constexpr float kThinkInterval = 0.1f;  ///< Seconds.
constexpr float kStrollRadius = 50;     ///< Metres.
constexpr float kFirstStroll = 10;      ///< Metres.
constexpr float kRunSpeed = 3;          ///< Metres a second.
// Metres a second, for a Runner who was struck and for whoever MoveControlAfterAttack sends off
// strolling.
constexpr float kFleeSpeed = 1.5f;
constexpr float kStopping = 14;    ///< Metres; what ResetStopingDistance restores.
constexpr float kKickDamage = 40;  ///< Hit points.
constexpr float kLightKickDamage = 15;
constexpr float kDeathPush = 8;        ///< Metres a second.
constexpr float kLyingTime = 5;        ///< Seconds before the body is put away.
constexpr float kDancerCalmsDown = 8;  ///< Seconds.
constexpr float kGaitRunSpeed = 4.5f;  ///< Metres a second of the running legs, at "Forward" 1.
constexpr float kPanicSpeed = 4;       ///< Metres a second of a passer-by running from gunfire.
constexpr float kPanicTime = 6;        ///< Seconds that a fright lasts after the last alarm.
constexpr float kPanicReach = 25;      ///< Metres that he runs away at a go.

Object* mainPlayer() {
    return GameController::Instance ? GameController::Instance->MainPlayer.get() : nullptr;
}

}  // namespace

void AICharacterControl::onEnable() {
    h_animator = get<Animator>();
    if (h_animator) h_animator->setFloat("Walk", walkBlend);
    if (AudiosHandsUp) AudiosHandsUp->setEnabled(true);
    agent_ = get<NavAgent>();
    character_ = get<ThirdPersonCharacter>();
    status = get<StatusInGame>();
    isActive = true;
    legsOn_ = true;
    // Someone still fleeing runs at kPanicSpeed; storing that as his walking speed would make
    // CalmDown restore the panic pace.
    if (agent_ && !fleeing_) walkSpeed_ = agent_->speed;
    if (status) currentHealth = status->hp;
    currentCharAction = charaterAction;
    if (charaterAction == CharacterAction::PoliceManStatic)
        player = mainPlayer();
    else if (agent_ && agent_->isEnabled() && agent_->isOnMesh())
        agent_->setDestination(RandomNavmeshLocation(kFirstStroll));
    DisableRagdoll(false);
    isPlayerInRange = false;
    myCouritine = startRoutine(think());
}

void AICharacterControl::onDisable() {
    // fightBack can turn a Fighter into a guard, or a Dancer into a Fighter; this brings back the
    // role he woke with.
    charaterAction = currentCharAction;
    if (h_animator) {
        h_animator->setBool("RunOnfire", false);
        h_animator->setBool("isAttack", false);
    }
}

// The point is drawn within radius and then snapped by up to radius again, so with 50 he may be
// sent as far as 100 metres off. Roles not named here keep the mask they had. When no mesh is
// found the result is the world origin.
Vec3 AICharacterControl::RandomNavmeshLocation(float radius) {
    const Vec3 drawn = position() + rng().insideUnitSphere() * radius;
    if (charaterAction == CharacterAction::Runner)
        navMeshMask = nav::areaMask("Road");
    else if (charaterAction == CharacterAction::Fighter || charaterAction == CharacterAction::PoliceManStatic)
        navMeshMask = nav::areaMask("FightingArea");
    return nav::sample(drawn, radius, navMeshMask).value_or(Vec3{});
}

// Puts a passer-by to flight, and returns true only when the fright is new. Each further alarm
// restarts the clock: alarms at 0 and 4 seconds let him calm down at 10. A Runner who was struck
// has isAttack set and no longer takes fright.
bool AICharacterControl::RunOnFire() {
    if (dead_ || charaterAction != CharacterAction::Runner || isAttack || !agent_ || !agent_->isEnabled()) return false;
    const bool starts = !fleeing_;
    fleeing_ = true;
    // Left pending, the earlier call would end the fright 6 seconds after the first alarm.
    cancelCall("CalmDown");
    callLater("CalmDown", kPanicTime, &AICharacterControl::CalmDown);
    agent_->speed = kPanicSpeed;
    // Away from the player along the pavements, or anywhere near when no pavement lies that way.
    const Object* threat = mainPlayer();
    const Vec3 away = threat ? normalized(flattened(position() - threat->position())) : Vec3{};
    // The snap radius is half the reach, so with a player to run from, the refuge lies between
    // 12.5 and 37.5 metres away.
    const auto refuge = nav::sample(position() + away * kPanicReach, kPanicReach / 2, nav::areaMask("Road"));
    agent_->setDestination(refuge ? *refuge : RandomNavmeshLocation(kPanicReach));
    if (starts) log::debug("{} runs for it", object().name());
    return starts;
}

void AICharacterControl::CalmDown() {
    // Someone who is not fleeing may have had his speed set by his role, and that must not be
    // overwritten here.
    if (!fleeing_) return;
    fleeing_ = false;
    if (agent_) agent_->speed = walkSpeed_;
}

void AICharacterControl::MuckAbout() {
    if (agent_ && agent_->isEnabled()) agent_->setDestination(RandomNavmeshLocation(kStrollRadius));
}

// Despite the name, true switches the ragdoll on and false switches it off. On, the limbs obey
// physics and their solid colliders work; off, the bodies are kinematic and only the triggers stay
// enabled. Without a playerRoot nothing happens.
void AICharacterControl::DisableRagdoll(bool active) {
    if (!playerRoot) return;
    for (const Ref<RigidBody>& body : playerRoot->getAllInChildren<RigidBody>(Search::WithInactive))
        body->setKinematic(!active);
    // A trigger on the figure is no limb of the ragdoll but a fist, which strikes only while he stands.
    for (const Ref<Collider>& collider : playerRoot->getAllInChildren<Collider>(Search::WithInactive))
        collider->setEnabled(collider->isTrigger() ? !active : active);
}

void AICharacterControl::onFrame() {
    // Catches health lost by any road: kicks and punches that come through the trigger only lower
    // it, and leave the death to this check or the one in think().
    if (!dead_ && status && status->hp <= 0) {
        Dead();
        isActive = false;
        return;
    }
    // The agent carries him along its path, and the legs keep pace with it.
    if (dead_ || !agent_ || !agent_->isEnabled()) return;
    // Written anew each frame, so setLegs need only note its wish in legsOn_, and the agent moves
    // on by itself when a stagger ends.
    agent_->isStopped = !legsOn_ || isStaggering();
    if (!h_animator) return;
    h_animator->setBool("OnGround", true);
    // Speed is scaled to the running legs: 3 metres a second aims at about 0.67, and the 4 of a
    // panic at about 0.89.
    h_animator->setFloat("Forward", length(agent_->velocity()) / kGaitRunSpeed, 0.1f, time::delta());
}

bool AICharacterControl::isStaggering() const {
    return h_animator && h_animator->state().is("BackHit");
}

void AICharacterControl::onAnimatorMove() {
    if (!h_animator) return;
    // Walking, the agent carries him and the legs keep pace; staggering, the clip's own steps carry him.
    const Vec3 carried = h_animator->takeRootMotion();
    if (isStaggering()) object().moveBy(carried);
}

void AICharacterControl::setLegs(bool on) {
    legsOn_ = on;
    if (character_) character_->setEnabled(on);
}

// While a path is still being worked out, the distance says nothing about the new goal, so that
// never counts as arrival.
bool AICharacterControl::hasArrived() const {
    return !agent_->isPathPending() && agent_->remainingDistance() <= agent_->stoppingDistance;
}

Routine AICharacterControl::think() {
    // The role methods use agent_ without testing it for null; leaving here, before the loop, is
    // what allows that.
    if (!agent_ || !agent_->isEnabled() || !agent_->isOnMesh()) co_return;
    while (isActive) {
        if (G::isGameOver) {
            auto resumed = until([] { return !G::isGameOver; });
            co_await resumed;
        }
        if (status && status->hp <= 0) {
            Dead();
            isActive = false;
            co_return;
        }
        if (charaterAction == CharacterAction::PoliceManStatic && AudiosHandsUp)
            AudiosHandsUp->muted = G::isStoreSelected;
        if (isAttack && !player) playerFind();
        // playerFind clears isActive when the game is over or won; without this test one more step
        // of the role would still run.
        if (!isActive) co_return;
        actOutRole();
        co_await seconds(kThinkInterval);
    }
}

void AICharacterControl::playerFind() {
    if (G::isGameOver || G::isGameSuccess)
        isActive = false;
    else
        player = mainPlayer();
}

void AICharacterControl::actOutRole() {
    switch (charaterAction) {
        case CharacterAction::Fighter: actFighter(); break;
        case CharacterAction::Runner: wander(); break;
        case CharacterAction::Shooter: actShooter(); break;
        case CharacterAction::PoliceManStatic: actGuard(); break;
        case CharacterAction::PoliceMan: actPoliceman(); break;
        case CharacterAction::Dancer: actDancer(); break;
        case CharacterAction::Other: break;
    }
}

void AICharacterControl::wander() {
    if (!agent_->isEnabled()) return;
    if (agent_->remainingDistance() <= agent_->stoppingDistance) MuckAbout();
}

void AICharacterControl::face(float rate) {
    if (!player) return;
    const Vec3 toward = flattened(player->position() - position());
    if (length(toward) < 1e-4f) return;
    const Quat targetlook = lookRotation(toward);
    // The turn covers a share of what is left: at 0.02 seconds a frame, rate 10 turns him a fifth
    // of the way, while rate 100 gives 2, cut to 1, so that takeUpChase faces the player at once.
    object().setRotation(glm::slerp(object().rotation(), targetlook, clamp01(time::delta() * rate)));
}

// Strolls until struck, then follows the player. Switching the legs off on arrival makes onFrame
// halt the agent; they come on again when the player moves away.
void AICharacterControl::actFighter() {
    if (!isAttack) {
        wander();
        return;
    }
    if (!player) return;
    agent_->setDestination(player->position());
    if (hasArrived()) {
        setLegs(false);
        if (h_animator) h_animator->setBool("walkInAttack", false);
    } else {
        setLegs(true);
        if (h_animator) h_animator->setBool("walkInAttack", true);
        face(10);
    }
}

void AICharacterControl::actShooter() {
    if (G::isGameOver) {
        isAttack = isIkActive = false;
        if (h_animator) h_animator->setBool("onGameOver", true);
    }
    if (!isAttack) {
        wander();
        return;
    }
    if (!player) return;
    agent_->setDestination(player->position());
    face(10);
    if (hasArrived())
        fightOrShoot();
    else
        runToTarget();
}

void AICharacterControl::takeUpChase() {
    isPlayerInRange = true;
    // The agent is enabled before it is warped and given a goal; the warp makes it start from
    // where he stands now.
    agent_->setEnabled(true);
    if (audioSource && !activeSound.empty()) audioSource->playOneShot(rng().pick(activeSound));
    agent_->speed = kRunSpeed;
    agent_->warp(position());
    agent_->setDestination(player->position());
    face(100);
    if (h_animator) {
        h_animator->setBool("isShooter", true);
        h_animator->setBool("StartFight", false);
        h_animator->setBool("weaponOn", true);
    }
    showWeapon(true);
    G::isEnemyFight = false;
    shoot();
    runToTarget();
}

void AICharacterControl::chase(bool haltsToFight) {
    agent_->setDestination(player->position());
    face(10);
    if (hasArrived()) {
        if (haltsToFight) setLegs(false);
        fightOrShoot();
    } else {
        runToTarget();
    }
}

// Goes through three stages: idle until activeEnemy is set, one step of takeUpChase, which sets
// isPlayerInRange, and chase() from then on.
void AICharacterControl::actGuard() {
    player = mainPlayer();
    if (!player) return;
    if (!activeEnemy && !isPlayerInRange) return;
    if (!isPlayerInRange) {
        if (!G::isGameOver) takeUpChase();
        return;
    }
    if (G::isGameOver) {
        wander();
        if (h_animator) h_animator->setBool("onGameOver", true);
        isPlayerInRange = isIkActive = false;
        return;
    }
    chase(true);
}

void AICharacterControl::actPoliceman() {
    if (G::isGameOver) {
        isAttack = false;
        if (h_animator) h_animator->setBool("onGameOver", true);
    }
    if (!isAttack) {
        if (status && status->hp > 0) wander();
        return;
    }
    if (!player) return;
    chase(true);
}

void AICharacterControl::actDancer() {
    if (isAttack) return;
    if (h_animator) {
        h_animator->setBool("isDance", true);
        h_animator->setFloat("Dance", danceBlend);
    }
    // onEnable may have sent him on a stroll; at speed 0 he dances on the spot.
    agent_->speed = 0;
}

void AICharacterControl::fightOrShoot() {
    if (!player) return;
    // Each branch sets the fight flag, the animation and the weapon afresh, because the player can
    // step in or out of fightrangeDistance between two steps.
    if (distance(player->position(), position()) < fightrangeDistance) {
        G::isEnemyFight = true;
        if (h_animator) h_animator->setBool("StartFight", true);
        showWeapon(false);
        return;
    }
    showWeapon(true);
    G::isEnemyFight = false;
    if (h_animator) {
        h_animator->setBool("StartFight", false);
        h_animator->setBool("weaponOn", true);
    }
    shoot();
}

void AICharacterControl::shoot() {
    if (weapon) weapon->LaunchWeapon(0);
}

void AICharacterControl::runToTarget() {
    const float remaining = agent_->remainingDistance();
    // While no finite distance is known he keeps his present stance and weapon.
    if (remaining <= agent_->stoppingDistance || remaining == kInfinity) return;
    showWeapon(false);
    if (h_animator) h_animator->setBool("weaponOn", false);
    agent_->speed = kRunSpeed;
    setLegs(true);
}

void AICharacterControl::showWeapon(bool shown) {
    if (WeaponObj) WeaponObj->setActive(shown);
}

void AICharacterControl::AttackAnimControl(bool attacking) {
    if (h_animator) {
        h_animator->setBool("isAttack", attacking);
        h_animator->setBool("isRun", !attacking);
        h_animator->setBool("RunOnfire", !attacking);
        h_animator->setBool("isDance", !attacking);
    }
    // From here on actFighter plays him, so after calming down he strolls instead of dancing,
    // until the role he woke with is restored.
    if (charaterAction == CharacterAction::Dancer) charaterAction = CharacterAction::Fighter;
}

void AICharacterControl::MoveControlAfterAttack() {
    // The call comes 8 seconds after the blow, and he may have died since; going on would wake the
    // agent under a lying body.
    if (dead_) return;
    G::isEnemyFight = false;
    setLegs(true);
    showWeapon(false);
    if (agent_) agent_->speed = kFleeSpeed;
    isAttack = false;
    AttackAnimControl(false);
    if (agent_) {
        // Enabled before MuckAbout, which does nothing while the agent is off.
        agent_->setEnabled(true);
        agent_->resetPath();
    }
    MuckAbout();
    log::debug("isItcalling after");
}

void AICharacterControl::ResetStopingDistance() {
    if (agent_) agent_->stoppingDistance = kStopping;
}

void AICharacterControl::HandsUpPlay() {
    if (audioSource && !audioSource->isPlaying()) audioSource->play();
}

void AICharacterControl::HandsUpStop() {
    // Meant to silence the cry, but it only acts once the cry is over, so it never has anything to stop.
    if (audioSource && !audioSource->isPlaying()) audioSource->stop();
}

void AICharacterControl::onCollisionEnter(const Collision& collision) {
    if (dead_) return;
    Object& other = collision.object;
    if (other.hasTag("fightingOrgan") && G::isAttack) {
        forceDiraction = normalized(position() - other.position());
        if (status) status->hp -= G::hitPower;
        if (status && status->hp <= 0) {
            G::isEnemyFight = G::isAttack = false;
            Dead();
            return;
        }
    }
    // The tag may sit on the part that touched him or on the vehicle's root, so both are asked. No
    // health is taken for it here; the contact only sets flags, among them policeManActive when
    // the player is driving.
    Object& vehicle = other.root();
    if (other.hasTag("Vehicle") || other.hasTag("vehicle_collider") || vehicle.hasTag("Vehicle") ||
        vehicle.hasTag("P_Vehicle")) {
        if (object().childCount() > 0 && blood && WeaponSystem::Pool) isBigHit = true;
        if (const auto* brain = vehicle.get<AIVehicle>(); brain && brain->vehicleStatus == VehicleStatus::Player) {
            G::policeManActive = true;
            isBigHit = isSlowMo = true;
        }
    }
}

void AICharacterControl::onTriggerEnter(Collider& other) {
    if (dead_) return;
    Object& touched = other.object();
    if (touched.hasTag("fightingOrgan") && G::isAttack) {
        takePunch();
    } else if (touched.hasTag("Kick")) {
        if (status) status->hp -= kKickDamage;
        isBigHit = isSlowMo = true;
    } else if (touched.hasTag("RandomKick")) {
        if (status) status->hp -= kLightKickDamage;
        isSmallHit = isSlowMo = true;
    }
}

// A fatal punch stops short of fightBack, so that a dying man neither changes role nor raises
// isEnemyFight again. The health check in onFrame or think() then calls Dead().
void AICharacterControl::takePunch() {
    if (status) status->hp -= G::hitPower;
    if (status && status->hp <= 0) {
        G::isEnemyFight = false;
        return;
    }
    fightBack();
}

void AICharacterControl::fightBack() {
    switch (charaterAction) {
        case CharacterAction::Fighter:
            showWeapon(true);
            log::debug("isFighter");
            isAttack = true;
            // A bat gangster takes the guard's role, and activeEnemy makes actGuard start the
            // chase on its next step.
            if (isBatGangster) {
                activeEnemy = true;
                charaterAction = CharacterAction::PoliceManStatic;
            } else {
                AttackAnimControl(true);
            }
            G::isEnemyFight = true;
            break;
        case CharacterAction::Runner:
            isAttack = true;
            if (h_animator) {
                h_animator->setBool("isRun", true);
                h_animator->setBool("isAttack", false);
                h_animator->setBool("RunOnfire", false);
            }
            if (agent_) agent_->speed = kFleeSpeed;
            log::debug("RunAttack");
            break;
        case CharacterAction::Shooter:
        case CharacterAction::PoliceMan:
            if (agent_) agent_->resetPath();
            isAttack = true;
            if (h_animator) {
                h_animator->setBool("isShooter", true);
                h_animator->setBool("RunOnfire", false);
            }
            G::isEnemyFight = true;
            break;
        case CharacterAction::Dancer:
            showWeapon(true);
            log::debug("isFighter");
            isAttack = true;
            AttackAnimControl(true);
            G::isEnemyFight = true;
            // AttackAnimControl has just made him a Fighter, so further punches take that branch
            // and do not put this call off.
            callLater("MoveControlAfterAttack", kDancerCalmsDown, &AICharacterControl::MoveControlAfterAttack);
            break;
        default: break;
    }
}

// Can be reached from onFrame, think() and onCollisionEnter, so dead_ lets it through once. The
// order matters: the mission is told while he still hangs under his group, and goLimp frees the
// limbs before throwBody pushes them. The player is looked up in between, because a peaceful
// character may never have had one.
void AICharacterControl::Dead() {
    if (dead_) return;
    dead_ = true;
    log::debug("{} is down", object().name());
    // Woken gangsters are the enemies whose deaths are news.
    if (activeEnemy && EventsManager::instance)
        EventsManager::instance->IsEnemyDeath();
    stopRoutine(myCouritine);
    showWeapon(false);
    if (isBatGangster) {
        reportToMission();
        object().setParent(nullptr);
        destroy(object(), kLyingTime);
    }
    isSlowMo = false;
    goLimp();
    player = mainPlayer();
    throwBody();
    if (audioSource && !deathSoundClips.empty()) audioSource->playOneShot(rng().pick(deathSoundClips));
    if (agent_) agent_->setEnabled(false);
    setEnabled(false);
    if (moneyBag) instantiate(moneyBag, position(), object().rotation());
    callLater("DeactiveDelay", kLyingTime, &AICharacterControl::DeactiveDelay);
}

void AICharacterControl::reportToMission() {
    // His wave group counts him and lets out the next wave; the mission point above it counts him down to the end of
    // its task. The group goes first, so that it never shows a point that the end of the task has just put away.
    Object* parent = object().parent();
    if (!parent) return;
    if (auto* waves = parent->getInParents<EnemyWaves>()) {
        ++waves->WaveKillCount;
        // His own death is already in the count: with three enemies, kills one to three show the
        // text and a fourth would not.
        if (waves->guideText && std::ssize(waves->enemies) >= waves->WaveKillCount) waves->guideText->show();
        waves->NextWave();
    }
    // Only the kill that brings the count to nothing ends the task; one more would end it again.
    if (auto* step = parent->getInParents<GuideText>(); step && step->totalEnemyHaveToKill > 0)
        if (--step->totalEnemyHaveToKill == 0) DelegatesHandler::OnTaskDid();
}

void AICharacterControl::goLimp() {
    // The limbs take over from the capsule that he walked in, which would otherwise stand there for them to fall off.
    if (auto* body = get<RigidBody>()) {
        body->setVelocity({});
        body->setKinematic(true);
    }
    if (auto* capsule = get<Collider>()) capsule->setEnabled(false);
    if (h_animator) h_animator->setEnabled(false);
    if (AudiosHandsUp) AudiosHandsUp->setEnabled(false);
    setLegs(false);
    DisableRagdoll(true);
}

void AICharacterControl::throwBody() {
    // After a stealth kill or a light kick he drops where he stands. The flags are cleared before
    // the early return, so that they do not carry over to another death.
    const bool pushed = G::isStealthAttack ? false : !isSmallHit;
    G::isStealthAttack = false;
    isBigHit = isSmallHit = false;
    if (!pushed || !player || !playerRoot) return;
    // Each limb is pushed along its own line away from the player, and VelocityChange takes no
    // account of mass, so light and heavy limbs alike gain 8 metres a second.
    for (const Ref<RigidBody>& body : playerRoot->getAllInChildren<RigidBody>(Search::WithInactive))
        body->addForce(normalized(body->object().position() - player->position()) * kDeathPush,
                       ForceMode::VelocityChange);
}

void AICharacterControl::DeactiveDelay() {
    // Health and calm are restored before setEnabled(true), because onEnable takes status->hp and,
    // unless he is fleeing, the agent's speed as his normal values.
    if (status) status->Renew(currentHealth);
    cancelCall("CalmDown");
    CalmDown();
    if (h_animator) h_animator->setEnabled(true);
    setLegs(true);
    DisableRagdoll(false);
    if (auto* body = get<RigidBody>()) body->setKinematic(false);
    if (auto* capsule = get<Collider>()) capsule->setEnabled(true);
    charaterAction = currentCharAction;
    const auto* despawner = get<DestroySceneObject>();
    if (despawner && despawner->isPooled()) {
        // Woken again only when it is drawn from the pool, so it is whole when it next appears.
        dead_ = false;
        setEnabled(true);
        if (agent_) agent_->setEnabled(true);
        object().hide();
    } else {
        destroy(object());
    }
}

// Holds the hands to their marks at full weight while isIkActive is set; a hand without a mark is
// left to the animation.
void AICharacterControl::onAnimatorIk() {
    if (!isIkActive || !h_animator) return;
    if (leftHandObj) {
        h_animator->setIkWeight(IkGoal::LeftHand, 1);
        h_animator->setIkGoal(IkGoal::LeftHand, leftHandObj->pose());
    }
    if (rightHandObj) {
        h_animator->setIkWeight(IkGoal::RightHand, 1);
        h_animator->setIkGoal(IkGoal::RightHand, rightHandObj->pose());
    }
}

}  // namespace umber
