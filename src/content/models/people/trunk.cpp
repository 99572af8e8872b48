/*
 * Clothes the trunk and pelvis by laying coloured cuts of one hull over each other, told apart by
 * how far each swells off the surface. modelPelvis and modelTrunk first put the trunk hull and its
 * bone rule in force, then the garment helpers add to that state. The hull, bones and dye last
 * until replaced, so the order of calls matters and several pieces take the dye chosen just before
 * them. Coarse detail leaves most helpers early with a plain shape.
 */
#include "content/models/people/tailor.h"

namespace umber::content {
namespace {

// Height at which trousers end. Tucked tops begin 1 or 2 cm below it, so the two overlap and no
// gap opens at the waist.
constexpr float kWaist = 1.04f;
constexpr float kLoose = 0.014f;  ///< Metres that a jacket stands off the body.

// The two blends meet at 1.14, where both give the spine alone, so the weights have no jump there.
// At 1.07 a point is half hips and half spine, and at 1.22 half spine and half chest.
BoneWeights trunkBones(Vec3 at) {
    return at.y < 1.14f ? blendBones(bone::kHips, bone::kSpine, smoothStep(1, 1.14f, at.y))
                        : blendBones(bone::kSpine, bone::kChest, smoothStep(1.14f, 1.3f, at.y));
}

// addSkirt replaces both the hull and the bone rule, so each entry point must call this before it
// lays anything on the trunk.
void dressTrunk(Tailor& t) {
    t.dress(t.body.trunk, t.byDetail(16, 8, 5));
    t.bonesBy(trunkBones);
}

/// A box on the front or the back of the trunk, which moves as one piece with the place where it is sewn on.
void addPouch(Tailor& t, float y, float angle, Vec3 size, float standOff, float bevel = 0) {
    // standOff reaches the middle of the box, not its inner face. Only the yaw of the surface is
    // followed, which keeps a pouch upright where the body slopes.
    const Vec3 at = t.body.trunk.point(y, angle, standOff);
    const auto placed = t.at(at, {0, yawOf(t.body.trunk.normal(y, angle)), 0});
    // One set of weights, taken at the anchor, serves the whole box. Weighting each corner by its
    // own height would bend it with the spine.
    t.bones(trunkBones(at)).flat().box({}, size, t.fine() ? bevel : 0);
}

/// A band round the neck that is lower and open at the front.
void addCollar(Tailor& t, float height, float gap) {
    // Must stay ahead of the loop: coarse detail has 0 steps, and the angle below divides by that
    // number.
    if (t.coarse()) return;
    const float base = t.body.trunk.top() - 0.028f, radius = t.body.neck.sections[0].halfWidth + 0.014f;
    std::vector<Ring> rings;
    const int steps = t.byDetail(7, 3, 0);
    for (int i = 0; i <= steps; ++i) {
        // Goes from one side of the opening round the back to the other. A gap of 24 runs from 24
        // to 336 degrees and leaves 48 open at the front.
        const float angle = lerp(gap, 360 - gap, float(i) / float(steps));
        const Vec3 out = euler(0, angle, 0) * kForward;
        // out.z is 1 in front and -1 behind, so the foot lies 22 mm below base at the front and as
        // much above it at the nape.
        const Vec3 foot = Vec3(0, base - 0.022f * out.z, -0.006f) + out * radius;
        rings.push_back(
            {{foot - out * 0.012f, foot + out * 0.028f - kUp * 0.008f, foot + out * 0.002f + kUp * height}});
    }
    t.loft(rings);
}

// depth is metres below the trunk's top and width is degrees to each side. With 0.05 and 68 the
// edge lies 50 mm down at the front, 40 mm at 34 degrees, and meets the top at 68.
Edge neckline(const Tailor& t, float depth, float width) {
    const float top = t.body.trunk.top();
    return edgeThrough({{0, top - depth}, {width * 0.5f, top - depth * 0.8f}, {width, top}, {180, top}});
}

Edge scoopedNeck(const Tailor& t, float lowest) {
    const float strap = t.body.trunk.top() - 0.025f;
    return edgeThrough({{0, lowest}, {22.5f, lowest + 0.015f}, {45, strap}, {135, strap}, {180, 1.445f}});
}

// Also serves as the default of modelTrunk, so a new kind of top without a case of its own ends up
// here.
void addLightTop(Tailor& t) {
    const float top = t.body.trunk.top();
    const bool tank = t.look.top == Top::Tank;
    const Edge neck = tank ? scoopedNeck(t, 1.38f) : neckline(t, 0.05f, 68);
    // The waves add up to at most 0.07 either way, so the edge stays within 0.97 and 1.11. The
    // skin laid from the waist to 1.12 therefore fills whatever the tears leave bare.
    const Edge torn(
        [](float angle) { return 1.04f + 0.04f * std::sin(angle * 0.13f) + 0.03f * std::sin(angle * 0.035f + 1); });
    const bool rags = t.look.top == Top::Rags, tucked = t.look.extras.belt;
    if (t.coarse()) return t.dye(Dye::Top).cover({0.96f, top, 0.004f});
    t.dye(Dye::Skin).cover({neck, top});
    if (rags) t.cover({kWaist, 1.12f});
    // Tucked, the edge lies at 1.03, behind the belt that reaches 1.035 and stands further out.
    // Loose, it hangs to 0.96 and flares to 12 mm off the body.
    t.dye(Dye::Top).cover({.from = rags ? torn : Edge(tucked ? kWaist - 0.01f : 0.96f),
                           .to = neck,
                           .swell = 0.004f,
                           .hemmed = !tucked,
                           .flare = tucked ? 0 : 0.008f});
    if (rags) {
        t.dye(Dye::Wound).mark({-0.06f, 1.3f}, outline::ellipse({0.04f, 0.055f}, 5), 0.012f);
        t.dye(Dye::Skin, 0.9f).mark({0.07f, 1.19f}, outline::ellipse({0.042f, 0.03f}, 3), 0.013f);
        t.dye(Dye::Wound).mark({0.04f, 1.27f}, outline::ellipse({0.055f, 0.05f}, 5), 0.012f, true);
    }
    if (t.look.top == Top::Tee) t.dye(Dye::Trim).cover({1.235f, 1.285f, 0.0095f});
}

void addShirt(Tailor& t) {
    t.dye(Dye::Top).cover({kWaist - 0.02f, t.body.trunk.top(), 0.004f});
    t.dye(Dye::Top, 0.82f);
    addCollar(t, 0.036f, 24);
    // A vest stands 12 mm off, further than the strip and pockets below, and would hide most of
    // them.
    if (!t.fine() || t.look.extras.vest) return;
    t.cover({kWaist, 1.46f, 0.007f, {-2.5f, 2.5f}});
    t.bothSides([&](Side) { t.mark({0.085f, 1.32f}, outline::roundedRect({0.07f, 0.07f}, 0, 0), 0.009f); });
}

void addOpenTop(Tailor& t) {
    const bool suit = t.look.top == Top::Suit;
    const float top = t.body.trunk.top(), hem = suit ? 0.92f : 1.005f;
    if (t.coarse()) return t.dye(Dye::Top).cover({0.96f, top, kLoose});
    // Just the front 90 degrees are laid, since the jacket covers the rest. The suit's opening
    // closes at 45 degrees, so a wider one would need a wider arc here.
    t.dye(Dye::Shirt).cover({kWaist - 0.02f, top, 0.003f, {-45, 45}});
    if (suit) {
        t.dye(Dye::Top).cover({.from = hem,
                               .to = edgeThrough({{0, 1.17f}, {22.5f, 1.44f}, {45, top}, {180, top}}),
                               .swell = kLoose,
                               .hemmed = true,
                               .flare = 0.006f});
        t.dye(Dye::Trim).cover({1.2f, 1.47f, 0.008f, {-4, 4}});
        t.dye(Dye::Shirt);
        return addCollar(t, 0.036f, 20);
    }
    // An arc past 180 goes round the back and leaves 30 degrees open in front. The body starts at
    // 1.04 and the hem band ends at 1.042, so they overlap by 2 mm.
    t.dye(Dye::Top).cover({hem + 0.035f, top, kLoose, {15, 345}});
    t.dye(Dye::Trim).cover({hem, hem + 0.037f, kLoose - 0.002f, {15, 345}, true});
    if (t.fine()) t.bothSides([&](Side) { t.cover({hem, 1.46f, kLoose + 0.003f, {11, 17}}); });
    if (!t.look.extras.backpack) {
        t.mark({0, 1.3f}, outline::ellipse(Vec2(0.066f), t.byDetail(10, 5, 0)), kLoose + 0.004f, true);
        if (t.fine())
            t.dye(Dye::Top).mark({0, 1.3f}, {{0, -0.045f}, {0.036f, 0}, {0, 0.045f}, {-0.036f, 0}}, kLoose + 0.007f,
                                 true);
    }
    t.dye(Dye::Top, 0.8f);
    addCollar(t, 0.058f, 42);
}

void addHoodie(Tailor& t) {
    const float top = t.body.trunk.top();
    t.dye(Dye::Top).cover({.from = 0.96f, .to = top, .swell = kLoose, .hemmed = true});
    if (t.coarse()) return;
    t.dye(Dye::Top, 0.8f).ellipsoid({0, top - 0.05f, -0.105f}, {0.105f, 0.075f, 0.062f}, t.byDetail(8, 5, 0));
    addCollar(t, 0.05f, 16);
    t.cover({1.02f, 1.13f, kLoose + 0.005f, {-32, 32}});
    if (t.fine()) t.bothSides([&](Side) { t.dye(Dye::Trim).cover({1.32f, 1.45f, kLoose + 0.004f, {7, 9.5f}}); });
}

void addTrouserTop(Tailor& t) {
    // It sinks away between the legs, which carry the shape of the hips from there down.
    t.dye(Dye::Legs).cover({.from = t.body.trunk.bottom(), .to = 0.96f, .flare = -0.012f});
    if (!t.coarse()) t.cover({0.96f, kWaist});
    if (t.look.extras.belt && !t.coarse()) {
        t.dye(Dye::Gear).cover({0.992f, 1.035f, 0.011f});
        if (t.fine()) t.dye(Dye::Metal).mark({0, 1.013f}, outline::roundedRect({0.05f, 0.036f}, 0, 0), 0.015f);
        t.dye(Dye::Gear, 0.85f);
        addPouch(t, 0.99f, 125, {0.07f, 0.085f, 0.04f}, 0.022f);
    }
}

void addSkirt(Tailor& t) {
    const Hull skirt{0,
                     0.14f,
                     {{0.62f, 0.225f, 0.15f, -0.165f, Detail::Coarse},
                      {0.8f, 0.205f, 0.125f, -0.148f, Detail::Medium},
                      {0.96f, 0.176f, 0.096f, -0.133f, Detail::Coarse}}};

    t.bonesBy([](Vec3 at) {
        // The pull of the thighs grows from none at 0.98 to 0.9 at 0.7 and is shared out across x.
        // In the middle at height 0.84 that gives the hips 0.55 and each thigh 0.225, and the sum
        // is 1 everywhere.
        const float follow = 0.9f * smoothStep(0.98f, 0.7f, at.y), right = smoothStep(-0.07f, 0.07f, at.x);
        return BoneWeights{{bone::kHips, bone::on(kLeftSide, bone::kThigh), bone::on(kRightSide, bone::kThigh)},
                           {1 - follow, follow * (1 - right), follow * right, 0}};
    });
    // From here on cuts land on the skirt, so the trouser top must already be laid.
    t.dress(skirt, t.byDetail(16, 8, 5));
    t.dye(Dye::Legs).cover({skirt.bottom(), skirt.top()});
}

void addVest(Tailor& t) {
    t.dye(Dye::Gear).cover(
        {.from = 1.09f, .to = scoopedNeck(t, 1.41f), .swell = 0.012f, .hemmed = true, .flare = 0.014f});
    if (t.coarse()) return;
    t.dye(Dye::Gear, 0.78f);
    for (const float angle : {-24.f, 0.f, 24.f}) {
        if (t.fine()) addPouch(t, 1.17f, angle, {0.062f, 0.1f, 0.04f}, 0.038f);
    }
    t.dye(Dye::Trim).mark({0, 1.345f}, outline::roundedRect({0.12f, 0.04f}, 0, 0), 0.023f);
    // Written past 180 so that the band crosses the middle of the back as one arc.
    t.cover({1.325f, 1.375f, 0.021f, {157.5f, 202.5f}});
}

void addBackpack(Tailor& t) {
    t.dye(Dye::Gear);
    addPouch(t, 1.27f, 180, {0.23f, 0.28f, 0.13f}, 0.06f, 0.035f);
    if (t.coarse()) return;
    t.dye(Dye::Trim);
    // Its middle is 0.13 off the body and the pack's outer face 0.125, so the pocket is half sunk
    // and shows 25 mm.
    addPouch(t, 1.265f, 180, {0.15f, 0.1f, 0.04f}, 0.13f);
    t.dye(Dye::Gear, 0.8f).bothSides([&](Side) {
        // 22 mm clears a jacket at 14 mm and its raised front edges at 17 mm.
        t.cover({1.2f, 1.485f, kLoose + 0.008f, {30, 44}});
        t.cover({1.39f, 1.485f, kLoose + 0.008f, {136, 150}});
    });
}

void addTrinkets(Tailor& t) {
    const Extras& extras = t.look.extras;

    if (extras.badge) t.dye(Dye::Metal).mark({-0.085f, 1.37f}, outline::ellipse({0.022f, 0.026f}, 5), 0.013f);
    if (!extras.chain) return;
    t.dye(Dye::Metal)
        .stroke({{-0.06f, 1.465f, 0.014f},
                 {-0.04f, 1.385f, 0.01f},
                 {0, 1.35f, 0.006f},
                 {0.04f, 1.385f, 0.01f},
                 {0.06f, 1.465f, 0.014f}},
                0.022f);
    // Lies 1 mm above the chain, so that it wins where they overlap at 1.35.
    t.mark({0, 1.33f}, outline::ellipse(Vec2(0.022f), 6), 0.023f);
}

}  // namespace

void modelPelvis(Tailor& t) {
    dressTrunk(t);
    addTrouserTop(t);
    if (t.look.bottom == Bottom::Skirt) addSkirt(t);
}

void modelTrunk(Tailor& t) {
    dressTrunk(t);
    switch (t.look.top) {
        case Top::Shirt: addShirt(t); break;
        case Top::Jacket:
        case Top::Suit: addOpenTop(t); break;
        case Top::Hoodie: addHoodie(t); break;
        default: addLightTop(t);
    }
    if (t.look.extras.vest) addVest(t);
    if (t.look.extras.backpack) addBackpack(t);
    if (!t.coarse()) addTrinkets(t);
}

}  // namespace umber::content
