/*
 * Builds hair and headgear as shells and strands over the head hull, through a Tailor that
 * remembers the dressed hull and the dye from call to call. modelHair and modelHat each dress the
 * head first, because covers wrap the hull dressed last. The hat decides how much hair is made:
 * none under a helmet, all of it with a headband, and under the others a low shell plus any bob or
 * ponytail. Angles are degrees around the head, 0 at the face and 180 at the nape.
 */
#include "content/models/people/tailor.h"

namespace umber::content {
namespace {

// Equals the top of the head hull, so a cover that ends here closes over the skull.
constexpr float kCrown = 1.8f;

// The edge drops to 1.66 at 80 degrees for the sideburn, then rises to 1.682 at 90 to clear the
// ear, whose top is at 1.648 + 0.031 = 1.679.
Edge shortHairline() {
    return edgeThrough({{0, 1.742f},
                        {45, 1.742f},
                        {67, 1.705f},
                        {80, 1.66f},
                        {90, 1.682f},
                        {112, 1.665f},
                        {135, 1.61f},
                        {180, 1.592f}});
}

/// Swept to one side over the brow.
Edge fringedHairline(float sides, float nape) {
    const Edge even = edgeThrough({{0, 1.73f}, {45, 1.715f}, {68, 1.665f}, {90, sides}, {135, nape}, {180, nape}});
    // Lifts the edge by 24 mm at -22 degrees, fading to nothing at -46 and 2, so the sweep is on
    // one side. Its peak of about 1.747 must stay below 1.755, where modelHead ends the skin under
    // hair. The lambda holds a copy of the even edge because it outlives this call.
    return Edge([even](float angle) { return even.at(angle) + 0.024f * std::max(1 - std::abs(angle + 22) / 24, 0.f); });
}

/// A pointed lock that grows from the scalp.
void addLock(Tailor& t, float y, float angle, Vec3 reach, float radius) {
    // Sunk 8 mm into the scalp so that no gap shows at the foot. The middle point is pushed out
    // along the normal, which bows the lock.
    const Vec3 root = t.body.head.point(y, angle, -0.008f);
    const Vec3 swell = root + reach * 0.45f + t.body.head.normal(y, angle) * 0.014f;
    t.tube({root, swell, root + reach}, radius * 1.3f, 4, 0.002f);
}

// Five locks stand at -42 to 42 degrees, the outer ones shorter, and all lean to the same side
// because the sideways reach runs from 0.014 to 0.038.
void addQuiff(Tailor& t) {
    for (int i = -2; i <= 2; ++i) {
        const auto across = float(i);
        t.dye(Dye::Hair, i % 2 ? 0.9f : 1);
        addLock(t, 1.772f, across * 21, {0.026f + across * 0.006f, 0.062f - std::abs(across) * 0.008f, 0.034f}, 0.03f);
    }
    // These sweep back from the crown in the full hair shade that the last pass above leaves set.
    for (const float angle : {-120.f, 0.f, 120.f}) addLock(t, 1.793f, angle, {0.012f, 0.042f, -0.05f}, 0.036f);
}

void addSpikes(Tailor& t) {
    for (int i = 0; i < 11; ++i) {
        // Turning by the golden angle scatters the spikes without visible rows: 0, 137.5, 275,
        // then 52.5 degrees, while the height sinks from 1.797 to 1.752.
        const float angle = float(i) * 137.5f, y = 1.797f - 0.0045f * float(i);
        t.dye(Dye::Hair, i % 2 ? 0.88f : 1);
        addLock(t, y, angle, t.body.head.normal(y, angle) * 0.055f + Vec3(0, 0.03f, -0.012f), 0.028f);
    }
}

/// A lock that sweeps across the brow, and one that frames each cheek.
void addFringe(Tailor& t) {
    // Path points are angle and height. The first is buried 16 mm in the skull and the rest float
    // 8 mm above it, so a strand grows out of the hair and then lies over it.
    const auto strand = [&](std::initializer_list<Vec2> path, float radius) {
        std::vector<Vec3> points;
        for (const Vec2 spot : path)
            points.push_back(t.body.head.point(spot.y, spot.x, points.empty() ? -0.016f : 0.008f));
        t.tube(points, radius, 4, 0.003f);
    };
    t.dye(Dye::Hair);
    strand({{-55, 1.77f}, {-12, 1.762f}, {32, 1.732f}, {60, 1.685f}}, 0.028f);
    t.bothSides([&](Side) { strand({{58, 1.765f}, {66, 1.715f}, {70, 1.66f}, {68, 1.6f}}, 0.024f); });
}

/// Hair that hangs to the jaw, clear of the cheeks and the neck.
void addBob(Tailor& t) {
    const Hull curtain{0,
                       0.1f,
                       {{1.55f, 0.085f, 0.08f, -0.095f, Detail::Coarse},
                        {1.58f, 0.115f, 0.11f, -0.128f, Detail::Medium},
                        {1.66f, 0.122f, 0.12f, -0.138f},
                        {1.735f, 0.108f, 0.11f, -0.122f, Detail::Coarse}}};
    t.dress(curtain, t.byDetail(14, 8, 5));
    // Leaves the face open from -58 to 58 degrees, as 302 is -58 the other way round. The dye is
    // the one addHair set.
    t.cover({.from = 1.55f, .to = 1.735f, .arc = {58, 302}});
    // The curtain must give way to the head again, or the dark lining below would wrap the curtain
    // instead of the scalp.
    t.dressHead();
    if (!t.coarse()) t.dye(Dye::Hair, 0.6f).cover({1.55f, 1.71f, 0.004f, {68, 292}, false, 0.02f, 8});
}

void addPonytail(Tailor& t) {
    const auto ring = [&](float y, float z, float radius) {
        return Ring::acrossY({0, y, z}, outline::ellipse({radius, radius * 0.9f}, t.byDetail(7, 4, 3)));
    };
    if (t.coarse()) return void(t.loft({ring(1.76f, -0.15f, 0.045f), ring(1.48f, -0.16f, 0.01f)}));
    t.loft({ring(1.79f, -0.15f, 0.012f), ring(1.76f, -0.168f, 0.04f), ring(1.68f, -0.188f, 0.047f),
            ring(1.57f, -0.172f, 0.03f), ring(1.47f, -0.18f, 0.003f)});
    // The tie starts by the scalp, about 0.106 behind the middle here, so its near end is hidden
    // in the hair shell.
    t.dye(Dye::Trim).cylinder({0, 1.745f, -0.108f}, {0, 1.76f, -0.142f}, 0.027f, t.byDetail(6, 4, 3), Caps::None);
}

void addHair(Tailor& t, bool underHat) {
    const Hair style = t.look.hair;
    if (style == Hair::Bald) return;
    const bool longer = style == Hair::Bob || style == Hair::Ponytail || style == Hair::Bun;
    // Under a hat the shell thins to 8 mm, outside coarse detail, to lie inside a cap's 18 mm.
    // Coarse comes first because its shell has to stand in for the locks left out.
    const float swell = t.coarse() ? 0.02f : style == Hair::Cropped || underHat ? 0.008f : 0.016f;
    const Edge hairline = longer ? fringedHairline(style == Hair::Bob ? 1.66f : 1.675f, 1.6f) : shortHairline();
    t.dye(Dye::Hair).cover(
        {.from = hairline, .to = underHat ? 1.755f : kCrown, .swell = swell, .hemmed = true, .flare = -swell * 0.35f});

    if (style == Hair::Bob) addBob(t);
    if (style == Hair::Ponytail) addPonytail(t);
    // Bob and ponytail hang below a hat and are already made; what follows would pierce the hat or
    // be lost at coarse detail.
    if (underHat || t.coarse()) return;
    if (style == Hair::Afro)
        t.dye(Dye::Hair).ellipsoid({0, 1.755f, -0.04f}, {0.155f, 0.13f, 0.145f}, t.byDetail(12, 6, 0));
    if (longer && t.fine()) addFringe(t);
    if (style == Hair::Bun) t.sphere({0, 1.805f, -0.085f}, 0.052f, t.byDetail(8, 5, 4));
    if (style == Hair::Quiff) t.fine() ? addQuiff(t) : addLock(t, 1.765f, 0, {0.02f, 0.07f, 0.02f}, 0.06f);
    if (style == Hair::Spiky && t.fine()) addSpikes(t);
}

/// A peak toward the front, or the back when `way` is -1.
void addPeak(Tailor& t, float y, float way, float reach, float droop) {
    if (t.coarse()) return;
    // Both placements stay in named variables so that they still hold for the extrusion; the
    // second is relative to the first, so the peak droops outward at the back as well.
    const auto turned = t.at({0, y, 0}, {0, way > 0 ? 0 : 180, 0});
    const auto tipped = t.at({0, 0, 0.07f}, {droop, 0, 0});
    t.flat().extrudeY({}, outline::mirrored({{0.098f, -0.01f}, {0.088f, reach * 0.65f}, {0.045f, reach}}), 0.01f);
}

void addHelmet(Tailor& t) {
    const Edge rim = edgeThrough({{0, 1.716f}, {45, 1.712f}, {68, 1.68f}, {90, 1.645f}, {180, 1.625f}});
    t.dye(Dye::Hat).cover({.from = rim, .to = kCrown, .swell = 0.026f, .hemmed = true, .flare = 0.008f});
    if (t.coarse()) return;
    t.dye(Dye::Dark).cover({1.735f, 1.755f, 0.036f});
    t.dye(Dye::Gear).flat().box({0, 1.765f, 0.118f}, {0.135f, 0.046f, 0.04f}, t.fine() ? 0.012f : 0);
    // One millimetre in front of the box, whose face is at 0.118 + 0.02 = 0.138, so the two
    // surfaces do not flicker.
    t.dye(Dye::Trim).panel({0, 1.765f, 0.139f}, {0.108f, 0.024f}).smooth();
    if (t.fine() && !t.look.extras.mask)
        t.bothSides([&](Side) { t.dye(Dye::Dark).cover({1.53f, 1.68f, 0.003f, {70, 78}}); });
}

void addPeakedCap(Tailor& t) {
    const auto ring = [&](float y, float radius, float tilt) {
        Ring level = Ring::acrossY({0, y, -0.002f}, outline::ellipse({radius, radius * 1.12f}, t.byDetail(12, 7, 5)));
        // Shears the ring so its front rises: a tilt of 0.16 lifts the front of the widest ring by
        // about 24 mm.
        for (Vec3& point : level.points) point.y += tilt * point.z;
        return level;
    };
    t.dye(Dye::Dark).loft({ring(1.722f, 0.113f, 0.03f), ring(1.757f, 0.112f, 0.03f)}, Caps::None);
    // addPeak sets no dye, so it has to come while the band's dark one is set. The crown then
    // starts from the same ring that ends the band, which leaves no gap.
    addPeak(t, 1.735f, 1, 0.105f, 14);
    t.dye(Dye::Hat).loft({ring(1.757f, 0.112f, 0.03f), ring(1.803f, 0.138f, 0.16f), ring(1.826f, 0.1f, 0.16f)},
                         Caps::End);
    if (!t.coarse()) t.dye(Dye::Metal).ellipsoid({0, 1.785f, 0.138f}, {0.018f, 0.022f, 0.008f}, 4);
}

void addHat(Tailor& t) {
    const Edge tilted = edgeThrough({{0, 1.728f}, {180, 1.685f}});
    t.dye(Dye::Hat);
    switch (t.look.hat) {
        case Hat::None: return;
        case Hat::Helmet: return addHelmet(t);
        case Hat::PeakedCap: return addPeakedCap(t);
        case Hat::Headband:
            return t.cover(
                {edgeThrough({{0, 1.716f}, {180, 1.675f}}), edgeThrough({{0, 1.746f}, {180, 1.705f}}), 0.012f});
        case Hat::Cap:
        case Hat::BackwardCap:
            t.cover({.from = tilted, .to = kCrown, .swell = 0.018f, .hemmed = true});
            if (t.fine()) t.dye(Dye::White).mark({0, 1.757f}, outline::ellipse({0.02f, 0.014f}, 6), 0.021f);
            t.dye(Dye::Hat, 0.75f);
            // The backward peak sits 40 mm lower because the cap's edge slopes from 1.728 in front
            // to 1.685 behind.
            return t.look.hat == Hat::Cap ? addPeak(t, 1.738f, 1, 0.14f, 7) : addPeak(t, 1.698f, -1, 0.15f, 10);
        case Hat::Beanie:
            t.cover({.from = tilted, .to = kCrown, .swell = 0.034f, .flare = -0.022f});
            return t.dye(Dye::Hat, 0.78f)
                .cover({edgeThrough({{0, 1.716f}, {180, 1.66f}}),
                        edgeThrough({{0, 1.752f}, {180, 1.7f}}),
                        0.024f,
                        {-180, 180},
                        true});
        case Hat::Brimmed:
            t.lathe({0, 1.73f, -0.004f}, {0, 1, -0.1f},
                    {{0.09f, 0}, {0.2f, -0.008f}, {0.2f, -0.008f}, {0.122f, 0.012f}, {0.104f, 0.095f}, {0, 0.105f}},
                    t.byDetail(12, 7, 4));
            // The ribbon keeps about 3 mm outside the crown: 0.125 against 0.122 at its foot.
            if (t.fine())
                t.dye(Dye::Trim).lathe({0, 1.73f, -0.004f}, {0, 1, -0.1f}, {{0.125f, 0.011f}, {0.119f, 0.04f}}, 12);
    }
}

}  // namespace

void modelHair(Tailor& t) {
    t.dressHead();
    // A headband leaves the crown bare, so the hair is made in full.
    if (t.look.hat != Hat::Helmet) addHair(t, t.look.hat != Hat::None && t.look.hat != Hat::Headband);
}

void modelHat(Tailor& t) {
    t.dressHead();
    addHat(t);
}

}  // namespace umber::content
