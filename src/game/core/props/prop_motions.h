#pragma once

#include "engine/scene/component.h"

// Small components that move, show or hide a prop.
namespace umber {

class AIVehicle;

/// Stands square to the main camera.
class BillBoard : public Component {
    void onFrame() override;
};

class Fesk_rotate : public Component {
public:
    explicit Fesk_rotate(Vec3 speed = {}) : rotate_x(speed.x), rotate_y(speed.y), rotate_z(speed.z) {}

    float rotate_x, rotate_y, rotate_z;  ///< Degrees a second about its own axes.

private:
    void onFrame() override { object().rotateBy(Vec3(rotate_x, rotate_y, rotate_z) * time::delta()); }
};

class LookAtHead : public Component {
public:
    Ref<Object> target;

private:
    void onFrame() override { object().lookAt(target->position()); }
};

/// Rolls slowly with the stick.
class RRR : public Component {
    void onFrame() override;
};

/// Slides to and fro along its own X axis, about where it began.
class MoveBetweenPoints : public Component {
public:
    float reach = 4;  ///< Metres either way.
    float speed = 6;  ///< Metres a second.

private:
    void onStart() override { middle_ = position(); }
    void onFrame() override;

    Vec3 middle_;
    float travelled_ = 0;
};

/// Takes another object's pose each time it is shown.
class PositionSetter : public Component {
public:
    Ref<Object> Pos;

private:
    void onEnable() override { object().setPose(Pos->pose()); }
};

/// Hides its object some time after each showing.
class ObjectGetFalseWithTime : public Component {
public:
    explicit ObjectGetFalseWithTime(float seconds = 0) : disabledTime(seconds) {}

    float disabledTime;  ///< Seconds; 0 never hides it.

private:
    void onEnable() override;
    void onDisable() override { cancelCalls(); }
};

/// Shows a second effect a moment after it starts.
class ActiveOtherParticle : public Component {
public:
    Ref<Object> Obj;

private:
    void onStart() override {
        callLater("ActiveOther", 0.3f, [this] { Obj->show(); });
    }
};

/// While it is shown, puts the figure above it in one of its blended poses.
class AnimController : public Component {
public:
    float blendNbr = 0;
    Ref<Object> fixedPosition;  ///< Optional.
    Ref<Object> gun;

    void GunActive() { gun->show(); }

private:
    void onEnable() override;
    void onDisable() override;
};

/// Vibrates the device every two seconds for as long as it is shown.
class VibrateDevice : public Component {
    void onEnable() override { startRoutine(vibrate()); }
    Routine vibrate();
};

/// A trigger that gives the props it touches a body, so that they fall when struck.
class PropsFallControl : public Component {
public:
    std::string PorpsTag = "Props";

    void onTriggerEnter(Collider& other) override;
};

/// A garage door that opens while a vehicle stands in its trigger.
class ShutterController : public Component {
public:
    Ref<Object> shutter;
    Vec3 startPosition;  ///< In the world, shut.
    Vec3 EndPosition;    ///< In the world, open.
    float speed = 3;     ///< Share of the remaining way covered in a second.

    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void onFrame() override;
    void approach(Vec3 target);

    bool isClose = false;
    bool opening_ = false;  ///< A vehicle is at the door.
};

/// A marker over a vehicle that goes for good once the player has taken that vehicle, and is not drawn while he is
/// getting into one.
class SignIndication : public Component {
public:
    Ref<AIVehicle> aiVehicel;

private:
    void onFrame() override;
};

}  // namespace umber
