/*
 * Decides where things go on the island without building any geometry. planIsland lays the tracks
 * first, then the villages, then the open country, because each step keeps clear of what earlier
 * ones have put into the same IslandLayout. One seeded Random runs through villages and country,
 * so an added draw shifts whatever is planned after it. Cover points are derived and spots sorted
 * at the end, once their lists are complete. islandLayout keeps the one result for all callers.
 */
#include "content/maps/island/island_layout.h"

#include "content/maps/island/relief.h"
#include "content/maps/map_builder.h"
#include "engine/math/random.h"

namespace umber::content {
namespace {

using namespace island;

constexpr float kBattleRadius = 170;  ///< Metres from the middle within which bots land.

constexpr float kSteepest = 0.24f;  ///< The slope beyond which nothing is set down.

float steepness(Vec2 point) {
    // The difference in height over 4 m, from 2 m before the point to 2 m past it. A rise of 0.96
    // m along X alone gives 0.96 / 4 = 0.24, just at the limit.
    const auto rise = [&](Vec2 step) { return groundHeight(point + step) - groundHeight(point - step); };
    return length(Vec2(rise({2, 0}), rise({0, 2}))) / 4;
}

Vec2 siteAt(int index) {
    return planOf(kVillageSites[index].center);
}

/// Wanders from one point to the other, and arrives straight.
std::vector<Vec2> windingTrack(Vec2 from, Vec2 to, float sway) {
    // The ends must be at least 9 m apart, since `t` divides by `steps`. Market Cross to Mill Farm
    // is about 125.6 m, which gives 13 steps and 14 points.
    const int steps = int(distance(from, to) / 9);
    const Vec2 side = normalized(Vec2(to.y - from.y, from.x - to.x));
    std::vector<Vec2> track;
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / steps;
        // The product of sines is zero at both ends and flat there, so the track leaves and
        // arrives along the straight line. In between it swings once to each side, by at most 0.77
        // of `sway`: about 6.2 m for 8.
        track.push_back(lerp(from, to, t) + side * sway * std::sin(2 * kPi * t) * std::sin(kPi * t));
    }
    return track;
}

void planTracks(IslandLayout& plan) {
    // The numbers are positions in kVillageSites, so reordering that list reroutes the tracks. The
    // last three routes end on the airfield and the resort grounds.
    const std::pair<Vec2, Vec2> routes[] = {
        {siteAt(0), siteAt(1)}, {siteAt(0), siteAt(2)},  {siteAt(0), siteAt(3)},
        {siteAt(0), siteAt(4)}, {siteAt(1), siteAt(5)},  {siteAt(4), siteAt(6)},
        {siteAt(2), {190, 62}}, {siteAt(3), {190, -50}}, {siteAt(0), {-46, -174}},
    };
    float sway = 8;
    // The sign flips before each call: the first route gets -8, the next 8, and so on.
    for (const auto& [from, to] : routes) plan.tracks.push_back(windingTrack(from, to, sway = -sway));
}

std::vector<CoverKind> coverOf(VillageKind kind) {
    // A kind listed twice is picked twice as often. No list may be empty, because planVillage
    // picks from it.
    switch (kind) {
        case VillageKind::Farm: return {CoverKind::Hay, CoverKind::Hay, CoverKind::Sacks};
        case VillageKind::Camp: return {CoverKind::Sandbags, CoverKind::Sandbags, CoverKind::Crates};
        case VillageKind::Depot: return {CoverKind::Barrels, CoverKind::Barrier, CoverKind::Container};
        case VillageKind::Ruins: return {CoverKind::Wall, CoverKind::Wall, CoverKind::Boulder};
        default: return {CoverKind::Crates, CoverKind::Sandbags, CoverKind::Barrels, CoverKind::Wall, CoverKind::Sacks};
    }
}

/// Calls `visit` with points about `spacing` apart on a circle, and the yaw toward its centre, leaving the tracks free.
void forEachOnCircle(const IslandLayout& plan, Vec3 center, float radius, float spacing, float margin,
                     const std::function<void(Vec3, float)>& visit) {
    // Going a metre at a time fits in as many as the tracks leave room for.
    float free = 0;
    // Stopping `spacing` short of the full circle keeps the last point off the first. Radius 10.5
    // has a circumference of 66 m, so a spacing of 9 gives 7 points, at 0 to 54 m, if no track
    // interferes.
    for (float arc = 0; arc <= 2 * kPi * radius - spacing; ++arc) {
        // The term in `radius` turns each circle by a different angle, so that rings don't line
        // up.
        const float yaw = degrees(arc / radius) + radius * 7;
        const Vec2 point = planOf(center - headingOf(yaw) * radius);
        // With a margin of 0 only a point exactly on a centre line is refused.
        if (arc < free || plan.distanceToTrack(point) <= margin) continue;
        visit(onGround(point), yaw);
        free = arc + spacing;
    }
}

bool isClear(const IslandLayout& plan, Vec3 point) {
    // Sees only the cover planned so far, so cover has to be set down before the loot near it.
    return std::ranges::none_of(plan.cover,
                                [&](const CoverPiece& piece) { return distance(piece.position, point) < 4.8f; });
}

void planVillage(IslandLayout& plan, const VillageSite& site, Random& random) {
    Village village{site.name, site.kind, site.center, site.radius};
    const auto kinds = coverOf(site.kind);
    const auto addPlot = [&](Vec3 point, float yaw) {
        village.plots.push_back(poseAt(point, yaw + random.range(-8, 8)));
    };
    const auto addPiece = [&](Vec3 point, float yaw) {
        if (steepness(planOf(point)) < kSteepest && isClear(plan, point))
            plan.cover.push_back({random.pick(kinds), point, yaw + random.range(-20, 20)});
    };
    const auto addLoot = [&](Vec3 point, float) {
        if (isClear(plan, point)) plan.lootSpots.push_back(point);
    };
    const auto addLanding = [&](Vec3 point, float) { plan.landingPoints.push_back(point); };

    forEachOnCircle(plan, site.center, 10.5f, 9, 3.8f, addPiece);
    forEachOnCircle(plan, site.center, 15.5f, 19, 0, addLoot);
    // 8.5 m leaves room for half a building of 12 m and half a track of 5 m.
    forEachOnCircle(plan, site.center, 25, 17, 8.5f, addPlot);
    if (site.kind == VillageKind::Town) {
        forEachOnCircle(plan, site.center, 35.6f, 28, 4, addPiece);
        forEachOnCircle(plan, site.center, 35.5f, 14, 0, addLoot);
        forEachOnCircle(plan, site.center, 46, 19, 9, addPlot);
    }
    forEachOnCircle(plan, site.center, site.radius + 6, 26, 5, addPiece);
    // Keeps bots out of the far villages: Gull Bay, 238 m from the middle, gets no landing points,
    // while Mill Farm passes with 126 + 36 = 162.
    if (length(planOf(site.center)) + site.radius < kBattleRadius)
        forEachOnCircle(plan, site.center, 15.6f, 30, 0, addLanding);
    plan.villages.push_back(std::move(village));
}

/// Rocks, walls, loot and landing places in the open country between the villages.
void planCountry(IslandLayout& plan, Random& random) {
    constexpr CoverKind kKinds[] = {CoverKind::Boulder, CoverKind::Boulder, CoverKind::Wall, CoverKind::Hay};
    forEachTile(Rect{}.grown(190), 25, [&](Rect plot) {
        const Vec2 point = plot.center() + random.insideUnitCircle() * 6.f;
        const bool inVillage = std::ranges::any_of(
            plan.villages, [&](const Village& v) { return distance(point, planOf(v.center)) < v.radius + 14; });
        const float slope = steepness(point);
        // The 7 m spare is for the landing point, which is set 6 m from the piece: 163 + 6 = 169,
        // still inside the radius.
        if (inVillage || slope > kSteepest || length(point) > kBattleRadius - 7 ||
            kResortGrounds.grown(8).contains(point) || plan.distanceToTrack(point) < 6)
            return;
        const float yaw = random.range(0, 360);
        // On ground steeper than 0.12 only boulders are used. The piece is sunk by 10 cm.
        plan.cover.push_back(
            {slope > kSteepest / 2 ? CoverKind::Boulder : random.pick(kKinds), onGround(point) - kUp * 0.1f, yaw});
        plan.landingPoints.push_back(onGround(point + planOf(headingOf(yaw)) * 6.f));
        // On the far side of the piece from the landing point, so whoever lands has to go round
        // it.
        if (random.chance(0.5f)) plan.lootSpots.push_back(onGround(point - planOf(headingOf(yaw)) * 5.f));
    });
}

Resort planResort() {
    Resort resort{kResortGrounds, poseAt({30, kLowland, -213}, 10)};
    resort.roadLoop = Ring::acrossY(kUp * kLowland, plotEdge({{-58, -230}, {58, -172}}, {20, 20, 20, 20}, 0, 3)).points;
    resort.helipad = {-30, kLowland, -201};
    resort.lawn = {{-12, -218}, {40, -184}};
    // The lagoon's edge is at x = 150 - 56 = 94, so the jetty begins 10 m inland and reaches 22 m
    // over the water.
    resort.jetty = {{84, kLagoon.y - 2}, {116, kLagoon.y + 2}};
    resort.lagoon = lifted(kLagoon);
    resort.lagoonRadius = kLagoonRadius;
    resort.boatStart = poseAt({112, kSeaBed, kLagoon.y - 5}, 90);
    // A box inside the round cove: its half side is 14 m, which puts the corners 19.8 m from the
    // centre, within the radius of 20.
    resort.cove = {lifted(kCove - kCoveRadius * 0.7f, kCoveBed), lifted(kCove + kCoveRadius * 0.7f, 0)};
    return resort;
}

IslandLayout planIsland() {
    IslandLayout plan{.playArea = Rect{}.grown(365), .runway = {{222, -78}, {242, 118}}, .resort = planResort()};
    Random random(17);
    planTracks(plan);
    for (const VillageSite& site : kVillageSites) planVillage(plan, site, random);
    planCountry(plan, random);
    for (const float z : {-30.f, 10.f, 45.f}) {
        plan.cover.push_back({z > 0 ? CoverKind::Crates : CoverKind::Barrels, {208, kLowland, z}, z * 3});
        plan.lootSpots.push_back({204, kLowland, z + 6});
    }
    plan.coverPoints = coverPointsOf(plan.cover);
    // Each point takes the height of the ground at its own place, which on a slope differs from
    // that at its piece.
    for (Pose& point : plan.coverPoints) point.position = onGround(planOf(point.position));
    for (auto* spots : {&plan.lootSpots, &plan.landingPoints})
        std::ranges::stable_sort(*spots, {}, [](Vec3 spot) { return length(planOf(spot)); });
    return plan;
}

}  // namespace

float IslandLayout::distanceToTrack(Vec2 point) const {
    // Without tracks the result stays infinite, so any margin is met.
    float nearest = kInfinity;
    for (const auto& track : tracks)
        for (std::size_t i = 1; i < track.size(); ++i)
            nearest = std::min(nearest, outline::distanceToSegment(point, track[i - 1], track[i]));
    return nearest;
}

const IslandLayout& islandLayout() {
    // Built on the first call and shared from then on. Nothing that planIsland calls may call
    // islandLayout, as it would re-enter this initialization.
    static const IslandLayout layout = planIsland();
    return layout;
}

}  // namespace umber::content
