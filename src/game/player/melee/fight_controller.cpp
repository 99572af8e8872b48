/*
 * Runs the player's blows one at a time. A step that finds a button held starts a punch or a kick,
 * which turns the body, switches on the striking colliders, raises an animator flag and schedules
 * the sounds and the end of the blow as timed calls. isPress bars another blow until the matching
 * stop call clears it, and GlobalConstant::isAttack is raised and lowered together with it.
 */
#include "game/player/melee/fight_controller.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/core/state/global_constant.h"
#include "game/player/control/character_info.h"
#include "game/player/control/third_person_user_control.h"
#include "game/player/hud/game_ui.h"

namespace umber {
namespace {

// Indexed by animstate, so an entry of kickAnimStateSequence must be 0 or 1 to name a kick; kick()
// drops other values before it switches on a collider or a flag.
constexpr std::array<std::string_view, 2> kKickFlags{"isKick", "isKick2"};

}  // namespace

void FightController::onStart() {
    animator = require<Animator>();
    source = require<AudioSource>();
    TPSCamera = Camera::main()->object();
    GlobalConstant::isWalkOnWater = false;
}

void FightController::onStep() {
    // The body of a dead player would turn to the camera and its fists and feet would still strike.
    if (isPress || GlobalConstant::playerHealth <= 0) return;
    const bool punching = input::buttonHeld("punch"), kicking = input::buttonHeld("kick");
    if (!punching && !kicking) return;
    // While he turns into a car his figure is away, and there is nothing to strike with.
    const CharacterInfo* model = object().getInChildren<CharacterInfo>();
    if (!model) return;
    // With both buttons held, the punch wins.
    punching ? punch() : kick(*model);
}

// The flag outlives the match, and the call that would clear it does not.
void FightController::onDestroy() {
    if (isPress) GlobalConstant::isAttack = false;
}

void FightController::punch() {
    faceCamera();
    setBlow("isPunch", true);
    GlobalConstant::policeManActive = true;
    for (const Ref<Collider>& fist : fists) fist->setEnabled(true);
    callLater("PunchSoundPlay1", 0.6f, &FightController::PunchSoundPlay);
    callLater("PunchSoundPlay2", 1.2f, &FightController::PunchSoundPlay);
    // The fists stay on for 1.4 s, past the second sound at 1.2 s. A button still held then starts
    // the next punch at a following step.
    callLater("PunchStop", 1.4f, &FightController::PunchStop);
}

void FightController::kick(const CharacterInfo& model) {
    if (GlobalConstant::totalHaveKicks <= 0) return GameUI::Instance->ShowKicksPanel();
    animstate = rng().pick(kickAnimStateSequence);
    faceCamera();
    if (animstate < 0 || animstate >= std::ssize(kKickFlags)) return;

    // Kept in the field, not in a local, because KickStop has to switch off the same collider a
    // second later.
    if (model.kickCollider) KickCollider = model.kickCollider;
    if (!KickCollider) return;
    KickCollider->setEnabled(true);
    setBlow(kKickFlags[animstate], true);
    callLater("kickSoundPlay", 0.35f, &FightController::kickSoundPlay);
    callLater("KickStop", 1, &FightController::KickStop);
}

void FightController::faceCamera() {
    // The turn is made once, as the blow starts. Its weight is 100 times the step, so it reaches 1
    // at a step of 0.01 s.
    object().setRotation(slerp(object().rotation(), fightingRotation(*TPSCamera), time::delta() * 100));
}

void FightController::setBlow(std::string_view flag, bool underWay) {
    animator->setBool(flag, underWay);
    GlobalConstant::isAttack = isPress = underWay;
}

void FightController::PunchSoundPlay() {
    source->playOneShot(rng().pick(punchSound));
}

void FightController::PunchStop() {
    for (const Ref<Collider>& fist : fists) fist->setEnabled(false);
    setBlow("isPunch", false);
}

void FightController::kickSoundPlay() {
    source->playOneShot(rng().pick(kickSound));
}

void FightController::KickStop() {
    KickCollider->setEnabled(false);
    // animstate still names the kick that was started, since isPress keeps onStep from choosing
    // another in the meantime.
    setBlow(kKickFlags[animstate], false);
}

}  // namespace umber
