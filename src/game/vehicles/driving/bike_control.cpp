/*
 * Runs a two-wheeled vehicle on top of Drivetrain. Each physics step reads the inputs, works the
 * gearbox, then brakes, spins and places each wheel, and last hands the summed revs to
 * driveWheels(). Each frame turns the results into what is seen: handlebar, lean, wheelie and
 * wheel angles. The two sides share steer, speed, Wheelie and shifting. A crash switches the
 * balancing off and swaps the wheel colliders for the wheels' own colliders.
 */
#include "game/vehicles/driving/bike_control.h"

#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "game/vehicles/driving/skidmarks.h"
#include "game/vehicles/input/game_control.h"
#include "game/vehicles/traffic/ai_vehicle.h"

namespace umber {
namespace {

// These index both wheels and Particle. Particle is also indexed by the bool back, so kFront must
// stay 0 and kBack 1.
constexpr int kFront = 0, kBack = 1;
/// Newtons that pull a bike down while both its wheels are off the ground, once for each wheel.
constexpr float kAirborneDownForce = 10000;

void setSkidding(WheelComponent& wheel, bool on) {
    if (WheelSkidmarks* writer = wheel.skidmarkWriter()) writer->setEnabled(on);
}

}  // namespace

void BikeControl_Tov::onWake() {
    takeParts();
    // The handlebar's rest pose. onFrame() applies the steering to it afresh, so the turns do not
    // add up.
    if (bikeSetting.bikeSteer) SteerRotation = bikeSetting.bikeSteer->localRotation();
    const BikeWheels::ConnectWheel& nodes = bikeWheels.wheels;
    const WheelSetting& size = bikeWheels.setting;
    wheels[kFront] = makeWheel(*nodes.wheelFront, *nodes.AxleFront, size, bikeSetting.maxSteerAngle, false);
    // Only the back wheel drives, and its steering lock of 0 keeps it straight.
    wheels[kBack] = makeWheel(*nodes.wheelBack, *nodes.AxleBack, size, 0, true);
    for (WheelComponent& wheel : wheels) {
        Object& holder = wheel.collider->object();
        // Puts both colliders on the bike's centre line, whatever sideways offset the models have.
        holder.setLocalPosition({0, holder.localPosition().y, holder.localPosition().z});
        WheelCollider& collider = *wheel.collider;
        collider.forwardFriction = {.extremumSlip = 0.4f,
                                    .extremumValue = 1,
                                    .asymptoteSlip = 0.8f,
                                    .asymptoteValue = 0.5f,
                                    .stiffness = bikeSetting.stiffness};
        collider.sidewaysFriction = {.extremumSlip = 0.2f,
                                     .extremumValue = 1,
                                     .asymptoteSlip = 0.5f,
                                     .asymptoteValue = 0.75f,
                                     .stiffness = bikeSetting.stiffness};
    }
    if (isMotorBike) isBoat = false;
}

void BikeControl_Tov::onGearChange(bool up) {
    // A quick second change does not restart a sound that is still playing.
    if (AudioSource* sound = bikeSounds.switchGear.get(); sound && !sound->isPlaying()) sound->play();
    if (!up) log::debug("ok");
}

void BikeControl_Tov::onCollisionEnter(const Collision&) {
    if (bikeSounds.lowCrash) bikeSounds.lowCrash->play();
}

// ---- Every frame -----------------------------------------------------------------------------------------------

void BikeControl_Tov::onFrame() {
    if (AIVScript &&
        (AIVScript->vehicleStatus == VehicleStatus::Player || AIVScript->vehicleStatus == VehicleStatus::EmptyOff))
        AIVScript->AIActive = false;
    if (activeControl) readGearKeys();
    const float delta = time::delta();
    // The factor is capped at 1 so that a long frame cannot overshoot the target.
    steer2 = lerpAngle(steer2, -steer * bikeSetting.maxSteerAngle, std::min(1.f, 10 * delta));
    // Lean follows the smoothed steering and grows with speed up to 100. With maxTurn 1.5, a
    // steer2 of 20 at speed 50 aims at 20 * 1.5 * 0.5 = 15 degrees.
    MotorRotation =
        lerpAngle(MotorRotation, steer2 * bikeSetting.maxTurn * clamp01(speed / 100), std::min(1.f, 5 * delta));
    if (bikeSetting.bikeSteer)
        bikeSetting.bikeSteer->setLocalRotation(SteerRotation * euler(0, wheels[kFront].collider->steerAngle, 0));
    balance();
    for (WheelComponent& wheel : wheels) wheel.wheel->setLocalRotation(euler(wheel.rotation, 0, 0));
}

void BikeControl_Tov::balance() {
    Object* body = bikeSetting.MainBody.get();
    // Returning here skips the righting below, which would otherwise stop the tumble.
    if (crash) {
        if (body) body->setLocalRotation(Quat());
        Wheelie = 0;
        return;
    }
    const float roll = object().eulerAngles().z;
    // A roll nearer to 180 than to 0 counts as lying on its back. A roll of 350 is therefore
    // corrected by 10 degrees to upright, and one of 200 by -20 to belly up.
    flipRotate = roll > 90 && roll < 270 ? 180.f : 0.f;
    const float delta = time::delta();
    Wheelie = std::clamp(Wheelie, 0.f, bikeSetting.maxWheelie);
    // The nose rises more slowly at speed: with speedWheelie 30 it gains 10 degrees a second at
    // speed 30. The floor of 0.1 prevents a division by zero at a standstill. It sinks at 30 * 2 *
    // 1.3 = 78 degrees a second and stops at exactly 0, which onStep() tests for.
    if (shifting)
        Wheelie += bikeSetting.speedWheelie * delta / std::max(speed / 10, 0.1f);
    else
        Wheelie = moveTowards(Wheelie, 0, bikeSetting.speedWheelie * 2 * delta * 1.3f);
    // The frame itself stays upright (or, once it lies on its back, belly up); only its body leans.
    const float correction = deltaAngle(roll, flipRotate);
    if (std::abs(correction) > 1e-3f) object().setRotation(object().rotation() * euler(0, 0, correction));
    if (body) body->setLocalRotation(euler(-Wheelie, 0, MotorRotation));
}

// ---- Every step ------------------------------------------------------------------------------------------------

void BikeControl_Tov::readInputs() {
    // Without an AIVehicle the bike counts as the player's.
    const VehicleStatus status = AIVScript ? AIVScript->vehicleStatus : VehicleStatus::Player;
    switch (status) {
        case VehicleStatus::Player:
            if (GameControl::isTouch())
                readPedals();
            else {
                readAxes();
                if (crash) steer = 0;
            }
            if (AudioSource* sound = bikeSounds.breakSound.get()) {
                if (accel < 0 && speed > 15) {
                    if (!sound->isPlaying()) sound->play();
                } else
                    sound->stop();
            }
            // onStep() has already set the centre of mass by now, so this choice takes effect in
            // the next step.
            bikeSetting.shiftCentre = accel > 0 ? bikeSetting.shiftCenterAccel : bikeSetting.shiftCenterBreak;
            break;
        case VehicleStatus::AI:
            readBrain();
            // readBrain() sets only accel and steer, so a brake held by the player earlier would
            // otherwise stay on.
            brake = false;
            break;
        case VehicleStatus::EmptyOn: clearInputs(); break;
        default: break;
    }
}

void BikeControl_Tov::showLights() {
    if (AIVScript && AIVScript->vehicleStatus == VehicleStatus::EmptyOff) return;
    // The lamps also glow at a standstill.
    fadeLamps(bikeLights.brakeLights, accel < 0 || speed < 1 ? 8.f : 0.f, 0.1f);
}

// The order matters. Speed is measured before anything that depends on it, and the lights are
// worked before workGearbox(), which may flip the sign of accel in reverse.
void BikeControl_Tov::onStep() {
    measureSpeed();
    // Physics may roll the bike only in a crash; until then balance() alone sets the roll.
    myRigidbody->setFrozenRotation({.z = !crash});
    myRigidbody->setCenterOfMass(crash ? Vec3() : bikeSetting.shiftCentre);
    readInputs();
    showLights();
    workGearbox(1);

    float revs = 0;
    for (int index : {kFront, kBack}) {
        WheelComponent& wheel = wheels[index];
        const bool back = index == kBack;
        if (wheel.drive) revs += wheelRevs(wheel, 2);
        wheel.collider->setEnabled(!crash);
        if (auto* own = wheel.wheel->get<Collider>()) own->setEnabled(crash);
        brakeWheel(wheel, back);
        if (back) {
            // slip divides the back tyre's grip: 1 leaves it whole, 3 leaves a third.
            wheel.collider->forwardFriction.stiffness = bikeSetting.stiffness / slip;
            wheel.collider->sidewaysFriction.stiffness = bikeSetting.stiffness / slip;
        }
        // Called once for each wheel, so one step drains the charge by 2 * 10 * delta, or refills
        // it by 2 * 5 * delta.
        workNitro();
        spin(wheel);
        // During a wheelie the front wheel hangs even if its collider still touches. The back
        // wheel comes last, so grounded ends the step with its answer.
        if (wheel.collider->isGrounded() && (back || Wheelie == 0))
            followGround(wheel, back);
        else
            hangInAir(wheel, back);
    }
    // Must follow the loop: it needs the revs of both wheels, and above the speed limit it
    // replaces the brake torque set there.
    driveWheels(wheels, revs);
    for (WheelComponent& wheel : wheels) wheel.collider->steerAngle = narrowedLock(wheel);
    if (!AIVScript || AIVScript->vehicleStatus != VehicleStatus::EmptyOff) soundEngine(bikeSounds.IdleEngine.get());
}

// A back pedal brakes both wheels, while the brake input alone reaches only the back one. With no
// pedal at all, a torque of 3000 slows the bike as it coasts.
void BikeControl_Tov::brakeWheel(WheelComponent& wheel, bool back) {
    if (!brake && accel >= 0) {
        wheel.collider->brakeTorque = accel == 0 ? 3000.f : 0.f;
        slip = lerp(slip, 1.f, 0.02f);
        wheel.heldRotation = wheel.rotation;
    } else if (accel < 0 || back) {
        applyBrake(wheel, bikeSetting.slipBrake);
        // Goes back to the angle of the last unbraked step, so the wheel looks locked; spin() then
        // adds no more than one step's turn.
        wheel.rotation = wheel.heldRotation;
    }
}

void BikeControl_Tov::workNitro() {
    const Exhaust exhaust{bikeSounds.nitro, {bikeParticles.shiftParticle1, bikeParticles.shiftParticle2}};
    // shifmotor keeps an emptied nitro shut off until rechargeNitro() has brought it above 20.
    if (shift && currentGear > 0 && speed > 20 && shifmotor) {
        burnNitro(exhaust, 0.3f);
        curTorque = powerShift > 0 ? bikeSetting.shiftPower : bikeSetting.bikePower;
        // Must come after burnNitro(), which has just switched the flames on.
        if (!isMotorBike)
            for (const Ref<ParticleSystem>& flame : exhaust.flames) emitFrom(flame.get(), false);
    } else {
        rechargeNitro(exhaust);
        curTorque = bikeSetting.bikePower;
    }
}

void BikeControl_Tov::followGround(WheelComponent& wheel, bool back) {
    // Needs a wheel that is on the ground, which onStep() checks before the call.
    const WheelHit& hit = *wheel.collider->groundHit();
    if (isMotorBike && bikeParticles.brakeParticleTemplate) raiseDust(dustOf(wheel, back), hit, back);
    Object& axle = *wheel.axle;
    const Vec3 local = axle.localPosition();
    // Moves the axle by the gap under the tyre, within Distance of its rest height. With rest 0.3,
    // Distance 0.2 and a gap of 0.05, an axle at 0.3 drops to 0.25; the limits are 0.1 and 0.5.
    const float height = std::clamp(local.y - gapUnder(wheel), wheel.startPos.y - bikeWheels.setting.Distance,
                                    wheel.startPos.y + bikeWheels.setting.Distance);
    axle.setLocalPosition({local.x, height, local.z});
    // Undoes the drag of 1 that hangInAir() sets.
    myRigidbody->angularDrag = crash ? 0.f : DragTemp;
    grounded = true;
    setSkidding(wheel, true);
}

void BikeControl_Tov::hangInAir(WheelComponent& wheel, bool back) {
    grounded = false;
    setSkidding(wheel, false);
    if (Object* dust = Particle[back].get()) emitFrom(dust->getInChildren<ParticleSystem>(), false);
    Object& axle = *wheel.axle;
    // A hanging wheel drops to the bottom of its travel.
    axle.setLocalPosition(
        {axle.localPosition().x, wheel.startPos.y - bikeWheels.setting.Distance, axle.localPosition().z});
    // Both wheels pass through here when both are in the air, so the pull comes to 20000 newtons
    // in a step. onStep() resets the centre of mass at its next start.
    if (std::ranges::none_of(wheels, [](const WheelComponent& each) { return each.collider->isGrounded(); })) {
        myRigidbody->setCenterOfMass({0, 0.2f, 0});
        myRigidbody->angularDrag = 1;
        myRigidbody->addForce(-kUp * kAirborneDownForce);
    }
}

// Makes a wheel's dust on first use and keeps it in Particle for later calls.
Object& BikeControl_Tov::dustOf(const WheelComponent& wheel, bool back) {
    if (Object* dust = Particle[back].get()) return *dust;
    Object& dust =
        instantiate(bikeParticles.brakeParticleTemplate, wheel.wheel->position(), object().rotation(), &object());
    dust.setName("WheelParticle");
    auto& sound = dust.get<AudioSource>() ? *dust.get<AudioSource>() : dust.add<AudioSource>();
    sound.volume = 0.2f;
    sound.earshot.far = 50;
    sound.spatial = true;
    sound.loops = true;
    Particle[back] = dust;
    return dust;
}

void BikeControl_Tov::raiseDust(Object& dust, const WheelHit& hit, bool back) {
    auto* particles = dust.getInChildren<ParticleSystem>();
    auto* sound = dust.get<AudioSource>();
    if (!particles || !sound) return;
    const bool braking = brake || accel < 0;
    bool loose = false;
    // When several entries match the tag, the last one wins. With no match the ground counts as
    // firm and the clip stays as it was.
    for (const HitGround& ground : bikeSetting.hitGround) {
        if (!hit.collider || !hit.collider->object().hasTag(ground.tag)) continue;
        loose = ground.grounded;
        if ((braking || std::abs(hit.sidewaysSlip) > 0.5f) && speed > 1)
            sound->setClip(ground.brakeSound);
        else if (ground.groundSound && !sound->isPlaying())
            sound->setClip(ground.groundSound);
        particles->tint = ground.brakeColor;
    }
    const float delta = time::delta();
    // Loose ground comes first and needs no skid. Otherwise the back pedal raises dust at either
    // wheel, but the brake or a side slip above 0.6 only at the back one.
    if (loose && speed > 5 && !brake) {
        emitFrom(particles, true);
        sound->volume = 0.2f;
        if (!sound->isPlaying()) sound->play();
    } else if (speed > 1 && (accel < 0 || (back && (brake || std::abs(hit.sidewaysSlip) > 0.6f)))) {
        if (!sound->isPlaying()) sound->play();
        emitFrom(particles, true);
        // Loudness follows speed: 18 gives 0.3, and from 30 on it stays at 0.5.
        sound->volume = std::clamp(speed / 60, 0.f, 0.5f);
    } else {
        particles->setEmitting(false);
        // Fades the sound instead of cutting it off.
        sound->volume = lerp(sound->volume, 0.f, std::min(1.f, 10 * delta));
    }
}

}  // namespace umber
