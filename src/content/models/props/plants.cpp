/*
 * Builds outdoor props as plain data from cones, leaf sheets and uneven faceted balls. Trees fill
 * `detail` for close views and a much coarser `standIn` for far ones, then add an upright post for
 * the trunk and crowns for the leaves. The seed acts through a Random that is drawn from in
 * sequence and through the hash in addLump, so adding or moving a draw changes the parts that
 * follow. Colour rules and `at` frames stay in force on a builder, which makes the order of calls
 * matter.
 */
#include "content/models/props/plants.h"

#include "content/kit/noise.h"
#include "content/kit/palette.h"
#include "engine/math/random.h"

namespace umber::content::props {
namespace {

using namespace palette;

/// Foliage is deep and cool underneath and sunlit on top.
MeshBuilder::ColorRule foliage(Color leaves, float bottom, float top) {
    return [=](Vec3 position, Vec3) {
        return lerp(lerp(leaves, kPine, 0.25f).shaded(0.85f), lerp(leaves, kYellow, 0.16f).shaded(1.1f),
                    inverseLerp(bottom, top, position.y));
    };
}

/// A sheet that shows from both sides and is lit alike on each, as thin leaves are.
void addLeaf(MeshBuilder& b, Vec3 root, Vec3 side, Vec3 tip) {
    b.add(Mesh({
        .positions = {root - side, tip, root + side},
        .colors = {kWhite.shaded(0.8f), kWhite, kWhite.shaded(0.8f)},
        .indices = {0, 1, 2, 2, 1, 0},
    }));
}

// The middle is raised by `lift` and the tip hangs 0.38 of the length below that: with length 3
// and lift 0.35 the middle is at y 0.35 and the tip at -0.79. Both triangles are added in both
// windings, so the frond shows from below too.
void addFrond(MeshBuilder& b, float length, float lift) {
    const Vec3 mid(0, lift, length * 0.45f), tip(0, lift - length * 0.38f, length);
    const Vec3 edge = mid + Vec3(length * 0.16f, -length * 0.1f, 0);
    b.mirrored(
        [&] { b.triangle({}, mid, edge).triangle(mid, tip, edge).triangle({}, edge, mid).triangle(mid, edge, tip); });
}

}  // namespace

// Stacks rings from the bottom pole to the top one and joins neighbours with triangles. Points
// between the poles swell by a hashed factor of 0.88 to 1.12 times `radii`. A pole ring holds
// `sides` copies of one point and takes a fixed 0.92, as a hashed swell would pull the copies
// apart.
void addLump(MeshBuilder& b, Vec3 center, Vec3 radii, int sides, std::uint32_t seed) {
    const int bands = sides > 5 ? 4 : 3;
    std::vector<Ring> rings(bands + 1);
    for (int band = 0; band <= bands; ++band) {
        const bool pole = band == 0 || band == bands;
        const float spread = pole ? 0 : std::sin(kPi * band / bands), height = -std::cos(kPi * band / bands);
        for (int i = 0; i < sides; ++i) {
            // Half a step more per band staggers the rings: with 6 sides the points are 60 degrees
            // apart and each ring is turned 30 degrees from the one below.
            const float angle = 2 * kPi * (i + band * 0.5f) / sides;
            const float swell = pole ? 0.92f : 0.88f + 0.24f * noise::hash(band, i, seed);
            rings[band].points.push_back(center + Vec3(std::cos(angle) * spread, height, std::sin(angle) * spread) *
                                                      radii * swell);
        }
    }
    // Quads between staggered rings would be warped, so each is made of two facets.
    for (int band = 1; band <= bands; ++band) {
        const auto &low = rings[band - 1].points, &high = rings[band].points;
        for (int i = 0, next = 1; i < sides; ++i, next = (i + 1) % sides)
            b.triangle(low[i], high[i], low[next]).triangle(low[next], high[i], high[next]);
    }
}

Prop leafyTree(Color leaves, std::uint32_t seed) {
    Random random(seed);
    PropBuilder p;
    p.detail.color(kBark).groundShade(1.5f).lathe({}, kUp, {{0.34f, -0.5f}, {0.2f, 0.6f}, {0.15f, 4}}, 5);
    for (int i = 0; i < 3; ++i) {
        // Each bough starts at its own multiple of 120 degrees and strays by at most 60, so
        // neighbours stay at least 60 degrees apart.
        const Vec3 out = euler(0, i * 120 + random.range(0, 60), 0) * kForward * random.range(1.2f, 1.6f);
        const Vec3 center = out + kUp * random.range(4, 4.9f);
        p.detail.color(kBark).cone({0, 2.3f, 0}, center, 0.12f, 0.06f, 3, Caps::None);
        addLump(p.detail.colorBy(foliage(leaves, 3, 6.6f)), center, Vec3(1.5f, 1.2f, 1.5f) * random.range(0.9f, 1.15f),
                5, random.next());
    }
    addLump(p.detail, {0, 5.7f, 0}, {2, 1.7f, 2}, 6, random.next());
    // From afar one four-sided ball replaces the boughs and the top. The camera's crown takes the
    // same 2.9 and 2.3 as that ball, so change them together.
    p.standIn.color(kBark).cone({0, -0.5f, 0}, {0, 5, 0}, 0.36f, 0, 3, Caps::None);
    addLump(p.standIn.colorBy(foliage(leaves, 3, 6.6f)), {0, 5.1f, 0}, {2.9f, 2.3f, 2.9f}, 4, seed);
    return p.post({}, 0.25f, 4).crown({0, 5, 0}, 2.9f, 2.3f).build();
}

Prop pineTree(std::uint32_t seed) {
    Random random(seed);
    const float height = random.range(10, 11.5f);
    const Color needles = lerp(kPine, kLeaf, random.range(0, 0.35f));
    PropBuilder p;
    p.detail.color(kBark).cone({0, -0.6f, 0}, {0, 4, 0}, 0.32f, 0.18f, 5, Caps::None);
    p.detail.colorBy(foliage(needles, 2, height));
    for (int tier = 0; tier < 4; ++tier) {
        // For a height of 10 the tiers start at 3.3, 4.6, 5.9 and 7.2. Each is 2.9 tall, so they
        // overlap and the last ends at 10.1. `turned` is not read again but holds the frame, so it
        // must live until the cone is added.
        const auto turned =
            p.detail.at({0, lerp(3.3f, height - 2.8f, tier / 3.f), 0}, {random.range(-4, 4), tier * 27.f, 0});
        p.detail.cone({}, {0, 2.9f, 0}, 2.5f - tier * 0.45f, 0, 7, Caps::Start);
    }
    p.standIn.color(kBark).cone({0, -0.6f, 0}, {0, 6, 0}, 0.4f, 0, 3, Caps::None);
    p.standIn.colorBy(foliage(needles, 2, height)).cone({0, 3, 0}, {0, height, 0}, 2.6f, 0, 5, Caps::None);
    // The cone of needles, as a broad ball below and a narrow one above.
    p.crown({0, 4.8f, 0}, 2.7f, 2).crown({0, (6.5f + height) / 2, 0}, 1.7f, (height - 6.5f) / 2 + 0.6f);
    return p.post({}, 0.28f, 4).build();
}

Prop palmTree(std::uint32_t seed) {
    Random random(seed);
    const Vec3 crown(0, random.range(6.5f, 8), random.range(0.6f, 1.5f));
    const Color trunk = lerp(kWood, kKhaki, 0.4f);
    PropBuilder p;
    for (int i = 0; i < 5; ++i) {
        // Squaring t bends the trunk: for a crown 7 m up and 1 m out, the halfway point is 3.3 m
        // up but only 0.25 m out, which keeps the lower trunk near its upright post.
        const auto along = [&](float t) { return Vec3(0, lerp(-0.4f, crown.y, t), crown.z * t * t); };
        p.detail.color(trunk.shaded(i % 2 ? 0.88f : 1));
        // Each piece runs 5 percent into the next to hide the joint, and widens upward before the
        // next starts narrower, which leaves a ridge at each joint.
        p.detail.cone(along(i / 5.f), along((i + 1.05f) / 5), 0.22f - i * 0.018f, 0.26f - i * 0.022f, 5, Caps::None);
    }
    p.standIn.color(trunk).cone({}, crown, 0.3f, 0.15f, 3, Caps::None);
    // From here on both builders work relative to the crown, while the post and the crown ball
    // below are still given from the foot of the tree.
    const auto top = p.detail.at(crown), farTop = p.standIn.at(crown);
    p.detail.color(kLeaf).around(kUp, 6, [&] { addFrond(p.detail, random.range(3, 3.7f), 0.35f); });
    // Applies on top of the crown's frame and turns the upper fronds by 30 degrees. With lift 1.2
    // their tips end 0.21 above the crown, over the drooping lower ones.
    const auto offset = p.detail.at({}, {0, 30, 0});
    p.detail.color(lerp(kLeaf, kLime, 0.5f)).around(kUp, 4, [&] { addFrond(p.detail, 2.6f, 1.2f); });
    addLump(p.detail.color(kBrown), {0, -0.25f, 0}, Vec3(0.42f), 4, seed);
    p.standIn.color(kLeaf).around(kUp, 6, [&] {
        const Vec3 left(-0.7f, 0.5f, 0.5f), right(0.7f, 0.5f, 0.5f), tip(0, -0.7f, 3.4f);
        p.standIn.triangle(left, tip, right).triangle(right, tip, left);
    });
    // The fronds spread about 3.5 m and droop under the crown.
    return p.post({}, 0.25f, 3.5f).crown(crown - kUp * 0.4f, 3.4f, 1.1f).build();
}

Prop bush(Color leaves, std::uint32_t seed) {
    PropBuilder p;
    p.detail.colorBy(foliage(leaves, 0, 1.2f));
    addLump(p.detail, {0, 0.45f, 0}, {0.95f, 0.8f, 0.95f}, 5, seed);
    addLump(p.detail, {0.75f, 0.3f, 0.3f}, {0.65f, 0.55f, 0.65f}, 4, seed + 1);
    return p.build();
}

Prop hedge(float length) {
    PropBuilder p;
    p.detail.colorBy(foliage(kLeaf.shaded(0.9f), 0, 1.2f));
    p.detail.extrudeX({}, outline::mirrored({{0.42f, 0}, {0.48f, 0.8f}, {0.28f, 1.05f}}), length);
    return p.solid({}, {length, 1, 0.9f}).build();
}

Prop grassTuft(Color color, std::uint32_t seed) {
    Random random(seed);
    // The leaves are shaded in white in a builder of their own, so that one `add` can tint the
    // whole tuft at the end.
    MeshBuilder blades;
    for (const float x : {-0.25f, 0.25f}) {
        const auto root = blades.at({x, 0, random.range(-0.2f, 0.2f)}, {0, x * 120, 0});
        blades.around(kUp, 3, [&] {
            addLeaf(blades, {0, -0.08f, 0.05f}, {0.07f, 0, 0}, {0, random.range(0.25f, 0.5f), 0.22f});
        });
    }
    PropBuilder p;
    p.detail.add(*blades.build(), color);
    return p.build();
}

Prop flowers(Color bloom, std::uint32_t seed) {
    Random random(seed);
    PropBuilder p;
    p.put(grassTuft(kLeaf, seed), {});
    p.detail.around(kUp, 5, [&] {
        // The bloom is a cone that opens upward and leans outward. Its stem narrows down to a
        // point on the ground at 0.7 of the head's distance from the middle.
        const Vec3 head(0, random.range(0.28f, 0.46f), random.range(0.12f, 0.42f));
        p.detail.color(bloom).cone(head - kUp * 0.05f, head + kUp * 0.07f + flattened(head) * 0.12f, 0, 0.1f, 5,
                                   Caps::End);
        p.detail.color(kLeaf).cone(head - kUp * 0.04f, flattened(head) * 0.7f, 0.05f, 0, 3, Caps::None);
    });
    return p.build();
}

// The box starts 0.5 below ground and ends at 1.3, a little under the big lump's top at about
// 1.46.
Prop boulder(std::uint32_t seed) {
    const auto stone = [](Vec3 position, Vec3) { return kRock.shaded(lerp(0.75f, 1.15f, position.y / 1.4f)); };
    PropBuilder p;
    addLump(p.detail.colorBy(stone), {0, 0.4f, 0}, {1.5f, 1.15f, 1}, 6, seed);
    addLump(p.detail, {1.2f, 0.05f, 0.55f}, {0.55f, 0.4f, 0.5f}, 4, seed + 1);
    p.standIn.colorBy(stone).cone({0, -0.4f, 0}, {0, 1.3f, 0}, 1.6f, 0.6f, 4, Caps::End);
    return p.solid({0, -0.5f, 0}, {2.2f, 1.8f, 1.4f}, SolidKind::Stone).build();
}

}  // namespace umber::content::props
