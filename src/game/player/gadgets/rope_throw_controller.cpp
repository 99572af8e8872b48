/*
 * Turns the player's rope, jump, slam and magic moves into animation triggers, timed calls and
 * changes to shared state. A wall throw runs from ThrowRope through aim and a short wait to
 * RopeThrowCheck, then the fly routine, and ends in ReachedOnHitPoint, with the player's normal
 * control off until he comes down. A pull goes through StartRopeDrawPulling, StartPulling and
 * StopPulling instead, and the last of these clears the pull's flags. The stages talk through
 * member flags and GlobalConstant, so a stage that ends early has to clear both. The frame
 * callbacks watch for death and for landing, and redraw the rope. Two small components for beams
 * and drifting effects stand beside it.
 */
#include "game/player/gadgets/rope_throw_controller.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "game/core/layers.h"
#include "game/core/host/game_controller.h"
#include "game/core/state/global_constant.h"
#include "game/player/control/third_person_character.h"
#include "game/player/control/third_person_user_control.h"
#include "game/player/health/health_controller.h"
#include "game/vehicles/driving/drivetrain.h"
#include "game/vehicles/traffic/ai_vehicle.h"
#include "game/world/ai/city/status_in_game.h"

namespace umber {
namespace {

using G = GlobalConstant;

// Compared with the layer of the object whose collider was hit, not that of the body it belongs
// to.
constexpr int kWallLayers[] = {12, 23};
constexpr int kPeopleLayer = 15, kVehicleLayer = 16;
constexpr float kWallGap = 0.45f;  ///< Metres between the wall and the middle of a clinging body.
constexpr float kBodyMiddle = 0.9f;  ///< Metres from his feet to his middle, which the rope holds.
constexpr float kSlamRadius = 3, kLandingRadius = 3;

void showButton(const Ref<ui::Button>& button, bool shown) {
    if (button) button->object().setActive(shown);
}

}  // namespace

// References that are already set are kept; only empty ones are looked up on this object.
void RopeThrowController::onStart() {
    if (!anim) anim = get<Animator>();
    if (!rb) rb = get<RigidBody>();
    if (!TPcharacter) TPcharacter = get<ThirdPersonCharacter>();
    if (!asource) asource = get<AudioSource>();
    if (RayCasterBtn) RayCasterBtn->clicked.subscribe(*this, &RopeThrowController::ThrowRope);
    if (jumpToGroundBtn) jumpToGroundBtn->clicked.subscribe(*this, &RopeThrowController::JumpToGround);
    if (hitDownBtn) hitDownBtn->clicked.subscribe(*this, &RopeThrowController::HitDowmEffect);
    showButton(jumpToGroundBtn, false);
    if (Trails) Trails->hide();
    clearRope();
}

// Either record is enough: the component's own flag, or the shared health figure at zero or below.
bool RopeThrowController::playerDead() const {
    const auto* health = get<HealthController>();
    return (health && health->isDead) || G::playerHealth <= 0;
}

void RopeThrowController::playSound(const std::shared_ptr<const AudioClip>& clip) const {
    if (asource && clip) asource->playOneShot(clip);
}

// Two equal points make a line of no length, so the rope vanishes while the renderer stays on.
void RopeThrowController::clearRope() {
    if (lineRender) lineRender->points = {Vec3(0), Vec3(0)};
}

// Switching off works in any state, but switching on is refused for a dead player, so a caller
// can't count on gravity and control being back afterwards.
void RopeThrowController::switchPlayer(bool on, bool withButton) {
    // A dead player gets nothing back: the revive does that.
    if (on && playerDead()) return;
    if (auto* health = get<HealthController>()) health->setEnabled(on);
    if (rb) rb->setUseGravity(on);
    if (auto* foot = get<ThirdPersonUserControl>()) foot->setEnabled(on);
    if (withButton) showButton(longJumpBtn, on);
}

void RopeThrowController::EnableDisableScripsForLongJump(bool on) {
    switchPlayer(on, false);
}

// Only the heading changes, as the height is dropped first. A point straight above or below leaves
// no direction to normalise, so he keeps his facing.
void RopeThrowController::lookAt(Vec3 point) {
    Vec3 way = point - object().position();
    way.y = 0;
    if (length(way) > 1e-3f) object().setRotation(lookRotation(normalized(way)));
}

void RopeThrowController::level() {
    const Vec3 angles = object().eulerAngles();
    object().setRotation(euler(0, angles.y, 0));
}

// The result is left in member fields: ThrowRope ignores the returned value and reads isRopeThrow
// and isPullObject.
bool RopeThrowController::aim() {
    if (!cam) return false;
    const auto hit = physics::raycast(cam->position(), cam->forward(), kInfinity, layer, Triggers::Ignore);
    if (!hit || !hit->object) return false;
    // A collider may sit on a part of a larger body. The pull needs the whole body, while the
    // layer is read from the part that was hit.
    Object& target = hit->bodyObject ? *hit->bodyObject : *hit->object;
    const int hitLayer = hit->object->layer();
    if (std::ranges::count(kWallLayers, hitLayer) > 0) {
        hitPoint = hit->point;
        hitNormal = hit->normal;
        // The flight is a straight line from him to the wall: a wall that the camera sees over a rise, or past a
        // corner, would have him carried through the ground or whatever stands between.
        const Vec3 middle = object().position() + kUp * kBodyMiddle;
        // hitPoint and hitNormal must be stored before this test, because flightEnd reads them.
        // Adding the body's middle back to the feet gives a line that stops 0.45 m short of an
        // upright wall, so the wall aimed at does not block its own throw.
        if (physics::linecast(middle, flightEnd() + kUp * kBodyMiddle, layer | layers::kGround, Triggers::Ignore)) {
            isRopeThrow = false;
            currentTransform = {};
            return false;
        }
        currentBuilding = hit->object;
        // A throw is raised only for an object other than the last wall accepted. The blocked case
        // above empties currentTransform, so the same wall counts as new once the way is clear.
        if (currentTransform.get() != hit->object.get()) {
            isRopeThrow = isClimb = true;
            currentTransform = hit->object;
        }
        currentLayer = hitLayer;
        return true;
    }
    if (hitLayer == kPeopleLayer || hitLayer == kVehicleLayer) {
        // Nothing can be pulled from a wall, so such a throw leaves nothing behind for the next one.
        if (isOnWall || startPulling) return false;
        hitPoint = hit->point;
        currentBuilding = hit->object;
        // One marker at a time: the one from an earlier catch goes before the next is made.
        if (marker) destroy(*marker);
        if (hitMarker) marker = instantiate(hitMarker, hit->point, {}, &target);
        pulledObject = target;
        isPullObject = isRopeThrow = true;
        return true;
    }
    return false;
}

// A wall throw books its own flight 0.2 s ahead. A pull only starts the animation here and books
// nothing.
void RopeThrowController::ThrowRope() {
    if (!ableToThrow || isFly || playerDead()) return;
    aim();
    if (!isRopeThrow) return;
    if (isPullObject) {
        if (isOnWall) return;
        anim->setTrigger("RopeThrow");
        playSound(RopeThrowSnd);
        lookAt(hitPoint);
        return;
    }
    playSound(RopeThrowSnd);
    lookAt(hitPoint);
    callLater("RopeThrowCheck", 0.2f, &RopeThrowController::RopeThrowCheck);
}

void RopeThrowController::RopeThrowCheck() {
    // Two throws within the wait would start two flights, each setting his place.
    if (isFly) return;
    anim->setTrigger("Fly");
    isFly = true;
    isOnWall = false;
    if (Trails) Trails->show();
    switchPlayer(false);
    rb->setKinematic(true);
    rb->setKinematic(false);
    G::isFlying = true;
    isGetTarget = false;
    anim->setBool("IsNotGetTarget", false);
    // The id is kept so that letGo can stop the flight halfway.
    flight_ = startRoutine(fly());
}

// Normalised after the height is dropped, so a leaning wall still gives a full step outward: a
// normal of (0.6, 0.8, 0) becomes (1, 0, 0), not (0.6, 0, 0).
Vec3 RopeThrowController::wallOutward() const {
    return length(hitNormal) > 0.5f ? normalized(Vec3(hitNormal.x, 0, hitNormal.z)) : -object().forward();
}

// With a hit at (0, 10, 0) and outward (0, 0, 1), his feet end at (0, 9.1, 0.45) and his middle is
// level with the hit.
Vec3 RopeThrowController::flightEnd() const {
    return hitPoint + wallOutward() * kWallGap - kUp * kBodyMiddle;
}

Routine RopeThrowController::fly() {
    // Along the rope to the wall, however the animation looks; the flight always ends on the wall.
    const Vec3 start = object().position();
    // Direction and end are worked out once, before he moves, so the whole flight follows one
    // straight line.
    const Vec3 normal = wallOutward();
    const Vec3 end = flightEnd();
    // At 28 m/s a 14 m rope takes 0.5 s. Below 4.2 m the floor of 0.15 s applies, which also keeps
    // the division in the loop from meeting zero when he is already there.
    const float seconds = std::max(0.15f, length(end - start) / flySpeed);
    for (float t = 0; t < 1; t += time::delta() / seconds) {
        object().setPosition(start + (end - start) * std::min(t, 1.f));
        // The body is not kinematic in flight, so speed picked up from physics would add to the
        // positions set here.
        rb->setVelocity({});
        co_await nextFrame();
    }
    // The loop's last step falls short of the end by up to a frame's travel, so the exact place is
    // set here.
    object().setPosition(end);
    if (length(normal) > 0.5f) object().setRotation(lookRotation(-normal));
    // Cleared before the arrival is handled, so letGo has no finished routine to stop.
    flight_ = RoutineId::None;
    ReachedOnHitPoint();
}

// Health, gravity and foot control stay off while he hangs; comeDown gives them back. Until then
// onFrame holds his velocity at zero.
void RopeThrowController::ReachedOnHitPoint() {
    isRopeThrow = isFly = false;
    isOnWall = onlyOnce1 = true;
    rb->setKinematic(true);
    G::isFlying = false;
    G::onThaWall = true;
    clearRope();
    anim->setTrigger("IdleOnWall");
    rb->setKinematic(false);
    rb->setVelocity({});
    if (Trails) Trails->hide();
    if (trailJumpingToGround) trailJumpingToGround->hide();
    if (character) character->setLocalRotation({});
    showButton(jumpToGroundBtn, true);
    callLater("GetRotation", 0.5f, &RopeThrowController::GetRotation);
}

void RopeThrowController::GetRotation() {
    isGetStartRotation = true;
    log::debug("calling here is getroation True");
}

void RopeThrowController::JumpToGround() {
    // He faces the wall while hanging, so a half turn sends him away from it. It must come before
    // comeDown, which clears isOnWall.
    if (isOnWall) object().rotateBy({0, 180, 0});
    comeDown();
    clearRope();
    onlyOnce = true;
    showButton(jumpToGroundBtn, false);
}

// The flags are cleared even when switchPlayer refuses a dead player, so nobody stays marked as on
// the wall.
void RopeThrowController::comeDown() {
    switchPlayer(true);
    isOnWall = isRopeThrow = isFly = false;
    G::isFlying = G::onThaWall = false;
    anim->setTrigger("IsGrounding");
    if (Trails) Trails->hide();
    level();
}

// The same descent as JumpToGround but without the half turn, and with the capsule switched on.
void RopeThrowController::IsOnWallFalse() {
    comeDown();
    onlyOnce = true;
    if (auto* capsule = get<CapsuleCollider>()) capsule->setEnabled(true);
    showButton(jumpToGroundBtn, false);
}

// Only the capsule is touched; isOnWall keeps its value.
void RopeThrowController::PutOffIsOnWall() {
    if (auto* capsule = get<CapsuleCollider>()) capsule->setEnabled(true);
}

void RopeThrowController::JumpGroundDelay() {
    anim->setTrigger("IsJumpToGroundTrigger");
}

void RopeThrowController::JumpLowerGroundDelay() {
    anim->setTrigger("IsJumpToGroundLowDistace");
}

void RopeThrowController::MoveUp() {
    if (!isOnWall) return;
    anim->setTrigger("MoveUp");
    // The step goes 2 m along his own up axis and moves him directly, so the velocity that onFrame
    // zeroes on the wall does not hold him back.
    callLater("MoveUpStep", 0.2f, [this] { object().moveBy(object().toWorldDirection({0, 2, 0})); });
}

void RopeThrowController::GetHit() {
    if (hitParticle) hitParticle->show();
    anim->setTrigger("GetHit");
    gethitStopper = isLongJump = isJumpEnd = false;
    // Cancelling first makes a second hit within 0.2 s restart the wait instead of queueing
    // another descent.
    cancelCall("JumpToGround");
    callLater("JumpToGround", 0.2f, &RopeThrowController::JumpToGround);
    cancelCall("EndJump");
    cancelCall("EndJump2");
}

void RopeThrowController::StartRopeDrawPulling() {
    // From here onLateFrame draws the rope to the pulled object, and aim turns down other people
    // and vehicles until StopPulling.
    startPulling = true;
    if (pulledObject)
        if (auto* drive = pulledObject->get<Drivetrain>()) drive->setEnabled(false);
}

void RopeThrowController::StartPulling() {
    callLater("StopPulling", 0.3f, &RopeThrowController::StopPulling);
}

void RopeThrowController::StopPulling() {
    clearRope();
    anim->setTrigger("IsGrounding");
    switchPlayer(true);
    // Whatever is not on the people layer is handled as a vehicle. This is worked out now because
    // pulledObject may be emptied further down.
    const bool isVehicle = pulledObject && pulledObject->layer() != kPeopleLayer;
    if (pulledObject && !isVehicle) {
        // A person dies from the pull, then each rigid body under him is thrown at the player. The
        // direction is normalised, so distance does not change the strength.
        if (auto* status = pulledObject->get<StatusInGame>()) status->hp = 0;
        for (const Ref<RigidBody>& part : pulledObject->getAllInChildren<RigidBody>()) {
            const Vec3 way = object().position() - part->object().position();
            if (length(way) > 1e-3f) part->addForce(normalized(way) * 30.f, ForceMode::VelocityChange);
        }
    } else if (pulledObject) {
        auto* drive = pulledObject->get<Drivetrain>();
        if (drive)
            for (const Ref<WheelCollider>& wheel : pulledObject->getAllInChildren<WheelCollider>())
                wheel->object().hide();
        if (auto* body = pulledObject->get<RigidBody>(); body && GameController::Instance->tPSCamera) {
            // A vehicle is drawn towards the camera, not towards the player.
            const Vec3 way = GameController::Instance->tPSCamera->position() - body->object().position();
            if (length(way) > 1e-3f) body->addForce(normalized(way) * 50.f, ForceMode::VelocityChange);
        }
        if (drive) drive->setEnabled(true);
        callLater("ActiveWheelCollider", 1.5f, &RopeThrowController::ActiveWheelCollider);
    }
    // A vehicle has to stay known for another 1.5 s, because ActiveWheelCollider needs it to bring
    // the wheels back and empties the field itself.
    if (!isVehicle) pulledObject = nullptr;
    if (marker) destroy(*marker);
    isRopeThrow = startPulling = isPullObject = false;
    callLater("AtOnce", 1, [this] { atOnce = true; });
    // Drops a further StopPulling still waiting if StartPulling ran more than once.
    cancelCall("StopPulling");
}

void RopeThrowController::ActiveWheelCollider() {
    // The wheels were hidden by StopPulling, so the search has to include inactive objects.
    if (pulledObject)
        for (const Ref<WheelCollider>& wheel : pulledObject->getAllInChildren<WheelCollider>(Search::WithInactive))
            wheel->object().show();
    pulledObject = nullptr;
}

void RopeThrowController::LongJump() {
    if (isLongJump || isOnWall || isFly || playerDead()) return;
    anim->setTrigger("StartJump");
    if (auto* foot = get<ThirdPersonUserControl>()) foot->ikActive = false;
    G::isLongJump = isLongJump = true;
    if (TPcharacter) TPcharacter->HandleGroundedMovement(false, true);
    for (const Ref<Object>& effect : jumpEffects)
        if (effect) effect->show();
    playSound(jumpSnd);
    // He still stands on the ground at this moment. onFrame sets the flag once he has left it, and
    // only then does touching ground count as a landing.
    airborne_ = false;
    callLater("EndJump", 2.4f, &RopeThrowController::EndJump);
    // Left hidden afterwards, as the move has always done.
    showButton(RayCasterBtn, false);
}

// Ended by the clock, 2.4 s after the start, not by landing. onFrame looks for the landing only
// while isLongJump holds.
void RopeThrowController::EndJump() {
    G::isLongJump = isLongJump = false;
    if (TPcharacter) TPcharacter->HandleGroundedMovement(false, false);
    for (const Ref<Object>& effect : jumpEffects)
        if (effect) effect->hide();
    isJumpEnd = false;
}

void RopeThrowController::JumpEffect() {
    // The blast goes off where the player comes down.
    if (const auto ground = physics::raycast(object().position() + Vec3(0, 0.5f, 0), -kUp, 5, LayerMask::all(),
                                             Triggers::Ignore))
        downwardHitPoint = ground->point;
    else
        downwardHitPoint = object().position();
    // Lifts the effect just clear of the surface it lies on.
    downwardHitPoint.y += 0.02f;
    const Quat facing = longJumpHitChecker ? longJumpHitChecker->rotation() : object().rotation();
    if (longJumpLandEffect) destroy(instantiate(longJumpLandEffect, downwardHitPoint, facing), 3);
    blast(downwardHitPoint, kLandingRadius, 55, false);
    playSound(jumpEndSnd);
    G::isCameraShake = true;
    callLater("CameraShakeOff", 1, &RopeThrowController::CameraShakeOff);
}

void RopeThrowController::HitDowmEffect() {
    if (isOnWall || isFly || playerDead()) return;
    anim->setTrigger("HitDown");
}

// Does the slam itself, while HitDowmEffect, one letter apart, only sets the trigger. Its blast
// passes over a vehicle whose status is Player; the landing blast does not.
void RopeThrowController::HitDownEffect() {
    const Pose at = downHitPoint ? downHitPoint->pose() : object().pose();
    if (hitDownEffect) destroy(instantiate(hitDownEffect, at.position, at.rotation), 3);
    blast(at.position, kSlamRadius, 35, true);
    playSound(jumpEndSnd);
    G::isCameraShake = true;
    callLater("CameraShakeOff", 1, &RopeThrowController::CameraShakeOff);
}

void RopeThrowController::CameraShakeOff() {
    G::isCameraShake = false;
}

// One body can own several colliders, so owners already dealt with are listed and hit once: a
// landing takes 55 from a person however many limbs are in reach. The damage figure applies to
// people only; vehicles get AdForceVehicle. The player's own parts are skipped.
void RopeThrowController::blast(Vec3 centre, float radius, float damage, bool onlyTraffic) {
    std::vector<Ref<Object>> done;
    for (Collider* collider : physics::overlapSphere(centre, radius)) {
        Object& hit = collider->object();
        Object& owner = collider->body() ? collider->body()->object() : hit;
        if (owner.isInside(object()) || std::ranges::count(done, Ref<Object>(&owner)) > 0) continue;
        const bool person = hit.hasTag("Human") || hit.hasTag("Robot") || owner.hasTag("Human") || owner.hasTag("Robot");
        const bool vehicle = hit.hasTag("Vehicle") || owner.hasTag("Vehicle");
        if (person) {
            // Anything without hit points, or gone meanwhile, is passed over.
            auto* status = owner.get<StatusInGame>() ? owner.get<StatusInGame>() : hit.getInParents<StatusInGame>();
            if (!status) continue;
            status->hp -= damage;
            done.emplace_back(&owner);
        } else if (vehicle) {
            auto* brain = owner.get<AIVehicle>() ? owner.get<AIVehicle>() : hit.getInParents<AIVehicle>();
            if (!brain || (onlyTraffic && brain->vehicleStatus == VehicleStatus::Player)) continue;
            brain->AdForceVehicle();
            done.emplace_back(&owner);
        }
    }
}

void RopeThrowController::spawnMagic(int index, float life, bool aimed) {
    // One index serves both lists, so an effect and its spawn point must sit at the same position.
    if (index >= int(magicParticleEffects.size()) || index >= int(particlesSpawnPoints.size())) return;
    const Ref<Object>& point = particlesSpawnPoints[index];
    if (!point || !magicParticleEffects[index]) return;
    Quat facing = point->rotation();
    if (aimed && lookAtPoint) {
        const Vec3 way = magicTarget(point->position()) - point->position();
        if (length(way) > 1e-3f) facing = lookRotation(normalized(way));
    }
    destroy(instantiate(magicParticleEffects[index], point->position(), facing), life);
}

// Aimed at the point 30 m down the view, a throw from his hands crossed the line of sight there and missed whatever
// the middle of the screen showed nearer; so it goes where a shot would, to what the view's ray meets first.
Vec3 RopeThrowController::magicTarget(Vec3 from) const {
    // lookAtPoint must be set; spawnMagic checks it before calling.
    const Vec3 far = lookAtPoint->position();
    if (!cam) return far;
    // The ray covers exactly the stretch from the camera to lookAtPoint, so anything farther is
    // ignored. With the thrower 3 m down the view, a hit at 2 m is behind him and gives the far
    // point, while one at 10 m is used.
    const Vec3 eye = cam->position(), way = far - eye;
    const auto hit = physics::raycast(eye, way, length(way), magicLayer, Triggers::Ignore);
    // Something between the camera and him would turn the throw back on the camera.
    if (!hit || dot(hit->point - from, way) <= 0) return far;
    return hit->point;
}

int RopeThrowController::faceAndChoose(int throwNumber) {
    if (lookAtPoint) lookAt(lookAtPoint->position());
    level();
    const int choice = rng().intThrough(0, 1);
    log::debug("index{} :: {}", throwNumber, choice);
    return choice;
}

// The laser appears at once, the ball 1.5 s later. Its aim is taken when it appears, so it follows
// where the view points by then.
void RopeThrowController::LaserOrBallThrow() {
    if (faceAndChoose(1) == 1) {
        anim->setTrigger("IsThrowMagicLaser");
        spawnMagic(1, 4, true);
    } else {
        anim->setTrigger("IsThrowMagicBall");
        callLater("SpawningDelayBall", 1.5f, [this] { spawnMagic(0, 3.5f, true); });
    }
}

// Neither form is aimed: the effect keeps its spawn point's rotation. Only the first waits, for
// 0.75 s.
void RopeThrowController::AreaMagicThrow() {
    if (faceAndChoose(2) == 1) {
        anim->setTrigger("IsAreaMagicAttack_2");
        spawnMagic(3, 5, false);
    } else {
        anim->setTrigger("IsAreaMagicAttack_1");
        callLater("SpawningDelayArea", 0.75f, [this] { spawnMagic(2, 5, false); });
    }
}

// The flight and the wall switch his health off, whose check of every frame is what sees a death by a bullet or a
// fist: without this a player shot there hung on, alive at no health, and his health stayed off after the revive.
void RopeThrowController::letGo() {
    // The flight and the waiting throw have to stop before the flags are cleared, or either could
    // put him back in the air or on the wall.
    stopRoutine(flight_);
    flight_ = RoutineId::None;
    cancelCall("RopeThrowCheck");
    cancelCall("GetRotation");
    isOnWall = isRopeThrow = isFly = false;
    G::isFlying = G::onThaWall = false;
    // Set directly, because switchPlayer refuses to switch anything on for a dead player.
    if (auto* health = get<HealthController>()) health->setEnabled(true);
    if (rb) rb->setUseGravity(true);
    if (Trails) Trails->hide();
    clearRope();
    showButton(jumpToGroundBtn, false);
}

void RopeThrowController::onFrame() {
    // Comes before the hold on velocity: letGo clears isOnWall, so a dead player is free to fall
    // in the same frame.
    if ((isOnWall || isFly) && playerDead()) letGo();
    if (isOnWall && rb) rb->setVelocity({});
    if (isLongJump && TPcharacter) {
        if (!TPcharacter->m_IsGrounded) airborne_ = true;
        else if (std::exchange(airborne_, false)) JumpEffect();
    }
}

void MagicBeam::reachOut() {
    const auto hit = physics::raycast(object().position(), object().forward(), reach, stoppedBy, Triggers::Ignore);
    length_ = hit ? hit->distance : reach;
    for (const Ref<LineRenderer>& beam : beams)
        if (beam) beam->points = {Vec3(0), Vec3(0, 0, length_)};
    if (!flare) return;
    flare->setActive(bool(hit));
    // The gap never pushes the flare behind the beam's origin: a surface 0.25 m away gives 0, not
    // -0.15.
    if (hit) flare->setLocalPosition({0, 0, std::max(length_ - flareGap, 0.f)});
}

void DriftForward::onFrame() {
    // Scaled by the frame's time, so the speed is the same at any frame rate: 10 m/s over 0.02 s
    // is 0.2 m.
    object().moveBy(object().forward() * speed * time::delta());
}

// With neither a flight nor a pull the last points stay as they are, which is why the moves that
// end one call clearRope.
void RopeThrowController::onLateFrame() {
    if (!lineRender) return;
    const Vec3 hand = throwPoint ? throwPoint->position() : object().position() + Vec3(0, 1.4f, 0);
    if (isFly)
        lineRender->points = {hand, hitPoint};
    else if (startPulling && pulledObject)
        lineRender->points = {hand, pulledObject->position() + Vec3(0, 1, 0)};
}

}  // namespace umber
