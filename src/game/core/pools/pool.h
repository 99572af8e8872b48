#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace umber {

/// Keeps the copies of one template, so that short-lived objects are reused instead of made anew.
class Pool : public Component {
public:
    Template prefab;
    int preLoad = 0;  ///< Copies made when the pool wakes.
    bool limit = false;
    int maxCount = 0;                   ///< With `limit`, no copy is made while this many are out.
    std::vector<Ref<Object>> active;    ///< Oldest first.
    std::vector<Ref<Object>> inactive;  ///< Oldest first.

    int totalCount() const { return int(active.size() + inactive.size()); }

    /// Null when the limit is reached.
    Object* Spawn(Vec3 position, Quat rotation);
    void Despawn(Object& instance);
    /// Does nothing if the instance is hidden or destroyed first.
    void Despawn(Object& instance, float time) { startRoutine(despawnLater(instance, time)); }
    void DestroyUnused(bool limitToPreLoad);
    void DestroyCount(int count);

private:
    void onWake() override;

    Object& makeHiddenCopy();
    /// A copy goes with whatever it was parented to, as a hit mark does with a wreck.
    void forgetDestroyed();
    void keepInactive(int count);
    Routine despawnLater(Ref<Object> instance, float time);
};

/// Finds the pool of a template or of a copy. The component empties the registry when its scene goes.
class PoolManager : public Component {
public:
    static inline Ref<PoolManager> Instance;

    /// Makes the template's pool if it has none.
    static Object* Spawn(const Template& prefab, Vec3 position, Quat rotation = {});
    static void Despawn(Object& instance, float time = 0);
    static Pool* GetPool(const Object& instance);
    /// Whether a live pool has handed out this copy; unlike `GetPool`, silent when none has.
    static bool Holds(const Object& instance);

    static void Add(Pool& pool);
    static void CreatePool(const Template& prefab, int preLoad, bool limit, int maxCount);
    static void DeactivatePool(const Template& prefab);
    static void DestroyAllInactive(bool limitToPreLoad);
    static void DestroyPool(const Template& prefab);
    static void DestroyAllPools();

private:
    void onWake() override { Instance = this; }
    void onDestroy() override { Pools.clear(); }

    static Pool* poolOf(const Template& prefab);

    static inline std::vector<Ref<Pool>> Pools;
};

}  // namespace umber
