#include "engine/physics/broad_phase.h"

namespace umber::physics {

namespace {

/// Metres kept between a shape and the edge of its box, so that contacts are found just before they touch.
constexpr float kSkin = 0.03f;

/// Metres that a moving shape can go before its neighbours are looked up again. Large ones have more of them.
float roomFor(const Bounds& bounds) {
    return std::min(0.3f + 0.03f * length(bounds.size()), 2.f);
}

/// Metres along its longest side from which a piece of scenery counts as large.
constexpr float kLargeScenery = 48;

bool isLarge(const Bounds& bounds) {
    const Vec3 size = bounds.size();
    return std::max({size.x, size.y, size.z}) >= kLargeScenery;
}

/// Rebuilding is worth it once a tree has taken in half as many leaves again as it had.
bool rebuildIfGrown(btDbvt& tree, int& added) {
    if (added < 64 + tree.m_leaves / 2) return false;
    tree.optimizeTopDown(8);
    added = 0;
    return true;
}

}  // namespace

void BroadPhase::pack(const Tree& tree) {
    tree.packed.clear();
    const auto add = [&](const auto& self, const btDbvtNode* node) -> std::uint32_t {
        const std::size_t at = tree.packed.size();
        Proxy* proxy = node->isleaf() ? static_cast<Proxy*>(node->data) : nullptr;
        tree.packed.push_back({{fromBullet(node->volume.Mins()), fromBullet(node->volume.Maxs())}, 0, 0, proxy});
        std::uint32_t layers = 0;
        if (proxy) {
            layers = 1u << proxy->layer;
        } else {
            // The first child is laid out before the second, as a search takes them.
            layers = self(self, node->childs[0]);
            layers |= self(self, node->childs[1]);
        }
        tree.packed[at].next = std::uint32_t(tree.packed.size());
        tree.packed[at].layers = layers;
        return layers;
    };
    if (tree.tree.m_root) add(add, tree.tree.m_root);
    tree.packedStale = false;
}

void BroadPhase::gather(SceneryNear& near, const Bounds& region, std::uint32_t layers) const {
    near.region = region;
    near.layers = layers;
    near.version = sceneryVersion_;
    near.entries.clear();
    const auto meets = [&](const Bounds& box) { return box.overlaps(region); };
    const auto keep = [&](Proxy& proxy) { near.entries.push_back({proxy.reach, &proxy}); };
    for (const Tree* tree : {&scenery_, &largeScenery_}) scan(*tree, meets, keep, layers);
}

void BroadPhase::collect(std::vector<SceneryNear::Entry>& found, const Bounds& region, std::uint32_t layers,
                         bool withMovingTriggers) const {
    found.clear();
    // A proxy's box in its tree is its reach.
    search([&](const Bounds& box) { return box.overlaps(region); },
           [&](Proxy& proxy) { found.push_back({proxy.reach, &proxy}); }, true, layers, withMovingTriggers);
}

void BroadPhase::touch(Tree& tree) {
    tree.packedStale = true;
    if (&tree == &scenery_ || &tree == &largeScenery_) ++sceneryVersion_;
}

BroadPhase::Tree& BroadPhase::treeOf(const Proxy& proxy) {
    if (proxy.mobile) return proxy.movingTrigger ? mobileTriggers_ : mobile_;
    return proxy.large ? largeScenery_ : scenery_;
}

bool BroadPhase::place(Proxy& proxy, bool mobile) {
    const Bounds needed = proxy.bounds.grown(kSkin);
    const bool large = !mobile && isLarge(needed), movingTrigger = mobile && proxy.trigger;
    if (proxy.leaf && (mobile != proxy.mobile || large != proxy.large || movingTrigger != proxy.movingTrigger))
        remove(proxy);
    const bool fits = proxy.reach.contains(needed.min) && proxy.reach.contains(needed.max);
    if (proxy.leaf && fits && !proxy.rearranged) return false;

    proxy.mobile = mobile;
    proxy.large = large;
    proxy.movingTrigger = movingTrigger;
    proxy.reach = mobile ? needed.grown(roomFor(needed)) : needed;
    auto volume = btDbvtVolume::FromMM(toBullet(proxy.reach.min), toBullet(proxy.reach.max));
    Tree& tree = treeOf(proxy);
    touch(tree);
    tree.changed = true;
    if (proxy.leaf) {
        tree.tree.update(proxy.leaf, volume);
    } else {
        proxy.leaf = tree.tree.insert(volume, &proxy);
        ++tree.added;
    }
    return true;
}

void BroadPhase::remove(Proxy& proxy) {
    if (!proxy.leaf) return;
    Tree& tree = treeOf(proxy);
    tree.tree.remove(std::exchange(proxy.leaf, nullptr));
    touch(tree);
}

void BroadPhase::balance() {
    for (Tree* tree : {&scenery_, &largeScenery_})
        if (rebuildIfGrown(tree->tree, tree->added)) touch(*tree);
    // Moving boxes are taken out and put back where they fit at that moment; a pass after each change undoes the drift.
    for (Tree* tree : {&mobile_, &mobileTriggers_})
        if (std::exchange(tree->changed, false)) tree->tree.optimizeIncremental(1);
}

}  // namespace umber::physics
