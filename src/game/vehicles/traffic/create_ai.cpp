/*
 * Fills the streets around its object with traffic, pedestrians and police, putting them where the
 * camera does not see them appear. Once the start delay is over and a manager exists, onFrame runs
 * the pedestrian step, the car step and the retry of an unanswered call for chase cars, each with
 * its own timer. Pedestrians, officers and traffic cars are drawn from the manager's pools, then
 * moved, shown and counted; chase cars are instantiated from templates. The counts and their
 * limits live in AIContoller, so a count may rise only when something was really placed.
 */
#include "game/vehicles/traffic/create_ai.h"

#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/nav/nav.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/core/host/game_controller.h"
#include "game/core/layers.h"
#include "game/vehicles/traffic/ai_contoller.h"
#include "game/vehicles/traffic/ai_vehicle.h"
#include "game/vehicles/traffic/road_network.h"

namespace umber {
namespace {

constexpr float kNodeSearchRadius = 100;   ///< Metres round the camera in which cars are placed.
constexpr float kChaseNodeClearance = 15;  ///< Metres round a node that must be free of vehicles.
constexpr float kNavSnapRadius = 100;      ///< Metres from a drawn point to the mesh.
constexpr float kSeenWithin = 150;         ///< Metres within which a person would be seen popping up.
constexpr int kPolicemanTries = 8;
constexpr float kCarsAppearBeyond = 40;  ///< Metres: a car put closer would be seen as soon as the camera turned.
/// Seconds for which a call for chase cars stands. In a jam every road node out of sight near him had a car by it,
/// and the police, called just then, never came.
constexpr float kChaseCallStands = 20;

bool isVehicle(const Collider& collider) {
    return collider.object().hasTag("Vehicle") || collider.object().root().hasTag("Vehicle");
}

/// Faces `target` in the ground plane.
void faceFlat(Object& object, Vec3 target) {
    // The target's height is swapped for the object's own, so a car at height 0.5 turning to a
    // player at height 3 does not pitch upwards.
    const Vec3 flat{target.x, object.position().y, target.z};
    object.lookAt(flat);
}

// A car from the pool may still carry the motion of its last use. Velocities do not drive a
// kinematic body, so that is left alone.
void settleBody(Object& object) {
    if (auto* body = object.get<RigidBody>(); body && !body->isKinematic()) {
        body->setVelocity({});
        body->setAngularVelocity({});
    }
}

}  // namespace

void CreateAI::onWake() {
    // From here on startDelay is a moment on the clock, not a length of time: 1 second on an
    // object waking at 30 becomes 31.
    startDelay += time::now();
    const GameController* host = GameController::Instance.get();
    // The host decides both flags, overwriting whatever was set before; without a host neither
    // pedestrians nor traffic cars appear.
    createHumans = createVehicles = host && host->IsTraffic();
}

void CreateAI::onFrame() {
    AIContoller* population = AIContoller::manager.get();
    if (time::now() < startDelay || !population) return;
    spawnPedestrian(*population);
    spawnCars(*population);
    callChaseAgain(*population);
}

void CreateAI::spawnPedestrian(AIContoller& population) {
    if (!createHumans || population.civilians.empty() || population.currentHumans >= population.maxHumans) return;
    // The timer is set once an inactive pedestrian was drawn, even if CeateAIHuman then finds no
    // place for him. Drawing an empty slot or someone already out leaves it at 0, and the next
    // frame draws again.
    if (humanTimer == 0) {
        const Ref<Object> drawn = rng().pick(population.civilians);
        if (!drawn || drawn->isActive()) return;
        CeateAIHuman(*drawn);
        humanTimer = InstantiateTime;
    } else {
        humanTimer = std::max(0.f, humanTimer - time::delta());
    }
}

void CreateAI::spawnCars(const AIContoller& population) {
    if (!createVehicles) return;
    if (vehicleTimer != 0) {
        vehicleTimer = std::max(0.f, vehicleTimer - time::delta());
        return;
    }
    physics::overlapSphere(selectedCollider, position(), kNodeSearchRadius, nodeMask);
    const std::vector<Collider*> found = selectedCollider;
    for (Collider* collider : found) {
        Node* node = collider->object().get<Node>();
        if (!node || population.vehiclesTemplates.empty() || isInView(collider->bounds())) continue;
        if (distance(node->position(), position()) < kCarsAppearBeyond) continue;
        InstantiateVehicle(*node);
        // Set for each node tried, whether or not a car was placed. The loop goes on, so one pass
        // can place several cars, up to maxVehicles. When no node qualifies it stays 0 and the
        // next frame searches again.
        vehicleTimer = InstantiateTime;
    }
}

bool CreateAI::isInView(const Bounds& bounds) const {
    Camera* camera = Camera::main().get();
    if (!camera) camera = rtcCamera.get();
    return camera && camera->sees(bounds);
}

bool CreateAI::isInPlainSight(Vec3 feet) const {
    Camera* camera = Camera::main().get();
    if (!camera) camera = rtcCamera.get();
    if (!camera) return false;
    const Vec3 eye = camera->object().position();
    const Vec3 head = feet + Vec3{0, 1.6f, 0};
    // The ray is cast last, for points near enough and inside the view. It goes to the head, so
    // someone whose legs alone are hidden by a low wall counts as seen.
    if (distance(eye, feet) > kSeenWithin || !camera->sees(Bounds{feet, head})) return false;
    return !physics::linecast(eye, head, layers::kScenery, Triggers::Ignore);
}

bool CreateAI::hasVehicleNear(const Node& node, float radius) {
    // Fills neighbours_ rather than selectedCollider, which keeps the result of the node search
    // apart from this one.
    physics::overlapSphere(neighbours_, node.position(), radius, LayerMask::all());
    return std::any_of(neighbours_.begin(), neighbours_.end(), [](Collider* c) { return isVehicle(*c); });
}

void CreateAI::InstantiateVehicle(Node& node) {
    AIContoller* population = AIContoller::manager.get();
    if (!population || population->cars.empty()) return;
    const bool occupied = hasVehicleNear(node, vehicleInstantiateRaduis);
    const Ref<Object> drawn = rng().pick(population->cars);
    if (!drawn || drawn->isActive()) return;
    if (occupied || population->currentVehicles >= population->maxVehicles) return;
    // The car is set half a metre above whatever the ray meets below the node. A node with nothing
    // under it gets no car, and the count has not risen yet.
    const auto ground = physics::raycast(node.position(), {0, -1, 0}, kInfinity, LayerMask::all(), Triggers::Ignore);
    if (!ground) return;

    Object& car = *drawn;
    ++population->currentVehicles;
    car.setPose(ground->point + Vec3{0, 0.5f, 0}, {});
    car.setName("AIVehicle");
    car.show();
    settleBody(car);

    auto* brain = car.get<AIVehicle>();
    if (!brain) return;
    if (brain->vehicleStatus == VehicleStatus::EmptyOn) {
        // The player drove it last; back in the pool it is traffic again.
        brain->vehicleStatus = VehicleStatus::AI;
        brain->AIActive = true;
    }
    const float w = node.widthDistance;
    // The heading is set before any sideways move, since car.right() depends on it. A missing
    // neighbour leaves the heading that setPose gave.
    const auto aim = [&](const Ref<Object>& at) {
        if (at) faceFlat(car, at->position());
    };
    brain->currentNode = &node.object();
    if (brain->vehicleStatus == VehicleStatus::ChasePlayer) {
        aim(node.nextNode);
        brain->nextNode = &object();
        car.moveBy(car.right() * rng().range(-w / 2, w / 2));
    } else if (node.mode == "TwoWay") {
        if (rng().intThrough(1, 2) == 1) {
            brain->wayMove = WayMove::Left;
            brain->myStatue = "NextPoint";
            aim(node.previousNode);
            brain->nextNode = node.nextNode;
        } else {
            brain->wayMove = WayMove::Right;
            brain->myStatue = "PreviousPoint";
            aim(node.nextNode);
            brain->nextNode = node.previousNode;
        }
        // Each direction shifts to the car's own right, which puts them on opposite sides: with
        // widthDistance 5 on a straight road, the two lanes lie 10 metres apart.
        car.moveBy(car.right() * w);
    } else {
        brain->wayMove = WayMove::Right;
        brain->myStatue = "PreviousPoint";
        aim(node.nextNode);
        brain->nextNode = node.nextNode;
        // Here the car lands anywhere about the middle: with widthDistance 5, from 2.5 metres left
        // of it to 2.5 metres right.
        car.moveBy(car.right() * rng().range(-w / 2, w / 2));
    }
}

// Tries at once, and if no car was placed though the limit leaves room, the call stands for
// callChaseAgain. Called at 100 seconds with InstantiateTime 2, it is tried again from 102 on,
// about every 2 seconds, and lapses after 120. A chaseCalledUntil_ of -1 means that no call
// stands.
void CreateAI::CreatePoliceCar() {
    AIContoller* population = AIContoller::manager.get();
    if (!createChaseVehicles || !population) return;
    const bool placed = placeChaseCars(*population);
    const bool more = population->currentCahseVehicles < population->maxChaseVehicles;
    chaseCalledUntil_ = placed || !more ? -1 : time::now() + kChaseCallStands;
    nextChaseCall_ = time::now() + InstantiateTime;
}

void CreateAI::callChaseAgain(AIContoller& population) {
    const float now = time::now();
    if (chaseCalledUntil_ < 0 || now < nextChaseCall_) return;
    // Expiry is tested first, so that a lapsed call places no more cars. One successful attempt
    // also ends the call.
    if (now > chaseCalledUntil_ || !createChaseVehicles || placeChaseCars(population))
        chaseCalledUntil_ = -1;
    nextChaseCall_ = now + InstantiateTime;
}

bool CreateAI::placeChaseCars(AIContoller& population) {
    // InstantiateChaseVehicle returns nothing, so success is read from the change in the count.
    const int before = population.currentCahseVehicles;
    physics::overlapSphere(selectedCollider, position(), vehicleChaseInstantiateRaduis, nodeMask);
    const std::vector<Collider*> found = selectedCollider;
    for (Collider* collider : found) {
        Node* node = collider->object().get<Node>();
        if (!node || isInView(collider->bounds()) || population.vehiclesChaseTemplates.empty()) continue;
        InstantiateChaseVehicle(*node);
    }
    return population.currentCahseVehicles > before;
}

// Needs a live manager and at least one chase template, as placeChaseCars makes sure. The car
// takes the node's own height, with no ray to the ground.
void CreateAI::InstantiateChaseVehicle(Node& node) {
    AIContoller& population = *AIContoller::manager;
    const bool occupied = hasVehicleNear(node, kChaseNodeClearance);
    const Template& recipe = rng().pick(population.vehiclesChaseTemplates);
    if (occupied || population.currentCahseVehicles >= population.maxChaseVehicles) return;
    Object& car = instantiate(recipe, node.position() + Vec3{0, 0.5f, 0});
    ++population.currentCahseVehicles;
    car.setName("AIChaseVehicle");
    Object* target = GameController::Instance ? GameController::Instance->MainPlayer.get() : nullptr;
    if (target) faceFlat(car, target->position());
    if (auto* brain = car.get<AIVehicle>()) {
        brain->currentNode = &node.object();
        brain->nextNode = target;
    }
    const float w = node.widthDistance;
    car.moveBy(car.right() * rng().range(-w / 2, w / 2));
}

bool CreateAI::canReachCheckPoint(Object& pedestrian) const {
    auto* agent = pedestrian.get<NavAgent>();
    if (!agent || !agent->isOnMesh()) return false;
    NavPath path;
    for (const Ref<Object>& checkPoint : civilianCheckPoints) {
        if (!checkPoint) continue;
        // A partial path does not count. With no check points listed the answer is false, and
        // CeateAIHuman puts the pedestrian away again.
        if (nav::findPath(pedestrian.position(), checkPoint->position(), agent->areas, path) &&
            path.status == PathStatus::Complete)
            return true;
    }
    return false;
}

void CreateAI::CeateAIHuman(Object& pedestrian) {
    AIContoller* population = AIContoller::manager.get();
    if (!population) return;
    const Vec3 drawn = position() + rng().insideUnitSphere() * humanInstantiateRaduis;
    const auto point = nav::sample(drawn, kNavSnapRadius, nav::areaMask("Road"));
    if (!point || isInPlainSight(*point)) return;
    if (population->currentHumans >= population->maxHumans || pedestrian.isActive()) return;
    // Placed and shown before the reach test, which asks his agent whether it is on the mesh and
    // plans from his position. He is counted only when he passes.
    pedestrian.setPose(*point, {});
    pedestrian.show();
    if (canReachCheckPoint(pedestrian)) {
        ++population->currentHumans;
        log::debug("Create AI currentHumans :: {}", population->currentHumans);
        return;
    }
    // It never counted, so putting it away must not lower the count either.
    if (auto* despawner = pedestrian.get<DestroySceneObject>())
        despawner->withdraw();
    else
        pedestrian.hide();
    log::debug("aihuman false");
}

void CreateAI::CreatePoliceMan() {
    AIContoller* population = AIContoller::manager.get();
    if (!population || population->policeman.empty()) return;
    const int index = rng().intBelow(0, int(population->policeManTemplate.size()));
    if (index >= int(population->policeman.size()) || !population->policeman[index]) return;
    CeatePoliceMan(*population->policeman[index]);
}

void CreateAI::CeatePoliceMan(Object& officer) {
    AIContoller& population = *AIContoller::manager;
    if (officer.isActive() || population.currentPoliceMan >= population.maxPoliceMan) return;
    for (int attempt = 0; attempt < kPolicemanTries; ++attempt) {
        const Vec3 drawn = position() + rng().insideUnitSphere() * PolicemanInstantiateRadius;
        const auto point = nav::sample(drawn, kNavSnapRadius);
        if (!point || isInPlainSight(*point)) continue;
        // The count rises only once a point was found: an officer for whom all eight tries fail
        // stays hidden and uncounted. Unlike a pedestrian's, his point is not limited to the
        // "Road" area.
        ++population.currentPoliceMan;
        officer.setPose(*point, {});
        officer.show();
        return;
    }
}

}  // namespace umber
