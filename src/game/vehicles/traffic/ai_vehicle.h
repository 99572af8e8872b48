#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/vehicles/vehicle_kinds.h"

namespace umber {

class AudioSource;
class Node;
class StatusInGame;
class WaysControl;

/// Which way along a path a car drives: Right follows the nodes' order, Left goes against it.
enum class WayMove { Center = 1, Right, Left };

/// The brain on every vehicle of the open world. It knows who drives, follows the road nodes and handles damage.
/// It moves nothing itself: the vehicle's physics reads `AIAccel`, `AISteer` and `AIBrake`.
class AIVehicle : public Component {
public:
    VehicleStatus vehicleStatus = VehicleStatus::Player;
    VehicleType vehicleType = VehicleType::Car;
    bool isBike = false;          ///< A two-wheeler never smokes, burns or blows up.
    bool isAutoCar = false;       ///< Does not brake for the camera.
    float forwardSpeed = 1;       ///< The speed allowance that each frame starts from.
    float steerSpeed = 1;         ///< 3 and more steers without any smoothing.
    float nextNodeDistance = 10;  ///< Metres at which a node counts as reached.
    float rayCastLentgh = 1;      ///< Scales the reach of the sensors, which is 6 to 10 m at 1.
    float rayCastBackLentgh = 1;
    float rayCastAngle = 1;    ///< Scales how far the side sensors fan out.
    Ref<Object> raycastPoint;  ///< Where the sensors sit; the vehicle's own origin when empty.
    LayerMask layerMask;       ///< What the sensors see.
    Template explosion;
    Ref<Object> Smoke, fire;
    Ref<AudioSource> horn;

    bool AIActive = true;  ///< The brain steers only while this is set.
    float AIAccel = 0;     ///< Negative reverses.
    float AISteer = 0;     ///< About -1..1.
    float AIBrake = 0;     ///< 0 or 1.
    float currentFwdSpeed = 0;
    float vehicleSpeed = 0;  ///< Written by the physics.
    bool Speed = false;      ///< Passed on to the host while the player drives.
    bool trafficStop = false;
    bool RearGear = false;  ///< Backing away from something, or about to.

    Ref<StatusInGame> status;
    float currentHealth = 0;  ///< What a wreck's hit points return to.
    Ref<Object> currentNode, lastNode, nextNode;
    WayMove wayMove = WayMove::Center;
    std::string myStatue;  ///< "PreviousPoint" along the nodes' order, "NextPoint" against it.
    bool oneWay = false;
    float widthDistance = 0;  ///< Metres kept to the right of the line through the nodes.

    /// A blast from the player's side.
    void AdForceVehicle();
    void IsCallAgain() { isCallAgain = false; }
    void GameOverCall();
    void FireTimeOut();
    /// Picks a way out of the junction at `currentNode`, other than the one it came by.
    Object* RandomWay(Object* node, int maxWays);
    void widthDistanceRefrash(const Node* node);

    void onCollisionEnter(const Collision& collision) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;

private:
    /// What the sensors found in one frame.
    struct Reading {
        float leftBias = 0, rightBias = 0;
        bool seesPlayer = false;
        bool flankBlocked = false;
    };

    void onStart() override;
    void onFrame() override;
    void onDisable() override;

    bool isPlayers() const { return vehicleStatus == VehicleStatus::Player; }
    const Object& sensorMount() const { return raycastPoint ? *raycastPoint : object(); }
    void drive();
    Reading sense();
    void beginReversing();
    void reverse(bool flankBlocked);
    void setThrottle();
    void steer(const Reading& reading);
    void AIControl();
    void followPath(const Node& node);
    void aimAtNextNode();

    void showDamage();
    void wreck();
    void wreckWithPlayer();
    void blowUp();
    void runOver(Object& person);

    float minWidthDistance = 0, maxWidthDistance = 0;
    float waitingTime = 0;   ///< Seconds before reversing begins.
    float stopTimer = 0;     ///< Seconds braked; at 3 it reverses.
    float hittingTimer = 0;  ///< Seconds for which the flank has been clear.
    float raycastSteer = 0;  ///< Degrees.
    float targetAngle = 0;   ///< Degrees.
    bool waysActive = false;
    bool isExplosion = false, isSmoke = false, isCallAgain = false;
};

}  // namespace umber
