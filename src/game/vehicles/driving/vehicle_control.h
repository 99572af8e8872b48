#pragma once

#include "game/vehicles/driving/drivetrain.h"

namespace umber {

class StatusInGame;
class WeaponController;

struct CarWheels {
    struct ConnectWheel {
        bool frontWheelDrive = false;
        Ref<Object> frontRight, frontLeft;
        bool backWheelDrive = false;
        Ref<Object> backRight, backLeft;
    };

    ConnectWheel wheels;
    WheelSetting setting{.Radius = 0.4f};
};

struct CarLights {
    std::vector<Ref<Light>> brakeLights, reverseLights;
};

/// Each is optional.
struct CarSounds {
    Ref<AudioSource> IdleEngine, crash, horn, nitro, breakSound;
};

struct CarParticles {
    Ref<ParticleSystem> shiftParticle1, shiftParticle2;  ///< The nitro flames.
};

struct CarSetting : DriveSetting {
    Ref<Object> carSteer;  ///< The steering wheel.
    float carPower = 120;  ///< Newton-metres, before the gears.

    CarSetting()
        : DriveSetting{.springs = 25000,
                       .dampers = 1500,
                       .shiftCentre = {0, -0.8f, 0},
                       .maxSteerAngle = 25,
                       .shiftUpRPM = 2500,
                       .idleRPM = 500,
                       .stiffness = 2} {}
};

/// Drives a four-wheeled car, or the tank, through a gearbox.
class VehicleControl : public Drivetrain {
public:
    CarWheels carWheels;
    CarLights carLights;
    CarSounds carSounds;
    CarParticles carParticles;
    CarSetting carSetting;
    bool funnyVehicle = false;       ///< Leaves no skid marks.
    Ref<WeaponController> launcher;  ///< The tank's gun; it answers the fire button only while the player drives.
    float slip2 = 0;                 ///< Grip lost to a knock from another car.

    void onCollisionEnter(const Collision& collision) override;
    void onCollisionStay(const Collision& collision) override;

private:
    const DriveSetting& setting() const override { return carSetting; }
    void onWake() override;
    void onFrame() override;
    void onStep() override;

    void makeWheels();
    void soundSkid();
    void trackSlip();
    void readInputs();
    void readPlayer();
    void showLights();
    void brakeWheel(WheelComponent& wheel, bool back);
    void setGrip(WheelCollider& tyre) const;
    void workNitro();
    void placeModel(WheelComponent& wheel);
    void steerWheels();
    void sink() const;
    bool isPlayers() const;

    Ref<StatusInGame> status;
    std::array<WheelComponent, 4> wheels;  ///< Front right, front left, back right, back left.
    Vec3 steerCurAngle;
    float lastSpeed = -10;
    bool carOff = true;
};

}  // namespace umber
