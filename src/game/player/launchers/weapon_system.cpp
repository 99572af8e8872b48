/*
 * Hands out projectiles and effects, takes them back for reuse, and keeps lists of objects by tag.
 * A spawn goes to the pool, which wakes an idle copy of the same template or makes a new one; the
 * copy returns through its timer or through `retire`, and both end in `Destroying`. Target lists
 * work on demand: a request marks the tag, and the finder's next frame refreshes the marked tags
 * and clears the marks. `WeaponSystemManager` publishes both services when it wakes, and callers
 * get plain copies and empty lists without them.
 */
#include "game/player/launchers/weapon_system.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scenes.h"

namespace umber {
namespace {

void switchRenderer(Object& object, bool on) {
    if (auto* renderer = object.get<Renderer>()) renderer->setEnabled(on);
}

void resetLine(Object& object, Vec3 at) {
    // All points are moved to one place, so a reused line does not stretch from its old path to
    // the new one.
    if (auto* line = object.get<LineRenderer>())
        for (Vec3& point : line->points) point = at;
}

}  // namespace

void ObjectPool::onWake() {
    positionTemp = object().position();
    rotationTemp = object().rotation();
    scaleTemp = templateScale_ = object().localScale();
    // Noted at waking, before a return by timer can force the body to be kinematic.
    if (const auto* body = get<RigidBody>()) wasKinematic_ = body->isKinematic();
}

void ObjectPool::onEnable() {
    if (LifeTime > 0) restartTimedReturn();
}

void ObjectPool::OnSpawn(Vec3 position, Vec3 scale, Quat rotation, const umber::Template& source, float lifeTime) {
    if (lifeTime != -1) LifeTime = lifeTime;
    switchRenderer(object(), true);
    Template = source;
    object().setPose(position, rotation);
    object().setLocalScale(scale);
    positionTemp = position;
    rotationTemp = rotation;
    scaleTemp = scale;
    // A copy that went back by its timer was made kinematic; it flies again as the template made it.
    if (auto* body = get<RigidBody>()) {
        // Must precede `resetMotion`, which leaves kinematic bodies alone.
        body->setKinematic(wasKinematic_);
        resetMotion();
    }
    resetLine(object(), position);
    if (auto* particles = get<ParticleSystem>()) particles->play();
    // Set before the object is shown: showing it may spawn more, and the pool must not take this
    // copy for a free one.
    Active = true;
    // Showing a hidden object starts the timer through `onEnable`. One that is already active gets
    // no such call, so its timer is restarted by hand with the new `LifeTime`.
    const bool wasActive = object().isActive();
    object().show();
    if (wasActive && LifeTime > 0) restartTimedReturn();
}

void ObjectPool::restartTimedReturn() {
    // A timer left from an earlier start would otherwise take the copy back too soon.
    stopRoutine(timedReturn_);
    timedReturn_ = startRoutine(returnAfter(LifeTime));
}

Routine ObjectPool::returnAfter(float time) {
    co_await seconds(time);
    // Forgotten before the return, because hiding the object ends its routines.
    timedReturn_ = RoutineId::None;
    OnDestroyed();
}

void ObjectPool::resetMotion() {
    auto* body = get<RigidBody>();
    if (!body || body->isKinematic()) return;
    body->setVelocity({});
    body->setAngularVelocity({});
}

void ObjectPool::Destroying() {
    switchRenderer(object(), false);
    object().setLocalScale(scaleTemp);
    object().setPose(positionTemp, rotationTemp);
    resetMotion();
    resetLine(object(), positionTemp);
    if (auto* particles = get<ParticleSystem>()) particles->stop();
    object().hide();
    // Last, so the copy is offered again only once it has been fully reset.
    Active = false;
}

void ObjectPool::SetDestroy(float time) {
    stopRoutine(timedReturn_);
    // Replaces the running timer but leaves `LifeTime` as it is, so the next spawn has its usual
    // span.
    timedReturn_ = startRoutine(returnAfter(time));
}

void ObjectPool::OnDestroyed() {
    Destroying();
    // Comes after `Destroying`, which can clear the velocities only while the body is not
    // kinematic.
    if (auto* body = get<RigidBody>()) body->setKinematic(true);
}

Object& ObjectPoolManager::Instantiate(const Template& source, Vec3 position, Quat rotation, float lifeTime) {
    // By index and by value: what is shown may spawn more (a chain's next link) and so grow the list under us.
    for (std::size_t i = 0; i < usedObject.size(); ++i) {
        const Ref<ObjectPool> copy = usedObject[i];
        // Copies destroyed elsewhere leave empty references, which are passed over.
        if (!copy || copy->Active || !(copy->Template == source)) continue;
        copy->OnSpawn(position, copy->templateScale_, rotation, source, lifeTime);
        return copy->object();
    }
    Object& made = instantiate(source, position);
    if (auto* pooled = made.get<ObjectPool>()) {
        pooled->OnSpawn(position, made.localScale(), rotation, source, lifeTime);
        // The list grows to the most copies in use at once. With three bullets in flight a fourth
        // shot adds an entry; once one has returned, the next shot takes that one.
        usedObject.emplace_back(pooled);
    } else {
        made.setRotation(rotation);
    }
    return made;
}

TargetCollector* FinderPool::FindTargetTag(std::string_view tag) {
    const auto found = TargetList.find(tag);
    if (found == TargetList.end()) {
        TargetList.emplace(std::string(tag), TargetCollector{.IsActive = true});
        // The tag is now marked, but its list is filled only in `onFrame`, so the first request
        // has nothing to give.
        return nullptr;
    }
    found->second.IsActive = true;
    return &found->second;
}

void FinderPool::onFrame() {
    int refreshed = 0;
    for (auto& [tag, collector] : TargetList) {
        // A tag nobody asked for keeps its old list. The first request after a pause therefore
        // sees old entries, some perhaps empty, and callers test each one.
        if (!collector.IsActive) continue;
        collector.Targets = findAllByTag(tag);
        collector.IsActive = false;
        ++refreshed;
    }
    TargetTypeCount = std::max(TargetTypeCount, refreshed);
}

Object& WeaponSystem::spawn(const Template& source, Vec3 position, Quat rotation, float lifeTime) {
    Object& made =
        Pool ? Pool->Instantiate(source, position, rotation, lifeTime) : instantiate(source, position, rotation);
    // The pool keeps only what it can take back; anything else would stay for good.
    if (lifeTime > 0 && !(Pool && made.get<ObjectPool>())) destroy(made, lifeTime);
    return made;
}

void WeaponSystem::retire(Object& object) {
    // Without a pool nobody would hand the copy out again, so it is destroyed.
    if (auto* pooled = object.get<ObjectPool>(); pooled && Pool) {
        pooled->Destroying();
    } else {
        destroy(object);
    }
}

std::span<const Ref<Object>> WeaponSystem::targets(std::string_view tag) {
    if (!Finder) return {};
    const TargetCollector* collector = Finder->FindTargetTag(tag);
    if (!collector) return {};
    // A view into the finder's own list, so it must not be kept past the next refresh.
    return collector->Targets;
}

void WeaponSystemManager::onWake() {
    WeaponSystem::Pool = get<ObjectPoolManager>();
    WeaponSystem::Finder = get<FinderPool>();
}

void WeaponSystemManager::onDestroy() {
    if (auto* pool = get<ObjectPoolManager>()) pool->ClearPool();
    if (auto* finder = get<FinderPool>()) finder->ClearTarget();
    // Cleared only if it is still this object's: another manager may have published its own in the
    // meantime.
    if (WeaponSystem::Pool.get() == get<ObjectPoolManager>()) WeaponSystem::Pool = nullptr;
    if (WeaponSystem::Finder.get() == get<FinderPool>()) WeaponSystem::Finder = nullptr;
}

}  // namespace umber
