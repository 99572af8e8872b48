#include "engine/physics/physics.h"

#include <LinearMath/btAlignedAllocator.h>

#include "engine/memory/small_heap.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/space.h"

namespace umber {

namespace {

physics::Space* currentSpace = nullptr;

bool matches(const physics::Proxy& proxy, LayerMask mask, Triggers triggers) {
    return proxy.detectable && mask.contains(proxy.layer) && (triggers == Triggers::Hit || !proxy.trigger);
}

RayHit describe(const physics::Hit& hit) {
    Collider& collider = hit.proxy->collider;
    RigidBody* body = hit.proxy->body ? &hit.proxy->body->owner : nullptr;
    return {hit.point,
            hit.normal,
            hit.distance,
            collider,
            collider.object(),
            body,
            body ? body->object() : collider.object()};
}

}  // namespace

PhysicsSystem::PhysicsSystem() : space_(std::make_unique<physics::Space>()) {
    currentSpace = space_.get();
}

// The solver's bodies, shapes and contact records are read by every step, among the scene's objects: they come from
// the same heap. Either heap's blocks are freed in the right one, so what was made before this does not matter.
#ifndef __SANITIZE_ADDRESS__
[[maybe_unused]] const bool kSolverUsesSmallHeap = [] {
    btAlignedAllocSetCustomAligned(
        [](std::size_t size, int alignment) { return small_heap::newBlock(size, std::size_t(alignment)); },
        [](void* block) { small_heap::deleteBlock(block); });
    return true;
}();
#endif

PhysicsSystem::~PhysicsSystem() {
    currentSpace = nullptr;
}

void PhysicsSystem::beginStep() {
    space_->beginStep();
}

void PhysicsSystem::step(float seconds) {
    space_->step(seconds);
}

void PhysicsSystem::interpolate(float blend) {
    space_->show(blend);
}

namespace physics {

Space& space() {
    return *currentSpace;
}

Vec3 gravity() {
    return space().gravity;
}

void setGravity(Vec3 gravity) {
    if (std::exchange(space().gravity, gravity) != gravity) space().disturbAll();
}

void setLayersCollide(int first, int second, bool collide) {
    if (layersCollide(first, second) == collide) return;
    space().layerMatrix.at(first) ^= 1u << second;
    if (first != second) space().layerMatrix.at(second) ^= 1u << first;
    space().disturbAll();
}

bool layersCollide(int first, int second) {
    return space().layerMatrix.at(first) >> second & 1;
}

std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, Triggers triggers) {
    return sphereCast(origin, 0, direction, maxDistance, mask, triggers);
}

std::optional<RayHit> linecast(Vec3 from, Vec3 to, LayerMask mask, Triggers triggers) {
    return raycast(from, to - from, distance(from, to), mask, triggers);
}

namespace {

/// A sphere swept along a ray, taking the first collider that `accept` lets through.
template <class Accept>
std::optional<RayHit> sweep(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask mask,
                            Triggers triggers, const Accept& accept) {
    const Ray ray{origin, normalized(direction)};
    if (!(maxDistance >= 0) || ray.direction == Vec3()) return {};
    space().sync();
    const auto hit = space().sweep(ray, radius, maxDistance, accept, mask.bits, triggers);
    return hit ? std::optional(describe(*hit)) : std::nullopt;
}

}  // namespace

std::optional<RayHit> sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask mask,
                                 Triggers triggers) {
    return sweep(origin, radius, direction, maxDistance, mask, triggers,
                 [&](Proxy& proxy) { return matches(proxy, mask, triggers); });
}

std::optional<RayHit> sphereCastPast(const Object& leftOut, Vec3 origin, float radius, Vec3 direction,
                                     float maxDistance, LayerMask mask, Triggers triggers) {
    // The mask is tried first: it turns most colliders away without a walk up their hierarchy.
    return sweep(origin, radius, direction, maxDistance, mask, triggers, [&](Proxy& proxy) {
        return matches(proxy, mask, triggers) && !proxy.collider.object().isInside(leftOut);
    });
}

void raycastAll(std::span<const RayQuery> rays, std::span<std::optional<RayHit>> hits, LayerMask mask,
                Triggers triggers) {
    // Each ray is tried against the colliders whose boxes meet the box round all the rays. The search of a single ray
    // goes down the trees to the leaves whose boxes the ray reaches; every box above such a leaf holds it, so is
    // reached too, and meets the region: the same leaves are tried, in the same order, with the same reach.
    static std::vector<SceneryNear::Entry> near;
    Bounds region{Vec3(kInfinity), Vec3(-kInfinity)};
    for (std::size_t i = 0; i < rays.size(); ++i) {
        hits[i].reset();
        const RayQuery& query = rays[i];
        const Vec3 direction = normalized(query.direction);
        if (!(query.maxDistance >= 0) || direction == Vec3()) continue;
        if (!std::isfinite(query.maxDistance)) {
            hits[i] = raycast(query.origin, direction, query.maxDistance, mask, triggers);
            continue;
        }
        region.include(query.origin);
        region.include(query.origin + direction * query.maxDistance);
    }
    if (region.empty()) return;
    space().sync();
    // Wider than the culling's allowance, so that every box that it lets through meets the region.
    space().broadPhase().collect(near, region.grown(0.01f), mask.bits, triggers == Triggers::Hit);
    std::erase_if(near, [&](const SceneryNear::Entry& entry) { return !matches(*entry.proxy, mask, triggers); });
    for (std::size_t i = 0; i < rays.size(); ++i) {
        const RayQuery& query = rays[i];
        const Ray ray{query.origin, normalized(query.direction)};
        if (!(query.maxDistance >= 0) || ray.direction == Vec3() || !std::isfinite(query.maxDistance)) continue;
        const RayCull cull(ray, 0);
        float reach = query.maxDistance;
        std::optional<Hit> first;
        for (const SceneryNear::Entry& entry : near) {
            if (!cull.reaches(entry.box, reach)) continue;
            if (const auto impact = entry.proxy->solid.sweep(ray, 0, reach)) {
                first = Hit{*impact, entry.proxy};
                reach = impact->distance;
            }
        }
        if (first) hits[i] = describe(*first);
    }
}

namespace {

bool isGround(const Proxy& proxy) {
    return !proxy.body && !proxy.trigger;
}

}  // namespace

std::optional<float> groundHeight(Vec3 from, float depth) {
    space().sync();
    const auto hit = space().sweep({from, -kUp}, 0, depth, isGround, ~0u, Triggers::Ignore);
    return hit ? std::optional(hit->point.y) : std::nullopt;
}

GroundCache::GroundCache() = default;
GroundCache::GroundCache(GroundCache&&) noexcept = default;
GroundCache& GroundCache::operator=(GroundCache&&) noexcept = default;
GroundCache::~GroundCache() = default;

std::optional<float> groundHeight(Vec3 from, float depth, GroundCache& cache) {
    if (!cache.near_) cache.near_ = std::make_unique<SceneryNear>();
    space().sync();
    const auto hit = space().sweepNear(*cache.near_, {from, -kUp}, 0, depth, isGround, ~0u, Triggers::Ignore);
    return hit ? std::optional(hit->point.y) : std::nullopt;
}

std::vector<Collider*> overlapSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
    std::vector<Collider*> found;
    overlapSphere(found, center, radius, mask, triggers);
    return found;
}

void overlapSphere(std::vector<Collider*>& found, Vec3 center, float radius, LayerMask mask, Triggers triggers) {
    found.clear();
    space().sync();
    const Bounds region{center - radius, center + radius};
    const auto collect = [&](Proxy& proxy) {
        if (matches(proxy, mask, triggers) && proxy.solid.touchesSphere(center, radius))
            found.push_back(&proxy.collider);
    };
    space().broadPhase().search([&](const Bounds& box) { return box.overlaps(region); }, collect, true, mask.bits,
                                triggers == Triggers::Hit);
    std::ranges::sort(found, {}, [](const Collider* collider) { return collider->proxy()->id; });
}

}  // namespace physics

}  // namespace umber
