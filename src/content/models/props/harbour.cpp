/*
 * Builds the large props of a port: crane, ships, transit shed and yard wall. Meshes go into a
 * PropBuilder's body and detail, while the solids that stop people are added beside them with
 * sizes of their own, so moving a wall or a leg means changing both. The two vessels loft their
 * hulls from hullSection, and the shed and yard wall are put together from addCladWall.
 */
#include "content/models/props/harbour.h"

#include "content/kit/palette.h"
#include "content/models/props/buildings.h"
#include "content/models/props/yard_goods.h"
#include "engine/math/random.h"

namespace umber::content::props {

using namespace palette;

namespace {

/// A waterline of a hull, pointed toward +Z.
Ring hullSection(float height, float halfBeam, float stern, float bow) {
    // One half from stern to bow, then mirrored. Every section has the same number of points,
    // which lets them be lofted together. For the ship's deck (9.6, -50, 54) the full width runs
    // from z -40 to 27 and narrows to 0.6 of it at 44.
    return Ring::acrossY(kUp * height, outline::mirrored({{halfBeam * 0.75f, stern},
                                                          {halfBeam, stern * 0.8f},
                                                          {halfBeam, bow * 0.5f},
                                                          {halfBeam * 0.6f, bow * 0.82f},
                                                          {0, bow}}));
}

/// A solid stretch of clad wall from one foot to the other, seen from both sides.
void addCladWall(PropBuilder& p, Vec3 from, Vec3 to, float height, Color paint) {
    // Local X is the length of the wall, hence the quarter turn added to the heading.
    const float span = distance(from, to), yaw = yawOf(to - from) + 90;
    const auto wall = p.body.at((from + to) / 2.f, {0, yaw, 0});
    // One sheet for each full 5 m, stretched to fit: 12 m takes two of 6 m. The minimum of one
    // keeps the division below valid on short walls.
    const int sheets = std::max(1, int(span / 5));
    p.body.color(kSlate).mirrored([&] { p.body.block({span / 2, 0, 0}, {0.45f, height, 0.5f}); });
    // A wall that starts above the ground, such as the piece over a door, gets the narrow strip.
    p.body.box({}, {span, from.y > 0 ? 0.4f : 1.6f, 0.44f}).color(paint).uv(atlas::region(Panel::Cladding));
    // The half turn repeats the sheets on the other face.
    p.body.around(kUp, 2, [&] {
        for (int i = 0; i < sheets; ++i)
            p.body.panel({span * ((i + 0.5f) / sheets - 0.5f), height / 2, 0.15f}, {span / sheets, height});
    });
    // Solids don't follow the frame set on the body, so place and yaw are given again. The height
    // of the foot counts too, which leaves the way under a door's lintel free.
    p.solid((from + to) / 2.f, {span, height, 0.45f}, SolidKind::Building, yaw);
}

void addRacking(PropBuilder& p, Vec3 foot) {
    p.detail.color(kOrange);
    for (const float y : {1.6f, 3.2f}) p.detail.box(foot + kUp * y, {6, 0.14f, 1.4f});
    p.detail.color(kBlue);
    for (const float x : {-3.f, 3.f}) p.detail.block(foot + Vec3(x, 0, -0.65f), {0.14f, 4.4f, 0.14f});
    // Multiplying by 3 modulo 7 visits each of the seven columns once while the level cycles
    // through 0, 1 and 2. Item 4 lands in column 5, at x 1.5, on the first shelf, and is a barrel.
    for (int i = 0; i < 7; ++i) {
        Prop goods = i % 3 == 1 ? barrel(kRed) : crate(1.1f);
        // The single solid of the whole rack stands in for those of the goods.
        goods.solids.clear();
        p.put(goods, {foot + Vec3(i * 3 % 7 * 0.75f - 2.25f, i % 3 * 1.64f, 0)});
    }
    p.solid(foot, {6, 4.4f, 1.4f}, SolidKind::Building);
}

}  // namespace

Prop gantryCrane(Color paint) {
    constexpr float kHalfGauge = 9.75f, kHalfBase = 5.5f, kBoom = 25;
    PropBuilder p;
    MeshBuilder& b = p.body;
    b.mirrored([&] {
        for (const float z : {-kHalfGauge, kHalfGauge}) {
            b.color(paint)
                .block({kHalfBase, 1.2f, z}, {1, kBoom - 1, 1})
                .color(kSteel)
                .block({kHalfBase, 0, z}, {2.4f, 1.2f, 1.1f});
            // Mirroring acts on the mesh alone, so the side of the solid has to be chosen by hand.
            p.solid({b.isMirrored() ? -kHalfBase : kHalfBase, 0, z}, {2, kBoom, 1.1f}, SolidKind::Building);
        }
        b.color(paint).beam({kHalfBase, 12, -kHalfGauge}, {kHalfBase, 12, kHalfGauge}, {0.8f, 1.2f}, Caps::None);
        b.beam({kHalfBase, 12, -kHalfGauge}, {kHalfBase, kBoom, kHalfGauge}, Vec2(0.55f), Caps::None);
        b.beam({kHalfBase, kBoom, kHalfGauge}, {0.6f, kBoom + 12, kHalfGauge - 2}, Vec2(0.7f));
        b.color(kSnow).beam({1.6f, kBoom + 1, -20}, {1.6f, kBoom + 1, 38}, {0.9f, 1.6f});
        for (const float z : {-18.f, 24.f, 36.f})
            b.cylinder({0.6f, kBoom + 12, kHalfGauge - 2}, {1.6f, kBoom + 1.8f, z}, 0.13f, 3, Caps::None);
        // The ropes end at 13.6, the top of the yellow spreader, and share z 3 with it and the
        // container. Move all three together.
        b.color(kGunmetal).cylinder({1.4f, kBoom, 3}, {2.2f, 13.6f, 3}, 0.06f, 3, Caps::None);
    });
    for (const float z : {-kHalfGauge, kHalfGauge})
        b.color(paint).box({0, kBoom - 0.3f, z}, {2 * kHalfBase + 1.2f, 1.4f, 1.2f});
    b.color(kYellow).box({0, 13.4f, 3}, {5.6f, 0.4f, 2});
    b.color(kGlass).box({0, kBoom - 1.2f, 6}, {2.2f, 2.2f, 2.6f});
    b.color(kSnow).uv(atlas::region(Panel::Cladding)).box({0, kBoom + 3.6f, -12}, {6, 3.6f, 9});
    return p.put(container(kTeal), {{0, 10.6f, 3}}).build();
}

Prop cargoShip(Color hull, std::uint32_t seed) {
    constexpr float kDeck = 7;
    // The same seed gives the same cargo, as long as the draws below keep their number and order.
    Random random(seed);
    PropBuilder p;
    MeshBuilder& b = p.body;
    // Starts a metre under the waterline. Just the deck end is closed, as the bottom is under
    // water.
    b.loft({hullSection(-1, 8, -47, 46).colored(kRed), hullSection(1.4f, 8.6f, -48, 48).colored(hull),
            hullSection(kDeck - 0.7f, 9.5f, -50, 53).colored(kSnow), hullSection(kDeck, 9.6f, -50, 54).colored(kRust)},
           Caps::End);
    addWalls(b, Facade::WhiteFlats, {0, kDeck, -38}, {15, 9}, 4);
    b.color(kGlass).block({0, kDeck + 13.2f, -38}, {16, 1.8f, 7});
    b.color(kSnow).box({0, kDeck + 13, -38}, {20, 0.5f, 10}).box({0, kDeck + 15.2f, -38}, {17, 0.4f, 8});
    b.cone({0, kDeck + 15, -37}, {0, kDeck + 22, -37}, 0.3f, 0.1f, 4)
        .cone({0, kDeck, 45}, {0, kDeck + 9, 45}, 0.3f, 0.1f, 4);
    b.color(kOrange).block({0, kDeck, -45.5f}, {4, 16, 4}).color(kInk).block({0, kDeck + 16, -45.5f}, {4, 1.5f, 4});
    // Each stack counts down from a random top level to the deck, so no container hangs over a
    // gap. Even rows may start at level 2, odd ones at 1.
    for (int bay = 0; bay < 9; ++bay)
        for (int row = 0; row < 5; ++row)
            for (int level = random.intThrough(0, 2 - row % 2); level >= 0; --level)
                p.put(container(random.pick(kContainerPaints)),
                      {{(row - 2) * 3.1f, kDeck + level * kContainerSize.y, bay * 6.6f - 27},
                       random.chance(0.5f) ? 90.f : -90.f});
    return p.build();
}

Prop sailingBoat(Color paint) {
    PropBuilder p;
    MeshBuilder& b = p.body;
    b.loft({hullSection(-0.3f, 0.9f, -3.2f, 3).colored(paint), hullSection(0.5f, 1.3f, -3.5f, 3.9f).colored(kSnow),
            hullSection(0.8f, 1.35f, -3.5f, 4.2f).colored(kWood)},
           Caps::End);
    b.color(kSnow)
        .taper({0, 0.8f, -0.2f}, {1.6f, 2.6f}, {1.3f, 1.8f}, 0.5f)
        .cylinder({0, 1, 0.8f}, {0, 10, 0.8f}, 0.07f, 3, Caps::None);
    // Sail outlines are (z, y) points: the first lies behind the mast at z 0.8, the second ahead
    // of it.
    b.extrudeX({}, {{0.7f, 1.9f}, {0.7f, 9.8f}, {-3.2f, 1.9f}}, 0.04f)
        .color(paint)
        .extrudeX({}, {{4, 1.2f}, {0.9f, 9}, {1.1f, 1.6f}}, 0.04f);
    // Ends at deck height, 0.8, so the mast and sails stop nobody.
    return p.solid({0, -0.9f, 0}, {2.5f, 1.7f, 7}).build();
}

Prop transitShed(Vec2 plan) {
    constexpr float kHeight = 8, kDoorHeight = 5.5f, kHalfDoor = 5;
    constexpr Color kPaint = Color::hex(0x7fc7c4);
    const Vec2 half = plan / 2.f;
    const float rise = 3;
    PropBuilder p;
    // Makes two stretches of wall and a lintel over the gap. From x -20 to 20 with halfDoor 3, the
    // walls end at -3 and 3, and the lintel fills 5.5 to 8 m.
    const auto addWallWithDoor = [&](Vec3 from, Vec3 to, float halfDoor) {
        const Vec3 middle = (from + to) / 2.f, jamb = normalized(to - from) * halfDoor;
        addCladWall(p, from, middle - jamb, kHeight, kPaint);
        addCladWall(p, middle + jamb, to, kHeight, kPaint);
        addCladWall(p, middle - jamb + kUp * kDoorHeight, middle + jamb + kUp * kDoorHeight, kHeight - kDoorHeight,
                    kPaint);
    };
    addCladWall(p, {-half.x, 0, half.y}, {half.x, 0, half.y}, kHeight, kPaint);
    addWallWithDoor({-half.x, 0, -half.y}, {half.x, 0, -half.y}, kHalfDoor * 0.6f);
    for (const float side : {-1.f, 1.f}) {
        addWallWithDoor({side * half.x, 0, -half.y}, {side * half.x, 0, half.y}, kHalfDoor);
        // A rack is 6 m long, so the outer ones reach x 21 and the plan must be more than 42 m
        // wide to hold them.
        for (const float x : {8.f, 18.f}) addRacking(p, {side * x, 0, half.y - 1.2f});
    }
    MeshBuilder& b = p.body;
    // The roof is laid in bays with open skylights between them, which keeps the hall bright.
    for (int bay = 0; bay < 4; ++bay) {
        // Centres lie at about -0.425, -0.142, 0.142 and 0.425 of the width. With bays 0.15 wide
        // the outer edges meet the end walls exactly, and the skylights take 0.133 each.
        const Vec3 base(plan.x * (bay / 3.f - 0.5f) * 0.85f, kHeight, 0);
        addPitchedRoof(b, base, {plan.x * 0.15f, plan.y}, rise, kRust.shaded(1.2f), kPaint);
    }
    b.color(kSlate).beam({-half.x, kHeight + rise - 0.2f, 0}, {half.x, kHeight + rise - 0.2f, 0}, Vec2(0.35f));
    b.color(kWhite).uv(atlas::region(Sign::Port)).around(kUp, 2, [&] {
        const auto end = b.at({}, {0, 90, 0});
        // 0.3 out clears the end posts, which reach 0.25 from the middle of the wall.
        b.panel({0, kHeight - 1.1f, half.x + 0.3f}, {12, 1.5f});
    });
    return p.build();
}

Prop yardWall(float length) {
    PropBuilder p;
    addCladWall(p, {-length / 2, 0, 0}, {length / 2, 0, 0}, 3, kSilver);
    return p.build();
}

}  // namespace umber::content::props
