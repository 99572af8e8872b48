/*
 * Ties the scene's navigation components and the free query functions to one crowd, which
 * NavSystem owns and which the rest reaches through a file-level pointer. Surfaces and obstacles
 * join that crowd when enabled and leave it when disabled. Queries go through its finder, and with
 * no mesh in use they give null, 0, an empty optional or false.
 */
#include "engine/nav/nav.h"

#include "engine/nav/crowd.h"
#include "engine/nav/nav_system.h"

namespace umber {

namespace {

/// Metres that the ends of a path may lie off the mesh.
constexpr float kPathEndReach = 10;

nav::Crowd* currentCrowd = nullptr;

}  // namespace

NavSystem::NavSystem() : crowd_(std::make_unique<nav::Crowd>()) {
    currentCrowd = crowd_.get();
}

NavSystem::~NavSystem() {
    currentCrowd = nullptr;
}

void NavSystem::update(float deltaTime) {
    crowd_->update(deltaTime);
}

void NavSurface::onEnable() {
    nav::crowd().add(*this);
}

void NavSurface::onDisable() {
    nav::crowd().remove(*this);
}

void NavObstacle::onEnable() {
    nav::crowd().obstacles.push_back(this);
}

void NavObstacle::onDisable() {
    std::erase(nav::crowd().obstacles, this);
}

namespace nav {

// Dereferences the pointer unchecked, so a NavSystem must exist whenever a component is enabled or
// disabled or a query is made.
Crowd& crowd() {
    return *currentCrowd;
}

const NavMesh* mesh() {
    return crowd().finder() ? &crowd().finder()->mesh() : nullptr;
}

AreaMask areaMask(std::string_view name) {
    return mesh() ? mesh()->areaMask(name) : 0;
}

std::optional<Vec3> sample(Vec3 position, float radius, AreaMask areas) {
    if (!mesh()) return {};
    const auto spot = crowd().finder()->nearest(position, radius, areas);
    return spot ? std::optional(spot->position) : std::nullopt;
}

bool findPath(Vec3 from, Vec3 to, AreaMask areas, NavPath& path) {
    // Cleared before the first early return, so a failed call never leaves the corners of an
    // earlier path behind.
    path.corners.clear();
    path.status = PathStatus::Invalid;
    if (!mesh()) return false;
    Finder& finder = *crowd().finder();
    const auto start = finder.nearest(from, kPathEndReach, areas), goal = finder.nearest(to, kPathEndReach, areas);
    if (!start || !goal) return false;
    const auto polygons = finder.search(*start, *goal, areas);
    if (polygons.empty()) return false;
    const auto corners = finder.straighten(start->position, goal->position, polygons);
    path.corners.assign(corners.begin(), corners.end());
    // The search may stop short of the goal: the path is complete only if its last polygon is the
    // one the goal lies on.
    path.status = polygons.back() == goal->polygon ? PathStatus::Complete : PathStatus::Partial;
    return true;
}

}  // namespace nav

}  // namespace umber
