/*
 * Turns input into the player's movement on foot and fits the hands' gun holders and the skydiving
 * gear to the model that is shown. On start the chosen character is set up and asked to begin with
 * bare hands. Each step then reads the stick, the fire button while shooting is on, and the sprint
 * button, and ends in one call of Move. h and v carry the stick between these readers, while
 * GlobalConstant holds the sprint, aim, reload and gym state.
 */
#include "game/player/control/third_person_user_control.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/touch_kit.h"
#include "game/core/host/game_controller.h"
#include "game/core/profile/data.h"
#include "game/core/profile/inventory.h"
#include "game/core/sound/sound_manger.h"
#include "game/core/state/global_constant.h"
#include "game/player/control/character_info.h"
#include "game/player/control/third_person_character.h"
#include "game/player/gadgets/sky_diving_controller.h"
#include "game/player/guns/rpg_player_controller.h"
#include "game/player/hud/game_ui.h"

namespace umber {
namespace {

constexpr int kExerciseExitZone = 10;
constexpr float kStickSlack = 0.1f, kStickFull = 0.9f;
constexpr float kFacingRate = 25;    ///< Share of the turn toward the camera made in a second.
constexpr float kHitGroundTime = 5;  ///< Seconds that the mark of a heavy landing stays behind.

void attach(Object& object, Object& parent, Vec3 position = {}, Quat rotation = {}) {
    object.setParent(&parent, Keep::LocalPose);
    object.setLocalPose(position, rotation);
}

}  // namespace

// Takes only the camera's heading, so looking up or down does not tilt the body: a heading of 90
// gives 100.
Quat fightingRotation(const Object& camera) {
    return euler(0, camera.eulerAngles().y + ThirdPersonUserControl::kFacingOffset, 0);
}

// Modes call on the control from their own start, which may come before this one's.
void ThirdPersonUserControl::onWake() {
    animator = require<Animator>();
    m_Character = require<ThirdPersonCharacter>();
}

void ThirdPersonUserControl::onStart() {
    GlobalConstant::isReloadingTime = false;
    // A match that was left in the middle of a reload would otherwise jam every rifle for good.
    GlobalConstant::isReloading = false;
    // A stored gun that is none of his, as a damaged save may hold, counts as the first one.
    const int gun = isTestMode ? testGun : Data::Instance().GetSelectedGun();
    GlobalConstant::CurrrentGun = gun >= 0 && gun < std::ssize(GunsObjects) ? gun : 0;
    GlobalConstant::isShootControlOn = false;
    if (const Ref<Camera> camera = Camera::main()) m_Cam = camera->object();
    if (!touchControl) touchControl = findFirst<ui::TouchLayout>(Search::WithInactive);
    purchaseWeaponList = Data::Instance().GetPurchaseGunsList();

    const int selected = InventoryManager::Instance->isSelectedCharacter();
    log::debug("Selected`charcter : {}", selected);
    SelectCharacter(selected);
}

// `at` throws for an index outside the list. charInfo has to be replaced before the hands and the
// skydiving gear are attached, since both take their parents from it.
void ThirdPersonUserControl::SelectCharacter(int index) {
    currentPlayer = characters.at(index);
    for (const Ref<Object>& model : characters) model->setActive(model == currentPlayer);
    attach(*Attechment, *currentPlayer);
    charInfo = currentPlayer->require<CharacterInfo>();
    animator->setAvatar(charInfo->avatar);

    const Object &right = *charInfo->weaponsPositions, &left = *charInfo->weaponPositionLeft;
    attach(*rightHandGuns, *charInfo->rightHand, right.localPosition(), right.localRotation());
    attach(*leftHandGuns, *charInfo->leftHand, left.localPosition(), left.localRotation());
    attachSkydiveGear();
    startingHands(0, true);
}

void ThirdPersonUserControl::attachSkydiveGear() {
    const Ref<SkyDivingController> skydive = SkyDivingController::instance;
    if (!skydive) return;
    Object& parachute = skydive->parachuteAnimator->object();
    if (GameController::Instance->gameMode != GameMode::BattleRoyale) return parachute.hide();
    parachute.setParent(&*charInfo->parachuteParent);
    for (std::size_t i = 0; i < charInfo->trailsParents.size(); ++i)
        attach(*skydive->trailsCharacter.at(i), *charInfo->trailsParents[i]);
    // The canopy's grips follow the hands of the model worn, not those of a model put away.
    skydive->rightHandIk = charInfo->rightHand;
    skydive->leftHandIk = charInfo->leftHand;
}

// The order matters: readStick writes h and v, readSprintButton may overwrite v, and moveVector
// reads both last. endExercise clears the gym flags before holdGymEquipment gets them, or the
// equipment would be shown again in the same step.
void ThirdPersonUserControl::onStep() {
    if (input::buttonHeld("ExerciseExit")) endExercise();
    holdGymEquipment(GlobalConstant::isBicepEquipment || GlobalConstant::isWeightEquipment);
    animator->setBool("isDance", input::buttonHeld("Dance"));
    readStick();
    if (GlobalConstant::isShootControlOn) readFireButton();
    readSprintButton();
    if (std::exchange(GlobalConstant::isSwitchButtonPress, false)) showOnlyCurrentGun();

    IsJumpNormal = input::buttonPressed("Jump");
    // The exchange stands left of the `||` so that a pad's request is used up even when the button
    // is pressed too; on the right it would be skipped then and cause a second jump in the next
    // step.
    const bool jump = std::exchange(m_Jump, false) || IsJumpNormal;
    m_Character->Move(moveVector(), input::keyHeld(Key::C) || input::buttonHeld("Crouch"), jump);
}

void ThirdPersonUserControl::onLateFrame() {
    animator->setBool("isReloading", GlobalConstant::isReloadingTime);
    // The body follows the camera only while he stands or goes straight ahead; a sideways or
    // backward push leaves the turning to Move. At 60 frames a second each frame makes 25/60,
    // about 0.42, of the turn still left.
    if (!GlobalConstant::isShootControlOn || h != 0 || v < 0 || !m_Cam) return;
    object().setRotation(lerp(object().rotation(), fightingRotation(*m_Cam), time::delta() * kFacingRate));
}

void ThirdPersonUserControl::onDisable() {
    GlobalConstant::isFastRunnig = isRun = false;
    if (!animator) return;
    // Nothing feeds the legs from here on, and they would run on with the last push of the stick.
    animator->setBool("isRunFast", false);
    animator->setFloat("Pace", 0);
}

void ThirdPersonUserControl::holdGymEquipment(bool held) {
    for (const Ref<Object>& equipment : gymEquipment)
        if (equipment->isActive() != held) equipment->setActive(held);
}

void ThirdPersonUserControl::endExercise() {
    GlobalConstant::isBicepEquipment = GlobalConstant::isWeightEquipment = false;
    for (const Ref<Object>& equipment : gymEquipment) equipment->hide();
    for (const char* exercise : {"exbicep", "exweight", "exrunning"}) animator->setBool(exercise, false);
    touchControl->switchZones({kExerciseExitZone}, false);
    touchControl->switchStick(0, true);
}

void ThirdPersonUserControl::readStick() {
    h = GlobalConstant::isguide ? 0 : input::axis("Horizontal");
    v = GlobalConstant::isguide ? 0 : input::axis("Vertical");
    const bool pushed = std::max(std::abs(h), std::abs(v)) > kStickSlack;
    GlobalConstant::isMoving = pushed && (!GlobalConstant::isAim || std::max(h, v) > kStickFull);

    const auto* launcher = currentGun().get<RPGPlayerController>();
    if (pushed) animator->setBool("Dancing", false);
    if (!launcher) return;
    // isRPG remembers that walking took the hands off, so they return only after that. It stays
    // set while the launcher reloads, and with shooting on the grips are taken again in the first
    // step at rest after the reload.
    if (pushed) {
        ikActive = false;
        isRPG = true;
    } else if (GlobalConstant::isShootControlOn && isRPG && !launcher->isReloading) {
        isRPG = false;
        ikActive = true;
    }
}

void ThirdPersonUserControl::readSprintButton() {
    const bool wanted = input::buttonHeld("Run") && GlobalConstant::playerStamina > 0 && !GlobalConstant::isguide;
    animator->setBool("isRunFast", wanted && m_Character->m_IsGrounded);
    // In the air a held button changes neither the speed nor the run flags, so a sprint begun on
    // the ground lasts through the jump and none can begin before landing. Letting go, or running
    // out of stamina, still brings back normal speed at once.
    if (wanted && !m_Character->m_IsGrounded) return;
    GlobalConstant::isFastRunnig = isRun = wanted;
    m_Character->m_MoveSpeedMultiplier = wanted ? fastSpeed : normalSpeed;
    if (wanted) v = 1;
}

Vec3 ThirdPersonUserControl::moveVector() const {
    if (!m_Cam) return {h, 0, v};
    // The level part of the view is brought back to length 1, or looking down would slow him: at
    // 60 degrees down it is only 0.5 long.
    return v * normalized(flattened(m_Cam->forward())) + h * m_Cam->right();
}

void ThirdPersonUserControl::Jump() {
    // A request still waiting for onStep swallows further ones.
    if (m_Jump || IsPower()) return;
    BackToFightControl();
    m_Jump = true;
    animator->setBool("isRunFast", false);
    SoundManger::instance->JumpingPadSound();
}

bool ThirdPersonUserControl::IsPower() const {
    return GlobalConstant::isGlider || GlobalConstant::isAnimal || GlobalConstant::isSkating;
}

void ThirdPersonUserControl::OnPickAnimation() {
    animator->setTrigger("Pick");
}

void ThirdPersonUserControl::LetsDance() {
    // The dance runs on until readStick sees the stick pushed.
    animator->setBool("Dancing", true);
    GameUI::Instance->panels.dancingPanel->hide();
}

void ThirdPersonUserControl::OnHitGround() {
    // A landing within five seconds of the last takes the old mark back first. With landings at 0
    // and 3 seconds the first timer is cancelled, and the mark stays until 8 instead of vanishing
    // at 5.
    if (isCallPending("TakeBackHitGround")) takeBackHitGroundEffect();
    hitGroundEffect->setParent(nullptr);
    hitGroundEffect->show();
    callLater("TakeBackHitGround", kHitGroundTime, &ThirdPersonUserControl::takeBackHitGroundEffect);
}

void ThirdPersonUserControl::takeBackHitGroundEffect() {
    cancelCall("TakeBackHitGround");
    hitGroundEffect->hide();
    attach(*hitGroundEffect, object());
}

}  // namespace umber
