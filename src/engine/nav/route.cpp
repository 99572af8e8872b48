/*
 * Finds ways over a navigation mesh with Detour and keeps an agent on its own way. Finder turns
 * positions into polygons and polygons into paths; Route holds a Detour corridor, the row of
 * polygons from agent to goal, and picks the next corner anew as either moves. A Finder's results
 * lie in buffers shared by the Routes placed on it, so a span must be used up before the next
 * call. A Route must be placed before plan() or moveTo().
 */
#include "engine/nav/route.h"

#include <stdexcept>

#include <recastnavigation/DetourNode.h>

namespace umber::nav {

namespace {

constexpr int kSearchNodes = 16384;
/// Metres. Nearer than this to a corner, an agent turns for the next one if the way there is open, so that it does not
/// halt on each.
constexpr float kCornerReached = 0.15f;
/// Metres walked between looks for a short cut, and how far such a look reaches.
constexpr float kStraightenEvery = 3, kStraightenRange = 30;

dtQueryFilter filterFor(AreaMask areas) {
    dtQueryFilter filter;
    filter.setIncludeFlags(areas);
    return filter;
}

Vec3 toVec3(const float* v) {
    return {v[0], v[1], v[2]};
}

}  // namespace

Finder::Finder(std::shared_ptr<const NavMesh> mesh) : mesh_(std::move(mesh)) {
    if (dtStatusFailed(query_.init(&mesh_->tiles(), kSearchNodes))) throw std::bad_alloc();
}

std::optional<Spot> Finder::nearest(Vec3 position, float radius, AreaMask areas) const {
    const dtQueryFilter filter = filterFor(areas);
    // Reaches across the whole mesh from wherever the position is, so an infinite radius still
    // ends the loop below. A NaN radius passes through here and is turned away by the negated
    // comparison.
    radius = std::min(radius, distance(position, mesh_->bounds().center()) + length(mesh_->bounds().size()));
    if (!areas || !(radius >= 0) || mesh_->bounds().empty()) return {};
    // A wide search looks at every polygon in reach, and most answers lie close by.
    for (float reach = std::min(radius, 2.f);; reach = std::min(radius, reach * 3)) {
        const Vec3 extents(reach);
        Spot spot;
        query_.findNearestPoly(&position.x, &extents.x, &filter, &spot.polygon, &spot.position.x);
        // The search covers a box, whose corners lie 1.73 times the reach away. With a reach of 2,
        // a hit 3 m off in a corner waits for the round at 6, since something 2.5 m away may lie
        // just outside the box.
        if (spot.polygon && distance(spot.position, position) <= reach) return spot;
        if (reach >= radius) return {};
    }
}

std::span<const dtPolyRef> Finder::search(const Spot& from, const Spot& to, AreaMask areas) {
    const dtQueryFilter filter = filterFor(areas);
    int count = 0;
    // One short of the capacity Route() gives its corridor, as setCorridor() takes only fewer
    // polygons than that.
    query_.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter, polygons_.data(), &count,
                    kMaxPolygons - 1);
    // Within one polygon Detour answers without opening nodes, and the pool would still hold the
    // count of an earlier search.
    if (from.polygon != to.polygon) effort += query_.getNodePool()->getNodeCount();
    return std::span(polygons_).first(count);
}

std::span<const Vec3> Finder::straighten(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons) {
    int count = 0;
    query_.findStraightPath(&from.x, &to.x, polygons.data(), int(polygons.size()), &corners_[0].x, nullptr, nullptr,
                            &count, int(corners_.size()));
    return std::span(corners_).first(count);
}

Route::Route() {
    if (!corridor_.init(Finder::kMaxPolygons)) throw std::bad_alloc();
}

Vec3 Route::position() const {
    return toVec3(corridor_.getPos());
}

Vec3 Route::end() const {
    return toVec3(corridor_.getTarget());
}

float Route::remainingDistance() const {
    if (!hasPath_) return 0;
    if (!beyondCorner_) {
        const std::span polygons(corridor_.getPath(), corridor_.getPathCount());
        const auto corners = finder_->straighten(position(), end(), polygons);
        beyondCorner_ = 0;
        // Corners at 0, 4, 9 and 11 m with corner_ at 4 give 5 + 2 = 7. Walking towards the corner
        // leaves this sum valid, so it is kept until the corner, the end or the corridor changes.
        for (std::size_t i = std::ranges::find(corners, corner_) - corners.begin() + 1; i < corners.size(); ++i)
            *beyondCorner_ += length(flattened(corners[i] - corners[i - 1]));
    }
    return length(flattened(corner_ - position())) + *beyondCorner_;
}

void Route::place(Finder& finder, const Spot& spot) {
    finder_ = &finder;
    corridor_.reset(spot.polygon, &spot.position.x);
    hasPath_ = false;
}

void Route::leaveMesh() {
    finder_ = nullptr;
    hasPath_ = false;
}

void Route::dropPath() {
    if (finder_) place(*finder_, {corridor_.getFirstPoly(), position()});
}

PathStatus Route::plan(const Spot& goal, AreaMask areas) {
    const auto polygons = finder_->search({corridor_.getFirstPoly(), position()}, goal, areas);
    if (polygons.empty()) {
        dropPath();
        return PathStatus::Invalid;
    }
    // An unreachable goal, or a way too long for the buffer, ends on another polygon; the path
    // then stops at that polygon's point closest to the goal.
    const bool complete = polygons.back() == goal.polygon;
    Vec3 last = goal.position;
    if (!complete) finder_->query().closestPointOnPoly(polygons.back(), &goal.position.x, &last.x, nullptr);
    corridor_.setCorridor(&last.x, polygons.data(), int(polygons.size()));
    hasPath_ = true;
    plannedGoal_ = goal.position;
    // Infinitely far off, so that the first moveTo() on this path looks for a short cut at once.
    straightenedAt_ = Vec3(kInfinity);
    beyondCorner_.reset();
    findCorner(filterFor(areas));
    return complete ? PathStatus::Complete : PathStatus::Partial;
}

bool Route::followGoal(const Spot& goal, AreaMask areas) {
    // A path that only ever trails its goal grows detours, the more harmful the nearer the goal is.
    const float drift = distance(goal.position, plannedGoal_);
    // Drift counts from the goal last planned for, so small moves add up. With the goal 50 m away
    // 10 m are allowed, at 5 m only 2.
    if (!hasPath_ || drift > std::max(2.f, 0.2f * distance(position(), goal.position))) return false;
    const dtQueryFilter filter = filterFor(areas);
    corridor_.moveTargetPosition(&goal.position.x, &finder_->query(), &filter);
    beyondCorner_.reset();
    findCorner(filter);
    return length(flattened(end() - goal.position)) < 0.05f && std::abs(end().y - goal.position.y) < 1;
}

void Route::moveTo(Vec3 target, AreaMask areas) {
    const dtQueryFilter filter = filterFor(areas);
    corridor_.movePosition(&target.x, &finder_->query(), &filter);
    // Without a path the corridor shrinks back to the polygon underfoot; otherwise it would trail
    // back to where the agent stood before.
    if (!hasPath_) return dropPath();
    if (distance(position(), straightenedAt_) > kStraightenEvery) {
        const std::span polygons(corridor_.getPath(), std::min(corridor_.getPathCount(), 32));
        const auto corners = finder_->straighten(position(), end(), polygons);
        // The first corner is the agent's own position and the second the next turn, so the look
        // goes to the one after that.
        if (corners.size() > 2)
            corridor_.optimizePathVisibility(&corners[2].x, kStraightenRange, &finder_->query(), &filter);
        straightenedAt_ = position();
        beyondCorner_.reset();
    }
    findCorner(filter);
}

void Route::findCorner(const dtQueryFilter& filter) {
    constexpr int kLookAhead = 3;
    std::array<Vec3, kLookAhead> corners;
    std::array<unsigned char, kLookAhead> flags;
    std::array<dtPolyRef, kLookAhead> polygons;
    const int count =
        corridor_.findCorners(&corners[0].x, flags.data(), polygons.data(), kLookAhead, &finder_->query(), nullptr);
    Vec3 next = count > 0 ? corners[0] : end();
    // Turning early cuts the corner: where a wall stands across that cut, the agent would press into it, turn back for
    // the corner once pushed out of reach of it, and so stand there for good.
    if (count > 1 && length(flattened(next - position())) < kCornerReached && isOpen(corners[1], filter))
        next = corners[1];
    if (next != corner_) beyondCorner_.reset();
    corner_ = next;
}

bool Route::isOpen(Vec3 to, const dtQueryFilter& filter) const {
    float wall = 0;
    Vec3 normal;
    int visited = 0;
    const Vec3 from = position();
    const dtStatus status = finder_->query().raycast(corridor_.getFirstPoly(), &from.x, &to.x, &filter, &wall,
                                                     &normal.x, nullptr, &visited, 0);
    // Detour gives the fraction of the way at which a wall stands, and a huge number where there
    // is none.
    return dtStatusSucceed(status) && wall > 1;
}

}  // namespace umber::nav
