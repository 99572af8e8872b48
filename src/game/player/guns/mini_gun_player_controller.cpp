/*
 * Fires, reloads and shows the effects of an automatic gun. IsFire only records the trigger and
 * sets the animation; onStep does the shooting, through pullTrigger, which picks a shot or a
 * reload. Rounds leave the reserve when they are loaded, not when they are fired, so the clip is a
 * separate stock that has to survive the gun being put away. GlobalConstant::isReloading blocks
 * both the trigger and the step until the delayed call clears it.
 */
#include "game/player/guns/mini_gun_player_controller.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/ui/graphics.h"
#include "game/core/effects/hit_marks.h"
#include "game/core/state/global_constant.h"
#include "game/player/control/third_person_user_control.h"
#include "game/player/hud/game_ui.h"
#include "game/player/hud/message_handler.h"
#include "game/world/ai/city/status_in_game.h"

namespace umber {
namespace {

constexpr float kReloadTime = 2;     ///< Seconds.
constexpr float kBarrelSpeed = 500;  ///< Degrees a second.
constexpr float kDamageSpread = 3;

}  // namespace

// The fire button reaches a gun while it is still being drawn, before it has woken.
void MiniGunPlayerController::setUp() {
    // The animator doubles as the mark that set-up is done, so a later call, such as the one from
    // onStart, doesn't fill the clip again.
    if (anim) return;
    anim = parent->require<Animator>();
    loadClip();
    // Remembered at once: the gun may be loaded before it is first shown, and showing it brings back this clip.
    LastRemainingClip = clipBullet;
    log::debug("Here");
}

void MiniGunPlayerController::onEnable() {
    // Restored before the base class runs, because that writes the clip count on the screen.
    clipBullet = LastRemainingClip;
    PlayerGun::onEnable();
}

void MiniGunPlayerController::onDisable() {
    LastRemainingClip = clipBullet;
    GlobalConstant::isAim = false;
}

void MiniGunPlayerController::IsFire(bool fire) {
    setUp();
    // Dry means both stocks are empty: with 3 rounds in the clip and none in reserve the gun still
    // fires.
    if (fire && GlobalConstant::ammoCount <= 0 && clipBullet <= 0) return runDry("IsMiniGunFire");
    if (GlobalConstant::isReloading) return;

    isFire = fire;
    // Rifles can fire on the run with their own animation. The minigun never takes this path, and
    // onStep holds its fire while the player moves.
    const bool fromTheHip = !isMiniGun && isOnTheMove();
    anim->setBool("IsMiniGunFire", fire && !fromTheHip);
    anim->setBool("RunAndShoot", fire && fromTheHip);
    if (fromTheHip) {
        once = true;
    } else if (once && object().isActiveInScene()) {
        // Cleared before the routine starts, so one stop after moving fire gives one regrip.
        once = false;
        startRoutine(gripNextFrame());
    }
    raiseAlarms();
}

// Puts the hands back a frame after the animator flags have changed, not in the same call.
Routine MiniGunPlayerController::gripNextFrame() {
    co_await nextFrame();
    parent->ikActive = true;
}

void MiniGunPlayerController::onStep() {
    if (!canShoot() || GlobalConstant::isReloading || (isMiniGun && isOnTheMove())) return;
    if (isAutoFire && !isOnTheMove() && (clipBullet > 0 || GlobalConstant::ammoCount > 0)) watchCrosshair();
    if (!isFire) return spinBarrels(0, 1);
    // The rates are shares per second: in a step of 0.01 s, 100 closes the whole gap to full speed
    // while 1 closes a hundredth, so the barrels start at once and run down slowly.
    spinBarrels(kBarrelSpeed, 100);
    if (time::now() >= delay) pullTrigger();
}

void MiniGunPlayerController::watchCrosshair() {
    const auto hit =
        physics::raycast(mainCamera->position(), mainCamera->forward(), kInfinity, layer, Triggers::Ignore);
    if (!hit) return;
    if (hit->object->hasTag("Enemy")) {
        // Counts steps, not seconds: 0.03, 0.06, 0.09, 0.12, so the fourth step on an enemy passes
        // 0.1 and fires.
        autoFireDelay += 0.03f;
        if (autoFireDelay >= 0.1f) IsFire(true);
    } else if (autoFireDelay > 0) {
        autoFireDelay = 0;
        IsFire(false);
    }
}

void MiniGunPlayerController::spinBarrels(float speed, float rate) {
    if (miniGunRotateSpeed) miniGunRotateSpeed->speed = lerp(miniGunRotateSpeed->speed, speed, time::delta() * rate);
}

void MiniGunPlayerController::pullTrigger() {
    if (GlobalConstant::ammoCount < 1 && clipBullet < 1) return;
    // fireRate is the gap between shots in seconds: 0.1 allows at most ten a second.
    delay = time::now() + fireRate;
    clipBullet > 0 ? shoot() : Reload();
}

void MiniGunPlayerController::shoot() {
    --clipBullet;
    showClip();
    Sound->playOneShot(fireSound);
    kick();

    // The ray starts at the camera so that the shot lands under the crosshair; the tracer starts
    // at the muzzle and is turned towards the same point.
    const auto hit =
        physics::raycast(mainCamera->position(), mainCamera->forward(), kInfinity, layer, Triggers::Ignore);
    const Vec3 muzzle = spawnPoint->position();
    dummyBullet->object().setPose(muzzle, hit ? lookRotation(hit->point - muzzle) : mainCamera->rotation());
    dummyBullet->play();
    if (hit) strike(*hit);
}

void MiniGunPlayerController::strike(const RayHit& hit) {
    Object& victim = *hit.object;
    auto* status = victim.get<StatusInGame>();
    if (victim.hasTag("Robot") || victim.hasTag("Vehicle")) {
        instantiate(robotHitEffect, hit.point);
        if (status) status->hp -= damage;
        GameUI::Instance->OnDamage(int(damage));
    } else if (victim.hasTag("Human")) {
        spawnHitMark(humanHitEffect, hit.point, hit.normal, victim);
        if (status) status->OnDamage(damage, true);
        scare(victim);
        GameUI::Instance->OnDamage(int(damage));
    } else {
        spawnHitMark(isCombatant(victim) ? humanHitEffect : defualtHitEffect, hit.point, hit.normal, victim);
    }
    // Soldiers and zombies take a varied amount: a damage of 20 becomes something from 17 to 23.
    if (isCombatant(victim)) hurtCombatant(victim, rng().range(damage - kDamageSpread, damage + kDamageSpread));
}

void MiniGunPlayerController::Reload() {
    setUp();
    if (clipBullet >= clipSize) return;
    if (GlobalConstant::ammoCount <= 0 && clipBullet <= 0) {
        GlobalConstant::isAmmoOut = true;
        return;
    }
    // With a clip size of 30, 10 rounds left and 15 in reserve, min(20, 15) moves 15, which leaves
    // 25 and 0. The rounds move at the start of the reload; the wait only delays the next shot.
    const int rounds = std::min(clipSize - clipBullet, GlobalConstant::ammoCount);
    clipBullet += rounds;
    GlobalConstant::ammoCount -= rounds;
    showClip();
    GameUI::Instance->panels.AmmoText->setText(std::to_string(GlobalConstant::ammoCount));

    GlobalConstant::isReloading = true;
    // The hands must leave the grips for the reload animation; IsReloadingFalse puts them back
    // through regrip.
    parent->ikActive = false;
    anim->setTrigger(isMiniGun ? "IsMiniGunReload_2" : "IsMiniGunReload");
    Sound->playOneShot(reloadSound);
    callLater("IsReloadingFalse", kReloadTime, &MiniGunPlayerController::IsReloadingFalse);
}

void MiniGunPlayerController::IsReloadingFalse() {
    GlobalConstant::isReloading = false;
    regrip();
    if (GlobalConstant::isShootControlOn) MessageHandler::Instance->ShowActivity("Reloading Completed");
}

}  // namespace umber
