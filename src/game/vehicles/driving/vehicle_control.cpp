/*
 * Drives one vehicle on four wheel colliders: each physics step turns the driver's input into
 * steering, torque, braking and grip, and each frame keeps sounds, the gun and the traffic brain
 * in line with who is driving. The status on AIVScript decides where input comes from. The step
 * has a fixed order: measured speed feeds slip, slip feeds grip, and the wheel loop gathers the
 * revs that driveWheels needs at the end. Two slip values run through it: slip comes from this
 * car's own driving, slip2 from knocks, and is written by the other car's collision handlers.
 */
#include "game/vehicles/driving/vehicle_control.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scenes.h"
#include "game/core/host/game_controller.h"
#include "game/core/state/global_constant.h"
#include "game/player/launchers/weapon_controller.h"
#include "game/vehicles/driving/skidmarks.h"
#include "game/vehicles/input/game_control.h"
#include "game/vehicles/traffic/ai_vehicle.h"
#include "game/world/ai/city/status_in_game.h"

namespace umber {
namespace {

using G = GlobalConstant;

constexpr int kFrontRight = 0, kFrontLeft = 1, kBackRight = 2, kBackLeft = 3;
/// Newtons that pull the car down for each wheel that is off the ground.
constexpr float kAirborneDownForce = 5000;
/// Degrees that the steering wheel turns at full lock.
constexpr float kSteeringWheelTurn = -120;

// Relies on the back wheels holding the two highest indices, the order in which makeWheels fills
// the array.
bool isBack(int index) {
    return index >= kBackRight;
}

}  // namespace

bool VehicleControl::isPlayers() const {
    // A car without AIVScript gives false here, though onFrame and readInputs treat such a car as
    // driven by the player.
    return AIVScript && AIVScript->vehicleStatus == VehicleStatus::Player;
}

void VehicleControl::onWake() {
    status = get<StatusInGame>();
    takeParts();
    if (AIVScript && carSounds.horn) AIVScript->horn = carSounds.horn;
    // Kept so that onFrame can notice the moment when a car that was off is switched on.
    carOff = AIVScript && AIVScript->vehicleStatus == VehicleStatus::EmptyOff;
    if (carOff) {
        for (const Ref<Light>& lamp : carLights.brakeLights)
            if (lamp) lamp->setEnabled(false);
        for (const Ref<Light>& lamp : carLights.reverseLights)
            if (lamp) lamp->setEnabled(false);
    }
    makeWheels();
    // The rest pose of the steering wheel. Each step adds the turn to this saved angle rather than
    // to the current one, so turns do not add up.
    if (carSetting.carSteer) steerCurAngle = carSetting.carSteer->localEulerAngles();
}

void VehicleControl::makeWheels() {
    const CarWheels::ConnectWheel& nodes = carWheels.wheels;
    const std::array<std::pair<Object*, bool>, 4> layout{{{nodes.frontRight.get(), true},
                                                          {nodes.frontLeft.get(), true},
                                                          {nodes.backRight.get(), false},
                                                          {nodes.backLeft.get(), false}}};
    for (int i = 0; i < 4; ++i) {
        auto [node, front] = layout[i];
        const bool drive = front ? nodes.frontWheelDrive : nodes.backWheelDrive;
        // All four nodes must be set, since each is dereferenced here. A back wheel gets a
        // steering limit of 0, so the lerp in steerWheels aims it straight ahead.
        wheels[i] = makeWheel(*node, *node, carWheels.setting, front ? carSetting.maxSteerAngle : 0, drive);
        WheelCollider& collider = *wheels[i].collider;
        // The stiffness set here holds only until setGrip first runs; that also rewrites the
        // sideways extremum slip and value. The other numbers of both curves stay as given.
        collider.forwardFriction = {.extremumSlip = 2,
                                    .extremumValue = 1,
                                    .asymptoteSlip = 20,
                                    .asymptoteValue = 5000,
                                    .stiffness = carSetting.stiffness};
        collider.sidewaysFriction = {.extremumSlip = 0.2f,
                                     .extremumValue = 1,
                                     .asymptoteSlip = 2,
                                     .asymptoteValue = 7500,
                                     .stiffness = carSetting.stiffness};
        if (!funnyVehicle) collider.object().add<WheelSkidmarks>();
    }
}

// ---- Every frame -----------------------------------------------------------------------------------------------

void VehicleControl::onFrame() {
    const VehicleStatus now = AIVScript ? AIVScript->vehicleStatus : VehicleStatus::Player;
    const bool off = now == VehicleStatus::EmptyOff;
    // Runs on each frame while the car is off and once more on the first frame after that. The
    // extra pass unmutes both sources; from then on their muting is left alone.
    if (off || carOff) {
        for (AudioSource* source : {carSounds.IdleEngine.get(), carSounds.nitro.get()})
            if (source) source->muted = off;
        carOff = off;
    }
    // Its gun is his only while he drives it: the fire button is the same in every car.
    if (launcher) launcher->CurrentWeapon = now == VehicleStatus::Player ? 0 : -1;
    if (!AIVScript) return;
    switch (now) {
        // A chasing car keeps whatever AIActive it already had.
        case VehicleStatus::ChasePlayer: break;
        case VehicleStatus::AI: AIVScript->AIActive = true; break;
        case VehicleStatus::Player:
            AIVScript->AIActive = false;
            readGearKeys();
            break;
        default: AIVScript->AIActive = false; break;
    }
}

// ---- Every step ------------------------------------------------------------------------------------------------

void VehicleControl::soundSkid() {
    AudioSource* skid = carSounds.breakSound.get();
    if (!skid || !isPlayers()) return;
    if (std::abs(steer) > 0.8f && speed > 50) {
        if (!skid->isPlaying()) skid->play();
    } else
        skid->stop();
}

// The speed must be measured before it is compared with the last step's. A fall from 90 to 75
// within one step sets slip to 90 / 15 = 6, which brakeWheel eases back down once no brake is on.
// The starting lastSpeed of -10 keeps the first step from counting as a sudden stop.
void VehicleControl::trackSlip() {
    measureSpeed();
    // A sudden stop skids.
    if (speed < lastSpeed - 10 && slip < 10) slip = lastSpeed / 15;
    lastSpeed = speed;
    // The largest knock, 10, wears off in 100 steps unless a new contact renews it.
    slip2 = moveTowards(slip2, 0, 0.1f);
    myRigidbody->setCenterOfMass(carSetting.shiftCentre);
}

void VehicleControl::readPlayer() {
    if (GameControl::isTouch()) {
        // The touch kit's stick rests at 0; while the steering buttons are held it must not pull the wheel back.
        const float axis = input::axis("Horizontal");
        // At most 0.1 a step, so the wheel needs ten steps from centre to full lock.
        if (axis != 0 || GameControl::steerAmount == 0) steer = moveTowards(steer, std::clamp(axis, -1.f, 1.f), 0.1f);
        accel = input::axis("Vertical");
        readPedals();
    } else
        readAxes();
    if (!shift) G::isPowerShifting = false;
}

void VehicleControl::readInputs() {
    // With neither axle driven, the player's input is not read at all, and accel ends at 0 whoever
    // drives.
    const bool driven = carWheels.wheels.frontWheelDrive || carWheels.wheels.backWheelDrive;
    switch (AIVScript ? AIVScript->vehicleStatus : VehicleStatus::Player) {
        case VehicleStatus::AI:
        case VehicleStatus::ChasePlayer: readBrain(); break;
        case VehicleStatus::EmptyOn: clearInputs(); break;
        case VehicleStatus::Player:
            if (driven) readPlayer();
            break;
        default: break;
    }
    if (!driven) accel = 0;
}

void VehicleControl::showLights() {
    if (AIVScript && AIVScript->vehicleStatus == VehicleStatus::EmptyOff) return;
    // The speed test lights these on a standing car as well, as long as it is not switched off.
    fadeLamps(carLights.brakeLights, brake || accel < 0 || speed < 1 ? 8.f : 0.f, 0, 0.5f);
    fadeLamps(carLights.reverseLights, speed > 2 && currentGear == 0 ? 8.f : 0.f, 0, 0.5f);
}

void VehicleControl::onStep() {
    // The step goes through each wheel's model and collider several times: all eight are asked for at once, so that
    // they come in together rather than one after another.
    for (const WheelComponent& wheel : wheels) {
        wheel.wheel.prefetch(3);
        wheel.collider.prefetch(4);
    }
    // Cleared before soundSkid runs, so that a skid still sounding in the player's car stops when
    // the game ends.
    if (G::isGameOver || G::isGameSuccess) steer = speed = 0;
    // Works from the steer and speed of the previous step, as both are refreshed further down.
    soundSkid();
    // A wreck goes no further: it reads no input, and its wheels are no longer braked, steered or
    // placed from here.
    if (status && status->hp <= 0) return;
    trackSlip();
    readInputs();
    if (Object* wheel = carSetting.carSteer.get())
        wheel->setLocalRotation(euler(steerCurAngle.x, steerCurAngle.y, steerCurAngle.z + steer * kSteeringWheelTurn));
    workGearbox(5);
    showLights();

    // Summed over the driven wheels only, and complete only after the loop, which is why
    // driveWheels comes later.
    float revs = 0;
    int airborne = 0;
    for (int i = 0; i < 4; ++i) {
        WheelComponent& wheel = wheels[i];
        if (wheel.drive) revs += wheelRevs(wheel, 1);
        brakeWheel(wheel, isBack(i));
        setGrip(*wheel.collider);
        // Called once per wheel, so nitro burns or recharges four times a step. Moving the call
        // out of the loop would change both rates.
        workNitro();
        placeModel(wheel);
        if (WheelSkidmarks* writer = wheel.skidmarkWriter())
            writer->setEnabled(wheel.collider->isGrounded());
        if (!wheel.collider->isGrounded()) ++airborne;
    }
    // Two wheels in the air give 10000 newtons; with all four on the ground nothing is added.
    if (airborne > 0) myRigidbody->addForce(-kUp * kAirborneDownForce * float(airborne));
    driveWheels(wheels, revs);
    if (!AIVScript || AIVScript->vehicleStatus != VehicleStatus::EmptyOff) soundEngine(carSounds.IdleEngine.get());
    steerWheels();
}

// An accel below 0 brakes all four wheels, the handbrake only the back pair. A front wheel under
// the handbrake alone matches neither branch, so its brake torque and held angle stay as they
// were.
void VehicleControl::brakeWheel(WheelComponent& wheel, bool back) {
    if (accel < 0 || (brake && back)) {
        applyBrake(wheel, 5);
        // Puts the wheel back at the angle saved when it was last unbraked, so that it looks
        // locked. This has to happen before placeModel uses the angle.
        wheel.rotation = wheel.heldRotation;
    } else if (!brake && accel >= 0) {
        // Without throttle, or in neutral, a drag of 1000 slows the coasting car; throttle in gear
        // frees the wheel.
        wheel.collider->brakeTorque = accel == 0 || NeutralGear ? 1000.f : 0.f;
        // Slip belongs to the whole car but is eased here for each wheel, so with all four
        // unbraked it covers about 7.8% of the gap per step (1 - 0.98^4). At speed 120 with steer
        // at 0.5 it heads for 1.5.
        if (speed > 100)
            slip = lerp(slip, std::abs(steer) + 1, 0.02f);
        else if (speed > 0.05f)
            slip = lerp(slip, 1.5f, 0.02f);
        else
            slip = lerp(slip, 0.01f, 0.02f);
        wheel.heldRotation = wheel.rotation;
    }
}

void VehicleControl::setGrip(WheelCollider& tyre) const {
    // More slip means less grip: a setting of 2 with slip 1.5 gives 1.33, and a knock of 2 on top
    // lowers that to 0.57. The floor prevents a division by zero.
    const float stiffness = carSetting.stiffness / std::max(slip + slip2, 1e-3f);
    tyre.forwardFriction.stiffness = stiffness;
    tyre.sidewaysFriction.stiffness = stiffness;
    tyre.sidewaysFriction.extremumSlip = std::abs(steer) + 0.3f;
    // Each result feeds the next step: at a steady speed of 75 the value climbs 1, 1.5, 2.25, 3
    // and stays there, while below 50 it sinks back to 1.
    tyre.sidewaysFriction.extremumValue = std::clamp(tyre.sidewaysFriction.extremumValue * speed / 50, 1.f, 3.f);
}

void VehicleControl::workNitro() {
    const Exhaust exhaust{carSounds.nitro, {carParticles.shiftParticle1, carParticles.shiftParticle2}};
    if (shift && currentGear >= 2 && speed > 40 && shifmotor && std::abs(steer) < 0.2f) {
        G::isPowerShifting = true;
        if (powerShift == 0) G::isPowerShifting = false;
        burnNitro(exhaust, 1);
        curTorque = 500;
    } else {
        rechargeNitro(exhaust);
        curTorque = carSetting.carPower;
        // The flag is global, so a slow traffic car must not clear it while the player's nitro
        // burns.
        if (isPlayers() && speed <= 20) G::isPowerShifting = false;
    }
}

void VehicleControl::placeModel(WheelComponent& wheel) {
    spin(wheel);
    WheelCollider& collider = *wheel.collider;
    // The visible steering closes a tenth of the gap to the collider's angle per step, which
    // smooths sudden changes.
    wheel.rotation2 = lerp(wheel.rotation2, collider.steerAngle, 0.1f);
    Object& model = *wheel.wheel;
    model.setLocalRotation(euler(wheel.rotation, wheel.rotation2, 0));
    const Vec3 local = model.localPosition();
    // With no ground under it, the wheel hangs at the full suspension distance below its start.
    float height = wheel.startPos.y - carWheels.setting.Distance;
    if (collider.isGrounded()) {
        const float scale = object().worldScale().y;
        // Height of the collider above the contact along the car's up axis, divided by the scale
        // to get local units. With a radius of 0.4 and a reach of 0.5, the model sits 0.1 below
        // pos_y; the clamp keeps it from rising above pos_y.
        const float reach = dot(collider.object().position() - collider.groundHit()->point, object().up()) / scale;
        height = std::clamp(wheel.pos_y - (reach - collider.radius), -10.f, wheel.pos_y);
    }
    model.setLocalPosition({local.x, height, local.z});
}

void VehicleControl::steerWheels() {
    for (WheelComponent& wheel : wheels) {
        WheelCollider& collider = *wheel.collider;
        // Under the handbrake or after a hard knock the wheels answer slowly, by 2% of the gap per
        // step. The test is strict, so the 2 that onCollisionStay sets does not trigger it.
        if (brake || slip2 > 2)
            collider.steerAngle = lerp(collider.steerAngle, steer * wheel.maxSteer, 0.02f);
        else
            collider.steerAngle = narrowedLock(wheel);
    }
}

// ---- Knocks ----------------------------------------------------------------------------------------------------

void VehicleControl::onCollisionEnter(const Collision& collision) {
    // A crash sound that is already playing is left to finish, so repeated contacts do not restart
    // it. At speed 5 the volume is 0.5.
    if (AudioSource* crashSound = carSounds.crash.get(); crashSound && !crashSound->isPlaying()) {
        crashSound->volume = std::clamp(length(myRigidbody->velocity()) / 10, 0.1f, 1.f);
        crashSound->play();
    }
    // Tested before the body check, so that water without a rigid body still counts.
    if (collision.object.hasTag("Water")) {
        sink();
        return;
    }
    if (!collision.body) return;
    if (auto* other = collision.body->object().get<VehicleControl>(); other && other != this) {
        // The knock goes to the other car; this one's slip2 is set by the handler of the car it
        // touches.
        other->slip2 = std::min(length(collision.relativeVelocity), 10.f);
        const Vec3 spin = myRigidbody->angularVelocity();
        // Turning x and z back at half strength and halving y damps the tumble that a hit would
        // start; the vertical speed is halved below for the same effect.
        myRigidbody->setAngularVelocity({spin.x * -0.5f, spin.y * 0.5f, spin.z * -0.5f});
        const Vec3 velocity = myRigidbody->velocity();
        myRigidbody->setVelocity({velocity.x, velocity.y * 0.5f, velocity.z});
    }
}

void VehicleControl::onCollisionStay(const Collision& collision) {
    if (!collision.body) return;
    // Holds the value at 2 for as long as the cars touch, replacing even a larger one left by the
    // first hit.
    if (auto* other = collision.body->object().get<VehicleControl>(); other && other != this) other->slip2 = 2;
}

void VehicleControl::sink() const {
    // Only the player's car ends anything; traffic that strays into the water is left to it.
    if (!isPlayers()) return;
    // With no game controller to act on the flag, the current scene is loaded again by name.
    if (GameController::Instance)
        G::isGameOver = true;
    else
        scenes::load(scenes::active().name());
}

}  // namespace umber
