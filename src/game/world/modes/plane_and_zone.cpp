/*
 * Carries the player in on the aeroplane and, independently, shrinks the zone marker. The ride
 * starts with the player hidden and hung on the spawn point; OnEjectButton offers the jump and
 * starts the bots' drop, and OnSpawnPlayer sets him free. `GlobalConstant::isAeroplane` ties these
 * together: it is true from the start of the ride to the jump, and the camera routine watches it.
 */
#include "engine/animation/animator.h"
#include "engine/math/number_text.h"
#include "engine/scene/time.h"
#include "engine/ui/graphics.h"
#include "game/core/host/game_controller.h"
#include "game/core/state/global_constant.h"
#include "game/player/camera/player_camera.h"
#include "game/player/hud/game_ui.h"
#include "game/world/modes/battle_royale.h"

namespace umber {

void PlaneEntryController::onWake() {
    if (!instance) instance = this;
}

void PlaneEntryController::onDestroy() {
    // The flag is global and outlives this component, so a scene left in mid-ride must not leave
    // it set.
    GlobalConstant::isAeroplane = false;
}

void PlaneEntryController::OnStartAeroPlane() {
    player = GameController::Instance->MainPlayer;
    player->hide();
    require<Animator>().setEnabled(true);
    GlobalConstant::isAeroplane = true;
    target->parent()->show();
    GameController::Instance->MyControl(MainControls::AeroPlane, target);
    // The maps follow the player, and so ride along.
    player->setParent(playerSpawnPoint.get());
    player->setLocalPose({}, {});
    linePath->show();
    jumpButton->hide();
    aiDrop = false;
    startRoutine(swingCamera());
    PlayerCamera::Instance->OnSetFar(cameraFar);
}

Routine PlaneEntryController::swingCamera() {
    co_await seconds(2);
    const Vec3 angles = target->localEulerAngles();
    // Turns the target from 255 to 180 degrees in one second, with the other two angles held as
    // they were.
    for (float t = 0; t < 1;) {
        t += time::delta();
        target->setLocalRotation(euler(angles.x, lerp(255, 180, t), angles.z));
        co_await endOfFrame();
    }
    co_await seconds(1);
    // After the jump the camera is the dive's.
    for (float t = 0; t < 1 && GlobalConstant::isAeroplane;) {
        // A third of the frame time makes this blend last three seconds; halfway through, the
        // distance is 75 and the lower limit 17.5.
        t += time::delta() / 3;
        PlayerCamera& camera = *PlayerCamera::Instance;
        camera.yMinLimit = lerp(0, 35, t);
        camera.targetOffset.y = lerp(-20, -35, t);
        camera.cameraDistance = lerp(80, 70, t);
        co_await endOfFrame();
    }
}

void PlaneEntryController::OnEjectButton() {
    jumpButton->show();
    // The button may be offered again, but the bots are sent out once a ride.
    if (std::exchange(aiDrop, true)) return;
    GameController::Instance->currentMode->require<BattleRoyale>().DropAI(playerSpawnPoint);
}

void PlaneEntryController::OnSpawnPlayer() {
    // Clearing the flag here makes a second jump do nothing and ends the camera blend. He must
    // leave the aeroplane before HidePlane, or he would vanish with it.
    if (!std::exchange(GlobalConstant::isAeroplane, false)) return;
    player->setParent(nullptr);
    player->show();
    GameController::Instance->currentMode->OnPlayerSpawn();
    GameUI::Instance->MyControlUI(MainControls::None);
    callLater("HidePlane", 5, &PlaneEntryController::HidePlane);
}

void PlaneEntryController::HidePlane() {
    linePath->hide();
    target->parent()->hide();
}

// `elapsed` runs through the countdown and the spell, then starts again from zero. With a delay of
// 10, a duration of 5 and a multiplier of 2, the marker holds for 10 seconds and loses about 10
// units over the next 5. The last step may end slightly under endScale, by less than one frame's
// loss. If startScale is not above endScale, the loop is skipped and the hint is hidden at once.
Routine ZoneShrinking::shrink() {
    float scale = startScale, elapsed = 0;
    object().setLocalScale(Vec3(scale));
    while (scale > endScale) {
        elapsed += time::delta();
        const bool waiting = elapsed <= shrinkDelay;
        shrinkingHint->setActive(waiting);
        if (waiting) {
            startShrinking->setText(numberText(shrinkDelay - elapsed));
        } else if (elapsed - shrinkDelay < shrinkDuration) {
            scale -= time::delta() * shrinkMultiplier;
            object().setLocalScale(Vec3(scale));
        } else {
            elapsed = 0;
        }
        co_await endOfFrame();
    }
    shrinkingHint->hide();
}

}  // namespace umber
