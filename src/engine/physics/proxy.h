#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

class btCollisionShape;
struct btDbvtNode;

// For the physics module's own sources.
namespace umber::physics {

class Body;

/// What the world keeps of an enabled collider. Changes only raise flags here; Space::sync() acts on them.
///
/// Every step asks each pair of neighbours first whether either side has moved or changed, and whether their boxes
/// still meet, and for most pairs that is all. So what those questions read comes first, in a cache line of its own:
/// spread over the whole record, it cost the busy city's steps some seventy more trips to memory each, which is what
/// they come to once a drawing of the screen has pushed the world out of the processor's caches.
struct alignas(64) Proxy final : PoseWatcher {
    Proxy(Collider& collider, std::uint64_t id);
    ~Proxy();

    void onMoved() override;
    /// For a new shape, layer, parent or body.
    void onRearranged();
    /// Bullet's form of the solid, made on first need: most scenery is never touched.
    const btCollisionShape& shape();
    void setSolid(Solid placed);

    Bounds reach;                              ///< Its box in the broad phase, with room to move in.
    std::uint64_t movedAt = 0, rebuiltAt = 0;  ///< The first step to see its present pose, and its present make-up.
    Body* body = nullptr;

    Collider& collider;
    const std::uint64_t id;  ///< Grows with each enabling; whatever needs an order takes it from this.
    int layer = 0;
    bool trigger = false;
    bool detectable = true;
    Solid solid;
    Bounds bounds;

    btDbvtNode* leaf = nullptr;
    bool mobile = false;         ///< It has a body, or has moved since its first step.
    bool large = false;          ///< Scenery that spans a district.
    bool movingTrigger = false;  ///< Mobile and a trigger, as of its last placing.
    bool stepped = false;
    int pairCount = 0;

    bool queued = false;      ///< Waiting for Space::sync().
    bool rearranged = false;  ///< More than its pose is out of date.
    bool unpaired = false;    ///< Waiting to have its neighbours looked up.

    /// Whether anybody hears the stays of its collider, on its object or its body's, as of stayListenings() being
    /// heardAs - 1: asked of every touching pair each step, the question went through both objects' components.
    std::uint64_t heardAs = 0;
    bool triggerStaysHeard = false, collisionStaysHeard = false;

private:
    std::unique_ptr<btCollisionShape> shape_;
};

/// The scenery round a place, for one that asks short questions there step after step, as the rays under a vehicle's
/// wheels and a walker's feet do. Gathered again once a question reaches outside it, or the scenery has changed.
struct SceneryNear {
    struct Entry {
        Bounds box;  ///< Its box in the tree.
        Proxy* proxy;
    };
    Bounds region;
    std::uint32_t layers = 0;
    std::uint64_t version = 0;   ///< Of the scenery when it was gathered; none is 0.
    std::vector<Entry> entries;  ///< Those whose boxes meet the region, in the order that a search meets them.
};

/// Whether the layer matrix and the exceptions to it let two colliders meet.
bool canMeet(const Proxy& a, const Proxy& b);
/// Whether two shapes share any point.
bool overlap(Proxy& a, Proxy& b);

}  // namespace umber::physics
