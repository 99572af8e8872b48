#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace umber {

class AICharacterControl;
class Animator;
class NavAgent;

/// A small creature that noses about the square until punched, and then goes for whoever it is set on.
class NavmeshController : public Component {
public:
    Ref<NavAgent> agent;
    Ref<Animator> h_animator;
    Ref<Object> player;
    bool isAttack = false;

    void onTriggerEnter(Collider& other) override;

private:
    void onStart() override;
    void onFrame() override;

    float restLeft_ = 0;  ///< Seconds that it stands at a spot before trotting to the next.
    Vec3 home_;           ///< Where it was put, round which it wanders.
};

/// A dog that walks a round of points, hurrying between them and slowing as it nears each.
class CompanianDogController : public Component {
public:
    Ref<NavAgent> agent;
    Ref<Animator> anim;
    bool IsAlive = true;
    std::vector<Ref<Object>> randomPath;
    float changeTime = 10;  ///< Seconds at each point of the round.
    Ref<Object> currentPath;
    float tempTime = 0, animationSpeed = 0, delayTime = 0;
    int pathID = 0;
    Vec3 currentPosition, prevPosition;

    static constexpr float kMinSpeed = 1, kMaxSpeed = 8;  ///< Metres a second.

private:
    void onStart() override;
    Routine walk();

    float speedVelocity_ = 0;
};

/// Passes the gunfire and police alarms on to the people round a point.
class NearObjectController : public Component {
public:
    std::vector<Ref<AICharacterControl>> nearObjects;
    float radius = 30;  ///< Metres.
    Ref<Object> areaCenterPoint;

    void IsFire();
    void PoliceManFire();

private:
    void onStart() override;
    Routine scan();
    void alarmNearPeople();

    std::vector<Collider*> objects_;
};

}  // namespace umber
