#include "engine/physics/physics.h"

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

std::optional<RayHit> sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask mask,
                                 Triggers triggers) {
    const Ray ray{origin, normalized(direction)};
    if (!(maxDistance >= 0) || ray.direction == Vec3()) return {};
    space().sync();
    const auto accept = [&](Proxy& proxy) { return matches(proxy, mask, triggers); };
    const auto hit = space().sweep(ray, radius, maxDistance, accept, mask.bits, triggers);
    return hit ? std::optional(describe(*hit)) : std::nullopt;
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
