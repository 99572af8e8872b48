/*
 * Makes the far scenery that surrounds a map: hills with firs, isles, open sea and a skyline. Land
 * is built from flat triangles that each take one colour from their height and position. Shapes
 * come from noise or from fixed seeds, so the same arguments give the same view each time.
 */
#include "content/maps/horizon.h"

#include "content/kit/noise.h"
#include "content/kit/palette.h"
#include "content/models/props/buildings.h"
#include "engine/math/random.h"

namespace umber::content {
namespace {

using namespace palette;

constexpr float kHillCell = 60;  ///< Metres.

Color hillColor(Vec3 point) {
    // Height pushes the green towards pine, adding 0.5 at 70 m; rock takes over between 75 and 130
    // m.
    const Color green = lerp(kGrass, kPine, noise::smooth(planOf(point) / 90.f) * 0.5f + point.y / 140);
    return lerp(green, lerp(kRock, kDenim, 0.2f), smoothStep(75, 130, point.y));
}

void addFacet(MapBuilder& map, Vec3 a, Vec3 b, Vec3 c) {
    // Coloured once at the middle, so that each facet is a single flat shade.
    const Vec3 middle = (a + b + c) / 3.f;
    map.ground(GroundKind::FarCountry, middle).color(hillColor(middle)).triangle(a, b, c);
}

/// A few firs on the facet, if it lies low enough for trees.
void addCopse(MapBuilder& map, Random& random, Vec3 a, Vec3 b, Vec3 c) {
    // The noise varies slowly, over about 110 m, so the trees gather in woods with open land
    // between.
    if (a.y > 55 || noise::smooth(planOf(a) / 110.f, 3) < 0.42f) return;
    for (int i = 0; i < 2; ++i) {
        // Blending along one side and then towards the third corner keeps the foot on the facet.
        const Vec3 foot = lerp(lerp(a, b, random.value()), c, random.value());
        MeshBuilder& trees = map.ground(GroundKind::FarCountry, foot).color(lerp(kPine, kLeaf, random.value()));
        // Starts 1 m underground so that no gap shows on the downhill side. The base is never seen
        // and has no cap.
        trees.cone(foot - kUp, foot + kUp * random.range(12, 19), random.range(5, 7), 0, 4, Caps::None);
    }
}

}  // namespace

void addHinterland(MapBuilder& map, Rect land, Rect town, float level) {
    const auto surface = [&](Vec2 point) {
        // Distance to the nearest point of the town, which is zero inside it.
        const float away = distance(point, glm::clamp(point, town.min, town.max));
        // Flat within 50 m of the town and along the land's southern edge; hills reach full height
        // 380 m away and 160 m north.
        const float rise = smoothStep(50, 380, away) * smoothStep(0, 160, point.y - land.min.y);
        const float rough = noise::fractal(point / 150.f, 3, 11);
        // Squaring the noise keeps most land low and leaves a few peaks: 0.5 gives 77.5 m at full
        // rise, and 1 gives 250.
        return lifted(point, level + rise * (20 + 230 * rough * rough));
    };
    Random random(4);
    forEachTile(land, kHillCell, [&](Rect cell) {
        // Only cells wholly inside the town are dropped. Those across its border stay, so the land
        // reaches under the edge, but they get no trees.
        if (town.contains(cell.min) && town.contains(cell.max)) return;
        const Vec3 sw = surface(cell.min), nw = surface({cell.min.x, cell.max.y});
        const Vec3 ne = surface(cell.max), se = surface({cell.max.x, cell.min.y});
        addFacet(map, sw, nw, ne);
        addFacet(map, sw, ne, se);
        if (!town.overlaps(cell)) addCopse(map, random, sw, nw, ne);
    });
}

void addDistantIsle(MapBuilder& map, Vec3 center, float radius, float height) {
    constexpr int kSides = 11;
    // Share of the radius and share of the height for each ring, from just under the water to the
    // summit.
    constexpr Vec2 kProfile[] = {{1, -0.03f}, {0.88f, 0.06f}, {0.55f, 0.42f}, {0.28f, 0.85f}, {0, 1}};
    const auto point = [&](int ring, int side) {
        // Each side bulges in or out by its own amount, shared by pairs of rings. The remainder
        // makes side 11 the same as side 0, which closes the shape.
        const float swell = 0.75f + 0.5f * noise::hash(side % kSides, ring / 2, std::uint32_t(radius));
        // The summit ignores the swell, so that all sides meet in one point.
        const float rise = kProfile[ring].y * height * (kProfile[ring].x > 0 ? swell : 1);
        return center + headingOf(360.f * (side % kSides) / kSides) * kProfile[ring].x * radius * swell + kUp * rise;
    };
    for (int side = 0; side < kSides; ++side) {
        map.ground(GroundKind::FarCountry, center)
            .color(kSand)
            .quad(point(0, side + 1), point(1, side + 1), point(1, side), point(0, side));
        for (int ring = 2; ring < int(std::size(kProfile)); ++ring) {
            addFacet(map, point(ring - 1, side + 1), point(ring, side + 1), point(ring, side));
            addFacet(map, point(ring - 1, side + 1), point(ring, side), point(ring - 1, side));
        }
    }
}

void addOpenSea(MapBuilder& map, Rect area, float level) {
    forEachTile(area, 300, [&](Rect tile) {
        const Vec3 center = lifted(tile.center(), level);
        map.ground(GroundKind::Water, center).color(kSea).tile(center, tile.size());
    });
}

void addSkyline(MapBuilder& map, Rect area, float level, int tallest) {
    // Seeded from the area's corner, so that different areas get different skylines. A negative
    // float cannot safely become unsigned, hence the abs: -190 and 95 give 1235.
    Random random(std::uint64_t(std::abs(area.min.x * 7 + area.min.y)));
    forEachTile(area, 38, [&](Rect plot) {
        if (random.chance(0.25f)) return;
        const int storeys = random.intThrough(3, tallest);
        // Relies on the order of Facade: towers above 9 storeys choose from WhiteFlats onwards,
        // and lower buildings from those before Offices.
        const auto facade = Facade(storeys > 9 ? random.intBelow(int(Facade::WhiteFlats), kFacadeCount)
                                               : random.intBelow(0, int(Facade::Offices)));
        // The shift breaks up the grid. On plots of 38 by 35 m, half of the widest building plus 4
        // m is 16.5, which stays within 17.5.
        const Vec3 foot = lifted(plot.center() + random.insideUnitCircle() * 4.f, level);
        map.put(props::plainBuilding(facade, {random.range(16, 25), random.range(16, 25)}, storeys), {foot});
    });
}

}  // namespace umber::content
