/*
 * Keeps the Space's record of colliders and bodies in line with the scene. Changed proxies wait in
 * a queue until sync() settles their body, layer, solid and place in the broad phase, then lists
 * them for pairing where needed. attach() changes both ends of the link between proxy and body
 * together, and marks the bodies concerned for measuring.
 */
#include "engine/physics/space.h"

#include "engine/scene/walk_ahead.h"

namespace umber::physics {

Space::Space() {
    // Every bit set: at first all layers meet each other.
    layerMatrix.fill(~0u);
}

std::unique_ptr<Proxy> Space::add(Collider& collider) {
    auto proxy = std::make_unique<Proxy>(collider, nextId_++);
    collider.object().addPoseWatcher(*proxy);
    proxy->onRearranged();
    return proxy;
}

void Space::remove(Proxy& proxy) {
    proxy.collider.object().removePoseWatcher(proxy);
    contacts_.forget(proxy);
    broadPhase_.remove(proxy);
    attach(proxy, nullptr);
    // The flags tell whether a list holds the proxy, which saves searching it; no pointer may stay
    // behind in either.
    if (proxy.queued) std::erase(queued_, &proxy);
    if (proxy.unpaired) std::erase(unpaired_, &proxy);
}

void Space::add(Body& body) {
    bodies_.push_back(&body);
    restack();
    body.present = body.unmeasured = true;
    body.watchObject(true);
    body.adoptPose();
    body.wake();
}

void Space::remove(Body& body) {
    std::erase(bodies_, &body);
    restack();
    body.present = body.grounded = false;
    body.watchObject(false);
    body.halt();
    // attach() takes the proxy off this list, which ends the loop. The body is no longer present,
    // so the next sync cannot pick it again.
    while (!body.proxies.empty()) {
        body.proxies.back()->onRearranged();
        attach(*body.proxies.back(), nullptr);
    }
}

void Space::attach(Proxy& proxy, Body* body) {
    // Runs even when the body stays the same, since a changed collider alters what has to be
    // measured.
    for (Body* changed : {proxy.body, body}) {
        if (!changed) continue;
        changed->unmeasured = true;
        changed->wake();
    }
    if (proxy.body == body) return;
    // The body's object counts among the listeners, so the remembered answer no longer holds.
    proxy.heardAs = 0;
    if (proxy.body) std::erase(proxy.body->proxies, &proxy);
    if (body) body->proxies.push_back(&proxy);
    proxy.body = body;
    // Only the kinematic bodies that have colliders follow their objects.
    restack();
}

void Space::queue(Proxy& proxy) {
    // The flag keeps a proxy that changes several times from being queued twice.
    if (!std::exchange(proxy.queued, true)) queued_.push_back(&proxy);
}

void Space::sync() {
    if (queued_.empty()) return;
    // A pose is read through the proxy, its collider and the collider's object, one after the other: each is asked
    // for a few proxies ahead, so that the trips to memory of several proxies overlap.
    constexpr std::size_t kProxiesAhead = 8, kCollidersAhead = 4, kObjectsAhead = 2;
    const std::size_t count = queued_.size();
    for (std::size_t i = 0; i < std::min(count, kProxiesAhead); ++i) prefetchLines(queued_[i], 4);
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kProxiesAhead < count) prefetchLines(queued_[i + kProxiesAhead], 4);
        if (i + kCollidersAhead < count) prefetchLines(&queued_[i + kCollidersAhead]->collider, 2);
        if (i + kObjectsAhead < count) prefetchLines(&queued_[i + kObjectsAhead]->collider.object(), 3);
        sync(*queued_[i]);
    }
    queued_.clear();
    broadPhase_.balance();
}

void Space::sync(Proxy& proxy) {
    const Collider& collider = proxy.collider;
    if (proxy.rearranged) {
        RigidBody* owner = collider.body();
        // A body that the Space does not hold counts as none.
        attach(proxy, owner && owner->state().present ? &owner->state() : nullptr);
        proxy.layer = collider.object().layer();
        proxy.trigger = collider.isTrigger();
        // Having a body implies an owner, so `owner` is not null where it is read.
        proxy.detectable = !proxy.body || owner->detectsCollisions();
    }
    Solid solid = collider.solid();
    // Has to be compared before setSolid() replaces the old pose.
    const bool moved =
        solid.pose.position != proxy.solid.pose.position || solid.pose.rotation != proxy.solid.pose.rotation;
    proxy.setSolid(std::move(solid));
    // Being moved before its first step does not make scenery mobile, so it can be set in place
    // freely after creation.
    const bool mobile = proxy.body || (proxy.stepped && (proxy.mobile || moved));
    if (broadPhase_.place(proxy, mobile) && !std::exchange(proxy.unpaired, true)) unpaired_.push_back(&proxy);
    proxy.queued = proxy.rearranged = false;
}

void Space::disturbAll() {
    // Brings queued colliders into the tree first, so that the search finds them as well.
    sync();
    broadPhase_.search([](const Bounds&) { return true; }, [](Proxy& proxy) { proxy.onRearranged(); }, false);
    for (Body* body : bodies_) body->wake();
}

}  // namespace umber::physics
