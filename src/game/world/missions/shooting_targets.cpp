/*
 * Runs the targets of the shooting levels: melons round a man, a bike ridden on a loop, and
 * bottles. Hits on the man and the rider arrive as plain flags, which the frame handlers poll. A
 * shot rider passes through two components: BikeRiderDeathController empties the bike's hit
 * points, and BikeRide sees that and lets the bike fall.
 */
#include "game/world/missions/shooting_targets.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "game/core/state/global_constant.h"
#include "game/world/ai/city/status_in_game.h"

namespace umber {

void activateOBjects::onStart() {
    // With the waits in the routine, the puffs come 3 seconds after the start and the melons at
    // 3.5.
    callLater("ActivateStart", 2, [this] { startRoutine(ActivateObj()); });
}

Routine activateOBjects::ActivateObj() {
    co_await seconds(1);
    for (const Ref<Object>& puff : effect) puff->show();
    co_await seconds(0.5f);
    for (const Ref<Object>& melon : WatermelonObjects) melon->show();
}

void activateOBjects::onFrame() {
    if (GlobalConstant::isGameSuccess && !std::exchange(isclapping, true)) man->setBool("clap", true);
    if (isAlive) return;
    dropMelons();
    // While isAlive is false this line is reached every frame; without the pending check each
    // frame would ask for another popup.
    if (!isCallPending("FailPopUp")) callLater("FailPopUp", 4, [this] { Missionfail->show(); });
}

void activateOBjects::dropMelons() {
    for (const Ref<Object>& melon : WatermelonObjects) {
        if (!melon) continue;
        // This runs every frame once the man is shot, so a melon that already has a body must not
        // get a second one.
        if (!melon->get<RigidBody>()) melon->add<RigidBody>();
        if (melon->parent()) melon->setParent(nullptr);
    }
}

void BikeRiderDeathController::onFrame() {
    if (std::exchange(isDead, false)) status->hp = 0;
}

void BikeRide::onStart() {
    length_ = 0;
    for (std::size_t i = 0; i < points.size(); ++i) length_ += distance(points[i], points[(i + 1) % points.size()]);
    if (auto* body = get<RigidBody>()) body->setKinematic(true);
}

// Walks the pieces, taking the length of each off the distance. With pieces of 10 and 5 metres, 12
// leaves 2 on the second, which is 2 / 5 = 0.4 of the way. The last piece takes whatever remains,
// so rounding cannot run past the end. The heading returned is not normalized.
std::pair<Vec3, Vec3> BikeRide::along(float at) const {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 from = points[i], to = points[(i + 1) % points.size()];
        const float piece = distance(from, to);
        if (at <= piece || i + 1 == points.size()) return {lerp(from, to, at / std::max(piece, 1e-3f)), to - from};
        at -= piece;
    }
    return {position(), object().forward()};
}

void BikeRide::onFrame() {
    if (fallen_) return;
    if (status && status->hp <= 0) return fall();
    if (points.size() < 2 || length_ <= 0) return;
    const float step = speed * time::delta();
    travelled_ = std::fmod(travelled_ + step, length_);
    const auto [at, heading] = along(travelled_);
    // Look a little ahead, so that the bike swings round a corner rather than snapping to the next piece.
    const auto [ahead, unused] = along(std::fmod(travelled_ + 1.5f, length_));
    Vec3 facing = ahead - at;
    facing.y = 0;
    if (squaredLength(facing) < 1e-4f) facing = heading;
    object().setPose(at, lookRotation(facing));
    // Distance over radius gives radians: 0.12 metres on a 0.33 metre wheel turns it about 20.8
    // degrees.
    spin_ = std::fmod(spin_ + step / wheelRadius * 180 / kPi, 360.f);
    for (const Ref<Object>& wheel : wheels) wheel->setLocalRotation(euler(spin_, 0, 0));
}

void BikeRide::fall() {
    fallen_ = true;
    if (auto* body = get<RigidBody>()) {
        // A kinematic body does not respond to forces, so it is released before the pushes below.
        body->setKinematic(false);
        const Vec3 heading = along(travelled_).second;
        body->addForce(normalized(heading) * speed, ForceMode::VelocityChange);
        body->addTorque(object().forward() * 2.5f, ForceMode::VelocityChange);
    }
    if (!thrownRider) return;
    // Down on the ground beside the bike, facing the way it went.
    thrownRider->setParent(nullptr);
    thrownRider->setPose(position() + object().right() * 0.9f, lookRotation(flattened(object().forward())));
    thrownRider->show();
}

void BottleEffectController::BottleBlast() {
    if (++GlobalConstant::totalKill >= GlobalConstant::targetKill) GlobalConstant::isGameSuccess = true;
    paticleEffect->show();
    // Detached first, or the effect would go with the bottle; it lives on for 4 seconds.
    paticleEffect->setParent(nullptr);
    destroy(*paticleEffect, 4);
    destroy(object());
}

}  // namespace umber
