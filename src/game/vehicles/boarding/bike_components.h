#pragma once

#include "engine/scene/component.h"

namespace umber {

class AIVehicle;
class BikeControl_Tov;
class BoxCollider;
class StatusInGame;

/// Where a rider's hands and feet go.
struct IKPointsClass {
    Ref<Object> rightHand, leftHand, rightFoot, leftFoot;
};

/// What the player needs of a bike or a boat to get on it. It sits on the vehicle's root.
class BikeComponents : public Component {
public:
    Ref<Object> handleTrigger;  ///< Where one stands to mount, and is put down afterwards.
    Ref<Object> sitPoint;
    Ref<Object> driver;  ///< Optional; its first child is the rider's figure.
    Ref<BoxCollider> boxCollider;
    IKPointsClass IKPoints;
    int riderPose = 0;    ///< Which of the player's riding poses fits this vehicle.
    bool driving = true;  ///< Cleared when the player mounts, and when the rider is killed.
    bool isRiderKill = false;

    void SetSpeed(bool player);
    /// Removes the rider and leaves the engine running.
    void OnDriverOut();
    void PlayerRagDoll();

    void onTriggerEnter(Collider& other) override;
    /// A hard knock throws the player off.
    void onCollisionEnter(const Collision& collision) override;

private:
    void onEnable() override;
    void onFrame() override;

    Ref<StatusInGame> status;
    Ref<AIVehicle> aiVechicle;
    Ref<Object> player;
};

}  // namespace umber
