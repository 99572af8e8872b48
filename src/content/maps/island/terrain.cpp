/*
 * Lays the island's ground and sea into the builder's sheets. The height field for the collider
 * and the drawn triangles both come from `gridHeight` on the same grid, so what is seen and what
 * is stood on agree. Each triangle is cut by height into grass, sand and a strip of surf, and
 * ground below the surf is left undrawn. Draped shapes are cut from those same triangles, so they
 * follow every fold of the ground.
 */
#include "content/kit/noise.h"
#include "content/kit/palette.h"
#include "content/maps/horizon.h"
#include "content/maps/island/island_parts.h"
#include "content/maps/island/relief.h"

namespace umber::content::island {
namespace {

using namespace palette;
using Face = std::vector<Vec3>;

constexpr int kCells = int(2 * kReach / kCell);
constexpr float kGrassLine = 1.25f;  ///< The height at which sand gives way to grass.
constexpr float kSurfDepth = 0.14f;

/// The part of a convex face where `measure`, which must be linear, is not negative.
template <class Measure>
Face clipped(const Face& face, Measure measure) {
    // Walks the edges in order, so the winding survives, and an empty face gives an empty one.
    Face kept;
    for (std::size_t i = 0; i < face.size(); ++i) {
        const Vec3 from = face[i], to = face[(i + 1) % face.size()];
        const float a = measure(from), b = measure(to);
        if (a >= 0) kept.push_back(from);
        // The ends lie on opposite sides here, so `a - b` is never zero. With a = 1 and b = -3 the
        // cut falls a quarter of the way along.
        if ((a >= 0) != (b >= 0)) kept.push_back(lerp(from, to, a / (a - b)));
    }
    return kept;
}

Face between(const Face& face, float low, float high) {
    return clipped(clipped(face, [=](Vec3 p) { return p.y - low; }), [=](Vec3 p) { return high - p.y; });
}

/// Split the way the collider is.
std::array<Face, 2> facesOf(IVec2 cell) {
    const auto corner = [&](int x, int z) {
        return lifted(Vec2(cell + IVec2(x, z)) * kCell - kReach, gridHeight(cell + IVec2(x, z)));
    };
    const Vec3 low = corner(0, 0), high = corner(1, 1);
    // Both triangles share the diagonal from `low` to `high` and wind the same way, facing up.
    return {Face{low, corner(0, 1), high}, Face{low, high, corner(1, 0)}};
}

Color meadowColor(Vec3 point, Vec3 normal) {
    const float dryness = smoothStep(0.45f, 0.8f, noise::fractal(planOf(point) / 45.f, 2, 21));
    const Color grass = lerp(lerp(kGrass, lerp(kLime, kSand, 0.3f), dryness * 0.6f), kLeaf.shaded(0.9f),
                             woodland(planOf(point)) * 0.55f);
    // The stronger cause wins. Slopes steeper than about 41 degrees are wholly bare and those
    // under 31 are not bare at all; height bares the ground from 42 to 50 m.
    const float bareness = std::max(1 - smoothStep(0.76f, 0.86f, normal.y), smoothStep(42, 50, point.y));
    return lerp(grass, lerp(kRock, kSand, 0.2f), bareness);
}

Color sandColor(Vec3 point, Vec3) {
    return lerp(lerp(kSand, kKhaki, 0.6f), kSand.shaded(1.03f), point.y / 0.45f);
}

Color seaColor(Vec3 point, Vec3) {
    const float offshore = smoothStep(4, 62, -distanceInland(planOf(point)));
    const float inLagoon = 1 - smoothStep(kLagoonRadius, kLagoonRadius * 2, distance(planOf(point), kLagoon));
    const float inCove = 1 - smoothStep(kCoveRadius * 0.5f, kCoveRadius * 1.3f, distance(planOf(point), kCove));
    // Reaches 1 on the border of the square, so the colour there is plain `kSea` however near the
    // shore, lagoon or cove may be.
    const float atEdge = smoothStep(kReach - 40, kReach, std::max(std::abs(point.x), std::abs(point.z)));
    return lerp(kShallows, kSea, std::max({offshore * (1 - inLagoon * 0.7f), inCove * 0.8f, atEdge}));
}

void addFace(MapBuilder& map, const Face& face) {
    // The uncut triangle's first corner picks the sheet, so grass and sand from one triangle stay
    // together.
    MeshBuilder& soil = map.ground(GroundKind::Soil, face[0]);
    soil.colorBy(meadowColor).polygon(between(face, kGrassLine, kInfinity));
    soil.colorBy(sandColor).polygon(between(face, 0, kGrassLine));
    Face surf = between(face, -kSurfDepth, 0);
    // Flattened to just above the water, which lies at height 0 and would otherwise cover it.
    for (Vec3& point : surf) point.y = 0.01f;
    // Asking for a sheet creates it, so triangles without surf must not ask.
    if (!surf.empty()) map.ground(GroundKind::Paint, face[0]).color(lerp(kSnow, kShallows, 0.25f)).polygon(surf);
}

void addSea(MapBuilder& map) {
    constexpr float kFar = 1400, kTile = 20;
    forEachTile(Rect{}.grown(kReach), kTile, [&](Rect tile) {
        const Vec3 center = lifted(tile.center());
        // A tile's corners lie up to about 14 m from its centre, so one centred a little inland
        // may still hold water.
        if (distanceInland(tile.center()) < kTile)
            map.ground(GroundKind::Water, center).colorBy(seaColor).tile(center, tile.size());
    });
    for (const Rect& side : surroundOf(Rect{}.grown(kReach), kFar)) addOpenSea(map, side, 0);
    map.setWater({{-kReach, kCoveBed - 1, -kReach}, {kReach, 0, kReach}});
}

}  // namespace

float woodland(Vec2 point) {
    // The woods thicken outwards: the noise is lowered by 0.06 at the origin, unchanged at 150 m
    // and raised by 0.1 at 400 m.
    return smoothStep(0.47f, 0.6f, noise::fractal(point / 85.f, 2, 31) + (length(point) - 150) / 2500);
}

void addTerrain(MapBuilder& map) {
    std::vector<float> heights;
    // One more sample than cells each way, row by row with x running fastest.
    for (int z = 0; z <= kCells; ++z)
        for (int x = 0; x <= kCells; ++x) heights.push_back(gridHeight({x, z}));
    map.setTerrain(std::make_shared<HeightField>(IVec2(kCells + 1), kCell, std::move(heights)), {-kReach, 0, -kReach});
    for (int z = 0; z < kCells; ++z)
        for (int x = 0; x < kCells; ++x)
            for (const Face& face : facesOf({x, z})) addFace(map, face);
    addSea(map);
}

void drape(MapBuilder& map, GroundKind kind, Color color, const Outline& shape) {
    const Rect bounds = outline::bounds(shape);
    // Undoes the placing in `facesOf`. The last cell is included, since the outline may cover part
    // of it.
    const IVec2 first((bounds.min + kReach) / kCell), last((bounds.max + kReach) / kCell);
    // Turns the edges of a clockwise outline round, so that inside always measures positive.
    const float inward = outline::signedArea(shape) > 0 ? 1 : -1;
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            for (Face face : facesOf({x, z})) {
                // Keeps what lies inside every edge at once, so `shape` must be convex.
                for (std::size_t i = 0; i < shape.size(); ++i) {
                    const Vec2 from = shape[i], edge = (shape[(i + 1) % shape.size()] - from) * inward;
                    face = clipped(face, [&](Vec3 p) { return edge.x * (p.z - from.y) - edge.y * (p.x - from.x); });
                }
                if (!face.empty()) map.ground(kind, face[0]).color(color).polygon(face);
            }
        }
    }
}

}  // namespace umber::content::island
