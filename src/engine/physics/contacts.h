#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>

#include "engine/physics/broad_phase.h"

// For the physics module's own sources.
namespace umber::physics {

/// The pairs of colliders that are near each other: which of them touch, and who must be told.
/// A pair in which neither has moved keeps its last answer, so that only movement costs.
class Contacts {
public:
    Contacts();
    ~Contacts();

    /// `layers` are those that the proxy's layer meets.
    void findNeighbours(Proxy& proxy, const BroadPhase& broadPhase, std::uint32_t layers);
    /// Drops the proxy's pairs without any exit being reported.
    void forget(Proxy& proxy);
    void update(std::uint64_t stepNumber);
    /// Tells the components what the last update found. They may change anything meanwhile.
    void deliver();

    /// Solid contacts with at least one point, as of the last update.
    struct Touch {
        Body *a, *b;
        btPersistentManifold* points;
    };
    std::span<const Touch> touches() const { return touches_; }

private:
    enum class Phase { Enter, Stay, Exit };

    struct Pair {
        Proxy *a, *b;  ///< In the order of their ids.
        bool trigger;
        bool touching = false;
        bool tested = false;
        btCollisionAlgorithm* algorithm = nullptr;
        btPersistentManifold* points = nullptr;
        Vec3 point, normal;  ///< Of the last solid contact; the normal points at `a`.
    };

    struct Report {
        Ref<Collider> a, b;
        bool trigger;
        Phase phase;
        Vec3 point, normal, relativeVelocity;
    };

    /// False when the pair has had its day.
    bool update(Pair& pair, std::uint64_t stepNumber);
    bool collide(Pair& pair);
    void report(Pair& pair, bool touching);
    void release(Pair& pair);
    void drop(Pair& pair);
    static void tell(Collider& own, Collider& other, const Report& report, float side);

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    std::vector<Pair> pairs_;  ///< Sorted by id, apart from those added since the last update.
    std::size_t sortedCount_ = 0;
    std::vector<Touch> touches_;
    std::vector<Report> reports_;
};

}  // namespace umber::physics
