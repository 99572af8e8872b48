/*
 * Builds each vehicle model and checks that its dimensions work in use. Cars and bikes get a
 * physics body made from the model's own numbers and drive over a kerb, which exercises hull,
 * wheels and centre of mass together. Doors and the robot are judged by the bounds of what is
 * drawn after they have moved. Vehicles share one floor and start at the origin, so each driven
 * one is destroyed before the next is made.
 */
#include "content/models/vehicles/vehicle_models.h"

#include "content/kit/palette.h"
#include "content/models/vehicles/robot.h"
#include "engine/animation/animator.h"

#include "engine/physics/wheel_collider.h"
#include "engine/render/detail_group.h"
#include "support/physics_test.h"

namespace umber::content {
namespace {

class VehicleModelTest : public PhysicsTest {
protected:
    static int triangles(const DetailGroup::Level& level) {
        int total = 0;
        // The cast is unchecked: every renderer in a detail level has to be a MeshRenderer.
        for (const Ref<Renderer>& renderer : level.renderers)
            total += static_cast<MeshRenderer&>(*renderer).mesh->triangleCount();
        return total;
    }

    /// Gives the model the body that its own numbers describe, and drives it from a road onto a pavement.
    void expectToClimbKerb(const WheeledModel& model, const std::vector<Ref<Object>>& wheels) {
        Object& vehicle = *model.root->parent();
        auto& body = vehicle.add<RigidBody>(model.mass);
        body.setCenterOfMass(model.centerOfMass);
        // With two wheels nothing holds the vehicle upright, so its roll is locked.
        body.setFrozenRotation({.z = wheels.size() == 2});
        for (const Bounds& box : model.hull) vehicle.add<BoxCollider>(box.size(), box.center());
        for (const Ref<Object>& node : wheels) {
            // Mounted 0.1 above the wheel's node, half of the 0.2 that the suspension may travel.
            auto& wheel = vehicle.addChild("Wheel", node->position() + kUp * 0.1f).add<WheelCollider>();
            wheel.radius = model.wheelRadius;
            wheel.suspensionDistance = 0.2f;
            // The torques add up to a push of 2 * mass, so each vehicle accelerates at about 2
            // whatever its weight. With mass 1000, radius 0.4 and four wheels, each gets 200,
            // which pushes with 500.
            wheel.motorTorque = 2 * model.mass * model.wheelRadius / wheels.size();
        }
        const ContactLog& contacts = vehicle.add<ContactLog>();
        runFor(5);
        // The hull may touch nothing on the way: a bumper that scrapes the kerb shows up in the
        // log.
        EXPECT_THAT(contacts.events, testing::IsEmpty());
        // z is compared with itself, so only drift to the side and height count. The pavement is
        // 0.3 thick around y 0, which puts its top at 0.15.
        EXPECT_THAT(vehicle.position(), isNear({0, 0.15f, vehicle.position().z}, 0.05f));
        destroyNow(vehicle);
    }
};

TEST_F(VehicleModelTest, EachDrivesOverAKerbOnItsOwnDimensions) {
    floor();
    block("Pavement", {0, 0, 30}, {20, 0.3f, 40});
    for (int kind = 0; kind <= int(CarKind::Tank); ++kind) {
        SCOPED_TRACE(nameOf(CarKind(kind)));
        const CarModel car = addCar(Object::create("Car"), CarKind(kind));
        expectToClimbKerb(car, {car.frontRight, car.frontLeft, car.backRight, car.backLeft});
    }
    for (const BikeKind kind : kBikeKinds) {
        SCOPED_TRACE(nameOf(kind));
        const BikeModel bike = addBike(Object::create("Bike"), kind);
        expectToClimbKerb(bike, {bike.frontWheel, bike.backWheel});
    }
}

TEST_F(VehicleModelTest, DoorsOpenOutwardsAndTheFarModelIsCheap) {
    const auto boundsOf = [](const Ref<Object>& door) { return door->get<Renderer>()->bounds(); };
    for (const CarKind kind : kCarKinds) {
        SCOPED_TRACE(nameOf(kind));
        const CarModel car = addCar(Object::create("Car"), kind);
        // The same turn opens both doors, one towards -x and the other towards +x.
        for (const Ref<Object>& door : {car.door, car.secondDoor}) door->setLocalRotation(euler(0, 45, 0));
        EXPECT_LT(boundsOf(car.door).min.x, car.hull[0].min.x - 0.5f);
        EXPECT_GT(boundsOf(car.secondDoor).max.x, car.hull[0].max.x + 0.5f);
        const auto& levels = car.root->get<DetailGroup>()->levels();
        EXPECT_LT(triangles(levels.front()), 2500);
        EXPECT_LT(triangles(levels.back()), 420);
    }
    const HelicopterModel helicopter = addHelicopter(Object::create("Helicopter"));
    // This door turns about x, not y as the cars' doors do.
    helicopter.door->setLocalRotation(euler(-80, 0, 0));
    EXPECT_LT(boundsOf(helicopter.door).min.x, -1.5f);
}

/// Everything that the copy draws.
Bounds drawnBounds(Object& copy) {
    Bounds extent;
    for (const Ref<Renderer>& renderer : copy.getAllInChildren<Renderer>()) extent.include(renderer->bounds());
    return extent;
}

TEST_F(VehicleModelTest, TheRobotFoldsIntoACarAndStandsUpAgainOnItsTriggers) {
    Object& robot = addTransformingRobot(Object::create("Robot"), palette::kPurple, RobotForm::Standing);
    // Gives the animator time to pose the robot before it is measured.
    runFor(0.1f);
    const Bounds standing = drawnBounds(robot);
    EXPECT_GT(standing.size().y, 2.4f) << "taller than a man";
    EXPECT_LT(standing.size().z, 1.2f);
    EXPECT_NEAR(standing.min.y, 0, 0.05f) << "on its feet";

    auto& animator = robot.require<Animator>();
    animator.setTrigger("robot to car");
    runFor(2.4f);
    const Bounds folded = drawnBounds(robot);
    EXPECT_LT(folded.size().y, 1.2f);
    EXPECT_GT(folded.size().z, 2.5f) << "as long as a small car";
    EXPECT_NEAR(folded.min.y, 0, 0.05f) << "on its wheels";

    animator.setTrigger("car to robot");
    runFor(1.3f);
    EXPECT_LT(drawnBounds(robot).size().y, 2.4f) << "it takes its time";
    // Makes 2.9 seconds since the trigger; at 1.3 the robot was still short of its full height.
    runFor(1.6f);
    EXPECT_NEAR(drawnBounds(robot).size().y, standing.size().y, 0.02f);

    Object& car = addTransformingRobot(Object::create("Car"), palette::kPurple, RobotForm::Folded);
    runFor(0.1f);
    EXPECT_NEAR(drawnBounds(car).size().z, folded.size().z, 0.02f) << "a copy can start as the car";
}

}  // namespace
}  // namespace umber::content
