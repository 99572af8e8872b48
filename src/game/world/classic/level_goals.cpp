/*
 * Holds the rules of the classic levels, whose parts work together mostly through the shared
 * values in GlobalConstant. Finish triggers raise isGameSuccess, the countdown raises isGameOver,
 * and LevelEndPanel looks at both each frame to choose a panel. ClassicLevelSetup writes the level
 * time that TimerCountDown copies in its own onStart(), so the setup has to start first. The
 * triggers tell what came in by its tag.
 */
#include "game/world/classic/level_goals.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/host/game_controller.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "game/core/effects/combat_effects.h"
#include "game/core/profile/data.h"
#include "game/core/state/global_constant.h"
#include "game/player/camera/player_camera.h"
#include "game/player/hud/game_ui.h"
#include "game/vehicles/traffic/ai_vehicle.h"

namespace umber {

void BallThrowContoller::onStart() {
    if (baseBallBtn)
        if (auto* button = baseBallBtn->get<ui::Button>()) button->clicked.subscribe(*this, [this] { ThrowBall(); });
    if (carDriveBtn)
        if (auto* button = carDriveBtn->get<ui::Button>())
            button->clicked.subscribe(*this, [this] { HoldingGetFalse(); });
    if (baseBallBtn) baseBallBtn->hide();
}

Vec3 BallThrowContoller::cameraForward() const {
    return playerCamera ? playerCamera->forward() : object().forward();
}

void BallThrowContoller::onTriggerEnter(Collider& other) {
    // One ball at a time: another is ignored while ball is set, which lasts until a second after
    // the release.
    if (!other.object().hasTag("BaseBall") || ball) return;
    ball = other.object();
    ball->setParent(handsTransform.get());
    if (initialPos) ball->setPose(initialPos->pose());
    if (auto* body = ball->get<RigidBody>()) {
        // Physics is switched off for the held ball, so it follows the hand instead of falling.
        // HoldingGetFalse() undoes each of these four settings.
        body->setUseGravity(false);
        body->setKinematic(true);
        body->setFrozenPosition({true, true, true});
        body->setFrozenRotation({true, true, true});
    }
    if (baseBallBtn) baseBallBtn->show();
    if (isBaseBAllController && anim) {
        anim->setLayerWeight(1, 1);
        anim->setTrigger("BaseBallIdle");
    }
}

void BallThrowContoller::ThrowBall() {
    const Vec3 ahead = cameraForward();
    // Only the level part of the camera's direction turns the player, so he stays upright. The
    // throw itself uses the full direction, so looking up throws higher.
    object().lookAt(position() + Vec3(ahead.x, 0, ahead.z));
    if (anim) anim->setTrigger("ThrowBall");
    // The ball leaves the hand 1.5 seconds after the animation is triggered.
    callLater("HoldingGetFalse", 1.5f, &BallThrowContoller::HoldingGetFalse);
}

// Ends both a throw and the press of the car button. It also works with no ball in hand: then only
// the animation layer and the button are reset.
void BallThrowContoller::HoldingGetFalse() {
    if (ball) {
        ball->setParent(nullptr);
        if (auto* body = ball->get<RigidBody>()) {
            body->setKinematic(false);
            body->setUseGravity(true);
            body->setFrozenPosition({});
            body->setFrozenRotation({});
            // A change of velocity on a body that was held still until now.
            body->setVelocity(body->velocity() + cameraForward() * throwForce);
        }
    }
    if (anim) anim->setLayerWeight(1, 0);
    if (baseBallBtn) baseBallBtn->hide();
    // The ball is remembered for one more second, so it is not picked up again while it is still
    // leaving the player's trigger.
    callLater("BallDidNull", 1, &BallThrowContoller::BallDidNull);
}

void BaseBallGoalController::onTriggerEnter(Collider& other) {
    if (!other.object().hasTag("Ring")) return;
    // Two colliders of one ball that enter the same ring in frame 100 pay once: the second finds
    // the same frame and the same ring. Another ring in that frame still counts.
    if (lastFrame == time::frameCount() && lastRing.get() == &other.object()) return;
    lastFrame = time::frameCount();
    lastRing = other.object();
    if (other.object().childCount() > 0) other.object().child(0).show();
    Data::Instance().SetCoins(500);
}

void CollectCoins::onStart() {
    ui = GameUI::Instance;
}

void CollectCoins::onTriggerEnter(Collider& other) {
    // The player's own car carries the player's tag, and traffic the plain one.
    if (other.object().hasTag("Vehicle") || other.object().hasTag("P_Vehicle")) destroy(object());
}

// Sound and effect are detached first, as children would be destroyed together with the coin. The
// sound's object gets 2 seconds to play out before it goes too.
void CollectCoins::onDestroy() {
    if (coisSound) {
        coisSound->object().setParent(nullptr);
        coisSound->object().show();
        coisSound->play();
        destroy(coisSound->object(), 2);
    }
    if (ui) Data::Instance().SetCoins(10);
    if (coinVfx) {
        coinVfx->setParent(nullptr);
        coinVfx->show();
        if (auto* vanish = coinVfx->get<DestroyVfx>()) vanish->setEnabled(true);
    }
}

void GameSuccessPoint::onTriggerEnter(Collider& other) {
    if (!other.object().hasTag(ObjTag)) return;
    if (MainCamera) MainCamera->hide();
    if (PointCamera) PointCamera->show();
    if (successPartcile) successPartcile->show();
    GameSuccessCall();
}

void GameSuccessPoint::GameSuccessCall() {
    GlobalConstant::isGameSuccess = true;
}

void MegaRampFinishedPoint::onTriggerEnter(Collider& other) {
    if (!other.object().hasTag(tagObj)) return;
    log::debug("{}isCollision_On", other.object().name());
    callLater("GameSuccess", 20, &MegaRampFinishedPoint::GameSuccess);
}

void MegaRampFinishedPoint::GameSuccess() {
    // A loss during the 20 seconds of waiting stands, and the finish no longer wins the level.
    if (!GlobalConstant::isGameOver) GlobalConstant::isGameSuccess = true;
}

void SceneHandler::onTriggerEnter(Collider& other) {
    Object& entering = other.object();
    Object& root = entering.root();
    aiVehicle = entering.getInParents<AIVehicle>();
    // While getting in, the car's brain does not say yet who drives it, but the player already sits inside.
    const Ref<Object> player = GameController::Instance ? GameController::Instance->MainPlayer : nullptr;
    // Either sign is enough: the car names the player as its driver, or the player's object is
    // already inside the hierarchy that came in.
    const bool driven = (aiVehicle && aiVehicle->vehicleStatus == VehicleStatus::Player) ||
                        (player && player->isInside(root));
    // The tag is looked for on the collider's object and on its root, as the collider may belong
    // to a child of the player.
    if (!entering.hasTag("Player") && !root.hasTag("Player") && !driven) return;
    if (activePart) activePart->show();
    if (deactivePart) deactivePart->hide();
    if (nextPoint) nextPoint->show();
    // Hiding the trigger keeps it from opening the same section twice.
    object().hide();
}

std::string TimerCountDown::clockText(float seconds) {
    int minutes = int(std::floor(seconds / 60));
    int rest = int(std::nearbyint(seconds - float(minutes) * 60));
    // Rounding can fill up the minute. For 119.7 seconds, minutes is 1 and the rest 59.7 rounds to
    // 60, which carries over to "02:00" instead of "01:60".
    if (rest == 60) ++minutes, rest = 0;
    return fmt::format("{:02}:{:02}", minutes, rest);
}

void TimerCountDown::onStart() {
    totalTime = GlobalConstant::totalTime;
}

void TimerCountDown::onFrame() {
    if (totalTime > 0) {
        totalTime -= time::delta();
        // The last step usually goes below zero, so the text is held at "00:00".
        if (timerText) timerText->setText(clockText(std::max(totalTime, 0.f)));
    }
    // timeOut lets the loss be raised once, not again on each later frame.
    if (totalTime <= 0 && !timeOut) {
        timeOut = true;
        GlobalConstant::isGameOver = true;
    }
}

void LevelEndPanel::onWake() {
    // These flags are static and outlive a scene, so a result left from the level before would
    // open a panel at once.
    GlobalConstant::isGameSuccess = GlobalConstant::isGameOver = false;
}

void LevelEndPanel::onFrame() {
    if (won && GlobalConstant::isGameSuccess && !won->isActive()) won->show();
    // A win takes precedence: if both flags are up before a panel is shown, only the winning one
    // opens.
    if (lost && GlobalConstant::isGameOver && !GlobalConstant::isGameSuccess && !lost->isActive()) lost->show();
}

void ClassicLevelSetup::onStart() {
    GlobalConstant::totalTime = levelTime;
    GlobalConstant::targetKill = kills;
    // The count starts from zero for each level, next to the new target it is measured against.
    GlobalConstant::totalKill = 0;
}

void ClassicLevelSetup::onFrame() {
    if (!aimLine || !PlayerCamera::Instance) return;
    // Each shot the player fires is one firing of the aim line.
    if (input::buttonPressed("Fire1")) GlobalConstant::isFireing = true;
    PlayerCamera::Instance->DrawLine();
}

}  // namespace umber
