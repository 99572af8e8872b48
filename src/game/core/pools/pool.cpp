/*
 * Recycles copies of a template by moving them between two lists: Spawn takes one from the
 * inactive list, Despawn puts it back. A static registry leads from a template, or from a copy
 * that is out, to its pool, and a spawn through the registry creates a missing pool on the way.
 * Pools enter the registry themselves when they wake, so their fields must be set before that.
 */
#include "game/core/pools/pool.h"

#include "engine/log/log.h"

namespace umber {
namespace {

void broadcast(Object& tree, const Message& message) {
    tree.send(message);
    for (int i = 0; i < tree.childCount(); ++i) broadcast(tree.child(i), message);
}

}  // namespace

void Pool::onWake() {
    if (!prefab) return log::warning("The template of {} is empty, so nothing is preloaded", object().name());
    PoolManager::Add(*this);
    while (totalCount() < preLoad) inactive.emplace_back(makeHiddenCopy());
}

// Hidden from the outset, so that it first wakes where it is spawned.
Object& Pool::makeHiddenCopy() {
    // The number is padded to three digits: with 4 copies held, the next one ends in 005.
    const std::string name = fmt::format("{}{:03}", prefab.name(), totalCount() + 1);
    const auto buildHidden = [this](Object& root) {
        prefab.build(root);
        root.hide();
    };
    return instantiate(Template(name, buildHidden), {}, {}, &object());
}

// The Ref of a destroyed object equals an empty one, so erasing empty Refs drops exactly those
// entries.
void Pool::forgetDestroyed() {
    std::erase(active, Ref<Object>());
    std::erase(inactive, Ref<Object>());
}

Object* Pool::Spawn(Vec3 position, Quat rotation) {
    forgetDestroyed();
    if (inactive.empty()) {
        // The limit only stops new copies from being made. With maxCount 3 and 3 copies out, an
        // idle one would still be handed out.
        if (limit && std::ssize(active) >= maxCount) return nullptr;
        inactive.emplace_back(makeHiddenCopy());
    }
    Object& instance = *active.emplace_back(inactive.front());
    inactive.erase(inactive.begin());
    instance.setParent(&object());
    instance.setPose(position, rotation);
    // Shown last, so that whatever runs on waking finds the parent and pose already set.
    instance.show();
    return &instance;
}

void Pool::Despawn(Object& instance) {
    // Only a copy that is out can be returned. A second call for the same copy ends here, which
    // keeps it from entering the inactive list twice.
    if (std::erase(active, Ref<Object>(instance)) == 0)
        return log::warning("Can't despawn - Instance not found: {} in Pool {}", instance.name(), object().name());
    // The copy may have been attached to another object; back under the pool, it no longer goes
    // when that object does.
    instance.setParent(&object());
    inactive.emplace_back(instance);
    broadcast(instance, "OnDespawn");
    instance.hide();
    instance.setPosition({});
}

Routine Pool::despawnLater(Ref<Object> instance, float time) {
    // The parameter does not hide the time namespace, because a name before :: is never looked up
    // as a variable.
    const float deadline = time::now() + time;
    const auto isOut = [&] { return instance && instance->isActive(); };
    while (isOut() && time::now() < deadline) co_await nextFrame();
    // Checked again because the wait also ends when the copy is hidden or destroyed.
    if (isOut()) Despawn(*instance);
}

void Pool::DestroyUnused(bool limitToPreLoad) {
    // preLoad counts idle copies only here: with preLoad 5, 3 copies out and 7 idle, 2 are
    // destroyed and 8 remain.
    keepInactive(limitToPreLoad ? preLoad : 0);
}

void Pool::DestroyCount(int count) {
    forgetDestroyed();
    if (count > std::ssize(inactive))
        log::warning(
            "Destroy Count value: {} is greater than inactive Count: {}. Destroying all available inactive objects of "
            "type: {}. Use DestroyUnused(false) instead to achieve the same.",
            count, inactive.size(), prefab.name());
    // With 10 idle and a count of 3, 7 are kept. A count of 12 asks for -2, which keepInactive
    // treats as 0.
    keepInactive(int(inactive.size()) - count);
}

void Pool::keepInactive(int count) {
    forgetDestroyed();
    // Takes the most recently returned copies first, from the end opposite to the one Spawn uses.
    for (; std::ssize(inactive) > std::max(count, 0); inactive.pop_back()) destroy(*inactive.back());
}

Pool* PoolManager::poolOf(const Template& prefab) {
    // Dropping destroyed pools first lets the search below dereference each entry.
    std::erase(Pools, Ref<Pool>());
    const auto found = std::ranges::find_if(Pools, [&](const Ref<Pool>& pool) { return pool->prefab == prefab; });
    return found != Pools.end() ? found->get() : nullptr;
}

Object* PoolManager::Spawn(const Template& prefab, Vec3 position, Quat rotation) {
    if (!poolOf(prefab)) {
        log::debug("{} was not found in any pool; a new pool has been created", prefab.name());
        CreatePool(prefab, 0, false, 0);
    }
    // This second lookup relies on the new pool having registered itself in onWake during
    // CreatePool.
    return Ref<Pool>(poolOf(prefab))->Spawn(position, rotation);
}

void PoolManager::Despawn(Object& instance, float time) {
    if (Pool* pool = GetPool(instance)) time > 0 ? pool->Despawn(instance, time) : pool->Despawn(instance);
}

namespace {

// Searches only the copies that are out, so an idle copy has no holder.
Pool* holderOf(const std::vector<Ref<Pool>>& pools, const Object& instance) {
    for (const Ref<Pool>& pool : pools)
        if (pool && std::find(pool->active.begin(), pool->active.end(), &instance) != pool->active.end())
            return pool.get();
    return nullptr;
}

}  // namespace

Pool* PoolManager::GetPool(const Object& instance) {
    if (Pool* pool = holderOf(Pools, instance)) return pool;
    log::error("PoolManager couldn't find Pool for instance: {}", instance.name());
    return nullptr;
}

bool PoolManager::Holds(const Object& instance) {
    return holderOf(Pools, instance) != nullptr;
}

void PoolManager::Add(Pool& pool) {
    if (!pool.prefab)
        log::error("The template of {} is empty, so it cannot be added to the registry", pool.object().name());
    else if (!poolOf(pool.prefab))
        Pools.emplace_back(pool);
}

void PoolManager::CreatePool(const Template& prefab, int preLoad, bool limit, int maxCount) {
    if (poolOf(prefab)) return log::error("The registry already holds a pool for {}", prefab.name());
    // The fields are filled in while the object is being built, because onWake reads prefab and
    // preLoad.
    instantiate(Template(fmt::format("Pool {}", prefab.name()), [&](Object& root) {
        Pool& pool = root.add<Pool>();
        pool.prefab = prefab;
        pool.preLoad = preLoad;
        pool.limit = limit;
        pool.maxCount = maxCount;
    }));
}

void PoolManager::DeactivatePool(const Template& prefab) {
    Pool* pool = poolOf(prefab);
    if (!pool) return log::error("No pool was found for {} to deactivate", prefab.name());
    // Works on a copy of the list, since Despawn erases from the original.
    for (std::vector out = pool->active; !out.empty(); out.pop_back())
        if (out.back()) pool->Despawn(*out.back());
}

void PoolManager::DestroyAllInactive(bool limitToPreLoad) {
    for (const Ref<Pool>& pool : Pools)
        if (pool) pool->DestroyUnused(limitToPreLoad);
}

void PoolManager::DestroyPool(const Template& prefab) {
    Pool* pool = poolOf(prefab);
    if (!pool) return log::error("No pool was found for {} to destroy", prefab.name());
    destroy(pool->object());
    std::erase(Pools, Ref<Pool>(pool));
}

void PoolManager::DestroyAllPools() {
    // The registry is emptied before the first pool is destroyed, so the loop walks a list that
    // nothing else can change.
    for (const Ref<Pool>& pool : std::exchange(Pools, {}))
        if (pool) destroy(pool->object());
}

}  // namespace umber
