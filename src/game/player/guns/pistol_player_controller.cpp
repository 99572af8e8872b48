/*
 * Fires the pistol from a trigger state that IsFire records and onStep acts on. The reserve
 * includes the rounds in the clip, so a shot lowers both, while a reload sets the clip from the
 * reserve and takes nothing out of it. PistolTrigger repeats the press on each step while the
 * button is held, so fire resumes after a reload that ignored it.
 */
#include "game/player/guns/pistol_player_controller.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "game/core/effects/hit_marks.h"
#include "game/core/state/global_constant.h"
#include "game/player/control/third_person_user_control.h"
#include "game/world/ai/city/status_in_game.h"

namespace umber {
namespace {

constexpr float kReloadTime = 2;  ///< Seconds.

}  // namespace

void PistolPlayerController::onWake() {
    anim = parent->require<Animator>();
    loadClip();
}

void PistolPlayerController::IsFire(bool fire) {
    // The reserve alone decides, since it counts the clip's rounds too.
    if (fire && GlobalConstant::ammoCount <= 0) return runDry("IsPistolFire");
    // A release is handled before the reload check, so letting go during a reload still stops the
    // fire.
    if (!fire) {
        isFire = false;
        if (anim) anim->setBool("IsPistolFire", false);
    }
    if (isReloading) return;
    isFire = fire;
    raiseAlarms();
}

void PistolPlayerController::onStep() {
    if (!canShoot()) return;
    if (isReloading) {
        // Repeated on each step, so a grip that other code turns on during the reload is taken off
        // again.
        parent->ikActive = false;
        return;
    }
    delay += time::delta();
    if (isFire && hasWaited(delay) && GlobalConstant::ammoCount > 0) clipBullet > 0 ? shoot() : reload();
}

void PistolPlayerController::reload() {
    // With a clip size of 12 and 18 in reserve, the clip becomes 12 and the reserve stays 18.
    loadClip();
    isReloading = true;
    parent->ikActive = false;
    anim->setTrigger("IsPistolReload");
    Sound->playOneShot(reloadSound);
    callLater("IsReloadingFalse", kReloadTime, &PistolPlayerController::IsReloadingFalse);
}

void PistolPlayerController::IsReloadingFalse() {
    isReloading = false;
    regrip();
}

void PistolPlayerController::shoot() {
    delay = 0;
    --clipBullet;
    --GlobalConstant::ammoCount;
    showClip();
    anim->setBool("IsPistolFire", true);
    Sound->playOneShot(fireSound);
    kick();

    const auto hit = physics::raycast(mainCamera->position(), strayingDirection(), kInfinity, layer, Triggers::Ignore);
    const Vec3 muzzle = spawnPoint->position();
    instantiate(dummyBullet, muzzle, hit ? lookRotation(hit->point - muzzle) : muzzleFlash->rotation());
    if (hit) strike(*hit);
}

void PistolPlayerController::strike(const RayHit& hit) {
    Object& victim = *hit.object;
    const bool isMetal = victim.hasTag("Robot") || victim.hasTag("Vehicle");
    const bool isPerson = victim.hasTag("Human");
    if (isMetal) {
        instantiate(robotHitEffect, hit.point);
    } else {
        const Template& effect = isPerson || isCombatant(victim) ? humanHitEffect : defualtHitEffect;
        instantiate(effect, hit.point, hitMarkRotation(hit.normal)).setParent(&victim);
    }
    if (auto* status = victim.get<StatusInGame>(); status && (isMetal || isPerson)) status->hp -= kDamage;
    if (isPerson) scare(victim);
    // Does nothing for a victim that is not a combatant.
    hurtCombatant(victim, kDamage);
}

void PistolTrigger::onStep() {
    pull(input::buttonHeld("Fire1"));
}

void PistolTrigger::pull(bool held) {
    // The exchange comes first so that held_ is always updated. For false, true, true, false it
    // sends true, true, false: presses repeat, a release goes out once, and an idle button sends
    // nothing.
    if (std::exchange(held_, held) || held) require<PistolPlayerController>().IsFire(held);
}

}  // namespace umber
