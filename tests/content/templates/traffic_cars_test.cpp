#include "content/templates/city/traffic_cars.h"

#include "content/models/props/street_furniture.h"
#include "content/scenes/collision_matrix.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/layers.h"
#include "game/vehicles/traffic/ai_vehicle.h"
#include "support/physics_test.h"

namespace umber {
namespace {

using TrafficCars = PhysicsTest;

// A traffic car's marker, door handle and bumper pass over the streets and houses without a pair with any of them,
// yet each still meets whoever listens for it: the garage door and the other volumes, the player, people, and for the
// bumper the limbs and task points that meet a vehicle.
TEST_F(TrafficCars, TheirTriggersMeetEverybodyButTheScenery) {
    content::applyCollisionMatrix();
    Object& car = instantiate(content::trafficCarTemplate(content::CarKind::Sedan, 1));
    car.require<RigidBody>().setKinematic(true);  // there is no ground here
    car.show();

    struct Case {
        const char* name;
        int layer;
        std::vector<std::string> heard;
    };
    const std::vector<std::string> all{"enter Bumper", "enter TrafficHandle", "enter vehicle_collider"};
    const std::vector<Case> cases{
        {"Street", layers::kDefault, {}},
        {"House", layers::kBuilding, {}},
        {"Tower", layers::kClimbable, {}},
        {"GarageDoor", layers::kTrigger, all},
        {"Player", layers::kPlayer, all},
        {"Passer-by", layers::kPeople, all},
        {"Limb", layers::kRagdoll, {"enter Bumper"}},
        {"TaskPoint", layers::kTaskPoint, {"enter Bumper"}},
    };
    std::vector<ContactLog*> logs;
    for (const Case& c : cases) {
        Object& listener = block(c.name, {}, Vec3(20));
        listener.setLayer(c.layer);
        logs.push_back(&listener.add<ContactLog>());
    }
    runFor(0.5f);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::vector<std::string> heard = logs[i]->events;
        std::ranges::sort(heard);
        EXPECT_EQ(heard, cases[i].heard) << cases[i].name;
    }
}

// The sensors see what a car can run into, the posts along the kerb among it, and so back away from it; but not the
// road, even where it rises ahead of them. A car blind to lamp posts that had swerved toward the kerb pressed on into
// one with its throttle open for good.
TEST_F(TrafficCars, BackAwayFromWhatStandsInTheirWayButNotFromTheRoad) {
    content::applyCollisionMatrix();
    struct Case {
        const char* name;
        std::function<void(Object& spot)> build;
        bool backsAway;
    };
    const auto prop = [](content::Prop (*make)()) {
        return [make](Object& spot) { content::addProp(spot, "Prop", make()); };
    };
    const std::vector<Case> cases{
        {"a lamp post", prop(content::props::streetLamp), true},
        {"a traffic signal", prop(content::props::trafficSignal), true},
        {"a wall",
         [](Object& spot) {
             block("Wall", spot.position() + kUp, {4, 2, 0.3f}).setLayer(layers::kBuilding);
         },
         true},
        {"the road rising",
         [](Object& spot) {
             block("Ramp", spot.position(), {4, 1, 8}, euler(-12, 0, 0));
         },
         false},
        {"open road", [](Object&) {}, false},
    };
    std::vector<AIVehicle*> brains;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Vec3 start{60.f * float(i), 0, 0};
        Object& car = instantiate(content::trafficCarTemplate(content::CarKind::Sedan, 1));
        car.setPosition(start);
        car.require<RigidBody>().setKinematic(true);  // held where it is, whatever the throttle
        car.show();
        brains.push_back(&car.require<AIVehicle>());
        const Object& sensors = *brains.back()->raycastPoint;
        cases[i].build(place("Spot", start + kForward * (sensors.localPosition().z + 3)));
    }
    runFor(0.5f);
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(brains[i]->RearGear, cases[i].backsAway) << cases[i].name;
}

}  // namespace
}  // namespace umber
