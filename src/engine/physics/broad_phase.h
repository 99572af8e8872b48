#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/proxy.h"

// For the physics module's own sources.
namespace umber::physics {

/// Finds colliders by their boxes. Scenery has a tree to itself, which stays well balanced because it never changes.
class BroadPhase {
public:
    /// Brings the proxy's box up to date. True when it had left its room, so that it may have new neighbours.
    bool place(Proxy& proxy, bool mobile);
    void remove(Proxy& proxy);
    /// Rebuilds the scenery's tree if much has been added to it.
    void balance();

    /// Calls `visit` with each proxy whose box, and every box round it, passes `test`.
    template <class Test, class Visit>
    void search(const Test& test, const Visit& visit, bool withScenery = true) const {
        if (withScenery) descend(scenery_.m_root, test, visit);
        descend(mobile_.m_root, test, visit);
    }

private:
    template <class Test, class Visit>
    static void descend(const btDbvtNode* node, const Test& test, const Visit& visit) {
        if (!node || !test(Bounds{fromBullet(node->volume.Mins()), fromBullet(node->volume.Maxs())})) return;
        if (node->isleaf()) return visit(*static_cast<Proxy*>(node->data));
        descend(node->childs[0], test, visit);
        descend(node->childs[1], test, visit);
    }

    btDbvt& treeOf(const Proxy& proxy) { return proxy.mobile ? mobile_ : scenery_; }

    btDbvt scenery_, mobile_;
    int addedScenery_ = 0;
};

}  // namespace umber::physics
