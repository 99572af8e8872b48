#pragma once

#include <map>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace umber {

/// Marks an object that `ObjectPoolManager` can take back and hand out again.
class ObjectPool : public Component {
public:
    bool Active = false;  ///< In use.
    umber::Template Template;
    float LifeTime = 0;  ///< Seconds until it goes back by itself; 0 or less for never.

    /// A `lifeTime` of -1 keeps the one it has.
    virtual void OnSpawn(Vec3 position, Vec3 scale, Quat rotation, const umber::Template& source, float lifeTime);
    /// Goes back to the pool.
    void Destroying();
    void Destroying(float time) { SetDestroy(time); }
    void SetDestroy(float time);
    virtual void OnDestroyed();

private:
    friend class ObjectPoolManager;

    void onWake() override;
    void onEnable() override;

    Routine returnAfter(float time);
    void resetMotion();

    void restartTimedReturn();

    Vec3 positionTemp, scaleTemp{1};
    Quat rotationTemp;
    Vec3 templateScale_{1};  ///< As the template made it.
    bool wasKinematic_ = false;
    RoutineId timedReturn_ = RoutineId::None;
};

/// Recycles the bullets and hit effects of the launchers.
class ObjectPoolManager : public Component {
public:
    std::vector<Ref<ObjectPool>> usedObject;

    /// A copy without an `ObjectPool` is not kept, and never goes away by itself.
    Object& Instantiate(const Template& source, Vec3 position, Quat rotation, float lifeTime = -1);
    void ClearPool() { usedObject.clear(); }
};

struct TargetCollector {
    std::vector<Ref<Object>> Targets;
    bool IsActive = false;  ///< Asked for since it was last refreshed.
};

/// Lists the objects of each tag that somebody wants to lock on to, at most once a frame.
class FinderPool : public Component {
public:
    std::map<std::string, TargetCollector, std::less<>> TargetList;
    int TargetTypeCount = 0;  ///< The most tags refreshed in one frame.

    /// Null at the first request for a tag.
    TargetCollector* FindTargetTag(std::string_view tag);
    void ClearTarget() { TargetList.clear(); }

private:
    void onFrame() override;
};

/// The services that launchers share; both are empty in a scene without a `WeaponSystemManager`.
struct WeaponSystem {
    static inline Ref<ObjectPoolManager> Pool;
    static inline Ref<FinderPool> Finder;

    /// Through the pool when there is one. A copy that the pool does not keep is destroyed after a positive `lifeTime`.
    static Object& spawn(const Template& source, Vec3 position, Quat rotation, float lifeTime = -1);
    /// Back to the pool, or else destroyed.
    static void retire(Object& object);
    /// Nothing without a finder, or at the first request for a tag.
    static std::span<const Ref<Object>> targets(std::string_view tag);
};

/// Publishes the pool and the finder of its own object.
class WeaponSystemManager : public Component {
public:
    WeaponSystemManager() : Component(priority::kEarly) {}

private:
    void onWake() override;
    void onDestroy() override;
};

}  // namespace umber
