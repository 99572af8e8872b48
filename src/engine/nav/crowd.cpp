#include "engine/nav/crowd.h"

#include "engine/scene/object.h"

namespace umber::nav {

namespace {

/// Polygons opened by searches in one frame, about half a millisecond's worth, after which others wait.
constexpr int kEffortPerFrame = 2000;
/// Seconds ahead that an agent looks for someone in its way.
constexpr float kForesight = 1.2f;
/// Metres; those further apart than this, across or in height, take no notice of each other.
constexpr float kNoticeRange = 6, kNoticeHeight = 1.8f;
/// Metres a second at most at which an agent drifts out of another's personal space: slow enough to read as
/// shuffling, not walking, for whatever tells the two apart by speed.
constexpr float kDriftSpeed = 0.8f;

/// A sideways turn, of length 0..1, to pass something at `offset` that is being approached at `closing`.
Vec3 sidestep(Vec3 offset, Vec3 closing, float clearance) {
    const float speed = length(closing);
    if (speed < 0.1f) return {};
    const Vec3 ahead = closing / speed, right = cross(kUp, ahead);
    const float secondsAway = dot(offset, ahead) / speed, miss = dot(offset, right);
    if (secondsAway <= 0 || secondsAway > kForesight || std::abs(miss) > clearance) return {};
    // Two that meet head on both keep right.
    return right * (miss > 0.01f ? -1.f : 1.f) * (1 - secondsAway / kForesight) * (1 - std::abs(miss) / clearance);
}

}  // namespace

void Crowd::add(NavSurface& surface) {
    surfaces_.push_back(&surface);
    useLatestSurface();
}

void Crowd::remove(NavSurface& surface) {
    std::erase(surfaces_, &surface);
    useLatestSurface();
}

void Crowd::useLatestSurface() {
    const auto mesh = surfaces_.empty() ? nullptr : surfaces_.back()->mesh();
    if (mesh.get() == nav::mesh()) return;
    finder_ = mesh ? std::make_unique<Finder>(mesh) : nullptr;
    for (NavAgent* agent : agents) {
        agent->route_->leaveMesh();
        agent->warp(agent->object().position());
    }
}

bool Crowd::canSearch() const {
    return finder_->effort < kEffortPerFrame;
}

void Crowd::update(float deltaTime) {
    if (!finder_ || deltaTime <= 0) return;
    for (NavAgent* agent : agents) agent->followObject();
    planPending();

    discs_.clear();
    for (NavAgent* agent : agents)
        if (agent->route_->isPlaced())
            discs_.push_back({agent->route_->position(), agent->velocity(), agent->radius, agent});
    for (NavObstacle* obstacle : obstacles)
        discs_.push_back({obstacle->object().position(), {}, obstacle->radius, nullptr});
    for (const Disc& disc : discs_)
        if (disc.agent) move(disc, deltaTime);
}

/// Goes round the agents from where the last frame stopped, so that none waits for ever.
void Crowd::planPending() {
    finder_->effort = 0;
    for (std::size_t i = 0; i < agents.size() && canSearch(); ++i) {
        NavAgent& agent = *agents[nextToPlan_++ % agents.size()];
        if (agent.pending_) agent.plan();
    }
}

void Crowd::move(const Disc& self, float deltaTime) const {
    NavAgent& agent = *self.agent;
    agent.steer();
    const Vec3 wanted = agent.isStopped ? Vec3() : agent.desiredVelocity();
    Vec3 turn, shove, spread;
    const float space = agent.isStopped ? 0 : agent.personalSpace;
    for (const Disc& other : discs_) {
        const Vec3 offset = flattened(other.position - self.position);
        if (squaredLength(offset) > kNoticeRange * kNoticeRange || &other == &self) continue;
        if (std::abs(other.position.y - self.position.y) > kNoticeHeight) continue;
        const float gap = length(offset), clearance = self.radius + other.radius;
        // What stands at the goal, such as the one being chased, is not in the way.
        if (distance(other.position, agent.destination()) > clearance + agent.stoppingDistance)
            turn += sidestep(offset, wanted - other.velocity, clearance * 1.3f);
        const Vec3 away = gap > 1e-3f ? -offset / gap : &other < &self ? kRight : -kRight;
        if (gap < clearance - 0.01f) shove += away * (clearance - gap) * (other.agent ? 0.5f : 1.f);
        if (other.agent && gap < space) spread += away * (1 - gap / space);
    }
    const Vec3 velocity = normalized(normalized(wanted) + clampLength(turn * 1.5f, 1.5f)) * length(wanted);
    agent.advance(velocity, shove * clamp01(20 * deltaTime), clampLength(spread, 1) * kDriftSpeed * deltaTime,
                  deltaTime);
}

}  // namespace umber::nav
