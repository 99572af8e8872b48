#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/proxy.h"

// For the physics module's own sources.
namespace umber::physics {

/// Finds colliders by their boxes. Scenery has trees to itself, which stay well balanced because they never change.
/// The few pieces of scenery that span a district, such as streets and ground, are kept apart from the many small ones
/// (houses, fixtures): mixed into one tree, each of their boxes would swell every node above it, and a short ray under
/// a wheel would be tried against a hundred boxes on its way down.
class BroadPhase {
public:
    /// Brings the proxy's box up to date. True when it had left its room, so that it may have new neighbours.
    bool place(Proxy& proxy, bool mobile);
    void remove(Proxy& proxy);
    /// Rebuilds a scenery tree if much has been added to it, and keeps the moving one in shape.
    void balance();

    /// Calls `visit` with each proxy whose box, and every box round it, passes `test`.
    template <class Test, class Visit>
    void search(const Test& test, const Visit& visit, bool withScenery = true) const {
        if (withScenery) {
            descend(scenery_.tree.m_root, test, visit);
            descend(largeScenery_.tree.m_root, test, visit);
        }
        descend(mobile_.tree.m_root, test, visit);
    }

private:
    struct Tree {
        btDbvt tree;
        int added = 0;  ///< Leaves inserted since it was last rebuilt.
    };

    template <class Test, class Visit>
    static void descend(const btDbvtNode* node, const Test& test, const Visit& visit) {
        if (!node || !test(Bounds{fromBullet(node->volume.Mins()), fromBullet(node->volume.Maxs())})) return;
        if (node->isleaf()) return visit(*static_cast<Proxy*>(node->data));
        descend(node->childs[0], test, visit);
        descend(node->childs[1], test, visit);
    }

    Tree& treeOf(const Proxy& proxy);

    Tree scenery_, largeScenery_, mobile_;
};

}  // namespace umber::physics
