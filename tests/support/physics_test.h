/*
 * Builds small physics scenes in code and records the contacts that happen in them. The solid
 * helpers all start from a posed object and then add a collider, and a crate gets a body on top. A
 * test attaches the log to an object, runs frames through the engine fixture, and compares the
 * recorded events and vectors, with a tolerance where needed.
 */
#pragma once

#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace umber {

/// Writes down the contacts that its object is told of.
class ContactLog : public Component {
public:
    std::vector<std::string> events;  ///< Such as "enter Gate" or "hit Floor"; stays are only counted.
    // Trigger and collision stays share this count.
    int stays = 0;
    Vec3 point, normal, relativeVelocity;  ///< Of the last hit.
    // Runs after the trigger entry is recorded, so it can already see that event. The empty
    // default lets it be called without a check.
    std::function<void()> onEntry = [] {};

    void onTriggerEnter(Collider& other) override {
        events.push_back("enter " + other.object().name());
        onEntry();
    }
    void onTriggerStay(Collider&) override { ++stays; }
    void onTriggerExit(Collider& other) override { events.push_back("exit " + other.object().name()); }
    void onCollisionEnter(const Collision& collision) override {
        events.push_back("hit " + collision.object.name());
        point = collision.point;
        normal = collision.normal;
        relativeVelocity = collision.relativeVelocity;
    }
    void onCollisionStay(const Collision&) override { ++stays; }
    void onCollisionExit(const Collision& collision) override { events.push_back("leave " + collision.object.name()); }
};

class PhysicsTest : public EngineTest {
protected:
    static Object& place(std::string name, Vec3 position, Quat rotation = {}) {
        Object& object = Object::create(std::move(name));
        object.setPose(position, rotation);
        return object;
    }
    static Object& block(std::string name, Vec3 center, Vec3 size, Quat rotation = {}) {
        return place(std::move(name), center, rotation).add<BoxCollider>(size).object();
    }
    /// Its top is at height 0.
    static Object& floor(float size = 100) { return block("Floor", {0, -0.5f, 0}, {size, 1, size}); }
    static RigidBody& crate(Vec3 center, float size = 1) { return block("Crate", center, Vec3(size)).add<RigidBody>(); }

    /// Ground of 1 m cells from -40 to 40 each way.
    static std::shared_ptr<HeightField> heightField(const std::function<float(float x, float z)>& heightAt) {
        // Heights go row by row along x, 81 to a row because both ends are included. The sample
        // for (0, 0) is therefore at 40 * 81 + 40 = 3280.
        std::vector<float> heights;
        for (int z = -40; z <= 40; ++z)
            for (int x = -40; x <= 40; ++x) heights.push_back(heightAt(x, z));
        return std::make_shared<HeightField>(IVec2(81), 1, heights);
    }
    static Object& terrain(const std::function<float(float x, float z)>& heightAt) {
        // The offset puts the first sample at (-40, -40), so heightAt works in world coordinates.
        return place("Terrain", {-40, 0, -40}).add<TerrainCollider>(heightField(heightAt)).object();
    }
    static std::shared_ptr<CollisionMesh> boxMesh(Vec3 size) {
        std::vector<Vec3> vertices;
        std::vector<std::uint32_t> indices;
        Solid::box({}, size).visitTriangles({}, [&](const Triangle& triangle) {
            for (const Vec3& corner : triangle) {
                // The index is taken before the push, so it is the new corner's own position.
                // Corners are not shared: the first triangle uses 0, 1, 2 and the next 3, 4, 5.
                indices.push_back(vertices.size());
                vertices.push_back(corner);
            }
        });
        return std::make_shared<CollisionMesh>(vertices, indices);
    }
};

inline auto isNear(Vec3 expected, float tolerance = 1e-3f) {
    using testing::FloatNear;
    // ElementsAre needs a container, so the vector is turned into an array first. The tolerance
    // holds for each axis separately, not for the distance.
    return testing::ResultOf(
        [](Vec3 v) {
            return std::array{v.x, v.y, v.z};
        },
        testing::ElementsAre(FloatNear(expected.x, tolerance), FloatNear(expected.y, tolerance),
                             FloatNear(expected.z, tolerance)));
}

}  // namespace umber
