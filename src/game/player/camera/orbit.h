#pragma once

#include "engine/scene/component.h"

namespace umber {

class Collider;
class Renderer;

/// Brings an angle beyond a full turn either way back by one turn, and then within its limits.
float ClampAngle(float angle, float min, float max);
/// Swings between -angle / 2 and angle / 2 as game time passes, at `speed` degrees a second.
float CameraMotion(float speed, float angle);

/// What the cameras that circle a person have in common: a drag turns them, and walls push them in.
class OrbitCamera : public Component {
public:
    Ref<Object> target;
    LayerMask lineOfSightMask;
    /// Bodies that may pass between the camera and the target, but that the camera never stands inside:
    /// people beside him and cars, when a wall has brought it close.
    LayerMask bodyMask;
    /// Bodies that hide him as a wall would while they stand still, parked cars, and that pass while they move.
    LayerMask standingMask;
    /// People who step out of the picture while they stand between the camera and him, or just before the lens:
    /// friends crowding round him would otherwise fill the screen.
    LayerMask givesWayMask;
    /// Props with no body, only a trigger round them, loot and crates, which the lens would otherwise stand in: they
    /// step out of the picture when the lens comes close to them or they stand between it and him.
    LayerMask propsMask;
    float cameraDistance = 2.5f;  ///< Metres.
    Vec3 targetOffset;            ///< Metres to the camera's right of the target, and above it.
    float yMinLimit = -40;        ///< Degrees of pitch; below 0 looks up.
    float yMaxLimit = 60;
    float xSpeed = 150;  ///< Fiftieths of a degree for each unit of a look axis.
    float ySpeed = 150;
    float smoothTime = 0.15f;   ///< Seconds by which the angles and the position lag.
    float smoothRotate = 0.1f;  ///< Seconds by which the point looked at lags.
    float lerpSpeed = 2;        ///< Share of the way to a new framing that is covered in a second.
    float clearance = 0.25f;    ///< Metres kept from walls, so that the near plane stays out of them.

    float x = 0, y = 0;  ///< The yaw and the pitch that it is heading for, in degrees.

protected:
    /// A distance, an offset and pitch limits to ease toward.
    struct Framing {
        float distance = 0;
        Vec3 offset;
        float yMinLimit = 0, yMaxLimit = 0;
    };

    /// After the components that place the target.
    OrbitCamera() : Component(priority::kLate) {}

    /// This frame's drag in degrees, at the given speeds.
    static Vec2 lookInput(float horizontalSpeed, float verticalSpeed);
    void takeAnglesFrom(const Object& view);
    void easeToward(const Framing& framing, float deltaTime);
    /// Moves `view` one frame along the orbit.
    void orbit(Object& view);
    /// As much of the way from `from` to `to` as the camera can go. A cast is blind to a wall that it starts against,
    /// so one whose end is the start of another needs a wider `margin`, a multiple of the clearance.
    Vec3 clearOfWalls(Vec3 from, Vec3 to, float margin = 1) const;
    /// `to`, or if a body of `bodyMask` is there, the point before it on the way from `from`, but no nearer to
    /// `from` than a body's length: those nearer are passed over, and noted in passedBodies_.
    Vec3 clearOfBodies(Vec3 from, Vec3 to);
    /// Whether the collider is one of the followed one's own, as a watched fighter's hit boxes are.
    bool isHis(const Collider& collider) const;
    /// Like clearOfWalls, for the bodies of `standingMask` that stand still.
    Vec3 clearOfStanding(Vec3 from, Vec3 to, float margin) const;

    /// Puts back into the picture everyone whom the camera had taken out of it.
    void letEveryoneBack();
    /// Shows him at once as much as a lens at `eye` allows, for a view that is put down rather than reached.
    void fadeHimFor(Vec3 eye);

    float distance = 10;
    float xSmooth = 0, ySmooth = 0;
    float xSmooth2 = 0, ySmooth2 = 0;  ///< Metres by which the view leads a drag.
    Vec3 targetPos;                    ///< From the target to the point looked at.
    Vec3 focusShift;                   ///< Metres in the world by which the point looked at is moved off him.

private:
    /// The target's position, with the jolts of kerbs and landings taken out.
    Vec3 steadiedTarget();

    float height_ = 0, heightVelocity_ = 0;
    float tilt_ = 0, tiltVelocity_ = 0;  ///< Degrees by which the view looks further down on him from a wall's foot.
    /// 1 over his right shoulder, -1 over his left, and in between on the way.
    float side_ = 1, sideVelocity_ = 0, sideWanted_ = 1;
    float rightBlockedAt_ = -kInfinity;  ///< Game time at which the way back from the right shoulder was last blocked.
    float shoulderSwitchedAt_ = -kInfinity;  ///< Game time at which it last chose the other shoulder.
    float lift_ = 0, liftVelocity_ = 0;      ///< Degrees of pitch by which the camera has swung up over something low,
    float liftWanted_ = 0;                   ///< and toward which it swings.
    float lastAimed_ = -kInfinity;           ///< Game time of the last frame in which he aimed or shot.
    /// It went back over his right shoulder only for the room there, not to get away from a wall at his left.
    bool backOnTrial_ = false;
    float distanceVelocity = 0, xVelocity = 0, yVelocity = 0;
    Vec3 posVelocity;  ///< The point looked at and the camera share it, which shortens the camera's lag.
    /// Takes out of the picture those of `givesWayMask` between the lens and the point looked at, and those passed
    /// over.
    void clearTheView(Vec3 eye, Vec3 focus);
    /// Whether the drawn prop stands close before the lens or across the way from it to the point looked at.
    static bool inTheWayOf(Object& prop, Vec3 eye, Vec3 focus);

    mutable std::vector<Collider*> nearBodies_;
    /// Bodies that the camera passed over this frame, which are left out of the picture.
    std::vector<Ref<Object>> passedBodies_;
    struct Screened {
        Ref<Object> body;
        float lastInTheWay = 0;                ///< Game time.
        std::vector<Ref<Renderer>> renderers;  ///< Those it took out of the picture, wherever they have gone since.
    };
    std::vector<Screened> screened_;
    /// Takes out of the picture the renderers under the body that are not yet out, noting them: so those laid in it
    /// since it was taken out, as an opening crate lays out its pick-ups, go too.
    static void screen(Screened& entry);
    /// Puts back the renderers that `entry` took out, also those that have left its body since, as the pick-ups
    /// leave the crate: put back through the body alone, they stayed out of the picture for good.
    static void letBack(Screened& entry);
    std::vector<Ref<Object>> nearProps_;  ///< Props of `propsMask` found near the way, whose triggers may be off since.
    /// Fades the target to the share of him that is shown, and the one faded before him back in.
    void fadeHim(float shown);
    static void fade(Object& body, float shown);
    Ref<Object> faded_;     ///< The one faded, while he is.
    float himShown_ = 1;    ///< Share of his pixels shown, on its way to the share that the lens's distance allows,
    float drawnShown_ = 1;  ///< and the share last handed to his renderers.
};

/// The orbit camera of the classic levels, which has no presets and no zoom.
class CameraRotationControl : public OrbitCamera {
    void onStart() override;
    void onLateFrame() override;
    void readInput();

    Framing home_;
    Vec2 leadVelocity_;
};

}  // namespace umber
