/*
 * Runs a single gun: it aims, locks on, reloads and turns trigger calls into projectiles. Each
 * frame the active gun casts its aiming ray, looks for a target under each of its tags, drops a
 * target that has left the cone or the range, and then tends its clip. `Shoot` asks `pullTrigger`
 * for leave, takes the next outlet and launches from it; the late frame draws the marks from the
 * aim and target found before. Ammunition, first-shot delay and game state are shared through
 * `GlobalConstant`, while clip, lock and fire timer belong to the gun.
 */
#include "game/player/launchers/weapon_launcher.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/sketch.h"
#include "game/core/host/game_controller.h"
#include "game/core/state/global_constant.h"
#include "game/player/launchers/camera_effects.h"
#include "game/player/launchers/damage.h"
#include "game/player/launchers/weapon_system.h"

namespace umber {
namespace {

using G = GlobalConstant;

constexpr int kArenaMode = 3;
constexpr float kAiShotHealth = 0.5f;
constexpr float kMarkSize = 56;  ///< Canvas units.

bool isFinished() {
    return G::isGameOver || G::isGameSuccess;
}

}  // namespace

void WeaponLauncher::onEnable() {
    // Done at each enabling, so an AI gun that is shown again picks up the current main player.
    if (!isAIWeapon || isFinished() || !GameController::Instance) return;
    AITargetFinder = GameController::Instance->MainPlayer;
}

void WeaponLauncher::onStart() {
    if (!Owner) Owner = object().root();
    audioSource = get<AudioSource>();
    if (!audioSource) audioSource = object().add<AudioSource>();
    if (CrosshairObject) {
        Object& copy = instantiate(CrosshairObject);
        copy.setPosition(position());
        crosshair = copy;
    }
    if (!WeaponSystem::Finder) log::warning("{}: put the weapon system's object in the scene", describe());
}

void WeaponLauncher::onFrame() {
    if (G::isPause || G::isguide || G::isGameOver) return;
    if (!CurrentCamera) CurrentCamera = Camera::main();
    if (!OnActive) return;
    spinBarrel();
    // Must come before seeking, because `seek` prefers the object found under the aim.
    rayAiming();
    if (Seeker)
        for (const std::string& tag : TargetTag) seek(tag);
    // The target may have moved since it was locked, so it is tested every frame. `Unlock` also
    // restarts the wait for the next lock.
    if (target && (distanceTo(*target) > DistanceLock || cosineTo(*target) <= AimDirection)) Unlock();
    updateReload();
}

void WeaponLauncher::spinBarrel() {
    if (!TorqueObject) return;
    TorqueObject->rotateBy(torqueTemp * time::delta());
    // The spin dies away by a share of itself each frame: at 0.02 seconds a frame it keeps 98
    // percent, so about 36 percent is left after a second. Each shot sets it back to full.
    torqueTemp = lerp(torqueTemp, Vec3(0), time::delta());
}

void WeaponLauncher::seek(std::string_view tag) {
    // Fetched even if the aimed object wins below, because asking is what makes the finder refresh
    // this tag.
    const std::span<const Ref<Object>> candidates = WeaponSystem::targets(tag);
    // The wait runs from the last `Unlock`. Until it is over neither branch sets a target, though
    // one already held is kept.
    const bool waited = time::now() >= timetolockcount + TimeToLock;
    if (AimObject && AimObject->hasTag(tag) && distanceTo(*AimObject) <= DistanceLock && waited) {
        target = AimObject;
        return;
    }
    float nearest = kInfinity;
    for (const Ref<Object>& candidate : candidates) {
        if (!candidate || !isLockable(*candidate)) continue;
        const float away = distanceTo(*candidate);
        if (away >= nearest || !waited) continue;
        nearest = away;
        target = candidate;
    }
}

bool WeaponLauncher::isLockable(const Object& candidate) const {
    // The default 0.8 is a half-angle of about 37 degrees around the gun's forward direction.
    return cosineTo(candidate) >= AimDirection && distanceTo(candidate) <= DistanceLock;
}

void WeaponLauncher::updateReload() {
    if (Reloading) {
        // With a `ReloadTime` of 2 begun at 10, the value at 10.5 is (10 + 2 - 10.5) / 2 = 0.75.
        ReloadingProcess = (reloadTimeTemp + ReloadTime - time::now()) / ReloadTime;
        if (time::now() < reloadTimeTemp + ReloadTime) return;
        setReloading(false);
        if (audioSource && SoundReloaded) audioSource->playOneShot(SoundReloaded);
        // Filled only at the end: until then `Ammo` is below 1 and `pullTrigger` refuses, unless
        // `InfinityAmmo` lifts it.
        Ammo = AmmoMax;
    } else if (Ammo <= 0) {
        Unlock();
        setReloading(true);
        reloadTimeTemp = time::now();
        if (audioSource && SoundReloading) audioSource->playOneShot(SoundReloading);
    }
}

void WeaponLauncher::setReloading(bool reloading) {
    Reloading = reloading;
    // The flag is shared, so an AI gun's reload must not show up as the player's.
    if (!isAIWeapon) G::isReloadingTime = reloading;
}

void WeaponLauncher::Unlock() {
    timetolockcount = time::now();
    target = nullptr;
}

bool WeaponLauncher::pullTrigger() {
    // A gun that is switched off, or put away with its object, stays silent.
    if (isFinished() || !isRunning()) return false;
    // `ammoCount` is the player's total, apart from this gun's clip; a shot needs a round in both.
    if (!isAIWeapon && G::ammoCount <= 0) {
        G::isAmmoOut = true;
        return false;
    }
    // Each call takes a frame's time off the delay, and the player's gun fires once it is below
    // zero. From 0.8 with frames of 0.25 seconds it goes 0.55, 0.3, 0.05, -0.2, so the fourth call
    // may fire. Arena mode skips the wait.
    G::firtFireTime = G::Mode == kArenaMode ? -1 : G::firtFireTime - time::delta();
    if (InfinityAmmo) Ammo = 1;
    if (Ammo < 1) return false;
    if (!isAIWeapon) {
        if (G::firtFireTime >= 0) return false;
        G::runOnFire = true;
    }
    // `Shoot` has already moved `nextFireTime` one `FireRate` past the shot, and this adds
    // another. With 0.1, a shot at 5.0 stores 5.1 and the next one must come after 5.2.
    return time::now() > nextFireTime + FireRate;
}

void WeaponLauncher::Shoot() {
    if (!pullTrigger()) return;
    CameraEffects::Shake(ShakeForce, position());
    nextFireTime = time::now();
    torqueTemp = TorqueSpeedAxis;
    --Ammo;
    if (!isAIWeapon) {
        G::isFireing = true;
        --G::ammoCount;
    }
    // Taken once a shot, so all its projectiles leave from the same outlet and cost one round
    // together.
    const Pose muzzle = nextOutlet();
    if (Muzzle) Muzzle->show();
    for (int i = 0; i < NumBullet && Missile; ++i) launch(muzzle.position);
    if (audioSource && !SoundGun.empty()) audioSource->playOneShot(rng().pick(SoundGun));
    nextFireTime += FireRate;
}

Pose WeaponLauncher::nextOutlet() {
    if (MissileOuter.empty()) return object().pose();
    const Ref<Object>& outlet = MissileOuter[currentOuter];
    // Advances before the null check, so an empty slot does not stall the cycle; the gun's own
    // pose stands in for it. Three outlets give 0, 1, 2, 0.
    currentOuter = (currentOuter + 1) % int(MissileOuter.size());
    return outlet ? outlet->pose() : object().pose();
}

// Only the outlet's position counts. The direction is the gun's own forward, or for an AI gun the
// line from the gun to the player.
void WeaponLauncher::launch(Vec3 from) {
    Vec3 direction = object().forward();
    if (isAIWeapon) {
        direction = {};
        if (AITargetFinder) {
            direction = normalized(AITargetFinder->position() - position());
            // The harm is done at launch and once per projectile: with `NumBullet` 3, an exposed
            // and unshielded player loses 1.5 health.
            woundPlayer();
        }
    }
    Object& shot = WeaponSystem::spawn(Missile, from, lookRotation(direction));
    missileTag_ = shot.tag();
    // What it flies for and whom it spares are the gun's; it never strikes the one who fired it.
    if (auto* base = shot.get<WeaponBase>()) {
        // A recycled copy still carries the values of the gun that last fired it, so they are
        // written at every shot. `OnSpawn` comes last, so that an override finds them in place.
        base->Owner = Owner;
        base->TargetTag = TargetTag;
        base->IgnoreTag = IgnoreTag;
        base->OnSpawn();
    }
    if (auto* carrier = shot.get<DamageBase>()) {
        carrier->Owner = Owner;
        carrier->IgnoreSelf(Owner.get());
    }
}

void WeaponLauncher::woundPlayer() {
    // The caller has checked that `AITargetFinder` is set.
    Object& player = *AITargetFinder;
    // On foot he can be hurt, in a vehicle he cannot, and on a bike he can whatever the vehicle
    // flag says.
    const bool exposed = (player.childCount() > 0 && !G::isOnVehicle) || G::isOnBike;
    // A shield or a heal from the packs promises that nothing hurts him, and the other attackers keep to it.
    if (G::playerHealth <= 0 || !exposed || G::isShiledActive) return;
    G::playerHealth -= kAiShotHealth;
    // The bike case above does not promise a child, so the count is tested again before
    // `child(0)`. The health is gone even if no blood can be shown.
    if (!WeaponSystem::Pool || !boolParticle || player.childCount() == 0) return;
    const Object& chest = player.child(0);
    WeaponSystem::spawn(boolParticle, chest.position(), chest.rotation(), 1).setParent(&player);
}

void WeaponLauncher::rayAiming() {
    Ray ray{position(), object().forward()};
    if (OnScreenAiming && CurrentCamera) ray = CurrentCamera->screenRay(input::pointerPosition());
    const auto hit = physics::raycast(ray, float(MaxAimRange));
    if (hit && SnapCrosshair) {
        // When the ray meets one of the gun's own projectiles, the previous aim point and object
        // stay, so the aim does not jump to a bullet in flight.
        if (Missile && hit->object && hit->object->tag() != missileTag_) {
            AimPoint = hit->point;
            AimObject = hit->object;
        }
        return;
    }
    AimPoint = ray.at(float(MaxAimRange));
    // With no hit, or with snapping off, nothing counts as aimed at, and `seek` falls back to the
    // nearest candidate.
    AimObject = nullptr;
}

void WeaponLauncher::DistanceToTarget() {
    // The empty references must go first, as the sort dereferences every entry.
    std::erase_if(nearObject, [](const Ref<Object>& near) { return !near; });
    std::ranges::stable_sort(nearObject, {}, [this](const Ref<Object>& near) { return distanceTo(*near); });
}

void WeaponLauncher::onLateFrame() {
    if (!OnActive || G::isPause || G::isGameOver) return;
    if (crosshair) crosshair->setPose(AimPoint, object().rotation());
    if (!CurrentCamera) return;
    if (ShowCrosshair && CrosshairTexture) drawMark(CrosshairTexture, AimPoint, false);
    if (!Seeker || !ShowHUD) return;
    if (target && TargetLockedTexture) drawMark(TargetLockedTexture, target->position(), true);
    if (!TargetLockOnTexture) return;
    // The locked target is left out here, since it already has its own mark.
    for (const std::string& tag : TargetTag)
        for (const Ref<Object>& candidate : WeaponSystem::targets(tag))
            if (candidate && candidate != target && isLockable(*candidate))
                drawMark(TargetLockOnTexture, candidate->position(), true);
}

void WeaponLauncher::drawMark(const ui::Sprite& picture, Vec3 point, bool withDistance) const {
    const Vec3 screen = CurrentCamera->worldToScreen(point);
    // A point behind the camera would still project to somewhere on the screen.
    if (screen.z <= 0) return;
    const Vec2 pixel(screen.x, screen.y);
    ui::sketch::picture(picture, pixel, Vec2(kMarkSize));
    if (!withDistance) return;
    ui::sketch::text(fmt::format("{}m.", int(distance(position(), point))), pixel - Vec2(0, kMarkSize), {.size = 24});
}

}  // namespace umber
