/*
 * Builds the docks from docksLayout: paved yard, raised deck, two bases, warehouse, cover, walls,
 * waterside and the view beyond. The layout decides where play happens, and the code here adds the
 * scenery to suit it. Much of the yard is listed for the east half and placed again with x and yaw
 * negated. One random sequence passes through the yard and then the perimeter, so the order of
 * those calls and of the draws inside them settles every colour and stack height.
 */
#include "content/maps/docks/docks.h"

#include "content/kit/palette.h"
#include "content/maps/docks/docks_layout.h"
#include "content/maps/horizon.h"
#include "content/models/props/buildings.h"
#include "content/models/props/harbour.h"
#include "content/models/props/landmarks.h"
#include "content/models/props/street_furniture.h"
#include "content/models/props/yard_goods.h"
#include "engine/math/random.h"

namespace umber::content {
namespace {

using namespace palette;
using props::kContainerSize;

// The yard is at height 0, so the quay stands 2.2 m above the water.
constexpr float kSeaLevel = -2.2f;
constexpr float kPortReach = 200;  ///< Metres either way that the port is paved.

struct Stack {
    Vec2 position;
    float yaw;
    int height;  ///< In containers.
};

/// The east half: the rows that divide the three routes, and the screens before the base.
constexpr Stack kStacks[] = {
    {{6, 14}, 0, 2},         {{12.2f, 14}, 0, 1}, {{24, 13}, 0, 1},  {{30.2f, 13}, 0, 2},  {{30.2f, 15.5f}, 0, 1},
    {{3.1f, -14}, 0, 1},     {{9.3f, -14}, 0, 2}, {{21, -13}, 0, 2}, {{27.2f, -13}, 0, 3}, {{33.4f, -13}, 0, 1},
    {{27.2f, -15.5f}, 0, 1}, {{42, 6}, 90, 1},    {{42, -6}, 90, 1}, {{54, 33}, 0, 2},     {{54, 30.5f}, 0, 1},
    {{55, -31}, 20, 1},      {{37, 0}, 90, 1},
};

// Each container draws its own paint and may be turned by half a circle, which varies the doors
// and sides on show but keeps the footprint.
void addStack(MapBuilder& map, const Stack& stack, Random& random) {
    for (int level = 0; level < stack.height; ++level)
        map.put(props::container(random.pick(props::kContainerPaints)),
                {lifted(stack.position, level * kContainerSize.y), stack.yaw + random.intThrough(0, 1) * 180});
}

void addYard(MapBuilder& map, const DocksLayout& plan, Random& random) {
    const Rect yard = plan.playArea;
    // The three floors meet at z = -17 and 17. This one stops half a metre past the yard, at the
    // edge where addWaterside puts the quay wall.
    map.floor(GroundKind::Slabs, kConcrete, {{-kPortReach, yard.min.y - 0.5f}, {kPortReach, -17}}, 0, SolidKind::Stone);
    map.floor(GroundKind::Asphalt, kAsphalt, {{-kPortReach, -17}, {kPortReach, 17}}, 0, SolidKind::Street);
    map.floor(GroundKind::Slabs, kConcrete, {{-kPortReach, 17}, {kPortReach, 150}}, 0, SolidKind::Stone);
    map.markArea(areas::kFighting, {}, yard.size());
    map.markArea(areas::kRoad, {0, 0, -27}, {yard.size().x, 6});
    for (const float z : {-17.3f, -10.5f, 10.5f, 17.3f}) map.paintLine({-40, 0, z}, {40, 0, z}, 0.2f, kYellow);
    map.paintDashes({-60, 0, -27}, {60, 0, -27}, 0.25f, 2, kSnow);
    // The crane rails. Their midpoint is z = -28.25, where addWaterside stands the cranes, so move
    // them together.
    for (const float z : {-38.f, -18.5f}) map.paintLine({-kPortReach, 0, z}, {kPortReach, 0, z}, 0.35f, kGunmetal);
    for (int i = 0; i < 26; ++i) {
        // Stains alternate between the north and south slabs; 21 to 36 m keeps them off the
        // asphalt, which ends at 17.
        const Vec3 stain(random.range(-58, 58), 0, (i % 2 ? 1 : -1) * random.range(21, 36));
        map.ground(GroundKind::Track, stain)
            .color(kConcrete.shaded(0.88f))
            .patch(stain, outline::ellipse({random.range(0.6f, 2), random.range(0.5f, 1.2f)}, 7));
    }
    for (const float side : {1.f, -1.f}) {
        map.paintDashes({side * 16, 0, 0}, {side * 34, 0, 0}, 0.25f, 2, kSnow);
        // Slanted hatching that ends on the yellow line at z = 10.5.
        for (float x = 18; x < 40; x += 1.6f)
            map.paintLine({side * x, 0, 8.5f}, {side * (x + 2), 0, 10.5f}, 0.25f, kYellow);
        // Mirroring across x negates the yaw as well: the stack at x = 55 turned by 20 degrees
        // becomes one at -55 turned by -20. Colours are drawn afresh, so the halves match in shape
        // but not in paint.
        for (const Stack& stack : kStacks)
            addStack(map, {stack.position * Vec2(side, 1), stack.yaw * side, stack.height}, random);
        map.put(props::forklift(), {{side * 31, 0, 22}, side * 130});
        map.put(props::floodlight(15), {{side * 36, 0, 17.5f}, -side * 120});
        for (int i = 0; i < 3; ++i) map.put(props::trafficCone(), {{side * (15.5f + i * 1.3f), 0, -17.f - i % 2}});
    }
}

/// The high ground in the middle, with a ramp from either side.
void addDeck(MapBuilder& map, Vec3 top) {
    // Two containers by two.
    const Vec2 size(kContainerSize.x * 2, kContainerSize.z * 2);
    PropBuilder deck;
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        // Containers on the same diagonal share a colour.
        Prop box = props::container(corner.x * corner.y > 0 ? kYellow : kTeal);
        // The boxes are only for show. The single solid below replaces theirs, so the deck is one
        // flat block whose height is the layout's, whatever the height of the model.
        box.solids.clear();
        deck.put(box, {lifted(corner * size / 4.f)});
    }
    deck.solid({}, lifted(size, top.y), SolidKind::Ground);
    for (const float side : {-1.f, 1.f}) {
        // Each ramp is 8 m long and is placed 8 m out from the deck's end, so it just reaches it.
        // Keep the two numbers equal.
        deck.put(props::ramp({3.6f, top.y, 8}), {{side * (size.x / 2 + 8), 0, 0}, -side * 90});
        deck.put(props::crate(1.1f), {{side * 2.5f, top.y, side * 1.8f}});
    }
    // The prop already contains its height, so it is placed at ground level; using `top` itself
    // would raise it twice.
    map.put(deck.build(), {flattened(top)});
}

void addBase(MapBuilder& map, const DocksBase& base, Color team) {
    const float side = base.center.x > 0 ? 1 : -1, facing = -side * 90;
    // In this frame z points to the middle of the map and x runs along the base, so one set of
    // offsets serves both sides. For the east base at x = 50, z = -9 comes out at x = 59.
    const Pose frame = poseAt(base.center, facing);
    map.put(props::shed({18, 6}, 4.5f, lerp(team, kSnow, 0.25f), kSnow), {frame.transformPoint({0, 0, -9}), facing});
    // The size is in world axes, 11 m deep and 27 m wide, which suits both bases because they face
    // along x. The flagpoles at 13.5 m stand in line with its ends.
    map.ground(GroundKind::Turf, base.center).color(lerp(team, kAsphalt, 0.45f)).tile(base.center, {11, 27});
    for (const float x : {-13.5f, 13.5f}) {
        map.put(props::flagpole(team), {frame.transformPoint({x, 0, 3})});
        map.put(props::crateStack(), {frame.transformPoint({x, 0, -8}), facing});
        map.put(props::lookoutTower(team), {frame.transformPoint({x * 1.55f, 0, -8}), facing});
    }
    for (int i = 0; i < 2; ++i) {
        // Two arrowheads in front of the base, 1.6 m apart. The tip is 1.3 m further forward than
        // the ends, so they point at the enemy.
        const auto chevron = [&](float x, float z) { return frame.transformPoint({x, 0, z + 5 + i * 1.6f}); };
        for (const float x : {-1.6f, 1.6f}) map.paintLine(chevron(x, 0), chevron(0, 1.3f), 0.4f, kSnow);
    }
}

/// A wall on the three landward sides, and stacks of freight beyond it.
void addPerimeter(MapBuilder& map, Rect yard, Random& random) {
    // Ten lengths of 12.4 m make the yard's 124 m width, and seven of 12 m its 84 m depth. A
    // change to the play area needs new lengths or counts.
    const Prop wall = props::yardWall(12.4f), shortWall = props::yardWall(12);
    for (int i = 0; i < 10; ++i) map.put(wall, {{yard.min.x + (i + 0.5f) * 12.4f, 0, yard.max.y}});
    for (const float x : {yard.min.x, yard.max.x})
        for (int i = 0; i < 7; ++i) map.put(shortWall, {{x, 0, yard.min.y + (i + 0.5f) * 12}, 90});
    for (const float side : {-1.f, 1.f}) {
        // Three rows of eight at 68, 77 and 86 m out. The whole-number division gives the row,
        // which is also added to the height, so that the rows behind show over those in front.
        for (int i = 0; i < 24; ++i)
            addStack(map, {{side * (68 + i / 8 * 9.f), i % 8 * 6.6f - 10}, 90, random.intThrough(1, 3) + i / 8},
                     random);
        for (int i = 0; i < 5; ++i) addStack(map, {{side * (30 + i * 6.5f), 47}, 0, random.intThrough(2, 4)}, random);
        map.put(props::storageTank(kRed), {{side * 48, 0, 68}, 0, 1.5f});
        map.put(props::shed({46, 28}, 10, side > 0 ? kCoral : kCream, kSlate), {{side * 130, 0, 25}, 180});
    }
}

void addWaterside(MapBuilder& map, Rect yard) {
    const float edge = yard.min.y - 0.5f;
    // The quay wall runs from 1 m below the water to 2 cm below the paving, so its top does not
    // flicker against the floor.
    map.scenery({0, 0, edge})
        .body.color(kRock)
        .block({0, kSeaLevel - 1, edge}, {2 * kPortReach, -kSeaLevel + 0.98f, 0.5f});
    const Prop rail = props::railing(12.4f, kYellow), post = props::mooringPost();
    for (int i = 0; i < 10; ++i) {
        const float x = yard.min.x + (i + 0.5f) * 12.4f;
        map.put(rail, {{x, 0, yard.min.y}});
        map.put(post, {{x, 0, yard.min.y + 1.2f}});
    }
    for (const float x : {-120.f, -17.f, 17.f, 110.f})
        map.put(props::gantryCrane(std::abs(x) > 50 ? kSky : x < 0 ? kYellow : kRed), {{x, 0, -28.25f}, 180});
    map.put(props::cargoShip(kNavy, 1), {{-6, kSeaLevel, edge - 12}, 90});
    map.put(props::cargoShip(kGreen.shaded(0.7f), 2), {{170, kSeaLevel, -230}, -60});
    map.put(props::lighthouse(), {{-130, kSeaLevel, -190}});
    // A low isle under the lighthouse, whose foot lies within its 26 m radius.
    addDistantIsle(map, {-135, kSeaLevel, -195}, 26, 4);
    addOpenSea(map, {{-1500, -1500}, {1500, edge}}, kSeaLevel);
}

void addHorizon(MapBuilder& map, Rect yard) {
    // The town matches the paved reach, from -200 to 200 and up to z = 150. At -0.3 the land
    // passes beneath the paving where the two overlap.
    addHinterland(map, {{-700, yard.min.y}, {700, 700}}, {{-kPortReach, -100}, {kPortReach, 150}}, -0.3f);
    addSkyline(map, {{-190, 95}, {190, 165}}, -0.3f, 13);
    addDistantIsle(map, {-320, kSeaLevel, -480}, 200, 85);
    addDistantIsle(map, {260, kSeaLevel, -560}, 230, 70);
}

}  // namespace

MapData generateDocks(MapExtent extent) {
    // The layout is planned once and kept for the whole run, so holding a reference is enough.
    const DocksLayout& plan = docksLayout();
    MapBuilder map({.name = "Docks", .playArea = plan.playArea, .navigationCell = 0.25f});
    Random random(2);
    addYard(map, plan, random);
    addDeck(map, plan.deck);
    addBase(map, plan.west, kBlue);
    addBase(map, plan.east, kRed);
    map.put(props::transitShed(plan.warehouse.size()), {lifted(plan.warehouse.center())});
    addCover(map, plan.cover);
    addPerimeter(map, plan.playArea, random);
    addWaterside(map, plan.playArea);
    addHorizon(map, plan.playArea);
    return map.finish(extent);
}

}  // namespace umber::content
