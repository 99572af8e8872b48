/*
 * Models the arms, hands, legs and shoes of a figure, partly as shells over its hulls and partly
 * as free lofts. Measures are in metres for the right side of the unposed figure, with the ground
 * at Y 0; the left side comes from mirroring, and `side` mainly picks the bones. The tailor works
 * like a pen with a memory: the hull, bone rule and dye set last apply to whatever is laid next,
 * so they have to be set before the geometry that needs them.
 */
#include "content/models/people/tailor.h"

namespace umber::content {
namespace {

using namespace bone;

/// Hands over from `upper` to the bone below it within `reach` metres of their joint.
MeshBuilder::BoneRule hinge(int upper, float reach) {
    // Relies on the lower bone following `upper` in the index. The edges run downward, so the
    // lower bone gains weight as Y falls: for the elbow at 1.13 with a reach of 0.055, all is
    // upper arm above 1.185, half and half at 1.13, and all forearm below 1.075.
    return [upper, reach, y = joint(upper + 1).y](Vec3 at) {
        return blendBones(upper, upper + 1, smoothStep(y + reach, y - reach, at.y));
    };
}

// The angle is in degrees but the sine takes radians, so one wave spans about 90 degrees. Four
// waves fit round the limb almost exactly, which lets the two ends of the edge meet at the back.
Edge tornEdge(float y) {
    return Edge([y](float angle) { return y + 0.035f * std::sin(angle * 0.07f + 1); });
}

void addArm(Tailor& t, Side side) {
    const Hull& arm = t.body.arm;
    const Top top = t.look.top;
    t.dress(arm, t.byDetail(8, 5, 3));
    t.bonesBy(hinge(on(side, kArm), 0.055f));
    if (top == Top::Tank) return t.dye(Dye::Skin).cover({arm.bottom(), arm.top()});

    // A vest lengthens the sleeves of any top that gets this far, even a tee.
    const bool full = top == Top::Jacket || top == Top::Hoodie || top == Top::Suit || t.look.extras.vest;
    const float cuff = full ? (top == Top::Jacket ? 1.0f : 0.9f) : t.coarse() ? 1.13f : 1.25f;
    const float swell = t.coarse() ? 0.016f : full ? 0.008f : 0.005f;
    // Skin runs on under the sleeve so that no gap opens at the cuff. A torn cuff rises up to
    // 0.035 above its nominal height, hence the wider overlap of 0.04.
    t.dye(Dye::Skin).cover({arm.bottom(), cuff + (top == Top::Rags ? 0.04f : 0.005f)});
    t.dye(Dye::Top).cover({.from = top == Top::Rags ? tornEdge(cuff) : cuff,
                           .to = arm.top(),
                           .swell = swell,
                           .hemmed = !full,
                           .flare = 0.003f});
    if (t.coarse() || !full) return;
    t.dye(top == Top::Jacket ? Dye::Trim : top == Top::Suit ? Dye::Shirt : Dye::Top, top == Top::Hoodie ? 0.8f : 1);
    // The flare brings a long sleeve to 0.008 + 0.003 = 0.011 off the arm at its cuff, so this
    // band at 0.014 stands 3 mm clear of it.
    if (t.fine()) t.cover({cuff - 0.012f, cuff + 0.022f, swell + 0.006f, {-180, 180}, true});
    if (top == Top::Jacket || t.look.extras.vest) t.dye(Dye::Trim).cover({1.29f, 1.33f, swell + 0.004f});
}

void addFingers(Tailor& t, Side side) {
    const auto ring = [&](float y, Vec2 size, float z, BoneWeights bones) {
        return Ring::acrossY({0, y, z}, outline::roundedRect(size, 0, 0)).weighted(bones);
    };
    const int hand = on(side, kHand), fingers = on(side, kFingers), tips = on(side, kFingertips);
    const auto addFinger = [&](float z, float width, float end) {
        // The rings carry their own weights, so a finger bends at its knuckle and again at 0.735,
        // the height of the fingertip joint.
        t.loft({ring(0.787f, {0.026f, width}, z, blendBones(hand, fingers, 0.35f)),
                ring(0.735f, {0.023f, width}, z, blendBones(fingers, tips, 0.5f)),
                ring(end, {0.016f, width * 0.8f}, z, onBone(tips))},
               Caps::End);
    };
    if (!t.fine()) return addFinger(0, 0.08f, 0.695f);
    // From the thumb's side backward, each with its Z and the height of its tip. They lie about
    // 0.0213 apart and are 0.0195 wide, which leaves a slit of nearly 2 mm between neighbours.
    for (const Vec2 finger :
         {Vec2(0.032f, 0.694f), Vec2(0.0107f, 0.688f), Vec2(-0.0107f, 0.693f), Vec2(-0.032f, 0.705f)}) {
        addFinger(finger.x, 0.0195f, finger.y);
    }
}

void addHand(Tailor& t, Side side) {
    const float size = t.look.build == Build::Woman ? 0.9f : t.look.build == Build::Heavy ? 1.27f : 1.12f;
    // Puts the origin on the arm's centre line. Only X and Z are scaled, because heights must
    // still agree with the joints, which are the same for every build.
    const auto centred = t.at({t.body.arm.x, 0, 0}, {}, {size, 1, size});
    t.bone(on(side, kHand));
    t.dye(t.look.extras.gloves ? Dye::Gear : Dye::Skin);
    if (t.coarse()) return void(t.cone({0, 0.87f, 0}, {-0.01f, 0.76f, 0}, 0.03f, 0.045f, 3, Caps::End));

    const auto ring = [&](float y, Vec2 radii) {
        return Ring::acrossY({0, y, 0}, outline::ellipse(radii, t.byDetail(8, 4, 0)));
    };
    if (t.fine()) {
        t.loft({ring(0.895f, {0.029f, 0.035f}), ring(0.868f, {0.027f, 0.035f}), ring(0.83f, {0.024f, 0.048f}),
                ring(0.774f, {0.018f, 0.048f})});
        t.dye(Dye::Skin).tube({{-0.008f, 0.852f, 0.024f}, {-0.026f, 0.818f, 0.052f}, {-0.044f, 0.78f, 0.046f}}, 0.018f,
                              5, 0.01f);
    } else {
        t.loft({ring(0.885f, {0.034f, 0.042f}), ring(0.778f, {0.024f, 0.06f})}, Caps::End);
    }
    // Gloves colour the palm alone; thumb and fingers stay bare. The medium hand has no thumb to
    // switch the dye back, so it is done here.
    t.dye(Dye::Skin);
    addFingers(t, side);
}

void addLeg(Tailor& t, Side side) {
    const Hull& leg = t.body.leg;
    const Bottom bottom = t.look.bottom;
    t.dress(leg, t.byDetail(10, 6, 4));
    // Above the knee's reach, which ends at 0.58, and below 0.85 both rules give the thigh alone,
    // so changing over at 0.8 leaves no jump. The hip blend is half way at 0.935, close to the
    // thigh's joint at 0.93.
    t.bonesBy([side, knee = hinge(on(side, kThigh), 0.07f)](Vec3 at) {
        return at.y < 0.8f ? knee(at) : blendBones(on(side, kThigh), kHips, smoothStep(0.85f, 1.02f, at.y));
    });
    if (bottom == Bottom::Skirt) return t.dye(Dye::Skin).cover({leg.bottom(), 0.76f});

    const bool boots = t.look.shoes == Shoes::Boots && !t.coarse(), slim = t.look.build == Build::Woman;
    // Rags end at 0.3 on the left and 0.42 on the right. Over boots the trousers stop at 0.24, 2
    // cm below the top of the shaft that `addShoe` lays, so the two overlap.
    const float hem = bottom == Bottom::Shorts ? (slim ? 0.74f : 0.57f)
                      : bottom == Bottom::Rags ? 0.3f + 0.12f * float(side)
                      : boots                  ? 0.24f
                                               : 0.105f;
    // Only shorts and rags show any shin. The extra 0.04 again outreaches the 0.035 by which a
    // torn hem can rise.
    if (hem > 0.25f) t.dye(Dye::Skin).cover({leg.bottom(), hem + 0.04f});
    const float flare = slim ? 0.004f : bottom == Bottom::Cargo ? 0.02f : 0.015f;
    t.dye(Dye::Legs).cover({.from = bottom == Bottom::Rags ? tornEdge(hem) : hem,
                            .to = leg.top(),
                            .hemmed = true,
                            .flare = t.coarse() ? 0.025f : flare});
    if (t.coarse()) return;
    if (bottom == Bottom::Cargo && t.fine()) {
        // Angle 90 is the outer side of the thigh.
        const auto pocket = t.at(leg.point(0.68f, 90, 0.004f), {0, 0, -6});
        t.dye(Dye::Legs, 0.82f).flat().box({}, {0.03f, 0.115f, 0.1f});
    }
    // Centred just below the knee joint at 0.51 and slightly sunk into the leg; wider trousers
    // push it outward so that they don't swallow it.
    if (t.look.extras.kneePads)
        t.dye(Dye::Gear).ellipsoid(leg.point(0.505f, 0, flare * 0.3f - 0.008f), {0.056f, 0.066f, 0.034f},
                                   t.byDetail(6, 4, 0));
}

void addShoe(Tailor& t, Side side) {
    const bool boots = t.look.shoes == Shoes::Boots, trainers = t.look.shoes == Shoes::Trainers;
    // The shaft is a shell over the leg's hull, so that hull must be dressed by now. It hangs
    // wholly from the shin and stays stiff when the foot turns.
    if (boots && !t.coarse()) {
        t.bone(on(side, kShin));
        t.dye(Dye::Shoes).cover({.from = 0.08f, .to = 0.26f, .swell = 0.011f});
    }
    const float size = t.look.build == Build::Woman ? 0.88f : 1;
    const auto centred = t.at({t.body.leg.x, 0, 0}, {}, {size, 1, size});
    t.bonesBy([side](Vec3 at) { return blendBones(on(side, kFoot), on(side, kToes), smoothStep(0.08f, 0.16f, at.z)); });
    // The fine shoe starts above the ground because a separate slab, laid last, fills the space
    // beneath; the simpler ones reach down to 0 themselves.
    const float sole = t.fine() ? 0.026f : 0;
    const auto ring = [&](float z, float halfWidth, float height) {
        const Outline half =
            t.fine()
                ? Outline{{halfWidth, sole}, {halfWidth * 0.95f, lerp(sole, height, 0.6f)}, {halfWidth * 0.45f, height}}
                : Outline{{halfWidth, sole}, {halfWidth * 0.7f, height}};
        return Ring::acrossZ({0, 0, z}, outline::mirrored(half));
    };
    t.dye(Dye::Shoes);
    if (t.coarse()) return void(t.loft({ring(-0.06f, 0.05f, 0.13f), ring(0.2f, 0.05f, 0.04f)}));
    if (!t.fine())
        return void(t.loft({ring(-0.068f, 0.044f, 0.12f), ring(0.04f, 0.055f, 0.125f), ring(0.205f, 0.048f, 0.05f)}));

    t.loft({ring(-0.072f, 0.03f, 0.1f), ring(-0.04f, 0.05f, 0.135f), ring(0.04f, 0.053f, 0.128f),
            ring(0.125f, 0.057f, 0.078f)},
           Caps::Start);
    t.dye(trainers ? Dye::White : Dye::Shoes, trainers ? 1 : 0.85f);
    // Starts with the very ring that ended the loft before it, so the toe can take another dye
    // without a gap.
    t.loft({ring(0.125f, 0.057f, 0.078f), ring(0.18f, 0.048f, 0.068f), ring(0.208f, 0.027f, 0.048f)}, Caps::End);
    // Follows the slope of the upper about 2 mm above it. The sole below keeps this dye.
    t.dye(trainers ? Dye::White : Dye::Dark)
        .beam({0, 0.127f, 0.045f}, {0, 0.086f, 0.115f}, {0.036f, 0.008f}, Caps::None);
    const Outline plan =
        outline::mirrored({{0.032f, -0.078f}, {0.054f, -0.04f}, {0.061f, 0.125f}, {0.052f, 0.183f}, {0.028f, 0.214f}});
    // Rises 2 mm past the bottom of the upper to hide the seam.
    t.loft({Ring::acrossY({}, plan), Ring::acrossY(kUp * (sole + 0.002f), plan)});
}

}  // namespace

void modelArms(Tailor& t) {
    t.bothSides([&](Side side) {
        addArm(t, side);
        addHand(t, side);
    });
}

void modelLegs(Tailor& t) {
    t.bothSides([&](Side side) { addLeg(t, side); });
}

void modelShoe(Tailor& t, Side side) {
    // Each shoe is a piece of its own, so it can't go through `bothSides`; a scale of -1 in X
    // mirrors the left one instead.
    const auto onThatSide = t.at({}, {}, {outward(side), 1, 1});
    t.dress(t.body.leg, t.byDetail(10, 6, 4));
    addShoe(t, side);
}

}  // namespace umber::content
