#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include "engine/physics/body.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics.h"

namespace umber {
class Joint;
}

// For the physics module's own sources.
namespace umber::physics {

struct Hit : Impact {
    Proxy* proxy;
};

/// Everything that collides, and the step that moves it.
///
/// Bullet finds contact points and solves them, but pairs are formed here, collider by collider. That is what lets
/// each collider of a body have a layer and contacts of its own, and scenery cost nothing.
class Space {
public:
    Space();

    Vec3 gravity = kEarthGravity;
    std::array<std::uint32_t, 32> layerMatrix;
    std::vector<Joint*> joints;

    std::unique_ptr<Proxy> add(Collider& collider);
    void remove(Proxy& proxy);
    void add(Body& body);
    void remove(Body& body);
    void queue(Proxy& proxy);
    /// Brings every changed collider up to date.
    void sync();
    /// For a change of the rules that any pair or sleeper may depend on.
    void disturbAll();
    /// For a body that has turned kinematic or dynamic, gained or lost its colliders, or whose object has moved in the
    /// hierarchy, and for a joint that has come or gone.
    void restack() { dynamicStale_ = true; }

    /// The number of the step that is running or comes next.
    std::uint64_t stepNumber() const { return stepNumber_; }
    /// From the step callbacks to the solve.
    bool isStepping() const { return stepping_; }
    void beginStep();
    void step(float seconds);
    void show(float blend);

    const BroadPhase& broadPhase() const { return broadPhase_; }

    /// The first accepted collider that a sphere or a point meets along a ray. Call sync() first. Scenery outside
    /// the `layers` is not offered to `accept`, nor, with `Triggers::Ignore`, are moving triggers: `accept` still has
    /// to turn away the triggers that stand still.
    template <class Accept>
    std::optional<Hit> sweep(const Ray& ray, float radius, float maxDistance, const Accept& accept,
                             std::uint32_t layers = ~0u, Triggers triggers = Triggers::Hit) const {
        return cast(ray, radius, maxDistance, accept, [&](const auto& reaches, const auto& meet, float) {
            broadPhase_.search(reaches, meet, true, layers, triggers == Triggers::Hit);
        });
    }

    /// The same, for a body that asks along short rays round the same place step after step: `near` keeps the
    /// scenery round there.
    template <class Accept>
    std::optional<Hit> sweepNear(SceneryNear& near, const Ray& ray, float radius, float maxDistance,
                                 const Accept& accept, std::uint32_t layers = ~0u,
                                 Triggers triggers = Triggers::Hit) const {
        if (!(maxDistance < BroadPhase::kNearRoom)) return sweep(ray, radius, maxDistance, accept, layers, triggers);
        return cast(ray, radius, maxDistance, accept, [&](const auto& reaches, const auto& meet, float length) {
            // Wider than the culling's allowance, so that every box that it lets through meets this one.
            const Vec3 end = ray.origin + ray.direction * length;
            const Bounds reach = Bounds{glm::min(ray.origin, end), glm::max(ray.origin, end)}.grown(radius + 0.01f);
            broadPhase_.searchNear(near, reach, reaches, meet, layers, triggers == Triggers::Hit);
        });
    }

private:
    template <class Accept, class Search>
    std::optional<Hit> cast(const Ray& ray, float radius, float maxDistance, const Accept& accept,
                            const Search& search) const {
        std::optional<Hit> first;
        const RayCull cull(ray, radius);
        const auto reaches = [&](const Bounds& box) { return cull.reaches(box, maxDistance); };
        const auto meet = [&](Proxy& proxy) {
            if (!proxy.detectable || !accept(proxy)) return;
            if (const auto impact = proxy.solid.sweep(ray, radius, maxDistance)) {
                first = Hit{*impact, &proxy};
                maxDistance = impact->distance;
            }
        };
        search(reaches, meet, maxDistance);
        return first;
    }

    void sync(Proxy& proxy);
    void attach(Proxy& proxy, Body* body);
    void gatherDynamic();
    void prepareBodies(float seconds);
    void findContacts();
    void updateSleep();
    void solve(float seconds);
    void move(Body& body, float seconds);

    BroadPhase broadPhase_;
    Contacts contacts_;
    btSequentialImpulseConstraintSolver solver_;
    std::vector<Body*> bodies_;
    std::vector<Proxy*> queued_, unpaired_;
    std::uint64_t nextId_ = 1, stepNumber_ = 2;
    bool stepping_ = false;

    /// A joint whose bodies were both kinematic or gone when the lists were made, and the body that it was tied to.
    struct StillJoint {
        Joint* joint;
        Ref<RigidBody> connected;
    };

    std::vector<Body*> dynamic_;  ///< Those that the solver moves, parents before their children.
    /// The others that have colliders, in the order of bodies_. In the busy city seven in ten have none, and looking
    /// at each of them every step only to pass it by cost as many trips to memory after each drawing of the screen.
    std::vector<Body*> kinematic_;
    /// Of `joints`, in their order, those that may tie a dynamic body, and the others. A figure that walks keeps its
    /// limbs' joints, all between kinematic bodies; asking each of them every step whether either body was dynamic
    /// went through both bodies' records, and was a tenth of the step's trips to memory after each drawing.
    std::vector<Joint*> movingJoints_;
    std::vector<StillJoint> stillJoints_;
    bool dynamicStale_ = true;  ///< The lists are out of date.

    // Scratch lists, kept for their memory.
    std::vector<Joint*> liveJoints_;
    std::vector<btCollisionObject*> awake_;
    std::vector<btPersistentManifold*> manifolds_;
    std::vector<btTypedConstraint*> constraints_;
};

Space& space();

}  // namespace umber::physics
