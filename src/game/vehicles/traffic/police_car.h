#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace umber {

class AIVehicle;
class Animator;
class Node;

/// On a police chase car: once it is close to the player it parks for good and lets its policeman out.
class PoliceManHandlerInCar : public Component {
public:
    Ref<Object> target;
    float attackDistance = 10;  ///< Metres.
    float dist = 0;
    Ref<Animator> doorAnim;
    Template policeMan;
    Ref<Object> spownPoint;
    bool once = false;
    int interval = 3;  ///< It measures on every third frame.
    Ref<Object> policeman;

    void SpawnPoliceMan();
    void ActiveKinamatic();

private:
    void onStart() override;
    void onFrame() override;
};

/// Starts the car it is on along its node, against the path's order.
class AutoRunCar : public Component {
public:
    Ref<Node> CurrentNode;
    Ref<AIVehicle> AIVehicleScript;

private:
    void onStart() override;
};

}  // namespace umber
