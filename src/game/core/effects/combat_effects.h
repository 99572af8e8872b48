#pragma once

#include "engine/scene/component.h"

// Small components for effect templates: how they move, push and go away.
namespace umber {

class ParticleSystem;
class RigidBody;

/// Floats a damage number upward as it grows, and hides it again. Later siblings fan out to either side.
class HitUIEffect : public Component {
    void onEnable() override { startRoutine(rise()); }
    void onDisable() override { stopRoutines(); }
    Routine rise();
};

/// Slides a ring of streaks into the camera's view as the player gathers speed.
class SpeedEffect : public Component {
public:
    std::vector<Ref<Object>> lines;
    float minZPos = -8;                 ///< Metres; out of view.
    float maxZPos = -4;                 ///< Metres, at full strength.
    float lineLocalZPos = 10;           ///< Metres.
    float deltaZ = 0.5f;                ///< Metres by which each streak flickers.
    float deltaRot = 0.5f;              ///< Degrees by which the ring shivers.
    float velocityForMaxEffect = 20;    ///< Metres a second.
    float velocityForEnableEffect = 5;  ///< Metres a second.

private:
    void onFrame() override;
    float playerSpeed();

    Ref<RigidBody> _curRbody;
};

/// Throws everything but the player away from a blast, once.
class ExplosionForce : public Component {
public:
    float radius = 5;         ///< Metres.
    float power = 10;         ///< Newtons, for one step.
    Ref<Object> powerRadius;  ///< The centre of the blast.

private:
    void onStart() override;
};

class DestroyMoneyItem : public Component {
public:
    /// For an animation event.
    void DestroyItem() { destroy(object()); }
};

class DestroyObject : public Component {
public:
    explicit DestroyObject(float seconds = 3) : time(seconds) {}

    float time;  ///< Seconds.

private:
    void onStart() override { destroy(object(), time); }
};

class DestroyVfx : public Component {
    void onStart() override { destroy(object(), 0.5f); }
};

/// Flies straight ahead, as a tracer does.
class DummyBulletMove : public Component {
public:
    explicit DummyBulletMove(float speed = 10) : speed(speed) {}

    float speed;  ///< Metres a second.

private:
    void onLateFrame() override { object().moveBy(object().forward() * speed * time::delta()); }
};

/// Removes its object some time after each showing.
class waitAndDestroy : public Component {
public:
    explicit waitAndDestroy(float seconds = 5, bool pooled = false) : waitTime(seconds), PoolObject(pooled) {}

    float waitTime;   ///< Seconds.
    bool PoolObject;  ///< It goes back to its pool instead of being destroyed.

private:
    void onEnable() override;
};

/// Destroys its object when the particles on it have died away.
class ParticleAutoDestroy : public Component {
    void onWake() override;
    void onFrame() override;

    Ref<ParticleSystem> psys;
};

}  // namespace umber
