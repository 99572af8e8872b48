/*
 * Gives the height of the land as a pure function of position. distanceInland draws the coast,
 * upland the hills behind it, and gridHeight joins the two at the points of the terrain's grid.
 * groundHeight interpolates between those points, so anything set on it rests on the terrain's
 * flat triangles and not on the smooth relief.
 */
#include "content/maps/island/relief.h"

#include "content/kit/noise.h"

namespace umber::content::island {
namespace {

struct Hill {
    Vec2 center;
    float radius, height;
};

constexpr Hill kHills[] = {
    {kSummit, 105, 50}, {{118, 185}, 80, 28}, {{-70, -105}, 62, 13}, {{-215, 10}, 70, 17}, {{25, 95}, 45, 6}};
constexpr float kBeachSlope = 0.09f;

float distanceTo(Rect area, Vec2 point) {
    return distance(point, glm::clamp(point, area.min, area.max));
}

/// The lie of the land away from the coast: hills, levelled wherever something is built.
float upland(Vec2 point) {
    float height = 1 + noise::fractal(point / 95.f, 3, 2) * 13;
    const float crags = 0.8f + 0.4f * noise::fractal(point / 32.f, 2, 5);
    for (const Hill& hill : kHills)
        height += hill.height * crags * (1 - smoothStep(0, hill.radius, distance(point, hill.center)));
    // Level for one grid cell beyond the rectangle too, because grid points just outside still
    // shape the ground inside. The villages come after this and so have the last word.
    for (const Rect& lowland : {kAirfield, kResortGrounds})
        height = lerp(kLowland, height, smoothStep(kCell, 60, distanceTo(lowland, point)));
    for (const VillageSite& site : kVillageSites)
        height = lerp(site.center.y, height,
                      smoothStep(0, 30, distance(point, Vec2(site.center.x, site.center.z)) - site.radius));
    return height;
}

}  // namespace

float distanceInland(Vec2 point) {
    float inland = 300 + (noise::fractal(point / 130.f, 3, 9) - 0.5f) * 130 - length(point);
    for (const Rect& lowland : {kAirfield, kResortGrounds}) inland = std::max(inland, 27 - distanceTo(lowland, point));
    // Land is guaranteed for built places before the water is cut out below: a village's edge is
    // 42 m inland unless a cut comes nearer. The last cut, at 350 m, keeps sea all round inside
    // the terrain's edge.
    for (const VillageSite& site : kVillageSites)
        inland = std::max(inland, site.radius + 42 - distance(point, Vec2(site.center.x, site.center.z)));
    const float channel = distance(point, kLagoon + Vec2(42, -52)) - 36;
    return std::min({inland, distance(point, kLagoon) - kLagoonRadius, channel,
                     distance(point, kCove) - kCoveRadius - 14, 350 - length(point)});
}

float gridHeight(IVec2 index) {
    const Vec2 point = Vec2(index) * kCell - kReach;
    const float inland = distanceInland(point);
    const float shore = std::clamp(inland * kBeachSlope, kSeaBed, kLowland);
    if (inland < 0) return lerp(kCoveBed, shore, inverseLerp(kCoveRadius - 4, kCoveRadius + 6, distance(point, kCove)));
    // The hills fade in between 16 and 44 m from the sea. At 30 m they count half: an upland of 9
    // gives 1.6 + 7.4 * 0.5 = 5.3 m.
    return shore + (upland(point) - kLowland) * smoothStep(16, 44, inland);
}

float groundHeight(Vec2 point) {
    const Vec2 onGrid = (point + kReach) / kCell;
    const IVec2 cell(glm::floor(onGrid));
    const Vec2 inside = glm::fract(onGrid);
    const float low = gridHeight(cell), high = gridHeight(cell + 1);
    // Each cell is split along the diagonal from `low` to `high`, and this is the third corner of
    // the triangle that holds the point. For (0.75, 0.25) it is the corner at (1, 0).
    const float between = gridHeight(cell + (inside.x > inside.y ? IVec2(1, 0) : IVec2(0, 1)));
    return low + (between - low) * std::max(inside.x, inside.y) + (high - between) * std::min(inside.x, inside.y);
}

}  // namespace umber::content::island
