/*
 * Builds the sea side of the city map from the shared layout: sand and water, then the promenade,
 * the bathers and the pier. Heights along the beach all come from one slope, so props set on the
 * sand agree with the drawn strips and the ground beneath them. One random sequence runs through
 * the promenade and then the bathers, so a draw added or removed in the first moves everything in
 * the second.
 */
#include "content/kit/palette.h"
#include "content/maps/city/city_parts.h"
#include "content/maps/horizon.h"
#include "content/models/props/buildings.h"
#include "content/models/props/harbour.h"
#include "content/models/props/landmarks.h"
#include "content/models/props/plants.h"
#include "content/models/props/street_furniture.h"
#include "engine/math/random.h"

namespace umber::content::city {
namespace {

using namespace palette;

constexpr float kCoastReach = 860;  ///< Metres either way that the beach is drawn.
constexpr float kBeachWidth = 40;   ///< Metres to where the sand levels off under the water.
constexpr float kSeaBed = -1.1f;
// Where the slope of the sand crosses kSeaLevel. It solves onSand for z, so it follows a change to
// any of the heights or to the beach's width.
constexpr float kWaterline = kShore - kBeachWidth * (kKerb - kSeaLevel) / (kKerb - kSeaBed);
constexpr Color kCloths[] = {kRed, kTeal, kYellow, kBlue, kCoral};

// The height falls evenly from kKerb at kShore to kSeaBed at 40 m out, so 20 m out is halfway
// between the two.
Vec3 onSand(float x, float z) {
    return {x, lerp(kKerb, kSeaBed, (kShore - z) / kBeachWidth), z};
}

void addBeach(MapBuilder& map, Rect playArea) {
    // The area is one metre deep, so this gives a single row: 1720 m in 86 m steps makes 20 spans.
    forEachTile({{-kCoastReach, 0}, {kCoastReach, 1}}, 86, [&](Rect span) {
        const auto strip = [&](GroundKind kind, float near, float far, float height, Color from, Color to) {
            // Soil follows the slope and ignores `height`; water lies flat at `height`.
            const auto at = [&](float x, float z) {
                return kind == GroundKind::Soil ? onSand(x, z) : Vec3(x, height, z);
            };
            MeshBuilder& b = map.ground(kind, at(span.min.x, near));
            // Only the two edges have vertices, so this blends from one colour to the other. The
            // centimetre keeps rounding from giving the far edge the near colour.
            b.colorBy([=](Vec3 point, Vec3) { return point.z > far + 0.01f ? from : to; });
            b.quad(at(span.min.x, far), at(span.min.x, near), at(span.max.x, near), at(span.max.x, far));
        };
        strip(GroundKind::Soil, kShore, kWaterline + 4, 0, kSand, kSand);
        strip(GroundKind::Soil, kWaterline + 4, kWaterline - 1, 0, kSand, kKhaki);
        // The water starts half a metre up the beach, where the sand is still higher and hides its
        // edge, and the sand runs on a metre below it, so no gap shows at the waterline.
        strip(GroundKind::Water, kWaterline + 0.5f, kWaterline - 2, kSeaLevel, kSnow, kShallows);
        strip(GroundKind::Water, kWaterline - 2, kWaterline - 70, kSeaLevel, kShallows, kSea);
    });
    // Begins where the last strip ends, at the same height and in the same colour, so the join
    // does not show.
    addOpenSea(map, {{-1500, -1800}, {1500, kWaterline - 70}}, kSeaLevel);
    forEachTile({{playArea.min.x - 4, 0}, {playArea.max.x + 4, 1}}, 60, [&](Rect span) {
        const float x = span.center().x;
        map.scenery({}).slope(onSand(x, kShore - kBeachWidth), onSand(x, kShore), span.size().x);
        // The top comes level with kSeaBed, 3 m above its base, and meets the foot of the slope.
        map.scenery({}).solid({x, kSeaBed - 3, kShore - kBeachWidth}, {span.size().x, 3, kBeachWidth},
                              SolidKind::Ground);
    });
    map.setWater({{playArea.min.x, kSeaBed - 1, playArea.min.y}, {playArea.max.x, kSeaLevel, kWaterline}});
}

void addPromenade(MapBuilder& map, const CityLayout& plan, Random& random) {
    const Rect boards{{plan.promenade.min.x, kShore}, {plan.promenade.max.x, kShore + 7}};
    forEachTile(boards, 80, [&](Rect tile) {
        // The boards lie 3 cm above the kerb so that they do not flicker against ground at that
        // height.
        const Vec3 center = lifted(tile.center(), kKerb + 0.03f);
        map.ground(GroundKind::Planks, center).color(kWood.shaded(1.15f)).tile(center, tile.size());
    });
    map.markArea(areas::kRoad, lifted(plan.promenade.center()), plan.promenade.size());
    const std::array palms{props::palmTree(1), props::palmTree(2), props::palmTree(3)};
    const Prop lamp = props::parkLamp(), bench = props::bench(), flowers = props::flowers(kPink, 4);
    for (int i = -20; i <= 20; ++i) {
        const float x = i * 12.f;
        // Leaves out x = -12, 0 and 12; addBathers keeps the middle clear too.
        if (std::abs(i) < 2) continue;
        map.put(random.pick(palms), {{x, kKerb, kShore + 9.3f}, random.range(0, 360), random.range(1, 1.25f)});
        map.put(i % 2 ? lamp : bench, {{x, kKerb, kShore + 0.7f}, 180});
        // A negative i never leaves a remainder of 3, so the stalls stand at x = 42, 126 and 210.
        if (i % 7 == 3)
            map.put(props::marketStall(random.pick(kCloths)), {{x + 6, kKerb, kShore + 8.5f}, 180});
        else
            map.put(flowers, {{x + 6, kKerb, kShore + 9.3f}});
    }
}

void addBathers(MapBuilder& map, const CityLayout& plan, Random& random) {
    for (float x = -240; x < 240; x += random.range(9, 20)) {
        if (std::abs(x) < 24) continue;
        const float z = kShore - random.range(5, 13);
        // Picked once, so that a parasol matches its two loungers.
        const Color cloth = random.pick(kCloths);
        map.put(props::parasol(cloth), {onSand(x, z)});
        for (const float side : {-1.1f, 1.1f})
            map.put(props::sunLounger(cloth), {onSand(x + side, z - 0.5f), 180 + random.range(-12, 12)});
    }
    for (const float x : {-130.f, 110.f}) map.put(props::lookoutTower(kRed), {onSand(x, kShore - 16), 180});
    // Breakwaters show where the beach ends.
    for (const float x : {plan.playArea.min.x, plan.playArea.max.x})
        for (float z = kShore + 12; z > plan.playArea.min.y - 14; z -= 4.5f)
            map.put(props::boulder(random.next()),
                    {onSand(x + random.range(-1, 1), z), random.range(60, 120), random.range(2, 2.8f)});
    map.put(props::lighthouse(), {{plan.playArea.max.x + 2, 0, plan.playArea.min.y - 18}});
    for (int i = 0; i < 7; ++i)
        map.put(props::sailingBoat(random.pick(kCloths)),
                {{i * 75 - 230.f, kSeaLevel, random.range(-430, -340)}, random.range(30, 150)});
}

void addPier(MapBuilder& map, Rect pier) {
    const Vec3 center = lifted(pier.center(), kKerb);
    map.floor(GroundKind::Planks, kWood.shaded(1.15f), pier, kKerb + 0.03f, SolidKind::Ground);
    // The block rises 1.98 m from 2 m below the kerb, so its top stays 2 cm under kerb height and
    // clear of the boards.
    map.scenery(center).body.color(kBrown).block(center - kUp * 2.f, lifted(pier.size() + 0.3f, 1.98f));
    map.markArea(areas::kRoad, center, pier.size());
    map.put(props::signboard(Sign::Pier, 14, 4.5f), {{center.x, kKerb, pier.max.y - 1}});
    map.put(props::ferrisWheel(), {{center.x, kKerb, pier.min.y + 8}});
    map.put(props::railing(pier.size().x, kSnow), {{center.x, kKerb, pier.min.y + 0.3f}});
    for (const float side : {-1.f, 1.f}) {
        const float edge = center.x + side * (pier.size().x / 2 - 0.3f);
        // Being 8 m short and moved 4 m seaward, the side railing starts at the sea end and leaves
        // the last 8 m by the shore open.
        map.put(props::railing(pier.size().y - 8, kSnow), {{edge, kKerb, center.z - 4}, 90});
        for (int i = 0; i < 3; ++i) {
            // One side takes cloths 0 to 2 and the other 2 to 4, which just fits the five in
            // kCloths; a fourth row would read past the end.
            const Color cloth = kCloths[i + (side > 0) * 2];
            map.put(side > 0 ? props::marketStall(cloth) : props::cafeTable(cloth),
                    {{edge - side * 3, kKerb, pier.max.y - 12 - i * 7}, -side * 90});
        }
    }
}

}  // namespace

void addWaterfront(MapBuilder& map, const CityLayout& plan) {
    Random random(14);
    addBeach(map, plan.playArea);
    addPromenade(map, plan, random);
    addBathers(map, plan, random);
    addPier(map, plan.pier);
}

}  // namespace umber::content::city
