#include "content/maps/set_pieces.h"

#include "content/scenes/collision_matrix.h"
#include "content/templates/city/traffic_cars.h"
#include "content/templates/vehicles/vehicle_templates.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "game/core/props/prop_motions.h"
#include "game/core/props/surface_effects.h"
#include "support/engine_test.h"

namespace umber {
namespace {

using SetPieces = EngineTest;

TEST_F(SetPieces, ConesFallWhenStruckAndTheShutterRisesForAVehicleOnly) {
    Object& city = Object::create("City");
    content::addSetPieces(city, "City");
    runFrames(3);
    const auto cones = findAll<PropsFallControl>();
    ASSERT_EQ(cones.size(), 1);
    int fallen = 0;
    for (int i = 0; i < cones[0]->object().parent()->childCount(); ++i)
        fallen += cones[0]->object().parent()->child(i).get<RigidBody>() != nullptr;
    EXPECT_EQ(fallen, 6 + 1) << "every cone, and the trigger's own body";

    ShutterController& door = *findFirst<ShutterController>();
    const Vec3 shut = door.shutter->position();
    Object& walker = Object::create("Walker");
    walker.setPosition(door.object().position() + door.object().forward() * 3.f);
    walker.add<RigidBody>().setKinematic(true);
    walker.add<BoxCollider>(Vec3(1.8f, 1.4f, 4));
    runFor(2);
    EXPECT_EQ(door.shutter->position(), shut) << "a person is not a vehicle";

    walker.setTag("vehicle_collider");
    walker.setPosition(walker.position() + kUp * 0.01f);
    runFor(2);
    EXPECT_GT(door.shutter->position().y, shut.y + 2.5f);
    walker.setPosition(walker.position() + kUp * 50.f);
    runFor(3);
    EXPECT_LT(door.shutter->position().y, shut.y + 0.05f);
}

// A car of the city carries the marker that the shutter looks for, so rolling up to the door lifts it; so does a
// traffic car, whose triggers are on layers that meet no scenery.
TEST_F(SetPieces, TheShutterRisesForACarOfTheCity) {
    content::applyCollisionMatrix();
    Object& city = Object::create("City");
    content::addSetPieces(city, "City");
    runFrames(3);
    ShutterController& door = *findFirst<ShutterController>();
    const Vec3 shut = door.shutter->position();
    for (const Template& kind :
         {content::carTemplate(content::CarKind::Pickup), content::trafficCarTemplate(content::CarKind::Sedan, 1)}) {
        SCOPED_TRACE(std::string(kind.name()));
        Object& car = instantiate(kind);
        car.show();
        car.require<RigidBody>().setKinematic(true);  // there is no ground here
        car.setPose(door.object().position() + door.object().forward() * 20.f + kUp * 0.5f, door.object().rotation());
        runFor(3);
        EXPECT_LT(door.shutter->position().y, shut.y + 0.05f) << "still well away";
        car.setPosition(door.object().position() + door.object().forward() * 6.f + kUp * 0.5f);
        runFor(2);
        EXPECT_GT(door.shutter->position().y, shut.y + 2.5f);
        car.setPosition(car.position() + kUp * 50.f);
        runFor(3);
        destroyNow(car);
    }
}

TEST_F(SetPieces, TheLotsMovingPartsMoveAndItsMarkersAreDressed) {
    Object& city = Object::create("City");
    content::addSetPieces(city, "City");
    runFrames(3);

    // The trolley runs along the gantry and the lamp on its leg keeps the hook in its beam.
    Object& trolley = *city.findDescendant("Trolley");
    Object& lamp = *city.findDescendant("TrackingLamp");
    const Vec3 before = trolley.position();
    runFor(2);
    EXPECT_GT(distance(trolley.position(), before), 2.f);
    const Vec3 toHook = normalize(city.findDescendant("Hook")->position() - lamp.position());
    EXPECT_GT(dot(lamp.forward(), toHook), 0.999f);

    // The stop marker hides once the game runs, and the painted arrow lies where it stands.
    Object& stop = *city.findDescendant("GarageStop");
    EXPECT_FALSE(stop.require<Renderer>().isEnabled());
    EXPECT_LT(distance(city.findDescendant("StopArrow")->position(), stop.position()), 0.001f);
    // The signboard over the door and the roof stop a ray, as they must stop a camera.
    Object& garage = *city.findDescendant("Garage");
    for (const auto& [from, way] : {std::pair(garage.toWorldPoint({0, 4.5f, 6}), -garage.forward()),
                                    std::pair(garage.toWorldPoint({1, 6, 0}), -kUp)}) {
        const auto hit = physics::raycast(from, way, 3);
        ASSERT_TRUE(hit);
        EXPECT_TRUE(hit->object->isInside(garage)) << hit->object->name();
    }

    // The fountain's water runs and the club's ticker scrolls.
    for (const char* name : {"FountainJet", "FountainCurtain", "Ticker"})
        EXPECT_NE(city.findDescendant(name)->require<Renderer>().material->textureOffset, Vec2()) << name;

    // The welcome board has faded up, and the mechanic stands in his second pose.
    EXPECT_GT(city.findDescendant("WelcomeBoard")->findDescendant("Face")->require<Renderer>().material->color.a,
              0.99f);
    EXPECT_EQ(city.findDescendant("Mechanic")->getInChildren<Animator>()->getFloat("Blend"), 1);
}

TEST_F(SetPieces, OnlyTheCityHasThem) {
    Object& docks = Object::create("Docks");
    content::addSetPieces(docks, "Docks");
    EXPECT_EQ(docks.childCount(), 0);
}

}  // namespace
}  // namespace umber
