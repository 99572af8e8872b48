/*
 * Builds landmarks meant to be known by their outline, each in a function of its own. The body
 * gets the visible shape, often one side or sector repeated by around or mirrored, and a few boxes
 * or posts make it solid. Colour and texture stay in force from one call to the next, so glowing
 * parts come last or are followed by a reset. Most heights are plain numbers that must agree
 * between stacked pieces.
 */
#include "content/models/props/landmarks.h"

#include "content/kit/palette.h"
#include "content/models/props/buildings.h"

namespace umber::content::props {

using namespace palette;

namespace {

// Rings that are lofted together need the same number of sides.
Ring roundSection(float radius, float height, int sides) {
    return Ring::acrossY(kUp * height, outline::ellipse(Vec2(radius), sides));
}

void addClockFace(MeshBuilder& b, Vec3 center) {
    const auto face = b.at(center);
    // Rim, dial and hands lie 0.04, 0.1 and 0.16 forward, so that none flickers through another.
    b.color(kGunmetal).polygon(Ring::acrossZ(kForward * 0.04f, outline::ellipse(Vec2(1.55f), 12)).points);
    b.color(kSnow)
        .uv(atlas::kGlowing)
        .polygon(Ring::acrossZ(kForward * 0.1f, outline::ellipse(Vec2(1.35f), 12)).points);
    // Clears the glowing texture first, so the hands stay dark. The long one points up and the
    // short one to the viewer's left: nine o'clock.
    b.color(kInk).uv(Vec2()).panel({0, 0.5f, 0.16f}, {0.14f, 1.1f}).panel({-0.35f, 0, 0.16f}, {0.8f, 0.18f});
}

}  // namespace

Prop clockTower() {
    PropBuilder p;
    MeshBuilder& b = p.body;
    b.groundShade(3).color(kConcrete).block({}, {5, 1, 5});
    b.color(kBrick).taper({0, 1, 0}, {4.2f, 4.2f}, {3.6f, 3.6f}, 11);
    b.color(kCream).box({0, 6, 0}, {4.3f, 0.4f, 4.3f}).box({0, 14, 0}, {4.3f, 4, 4.3f});
    b.color(kTeal).taper({0, 16, 0}, {5.2f, 5.2f}, {2, 2}, 1.8f).taper({0, 17.8f, 0}, {2, 2}, {0, 0}, 4.5f);
    // The dials sit on the faces of the 4.3 m wide head, hence 2.15. The shaft leans inward, so
    // the door needs 2.13 near the ground, while 1.92 is enough for the window from 8 m up.
    b.around(kUp, 4, [&] {
        addClockFace(b, {0, 14, 2.15f});
        b.color(kCream).beam({2, 1, 2}, {1.72f, 12, 1.72f}, Vec2(0.55f), Caps::None);
        b.color(kGunmetal).panel({0, 9, 1.92f}, {0.7f, 2}).color(kBrown).panel({0, 2.3f, 2.13f}, {1.3f, 2.6f});
    });
    return p.solid({}, {5, 1, 5}, SolidKind::Stone).solid({}, {4.2f, 16, 4.2f}, SolidKind::Building).build();
}

Prop ferrisWheel() {
    constexpr float kRadius = 15;
    // The rim passes 4 m above the ground. Cabins hang 2.4 m below it, so even one at the very
    // bottom would clear the 1.3 m base.
    constexpr Vec3 kHub{0, kRadius + 4, 0};
    constexpr Color kCabins[] = {kRed, kYellow, kTeal, kBlue};
    PropBuilder p;
    MeshBuilder& b = p.body;
    for (const float z : {-1.f, 1.f}) {
        b.color(kSnow).mirrored([&] {
            b.cone({7, 0, z * 3.5f}, kHub + kForward * z * 1.8f, 0.45f, 0.3f, 4, Caps::None);
        });
        b.color(kCoral)
            .uv(atlas::kGlowing)
            .torus(kHub + kForward * z * 1.2f, kForward, kRadius, 0.24f, 16, 3)
            .uv(Vec2());
        for (const float x : {-7.f, 7.f}) p.post({x, 0, z * 3.5f}, 0.5f, 3);
    }
    b.color(kRed).cylinder(kHub - kForward * 2.2f, kHub + kForward * 2.2f, 1.2f, 8);
    b.color(kSnow).torus(kHub, kForward, kRadius * 0.6f, 0.15f, 16, 3);
    for (int i = 0; i < 16; ++i) {
        // The half step places two cabins on either side of the lowest point instead of one on it.
        const Vec3 rim = kHub + euler(0, 0, 22.5f * (i + 0.5f)) * kUp * kRadius;
        b.color(kSnow).cylinder(kHub, rim, 0.13f, 3, Caps::None);
        // Built from the rim point along the world's axes, so a cabin hangs upright at any angle
        // of its spoke. The glass fills the stretch from 1.4 to 0.7 below the rim that the two
        // tapers leave open.
        b.color(kCabins[i % 4])
            .taper(rim - kUp * 2.4f, {1.3f, 1.5f}, {1.9f, 2}, 1)
            .taper(rim - kUp * 0.7f, {2, 2.1f}, {0.3f, 2.1f}, 0.7f);
        b.color(kGlass).beam(rim - kUp * 1.4f, rim - kUp * 0.7f, Vec2(1.6f), Caps::None);
    }
    return p.solidBlock(kBlue, {}, {12, 1.3f, 4}).build();
}

Prop lighthouse() {
    PropBuilder p;
    MeshBuilder& b = p.body;
    std::vector<Ring> shaft;
    // Six rings from 2 to 22 m, with the radius falling from 3.4 to 2 and the colours taking
    // turns.
    for (int i = 0; i <= 5; ++i)
        shaft.push_back(roundSection(3.4f - i * 0.28f, 2 + i * 4.f, 10).colored(i % 2 ? kRed : kSnow));
    b.color(kRock).cone({0, -3, 0}, {0, 2, 0}, 6, 4.4f, 8, Caps::End).loft(shaft, Caps::None);
    b.color(kGunmetal).cone({0, 21.5f, 0}, {0, 22.6f, 0}, 2, 3, 10, Caps::End);
    b.color(kRed).cone({0, 25, 0}, {0, 27, 0}, 2.3f, 0, 10, Caps::Start);
    // Spans exactly from the top of the gallery to the foot of the roof. Being last, its glow
    // reaches no other part.
    b.color(kLampLight).uv(atlas::kGlowing).cylinder({0, 22.6f, 0}, {0, 25, 0}, 1.6f, 8, Caps::None);
    return p.solid({0, -3, 0}, {8, 5, 8}, SolidKind::Stone).solid({}, {4.5f, 25, 4.5f}, SolidKind::Building).build();
}

Prop windmill() {
    PropBuilder p;
    MeshBuilder& b = p.body;
    // The first ring is sunk half a metre, so that a slight slope shows no gap under the wall.
    b.groundShade(3).loft(
        {roundSection(4, -0.5f, 8).colored(kRock), roundSection(3.8f, 1, 8).colored(kSnow), roundSection(2.5f, 11, 8)},
        Caps::None);
    b.color(kTerracotta).lathe({0, 11, 0}, kUp, {{2.4f, 0}, {3, 0}, {2.2f, 2}, {0, 3.4f}}, 8);
    b.color(kBrown).block({0, 0, 3.4f}, {1.4f, 2.4f, 0.7f}).color(kGlass).block({0, 6, 2.7f}, {0.9f, 1.1f, 0.5f});
    // The 25 degree roll sets the sails askew. It holds for everything drawn after it in this
    // function.
    const auto hub = b.at({0, 11.5f, 3.6f}, {0, 0, 25});
    // Each sail hangs to one side of its spar, from 0.1 to 1.8 m. Spars are 8.5 m long on a hub at
    // 11.5, so the tips stay at least 3 m up.
    b.color(kBrown).cylinder({0, 0, -1.5f}, {0, 0, 0.4f}, 0.4f, 6).around(kForward, 4, [&] {
        b.color(kBrown)
            .beam({}, {0, 8.5f, 0}, Vec2(0.25f), Caps::End)
            .color(kCream)
            .box({0.95f, 5.2f, 0}, {1.7f, 6.2f, 0.08f});
    });
    return p.solid({}, {6.4f, 12, 6.4f}, SolidKind::Building).build();
}

Prop radioMast() {
    constexpr int kStages = 6;
    // A corner of the +Z face, where x is 1 or -1. The half width shrinks from 2.6 at the ground
    // to 0.32 at stage 6, 30 m up, where the top pole begins.
    const auto corner = [](int stage, float x) { return Vec3(x, 0, 1) * (2.6f - stage * 0.38f) + kUp * (stage * 5.f); };
    PropBuilder p;
    MeshBuilder& b = p.body;
    for (int stage = 0; stage < kStages; ++stage) {
        b.color(stage % 2 ? kSnow : kRed).around(kUp, 4, [&] {
            b.cylinder(corner(stage, 1), corner(stage + 1, 1), 0.22f, 3, Caps::None);
            // Ends at the opposite corner one stage higher, which gives each face a diagonal
            // brace.
            b.cylinder(corner(stage, 1), corner(stage + 1, -1), 0.13f, 3, Caps::None);
        });
    }
    b.color(kRed)
        .cone({0, 30, 0}, {0, 37, 0}, 0.3f, 0.05f, 3)
        .color(kSnow)
        .cone({0, 24, 0.6f}, {0, 24, 1.6f}, 0.2f, 1.6f, 8);
    // The block is the one solid part and rises to 1.4 m, so the feet of the legs are buried in
    // it.
    return p.solidBlock(kConcrete, {0, -3, 0}, {6, 4.4f, 6}, SolidKind::Stone).build();
}

Prop controlTower() {
    PropBuilder p;
    MeshBuilder& b = p.body;
    addWalls(b, Facade::WhiteFlats, {}, {6, 6}, 4);
    // Heights from here up are fixed and don't follow the number of storeys passed to addWalls.
    b.color(kRed).taper({0, 12.8f, 0}, {6, 6}, {8, 8}, 1.2f).taper({0, 16.4f, 0}, {9, 9}, {3, 3}, 1);
    b.color(kSnow).cone({0, 17.4f, 0}, {0, 22, 0}, 0.15f, 0.05f, 3);
    // Fills the space between the red collar, which ends at 14, and the roof, which starts at
    // 16.4.
    b.color(kGlass).uv(atlas::kGlowing).taper({0, 14, 0}, {7.2f, 7.2f}, {8.4f, 8.4f}, 2.4f);
    return p.solid({}, {6, 17, 6}, SolidKind::Building).build();
}

Prop lookoutTower(Color paint) {
    PropBuilder p;
    MeshBuilder& b = p.body;
    b.around(kUp, 4, [&] {
        b.color(kWood).beam({1.6f, -0.5f, 1.6f}, {1.15f, 6.4f, 1.15f}, Vec2(0.2f), Caps::None);
        b.beam({1.55f, 0.3f, 1.55f}, {-1.3f, 3.9f, 1.3f}, Vec2(0.12f), Caps::None);
    });
    b.color(kSlate).taper({0, 6.3f, 0}, {3.8f, 3.8f}, {0.4f, 0.4f}, 1);
    b.color(paint).uv(atlas::region(Panel::Cladding)).box({0, 4.6f, 0}, {3, 1.2f, 3});
    // One block from the ground to the top of the parapet at 5.2, so nobody walks between the
    // legs.
    return p.solid({}, {2.9f, 5.2f, 2.9f}, SolidKind::Building).build();
}

Prop pavilion(Color roof) {
    PropBuilder p;
    MeshBuilder& b = p.body;
    b.color(kCream).cylinder({}, {0, 0.06f, 0}, 4.4f, 8, Caps::End);
    b.color(kSnow).cylinder({0, 3.6f, 0}, {0, 4, 0}, 4.5f, 8, Caps::Start);
    // The first two points share a height, which makes the flat underside of the eaves.
    b.color(roof).lathe({0, 4, 0}, kUp, {{4.4f, 0}, {5.2f, 0}, {2.2f, 1.3f}, {0.3f, 2.8f}, {0, 4}}, 8);
    // The ellipse serves as a list of eight places. Each column has a post of its own in place of
    // one large solid, so the floor can be walked on.
    for (const Vec2& foot : outline::ellipse(Vec2(4), 8)) {
        b.color(kSnow).cylinder({foot.x, 0, foot.y}, {foot.x, 3.6f, foot.y}, 0.16f, 5, Caps::None);
        p.post({foot.x, 0, foot.y}, 0.16f, 3.6f);
    }
    return p.build();
}

Prop stoneArch() {
    PropBuilder p;
    // Runs along the inside of the opening from left to right, then back over the top.
    const Outline face{{-4, -0.5f},  {-1.6f, -0.5f}, {-1.6f, 3},    {-1, 4.2f}, {0, 4.9f}, {1, 4.2f},
                       {1.6f, 3},    {1.6f, -0.5f},  {4, -0.5f},    {4, 3.4f},  {3, 3.8f}, {2.6f, 5.6f},
                       {0.4f, 7.6f}, {-1, 6.6f},     {-1.8f, 6.8f}, {-4, 4.8f}};
    p.body.color(lerp(kCream, kRock, 0.45f)).groundShade(3).extrudeZ({}, face, 0.9f, 0.1f);
    // Covers x 1.6 to 4 on each side, exactly the legs, and leaves the passage open.
    for (const float x : {-2.8f, 2.8f}) p.solid({x, 0, 0}, {2.4f, 4.5f, 0.9f}, SolidKind::Building);
    return p.build();
}

Prop tent(Color canvas) {
    PropBuilder p;
    p.body.color(canvas.shaded(1.15f))
        .groundShade(2)
        .extrudeZ({}, outline::mirrored({{3.2f, 0}, {2.8f, 1.9f}, {0, 3.6f}}), 8, 0.15f);
    // The entrance is a dark triangle 3 cm in front of the end wall. The solid below fills the
    // tent, so it can't be entered.
    p.body.color(kCharcoal).triangle({1.1f, 0, 4.03f}, {0, 2.7f, 4.03f}, {-1.1f, 0, 4.03f});
    // The poles follow the canvas outline about 5 cm further out, or they would sink into it.
    p.detail.color(canvas.shaded(0.7f)).mirrored([&] {
        for (const float z : {-3.5f, 0.f, 3.5f})
            p.detail.tube({{3.25f, 0, z}, {2.85f, 1.93f, z}, {0, 3.65f, z}}, 0.07f, 3);
    });
    return p.solid({}, {6, 2.8f, 8}, SolidKind::Building).build();
}

Prop windsock() {
    PropBuilder p;
    p.body.color(kSilver).cone({}, {0, 6, 0}, 0.1f, 0.06f, 4, Caps::End);
    std::vector<Ring> sock;
    // The droop grows with the square of the distance: 0.03 m at the second ring and 0.48 m at the
    // last, 2.4 m out, while the radius shrinks from 0.42 to 0.18.
    for (int i = 0; i <= 4; ++i)
        sock.push_back(Ring::acrossX({i * 0.6f, 5.6f - i * i * 0.03f, 0}, outline::ellipse(Vec2(0.42f - i * 0.06f), 6))
                           .colored(i % 2 ? kSnow : kOrange));
    p.body.loft(sock);
    return p.post({}, 0.1f, 6).build();
}

}  // namespace umber::content::props
