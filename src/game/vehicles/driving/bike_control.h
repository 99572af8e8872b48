#pragma once

#include "engine/audio/audio_clip_ptr.h"
#include "engine/math/color.h"
#include "engine/scene/template.h"
#include "game/vehicles/driving/drivetrain.h"

namespace umber {

struct WheelHit;

struct BikeWheels {
    struct ConnectWheel {
        Ref<Object> wheelFront, wheelBack, AxleFront, AxleBack;
    };

    ConnectWheel wheels;
    WheelSetting setting;
};

struct BikeLights {
    std::vector<Ref<Light>> brakeLights;
};

/// Each is optional.
struct BikeSounds {
    Ref<AudioSource> IdleEngine, lowCrash, nitro, switchGear, breakSound;
};

struct BikeParticles {
    Template brakeParticleTemplate;                      ///< Dust for a wheel.
    Ref<ParticleSystem> shiftParticle1, shiftParticle2;  ///< The nitro flames.
};

/// How one kind of ground answers a tyre.
struct HitGround {
    std::string tag = "street";
    bool grounded = false;  ///< Loose: it throws up dust without any skid.
    AudioClipPtr brakeSound, groundSound;
    Color brakeColor = kWhite;
};

struct BikeSetting : DriveSetting {
    std::vector<HitGround> hitGround;
    Ref<Object> MainBody;     ///< Leans, and carries the rider.
    Ref<Object> bikeSteer;    ///< The handlebar.
    float maxWheelie = 40;    ///< Degrees.
    float speedWheelie = 30;  ///< Degrees a second at speed 10.
    float slipBrake = 3;      ///< The slip of a back wheel that is braked with the throttle open.
    Vec3 shiftCenterAccel{0, -0.6f, 0}, shiftCenterBreak{0, -0.6f, 0};
    float bikePower = 120;   ///< Newton-metres, before the gears.
    float shiftPower = 150;  ///< The same on nitro.
    float maxTurn = 1.5f;    ///< Degrees of lean per degree of steering at speed 100.
};

/// Drives a motorbike, a bicycle or a boat, and keeps it upright.
class BikeControl_Tov : public Drivetrain {
public:
    bool activeControl = false;  ///< The gear keys work.
    bool isMotorBike = false;
    bool isBoat = false;
    BikeWheels bikeWheels;
    BikeLights bikeLights;
    BikeSounds bikeSounds;
    BikeParticles bikeParticles;
    BikeSetting bikeSetting;
    float DragTemp = 0;  ///< Angular drag on the ground.
    bool crash = false;  ///< It is left to tumble.

    bool grounded = false;
    float MotorRotation = 0;  ///< Degrees of lean.
    float Wheelie = 0;        ///< Degrees.
    float flipRotate = 0;     ///< 180 while it lies on its back.

    void onCollisionEnter(const Collision&) override;

private:
    const DriveSetting& setting() const override { return bikeSetting; }
    void onGearChange(bool up) override;
    void onWake() override;
    void onFrame() override;
    void onStep() override;

    void balance();
    void readInputs();
    void showLights();
    void brakeWheel(WheelComponent& wheel, bool back);
    void workNitro();
    void followGround(WheelComponent& wheel, bool back);
    void hangInAir(WheelComponent& wheel, bool back);
    Object& dustOf(const WheelComponent& wheel, bool back);
    void raiseDust(Object& dust, const WheelHit& hit, bool back);

    std::array<WheelComponent, 2> wheels;  ///< Front, back.
    std::array<Ref<Object>, 2> Particle;
    Quat SteerRotation;
    float steer2 = 0;
};

}  // namespace umber
