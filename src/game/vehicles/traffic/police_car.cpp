/*
 * Parks a chase car near the player and lets its policeman out, and separately sets a car off
 * along its node. The parking runs once, as a chain of delayed calls: the body is frozen at once,
 * freed after 0.8 seconds as the officer appears, and frozen again 2 seconds later.
 */
#include "game/vehicles/traffic/police_car.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "game/core/host/game_controller.h"
#include "game/core/state/global_constant.h"
#include "game/vehicles/driving/vehicle_control.h"
#include "game/vehicles/traffic/ai_vehicle.h"
#include "game/vehicles/traffic/road_network.h"

namespace umber {

void PoliceManHandlerInCar::onStart() {
    if (GameController::Instance) target = GameController::Instance->MainPlayer;
}

void PoliceManHandlerInCar::onFrame() {
    // The test of interval comes before the modulo, which would otherwise divide by zero.
    if (GlobalConstant::isGameOver || !target || interval <= 0 || time::frameCount() % interval != 0) return;
    dist = distance(target->position(), position());
    if (once || dist > attackDistance) return;
    once = true;
    if (auto* body = get<RigidBody>()) body->setKinematic(true);
    if (auto* physics = get<VehicleControl>()) physics->setEnabled(false);
    if (doorAnim) doorAnim->setEnabled(true);
    callLater("SpawnPoliceMan", 0.8f, &PoliceManHandlerInCar::SpawnPoliceMan);
}

void PoliceManHandlerInCar::SpawnPoliceMan() {
    // Without a template or an exit point nobody gets out, but the rest of the chain still runs.
    if (policeMan && spownPoint) policeman = instantiate(policeMan, spownPoint->position(), spownPoint->rotation());
    if (auto* body = get<RigidBody>()) body->setKinematic(false);
    callLater("ActiveKinamatic", 2, &PoliceManHandlerInCar::ActiveKinamatic);
}

void PoliceManHandlerInCar::ActiveKinamatic() {
    if (auto* body = get<RigidBody>()) body->setKinematic(true);
}

void AutoRunCar::onStart() {
    if (!CurrentNode || !AIVehicleScript) return;
    AIVehicle& car = *AIVehicleScript;
    const Node& node = *CurrentNode;
    car.wayMove = WayMove::Left;
    car.myStatue = "NextPoint";
    if (node.previousNode) {
        const Vec3 ahead = node.previousNode->position();
        object().lookAt({ahead.x, position().y, ahead.z});
    }
    car.currentNode = &node.object();
    car.nextNode = node.nextNode;
    // Comes after lookAt, because the shift follows the car's own right, as in
    // CreateAI::InstantiateVehicle.
    object().moveBy(object().right() * node.widthDistance);
}

}  // namespace umber
