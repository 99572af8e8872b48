#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/proxy.h"

// For the physics module's own sources.
namespace umber::physics {

/// Finds colliders by their boxes. Scenery has trees to itself, which stay well balanced because they never change.
/// The few pieces of scenery that span a district, such as streets and ground, are kept apart from the many small ones
/// (houses, fixtures): mixed into one tree, each of their boxes would swell every node above it, and a short ray under
/// a wheel would be tried against a hundred boxes on its way down. Moving triggers, such as the wide spheres in which
/// characters notice one another, have a tree of their own too: a crowd of them covers the ground that its members
/// stand on, and every ray cast down from a foot would otherwise wade through all of them to reach it.
class BroadPhase {
public:
    /// Brings the proxy's box up to date. True when it had left its room, so that it may have new neighbours.
    bool place(Proxy& proxy, bool mobile);
    void remove(Proxy& proxy);
    /// Rebuilds a scenery tree if much has been added to it, and keeps the moving one in shape.
    void balance();

    /// Metres round a question that `near` takes in when it is gathered.
    static constexpr float kNearRoom = 4;

    /// Calls `visit` with each proxy whose box, and every box round it, passes `test`. Scenery outside the `layers`
    /// is passed over unseen; the moving proxies are all visited, whatever their layer. Without `withMovingTriggers`
    /// the moving triggers may be left out, for a caller that would turn them away.
    template <class Test, class Visit>
    void search(const Test& test, const Visit& visit, bool withScenery = true, std::uint32_t layers = ~0u,
                bool withMovingTriggers = true) const {
        if (withScenery) {
            scan(scenery_, test, visit, layers);
            scan(largeScenery_, test, visit, layers);
        }
        descend(mobile_.tree.m_root, test, visit);
        if (withMovingTriggers) descend(mobileTriggers_.tree.m_root, test, visit);
    }

    /// As search(), for questions that stay within `reach`, a box that every box passing `test` meets. The scenery's
    /// part comes from `near`, which saves going down its trees each time: a leaf that passes `test` is one whose
    /// parents do too, so the same proxies are visited in the same order.
    template <class Test, class Visit>
    void searchNear(SceneryNear& near, const Bounds& reach, const Test& test, const Visit& visit,
                    std::uint32_t layers, bool withMovingTriggers = true) const {
        if (near.version != sceneryVersion_ || near.layers != layers || !near.region.contains(reach.min) ||
            !near.region.contains(reach.max))
            gather(near, reach.grown(kNearRoom), layers);
        for (const SceneryNear::Entry& entry : near.entries)
            if (test(entry.box)) visit(*entry.proxy);
        descend(mobile_.tree.m_root, test, visit);
        if (withMovingTriggers) descend(mobileTriggers_.tree.m_root, test, visit);
    }

    /// Every proxy that search() could offer to a question that stays within `region`, with its box in the tree, in
    /// the order in which search() meets them. Scenery outside the `layers` is left out, as it is there.
    void collect(std::vector<SceneryNear::Entry>& found, const Bounds& region, std::uint32_t layers,
                 bool withMovingTriggers) const;

private:
    /// A node of a scenery tree, laid out with the others in the order in which a search meets them.
    struct Packed {
        Bounds box;
        std::uint32_t next;    ///< The index after its subtree, where a search goes on when the box fails.
        std::uint32_t layers;  ///< One bit for the layer of each proxy in its subtree.
        Proxy* proxy;          ///< Null for a node that has children.
    };

    struct Tree {
        btDbvt tree;
        int added = 0;         ///< Leaves inserted since it was last rebuilt.
        bool changed = false;  ///< A leaf has been put in or moved since it was last kept in shape.
        /// The scenery trees' nodes side by side: a search walks them from end to end, not through pointers into the
        /// heap. Rebuilt when the tree has changed, which scenery seldom does.
        mutable std::vector<Packed> packed;
        mutable bool packedStale = true;
    };

    template <class Test, class Visit>
    static void descend(const btDbvtNode* node, const Test& test, const Visit& visit) {
        if (!node || !test(Bounds{fromBullet(node->volume.Mins()), fromBullet(node->volume.Maxs())})) return;
        if (node->isleaf()) return visit(*static_cast<Proxy*>(node->data));
        descend(node->childs[0], test, visit);
        descend(node->childs[1], test, visit);
    }

    /// Visits what descend() would, in the same order, less what lies outside the layers.
    template <class Test, class Visit>
    static void scan(const Tree& tree, const Test& test, const Visit& visit, std::uint32_t layers) {
        if (tree.packedStale) pack(tree);
        for (std::size_t i = 0, count = tree.packed.size(); i < count;) {
            const Packed node = tree.packed[i];
            if (!(node.layers & layers) || !test(node.box)) {
                i = node.next;
                continue;
            }
            if (node.proxy) visit(*node.proxy);
            ++i;
        }
    }
    static void pack(const Tree& tree);
    void gather(SceneryNear& near, const Bounds& region, std::uint32_t layers) const;

    Tree& treeOf(const Proxy& proxy);
    /// After the tree's leaves have changed.
    void touch(Tree& tree);

    Tree scenery_, largeScenery_, mobile_, mobileTriggers_;
    std::uint64_t sceneryVersion_ = 1;  ///< Counts the changes to the scenery trees.
};

}  // namespace umber::physics
