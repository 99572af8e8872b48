/*
 * Holds the driving logic that a vehicle class builds on, with the tuning supplied through
 * setting(). In a step the caller measures speed, reads one source of input and works the gearbox,
 * which sets wantedRPM. It then brakes the wheels and passes their summed revs to driveWheels(),
 * which derives motorRPM and from it the torque. Gear 0 is reverse, and NeutralGear marks neutral
 * in a manual gearbox. Several blends move by a fixed share per call, so their pace depends on how
 * often they are called.
 */
#include "game/vehicles/driving/drivetrain.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "game/vehicles/driving/skidmarks.h"
#include "game/vehicles/input/game_control.h"
#include "game/vehicles/traffic/ai_vehicle.h"

namespace umber {
namespace {

/// The engine's efficiency in bands of 250 revs a minute.
constexpr std::array kEfficiency{0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  1.0f, 1.0f, 0.95f, 0.8f,
                                 0.7f, 0.6f,  0.5f, 0.45f, 0.4f, 0.36f, 0.33f, 0.3f, 0.2f, 0.1f,  0.05f};
constexpr float kEfficiencyStep = 250;
/// The revs that a full throttle asks for, and where the engine is held back.
constexpr float kMaxRPM = 5500, kCutRPM = 5200;
/// Dial units to a metre a second.
constexpr float kDialUnits = 2.7f;
/// A lamp's glow runs 0..8; this is the light it gives at 8.
constexpr float kFullGlow = 0.6f;

}  // namespace

void Drivetrain::takeParts() {
    // An automatic gearbox has no neutral, and its branches in ShiftUp() and ShiftDown() never
    // touch the flag.
    if (isAutomatic()) NeutralGear = false;
    myRigidbody = require<RigidBody>();
    // May be null; the methods here test it before use.
    AIVScript = get<AIVehicle>();
}

// A found writer is kept, while a miss is searched for again on the next call.
WheelSkidmarks* WheelComponent::skidmarkWriter() {
    if (WheelSkidmarks* found = skidmarks.get()) return found;
    WheelSkidmarks* found = collider->object().get<WheelSkidmarks>();
    skidmarks = found;
    return found;
}

WheelComponent Drivetrain::makeWheel(Object& wheel, Object& axle, const WheelSetting& size, float maxSteer,
                                     bool drive) {
    const DriveSetting& tuning = setting();
    // The collider sits on a child of the vehicle, not of the wheel, so spinning the visible wheel
    // does not turn it.
    Object& holder = object().addChild(wheel.name() + "WheelCollider");
    // The model's wheel stands where it rests, half way down its travel.
    holder.setPose(wheel.position() + object().up() * (size.Distance * 0.5f), object().rotation());
    auto& collider = holder.add<WheelCollider>();
    collider.suspensionDistance = size.Distance;
    collider.spring = tuning.springs;
    collider.damper = tuning.dampers;
    collider.radius = size.Radius;
    collider.mass = size.Weight;
    return {.wheel = wheel,
            .axle = axle,
            .collider = collider,
            .startPos = axle.localPosition(),
            .maxSteer = maxSteer,
            .drive = drive,
            .pos_y = holder.localPosition().y};
}

void Drivetrain::measureSpeed() {
    // 10 metres a second reads as 27. All speed limits here are in these units.
    speed = length(myRigidbody->velocity()) * kDialUnits;
    if (AIVScript) AIVScript->vehicleSpeed = speed;
}

void Drivetrain::readAxes() {
    // Moves at most 0.1 a call, so going from straight to full lock takes ten calls.
    steer = moveTowards(steer, std::clamp(input::axis("Horizontal"), -1.f, 1.f), 0.1f);
    accel = input::axis("Vertical");
    brake = input::buttonHeld("Jump");
    shift = input::keyHeld(Key::LeftShift) || input::keyHeld(Key::RightShift);
}

void Drivetrain::readPedals() {
    // The forward pedal wins when both are pressed.
    accel = GameControl::accelFwd != 0 ? GameControl::accelFwd : GameControl::accelBack;
    steer = moveTowards(steer, GameControl::steerAmount, 0.07f);
    brake = GameControl::brake;
    shift = GameControl::shift;
}

// Leaves brake and shift as they were.
void Drivetrain::readBrain() {
    if (!AIVScript) return;
    accel = AIVScript->AIAccel;
    steer = AIVScript->AISteer;
}

void Drivetrain::clearInputs() {
    steer = accel = 0;
    brake = shift = false;
}

void Drivetrain::readGearKeys() {
    if (isAutomatic()) return;
    if (input::buttonPressed("PageUp")) ShiftUp();
    if (input::buttonPressed("PageDown")) ShiftDown();
}

// A manual gearbox goes from reverse to neutral to first: gear 0 first sets NeutralGear, and the
// next call clears it and enters gear 1. Changes before shiftDelay are ignored, which is one
// second after a shift up and 0.1 after a shift down.
void Drivetrain::ShiftUp() {
    const float now = time::now();
    if (now < shiftDelay || currentGear == int(setting().gears.size()) - 1) return;
    onGearChange(true);
    if (isAutomatic() || currentGear != 0)
        ++currentGear;
    else if (NeutralGear) {
        currentGear = 1;
        NeutralGear = false;
    } else
        NeutralGear = true;
    shiftDelay = now + 1;
}

void Drivetrain::ShiftDown() {
    const float now = time::now();
    // Gear 0 without neutral is already reverse, so nothing lies below it.
    if (now < shiftDelay || (currentGear <= 0 && !NeutralGear)) return;
    onGearChange(false);
    if (isAutomatic())
        currentGear = std::max(currentGear - 1, 0);
    else if (currentGear == 0)
        NeutralGear = false;
    else if (currentGear >= 2)
        --currentGear;
    else if (!NeutralGear) {
        // Neutral is stored as gear 0 plus the flag, so both must change together.
        currentGear = 0;
        NeutralGear = true;
    }
    shiftDelay = now + 0.1f;
}

void Drivetrain::workGearbox(float reverseBelow) {
    const DriveSetting& tuning = setting();
    if (isAutomatic()) {
        // These tests use the pedal as pressed, before the flip below. The first two leave and
        // enter reverse near a standstill; the others shift by revs, and gear 1 does not drop into
        // reverse for low revs alone.
        if (currentGear == 0 && accel > 0 && speed < 5)
            ShiftUp();
        else if (currentGear == 1 && accel < 0 && speed < reverseBelow)
            ShiftDown();
        else if (motorRPM > tuning.shiftUpRPM && accel > 0 && speed > 10 && !brake)
            ShiftUp();
        else if (motorRPM < tuning.shiftDownRPM && currentGear >= 2)
            ShiftDown();
    }
    // Set at a standstill and cleared by any gear but 0, so it stays true while the vehicle
    // gathers speed in reverse.
    if (speed < 1) Backward = true;
    if (currentGear != 0) Backward = false;
    // Stopped in reverse, the back pedal drives and the forward one brakes.
    if (Backward && speed < tuning.gears.front() * -10) accel = -accel;
    // Closes a tenth of the distance on each call: full throttle from 0 gives 550, then 1045, and
    // approaches 5500.
    wantedRPM = 0.9f * wantedRPM + 0.1f * kMaxRPM * accel;
}

// In neutral, or with the brake held in the two lowest gears, the engine answers the pedal instead
// of the wheel's real turning.
float Drivetrain::wheelRevs(const WheelComponent& wheel, float neutralFactor) const {
    const float idle = setting().idleRPM;
    if (NeutralGear) return idle * neutralFactor * accel;
    if (brake && currentGear < 2) return accel * idle;
    return wheel.collider->rpm();
}

void Drivetrain::applyBrake(WheelComponent& wheel, float looseSlip) {
    // Braking with the throttle open lets slip creep towards looseSlip, by at most 1% of the
    // distance a call. Otherwise it returns to 1, ten times slower while moving than at a
    // standstill.
    if (accel > 0)
        slip = lerp(slip, looseSlip, clamp01(accel * 0.01f));
    else
        slip = lerp(slip, 1.f, speed > 1 ? 0.002f : 0.02f);
    // Makes driveWheels() cut the torque of any wheel that is still turning.
    wantedRPM = 0;
    wheel.collider->brakeTorque = setting().brakePower;
}

void Drivetrain::burnNitro(const Exhaust& exhaust, float volume) {
    shifting = true;
    // Tested before the drain, so the nitro shuts off on the call after the charge reaches 0.
    if (powerShift == 0) shifmotor = false;
    powerShift = moveTowards(powerShift, 0, time::delta() * 10);
    if (AudioSource* sound = exhaust.sound.get()) {
        sound->volume = lerp(sound->volume, volume, std::min(1.f, 10 * time::delta()));
        if (!sound->isPlaying()) sound->play();
    }
    for (const Ref<ParticleSystem>& flame : exhaust.flames) emitFrom(flame.get(), powerShift > 0);
}

void Drivetrain::rechargeNitro(const Exhaust& exhaust) {
    shifting = false;
    // Waiting for more than 20 keeps the nitro from stuttering on and off at an empty charge.
    if (powerShift > 20) shifmotor = true;
    if (AudioSource* sound = exhaust.sound.get(); sound && sound->isPlaying()) {
        sound->volume = moveTowards(sound->volume, 0, time::delta() * 2);
        if (sound->volume == 0) sound->stop();
    }
    powerShift = moveTowards(powerShift, 100, time::delta() * 5);
    for (const Ref<ParticleSystem>& flame : exhaust.flames) emitFrom(flame.get(), false);
}

void Drivetrain::spin(WheelComponent& wheel) {
    // At 60 revs a minute a step of 0.02 seconds adds 7.2 degrees; wrapping keeps the angle within
    // one turn.
    wheel.rotation = wrap(wheel.rotation + time::delta() * wheel.collider->rpm() * 360.f / 60.f, 360);
}

// Positive when the tyre floats above the ground, negative when it has sunk in, and 0 without a
// hit.
float Drivetrain::gapUnder(const WheelComponent& wheel) const {
    const auto& hit = wheel.collider->groundHit();
    if (!hit) return 0;
    return dot(wheel.wheel->position() - hit->point, object().up()) - wheel.collider->radius;
}

void Drivetrain::driveWheels(std::span<WheelComponent> wheels, float revs) {
    const DriveSetting& tuning = setting();
    int driven = 0;
    for (const WheelComponent& wheel : wheels) driven += wheel.drive;
    // gears must hold at least one ratio.
    const float ratio = tuning.gears.at(std::clamp(currentGear, 0, int(tuning.gears.size()) - 1));
    // Takes the mean over the driven wheels, with max() preventing a division by zero. The
    // absolute value keeps the revs positive in reverse.
    motorRPM = 0.95f * motorRPM + 0.05f * std::abs(revs / float(std::max(driven, 1)) * ratio);
    // Falling back to 5200 makes the revs flutter at the top instead of sticking there.
    if (motorRPM > kMaxRPM) motorRPM = kCutRPM;
    // 1800 revs fall in band 7, which gives 1.0. At exactly 5500 the band would be 22, one past
    // the end, so it is held at 21.
    const float efficiency = kEfficiency[std::min(int(motorRPM / kEfficiencyStep), int(kEfficiency.size()) - 1)];
    const float limit = currentGear == 0 ? tuning.LimitBackwardSpeed : tuning.LimitForwardSpeed;
    for (WheelComponent& wheel : wheels) {
        if (!wheel.drive) continue;
        WheelCollider& collider = *wheel.collider;
        // A wheel already turning faster than the throttle asks for gets no torque. Otherwise nine
        // tenths of the last torque carry over, so a steady push builds up to ten times its first
        // step.
        const bool idle = std::abs(collider.rpm()) > std::abs(wantedRPM) || brake || accel == 0 || NeutralGear;
        if (idle)
            collider.motorTorque = 0;
        else if (speed < limit)
            collider.motorTorque = ratio * curTorque * efficiency + 0.9f * collider.motorTorque;
        else {
            collider.motorTorque = 0;
            // Replaces the brake torque set earlier in the step, so this must run after the
            // brakes.
            collider.brakeTorque = 2000;
        }
    }
}

float Drivetrain::narrowedLock(const WheelComponent& wheel) const {
    const float limit = setting().maxSteerAngle;
    // With a maxSteerAngle of 40 the lock is whole up to speed 40 and halved at 80.
    return steer * wheel.maxSteer / std::clamp(speed / limit, 1.f, limit);
}

void Drivetrain::soundEngine(AudioSource* engine) const {
    if (!engine) return;
    const DriveSetting& tuning = setting();
    // Pitch is 0.6 at idle and 1.1 at the shift-up revs.
    engine->pitch =
        std::clamp((motorRPM - tuning.idleRPM) / (tuning.shiftUpRPM - tuning.idleRPM) * 0.5f + 0.6f, 0.f, 10.f);
    engine->volume = moveTowards(engine->volume, std::abs(accel) + 0.5f, 0.01f);
    if (!engine->isPlaying()) engine->play();
}

void Drivetrain::setGlow(Light& light, float intensity) {
    light.intensity = intensity / 8 * kFullGlow;
    light.setEnabled(intensity != 0);
}

void Drivetrain::emitFrom(ParticleSystem* particles, bool on) {
    if (!particles) return;
    if (on && !particles->isPlaying()) particles->play();
    // Switching off stops only the emission, so particles already in the air can finish.
    particles->setEmitting(on);
}

// The inverse of setGlow(): a light of 0.3 reads as 4, and a lamp that is off reads as 0.
float Drivetrain::glowOf(const Light& light) {
    return light.isEnabled() ? light.intensity * 8 / kFullGlow : 0;
}

void Drivetrain::fadeLamps(std::span<const Ref<Light>> lamps, float target, float rate, float step) {
    for (const Ref<Light>& lamp : lamps) {
        if (!lamp) continue;
        const float glow = glowOf(*lamp);
        // A positive step moves evenly and ignores rate; otherwise rate is the share of the
        // remaining distance.
        float next = step > 0 ? moveTowards(glow, target, step) : lerp(glow, target, rate);
        // A blend by shares never quite arrives. Snapping to the target lets the glow reach
        // exactly 0, which is what switches the lamp off.
        if (std::abs(next - target) < 0.01f) next = target;
        setGlow(*lamp, next);
    }
}

}  // namespace umber
