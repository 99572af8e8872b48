#include "content/templates/city/traffic_cars.h"

#include "content/scenes/collision_matrix.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/layers.h"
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

}  // namespace
}  // namespace umber
