#include "content/maps/docks/docks_layout.h"

#include "content/maps/map_builder.h"

namespace umber::content {
namespace {

/// The east half.
constexpr CoverPiece kCover[] = {
    {CoverKind::Sandbags, {41, 0, 15}, 70}, {CoverKind::Sandbags, {41, 0, -15}, 110},
    {CoverKind::Barrier, {32, 0, 6}, 90},   {CoverKind::Crates, {29, 0, -5}, 80},
    {CoverKind::Barrels, {21, 0, 3}, 100},  {CoverKind::Sacks, {14, 0, -7.5f}, 90},
    {CoverKind::Barrier, {7, 0, 7.5f}, 90}, {CoverKind::Container, {37, 0, -27}, 65},
    {CoverKind::Barrier, {27, 0, -33}, 90}, {CoverKind::Crates, {22, 0, -22}, 100},
    {CoverKind::Barrels, {12, 0, -30}, 80}, {CoverKind::Sandbags, {5, 0, -22}, 90},
    {CoverKind::Barrier, {38, 0, 28}, 100}, {CoverKind::Barrels, {30, 0, 34}, 90},
    {CoverKind::Crates, {18, 0, 26}, 90},   {CoverKind::Sacks, {12, 0, 34}, 90},
    {CoverKind::Crates, {5, 0, 28.5f}, 70},
};

DocksBase planBase(float side) {
    DocksBase base{{side * 50, 0, 0}};
    // The leader stands out at the right end of the front rank, so that the camera behind him looks past the rank
    // behind rather than into a soldier's back; the twenty of his side line up in two ranks of ten beside him.
    base.spawns.push_back(poseAt({side * 48, 0, side * 11.1f}, -side * 90));
    for (int i = 0; i < 20; ++i)
        base.spawns.push_back(poseAt({side * (48 + i / 10 * 2.5f), 0, (i % 10 - 4.5f) * 1.8f}, -side * 90));
    return base;
}

/// Completes a route from its east half, listed from the middle outward.
DocksRoute mirroredRoute(std::string_view name, const std::vector<Vec3>& eastHalf) {
    DocksRoute route{name};
    for (auto point = eastHalf.rbegin(); point != eastHalf.rend(); ++point)
        if (point->x > 0) route.waypoints.push_back(*point * Vec3(-1, 1, 1));
    route.waypoints.insert(route.waypoints.end(), eastHalf.begin(), eastHalf.end());
    return route;
}

DocksLayout planDocks() {
    DocksLayout plan{{{-62, -42}, {62, 42}}, planBase(-1), planBase(1)};
    plan.warehouse = {{-24, 20}, {24, 41}};
    plan.deck = {0, 2.6f, 0};
    plan.routes = {mirroredRoute("Warehouse", {{0, 0, 31}, {24, 0, 30.5f}, {46, 0, 22}, {50, 0, 0}}),
                   mirroredRoute("Yard", {plan.deck, {16, 0, 0}, {33, 0, 0}, {50, 0, 0}}),
                   mirroredRoute("Quay", {{0, 0, -26}, {28, 0, -27}, {46, 0, -22}, {50, 0, 0}})};
    for (const CoverPiece& piece : kCover)
        for (const float side : {1.f, -1.f})
            plan.cover.push_back({piece.kind, piece.position * Vec3(side, 1, 1), piece.yaw * side});
    plan.coverPoints = coverPointsOf(plan.cover);
    return plan;
}

}  // namespace

const DocksLayout& docksLayout() {
    static const DocksLayout layout = planDocks();
    return layout;
}

}  // namespace umber::content
