/*
 * Plays the missions' story through trigger points in the world and one dialogue panel. A point
 * that the player or his car reaches acts on its flags, and a dialogue point hands its lines to
 * the panel, which types them and reports the task done when they end. Points listen for that
 * report while enabled, then hide themselves and show the points that follow. Changes of place are
 * split in two: the arrival starts a fade and remembers who came, and FadeOut does the moving
 * three seconds later.
 */
#include "game/world/missions/guide_text.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/message.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphics.h"
#include "engine/ui/touch_kit.h"
#include "game/core/flow/scene_handler.h"
#include "game/core/host/game_controller.h"
#include "game/core/profile/data.h"
#include "game/core/profile/stats_manager.h"
#include "game/core/sound/sound_manger.h"
#include "game/core/state/global_constant.h"
#include "game/player/control/third_person_user_control.h"
#include "game/player/hud/game_ui.h"
#include "game/services/ads_manager.h"
#include "game/vehicles/boarding/car_components.h"
#include "game/vehicles/traffic/ai_vehicle.h"
#include "game/vehicles/traffic/create_ai.h"
#include "game/world/missions/mission_events.h"
#include "game/world/missions/mission_utilities.h"
#include "game/world/missions/taxi_and_showroom.h"
#include "game/world/modes/level_manager.h"

namespace umber {
namespace {

// The touch layout's zones that the points put away and give back.
constexpr int kWeaponZone = 2;
constexpr int kDanceZone = 9;
constexpr int kExerciseExitZone = 10;

}  // namespace

// The dialogue panel.

void GuidController::onWake() {
    // The first panel to wake keeps the slot; a later one does not replace it.
    if (!Instance) Instance = this;
}

void GuidController::onStart() {
    player = findByTag("Player");
}

void GuidController::onEnable() {
    listenForCompletion();
}

void GuidController::onDisable() {
    DelegatesHandler::MissionCompleted.remove(*this);
}

// Called both on enabling and again after each raise, so the check keeps one mission end from
// being handled twice.
void GuidController::listenForCompletion() {
    if (!DelegatesHandler::MissionCompleted.has(*this))
        DelegatesHandler::MissionCompleted.add(*this, [this] { MissionComplete(); });
}

void GuidController::MissionComplete() {
    // Lines still open belong to the mission just ended, so closing them must not move the next one on.
    missionOver = guidPannel && guidPannel->isActive();
    if (GameUI::Instance && GameUI::Instance->panels.MissionCompletePanel)
        GameUI::Instance->panels.MissionCompletePanel->show();
    // The event forgets its listeners once raised; come back for the next mission, after the raise is over.
    callLater("listen", 0, &GuidController::listenForCompletion);
}

// The caller fills sentenceList first. An empty list still goes through finish, so a point without
// lines moves the mission on instead of leaving the panel open.
void GuidController::ShowText() {
    guidPannel->show();
    if (mainControl) mainControl->hide();
    turn = 0;
    if (sentenceList.empty()) {
        finish();
        return;
    }
    btnSkip->show();
    btnContinue->hide();
    // A line still being typed would otherwise go on writing into the same label as the new one.
    stopRoutine(typing_);
    typing_ = startRoutine(typeLine());
}

namespace {

/// The speaker named at the start of a line, and what he says; no speaker for a line that names none of them.
std::pair<std::string, std::string> splitSpeaker(const std::string& line, const std::vector<std::string>& speakers) {
    // With "Bartender" among the speakers, "Bartender: Hello" has its colon at 9 and gives
    // "Bartender" and "Hello", taken from 11 on. A colon after any other words is part of the
    // line, which then comes back whole with no speaker.
    const std::size_t colon = line.find(": ");
    if (colon == std::string::npos || std::ranges::find(speakers, line.substr(0, colon)) == speakers.end())
        return {"", line};
    return {line.substr(0, colon), line.substr(colon + 2)};
}

}  // namespace

// The bartender's lines came under Rosa's name and face, his name typed out as the first word of what she said.
Routine GuidController::typeLine() {
    auto [speaker, line] = splitSpeaker(sentenceList.at(turn), speakers);
    if (speakerName) {
        // The cast to unsigned char matters because toupper is undefined for the negative values
        // that a plain char can hold.
        std::ranges::transform(speaker, speaker.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        speakerName->setText(speaker.empty() ? guideName : speaker);
    }
    if (portrait) portrait->setActive(speaker.empty());
    sentence->setText("");
    std::string shown;
    for (const char letter : line) {
        // The skip button only sets the flag; the typing loop sees it before the next letter,
        // clears it so that the following line is typed normally, and puts the full line up at
        // once.
        if (isSkip) {
            isSkip = false;
            sentence->setText(line);
            btnSkip->hide();
            btnContinue->show();
            co_return;
        }
        shown += letter;
        sentence->setText(shown);
        co_await seconds(0.01f);
    }
    btnSkip->hide();
    btnContinue->show();
}

void GuidController::ContinueButton() {
    btnContinue->hide();
    // With three lines, the presses after the first and second start the next one, and the press
    // after the third brings turn to 3 and closes the panel.
    if (++turn < int(sentenceList.size())) {
        sentence->setText("");
        stopRoutine(typing_);
        typing_ = startRoutine(typeLine());
        btnSkip->show();
        return;
    }
    finish();
}

void GuidController::ExitButton() {
    // Typing is stopped first, as it would otherwise run on behind the closed panel and bring the
    // continue button back. The skip flag is cleared so that the next dialogue does not open with
    // its first line already complete.
    stopRoutine(typing_);
    isSkip = false;
    finish();
}

// The common end of every dialogue, whether read through, left early or empty. It undoes what the
// start did: the controls return, the guide flag drops, and the body that a last-mission point
// made kinematic moves again.
void GuidController::finish() {
    if (mainControl) mainControl->show();
    guidPannel->hide();
    btnContinue->hide();
    btnSkip->hide();
    if (player)
        if (auto* body = player->get<RigidBody>()) body->setKinematic(false);
    GlobalConstant::isguide = false;
    turn = 0;
    // A mission-end point may have moved on to the next mission while these lines were up.
    if (!std::exchange(missionOver, false)) DelegatesHandler::OnTaskDid();
    if (isLastMission) callLater("MainMenuCall", 2, &GuidController::MainMenuCall);
}

void GuidController::MainMenuCall() {
    scenes::load(1);
}

// The mission point.

void GuideText::onEnable() {
    if (isShootingPoint && GameController::Instance && GameController::Instance->currentMode)
        GameController::Instance->currentMode->Count1 = totalEnemyHaveToKill;
    DelegatesHandler::TaskDone.add(*this, [this] { NextPoint(); });
    DelegatesHandler::StealDone.add(*this, [this] { NextPointDrivetype(); });
    // The arrow shows the way to whichever point came up last.
    if (ArrowManager::Instance && !isArrowHide) ArrowManager::Instance->target = object();
}

void GuideText::onDisable() {
    DelegatesHandler::TaskDone.remove(*this);
    DelegatesHandler::StealDone.remove(*this);
}

void GuideText::onTriggerEnter(Collider& other) {
    // A car or a player arrives with several colliders at once; the point plays its part once for all of them.
    if (colliderDia && !colliderDia->isEnabled()) return;
    Object& toucher = other.object();
    Object& vehicle = toucher.root();
    const Ref<Object>& driver = GameController::Instance ? GameController::Instance->MainPlayer : Ref<Object>();
    // The player's car, whichever of its colliders arrives first: the one that he sits in.
    const bool byCar = toucher.hasTag("P_Vehicle") || vehicle.hasTag("P_Vehicle") ||
                       (driver && &vehicle != driver.get() && driver->isInside(vehicle) && vehicle.get<AIVehicle>());
    // A car without the tag counts only when it has an AIVehicle and the player sits inside it, so
    // passing traffic does not set off a point.
    const bool playsPart = toucher.hasTag("Player") || byCar;
    if (!playsPart && !isAmmoPurchasePoint) return;
    // Only a collider that plays its part uses up the arrival: at the gun shop another of the player's colliders,
    // which only opens the ammo store, could come first in the frame and turn his own away, and the guide never spoke.
    if (playsPart) {
        // Both frame and root must match: a second collider of the same car in this frame is
        // turned away, while another root, or the same one a frame later, is let through.
        if (time::frameCount() == lastEntryFrame_ && lastEntryRoot_.get() == &vehicle) return;
        lastEntryFrame_ = time::frameCount();
        lastEntryRoot_ = vehicle;
    }
    // Where the story's last point leads on to closing words, those go back to the menu once they have been read.
    const bool menuNow = isLastMission && nextPoint.empty();
    // Must be set before ShowText, which finishes at once when there are no lines and reads this
    // flag there.
    if (guidController) guidController->isLastMission = menuNow;
    if (isAmmoPurchasePoint) {
        GlobalConstant::isAmmoPurchasedAllow = true;
        if (GameUI::Instance && GameUI::Instance->panels.ammoStoreHighlighter)
            GameUI::Instance->panels.ammoStoreHighlighter->show();
    }
    if (toucher.hasTag("Player")) {
        reachedOnFoot();
        // The cars are held from now on, so they stay still through the fade rather than from its
        // end. The player is remembered because FadeOut, which moves him, is not told who came.
        if (isDoorPoint) {
            holdCars(true);
            FadeIn();
            player = toucher;
        }
        if (isGymDoor || isClubePoint) {
            FadeIn();
            player = toucher;
            GlobalConstant::isShootControlOn = false;
            if (auto* control = toucher.get<ThirdPersonUserControl>()) control->HideAllGuns();
            showNext();
        }
        if (isGymDoorExit || isClubePointExit) {
            FadeIn();
            player = toucher;
        }
        if (isExercisePoint) {
            FadeIn();
            player = toucher;
            playerAnim = toucher.get<Animator>();
            showNext();
            object().hide();
        }
        if (isDialoguePoint) {
            // Scheduled at every dialogue point; the call itself does nothing unless this point
            // ends a mission.
            callLater("MissionCompleteCall", 3, &GuideText::MissionCompleteCall);
            if (menuNow) callLater("MainMenuCall", 3, &GuideText::MainMenuCall);
            AdsManager::Instance->CustomEvent("Start", pointIndex);
            if (tankCollider) tankCollider->show();
            if (!Data::Instance().GetAchivementPoint(Id)) Data::Instance().SetAchivementPoint(Id, true);
            // The dialogue is left out only when all three flags are set together; a point with
            // one or two of them still speaks.
            if (!(isPassengerPoint && isPassengerDrop && isWeaoponPickUpPoint)) {
                GuidController& panel = *guidController;
                panel.btnSkip->show();
                // Raised before ShowText because finish lowers it; the other way round, a point
                // without lines would leave it set.
                GlobalConstant::isguide = true;
                // The running animation is brought to rest before the body is frozen, so he does
                // not run on the spot while he listens.
                if (isLastMission) {
                    if (auto* animator = toucher.get<Animator>()) animator->setFloat("Forward", 0);
                    if (auto* body = toucher.get<RigidBody>()) body->setKinematic(true);
                }
                if (particle) particle->hide();
                // The check at the top of this method turns arrivals away once this collider is
                // off, so the lines are not started again.
                if (colliderDia) colliderDia->setEnabled(false);
                panel.sentenceList = sentenceList;
                panel.ShowText();
                if (isMoneyRecieve) Data::Instance().SetCoins(moneyGive);
                if (isShowRoomPoint && carActivationController) carActivationController->ShowBuyPoint();
                if (isFadeScreen) FadeIn();
            }
        }
    }
    // A player's collider under a tagged car satisfies this as well as the branch above, so one
    // arrival can play both parts.
    if (byCar && (isPassengerPoint || isPassengerDrop || isWeaoponPickUpPoint))
        reachedByCar(vehicle);
}

void GuideText::reachedOnFoot() {
    position = object().position();
}

void GuideText::reachedByCar(Object& car) {
    auto* carBody = car.get<RigidBody>();
    if (isWeaoponPickUpPoint) {
        if (Object* boxes = car.findDescendant("WeaponBoxes")) boxes->show();
        // Kept only at a weapon pick-up, where FadeOut uses it to let the car go again.
        body = carBody;
    }
    if (carBody) {
        carBody->setKinematic(true);
        carBody->setVelocity({});
    }
    if (particle) particle->hide();
    if (colliderDia) colliderDia->setEnabled(false);
    if (isMoneyRecieve) Data::Instance().SetCoins(moneyGive);
    showNext();
    auto* seats = car.get<CarComponents>();
    // The door, seat and trigger of this car are filled in before the passenger is enabled, so
    // that it wakes with them in place.
    if (isPassengerPoint && aiPassenger && seats) {
        GlobalConstant::passengerInCar = GlobalConstant::isTagChanged = true;
        aiPassenger->doorPoint = seats->door2nd;
        aiPassenger->sitPoint = seats->sitPoint2;
        aiPassenger->triggerHandle = seats->handleTrigger2;
        aiPassenger->setEnabled(true);
    }
    if (isPassengerDrop) {
        // Cleared first, so that the passenger wakes into its way out rather than its way in.
        GlobalConstant::passengerInCar = GlobalConstant::isTagChanged = false;
        if (AIPassenger* passenger = findFirst<AIPassenger>(Search::WithInactive)) passenger->setEnabled(true);
    }
    if (isFadeScreen) FadeIn();
}

// FadeOut is scheduled even when there is no fade to draw, since the moves and switches of the
// point happen there.
void GuideText::FadeIn() {
    if (fadeInOut) fadeInOut->FadeIn();
    callLater("FadeOut", 3, &GuideText::FadeOut);
}

void GuideText::switchZones(std::initializer_list<int> zones, bool on) const {
    if (touchControl) touchControl->switchZones(zones, on);
}

// Only the first node counts. Without the rotation he keeps the way he was facing; an empty list
// or a missing first node leaves him where he is.
void GuideText::movePlayerTo(const std::vector<Ref<Object>>& nodes, bool withRotation) const {
    if (!player || nodes.empty() || !nodes.front()) return;
    if (withRotation)
        player->setPose(nodes.front()->pose());
    else
        player->setPosition(nodes.front()->position());
}

// The lift comes before the change of hold, so a car being released is let go from its raised
// spot.
void GuideText::holdCars(bool held, float lift) const {
    for (const Ref<RigidBody>& car : cars) {
        if (!car) continue;
        if (lift != 0) car->object().moveBy({0, lift, 0});
        car->setKinematic(held);
    }
}

// The second half of an arrival, run after the fade. The flags are tested one by one and not as
// alternatives, so a point with several gets each part in this order, and a later switch of a zone
// wins: with isMainControl and isClubePoint, zones 3 to 6 go on and then off again.
void GuideText::FadeOut() {
    if (fadeInOut) fadeInOut->FadeOut();
    if (body) body->setKinematic(false);
    if (isMainControl && touchControl) {
        // The weapon zone comes back only for a player who owns a gun; the other zones do not
        // depend on it.
        if (!Data::Instance().GetPurchaseGunsList().empty()) switchZones({kWeaponZone}, true);
        switchZones({3, 4, 5, 6}, true);
        switchZones({kDanceZone}, false);
    }
    if (isClubePoint && touchControl) {
        GlobalConstant::isShootControlOn = false;
        switchZones({0, 1, 2, 3, 4, 5, 6, 8}, false);
        switchZones({kDanceZone}, true);
    }
    if (isGymDoor && touchControl) switchZones({0, 1, 2, 3, 4, 5, 6, 8}, false);
    // Going indoors stops the traffic maker and holds the listed cars; the exit branch below
    // reverses both, so an interior needs an entry and an exit point that list the same cars.
    if (isGymDoor || isClubePoint) {
        object().hide();
        movePlayerTo(exercisePoint);
        if (creatAI) creatAI->setEnabled(false);
        holdCars(true);
        if (isClubePoint) {
            if (clubInterior) clubInterior->show();
            if (soundManager) soundManager->ClubePlay();
        }
        if (isGymDoor && GymInterior) GymInterior->show();
    }
    if (isGymDoorExit || isClubePointExit) {
        object().hide();
        movePlayerTo(exercisePoint);
        if (creatAI) creatAI->setEnabled(true);
        holdCars(false);
        if (isGymDoorExit && GymInterior) GymInterior->hide();
        if (isClubePointExit && clubInterior) clubInterior->hide();
        showNext();
        // Has to follow showNext, because a point that comes up may claim the arrow for itself;
        // this settles it on the first of the list.
        if (arrowManager && !nextPoint.empty()) arrowManager->target = nextPoint.front();
        if (isClubePointExit && soundManager) soundManager->GamePlay();
    }
    if (isExercisePoint) {
        if (touchControl) {
            GlobalConstant::isShootControlOn = false;
            switchZones({0, 1, 2, 3, 4, 5, 6, 8, kDanceZone}, false);
            switchZones({kExerciseExitZone}, true);
            if (!touchControl->sticks.empty()) touchControl->switchStick(0, false);
        }
        // Pairs each exercise flag with the animator switch that plays it. The player takes the
        // node's rotation too, so that he faces as the equipment needs.
        const std::pair<bool, const char*> moves[] = {{isBicep, "exbicep"}, {isWeight, "exweight"},
                                                      {isRunning, "exrunning"}};
        for (const auto& [wanted, flag] : moves) {
            if (!wanted) continue;
            movePlayerTo(exercisePoint, true);
            if (playerAnim) playerAnim->setBool(flag, true);
        }
        if (isBicep) GlobalConstant::isBicepEquipment = true;
        if (isWeight) GlobalConstant::isWeightEquipment = true;
    }
    // Leaving a house mirrors entering it below, except that the cars are raised by 0.3 as they
    // are released.
    if (isExitDoor) {
        showNext();
        object().hide();
        if (houseInetrior) houseInetrior->hide();
        movePlayerTo(playerPosition);
        holdCars(false, 0.3f);
    }
    if (isEnterDoor) {
        showNext();
        object().hide();
        if (houseInetrior) houseInetrior->show();
        holdCars(true);
        movePlayerTo(playerPosition);
    }
}

void GuideText::showNext() {
    for (const Ref<Object>& next : nextPoint)
        if (next) next->show();
}

void GuideText::NextPoint() {
    object().hide();
    showNext();
}

// Every enabled point hears that a vehicle was taken, but only one that waits for a drive moves
// on; the others keep their place.
void GuideText::NextPointDrivetype() {
    if (!isDriveVehiclePoint) return;
    showNext();
    object().hide();
}

void GuideText::NextPointtype() {
    showNext();
    object().hide();
}

// Runs three seconds after the arrival, when the point's lines may still be open; that is the case
// for which the panel keeps missionOver.
void GuideText::MissionCompleteCall() {
    if (!isMissionCompleted) return;
    DelegatesHandler::OnMissioncomplete();
    prefs::setInt("SelectedMission", LevelIndex);
    if (LevelManager::Instance) LevelManager::Instance->NextLevel();
    AdsManager::Instance->CustomEvent("Completed", LevelIndex);
}

void GuideText::MainMenuCall() {
    // Set before the load, so that the value is already there when the menu comes up.
    StatsManager::Instance->menuStart = 7;
    Bramoli::SceneHandler::Instance->LoadLevel("Mainmenu", 0);
}

}  // namespace umber
