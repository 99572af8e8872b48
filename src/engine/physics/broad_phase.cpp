#include "engine/physics/broad_phase.h"

namespace umber::physics {

namespace {

/// Metres kept between a shape and the edge of its box, so that contacts are found just before they touch.
constexpr float kSkin = 0.03f;

/// Metres that a moving shape can go before its neighbours are looked up again. Large ones have more of them.
float roomFor(const Bounds& bounds) {
    return std::min(0.3f + 0.03f * length(bounds.size()), 2.f);
}

}  // namespace

bool BroadPhase::place(Proxy& proxy, bool mobile) {
    const Bounds needed = proxy.bounds.grown(kSkin);
    if (proxy.leaf && mobile != proxy.mobile) remove(proxy);
    const bool fits = proxy.reach.contains(needed.min) && proxy.reach.contains(needed.max);
    if (proxy.leaf && fits && !proxy.rearranged) return false;

    proxy.mobile = mobile;
    proxy.reach = mobile ? needed.grown(roomFor(needed)) : needed;
    auto volume = btDbvtVolume::FromMM(toBullet(proxy.reach.min), toBullet(proxy.reach.max));
    if (proxy.leaf) {
        treeOf(proxy).update(proxy.leaf, volume);
    } else {
        proxy.leaf = treeOf(proxy).insert(volume, &proxy);
        addedScenery_ += !mobile;
    }
    return true;
}

void BroadPhase::remove(Proxy& proxy) {
    if (proxy.leaf) treeOf(proxy).remove(std::exchange(proxy.leaf, nullptr));
}

void BroadPhase::balance() {
    if (addedScenery_ < 64 + scenery_.m_leaves / 2) return;
    scenery_.optimizeTopDown(8);
    addedScenery_ = 0;
}

}  // namespace umber::physics
