/*
 * Builds every gun in the player's hands from a table indexed by gun id. The model decides which
 * of three controllers a gun gets: pistol, launcher or automatic. Each of those builders sets up
 * its own bullets and returns the common base, on which addGun fills in what all guns share.
 * Impacts, tracers and rockets are templates, so their builders run later and must carry their
 * values with them. The finished guns are hidden and pushed in id order, which makes the list's
 * index the gun's id.
 */
#include "content/catalogue/catalogue.h"
#include "content/effects/effects.h"
#include "content/effects/emitters.h"
#include "content/sounds/sounds.h"
#include "content/templates/player/player.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "game/core/effects/combat_effects.h"
#include "game/core/layers.h"
#include "game/core/props/prop_motions.h"
#include "game/core/settings/settings.h"
#include "game/player/control/character_info.h"
#include "game/player/control/third_person_user_control.h"
#include "game/player/guns/mini_gun_player_controller.h"
#include "game/player/guns/pistol_player_controller.h"
#include "game/player/guns/rpg_player_controller.h"

namespace umber::content {
namespace {

using namespace palette;
using effects::kFlameOrange, effects::kFlameYellow, effects::kWhiteHot;

struct GunRow {
    float fireRate;  ///< Seconds between shots, in whole physics steps less a little.
    int clipSize;
    float damage;  ///< The pistol's and the launcher's are their own.
    float fov;     ///< Degrees while aiming; below 25 brings up the scope.
    Sound shot;
    // One number keeps a gun's effects in proportion, so raising it enlarges all of them together.
    float punch;  ///< Scale of the flash, the tracer and the impact.
    Color glow;   ///< Of the flash and the tracer.
    // Takes effect just when the player's own auto-fire setting is on as well.
    bool autoFire = false;
};

/// By gun id.
const GunRow kGuns[kGunCount] = {
    {0.115f, 30, 22, 38, Sound::RifleShot, 1, kFlameYellow},
    {0.075f, 40, 17, 42, Sound::SmgShot, 0.8f, kLime, true},
    {0.3f, 12, 0, 44, Sound::PistolShot, 0.75f, kWhiteHot},
    {0.175f, 24, 38, 32, Sound::HeavyRifleShot, 1.3f, kRed},
    {0.99f, 5, 110, 14, Sound::SniperShot, 1.7f, kSky},
    {0.055f, 120, 24, 46, Sound::MinigunShot, 1.5f, kFlameOrange},
    {0.04f, 1, 0, 42, Sound::RocketLaunch, 2.4f, kFlameOrange},
};

constexpr float kRocketSpeed = 42;  ///< Metres a second.

// Particles start as the glow mixed with 35% of white heat and cool to the pure glow.
void recolor(ParticleSystem& particles, Color glow) {
    particles.style.color = lerp(glow, kWhiteHot, 0.35f);
    particles.style.endColor = glow;
}

// The flash is a child of the muzzle and has two particle systems, its own and that of its Burst
// child, so both are recoloured. It starts hidden, and its timer puts it out again 0.1 seconds
// into a shot.
Object& addFlash(Object& muzzle, const GunRow& row) {
    Object& flash = effects::addMuzzleFlash(muzzle);
    flash.setLocalScale(Vec3(row.punch));
    recolor(flash.require<ParticleSystem>(), row.glow);
    recolor(flash.findChild("Burst")->require<ParticleSystem>(), row.glow);
    flash.add<ObjectGetFalseWithTime>(0.1f);
    flash.hide();
    return flash;
}

/// An effect of that gun's size with a sound, which goes back to its pool or else is destroyed.
Template hitEffect(std::string name, float size, bool pooled, Sound noise, void (*addLooks)(Object&)) {
    // The values are captured by copy, because the template outlives this call.
    return {std::move(name), [=](Object& root) {
                Object& looks = root.addChild("Looks");
                // The scale is put on a child, which leaves the root with the sound at its normal
                // size.
                looks.setLocalScale(Vec3(size));
                addLooks(looks);
                auto& source = root.add<AudioSource>(sound(noise));
                // Playing on enable means that a pooled effect is heard again each time it is
                // brought back.
                source.playsOnEnable = source.spatial = true;
                source.volume = 0.5f;
                root.add<waitAndDestroy>(2.5f, pooled);
            }};
}

void addHitEffects(PlayerGun& gun, const GunRow& row, bool pooled) {
    const std::string& name = gun.object().name();
    // Grows with the punch from a base of 0.6, so that weak guns still show: the pistol's 0.75
    // gives 1.2 and the sniper's 1.7 gives 1.96.
    const float size = 0.6f + 0.8f * row.punch;
    // The sparks are never pooled, whatever the caller asks for; the flag reaches just the blood
    // and the impact below. The gun's name goes into each template's name because the size differs
    // between guns.
    gun.robotHitEffect =
        hitEffect(name + "Sparks", size, false, Sound::Ricochet, [](Object& looks) { effects::addSparks(looks); });
    gun.humanHitEffect =
        hitEffect(name + "Blood", size, pooled, Sound::BulletHitFlesh, [](Object& looks) { effects::addBlood(looks); });
    gun.defualtHitEffect = hitEffect(name + "Impact", size, pooled, Sound::Ricochet, [](Object& looks) {
        effects::addImpact(looks);
        effects::addBulletHole(looks);
    });
}

void takeGrips(PlayerGun& gun) {
    gun.leftIk = gun.object().findChild("GripLeft");
    gun.rightIk = gun.object().findChild("GripRight");
}

PlayerGun& addAutomatic(Object& weapon, const GunRow& row) {
    auto& gun = weapon.add<MiniGunPlayerController>();
    gun.damage = row.damage;
    // Needs both the gun's row and the setting, so the setting alone does not turn the other guns
    // automatic.
    gun.isAutoFire = row.autoFire && Settings::autoFire;
    // A model with a Spinner child is what makes a gun a minigun here; no id is checked.
    if (Object* barrels = weapon.findChild("Spinner")) {
        gun.isMiniGun = true;
        gun.miniGunRotateSpeed = barrels->add<RotateObject>();
    }
    // One tracer system stays on the weapon for all its shots, whereas the pistol and the launcher
    // make a new object from a template.
    gun.dummyBullet = effects::addTracer(weapon).require<ParticleSystem>();
    gun.dummyBullet->style.size = 0.09f * row.punch;
    recolor(*gun.dummyBullet, row.glow);
    takeGrips(gun);
    addHitEffects(gun, row, true);
    return gun;
}

PlayerGun& addPistol(Object& weapon, const GunRow& row) {
    // The row's damage is not read here, which is why the pistol's is 0 in the table.
    weapon.add<PistolTrigger>();
    auto& gun = weapon.add<PistolPlayerController>();
    gun.inaccuracy = 0.008f;
    gun.dummyBullet = {"PistolTracer", [](Object& root) {
                           effects::addBulletStreak(root).setLocalPosition(kForward * 0.6f);
                           root.add<DummyBulletMove>(90);
                           root.add<DestroyObject>(0.6f);
                       }};
    addHitEffects(gun, row, false);
    return gun;
}

void buildRocketBlast(Object& root) {
    effects::addExplosion(root);
    auto& source = root.add<AudioSource>(sound(Sound::Explosion));
    source.playsOnEnable = source.spatial = true;
    source.earshot = {30, 250};
    root.add<ParticleCollisionController>().radius = 2;
    // Smoke rises from the crater a moment after the fireball.
    Object& smoke = effects::addSmoke(root);
    // A short run, so that the last puffs have faded before the blast clears itself away.
    ParticleStyle& puffs = smoke.require<ParticleSystem>().style;
    puffs.looping = false;
    puffs.duration = 2.2f;
    // Hidden here and handed to ActiveOtherParticle, which brings it up later.
    smoke.hide();
    root.add<ActiveOtherParticle>().Obj = smoke;
    // One buzz of the device for the bang.
    Object& rumble = root.addChild("Rumble");
    rumble.add<VibrateDevice>();
    rumble.add<ObjectGetFalseWithTime>(0.5f);
    // Loose things about the blast are thrown clear; the blast clears itself away after.
    auto& push = root.add<ExplosionForce>();
    // The push is centred on the blast's own root.
    push.powerRadius = root;
    push.radius = 6;
    push.power = 400;
}

void buildRocket(Object& root) {
    effects::addRocketTrail(*addRocket(root).findChild("Exhaust"));
    auto& flight = root.add<RocketMove>();
    flight.speed = kRocketSpeed;
    // The boundary is included so that a rocket which hits nothing else still bursts at the edge
    // of the world.
    flight.layer = layers::kShootable | LayerMask::of({layers::kBoundary});
    flight.hitEffect = {"RocketBlast", buildRocketBlast};
}

PlayerGun& addLauncher(Object& weapon, Object& leftHand) {
    auto& gun = weapon.add<RPGPlayerController>();
    gun.inaccuracy = 0.004f;
    gun.dummyBullet = {"Rocket", buildRocket};
    // Two rockets are involved: the one in the tube is part of the weapon's model, and the one for
    // reloading is a separate model in the left hand, hidden until it is needed.
    gun.gunRocket = weapon.findChild("Rocket");
    gun.reloadRocket = addRocket(leftHand);
    gun.reloadRocket->hide();
    takeGrips(gun);
    return gun;
}

Object& addGun(ThirdPersonUserControl& control, int id) {
    const GunRow& row = kGuns[id];
    const WeaponModel model = gunModel(id);
    Object& weapon = addWeapon(*control.rightHandGuns, model);
    // All three builders return PlayerGun&, so everything below applies to any kind of gun.
    PlayerGun& gun = model == WeaponModel::Pistol           ? addPistol(weapon, row)
                     : model == WeaponModel::RocketLauncher ? addLauncher(weapon, *control.leftHandGuns)
                                                            : addAutomatic(weapon, row);
    gun.parent = control;
    gun.layer = layers::kShootable;
    // Set before the flash and the anchors, which both use it. The model must have a Muzzle child,
    // since the flash is attached to it at once.
    gun.spawnPoint = weapon.findChild("Muzzle");
    gun.muzzleFlash = addFlash(*gun.spawnPoint, row);
    gun.fireRate = row.fireRate;
    gun.clipSize = row.clipSize;
    // The sniper's 14 is the one value in the table below 25, so that gun alone brings up the
    // scope.
    gun.FOV = row.fov;
    gun.Sound = weapon.add<AudioSource>();
    gun.fireSound = sound(row.shot);
    gun.reloadSound = sound(Sound::Reload);

    auto& anchors = weapon.add<WeaponRef>();
    anchors.leftHand = weapon.findChild("GripLeft");
    anchors.rightHand = weapon.findChild("GripRight");
    anchors.muzzle = gun.spawnPoint;
    // Guns start out of sight, which is why searches for them have to include inactive objects.
    weapon.hide();
    return weapon;
}

}  // namespace

void addPlayerGuns(ThirdPersonUserControl& control) {
    for (int id = 0; id < kGunCount; ++id) control.GunsObjects.push_back(addGun(control, id));
}

}  // namespace umber::content
