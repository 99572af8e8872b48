/*
 * Builds yard props in code from a few primitive shapes. A function opens a PropBuilder, models
 * into its meshes, adds solids or posts where the prop should block the way, and returns the
 * result of build(); larger props put finished smaller ones into their own builder. Colour,
 * texture region, ground shade and smoothing stay set on a mesh until changed, so the order of
 * calls decides how later shapes look. The target marks at the end need no PropBuilder and return
 * a bare mesh.
 */
#include "content/models/props/yard_goods.h"

#include <cmath>
#include <utility>

#include "content/kit/noise.h"
#include "content/kit/palette.h"
#include "content/models/props/scenery_atlas.h"

namespace umber::content::props {

using namespace palette;

namespace {

/// A plump sack lying along X.
void addSack(MeshBuilder& b, Vec3 center, Vec3 size) {
    // Ellipses take half sizes. The factor 1.2 makes a sack taller than its nominal size, so that
    // stacked rows press into one another: a height of 0.36 gives an upright half size of 0.216.
    const Outline middle = outline::ellipse(Vec2(size.z, size.y * 1.2f) / 2.f, 5);
    const Outline end = outline::ellipse(Vec2(size.z * 0.36f, size.y * 0.25f), 5);
    const Vec3 reach = kRight * size.x / 2.f;
    b.loft({Ring::acrossX(center - reach, end), Ring::acrossX(center - reach * 0.6f, middle),
            Ring::acrossX(center + reach * 0.6f, middle), Ring::acrossX(center + reach, end)});
}

}  // namespace

Prop container(Color paint) {
    constexpr Vec3 kSize = kContainerSize;
    PropBuilder p;
    MeshBuilder& b = p.body;
    Panel side = Panel::ContainerSide;
    // The lambda runs once per long side, and std::exchange changes the captured region after the
    // first run: one side shows ContainerSide, the other plain Cladding.
    b.color(paint).groundShade(kSize.y, 0.18f).around(kUp, 2, [&] {
        b.uv(atlas::region(std::exchange(side, Panel::Cladding)))
            .panel({0, kSize.y / 2, kSize.z / 2}, {kSize.x, kSize.y});
        // The turn lasts as long as this object lives, so it needs a name. It swings a panel that
        // would face Z round to the short end, hence the distance of half kSize.x and the width of
        // kSize.z.
        const auto end = b.at({}, {0, 90, 0});
        b.uv(atlas::region(Panel::ContainerDoors)).panel({0, kSize.y / 2, kSize.x / 2}, {kSize.z, kSize.y});
    });
    b.uv(atlas::region(Panel::Cladding)).tile({0, kSize.y, 0}, {kSize.x, kSize.z});
    const auto underside = b.at({}, {180, 0, 0});
    b.tile({}, {kSize.x, kSize.z});
    return p.solid({}, kSize, SolidKind::Building).build();
}

Prop crate(float size) {
    PropBuilder p;
    p.detail.color(kWood.shaded(1.2f)).groundShade(size, 0.2f).uv(atlas::region(Panel::Crate)).block({}, Vec3(size));
    return p.solid({}, Vec3(size)).build();
}

Prop crateStack() {
    PropBuilder p;
    p.put(crate(1.25f), {{-0.85f, 0, 0}}).put(crate(1.15f), {{0.4f, 0, 0}, 8, 1, kCream});
    // The small crate's height of 1.25 is the side of the crate beneath it; the two numbers have
    // to change together.
    p.put(crate(0.85f), {{-0.7f, 1.25f, 0}, 24}).put(barrel(kBlue), {{1.4f, 0, 0.1f}});
    p.standIn.color(kWood).block({}, {2.8f, 1.3f, 1.2f});
    return p.build();
}

Prop barrel(Color paint) {
    const auto ring = [](float y) { return Ring::acrossY({0, y, 0}, outline::ellipse(Vec2(0.36f), 8)); };
    PropBuilder p;
    p.detail.smooth().groundShade(1).loft({ring(0).colored(paint), ring(0.38f).colored(kSnow),
                                           ring(0.66f).colored(paint), ring(1.05f).colored(paint.shaded(0.75f))},
                                          Caps::End);
    return p.post({}, 0.36f, 1.2f).build();
}

Prop barrelRow(Color paint) {
    PropBuilder p;
    const Prop one = barrel(paint);
    p.put(one, {{-0.76f, 0, 0}}).put(barrel(kYellow), {{0, 0, 0.2f}}).put(one, {{0.76f, 0, -0.05f}});
    return p.build();
}

Prop palletOfSacks() {
    PropBuilder p;
    p.detail.color(kWood).block({}, {1.9f, 0.16f, 1.2f});
    p.detail.color(kCream).smooth().groundShade(1.2f);
    // Integer division picks the layer and the remainder the side: i = 5 gives layer 2, side 1, so
    // height 0.33 + 2 * 0.33 = 0.99 and Z 0.28. Sacks 0.62 wide, spaced 0.56 apart, press
    // together.
    for (int i = 0; i < 6; ++i)
        addSack(p.detail, {0, 0.33f + i / 2 * 0.33f, i % 2 * 0.56f - 0.28f}, {1.8f, 0.36f, 0.62f});
    return p.solid({}, {1.9f, 1.15f, 1.2f}).build();
}

Prop concreteBarrier() {
    PropBuilder p;
    MeshBuilder& b = p.detail;
    b.color(kConcrete.shaded(1.1f)).groundShade(1);
    b.extrudeX({}, outline::mirrored({{0.4f, -0.2f}, {0.4f, 0.2f}, {0.17f, 0.5f}, {0.17f, 1.1f}}), 3);
    // The upper wall is 0.17 from the middle, so 0.18 holds the sign 1 cm in front of it and the
    // two surfaces don't flicker through each other.
    b.color(kWhite).uv(atlas::region(Sign::Hazard)).around(kUp, 2, [&] { b.panel({0, 0.8f, 0.18f}, {2.8f, 0.35f}); });
    p.standIn.color(kConcrete).block({}, {3, 1.1f, 0.5f});
    return p.solid({}, {3, 1.1f, 0.6f}, SolidKind::Stone).build();
}

Prop sandbags() {
    PropBuilder p;
    p.detail.smooth().groundShade(1);
    for (int row = 0; row < 4; ++row) {
        const int count = 3 - row % 2;
        for (int i = 0; i < count; ++i) {
            p.detail.color(kKhaki.shaded(0.95f + 0.2f * noise::hash(row, i)));
            // Centres spread evenly about the middle: three sacks lie at -1, 0 and 1, two at
            // -0.675 and 0.675. Lengths of 1.07 and 1.6 exceed these spacings of 1 and 1.35, so
            // the ends overlap.
            addSack(p.detail, {(i - (count - 1) / 2.f) * 3 / count * (row % 2 ? 0.9f : 1), 0.12f + row * 0.28f, 0},
                    {3.2f / count, 0.36f, 0.75f - row * 0.05f});
        }
    }
    // A dark core, so that chinks between the sacks show shadow instead of daylight.
    p.detail.color(kKhaki.shaded(0.6f)).block({0, -0.3f, 0}, {2.6f, 1.25f, 0.3f});
    p.standIn.color(kKhaki).block({}, {3, 1.1f, 0.6f});
    return p.solid({}, {3, 1.1f, 0.7f}).build();
}

Prop hayBales() {
    PropBuilder p;
    const Color straw = lerp(kYellow, kKhaki, 0.45f);
    p.detail.groundShade(1.2f).mirrored([&] {
        // Profile pairs are radius and distance along the axis. The axis is 0.62 up under a radius
        // of 0.72, which settles the bale into the ground.
        p.detail.color(straw).lathe(
            {0.75f, 0.62f, 0}, kForward,
            {{0, -0.6f}, {0.6f, -0.62f}, {0.72f, -0.5f}, {0.72f, 0.5f}, {0.6f, 0.62f}, {0, 0.6f}}, 8);
    });
    p.standIn.color(straw).block({}, {2.8f, 1.3f, 1.2f});
    return p.solid({}, {2.9f, 1.3f, 1.2f}).build();
}

Prop brokenWall() {
    PropBuilder p;
    p.body.color(lerp(kCream, kRock, 0.45f)).groundShade(1.6f);
    p.body.extrudeZ({},
                    {{-2.5f, -0.5f},
                     {2.5f, -0.5f},
                     {2.5f, 0.9f},
                     {1.3f, 1.2f},
                     {0.2f, 1.1f},
                     {-0.3f, 1.9f},
                     {-1.1f, 2},
                     {-1.4f, 2.7f},
                     {-2.5f, 2.8f}},
                    0.55f);
    p.detail.color(kBrick);
    for (int i = 0; i < 5; ++i) p.detail.box({-2 + i * 0.9f, 0.3f + noise::hash(i, 0) * 0.6f, 0}, {0.55f, 0.22f, 0.6f});
    // Two boxes follow the broken top: a low one along the full 5 m, and a taller one from X -2.5
    // to -0.3, where the outline steps up.
    return p.solid({}, {5, 1.1f, 0.55f}, SolidKind::Stone)
        .solid({-1.4f, 0, 0}, {2.2f, 2.4f, 0.55f}, SolidKind::Stone)
        .build();
}

Prop trafficCone() {
    const auto ring = [](float y) { return Ring::acrossY({0, y, 0}, outline::ellipse(Vec2(0.19f - y * 0.22f), 5)); };
    PropBuilder p;
    p.detail.color(kOrange).block({}, {0.44f, 0.05f, 0.44f});
    p.detail.loft({ring(0), ring(0.3f).colored(kSnow), ring(0.48f).colored(kOrange), ring(0.72f)}, Caps::End);
    return p.build();
}

Prop mooringPost() {
    PropBuilder p;
    p.detail.color(kGunmetal).lathe({}, kUp, {{0.3f, 0}, {0.18f, 0.4f}, {0.32f, 0.52f}, {0, 0.66f}}, 6);
    return p.build();
}

Prop forklift() {
    PropBuilder p;
    MeshBuilder& b = p.detail;
    b.color(kYellow).extrudeX(
        {}, {{-1.3f, 0.3f}, {0.9f, 0.3f}, {0.9f, 1.05f}, {0.4f, 0.75f}, {-0.3f, 0.75f}, {-0.5f, 1.3f}, {-1.3f, 1.2f}},
        1.2f, 0.07f);
    b.box({0, 2.2f, 0}, {1.15f, 0.08f, 1.4f});
    b.color(kCharcoal).block({0, 0.75f, -0.25f}, {0.6f, 0.7f, 0.2f}).mirrored([&] {
        b.beam({0.52f, 1.2f, -0.65f}, {0.52f, 2.2f, -0.6f}, Vec2(0.07f))
            .beam({0.52f, 1, 0.8f}, {0.52f, 2.2f, 0.6f}, Vec2(0.07f));
        b.block({0.35f, 0.1f, 1.05f}, {0.12f, 2.5f, 0.14f}).block({0.35f, 0.1f, 1.65f}, {0.14f, 0.06f, 1.1f});
        for (const float z : {-0.85f, 0.55f}) b.cylinder({0.4f, 0.33f, z}, {0.68f, 0.33f, z}, 0.35f, 8, Caps::End);
    });
    return p.solid({0, 0, -0.1f}, {1.3f, 2.2f, 2.4f}).build();
}

Prop ramp(Vec3 size) {
    PropBuilder p;
    const Vec3 head(0, size.y, size.z);
    p.body.color(kSteel).groundShade(size.y, 0.15f).extrudeX({}, {{0, 0}, {size.z, 0}, {size.z, size.y}}, size.x);
    p.detail.color(kYellow).mirrored([&] {
        const Vec3 edge = kRight * (size.x / 2 - 0.08f);
        p.detail.beam(edge, edge + head, {0.2f, 0.12f});
    });
    p.detail.color(kSlate);
    for (float along = 0.08f; along < 1; along += 0.12f)
        p.detail.beam(head * along - kRight * (size.x / 2 - 0.3f), head * along + kRight * (size.x / 2 - 0.3f),
                      {0.1f, 0.06f}, Caps::None);
    // Fills the space under the high end, where the slab alone would leave a gap to get wedged in.
    const float filled = std::max(size.y - 1, 0.f);
    // For a ramp 2 high and 4 long, filled is 1: the box is 2 deep and centred at Z 3, so its top
    // front edge just meets the slope at Z 2. Ramps up to 1 m high get no box, which also keeps a
    // height of 0 out of the division.
    if (filled > 0)
        p.solid({0, 0, size.z * (1 + filled / size.y) / 2}, {size.x, filled, size.z * (1 - filled / size.y)});
    return p.slope({}, head, size.x).build();
}

Prop floodlight(float height) {
    PropBuilder p;
    p.body.color(kSilver).cone({}, {0, height, 0}, height / 50, height / 100, 5, Caps::None);
    // From here on the body is modelled in units of height / 14 and tilted by 20 degrees. The post
    // at the end is given to the PropBuilder and keeps real metres.
    const auto head = p.body.at({0, height, 0}, {20, 0, 0}, Vec3(height / 14));
    p.body.color(kGunmetal).box({}, {3, 1.6f, 0.35f});
    p.body.color(kLampLight).uv(atlas::kGlowing);
    for (int i = 0; i < 6; ++i) p.body.panel({(i % 3 - 1) * 0.95f, i / 3 * 0.75f - 0.375f, 0.2f}, {0.78f, 0.6f});
    return p.post({}, height / 50, height).build();
}

Prop flagpole(Color cloth) {
    PropBuilder p;
    // A grey pole that shows against white walls and the sky alike, topped by a ball, and a
    // white stripe across the cloth: a bare cloth of one colour on a white pole read from afar as a block in the air.
    p.body.color(kSteel).cone({}, {0, 8, 0}, 0.1f, 0.055f, 6, Caps::End);
    p.body.color(kGold).sphere({0, 8.08f, 0}, 0.12f, 6);
    const Outline wave{{0, 0}, {0.9f, 0.2f}, {1.7f, -0.15f}, {2.6f, 0.1f}, {1.7f, -0.19f}, {0.9f, 0.16f}};
    // The strips are centred on their heights and meet without a gap: 6.35 to 6.9, 6.9 to 7.3 and
    // 7.3 to 7.85.
    p.body.color(cloth).extrudeY({0, 6.625f, 0}, wave, 0.55f);
    p.body.color(kSnow).extrudeY({0, 7.1f, 0}, wave, 0.4f);
    p.body.color(cloth).extrudeY({0, 7.575f, 0}, wave, 0.55f);
    return p.post({}, 0.1f, 8).build();
}

MeshPtr bottleMesh() {
    MeshBuilder b;
    b.color(kGreen).cylinder({0, 0, 0}, {0, 0.2f, 0}, 0.06f, 10).cone({0, 0.2f, 0}, {0, 0.27f, 0}, 0.06f, 0.022f, 10);
    b.cylinder({0, 0.27f, 0}, {0, 0.34f, 0}, 0.022f, 8);
    // The label is 2 mm wider in radius than the glass and has the same 10 sides; with fewer sides
    // its flats could sink into the bottle.
    b.color(kCream).cylinder({0, 0.09f, 0}, {0, 0.16f, 0}, 0.062f, 10);
    return b.build();
}

MeshPtr melonMesh() {
    MeshBuilder b;
    {
        // Long way forward, so that the rind's pale streaks run from end to end.
        const auto lengthways = b.at({}, {90, 0, 0});
        constexpr int kSides = 16;
        const Color rind = Color::hex(0x2f6e2c), streak = Color::hex(0x92c45e);
        // Numbers 16 sectors round Z, the melon's long axis, and paints the odd ones pale. The
        // numbers run from -8 to 8, and both ends are even, so the seam lies within one dark
        // sector. Negative odd numbers leave remainder -1 and still count as streaks.
        b.smooth().colorBy([=](Vec3 at, Vec3) {
            const float turn = std::atan2(at.y, at.x) / (2 * kPi) * kSides;
            return std::lround(turn) % 2 == 0 ? rind : streak;
        });
        b.ellipsoid({}, {0.17f, 0.2f, 0.15f}, kSides);
    }
    b.color(kBrown).cylinder({0, 0, 0.19f}, {0, 0.01f, 0.24f}, 0.012f, 5);
    return b.build();
}

MeshPtr hoopMesh() {
    MeshBuilder b;
    b.color(kOrange).torus({}, kForward, 0.75f, 0.07f, 24, 8);
    b.color(kSnow).cylinder({0, -0.8f, 0.1f}, {0, -2.3f, 0.1f}, 0.07f, 8);
    return b.build();
}

Prop storageTank(Color band) {
    const auto ring = [](float radius, float y) {
        return Ring::acrossY({0, y, 0}, outline::ellipse(Vec2(radius), 14));
    };
    PropBuilder p;
    // Two rings of one size at height 11 differ in colour, so the silver starts at a sharp edge.
    // The last ring's radius of 0 closes the roof without a cap.
    p.body.smooth().groundShade(5).loft(
        {ring(6, 0).colored(kSnow), ring(6, 7.5f).colored(band), ring(6, 9).colored(kSnow), ring(6, 11),
         ring(6, 11).colored(kSilver), ring(0, 12.4f)},
        Caps::None);
    // Half sizes of 5.2 and 3 put a box's corners 6 m from the axis, on the tank's wall. The three
    // turned boxes together fill a regular hexagon.
    for (const float yaw : {0.f, 60.f, 120.f}) p.solid({}, {10.4f, 11, 6}, SolidKind::Building, yaw);
    return p.build();
}

}  // namespace umber::content::props
