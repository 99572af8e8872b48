/*
 * Arms gangsters with two kinds of gun and wakes them when the player comes. The trigger zones and
 * the wave caller raise activeEnemy on a gangster, and his gun stays idle until it sees that flag.
 * Each gun then keeps two timers, one between shots and one up to the next reload, and a delayed
 * call ends the reload. The minigun fires bullets from a pool made at the start, while the laser
 * takes health from the global player health directly and draws its beam for show. Both share the
 * gangster's isIkActive, which is on while the gun is enabled and off during a reload.
 */
#include "game/world/ai/city/gangs.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "game/core/host/game_controller.h"
#include "game/core/sound/sound_manger.h"
#include "game/core/state/global_constant.h"
#include "game/player/launchers/damage.h"
#include "game/player/launchers/weapon_system.h"
#include "game/vehicles/traffic/ai_vehicle.h"
#include "game/world/ai/city/ai_character_control.h"

namespace umber {
namespace {

using G = GlobalConstant;

constexpr float kMiniGunReload = 2.1f, kLaserReload = 2.2f;  ///< Seconds.
constexpr float kLaserFlash = 0.2f;                          ///< Seconds.
constexpr float kBulletLife = 2;                             ///< Seconds before a bullet that hit nothing comes back.

/// The point on the player that gunners aim at.
Object* aimPoint() {
    // Null when there is no player, and then both guns leave the muzzle turned as it was.
    Object* player = GameController::Instance ? GameController::Instance->MainPlayer.get() : nullptr;
    if (!player) return nullptr;
    Object* forward = player->findDescendant("Forward");
    return forward ? forward : player;
}

void setHandIk(const Ref<AICharacterControl>& parent, bool on) {
    if (parent) parent->isIkActive = on;
}

}  // namespace

void MiniGunController::onStart() {
    genBullets.clear();
    // Without a bullet template the pool stays empty, which onStep checks before it takes a
    // remainder by the pool's size.
    for (int i = 0; bullet && i < kBulletCount; ++i) {
        Object& copy = instantiate(bullet);
        if (auto* damage = copy.getInChildren<Kestrel::Damage>(Search::WithInactive)) damage->demageToPlayer = demage;
        copy.hide();
        genBullets.emplace_back(copy);
    }
    if (parent) anim = parent->get<Animator>();
}

void MiniGunController::onEnable() {
    setHandIk(parent, true);
}

// A reload cut short must leave nothing behind. The pending call would switch the hands back on
// for a gun that is off, and with that call cancelled nothing else would clear isReloading, so the
// gun would never fire again once enabled. The name has to match the one given to callLater.
void MiniGunController::onDisable() {
    setHandIk(parent, false);
    isReloading = false;
    cancelCall("IsReloadingFalse");
}

void MiniGunController::onStep() {
    if (!parent || !parent->activeEnemy) return;
    if (G::playerHealth <= 0) {
        if (reloadSound) reloadSound->stop();
        return;
    }
    // Both timers stand still during a reload. With a reloadTime of 5 the whole cycle is therefore
    // 5 + 2.1 = 7.1 seconds, however many shots were fired.
    if (isReloading) return;
    const float step = time::step();
    delayReload += step;
    if (delayReload >= reloadTime) {
        isReloading = true;
        setHandIk(parent, false);
        delayReload = 0;
        if (reloadSound) reloadSound->play();
        if (anim) anim->setTrigger("IsReload");
        callLater("IsReloadingFalse", kMiniGunReload, &MiniGunController::IsReloadingFalse);
    }
    aimAtPlayer();
    delay += step;
    // isReloading is tested again because the block above may have set it in this very step. The
    // delay is kept, so a shot held back here leaves on the first step after the reload.
    if (delay < fireRate || isReloading || genBullets.empty()) return;
    delay = 0;
    const Ref<Object>& shot = genBullets[std::size_t(index) % genBullets.size()];
    index = (index + 1) % int(genBullets.size());
    if (shot && spawnPoint) {
        // A bullet still flying when its turn comes round is taken back and fired afresh. With
        // forty bullets that live 2 seconds, this needs a fireRate below 0.05.
        shot->hide();
        shot->setPose(spawnPoint->position(), spawnPoint->rotation());
        // A pooled bullet comes back by itself, and after a hit too, so the forty go round for good.
        if (auto* pooled = shot->get<ObjectPool>()) {
            pooled->OnSpawn(spawnPoint->position(), Vec3(1), spawnPoint->rotation(), bullet, kBulletLife);
            pooled->SetDestroy(kBulletLife);
        }
        shot->show();
    }
    if (muzzleFlash) muzzleFlash->show();
    if (SoundManger::instance) SoundManger::instance->Firesound();
}

void MiniGunController::aimAtPlayer() {
    if (Object* target = aimPoint(); target && spawnPoint) spawnPoint->lookAt(target->position());
}

void MiniGunController::IsReloadingFalse() {
    isReloading = false;
    setHandIk(parent, true);
    if (reloadSound) reloadSound->stop();
}

void GunShotAndLaserContoller::onStart() {
    if (parent) anim = parent->get<Animator>();
}

void GunShotAndLaserContoller::onEnable() {
    setHandIk(parent, true);
}

// As with the minigun, the reload is dropped whole: flag, hands and pending call together, so the
// gun can fire when it is enabled again.
void GunShotAndLaserContoller::onDisable() {
    setHandIk(parent, false);
    isReloading = false;
    cancelCall("IsReloadingFalse");
}

void GunShotAndLaserContoller::onFrame() {
    if (!parent || !parent->activeEnemy) return;
    if (G::playerHealth <= 0 && lr) lr->setEnabled(false);
    if (isReloading) return;
    const float dt = time::delta();
    delayReload += dt;
    if (delayReload >= reloadTime) {
        isReloading = true;
        setHandIk(parent, false);
        delayReload = 0;
        if (anim) anim->setTrigger("IsReload");
        callLater("IsReloadingFalse", kLaserReload, &GunShotAndLaserContoller::IsReloadingFalse);
    }
    delay += dt;
    if (delay >= fireRate && !isReloading) {
        delay = 0;
        isFire = true;
        // The shot lands whatever the ray meets.
        G::playerHealth -= demage;
        if (hitParticle) {
            hitParticle->setPosition(hitPoint);
            hitParticle->show();
        }
        callLater("IsFireFalse", kLaserFlash, &GunShotAndLaserContoller::IsFireFalse);
    }
    // The frame that starts a reload still gets this far and puts the beam out. The frames after
    // it return early and would leave it lit.
    if (isFire && !isReloading)
        drawLaser();
    else if (lr)
        lr->setEnabled(false);
}

void GunShotAndLaserContoller::drawLaser() {
    if (!lr || !startPos) return;
    lr->setEnabled(true);
    // Turned before the forward direction is read, and on every frame of the flash, so the beam
    // follows a moving player.
    if (Object* target = aimPoint()) startPos->lookAt(target->position());
    const Vec3 from = startPos->position();
    const auto hit = physics::raycast(from, startPos->forward(), kReach, layer, Triggers::Ignore);
    const Vec3 to = hit ? hit->point : from + startPos->forward() * kReach;
    // On a miss the beam is drawn to its full reach and hitPoint keeps its last value.
    if (hit) hitPoint = hit->point;
    lr->points = {from, to};
}

void GunShotAndLaserContoller::IsReloadingFalse() {
    isReloading = false;
    setHandIk(parent, true);
}

void GunShotAndLaserContoller::IsFireFalse() {
    isFire = false;
    if (hitParticle) hitParticle->hide();
}

void EnemyActivater::onTriggerEnter(Collider& other) {
    if (nearObjController.empty()) return;
    // The collider may belong to a limb or a car part, so tags and status are read from the root.
    Object& entered = other.object().root();
    const auto* vehicle = entered.get<AIVehicle>();
    if (entered.hasTag("Vehicle") && vehicle && vehicle->vehicleStatus == VehicleStatus::Player) {
        // A car that the player drives only wakes them: hidden gangsters stay hidden and roles
        // stay as they were, unlike in the branch below.
        for (const Ref<AICharacterControl>& gangster : nearObjController)
            if (gangster) gangster->activeEnemy = true;
    } else if (entered.hasTag("Player") || entered.hasTag("P_Vehicle")) {
        for (const Ref<AICharacterControl>& gangster : nearObjController) {
            if (!gangster) continue;  // Bat gangsters are gone once they have been beaten.
            gangster->object().show();
            gangster->activeEnemy = true;
            gangster->charaterAction = CharacterAction::PoliceManStatic;
        }
        log::debug("call in trigger no of time");
    }
}

// Adds up the sizes of the waves before currentWave, not kills. With waves of 3, 4 and 5 and
// currentWave at 2 it gives 7, and at 0 it gives 0. It starts afresh each time, so repeated calls
// do not pile up.
int EnemyActivater::TotalWavesKilledEnemy() {
    total = 0;
    for (int wave = 0; wave < currentWave && wave < int(enemiesPerWave.size()); ++wave)
        total += enemiesPerWave[std::size_t(wave)];
    log::debug("totalActivedEnemy3333333333 {}", total);
    return total;
}

void EnemyActivater::EnemyWaveCaller() {
    // Gangsters who are gone count as active. Once everybody is out, or the list is empty, the
    // wave number no longer moves.
    const bool allActive = std::all_of(nearObjController.begin(), nearObjController.end(),
                                       [](const Ref<AICharacterControl>& g) { return !g || g->object().isActive(); });
    if (allActive) return;
    if (currentWave < int(enemiesPerWave.size())) {
        log::debug("totalActivedEnemy11111 {}", totalActivedEnemy);
        // The running total is an end index into the list. With waves of 3, 4 and 5, currentWave
        // at 2 and 3 already out, it shows entries 3 to 6. The cap keeps it inside a list shorter
        // than the waves add up to.
        const int upTo = std::min(TotalWavesKilledEnemy(), int(nearObjController.size()));
        for (int i = totalActivedEnemy; i < upTo; ++i) {
            if (const Ref<AICharacterControl>& gangster = nearObjController[std::size_t(i)]) {
                gangster->object().show();
                gangster->activeEnemy = true;
            }
            // Counts an empty entry too, so that the count stays in step with the list index where
            // the next wave begins.
            ++currentActivatedEnemy;
        }
        log::debug("totalActivedEnemy22222222 {} enemiesPerWave : {}", currentActivatedEnemy,
                   enemiesPerWave[std::size_t(currentWave)]);
        totalActivedEnemy = currentActivatedEnemy;
    }
    ++currentWave;
    log::debug("currentWave :: {}", currentWave);
}

void ActiveParentEnemy::onTriggerEnter(Collider& other) {
    // Wakes its one gangster for a root tagged Player only, and does not show him if he is hidden.
    if (!parent || !other.object().root().hasTag("Player")) return;
    parent->activeEnemy = true;
    parent->charaterAction = CharacterAction::PoliceManStatic;
    log::debug("triggered with player");
}

}  // namespace umber
