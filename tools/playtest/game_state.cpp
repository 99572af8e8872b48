/*
 * Reads the running match into JSON for the dump, moves the player, camera and crowd on command,
 * and checks that the world is still sound. Most of it goes through player(), which needs a
 * running match, and mover(), which is the player himself or the vehicle that carries him. The
 * state functions give null or a default without a match, whereas the commands fail with a message
 * when the object that they name is not found.
 */
#include "game_state.h"

#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/core/host/game_controller.h"
#include "game/core/host/mode.h"
#include "game/core/profile/stats_manager.h"
#include "game/player/camera/player_camera.h"
#include "game/vehicles/lanes/traffic_lane_manager.h"
#include "game/vehicles/traffic/ai_contoller.h"
#include "game/vehicles/traffic/ai_vehicle.h"
#include "words.h"

namespace umber::playtest {
namespace {

using nlohmann::json;

// Indexed by the value of currentControl, so the order must match MainControls. A value past the
// end throws in at().
constexpr std::array kControlNames{"None",     "Player",  "Car",       "Bike",      "Cycle",
                                   "Tank",     "Heli",    "Boat",      "Superhero", "SkidBoard",
                                   "Spectate", "GameEnd", "AeroPlane", "SkyDive",   "Parachute"};

Object& player() {
    if (!GameController::Instance) fail("no match is running");
    return *GameController::Instance->MainPlayer;
}

/// The player, or the topmost body that carries him.
Object& mover() {
    Object* carrier = &player();
    // Climbs to the root without stopping at the first body found, so a seat with a body of its
    // own, inside a car with one, gives the car. Parents without a body are passed over.
    for (Object* above = carrier->parent(); above; above = above->parent())
        if (above->get<RigidBody>()) carrier = above;
    return *carrier;
}

Object& named(const std::string& name) {
    Object* object = findByName(name);
    if (!object) fail("no active object is named {}", name);
    return *object;
}

}  // namespace

json controlState() {
    const Ref<GameController> host = GameController::Instance;
    return kControlNames.at(std::size_t(host ? host->currentControl : MainControls::None));
}

json modeState() {
    const Ref<GameController> host = GameController::Instance;
    if (!host) return nullptr;
    const InfoPtr& player = StatsManager::Instance ? StatsManager::Instance->playerInfo : nullptr;
    return {{"Count1", host->currentMode->Count1},
            {"Count2", host->currentMode->Count2},
            {"kills", player ? player->Kill : 0},
            {"cash", StatsManager::Cash()},
            {"xp", StatsManager::Xp()}};
}

json playerState() {
    if (!GameController::Instance) return nullptr;
    // On foot this is the player's own body, and in a vehicle the vehicle's, so the speed is that
    // of whatever carries him. Without a body it is reported as zero.
    const auto* body = mover().get<RigidBody>();
    const Vec3 velocity = body ? body->velocity() : Vec3();
    return {{"position", toJson(player().position())},
            {"velocity", toJson(velocity)},
            {"speed", length(velocity)},
            {"riding", &mover() == &player() ? "" : mover().name()},
            {"yaw", player().eulerAngles().y},
            {"active", player().isActiveInScene()},
            {"lens", PlayerCamera::Instance && PlayerCamera::Instance->cam
                         ? toJson(PlayerCamera::Instance->cam->object().position() - player().position())
                         : json()},
            // Degrees down, whatever the camera follows.
            {"pitch", PlayerCamera::Instance && PlayerCamera::Instance->cam
                          ? json(deltaAngle(0, PlayerCamera::Instance->cam->object().eulerAngles().x))
                          : json()}};
}

json streetState() {
    if (!GameController::Instance) return nullptr;
    const Vec3 feet = player().position();
    constexpr float kNear = 60;  // Metres: about as far as the camera makes out people down a street.
    int cars = 0, carsNear = 0, people = 0, peopleNear = 0, peopleStuck = 0, laneCars = 0, laneCarsNear = 0;
    // Adds to the total and, when the object is within kNear of the player, to the near count too,
    // so near never exceeds out.
    const auto count = [&](const Object& object, int& out, int& near) {
        ++out;
        near += distance(object.position(), feet) <= kNear;
    };
    for (const Ref<AIVehicle>& brain : findAll<AIVehicle>())
        if (brain->vehicleStatus == VehicleStatus::AI) count(brain->object(), cars, carsNear);
    if (const AIContoller* population = AIContoller::manager.get())
        for (const Ref<Object>& walker : population->civilians)
            if (walker && walker->isActiveInScene()) {
                count(*walker, people, peopleNear);
                // On his way with some distance still to go, and not getting anywhere.
                const NavAgent* agent = walker->get<NavAgent>();
                // Adds 1 only when every condition holds. A walker with 2 metres left, or one
                // whose agent is stopped, is not counted as stuck. Unlike peopleNear, this takes
                // in walkers at any distance from the player.
                peopleStuck += agent && agent->isEnabled() && agent->hasPath() && !agent->isStopped &&
                               length(agent->velocity()) < 0.1f && agent->remainingDistance() > 3;
            }
    // Cars far from the player wait under the world, so only those near him are really on the ring road.
    if (const TrafficLaneManager* lanes = TrafficLaneManager::Instance.get())
        for (const CarData& car : lanes->CarObjects)
            if (car.VehicleObj && car.VehicleObj->isActiveInScene()) count(*car.VehicleObj, laneCars, laneCarsNear);
    return {{"cars", cars},         {"carsNear", carsNear},           {"people", people},
            {"peopleNear", peopleNear}, {"peopleStuck", peopleStuck}, {"laneCars", laneCars},
            {"laneCarsNear", laneCarsNear}};
}

void goTo(const std::string& name, std::optional<float> ahead) {
    const Object& place = named(name);
    const Vec3 way = flattened(place.forward());
    // Moves the carrier rather than the player, so that he stays in his vehicle. The direction is
    // flattened, so a tilted object does not send him up or down.
    mover().setPosition(place.position() + way * ahead.value_or(0));
    // Turned to it, so that a blow struck from there lands.
    if (ahead && *ahead != 0) mover().setRotation(lookRotation(*ahead > 0 ? -way : way));
    // Without this a vehicle that was moving would keep its speed and leave the place at once.
    if (auto* body = mover().get<RigidBody>()) body->setVelocity({});
}

// The camera looks past the player's shoulder, so the line is drawn from the point that it circles.
void face(const std::string& name) {
    const Object& subject = named(name);
    const auto* collider = subject.get<Collider>();
    // The middle of the collider is preferred, since an object's own position may lie at its feet
    // or edge.
    const Vec3 point = collider ? collider->bounds().center() : subject.position();
    const Vec3 feet = player().position();
    PlayerCamera& camera = *PlayerCamera::Instance;
    // The offset of the circled point turns with the view, so it is first turned by the rough yaw
    // from the feet to the subject. The final direction is then taken from that point.
    const Vec3 way = point - (feet + euler(0, yawOf(point - feet), 0) * camera.targetOffset);
    // Adds the shortest turn instead of setting the yaw, so from 350 to a yaw of 10 the camera
    // goes on to 370 and does not swing back through 340 degrees.
    camera.x += deltaAngle(camera.x, yawOf(way));
    // Brought to a signed angle, so that looking up by 10 degrees is -10 and not 350.
    camera.y = deltaAngle(0, toEuler(lookRotation(way)).x);
}

std::string worldFault() {
    std::string fault;
    // The visit runs on over all active objects, but only the first fault is kept. Infinite cells
    // count as faults as well as NaN.
    scenes::visitObjects(Search::ActiveOnly, [&](const Object& object) {
        const Mat4& matrix = object.worldMatrix();
        const float* cell = &matrix[0][0];
        if (fault.empty() && !std::all_of(cell, cell + 16, [](float x) { return std::isfinite(x); }))
            fault = fmt::format("{} stands at a place that is not a number", object.name());
    });
    // A broken transform is reported before the ground is looked for, and without a player there
    // is nothing to look under.
    if (!fault.empty() || !GameController::Instance || !GameController::Instance->MainPlayer) return fault;
    const Object& body = mover();
    if (!body.isActiveInScene()) return fault;
    // Every place that a player may reach has scenery under it: the maps, the water's bed, the interiors off the map.
    const Vec3 feet = body.position();
    // The search starts 2 metres above the feet, so that a body sunk a little into the ground
    // still finds it.
    if (!physics::groundHeight(feet + Vec3(0, 2, 0)))
        fault = fmt::format("{} is out of the world at {} {} {}", body.name(), feet.x, feet.y, feet.z);
    return fault;
}

void thin(const std::string& name, int kept) {
    // Checked before the cast to an unsigned size below, which would turn a negative number into a
    // huge one.
    if (kept < 0) fail("cannot keep {} children", kept);
    const Object& parent = named(name);
    if (parent.childCount() < kept) fail("{} has only {} children", name, parent.childCount());
    // Keeping 3 of 5 destroys the children at indices 3 and 4. Keeping all of them leaves an empty
    // span and destroys nothing.
    for (Object* child : parent.children().subspan(std::size_t(kept))) destroy(*child);
}

}  // namespace umber::playtest
