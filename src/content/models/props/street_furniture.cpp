/*
 * Builds small street props out of simple shapes, in metres, with the ground at y = 0. Each
 * function fills a `PropBuilder` with coloured shapes, may add a cruder `standIn`, and in most
 * cases ends with a solid box or post that is simpler than what is seen. A colour stays in force
 * for the shapes that follow it, so the order of calls matters. A placement from `at` lasts as
 * long as the variable that holds it, even where nothing reads that variable.
 */
#include "content/models/props/street_furniture.h"

#include "content/kit/palette.h"
#include "content/models/props/plants.h"
#include "content/models/props/scenery_atlas.h"

namespace umber::content::props {
namespace {

using namespace palette;

constexpr Color kIronwork = Color::hex(0x35504f);

// Takes its colour and place from the caller. The back is at -Z, so the sitter looks toward +Z.
void addChair(MeshBuilder& b) {
    b.taper({}, {0.36f, 0.36f}, {0.44f, 0.44f}, 0.45f).block({0, 0.45f, -0.2f}, {0.44f, 0.42f, 0.05f});
}

}  // namespace

// The cloth falls 0.42 m for each metre of reach, then hangs another 0.22 at the front as a hem.
void addAwning(MeshBuilder& b, Vec3 top, float width, float reach, Color stripe) {
    const auto hung = b.at(top);
    const Vec3 half = kRight * width / 2.f, lip(0, -reach * 0.42f, reach), hem = lip - kUp * 0.22f;
    // An odd count gives both ends the stripe colour. A width of 3.1 makes 2 * 2 + 1 = 5.
    const int stripes = int(width / 1.3f) * 2 + 1;
    for (int i = 0; i < stripes; ++i) {
        const Vec3 left = lerp(half, -half, float(i) / stripes), right = lerp(half, -half, (i + 1.f) / stripes);
        b.color(i % 2 ? kSnow : stripe).quad(left + lip, left, right, right + lip);
        b.quad(left + hem, left + lip, right + lip, right + hem);
    }
    // The same two surfaces wound the other way, so that the awning can also be seen from below
    // and behind. One colour is enough there.
    b.color(stripe).quad(-half + lip, -half, half, half + lip).quad(-half + hem, -half + lip, half + lip, half + hem);
}

// Only the upright is solid; the arm and the head hang over the road without blocking it.
Prop streetLamp() {
    PropBuilder p;
    p.detail.color(kIronwork).lathe({}, kUp, {{0.17f, 0}, {0.15f, 0.9f}, {0.085f, 1.1f}, {0.06f, 6}}, 5);
    p.detail.beam({0, 5.95f, 0}, {0, 6.6f, 0.7f}, Vec2(0.09f), Caps::None);
    p.detail.beam({0, 6.58f, 0.66f}, {0, 6.7f, 1.6f}, Vec2(0.09f), Caps::None);
    p.detail.taper({0, 6.6f, 1.9f}, {0.42f, 0.9f}, {0.2f, 0.6f}, 0.18f);
    // This sits directly under the head and takes the glowing texel, so that it lights up at dusk.
    p.detail.color(kLampLight).uv(atlas::kGlowing).taper({0, 6.48f, 1.9f}, {0.2f, 0.5f}, {0.34f, 0.76f}, 0.12f);
    return p.post({}, 0.16f, 6).build();
}

Prop parkLamp() {
    PropBuilder p;
    p.detail.color(kIronwork).lathe({}, kUp, {{0.16f, 0}, {0.07f, 0.7f}, {0.05f, 3.2f}}, 5);
    p.detail.cone({0, 3.7f, 0}, {0, 4, 0}, 0.38f, 0, 4, Caps::Start);
    // The lantern widens upward to 0.28, inside the 0.38 of the cap above it.
    p.detail.color(kLampLight).uv(atlas::kGlowing).cone({0, 3.2f, 0}, {0, 3.7f, 0}, 0.15f, 0.28f, 4, Caps::Start);
    return p.post({}, 0.12f, 3.5f).build();
}

Prop bench() {
    PropBuilder p;
    p.detail.color(kWood).block({0, 0.42f, 0.03f}, {1.8f, 0.06f, 0.5f});
    for (const float y : {0.58f, 0.78f}) p.detail.block({0, y, -0.25f}, {1.8f, 0.15f, 0.05f});
    p.detail.color(kIronwork).mirrored([&] {
        p.detail.block({0.75f, 0, 0.02f}, {0.07f, 0.42f, 0.44f}).block({0.75f, 0, -0.3f}, {0.07f, 0.92f, 0.06f});
    });
    return p.solid({}, {1.8f, 0.8f, 0.55f}).build();
}

Prop litterBin() {
    PropBuilder p;
    p.detail.color(kGreen.shaded(0.8f)).cone({}, {0, 0.8f, 0}, 0.24f, 0.3f, 6, Caps::None);
    p.detail.color(kGunmetal).cone({0, 0.8f, 0}, {0, 0.98f, 0}, 0.33f, 0.2f, 6, Caps::End);
    return p.post({}, 0.28f, 1).build();
}

// The pairs are radius and height, from the ground up; the last radius of 0 closes the top. It has
// no solid, so it does not block movement.
Prop hydrant() {
    PropBuilder p;
    p.detail.color(kRed).lathe({}, kUp, {{0.19f, 0}, {0.12f, 0.12f}, {0.12f, 0.58f}, {0.17f, 0.62f}, {0, 0.82f}}, 5);
    p.detail.color(kSilver).cylinder({-0.22f, 0.45f, 0}, {0.22f, 0.45f, 0}, 0.07f, 4);
    return p.build();
}

Prop postBox() {
    PropBuilder p;
    // Half of the end profile is given and reflected, then drawn out along X.
    p.detail.color(kBlue).extrudeX({}, outline::mirrored({{0.26f, 0.2f}, {0.26f, 1.05f}, {0.14f, 1.25f}}), 0.55f);
    p.detail.color(kGunmetal).block({}, {0.4f, 0.2f, 0.36f});
    // This is 0.54 deep against the box's 0.52, so it stands out by 0.01 at front and back.
    p.detail.color(kSnow).mirrored([&] { p.detail.block({0, 0.85f, 0}, {0.36f, 0.1f, 0.54f}); });
    return p.post({}, 0.3f, 1.25f).build();
}

Prop busShelter() {
    PropBuilder p;
    MeshBuilder& b = p.detail;
    b.color(kRed).box({0, 2.6f, 0.1f}, {4.3f, 0.16f, 1.7f});
    b.color(kGunmetal).mirrored([&] { b.block({1.95f, 0, -0.55f}, {0.1f, 2.55f, 0.1f}); });
    b.color(kWood).block({0, 0.42f, -0.25f}, {3, 0.07f, 0.42f});
    b.color(kGunmetal).block({0, 0.55f, -0.55f}, {3.8f, 1.85f, 0.06f});
    // Moves the origin to the middle of the back wall, so that the half turn puts the second
    // advert on the wall's other face. Turned about the shelter's own origin, it would land at the
    // front.
    const auto back = b.at({0, 1.48f, -0.55f});
    b.color(kWhite).uv(atlas::region(Advert::Cola)).around(kUp, 2, [&] { b.panel({0, 0, 0.05f}, {3.6f, 1.7f}); });
    // Only the strip along the back wall is solid, which leaves the front open to walk into.
    return p.solid({0, 0, -0.45f}, {4, 2.5f, 0.4f}).build();
}

Prop planter(Color bloom) {
    PropBuilder p;
    p.detail.color(kConcrete).groundShade(0.5f).taper({}, {1.8f, 0.8f}, {2, 1}, 0.5f);
    // The soil lies 0.01 above the rim of the tub, so the two surfaces do not flicker against each
    // other.
    p.detail.color(kBrown).tile({0, 0.51f, 0}, {1.8f, 0.8f});
    for (const float x : {-0.45f, 0.45f}) p.put(flowers(bloom, x > 0), {{x, 0.5f, 0}, 0, 0.9f});
    return p.solid({}, {2, 0.7f, 1}).build();
}

Prop parasol(Color cloth) {
    PropBuilder p;
    MeshBuilder& b = p.detail;
    b.color(kSnow).cylinder({0, -0.2f, 0}, {0, 2.6f, 0}, 0.035f, 3, Caps::None);
    // The number of sides has to be even, or two stripes of the same colour would meet where the
    // ring closes.
    const Outline rim = outline::ellipse(Vec2(1.35f), 8);
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const Vec2 from = rim[i], to = rim[(i + 1) % rim.size()];
        const Vec3 left(from.x, 2.2f, from.y), right(to.x, 2.2f, to.y), top(0, 2.7f, 0);
        // Each triangle is drawn with both windings, since the cloth is seen from below as well.
        b.color(i % 2 ? kSnow : cloth).triangle(left, top, right).triangle(right, top, left);
    }
    p.standIn.color(cloth).cone({0, 2.2f, 0}, {0, 2.7f, 0}, 1.4f, 0, 4, Caps::None);
    return p.build();
}

// The pole of the parasol runs down through the table top and serves as its leg.
Prop cafeTable(Color cloth) {
    PropBuilder p;
    p.put(parasol(cloth), {});
    p.detail.color(kSnow).cylinder({0, 0.72f, 0}, {0, 0.77f, 0}, 0.48f, 7, Caps::End);
    p.detail.color(kWood).mirrored([&] {
        // The quarter turn makes the chair face the table; mirroring supplies the one opposite.
        // Neither is covered by the solid post, which has the radius of the table top.
        const auto side = p.detail.at({0.82f, 0, 0}, {0, -90, 0});
        addChair(p.detail);
    });
    return p.post({}, 0.48f, 1).build();
}

// The head end is toward -Z, where the back rest slopes up.
Prop sunLounger(Color cloth) {
    PropBuilder p;
    p.detail.color(kSnow).block({0, -0.1f, 0.1f}, {0.6f, 0.36f, 1.5f});
    p.detail.color(cloth).block({0, 0.26f, 0.3f}, {0.68f, 0.08f, 1.35f});
    p.detail.beam({0, 0.3f, -0.36f}, {0, 0.72f, -0.95f}, {0.68f, 0.08f});
    return p.build();
}

Prop marketStall(Color cloth) {
    PropBuilder p;
    MeshBuilder& b = p.detail;
    b.color(kWood).groundShade(0.9f).block({}, {2.8f, 0.9f, 1.3f});
    // The rear posts end at 2.9 and the front ones at 2.4, to meet the awning: from 2.95 at z =
    // -0.7 it has fallen 0.42 * 1.3 = 0.55 by z = 0.6.
    b.mirrored([&] {
        b.block({1.35f, 0.9f, -0.6f}, {0.08f, 2, 0.08f}).block({1.35f, 0.9f, 0.6f}, {0.08f, 1.5f, 0.08f});
    });
    float x = -0.9f;
    for (const Color produce : {kOrange, kLime, kRed}) {
        b.color(produce).taper({x, 0.9f, 0.1f}, {0.75f, 0.9f}, {0.45f, 0.5f}, 0.24f);
        x += 0.9f;
    }
    addAwning(b, {0, 2.95f, -0.7f}, 3.1f, 1.8f, cloth);
    p.standIn.color(cloth).taper({}, {2.8f, 1.3f}, {3, 1.8f}, 2.6f);
    return p.solid({}, {2.8f, 1.1f, 1.3f}).build();
}

Prop dumpster(Color paint) {
    PropBuilder p;
    p.detail.color(paint).groundShade(1).taper({0, 0.12f, 0}, {1.8f, 0.95f}, {2, 1.15f}, 1.05f);
    // The lid's narrow top is shifted back by 0.35, so that it slopes down toward the front.
    p.detail.color(kCharcoal).taper({0, 1.17f, 0}, {2.06f, 1.2f}, {1.9f, 0.4f}, 0.2f, {0, -0.35f});
    p.detail.block({}, {1.5f, 0.12f, 0.7f});
    return p.solid({}, {2, 1.3f, 1.15f}).build();
}

Prop fountain() {
    PropBuilder p;
    // The basin has its rim at 0.7 and its floor at 0.4, so the water at 0.55 lies between them.
    p.body.color(kCream).groundShade(0.7f).lathe({}, kUp, {{5, 0}, {5, 0.7f}, {4.5f, 0.7f}, {4.5f, 0.4f}, {0, 0.4f}},
                                                 12);
    p.body.lathe(
        {}, kUp,
        {{1, 0.4f}, {0.45f, 1.6f}, {2.3f, 2.2f}, {2.3f, 2.35f}, {0.3f, 2.3f}, {0.25f, 3.3f}, {1.1f, 3.7f}, {0, 3.7f}},
        8);
    p.body.groundShade(1, 0).color(kShallows).patch({0, 0.55f, 0}, outline::ellipse(Vec2(4.5f), 12));
    p.body.patch({0, 2.37f, 0}, outline::ellipse(Vec2(2.1f), 8));
    p.detail.color(lerp(kShallows, kSnow, 0.7f)).around(kUp, 8, [&] {
        // The jets start over the upper bowl and end at 0.5, just under the lower water.
        p.detail.tube({{0, 2.35f, 2}, {0, 2.3f, 2.6f}, {0, 1.6f, 3.1f}, {0, 0.5f, 3.3f}}, 0.05f, 3, 0.12f);
    });
    p.detail.lathe({0, 3.7f, 0}, kUp, {{0.08f, 0}, {0.14f, 0.9f}, {0.45f, 1.1f}, {0, 1.45f}}, 5);
    // Three boxes a third of a half turn apart make a hexagon with corners about 5 m out, close to
    // the round basin.
    for (const float yaw : {0.f, 60.f, 120.f}) p.solid({}, {8.7f, 0.7f, 5}, SolidKind::Stone, yaw);
    return p.post({}, 0.8f, 3.7f).build();
}

Prop railing(float length, Color paint) {
    PropBuilder p;
    // Spans are 2.4 m or longer, unless the whole railing is shorter: 10 m gives 4 spans of 2.5
    // and 5 posts. At least one is kept, because the post positions divide by it.
    const int spans = std::max(1, int(length / 2.4f));
    p.detail.color(paint);
    for (int i = 0; i <= spans; ++i) {
        // Posts start 0.4 below the ground and end 1.1 above it.
        const Vec3 foot(length * (float(i) / spans - 0.5f), -0.4f, 0);
        p.detail.beam(foot, foot + kUp * 1.5f, Vec2(0.11f), Caps::End);
    }
    for (const float y : {0.5f, 0.95f})
        p.detail.beam({-length / 2, y, 0}, {length / 2, y, 0}, {0.06f, 0.11f}, Caps::None);
    p.standIn.color(paint).beam({-length / 2, 0.9f, 0}, {length / 2, 0.9f, 0}, {0.1f, 0.22f}, Caps::None);
    return p.solid({}, {length, 1.05f, 0.2f}).build();
}

Prop trafficSignal() {
    PropBuilder p;
    p.detail.color(kGunmetal).cone({}, {0, 3.1f, 0}, 0.1f, 0.07f, 5, Caps::None);
    p.detail.color(kYellow).box({0, 3.6f, 0}, {0.46f, 1.2f, 0.3f});
    p.detail.color(kInk).panel({0, 3.6f, 0.16f}, {0.38f, 1.1f});
    // In the order of `kSignalLamps`. The dark discs lie 0.03 behind those centres and are
    // slightly smaller than a lamp, so a lit one covers its disc.
    constexpr Color kUnlit[] = {kRed, kYellow, kGreen};
    for (int i = 0; i < 3; ++i)
        p.detail.color(kUnlit[i].shaded(0.5f))
            .polygon(Ring::acrossZ(kSignalLamps[i] - kForward * 0.03f, outline::ellipse(Vec2(0.13f), 6)).points);
    return p.post({}, 0.12f, 4).build();
}

}  // namespace umber::content::props
