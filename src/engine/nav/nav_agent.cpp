#include "engine/nav/nav_agent.h"

#include "engine/nav/crowd.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace umber {

namespace {

/// Metres within which an agent finds the mesh, and within which a destination does.
constexpr float kSnapReach = 5, kGoalReach = 50;
/// Metres; an object moved further than this has jumped rather than walked.
constexpr float kJump = 1.5f;
/// Metres within which two places count as one.
constexpr float kSamePlace = 0.03f;
/// Metres by which the mesh may stray from the real ground.
constexpr float kMeshError = 0.9f;
/// Metres per second at which the feet take a step in the ground, on top of any slope.
constexpr float kStepSpeed = 2;
/// Seconds between searches for a goal that could not be reached; those open the whole mesh.
constexpr float kRetryDelay = 1;

}  // namespace

NavAgent::NavAgent()
    : Component(priority::kEngine),
      route_(std::make_unique<nav::Route>()),
      ground_(std::make_unique<physics::GroundCache>()) {}

NavAgent::~NavAgent() = default;

void NavAgent::onEnable() {
    nav::crowd().agents.push_back(this);
    isStopped = false;
    planned_ = false;
    warp(object().position());
}

void NavAgent::onDisable() {
    std::erase(nav::crowd().agents, this);
    route_->leaveMesh();
    resetPath();
    velocity_ = {};
}

bool NavAgent::isOnMesh() const {
    return route_->isPlaced();
}

bool NavAgent::hasPath() const {
    return route_->hasPath();
}

float NavAgent::remainingDistance() const {
    return pending_ && !hasPath() ? kInfinity : route_->remainingDistance();
}

bool NavAgent::warp(Vec3 position) {
    if (!isRunning()) return false;
    const bool found = snapTo(position);
    resetPath();
    velocity_ = {};
    return found;
}

bool NavAgent::snapTo(Vec3 position) {
    nav::Finder* finder = nav::crowd().finder();
    const auto spot = finder ? finder->nearest(position, kSnapReach, areas) : std::nullopt;
    if (spot) {
        route_->place(*finder, *spot);
        placeObject(kInfinity);
    } else {
        route_->leaveMesh();
        placedAt_ = object().position();
    }
    return spot.has_value();
}

void NavAgent::resetPath() {
    route_->dropPath();
    destination_ = object().position();
    desiredVelocity_ = {};
    status_ = PathStatus::Complete;
    pending_ = asked_ = false;
}

bool NavAgent::setDestination(Vec3 destination) {
    if (!isRunning()) return false;
    followObject();
    if (!isOnMesh()) return false;
    const bool settled = status_ != PathStatus::Complete || distance(placedAt_, arrivedAt_) < kSamePlace;
    if (distance(destination, destination_) < kSamePlace && asked_ && (hasPath() || pending_ || settled)) return true;

    const bool wasNear = distance(destination, destination_) < kJump;
    destination_ = destination;
    arrivedAt_ = Vec3(kInfinity);
    asked_ = true;
    if (!wasNear) restUntil_ = 0;
    plan();
    // The old path is a fair guide while the search waits only if the goal has hardly moved.
    if (pending_ && !wasNear) route_->dropPath();
    steer();
    return true;
}

void NavAgent::plan() {
    pending_ = true;
    if (status_ != PathStatus::Complete && time::now() < restUntil_) return;
    const auto goal = nav::crowd().finder()->nearest(destination_, kGoalReach, areas);
    if (!goal) {
        route_->dropPath();
        status_ = PathStatus::Invalid;
    } else if (status_ != PathStatus::Complete || !route_->followGoal(*goal, areas)) {
        // Whoever has just placed an agent wants to know at once whether it can get anywhere.
        if (planned_ && !nav::crowd().canSearch()) return;
        status_ = route_->plan(*goal, areas);
    }
    planned_ = planned_ || status_ == PathStatus::Complete;
    pending_ = false;
    restUntil_ = time::now() + kRetryDelay;
}

void NavAgent::followObject() {
    const Vec3 position = object().position();
    if (position == placedAt_) return;
    if (!isOnMesh() || distance(position, placedAt_) > kJump) {
        const bool wasUnderWay = hasPath() || pending_;
        pending_ = snapTo(position) && wasUnderWay;
        restUntil_ = 0;
        return;
    }
    // The solver moves a loose body by its velocity as well, and following that would double the pace.
    const RigidBody* body = object().get<RigidBody>();
    if (body && !body->isKinematic()) return;
    route_->moveTo(position, areas);
    placedAt_ = position;
}

void NavAgent::steer() {
    desiredVelocity_ = {};
    if (!hasPath()) return;
    const float toGo = route_->remainingDistance() - stoppingDistance;
    if (toGo < 0) return;
    // It aims to halt just inside the stopping distance, and brakes at half of what it could.
    const float pace = std::min(speed, std::sqrt(acceleration * (toGo + (stoppingDistance > 0 ? kSamePlace : 0))));
    desiredVelocity_ = normalized(flattened(route_->nextCorner() - route_->position())) * pace;
}

void NavAgent::advance(Vec3 wanted, Vec3 shove, Vec3 drift, float deltaTime) {
    velocity_ = moveTowards(velocity_, wanted, acceleration * deltaTime);
    Vec3 stride = velocity_ * deltaTime;
    const bool arriving = hasPath() && !isStopped && remainingDistance() <= std::max(length(stride), kSamePlace);
    if (arriving) stride = flattened(route_->nextCorner() - route_->position());

    if (stride + shove != Vec3()) {
        const Vec3 from = route_->position();
        route_->moveTo(from + stride + shove, areas);
        // What a wall takes of the stride is lost, or the agent would go on pressing into it.
        if (shove == Vec3())
            velocity_ = clampLength(flattened(route_->position() - from) / deltaTime, length(velocity_));
    }
    // Apart from the stride, so that a wall still takes what it takes of that.
    const bool settled = distance(placedAt_, arrivedAt_) < kSamePlace;
    if (drift != Vec3()) route_->moveTo(route_->position() + drift, areas);
    if (stride + shove + drift != Vec3() || !grounded_ || object().position() != placedAt_)
        placeObject(kStepSpeed * deltaTime + length(stride + shove) + length(drift));
    // Edged aside at the end of its way, it has still arrived: asking for the same place again does not walk it back.
    if (settled) arrivedAt_ = placedAt_;
    if (angularSpeed > 0 && squaredLength(velocity_) > 0.01f)
        object().setRotation(rotateTowards(object().rotation(), lookRotation(velocity_), angularSpeed * deltaTime));
    if (arriving) {
        route_->dropPath();
        arrivedAt_ = placedAt_;
        velocity_ = desiredVelocity_ = {};
    }
}

void NavAgent::placeObject(float maxRise) {
    Vec3 position = route_->position();
    const float ground =
        physics::groundHeight(position + kUp * kMeshError, 2 * kMeshError, *ground_).value_or(position.y);
    position.y = moveTowards(placedAt_.y, ground, maxRise);
    grounded_ = position.y == ground;
    object().setPosition(position);
    placedAt_ = object().position();
}

}  // namespace umber
