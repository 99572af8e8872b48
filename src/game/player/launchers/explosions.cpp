/*
 * Sets off blasts from onEnable, so enabling the object again repeats the blast. Both kinds start
 * with announceBlast; then one pushes the bodies already within its radius, and the other spawns
 * pieces with a random place, turn and push.
 */
#include "game/player/launchers/explosions.h"

#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "game/player/launchers/camera_effects.h"
#include "game/player/launchers/weapon_system.h"

namespace umber {
namespace {

constexpr float kBlastLift = 3;

}  // namespace

void announceBlast(Vec3 shake, Vec3 position, const std::vector<AudioClipPtr>& sounds) {
    CameraEffects::Shake(shake, position);
    if (!sounds.empty()) audio::playAt(rng().pick(sounds), position);
}

void Explosion::onEnable() {
    announceBlast(ShakeForce, position(), Sounds);
    std::vector<RigidBody*> pushed;
    for (const Collider* collider : physics::overlapSphere(position(), float(Radius))) {
        RigidBody* body = collider->body();
        // The overlap lists colliders, and a body with several would otherwise be pushed once for
        // each.
        if (!body || std::ranges::find(pushed, body) != pushed.end()) continue;
        pushed.push_back(body);
        body->addExplosionForce(float(Force), position(), float(Radius), kBlastLift);
    }
}

void ExplosionObject::onEnable() {
    announceBlast(ShakeForce, position(), Sounds);
    if (!Template) return;
    for (int i = 0; i < Num; ++i) {
        // Divided by ten below, these whole numbers place a piece at most 1 to each side, 1 below
        // or 2 above the centre.
        const Vec3 offset{rng().intBelow(-10, 10), rng().intBelow(-10, 20), rng().intBelow(-10, 10)};
        const Quat turn = euler(rng().range(0, 360), rng().range(0, 360), rng().range(0, 360));
        Object& piece = WeaponSystem::spawn(Template, position() + offset / 10.f, turn, LifeTimeObject);
        const int scale = RandomScale ? rng().intBelow(1, Scale) : Scale;
        // A fixed Scale of 0 leaves the piece at the scale it was spawned with.
        if (scale >= 1) piece.setLocalScale(Vec3(float(scale)));
        if (auto* body = piece.get<RigidBody>())
            body->addForce(
                {rng().range(-Force.x, Force.x), rng().range(-Force.y, Force.y), rng().range(-Force.z, Force.z)});
    }
}

}  // namespace umber
