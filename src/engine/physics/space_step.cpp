#include "engine/physics/joint.h"
#include "engine/physics/space.h"
#include "engine/physics/walker.h"
#include "engine/physics/wheel_solver.h"
#include "engine/scene/walk_ahead.h"

namespace umber::physics {

namespace {

/// Seconds at rest after which a body sleeps.
constexpr float kSleepDelay = 0.6f;

int depthOf(const Object& object) {
    return object.parent() ? depthOf(*object.parent()) + 1 : 0;
}

Body* stateOf(RigidBody* body) {
    return body && body->state().present ? &body->state() : nullptr;
}

bool isDynamic(const Body* body) {
    return body && body->isDynamic();
}

bool isAwake(const Body* body) {
    return isDynamic(body) && !body->asleep;
}

Body& islandOf(Body& body) {
    if (body.island != &body) body.island = &islandOf(*body.island);
    return *body.island;
}

void joinIslands(Body* a, Body* b) {
    if (isDynamic(a) && isDynamic(b)) islandOf(*a).island = &islandOf(*b);
}

btContactSolverInfo solverSettings(float seconds, bool withJoints) {
    btContactSolverInfo settings;
    settings.m_timeStep = seconds;
    settings.m_numIterations = withJoints ? 20 : 10;
    // Overlaps are undone by moving the bodies apart, never by giving them speed, so nothing pops out of the ground.
    settings.m_splitImpulse = true;
    settings.m_splitImpulsePenetrationThreshold = 0;
    settings.m_erp2 = 0.5f;
    settings.m_linearSlop = 0.002f;
    settings.m_restitutionVelocityThreshold = 1;
    settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    return settings;
}

/// How far a fast body may go along `travel` without passing through something: it stops just inside, and the next
/// step solves the contact. A sphere at the leading end of each collider stands in for that collider.
float freeTravel(const Space& space, const Body& body, Vec3 travel) {
    float free = length(travel);
    for (const Proxy* proxy : body.proxies) {
        const Bounds box = proxy->solid.localBounds();
        const Vec3 half = box.size() * 0.5f;
        const float thickness = std::min({half.x, half.y, half.z});
        if (proxy->trigger || length(travel) < 0.8f * thickness) continue;
        const Pose& pose = proxy->solid.pose;
        const Vec3 direction = normalized(travel), room = half - thickness;
        const Vec3 lead = glm::clamp(glm::conjugate(pose.rotation) * direction * 2.f * length(room), -room, room);
        const auto blocks = [&](const Proxy& other) {
            if (other.trigger || !canMeet(*proxy, other)) return false;
            // Something that flies along with it, such as another limb, is not in its way.
            return !other.body || (!body.isAttachedTo(*other.body) &&
                                   dot(other.body->owner.velocity(), direction) < 0.3f * length(body.owner.velocity()));
        };
        const Ray ray{pose.transformPoint(box.center() + lead), direction};
        const auto hit = space.sweep(ray, 0.7f * thickness, free, blocks, ~0u, Triggers::Ignore);
        // One that it only grazes, as it does the ground it slides on, is left to the solver.
        if (hit && -dot(hit->normal, travel) > 0.5f * thickness) free = hit->distance;
    }
    return free;
}

/// Bodies a walk asks for ahead of the one in hand, and how much sooner it asks for their objects.
constexpr std::size_t kBodiesAhead = 8, kObjectsAhead = 4;

/// Calls `visit` on each body, asking for the records of those a few ahead so that their trips to memory overlap:
/// after a drawing of the screen, each is a miss.
template <class Visit>
void eachBody(const std::vector<Body*>& bodies, bool objects, const Visit& visit) {
    walkAhead(
        bodies.size(), kBodiesAhead, [&](std::size_t i) { bodies[i]->prefetch(); }, kObjectsAhead,
        [&](std::size_t i) {
            if (!objects) return;
            bodies[i]->prefetchObject();
            bodies[i]->prefetchSolver();
        },
        [&](std::size_t i) { visit(*bodies[i]); });
}

/// The same, for a walk that places the bodies' objects: it asks also for each object and where it keeps the list of
/// its tree, and then for the start of that list.
template <class Visit>
void eachPlacedBody(const std::vector<Body*>& bodies, const Visit& visit) {
    constexpr std::size_t kTreesAhead = 4, kEntriesAhead = 2;
    const std::size_t count = bodies.size();
    walkAhead(
        count, kBodiesAhead, [&](std::size_t i) { bodies[i]->prefetch(); }, kTreesAhead,
        [&](std::size_t i) { bodies[i]->prefetchTree(); },
        [&](std::size_t i) {
            if (i + kEntriesAhead < count) bodies[i + kEntriesAhead]->prefetchTreeEntries();
            visit(*bodies[i]);
        });
}

}  // namespace

// Made again only after a change: reading every body's object and its ancestors three times a frame was the step's
// largest cost in memory traffic.
void Space::gatherDynamic() {
    if (!std::exchange(dynamicStale_, false)) return;
    dynamic_.clear();
    kinematic_.clear();
    for (Body* body : bodies_) {
        // Only a body that the steps look at again need hear of its object's moves; one that does not hear counts
        // its object as moved. A figure's limbs are kinematic and without colliders until it falls, and hearing of
        // each move sent a dozen calls to memory each time that the figure was placed.
        body->watchObject(body->isDynamic() || !body->proxies.empty());
        if (!body->isDynamic()) {
            if (!body->proxies.empty()) kinematic_.push_back(body);
            continue;
        }
        body->depth = depthOf(body->owner.object());
        // Placed at least twice a step.
        body->owner.object().keepTreeListed();
        dynamic_.insert(std::ranges::upper_bound(dynamic_, body->depth, {}, &Body::depth), body);
    }
    movingJoints_.clear();
    stillJoints_.clear();
    const auto still = [](RigidBody* body) { return !isDynamic(stateOf(body)); };
    for (Joint* joint : joints) {
        if (still(joint->ownBody()) && still(joint->connectedBody.get()))
            stillJoints_.push_back({joint, joint->connectedBody});
        else
            movingJoints_.push_back(joint);
    }
}

void Space::show(float blend) {
    gatherDynamic();
    // All writes are read first, because showing a parent moves its children.
    eachBody(dynamic_, false, [](Body& body) { body.absorbWrites(false); });
    eachPlacedBody(dynamic_, [&](Body& body) { body.show(blend); });
}

void Space::beginStep() {
    gatherDynamic();
    eachBody(dynamic_, false, [](Body& body) { body.absorbWrites(false); });
    // Showing the end of the last step reads nothing that the start of the next one changes.
    eachPlacedBody(dynamic_, [](Body& body) {
        body.show(1);
        body.beginStep();
    });
    stepping_ = true;
}

void Space::step(float seconds) {
    prepareBodies(seconds);
    findContacts();
    updateSleep();
    solve(seconds);
    for (Body* body : dynamic_)
        if (!body->asleep) move(*body, seconds);
    ++stepNumber_;
    stepping_ = false;
    eachBody(dynamic_, false, [](Body& body) { body.show(1); });
    contacts_.deliver();
}

void Space::prepareBodies(float seconds) {
    sync();
    gatherDynamic();
    eachBody(dynamic_, false, [](Body& body) {
        body.refresh();
        body.feet = findFeet(body);
        body.island = &body;
        body.jointedTo.clear();
        if (body.asleep && WheelSolver::isRestless(body)) body.wake();
    });
    // A collider may have come to a kinematic body while the dynamic ones were brought up to date.
    gatherDynamic();
    // Each follows its object, so the objects are asked for too, and the solver's records that the following writes.
    eachBody(kinematic_, true, [&](Body& body) { body.followObject(seconds); });

    // A still joint stays still until one of its bodies changes, which has the lists made again, or until it is tied
    // to another body.
    // Each look goes through the joint to two references' generations: asked for a few joints ahead, so that the
    // trips to memory overlap.
    constexpr std::size_t kJointsAhead = 8, kReferencesAhead = 4;
    const std::size_t still = stillJoints_.size();
    for (std::size_t i = 0; i < std::min(still, kJointsAhead); ++i) __builtin_prefetch(stillJoints_[i].joint);
    for (std::size_t i = 0; i < still; ++i) {
        if (i + kJointsAhead < still) {
            __builtin_prefetch(stillJoints_[i + kJointsAhead].joint);
            __builtin_prefetch(reinterpret_cast<const char*>(stillJoints_[i + kJointsAhead].joint) + 64);
        }
        if (i + kReferencesAhead < still) {
            stillJoints_[i + kReferencesAhead].connected.prefetch(0);
            stillJoints_[i + kReferencesAhead].joint->connectedBody.prefetch(0);
        }
        const StillJoint& kept = stillJoints_[i];
        if (kept.joint->connectedBody != kept.connected) {
            restack();
            break;
        }
    }
    gatherDynamic();
    liveJoints_.clear();
    for (Joint* joint : movingJoints_) {
        Body *own = stateOf(joint->ownBody()), *other = stateOf(joint->connectedBody.get());
        if (!own || (!isDynamic(own) && !isDynamic(other)) || (joint->connectedBody && !other)) continue;
        liveJoints_.push_back(joint);
        for (const auto& [body, partner] : {std::pair(own, other), std::pair(other, own)}) {
            if (isDynamic(body)) body->jointedTo.push_back(partner);
            if (!body || body->isDynamic()) continue;
            body->followObject(seconds);
            if (body->owner.velocity() != Vec3() || body->owner.angularVelocity() != Vec3()) partner->wake();
        }
    }
}

void Space::findContacts() {
    for (Proxy* proxy : unpaired_) {
        proxy->unpaired = false;
        proxy->stepped = true;
        contacts_.findNeighbours(*proxy, broadPhase_, layerMatrix[std::size_t(proxy->layer)]);
    }
    unpaired_.clear();
    contacts_.update(stepNumber_);
}

/// Bodies that touch or are jointed sleep and wake as one.
void Space::updateSleep() {
    for (const Contacts::Touch& touch : contacts_.touches()) joinIslands(touch.a, touch.b);
    for (Joint* joint : liveJoints_) joinIslands(stateOf(joint->ownBody()), stateOf(joint->connectedBody.get()));
    for (Body* body : dynamic_) body->asleep = true;
    for (Body* body : dynamic_)
        if (body->restTime < kSleepDelay) islandOf(*body).asleep = false;
    for (Body* body : dynamic_) {
        body->asleep = islandOf(*body).asleep;
        if (body->asleep) body->halt();
    }
}

void Space::solve(float seconds) {
    awake_.clear();
    for (Body* body : dynamic_) {
        if (body->asleep) continue;
        body->accelerate(gravity, seconds);
        if (!body->wheels.empty()) WheelSolver(*body, seconds).solve();
        awake_.push_back(&body->solver);
    }
    manifolds_.clear();
    for (const Contacts::Touch& touch : contacts_.touches())
        if (isAwake(touch.a) || isAwake(touch.b)) manifolds_.push_back(touch.points);
    constraints_.clear();
    for (Joint* joint : liveJoints_) {
        Body *own = stateOf(joint->ownBody()), *other = stateOf(joint->connectedBody.get());
        if (!isAwake(own) && !isAwake(other)) continue;
        if (btTypedConstraint* constraint = joint->constrain(*own, other, seconds)) constraints_.push_back(constraint);
    }
    if (manifolds_.empty() && constraints_.empty()) return;
    solver_.solveGroup(awake_.data(), int(awake_.size()), manifolds_.data(), int(manifolds_.size()),
                       constraints_.data(), int(constraints_.size()), solverSettings(seconds, !constraints_.empty()),
                       nullptr, nullptr);
}

void Space::move(Body& body, float seconds) {
    body.integrate(seconds, freeTravel(*this, body, body.owner.velocity() * seconds));
    if (body.feet) settleOnGround(body, seconds);
}

}  // namespace umber::physics
