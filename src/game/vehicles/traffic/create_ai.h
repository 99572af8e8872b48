#pragma once

#include "engine/scene/component.h"

namespace umber {

class AIContoller;
class Camera;
class Node;

/// Rides on the camera and fills the streets round it from the pools of `AIContoller`.
class CreateAI : public Component {
public:
    LayerMask nodeMask = LayerMask::all();
    float InstantiateTime = 2;  ///< Seconds between passes.
    float startDelay = 1;       ///< Seconds from waking to the first pass.
    bool createVehicles = true, createChaseVehicles = false, createHumans = true;
    float vehicleInstantiateRaduis = 70;           ///< Metres round a node that must be free of vehicles.
    float vehicleChaseInstantiateRaduis = 70;      ///< Metres from the camera.
    float humanInstantiateRaduis = 300;            ///< Metres from the camera.
    float PolicemanInstantiateRadius = 50;         ///< Metres from the camera.
    Ref<Camera> rtcCamera;                         ///< Judges what is in view when there is no main camera.
    std::vector<Ref<Object>> civilianCheckPoints;  ///< A new pedestrian must be able to walk to one of these.

    void CreatePoliceCar();
    void CreatePoliceMan();
    void InstantiateVehicle(Node& node);
    void InstantiateChaseVehicle(Node& node);
    void CeateAIHuman(Object& pedestrian);
    void CeatePoliceMan(Object& officer);

private:
    void onWake() override;
    void onFrame() override;

    void spawnPedestrian(AIContoller& population);
    void spawnCars(const AIContoller& population);
    bool isInView(const Bounds& bounds) const;
    bool isInPlainSight(Vec3 feet) const;
    bool hasVehicleNear(const Node& node, float radius);
    bool canReachCheckPoint(Object& pedestrian) const;
    /// Puts chase cars on the free road nodes round him, and says whether it found one.
    bool placeChaseCars(AIContoller& population);
    void callChaseAgain(AIContoller& population);

    float vehicleTimer = 0, humanTimer = 0;
    /// A call for chase cars that found every road node round him taken is made again on each pass until then.
    float chaseCalledUntil_ = -1, nextChaseCall_ = 0;
    std::vector<Collider*> selectedCollider, neighbours_;  ///< Good only within one pass.
};

}  // namespace umber
