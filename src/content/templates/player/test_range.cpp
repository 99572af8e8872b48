/*
 * Supplies the templates for a shooting range: a turret that can be manned and a drum that blows
 * up. The turret's head carries three launchers, which fire a homing missile, a beam and a chain
 * of beams. The templates nest: the chain spawns beams and a beam leaves an impact, while a
 * missile ends in a blast that throws shards. The drum bursts with that same blast. Spawned
 * objects carry an ObjectPool, so that they are reused rather than built for each shot.
 */
#include "content/templates/player/test_range.h"

#include "content/effects/effects.h"
#include "content/kit/mesh_builder.h"
#include "content/models/weapons/small_model.h"
#include "content/models/weapons/weapon_models.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "game/core/layers.h"
#include "game/core/props/prop_motions.h"
#include "game/player/launchers/damage.h"
#include "game/player/launchers/explosions.h"
#include "game/player/launchers/projectiles.h"
#include "game/player/launchers/turret_seat.h"
#include "game/player/launchers/weapon_controller.h"
#include "game/player/launchers/weapon_launcher.h"
#include "game/player/launchers/weapon_system.h"

namespace umber::content {
namespace {

constexpr float kMuzzleHeight = 1.1f;  ///< Metres above the mount's foot, below the eye of the one who mans it.

void modelMount(MeshBuilder& m) {
    m.color(palette::kGunmetal).cylinder({}, {0, 0.6f, 0}, 0.4f, 12);
    m.color(palette::kSteel).box({0, 0.7f, 0}, {1.2f, 0.2f, 1}, 0.05f);
}

void modelHead(MeshBuilder& m) {
    m.color(palette::kOlive).box({0, 0, 0}, {0.8f, 0.4f, 0.9f}, 0.08f);
    m.color(palette::kGunmetal);
    // One barrel is modelled and mirrored across the middle, giving a pair at 0.25 to either side;
    // the outlets in buildTurret use the same offset.
    m.mirrored([&] { m.cylinder({0.25f, 0, 0.3f}, {0.25f, 0, 1.5f}, 0.08f, 8); });
    m.cylinder({0, 0.12f, 0.3f}, {0, 0.12f, 1.1f}, 0.05f, 6);
}

void modelDrum(MeshBuilder& m) {
    m.color(palette::kRed).cylinder({}, {0, 1.1f, 0}, 0.4f, 14);
    m.color(palette::kYellow);
    // The bands' radius of 0.41 is just over the drum's 0.4, so they stand out from its side.
    for (const float height : {0.25f, 0.85f}) m.torus({0, height, 0}, kUp, 0.41f, 0.03f, 14, 4);
}

void modelShard(MeshBuilder& m) {
    m.color(palette::kRed).box({}, {0.12f, 0.05f, 0.09f});
}

AudioSource& addVoice(Object& object) {
    auto& voice = object.add<AudioSource>();
    voice.spatial = true;
    return voice;
}

/// What is left where a hit or a blast lands, handed back to the pool after a second.
Template impactTemplate() {
    return {"RangeImpact", [](Object& root) {
                root.add<ObjectPool>().LifeTime = 1;
                effects::addSparks(root);
                effects::addImpact(root);
            }};
}

Template shardTemplate() {
    return {"RangeShard", [](Object& root) {
                root.setLayer(layers::kProjectile);
                root.add<ObjectPool>();
                addSmallModel(root, "Shard", modelShard);
                // The same size as the shard's mesh; change the two together.
                root.add<BoxCollider>(Vec3(0.12f, 0.05f, 0.09f));
                root.add<RigidBody>(2);
            }};
}

Template blastTemplate() {
    return {"RangeBlast", [](Object& root) {
                // Three seconds leave room for the fire, the shockwave and the sound to play out
                // before the blast is taken back.
                root.add<ObjectPool>().LifeTime = 3;
                effects::addExplosion(root);
                effects::addShockwave(root);
                auto& push = root.add<Explosion>();
                push.Force = 600;
                push.Radius = 6;
                push.Sounds = {sound(Sound::Explosion)};
                auto& debris = root.add<ExplosionObject>();
                // Ten shards are thrown from this template, with a stronger force upward, 500,
                // than to the sides, 300.
                debris.Template = shardTemplate();
                debris.Num = 10;
                debris.Scale = 1;
                debris.Force = {300, 500, 300};
                debris.Sounds = {sound(Sound::Ricochet)};
            }};
}

/// A hit-scan beam: it strikes at once, leaves its line for a moment and goes back to the pool.
Template beamTemplate() {
    return {"RangeBeam", [](Object& root) {
                // The same 0.15 seconds as the ray's own life below, so that the line and its
                // object go together.
                root.add<ObjectPool>().LifeTime = 0.15f;
                auto& ray = root.add<RayShoot>();
                ray.Damage = 34;
                ray.LifeTime = 0.15f;
                ray.Range = 400;
                ray.Explosion = impactTemplate();
                // The beam's visual is a child with a LineRenderer, and the ray is given that
                // renderer to draw its path.
                ray.Trail = effects::addLaserBeam(root, palette::kSky).get<LineRenderer>();
            }};
}

Template chainTemplate() {
    return {"RangeChain", [](Object& root) {
                root.add<ObjectPool>().LifeTime = 0.3f;
                auto& chain = root.add<ChainDamage>();
                // The chain does its harm through ordinary beams, so changing the beam's damage or
                // range changes the chain's too.
                chain.ChainObject = beamTemplate();
                chain.NumberChain = 3;
                chain.Distance = 80;
                chain.Direction = 0.6f;
            }};
}

Template missileTemplate() {
    return {"RangeMissile", [](Object& root) {
                root.setLayer(layers::kProjectile);
                root.add<ObjectPool>();
                addRocket(root);
                effects::addRocketTrail(root);
                root.add<SphereCollider>(0.15f);
                // Without gravity the missile holds its line, and the steering alone bends its
                // path.
                root.add<RigidBody>(5).setUseGravity(false);
                auto& flight = root.add<MoverMissile>();
                // Its speed is taken per step, so this is about 40 m/s.
                flight.Speed = flight.SpeedMax = 2000;
                flight.Noise = Vec3(0.5f);
                flight.Seeker = true;
                flight.DistanceLock = 120;
                flight.TargetLockDirection = 0.6f;
                flight.Damping = 4;
                // At about 40 m/s, six seconds carry it some 240 m, twice the distance at which it
                // can lock on.
                flight.LifeTime = 6;
                auto& blast = root.add<Kestrel::Damage>();
                blast.Explosive = true;
                // The base must be named, because plain blast.Damage would find the class's own
                // name, which hides the inherited field.
                blast.DamageBase::Damage = 60;
                blast.DamageRadius = 4;
                blast.ExplosionRadius = 5;
                blast.ExplosionForce = 400;
                blast.Effect = {blastTemplate()};
            }};
}

// The head must already be a child of the turret, because its parent is taken as the owner. The
// launcher sits 1.55 in front of the head, just past the barrels' ends at 1.5, and starts with a
// full clip.
WeaponLauncher& addLauncher(Object& head, std::string name, Template missile, float fireRate, int clip) {
    Object& gun = head.addChild(std::move(name), {0, 0, 1.55f});
    addVoice(gun);
    auto& launcher = gun.add<WeaponLauncher>();
    launcher.Missile = std::move(missile);
    launcher.FireRate = fireRate;
    launcher.Ammo = launcher.AmmoMax = clip;
    launcher.ReloadTime = 1.5f;
    launcher.CrosshairTexture = ui::Sprite::icon("crosshairs", palette::kSnow);
    launcher.TargetLockOnTexture = ui::Sprite::icon("target", palette::kYellow);
    launcher.TargetLockedTexture = ui::Sprite::icon("crosshairs-gps", palette::kRed);
    launcher.SoundReloading = sound(Sound::Reload);
    launcher.SoundReloaded = sound(Sound::ReloadDone);
    launcher.ShakeForce = {0, 0.6f, 0};
    // The mount stands under the range's own root, which would otherwise count as the shooter.
    launcher.Owner = head.parent();
    return launcher;
}

void buildTurret(Object& root) {
    root.setTag("Turret");
    addSmallModel(root, "Mount", modelMount);
    // Matches the mount's model, whose slab is centred at 0.7 and 0.2 thick: its top is at 0.8,
    // the height of this box.
    root.add<BoxCollider>(Vec3(1.2f, 0.8f, 1), Vec3(0, 0.4f, 0));

    // Left alone it sweeps the range slowly; manned, it looks where the camera looks.
    Object& head = root.addChild("Head", {0, kMuzzleHeight, 0});
    addSmallModel(head, "Barrels", modelHead);
    head.add<Fesk_rotate>(Vec3(0, 12, 0));

    // All three launchers are children of the head, so they turn with it both on the idle sweep
    // and when manned.
    WeaponLauncher& cannon = addLauncher(head, "Cannon", missileTemplate(), 0.4f, 4);
    cannon.Seeker = true;
    cannon.AimDirection = 0.9f;
    cannon.DistanceLock = 120;
    cannon.TimeToLock = 1;
    cannon.SoundGun = {sound(Sound::RocketLaunch)};
    // One outlet lies in front of each barrel, 0.1 beyond its end, so that missiles appear clear
    // of the model.
    for (const float side : {-0.25f, 0.25f}) cannon.MissileOuter.emplace_back(head.addChild("Outlet", {side, 0, 1.6f}));
    cannon.Muzzle = effects::addMuzzleFlash(cannon.object());

    WeaponLauncher& beam = addLauncher(head, "Beam", beamTemplate(), 0.06f, 30);
    beam.SoundGun = {sound(Sound::Laser)};
    beam.Muzzle = effects::addMuzzleFlash(beam.object());
    // The model is found by the name it was given above, so it has to be added before this line.
    // Firing the beam spins it about its long axis, z.
    beam.TorqueObject = head.findChild("Barrels");
    beam.TorqueSpeedAxis = {0, 0, 720};

    WeaponLauncher& chain = addLauncher(head, "Chain", chainTemplate(), 0.25f, 8);
    chain.SoundGun = {sound(Sound::CannonShot)};
    chain.Muzzle = effects::addMuzzleFlash(chain.object());

    // No launchers are handed to it here; they are already in place beneath the root when it is
    // added.
    auto& slots = root.add<WeaponController>();
    slots.ShowCrosshair = true;
    auto& handle = root.add<GunHanddle>();
    handle.weapon = slots;

    // The seat's box runs from 2.6 to 0.6 behind the middle, and the mount's back is at 0.5, so
    // whoever walks up to it can stand inside. The seat reaches the weapons through the handle,
    // and the handle through the slots.
    Object& seat = root.addChild("TurretSeat", {0, 0, -1.6f});
    seat.setLayer(layers::kTrigger);
    seat.add<BoxCollider>(Vec3(2.4f, 2, 2), Vec3(0, 1, 0)).setTrigger(true);
    auto& manning = seat.add<TurretSeat>();
    manning.handle = handle;
    manning.head = head;
}

}  // namespace

Template turretTemplate() {
    return {"TestTurret", buildTurret};
}

Template rangeTargetTemplate() {
    return {"RangeTarget", [](Object& root) {
                root.setTag("Enemy");
                addSmallModel(root, "Drum", modelDrum);
                // Raised by half its height of 1.1 to stand on the same base as the drum's model.
                root.add<CapsuleCollider>(0.4f, 1.1f, Vec3(0, 0.55f, 0));
                auto& hits = root.add<DamageManager>();
                // By the figures above, two missiles of 60 or three beams of 34 use this up.
                hits.HP = 100;
                hits.Effect = blastTemplate();
            }};
}

}  // namespace umber::content
