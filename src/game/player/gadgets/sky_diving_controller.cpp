/*
 * Runs the dive as a small state machine on isStartDiving and two global flags, isSkyDiving and
 * isParachute. OnStartDiving begins the fall, and onStep then sets the body's velocity until the
 * ground is near. Below the choice height the fall halts and the panel opens; OnOpenParachute or a
 * chosen gadget leads to beginDescent, which gives the player speed again. Landing needs
 * isParachute, so it can't happen before that choice. A second after touchdown, Delay hands
 * control back and tells the other systems.
 */
#include "game/player/gadgets/sky_diving_controller.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "game/core/host/game_controller.h"
#include "game/core/profile/stats_manager.h"
#include "game/core/state/global_constant.h"
#include "game/core/widgets/message_box.h"
#include "game/player/camera/player_camera.h"
#include "game/player/control/character_info.h"
#include "game/player/control/third_person_character.h"
#include "game/player/control/third_person_user_control.h"
#include "game/player/hud/game_ui.h"
#include "game/services/ads_manager.h"
#include "game/world/modes/battle_royale.h"

namespace umber {
namespace {

// Metres above the ground.
constexpr float kChoiceHeight = 100;
constexpr float kLandingHeight = 3;
// Above both heights before it, so a dive that starts with this value neither opens the panel nor
// lands.
constexpr float kUnmeasuredHeight = 1000;

std::string_view gadgetTitle(int index) {
    switch (index) {
        case 0: return "GYROO";
        case 4: return "GLIDER";
        case 5: return "FLYING BIRD";
        default: return "";
    }
}

}  // namespace

// The first controller to wake keeps the shared instance. The animator's own controller is saved
// here, before a dive replaces it, so that a gadget or the landing can put it back.
void SkyDivingController::onWake() {
    if (!instance) instance = this;
    mainAnimator = require<Animator>();
    currentAnimator = mainAnimator->controller();
    myThirdPerson = require<ThirdPersonCharacter>();
}

void SkyDivingController::OnStartDiving() {
    mainAnimator->setController(ParaAnimator);
    // With gravity off, DownSpeed alone sets the rate of fall, and a DownSpeed of zero holds the
    // player in the air.
    require<RigidBody>().setUseGravity(false);
    GameUI::Instance->MyControlUI(MainControls::SkyDive);
    GlobalConstant::isSkyDiving = isStartDiving = true;
    // What was measured before the ride would end the fall at once.
    myThirdPerson->currentGroundDistance = kUnmeasuredHeight;
    dustAnimator->object().show();
    takeSpeeds(MainControls::SkyDive);
    TrailsChar(true);
}

// Rows are matched by type and the last match wins. Without a match the old speeds stay, which
// after the halt are zero, so the table needs a Parachute row for the descent to start.
void SkyDivingController::takeSpeeds(MainControls type) {
    for (const SpeedValues& row : speed) {
        if (row.type != type) continue;
        DownSpeed = row.downSpeed;
        forwardSpeed = row.forwardSpeed;
    }
}

void SkyDivingController::TrailsChar(bool enable) {
    for (const Ref<Object>& trail : trailsCharacter) trail->setActive(enable);
}

void SkyDivingController::onStep() {
    if (!isStartDiving) return;
    const float h = input::axis("Horizontal"), v = input::axis("Vertical");
    mainAnimator->setFloat("H", h, 0.5f, time::delta());
    mainAnimator->setFloat("V", v, 0.5f, time::delta());

    const float height = myThirdPerson->currentGroundDistance;
    // Clearing isSkyDiving makes this happen once a dive. The player hangs here until beginDescent
    // sets new speeds; a choice made higher up clears the flag first, and the halt is skipped.
    if (height < kChoiceHeight && GlobalConstant::isSkyDiving) {
        DownSpeed = forwardSpeed = 0;
        openInventry->show();
        GlobalConstant::isSkyDiving = false;
    }
    // Carried by the body, so that the fall is smooth between steps and walls stop it.
    require<RigidBody>().setVelocity(object().toWorldDirection({0, -DownSpeed, v * forwardSpeed}));
    if (height < kLandingHeight && GlobalConstant::isParachute) land();
}

void SkyDivingController::OnOpenParachute() {
    parachuteAnimator->setBool("opening", true);
    mainAnimator->setBool("OpenPerachute", true);
    ikActive = true;
    beginDescent();
}

// The gadget starts only from the reward callback, after a yes. The index is captured by value
// because both callbacks run after this call may have returned.
void SkyDivingController::ActiveControl(int index) {
    const auto answer = [this, index](bool yes) {
        if (yes) AdsManager::Instance->Rewarded(Callback<>(*this, [this, index] { OnControlSelect(index); }));
    };
    GameUI::Instance->Video->Show(gadgetTitle(index), "WATCH VIDEO TO GET A CHANCE AND WIN THE BATTLE !", "GET IT NOW",
                                  {*this, answer});
}

// The normal controller goes back before listeners hear of the gadget, so whatever they set on the
// animator applies to that one and not to the diving one.
void SkyDivingController::OnControlSelect(int index) {
    mainAnimator->setController(currentAnimator);
    gadgetChosen(index);
    beginDescent();
}

void SkyDivingController::beginDescent() {
    GlobalConstant::isParachute = true;
    GlobalConstant::isSkyDiving = false;
    PlayerCamera::Instance->SetTarget(MainControls::Parachute, object());
    takeSpeeds(MainControls::Parachute);
    TrailsChar(false);
    dustAnimator->setBool("ParticleOff", true);
    openInventry->hide();
}

// Clearing isStartDiving stops onStep, so the landing runs once and the body is no longer driven
// from here. Gravity has to return with it.
void SkyDivingController::land() {
    mainAnimator->setController(currentAnimator);
    mainAnimator->setBool("OnGround", true);
    require<RigidBody>().setUseGravity(true);
    parachuteAnimator->setBool("Closing", true);
    GlobalConstant::isParachute = isStartDiving = ikActive = false;
    callLater("Delay", 1, &SkyDivingController::Delay);
}

void SkyDivingController::Delay() {
    if (!GameController::Instance->hasEnded) GameUI::Instance->MyControlUI(MainControls::Player);
    const CharacterInfo& wearer = *require<ThirdPersonUserControl>().charInfo;
    Object& parachute = parachuteAnimator->object();
    // The parent comes first, because the pose that follows is local to it: the closed parachute
    // ends up where the bag sits.
    parachute.setParent(wearer.bagParent.get());
    parachute.setLocalPose(wearer.bagPosition->localPosition(), wearer.bagPosition->localRotation());
    landed();
    if (DummyBackWeapons::instance) DummyBackWeapons::instance->Active(true, StatsManager::CurrentWeaponId());
    GameController::Instance->currentMode->require<BattleRoyale>().OnPlayerLand();
    PlayerCamera::Instance->OnSetFar(defaultFar);
}

// Runs late in the frame, and only between the opening of the parachute and the landing.
void SkyDivingController::onLateFrame() {
    if (!ikActive) return;
    rightHandparaObj->setPose(rightHandIk->pose());
    leftHandparaObj->setPose(leftHandIk->pose());
}

}  // namespace umber
