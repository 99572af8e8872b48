#pragma once

#include "engine/scene/template.h"
#include "game/core/state/controls.h"
#include "game/player/camera/orbit.h"

namespace umber {

class Camera;
class RigidBody;

/// The gameplay camera. It circles a target on foot, framed by what the player is doing, and chases a vehicle.
class PlayerCamera : public OrbitCamera {
public:
    // clang-format off
    enum class DetailType {
        Idle, Walk, FastRun, Jump, Shoot, Melee, Fly, FlyJump, Bike, Car, Tank, Heli, Run, Glider, Skateboard, Aim,
        Boat, AeroPlane, SkyDive, Parachute, Animal
    };
    // clang-format on

    /// Metres behind his feet where his middle comes to lie once he has fallen on his back.
    static constexpr float kFallenReach = 0.8f;

    /// A preset.
    struct Detail {
        float Distance = 0;     ///< Metres.
        Vec2 Offset;            ///< Metres to the right of the target, and above it.
        float yMinLimit = -15;  ///< Degrees.
        float yMaxLimit = 15;
    };

    static inline Ref<PlayerCamera> Instance;

    std::vector<Detail> Details;  ///< In the order of DetailType.
    DetailType DetailIndex = DetailType::Idle;
    bool IsPlayer = false;  ///< The target is on foot.
    Ref<Camera> cam;
    Ref<Object> pivot;       ///< Between this object and `cam`.
    float restingPitch = 8;  ///< Degrees at which it first looks down on a new target on foot.

    float defaultFOV = 50;  ///< Degrees.
    float weaponFOV = 50;   ///< Degrees, while aiming; the gun in hand writes it.
    Ref<Object> scope;      ///< Optional; covers the screen at a narrow `weaponFOV`.
    bool isAimAssist = false;
    LayerMask aimAssistLayerMask;

    float TPSHeight = 2;           ///< Metres above a vehicle.
    float TPSRotationDamping = 5;  ///< Per second.
    float TPSTiltMaximum = 15;     ///< Degrees of roll in a slide.
    float TPSTiltMultiplier = 2;
    float TPSYawAngle = 0;    ///< Degrees of roll at all times.
    float TPSPitchAngle = 7;  ///< Degrees.
    float TPSOffsetX = 0;     ///< Metres.
    float TPSOffsetY = 0.5f;
    bool TPSAutoReverse = true;  ///< Swings to the front of a vehicle that is reversing.
    bool TPSCollision = true;    ///< Stays on the vehicle's side of walls.
    bool useOrbitInTPSCameraMode = true;
    float orbitXSpeed = 50;  ///< Like `xSpeed`, in a vehicle.
    float orbitYSpeed = 50;
    bool orbitReset = false;  ///< Swings back behind a fast vehicle when left alone.

    std::vector<Template> hiteEffect;
    Ref<Object> waterImage;

    /// Follows `followed` with the preset of `control`, gliding over for a second unless it is the first target.
    void SetTarget(MainControls control, Ref<Object> followed);
    /// Frames him at once as at rest, behind him and clear of walls, whatever the fight had the camera doing: the view
    /// that an end screen holds still, or the first one after he comes back. `fartherBy` times the preset's distance,
    /// looking at a point `lookOver` metres above the preset's.
    void FrameAtRest(float fartherBy = 1, float lookOver = 0);
    /// Metres.
    void OnSetFar(float value);
    /// While the weapon slots are firing, fells whoever is in the middle of the view, or breaks the bottle there.
    void DrawLine();

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void onWake() override { Instance = this; }
    void onStart() override;
    void onLateFrame() override;
    void onDisable() override;

    void applySensitivity();
    /// Dropped while an earlier switch still holds.
    void switchPreset(DetailType type, float hold = 0);
    void loadPreset();
    void takePresetAtOnce();
    Routine glide();
    /// `position`, or if it is nearer than `reach` across the ground to him whose middle is `middle`, the place that
    /// far out from him in the same bearing, short of any wall.
    Vec3 keptOutOfHim(Vec3 position, Vec3 middle, float reach) const;

    void followOnFoot();
    Framing lookingOnTheFallen() const;
    void getBehindTarget();
    void choosePreset();
    void assistAim();
    void zoom(bool isZoom);

    void chase();
    void followDrivingDirection();
    void placeBehindVehicle();
    void orbitVehicle();

    Ref<RigidBody> playerRigid;
    Ref<Object> myTransform;    ///< What the framing moves: the camera, or during a glide its guide.
    Ref<Object> tempTransform;  ///< The guide.
    RoutineId glide_ = RoutineId::None;
    Framing pending_;
    float NextTimeSwitching = 0;
    float assistSpeed = 1;
    bool hasNewTarget_ = false;

    Quat currentRotation, orbitRotation;
    float playerSpeed = 0;
    float orbitSmooth = 10;
    float orbitResetTimer = 0;
    float oldOrbitX = 0, oldOrbitY = 0;
    int direction = 1, lastDirection = 1;  ///< -1 while reversing.
};

}  // namespace umber
