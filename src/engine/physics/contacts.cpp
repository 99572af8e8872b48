/*
 * Keeps the list of neighbouring pairs, tests those that have moved and turns the answers into
 * enter, stay and exit calls. findNeighbours() appends pairs, update() sorts them in, tests them
 * and queues reports, and deliver() passes these on to the components. Solid pairs keep a Bullet
 * algorithm and its contact points from step to step, and touches() lends out pointers to those
 * points, which last only until the pair is released. Bodies are woken wherever a solid contact
 * begins or is lost.
 */
#include "engine/physics/contacts.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include "engine/physics/walker.h"

namespace umber::physics {

namespace {

/// Metres under which a contact begins. It then lasts until Bullet drops its points, at 2 cm.
constexpr float kTouchingGap = 0.01f;

/// By phase.
constexpr std::array kTriggerCalls{&Component::onTriggerEnter, &Component::onTriggerStay, &Component::onTriggerExit};
// The order must follow Contacts::Phase, whose value is the index in tell().
constexpr std::array kCollisionCalls{&Component::onCollisionEnter, &Component::onCollisionStay,
                                     &Component::onCollisionExit};

bool isDynamic(const Proxy& proxy) {
    return proxy.body && proxy.body->isDynamic();
}

bool isFeet(const Proxy& proxy) {
    return isDynamic(proxy) && proxy.body->feet == &proxy;
}

Vec3 velocityAt(const Proxy& proxy, Vec3 point) {
    return proxy.body ? proxy.body->velocityAt(point) : Vec3();
}

void wake(Proxy& proxy) {
    if (proxy.body) proxy.body->wake();
}

// Two bodies attached to each other yield no contact, nor does a pair in which neither side is
// dynamic.
bool needsSolving(const Proxy& a, const Proxy& b) {
    return (isDynamic(a) || isDynamic(b)) && !(a.body && b.body && a.body->isAttachedTo(*b.body));
}

/// Takes the points that Bullet finds between two colliders, and gives them those colliders' materials.
class PointCollector final : public btManifoldResult {
public:
    // `a` and `b` must come in the same order as the wrappers.
    PointCollector(const btCollisionObjectWrapper* wrapperA, const btCollisionObjectWrapper* wrapperB, const Proxy& a,
                   const Proxy& b)
        : btManifoldResult(wrapperA, wrapperB), a_(a), b_(b) {}

    void addContactPoint(const btVector3& normalOnSecond, const btVector3& pointOnSecond, btScalar gap) override {
        // The manifold may hold the two bodies the other way round. Bullet's normal points from
        // the manifold's second body to its first, so the roles are settled by the manifold and
        // not by `a` and `b`.
        const bool swapped = m_manifoldPtr->getBody0() != &solverOf(a_.body);
        const Proxy &first = swapped ? b_ : a_, &second = swapped ? a_ : b_;
        const Vec3 normal = fromBullet(normalOnSecond), point = fromBullet(pointOnSecond);
        // Tested on the gap that Bullet found, before adaptContact() can return another.
        if (gap > m_manifoldPtr->getContactBreakingThreshold()) return;
        if (isFeet(first) && !isDynamic(second)) {
            add(adaptContact(*first.body, second.solid, {point, normal, gap}), true);
        } else if (isFeet(second) && !isDynamic(first)) {
            // Turns the contact round to the walker's view. If the walker's sole is at height 0.02
            // over a floor at 0, the point 0.02, normal down and gap 0.02 become point 0 and
            // normal up; add() turns the result back.
            add(adaptContact(*second.body, first.solid, {point + normal * gap, -normal, gap}), false);
        } else {
            btManifoldResult::addContactPoint(normalOnSecond, pointOnSecond, gap);
        }
    }

    void applyMaterials(btPersistentManifold& points) const {
        const bool walking = (isFeet(a_) && !isDynamic(b_)) || (isFeet(b_) && !isDynamic(a_));
        for (int i = 0; i < points.getNumContacts(); ++i) {
            btManifoldPoint& point = points.getContactPoint(i);
            // Replaces the values that Bullet takes from the solver's bodies. Frictions of 0.1 and
            // 0.4 combine to 0.2. A walker's feet get none against anything that is not dynamic.
            point.m_combinedFriction = walking ? 0 : std::sqrt(a_.collider.friction * b_.collider.friction);
            point.m_combinedRestitution = std::max(a_.collider.bounciness, b_.collider.bounciness);
        }
    }

private:
    void add(const WalkerContact& contact, bool walkerIsFirst) {
        const Vec3 point = walkerIsFirst ? contact.point : contact.point + contact.normal * contact.gap;
        btManifoldResult::addContactPoint(toBullet(walkerIsFirst ? contact.normal : -contact.normal), toBullet(point),
                                          contact.gap);
    }

    const Proxy &a_, &b_;
};

// Needs at least one point. Distances are negative where the shapes overlap, so the smallest is
// the deepest.
const btManifoldPoint& deepestOf(const btPersistentManifold& points) {
    int deepest = 0;
    for (int i = 1; i < points.getNumContacts(); ++i)
        if (points.getContactPoint(i).getDistance() < points.getContactPoint(deepest).getDistance()) deepest = i;
    return points.getContactPoint(deepest);
}

btDefaultCollisionConstructionInfo poolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = sizes.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return sizes;
}

/// Whether a stay of the proxy's collider would reach anybody who listens, on its object or its body's.
bool isHeard(Proxy& proxy, bool trigger) {
    // The answers for both kinds of stay are kept until the listening count changes. The added 1
    // keeps a stored 0 from matching a count of 0.
    if (proxy.heardAs != Component::stayListenings() + 1) {
        proxy.heardAs = Component::stayListenings() + 1;
        proxy.triggerStaysHeard = proxy.collisionStaysHeard = false;
        const auto listen = [&](const Object& object) {
            for (const Component* component : object.components()) {
                proxy.triggerStaysHeard = proxy.triggerStaysHeard || component->hearsStays(true);
                proxy.collisionStaysHeard = proxy.collisionStaysHeard || component->hearsStays(false);
            }
        };
        const Object& own = proxy.collider.object();
        listen(own);
        // A body on the collider's own object has been covered by the call above.
        if (proxy.body && &proxy.body->owner.object() != &own) listen(proxy.body->owner.object());
    }
    return trigger ? proxy.triggerStaysHeard : proxy.collisionStaysHeard;
}

constexpr auto kPairKey = [](const auto& pair) { return std::pair(pair.a->id, pair.b->id); };

}  // namespace

Contacts::Contacts() : configuration_(poolSizes()), dispatcher_(&configuration_) {
    // One contact distance for all: the other way asks for the shapes of the solver's bodies, which have none.
    dispatcher_.setDispatcherFlags(0);
}

// The algorithms lie in memory of the dispatcher, so they must go before it is destroyed as a
// member.
Contacts::~Contacts() {
    for (Pair& pair : pairs_) release(pair);
}

void Contacts::findNeighbours(Proxy& proxy, const BroadPhase& broadPhase, std::uint32_t layers) {
    const auto add = [&](Proxy& other) {
        // A neighbour that has its own look-up still to come will find this pair then.
        if (other.unpaired || !canMeet(proxy, other)) return;
        // The lower id always comes first, so that a pair has one key whichever side finds it.
        const bool first = proxy.id < other.id;
        const Pair pair{first ? &proxy : &other, first ? &other : &proxy, proxy.trigger || other.trigger};
        // Only the sorted front can be searched this way; pairs added since the last update lie
        // behind it.
        if (std::ranges::binary_search(std::span(pairs_).first(sortedCount_), kPairKey(pair), {}, kPairKey)) return;
        pairs_.push_back(pair);
        ++proxy.pairCount;
        ++other.pairCount;
    };
    // Scenery is searched only for a mobile proxy, so two pieces of scenery are not paired here.
    // The roomy reach is used, not the tight bounds, so the pairs hold while the proxy moves
    // within its room.
    broadPhase.search([&](const Bounds& box) { return box.overlaps(proxy.reach); }, add, proxy.mobile, layers);
}

void Contacts::forget(Proxy& proxy) {
    if (proxy.pairCount == 0) return;
    std::erase_if(pairs_, [&](Pair& pair) {
        if (pair.a != &proxy && pair.b != &proxy) return false;
        drop(pair);
        return true;
    });
    sortedCount_ = pairs_.size();
}

void Contacts::release(Pair& pair) {
    if (!pair.algorithm) return;
    // The algorithm was built in the dispatcher's memory, which freeCollisionAlgorithm() only
    // takes back, so the destructor is called by hand. The points belong to the algorithm and go
    // with it.
    pair.algorithm->~btCollisionAlgorithm();
    dispatcher_.freeCollisionAlgorithm(pair.algorithm);
    pair.algorithm = nullptr;
    pair.points = nullptr;
}

void Contacts::drop(Pair& pair) {
    release(pair);
    for (Proxy* proxy : {pair.a, pair.b}) {
        --proxy->pairCount;
        // A body that rested on this contact may have lost its support and must not sleep on.
        if (pair.touching && !pair.trigger) wake(*proxy);
    }
}

// Sliding in relies on everything before `next` being sorted: with (1,2), (1,5), (3,4) in place, a
// new (1,4) is rotated in between the first two. Past 64 new pairs, one full sort is used instead.
void Contacts::update(std::uint64_t stepNumber) {
    // The new pairs are few, so each is slid into its place.
    if (pairs_.size() - sortedCount_ > 64)
        std::ranges::sort(pairs_, {}, kPairKey);
    else
        for (auto next = pairs_.begin() + sortedCount_; next != pairs_.end(); ++next)
            std::rotate(std::ranges::upper_bound(pairs_.begin(), next, kPairKey(*next), {}, kPairKey), next, next + 1);
    // These point into manifolds that the pass below may release, so they are emptied first.
    touches_.clear();
    std::erase_if(pairs_, [&](Pair& pair) {
        if (update(pair, stepNumber)) return false;
        drop(pair);
        return true;
    });
    sortedCount_ = pairs_.size();
}

bool Contacts::update(Pair& pair, std::uint64_t stepNumber) {
    Proxy &a = *pair.a, &b = *pair.b;
    // The algorithm was chosen for the old shapes, so a rebuilt proxy needs a new one. A pair that
    // may no longer meet ends here without an exit report.
    if (a.rebuiltAt == stepNumber || b.rebuiltAt == stepNumber) {
        if (!canMeet(a, b)) return false;
        release(pair);
        if (pair.touching && !pair.trigger) wake(a), wake(b);
        // A pair that changes between solid and trigger starts afresh, so its next touch is an
        // enter of the new kind and not a stay.
        if (std::exchange(pair.trigger, a.trigger || b.trigger) != (a.trigger || b.trigger)) pair.touching = false;
    }
    if (!a.reach.overlaps(b.reach)) {
        // The waking must come before report(), which clears `touching`; drop() would then find
        // nothing to wake for.
        if (pair.touching && !pair.trigger) wake(a), wake(b);
        report(pair, false);
        return false;
    }
    bool touching = pair.touching;
    // A new pair is tested once even if both sides are at rest.
    if (!std::exchange(pair.tested, true) || a.movedAt == stepNumber || b.movedAt == stepNumber)
        touching = pair.trigger ? overlap(a, b) : collide(pair);
    // Pairs that were not tested again are listed too, with the points they kept, so resting
    // contacts stay in touches().
    if (pair.points && pair.points->getNumContacts() > 0) touches_.push_back({a.body, b.body, pair.points});
    report(pair, touching);
    return true;
}

bool Contacts::collide(Pair& pair) {
    Proxy &a = *pair.a, &b = *pair.b;
    const bool near = a.bounds.grown(gContactBreakingThreshold).overlaps(b.bounds);
    // What a sleeper leans on has moved, and is not a body that would wake it by way of their island.
    if (pair.touching && (!isDynamic(a) || !isDynamic(b))) {
        // A touching pair has been tested before, so it comes here only when one side has moved in
        // this step; the later of the two times is therefore this step's.
        const std::uint64_t latest = std::max(a.movedAt, b.movedAt);
        if (!isDynamic(a) && a.movedAt == latest) wake(b);
        if (!isDynamic(b) && b.movedAt == latest) wake(a);
    }
    // Returning false for a pair that touched makes update() report its exit.
    if (!near || !needsSolving(a, b)) {
        if (pair.touching) wake(a), wake(b);
        release(pair);
        return false;
    }
    // Points are remembered relative to bodies, which is of no use for moved scenery or for a walker's altered ones.
    if (pair.points && (isFeet(a) || isFeet(b) || (a.mobile && !a.body) || (b.mobile && !b.body)))
        pair.points->clearManifold();

    const btTransform poseA = toBullet(a.solid.pose), poseB = toBullet(b.solid.pose);
    // Shape and pose come from the proxy; the solver's body only tells Bullet whose contact it is.
    // solverOf() is also asked for colliders without a body.
    const btCollisionObjectWrapper wrapperA(nullptr, &a.shape(), &solverOf(a.body), poseA, -1, -1);
    const btCollisionObjectWrapper wrapperB(nullptr, &b.shape(), &solverOf(b.body), poseB, -1, -1);
    if (!pair.algorithm)
        pair.algorithm = dispatcher_.findAlgorithm(&wrapperA, &wrapperB, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    PointCollector collector(&wrapperA, &wrapperB, a, b);
    pair.algorithm->processCollision(&wrapperA, &wrapperB, btDispatcherInfo(), &collector);
    pair.points = collector.getPersistentManifold();
    // The algorithm is kept, ready for the next test.
    if (!pair.points || pair.points->getNumContacts() == 0) return false;

    collector.applyMaterials(*pair.points);
    const btManifoldPoint& deepest = deepestOf(*pair.points);
    pair.point = fromBullet(deepest.getPositionWorldOnB());
    // Bullet's normal points at the manifold's first body, so it is flipped when that is not `a`.
    pair.normal = fromBullet(deepest.m_normalWorldOnB) * (pair.points->getBody0() == &solverOf(a.body) ? 1.f : -1.f);
    // A contact that is about to close is reported now, while the speed of the impact is still known.
    const float closing = dot(velocityAt(b, pair.point) - velocityAt(a, pair.point), pair.normal);
    // If `a` falls at 3 m/s on a still `b` below it, `closing` is 3 and the contact counts at
    // once. A touching pair stays so while it has points: a gap of 0.015 keeps an old contact but
    // starts no slow new one.
    const bool touching = pair.touching || deepest.getDistance() < kTouchingGap || closing > 0.5f;
    if (touching && !pair.touching) wake(a), wake(b);
    return touching;
}

void Contacts::report(Pair& pair, bool touching) {
    // The new state is stored before any return, so a stay that nobody hears still leads to a
    // proper exit later.
    const bool touched = std::exchange(pair.touching, touching);
    if (!touching && !touched) return;
    const Phase phase = !touching ? Phase::Exit : touched ? Phase::Stay : Phase::Enter;
    if (phase == Phase::Stay && !isHeard(*pair.a, pair.trigger) && !isHeard(*pair.b, pair.trigger)) return;
    const Vec3 velocity = pair.trigger ? Vec3() : velocityAt(*pair.b, pair.point) - velocityAt(*pair.a, pair.point);
    reports_.push_back({pair.a->collider, pair.b->collider, pair.trigger, phase, pair.point, pair.normal, velocity});
}

void Contacts::tell(Collider& own, Collider& other, const Report& report, float side) {
    // An earlier callback may have disabled the collider or changed its parents. The proxy's body
    // is then out of date or missing, and the body is looked up through the objects instead.
    const auto bodyOf = [](const Collider& collider) {
        const Proxy* proxy = collider.proxy();
        return proxy && !proxy->rearranged ? (proxy->body ? &proxy->body->owner : nullptr) : collider.body();
    };
    if (!own.object().isActiveInScene()) return;
    const RigidBody* ownBody = bodyOf(own);
    // The report is written as `a` sees it, and a `side` of -1 mirrors normal and velocity for
    // `b`.
    const Collision collision{
        other, other.object(), bodyOf(other), own, report.point, report.normal * side, report.relativeVelocity * side};
    const auto call = [&](Component& listener) {
        if (report.trigger)
            (listener.*kTriggerCalls[int(report.phase)])(other);
        else
            (listener.*kCollisionCalls[int(report.phase)])(collision);
    };
    own.object().notify(call);
    // Skipped when the body sits on the collider's own object, whose components have just been
    // called.
    if (ownBody && &ownBody->object() != &own.object()) ownBody->object().notify(call);
}

void Contacts::deliver() {
    for (const Report& report : reports_) {
        if (report.a && report.b) tell(*report.a, *report.b, report, 1);
        // Checked again because the first call may have destroyed either collider.
        if (report.a && report.b) tell(*report.b, *report.a, report, -1);
    }
    reports_.clear();
}

}  // namespace umber::physics
