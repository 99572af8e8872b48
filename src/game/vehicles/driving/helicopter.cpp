/*
 * Flies the player's helicopter, spins its rotors, fires its gun, leads through a course of rings
 * and updates the HUD. `OnControl` starts a take-off or landing routine that ramps the engine
 * force frame by frame, and `setEngineForce` turns that force into rotor speed and sound pitch.
 * `onStep` reads the stick and calls `fly` only once the tail rotor is fast enough. Collisions set
 * the shared ground flag, which ends both routines, decides whether the gun may start and picks
 * the HUD buttons.
 */
#include "game/vehicles/driving/helicopter.h"

#include "engine/audio/audio_source.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/number_text.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/text_3d.h"
#include "engine/ui/graphics.h"
#include "game/core/state/global_constant.h"
#include "game/vehicles/boarding/drive_vehicle.h"
#include "game/vehicles/input/game_control.h"

namespace umber {
namespace {

/// Degrees a second that the tail rotor must pass before the helicopter answers its controls.
constexpr float kRotorReady = 550;
/// Added to the engine force for the rotors while airborne.
constexpr float kAirborneSpin = 10;

}  // namespace

// ---- Rotors, pointer and rings ---------------------------------------------------------------------------------

void HeliRotorController::onStart() {
    OriginalRotate = object().localEulerAngles();
}

// Wrapping at 360 keeps the angle small and precise however long the rotor runs. Only the spin
// axis is replaced; the other two keep the pose saved in `onStart`.
void HeliRotorController::turn() {
    rotateDegree = std::fmod(rotateDegree + rotarSpeed_ * time::delta(), 360.f);
    Vec3 angles = OriginalRotate;
    angles[int(RotateAxis)] = rotateDegree;
    object().setLocalRotation(euler(angles));
}

void Indicator::onStep() {
    if (!Target) return;
    distance = length(Target->position() - object().position());
    object().lookAt(Target->position());
    if (distanceText) distanceText->setText(numberText(distance, 2) + " m");
}

void Checkpoint::onTriggerEnter(Collider&) {
    log::debug("Activate");
    CheckpointActivated();
}

void LookAtArrow::onFrame() {
    if (!Target) return;
    const Vec3 direction = Target->position() - object().position();
    if (length(direction) < 1e-3f) return;
    const Quat wanted = glm::quatLookAtLH(normalized(direction), kUp);
    object().setRotation(slerp(object().rotation(), wanted, std::min(1.f, damping * time::delta())));
}

void CheckpointController::onStart() {
    CheckpointId = 0;
    makeCurrent(CheckpointsList.empty() ? nullptr : CheckpointsList.front().get());
}

// The old ring is unsubscribed before the new one is hooked up, so only the current ring can
// advance the course. Null, passed after the last ring, leaves none current.
void CheckpointController::makeCurrent(Checkpoint* next) {
    if (CurrentCheckpoint) {
        CurrentCheckpoint->object().hide();
        CurrentCheckpoint->CheckpointActivated.unsubscribe(*this);
    }
    CurrentCheckpoint = next;
    if (!next) return;
    next->object().show();
    next->CheckpointActivated.subscribe(*this, &CheckpointController::activated);
    if (Arrow) Arrow->Target = next->object();
}

void CheckpointController::activated() {
    ++CheckpointId;
    log::debug("Checkpoint {} of {} passed", CheckpointId, CheckpointsList.size());
    makeCurrent(CheckpointId < int(CheckpointsList.size()) ? CheckpointsList[CheckpointId].get() : nullptr);
    if (!CurrentCheckpoint && Arrow) Arrow->object().hide();
}

// ---- The helicopter --------------------------------------------------------------------------------------------

void HelicopterController::setEngineForce(float force) {
    engineForce_ = force;
    // The tail rotor gets 40 degrees a second per unit, so it passes `kRotorReady` above 13.75
    // units: an engine force over 13.75 on the ground, but only over 3.75 in the air.
    const float spin = onGround_ ? force : force + kAirborneSpin;
    if (MainRotorController) MainRotorController->setRotarSpeed(spin * 80);
    if (SubRotorController) SubRotorController->setRotarSpeed(spin * 40);
    if (HelicopterSound) HelicopterSound->pitch = std::clamp(force / 40, 0.f, 1.2f);
}

void HelicopterController::setIsOnGround(bool onGround) {
    onGround_ = onGround;
    if (HelicopterUI::Instance) HelicopterUI::Instance->OutHeliButton(onGround);
}

void HelicopterController::OnControl(bool active) {
    IsControl = active;
    if (active) {
        if (HelicopterSound && !HelicopterSound->isPlaying()) HelicopterSound->play();
        MoveUp();
    } else
        MoveDown();
    if (triggerPoint) triggerPoint->setActive(!active);
}

void HelicopterController::MoveUp() {
    // A landing in progress has to stop first, or the two loops would pull the engine force in
    // opposite directions.
    stopRoutines();
    startRoutine(takeOff());
}

void HelicopterController::MoveDown() {
    stopRoutines();
    // `stopRoutines` ends the gun's loop too, before it can clear this flag itself; left set, the
    // flag would keep the gauge from refilling.
    IsFiring = false;
    startRoutine(land());
}

Routine HelicopterController::takeOff() {
    force = true;
    // From a force of 0 it takes 56 frames to reach 14, which puts the tail rotor at 560 and lets
    // `fly` begin to lift. The loop ends when `onCollisionExit` clears the ground flag.
    while (IsOnGround()) {
        setEngineForce(std::clamp(EngineForce() + 0.25f, 0.f, 80.f));
        co_await nextFrame();
    }
    force = false;
}

Routine HelicopterController::land() {
    if (HelicopterModel) {
        HelicopterModel->setVelocity({});
        HelicopterModel->setAngularVelocity({});
    }
    // When `OnControl` has already given up control, this flag alone keeps `onStep` turning the
    // rotors and calling `fly` until touchdown.
    force = true;
    while (!IsOnGround()) {
        setEngineForce(std::clamp(EngineForce() - 0.45f, 0.f, 70.f));
        co_await nextFrame();
    }
    force = false;
}

void HelicopterController::onStep() {
    // The way back to the pad is his to follow while he flies; parked, it would hang over the helicopter for nobody.
    // It waits until he is in his seat: while he climbs in, the view is still his on foot, a step from the cabin,
    // and the distance stood over half the screen.
    if (homePointer) homePointer->setActive(IsControl && GlobalConstant::isOnVehicle);
    if (!IsControl && !force) return;
    hMove = {input::axis("Horizontal") * 0.5f, input::axis("Vertical") * 0.5f};
    GameControl::accelFwd = std::max(hMove.y, 0.f);
    if (IsControl) {
        if (input::buttonHeld("Jump")) setEngineForce(EngineForce() + 0.3f);
        if (input::buttonHeld("Crouch")) setEngineForce(std::max(EngineForce() - 0.3f, 0.f));
    }
    if (MainRotorController) MainRotorController->turn();
    if (SubRotorController) SubRotorController->turn();
    if (!IsFiring && fillAmount < 1) {
        fillAmount = std::min(fillAmount + 0.005f, 1.f);
        if (HelicopterUI::Instance) HelicopterUI::Instance->SetFillAmount(fillAmount);
    }
    if (!SubRotorController || SubRotorController->RotarSpeed() <= kRotorReady) return;
    fly();
}

void HelicopterController::fly() {
    RigidBody& body = *HelicopterModel;
    const float mass = body.mass(), step = time::delta();
    const float height = object().position().y / EffectiveHeight;
    // With the default height, lift is full at or below zero, half at 50 metres and none from 100
    // up. The force below is scaled by mass, so a heavier body climbs no slower.
    const float lift = height < 0 ? 1 : 1 - std::min(height, 1.f);
    body.addForce(object().up() * mass * lift * EngineForce());

    const float x = hMove.x, y = hMove.y;
    // Part forward stick sharpens the yaw: with x at 0.5, y at 0.25 gives 3 * 0.53 = 1.59, against
    // 1.5 for y at 0. Pulling back leaves plain `x`, since `clamp01` then returns zero.
    const float turn = TurnForce * (x + (x * (turnTiltForcePercent - std::abs(y)) - x) * clamp01(y));
    hTurn = lerp(hTurn, turn, std::min(1.f, step * TurnForce));
    body.addTorque(object().up() * hTurn * mass);
    body.addForce(object().forward() * std::max(ForwardForce * y * mass, 0.f));

    if (!IsOnGround()) {
        // On a phone held for tilting, the forward tilt comes from the phone itself.
        const float pitch = std::clamp(IsMobileTouch ? device::acceleration().z : y, -0.3f, 0.3f);
        const float rate = std::min(1.f, step);
        // By default the clamps limit roll to 0.5 * 30 = 15 degrees and pitch to 0.3 * 20 = 6. Yaw
        // is read back from the object, so the torque above still steers while pitch and roll are
        // overwritten.
        hTilt.x = lerp(hTilt.x, TurnTiltForce * std::clamp(x, -0.5f, 0.5f), rate);
        hTilt.y = lerp(hTilt.y, pitch * ForwardTiltForce, rate);
        object().setRotation(euler(hTilt.y, object().eulerAngles().y, -hTilt.x));
    }
    if (BarrelEnds.size() > 1 && BarrelEnds[1])
        if (const auto hit = physics::raycast(BarrelEnds[1]->position(), BarrelEnds[1]->forward(), kInfinity, layer))
            hitpoint = hit->point;
}

bool HelicopterController::touchesGround(const Collision& collision) const {
    return std::ranges::any_of(groundTags, [&](const std::string& tag) { return collision.object.hasTag(tag); });
}

void HelicopterController::onCollisionEnter(const Collision& collision) {
    if (touchesGround(collision)) setIsOnGround(true);
}

void HelicopterController::onCollisionStay(const Collision& collision) {
    // `onCollisionExit` clears the flag when contact with any object ends, even a wall touched
    // while parked; this restores it while ground is still underneath. The check spares the HUD a
    // call on every step of contact.
    if (touchesGround(collision) && !IsOnGround()) setIsOnGround(true);
}

void HelicopterController::onCollisionExit(const Collision&) {
    setIsOnGround(false);
}

// The trigger is the gun's alone: a tap on it must not cut short a take-off or a landing.
void HelicopterController::FireBullets() {
    if (IsOnGround()) return;
    IsFiring = true;
    // A second tap replaces the running loop; two at once would fire and drain the gauge twice as
    // fast.
    stopRoutine(gun_);
    gun_ = startRoutine(StartFire());
}

void HelicopterController::Release() {
    stopRoutine(gun_);
    gun_ = RoutineId::None;
    IsFiring = false;
}

Routine HelicopterController::StartFire() {
    // A full gauge lasts 67 shots at 0.015 each, roughly five seconds with the pauses. It ends
    // just below zero, and `onStep` refills it once `IsFiring` is cleared.
    while (fillAmount >= 0) {
        // `isLeft` starts false, so the third barrel end shoots first. With fewer than three ends
        // the index would run past the list, hence the null.
        Object* barrel = BarrelEnds.size() > 2 ? (isLeft ? BarrelEnds[0] : BarrelEnds[2]).get() : nullptr;
        isLeft = !isLeft;
        if (barrel && Bullet) {
            Object& bullet = instantiate(Bullet, barrel->position(), barrel->rotation());
            if (auto* body = bullet.get<RigidBody>()) body->addForce(barrel->forward() * Speed);
            destroy(bullet, 3);
        }
        fillAmount -= 0.015f;
        if (HelicopterUI::Instance) HelicopterUI::Instance->SetFillAmount(fillAmount);
        auto pause = seconds(rng().range(0.06f, 0.1f));
        co_await pause;
    }
    IsFiring = false;
}

void HelicopterController::ShowIndicator(Ref<Object> target, bool forced) {
    if (!indicator) return;
    indicator->Target = target;
    if (forced || target) indicator->object().show();
}

// ---- Its HUD ---------------------------------------------------------------------------------------------------

void HelicopterUI::OutHeliButton(bool onGround) {
    if (MoveControlButtons) MoveControlButtons->setActive(!onGround);
    // Leaving is offered only on the ground: in the air it would drop him from the door.
    if (outButton) outButton->setActive(onGround);
    // This runs on either change of the ground flag, so it also brings back a HUD that `Active`
    // had hidden.
    if (ViewContainer) ViewContainer->show();
}

void HelicopterUI::OutHeliButton() {
    GameControl::driveVehicle().OnHelicopter();
}

void HelicopterUI::OnFireButton() {
    if (HelicopterController::Instance) HelicopterController::Instance->FireBullets();
}

void HelicopterUI::OnFireRelease() {
    if (HelicopterController::Instance) HelicopterController::Instance->Release();
}

void HelicopterUI::OnLiftOff() {
    if (HelicopterController::Instance) HelicopterController::Instance->MoveUp();
}

void HelicopterUI::Active(bool value) {
    if (ViewContainer) ViewContainer->setActive(value);
}

void HelicopterUI::SetFillAmount(float amount) {
    if (fireFiller) fireFiller->setFill(amount);
}

}  // namespace umber
