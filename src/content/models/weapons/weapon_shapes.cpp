/*
 * Builds the weapon meshes from a few helpers: plate extrudes a side view across the weapon, slab
 * and pipe make boxes and tubes, turned spins a profile, and slots paints dark marks on the
 * flanks. The helpers convert side-view coordinates to model axes and set colour and shading
 * themselves. Many parts overlap their neighbours or stand a millimetre or two proud of them,
 * which hides seams and keeps faces from flickering. Muzzles and left-hand grips must agree with
 * the table in weapon_models.cpp.
 */
#include "content/models/weapons/weapon_shapes.h"

#include "content/kit/palette.h"

namespace umber::content::weapon_shapes {
namespace {

using namespace palette;

// `width` is the full thickness, half of it on either side of the centre plane, so one plate shows
// on both flanks.
void plate(MeshBuilder& b, Color color, const Outline& side, float width, float bevel = 0) {
    b.color(color).flat().extrudeX({}, side, width, bevel);
}

/// A box on the centre plane between two corners of the side view.
void slab(MeshBuilder& b, Color color, Vec2 low, Vec2 high, float width) {
    // A side view's x is the model's Z, hence the swap below. Corners (0.155, 0.088) and (0.166,
    // 0.096) give a box 0.011 long and 0.008 high, centred at Z 0.1605 and Y 0.092. `low` must be
    // the smaller in both coordinates, or the size turns negative.
    const Vec2 center = (low + high) / 2.f, size = high - low;
    b.color(color).flat().box({0, center.y, center.x}, {width, size.y, size.x});
}

void pipe(MeshBuilder& b, Color color, float height, float from, float to, float radius, int sides = 6) {
    b.color(color).smooth().cylinder({0, height, from}, {0, height, to}, radius, sides);
}

/// Spins a profile of (radius, Z) points about a line along Z.
void turned(MeshBuilder& b, Color color, float height, const std::vector<Vec2>& profile, int sides = 8) {
    b.color(color).flat().lathe({0, height, 0}, kForward, profile, sides);
}

/// A row of dark slots on both sides, painted on rather than cut in.
void slots(MeshBuilder& b, Vec2 first, Vec2 size, float pitch, int count, float width) {
    b.mirrored([&] {
        // The quarter turn faces the panels outward and sends their local -X to the weapon's +Z,
        // so the row runs forward: four slots from -0.02 at a pitch of 0.009 end at 0.007. `width`
        // must be that of the part beneath, because the panels float just 0.8 mm off its side and
        // would vanish inside a wider one.
        auto side = b.at({width / 2 + 0.0008f, first.y, first.x}, {0, 90, 0});
        for (int i = 0; i < count; ++i) b.color(kInk).flat().panel({-i * pitch, 0, 0}, size);
    });
}

/// The raked grip round the origin, with the trigger and its guard.
void triggerGrip(MeshBuilder& b, Color color) {
    // Grip, guard and trigger reach up to Y 0.05, while the rifles' bodies start at 0.046 or
    // lower, so the tops end inside the body and leave no gap.
    plate(b, color, {{-0.043f, -0.052f}, {0.004f, -0.062f}, {0.03f, 0.05f}, {-0.016f, 0.05f}}, 0.034f, 0.006f);
    plate(b, kCharcoal,
          {{0.016f, 0.002f}, {0.072f, 0.002f}, {0.084f, 0.05f}, {0.076f, 0.05f}, {0.066f, 0.009f}, {0.018f, 0.009f}},
          0.012f);
    plate(b, kSteel, {{0.05f, 0.018f}, {0.046f, 0.05f}, {0.036f, 0.05f}}, 0.008f);
}

void frontSight(MeshBuilder& b, float z) {
    // The foot, at Y 0.095, is sunk into a barrel that lies at kRifleBore, 0.092. The sight would
    // not meet a barrel at another height.
    plate(b, kCharcoal, {{z - 0.022f, 0.095f}, {z + 0.012f, 0.095f}, {z + 0.008f, 0.15f}, {z - 0.002f, 0.15f}}, 0.012f);
}

void lens(MeshBuilder& b, float height, float z, float radius) {
    // The disc is 2 mm thick and centred on `z`, so at the end of a tube half of its thickness
    // shows beyond the cap.
    pipe(b, kSky, height, z - 0.001f, z + 0.001f, radius, 8);
}

}  // namespace

void pistol(MeshBuilder& b) {
    triggerGrip(b, kCharcoal);
    // At 0.038 wide it passes through the 0.034 grip and shows 2 mm proud on both sides.
    plate(b, kWood, {{-0.032f, -0.043f}, {-0.002f, -0.049f}, {0.015f, 0.024f}, {-0.014f, 0.024f}}, 0.038f);
    plate(b, kGunmetal, {{-0.046f, 0.043f}, {-0.02f, 0.033f}, {0.15f, 0.036f}, {0.158f, 0.054f}, {-0.04f, 0.054f}},
          0.03f);
    plate(b, kSilver, {{-0.04f, 0.051f}, {0.172f, 0.051f}, {0.176f, 0.088f}, {-0.032f, 0.088f}}, 0.034f, 0.005f);
    slots(b, {-0.02f, 0.069f}, {0.004f, 0.022f}, 0.009f, 4, 0.034f);
    slots(b, {0.07f, 0.076f}, {0.04f, 0.011f}, 0, 1, 0.034f);
    // Ends at 0.186, the pistol's muzzle point in kPlans; the two must move together.
    pipe(b, kInk, kPistolBore, 0.16f, 0.186f, 0.01f);
    slab(b, kOrange, {0.155f, 0.088f}, {0.166f, 0.096f}, 0.006f);
    slab(b, kCharcoal, {-0.027f, 0.088f}, {-0.015f, 0.096f}, 0.018f);
}

void assaultRifle(MeshBuilder& b) {
    const Color stock = lerp(kWood, kRust, 0.55f);
    triggerGrip(b, stock);
    plate(b, kGunmetal, {{-0.05f, 0.046f}, {0.2f, 0.046f}, {0.2f, 0.128f}, {-0.02f, 0.128f}, {-0.05f, 0.1f}}, 0.048f,
          0.007f);
    plate(b, stock, {{-0.27f, -0.03f}, {-0.05f, 0.052f}, {-0.05f, 0.1f}, {-0.13f, 0.084f}, {-0.27f, 0.09f}}, 0.042f,
          0.008f);
    slab(b, kCharcoal, {-0.28f, -0.032f}, {-0.268f, 0.092f}, 0.04f);
    plate(b, kCharcoal,
          {{0.095f, 0.05f}, {0.11f, -0.035f}, {0.165f, -0.125f}, {0.222f, -0.085f}, {0.18f, -0.02f}, {0.166f, 0.05f}},
          0.03f);
    plate(b, stock, {{0.2f, 0.05f}, {0.37f, 0.064f}, {0.37f, 0.112f}, {0.35f, 0.13f}, {0.2f, 0.13f}}, 0.052f, 0.01f);
    slots(b, {0.24f, 0.104f}, {0.026f, 0.007f}, 0.04f, 3, 0.052f);
    slots(b, {0.1f, 0.1f}, {0.09f, 0.014f}, 0, 1, 0.048f);
    pipe(b, kSlate, 0.12f, 0.35f, 0.45f, 0.009f);
    // Runs 1 cm into the thicker muzzle piece, so no gap shows between them. That piece ends at
    // 0.61, where kPlans puts the muzzle.
    pipe(b, kGunmetal, kRifleBore, 0.37f, 0.57f, 0.012f);
    pipe(b, kCharcoal, kRifleBore, 0.56f, 0.61f, 0.017f);
    slab(b, kCharcoal, {0.44f, 0.09f}, {0.46f, 0.13f}, 0.02f);
    slab(b, kCharcoal, {0.15f, 0.128f}, {0.19f, 0.142f}, 0.018f);
    frontSight(b, 0.54f);
}

void carbine(MeshBuilder& b) {
    triggerGrip(b, kKhaki);
    plate(b, kSlate,
          {{-0.05f, 0.046f}, {0.09f, 0.046f}, {0.09f, 0.012f}, {0.17f, 0.02f}, {0.17f, 0.126f}, {-0.05f, 0.126f}},
          0.046f, 0.006f);
    plate(b, kCharcoal, {{0.098f, 0.02f}, {0.118f, -0.1f}, {0.18f, -0.088f}, {0.162f, 0.02f}}, 0.028f);
    // Joins stock and body: the stock's front edge, at -0.12, surrounds this tube, which ends
    // where the body begins, at -0.05.
    pipe(b, kCharcoal, kRifleBore, -0.15f, -0.05f, 0.017f);
    plate(b, kKhaki,
          {{-0.27f, -0.005f}, {-0.24f, -0.005f}, {-0.2f, 0.055f}, {-0.12f, 0.07f}, {-0.12f, 0.118f}, {-0.27f, 0.118f}},
          0.044f, 0.008f);
    b.color(kKhaki).flat().box({0, kRifleBore, 0.28f}, {0.056f, 0.066f, 0.22f}, 0.012f);
    slots(b, {0.21f, kRifleBore}, {0.024f, 0.014f}, 0.036f, 5, 0.056f);
    slots(b, {0.08f, 0.098f}, {0.06f, 0.018f}, 0, 1, 0.046f);
    slab(b, kCharcoal, {-0.04f, 0.125f}, {0.38f, 0.135f}, 0.022f);
    pipe(b, kGunmetal, kRifleBore, 0.39f, 0.51f, 0.011f);
    pipe(b, kCharcoal, kRifleBore, 0.5f, 0.555f, 0.017f);
    frontSight(b, 0.43f);
    slab(b, kGunmetal, {0.03f, 0.135f}, {0.09f, 0.15f}, 0.026f);
    // Spans about Y 0.145 to 0.189, so its underside sinks 5 mm into the mount, whose top is at
    // 0.15.
    pipe(b, kGunmetal, 0.167f, 0.02f, 0.1f, 0.022f, 8);
    lens(b, 0.167f, 0.1f, 0.016f);
    lens(b, 0.167f, 0.02f, 0.016f);
}

void bullpup(MeshBuilder& b) {
    triggerGrip(b, kCharcoal);
    plate(b, kSnow,
          {{-0.26f, -0.005f},
           {-0.2f, -0.005f},
           {-0.07f, 0.046f},
           {0.31f, 0.046f},
           {0.35f, 0.08f},
           {0.33f, 0.126f},
           {-0.26f, 0.126f}},
          0.056f, 0.01f);
    slab(b, kCharcoal, {-0.275f, -0.008f}, {-0.256f, 0.128f}, 0.05f);
    plate(b, kGunmetal, {{-0.17f, 0.03f}, {-0.155f, -0.085f}, {-0.095f, -0.075f}, {-0.105f, 0.04f}}, 0.03f);
    // Being 0.058 wide in a body of 0.056, the stripe stands 1 mm out on either flank, clear of
    // the body's own faces.
    plate(b, kOrange, {{-0.2f, 0.075f}, {0.08f, 0.075f}, {0.11f, 0.1f}, {-0.2f, 0.1f}}, 0.058f);
    plate(b, kGunmetal, {{0.13f, 0.034f}, {0.3f, 0.034f}, {0.32f, 0.066f}, {0.11f, 0.066f}}, 0.06f);
    slots(b, {0.17f, 0.096f}, {0.012f, 0.026f}, 0.028f, 5, 0.056f);
    // One concave outline makes the whole arch: it leaves the body at Y 0.126, and its underside
    // at 0.156 leaves a 3 cm opening below.
    plate(b, kGunmetal,
          {{-0.08f, 0.126f},
           {-0.045f, 0.126f},
           {-0.03f, 0.156f},
           {0.17f, 0.156f},
           {0.2f, 0.126f},
           {0.24f, 0.126f},
           {0.19f, 0.176f},
           {-0.06f, 0.176f}},
          0.026f);
    pipe(b, kGunmetal, kRifleBore, 0.33f, 0.4f, 0.012f);
    pipe(b, kCharcoal, kRifleBore, 0.39f, 0.5f, 0.022f, 8);
    pipe(b, kOrange, kRifleBore, 0.47f, 0.482f, 0.0235f, 8);
}

void sniperRifle(MeshBuilder& b) {
    constexpr float kScope = 0.168f;
    triggerGrip(b, kOlive);
    plate(b, kOlive,
          {{-0.28f, -0.025f},
           {-0.17f, -0.012f},
           {-0.09f, 0.046f},
           {0.41f, 0.046f},
           {0.44f, 0.088f},
           {-0.1f, 0.088f},
           {-0.13f, 0.116f},
           {-0.28f, 0.116f}},
          0.052f, 0.009f);
    slab(b, kCharcoal, {-0.296f, -0.028f}, {-0.277f, 0.118f}, 0.046f);
    slab(b, kCharcoal, {0.1f, -0.005f}, {0.18f, 0.05f}, 0.032f);
    slots(b, {0.26f, 0.068f}, {0.03f, 0.008f}, 0.045f, 4, 0.052f);
    pipe(b, kGunmetal, kRifleBore + 0.004f, -0.06f, 0.2f, 0.022f);
    pipe(b, kGunmetal, kRifleBore, 0.2f, 0.75f, 0.013f);
    slab(b, kCharcoal, {0.73f, 0.076f}, {0.8f, 0.108f}, 0.042f);
    slots(b, {0.752f, kRifleBore}, {0.012f, 0.018f}, 0.025f, 2, 0.042f);
    // Drawn outside mirrored(), as the bolt handle sticks out on the +X side alone.
    b.color(kSilver).smooth().cylinder({0, 0.1f, -0.02f}, {0.055f, 0.082f, -0.03f}, 0.007f, 4);
    // The mounts start at Y 0.11, inside the receiver pipe, whose top is near 0.118, and rise 2 cm
    // above the scope's axis, so they enclose its tube of radius 0.016.
    for (float z : {0.02f, 0.12f}) slab(b, kSteel, {z, 0.11f}, {z + 0.018f, kScope + 0.02f}, 0.038f);
    // The profile does not return to radius 0, so the tube is open at both ends. The lenses close
    // it from 3 mm inside, with radii 1 mm smaller than the rims and the same eight sides.
    turned(b, kCharcoal, kScope,
           {{0.024f, -0.06f}, {0.024f, -0.02f}, {0.016f, 0}, {0.016f, 0.16f}, {0.033f, 0.2f}, {0.033f, 0.26f}});
    lens(b, kScope, 0.257f, 0.032f);
    lens(b, kScope, -0.057f, 0.023f);
    b.mirrored([&] { b.color(kSlate).cylinder({0.02f, 0.05f, 0.41f}, {0.03f, 0.04f, 0.6f}, 0.007f, 4); });
}

void minigun(MeshBuilder& b) {
    plate(b, kCharcoal, {{-0.03f, -0.06f}, {0.012f, -0.06f}, {0.03f, 0.055f}, {-0.012f, 0.055f}}, 0.036f, 0.006f);
    slab(b, kRed, {-0.004f, 0.055f}, {0.02f, 0.066f}, 0.02f);
    slab(b, kSlate, {-0.03f, -0.09f}, {0.09f, -0.056f}, 0.05f);
    // The bore lies 7 cm below the origin, so the body hangs beneath the hands. Its box reaches Z
    // 0.335, and the two collars carry on to 0.41, where the separate "Spinner" object takes over.
    b.color(kGunmetal).flat().box({0, kMinigunBore, 0.2f}, {0.15f, 0.16f, 0.27f}, 0.028f);
    slots(b, {0.13f, -0.05f}, {0.014f, 0.05f}, 0.028f, 4, 0.15f);
    pipe(b, kYellow, kMinigunBore, 0.33f, 0.365f, 0.074f, 10);
    pipe(b, kSlate, kMinigunBore, 0.365f, 0.41f, 0.066f, 10);
    b.color(kOlive).smooth().cylinder({-0.07f, -0.21f, 0.19f}, {0.07f, -0.21f, 0.19f}, 0.085f, 10);
    b.color(kCharcoal).cylinder({-0.076f, -0.21f, 0.19f}, {0.076f, -0.21f, 0.19f}, 0.03f, 6);
    // The belt bulges on its way from the body down toward the drum: X goes 0.085, 0.095, 0.099,
    // 0.095, 0.085 while Y falls from -0.07 to -0.158.
    for (int round = 0; round < 5; ++round) {
        const Vec3 base(0.085f + 0.014f * std::sin(round * kPi / 4), -0.07f - 0.022f * round, 0.23f);
        b.color(kGold).cone(base, base + kForward * 0.075f, 0.012f, 0.006f, 4);
    }
    // The carrying handle's feet start at Y 0, inside the box, whose top is at 0.01. Its bar
    // passes through (0, 0.08, 0.27), the left hand's point in kPlans.
    b.color(kSlate).tube({{-0.06f, 0, 0.27f}, {-0.06f, 0.08f, 0.27f}, {0.06f, 0.08f, 0.27f}, {0.06f, 0, 0.27f}}, 0.01f,
                         4);
    b.color(kCharcoal).cylinder({-0.046f, 0.08f, 0.27f}, {0.046f, 0.08f, 0.27f}, 0.017f, 6);
}

void minigunBarrels(MeshBuilder& b) {
    // Draws one barrel 4 cm off the axis and repeats it every 60 degrees. The dark panel lies 1 mm
    // beyond the barrel's end and passes for its mouth.
    b.around(kForward, 6, [&] {
        pipe(b, kSteel, 0.04f, 0, 0.46f, 0.013f, 5);
        b.color(kInk).flat().panel({0, 0.04f, 0.461f}, Vec2(0.013f));
    });
    // The clamps' radius of 0.061 exceeds the barrels' outer reach of 0.04 + 0.013 = 0.053, so
    // they enclose the bundle.
    pipe(b, kCharcoal, 0, 0.17f, 0.2f, 0.061f, 10);
    pipe(b, kCharcoal, 0, 0.37f, 0.425f, 0.061f, 10);
}

void rocketLauncher(MeshBuilder& b) {
    constexpr float kY = kLauncherBore;
    triggerGrip(b, kCharcoal);
    slab(b, kGunmetal, {-0.03f, 0.046f}, {0.24f, 0.1f}, 0.036f);
    // The front handle stands round Z 0.2, where kPlans puts the left hand.
    plate(b, kCharcoal, {{0.18f, -0.05f}, {0.218f, -0.05f}, {0.226f, 0.05f}, {0.18f, 0.05f}}, 0.034f, 0.006f);
    pipe(b, kOlive, kY, -0.4f, 0.36f, 0.046f, 10);
    pipe(b, kWood, kY, -0.28f, -0.05f, 0.055f, 10);
    pipe(b, kYellow, kY, 0.27f, 0.295f, 0.048f, 10);
    pipe(b, kCharcoal, kY, 0.33f, 0.39f, 0.055f, 10);
    // The last point lies at -0.5, ahead of the rim at -0.54, so the rear bell is hollowed by 4
    // cm.
    turned(b, kCharcoal, kY, {{0, -0.4f}, {0.052f, -0.4f}, {0.052f, -0.43f}, {0.08f, -0.54f}, {0, -0.5f}}, 10);
    b.color(kGunmetal).flat().box({-0.05f, kY + 0.035f, 0.07f}, {0.05f, 0.04f, 0.04f});
    // Shifts what is drawn from here to the end of the function 7.5 cm toward -X; parts on the
    // centre plane must come before it.
    auto sight = b.at({-0.075f, 0, 0});
    pipe(b, kCharcoal, kY + 0.06f, 0.01f, 0.14f, 0.022f, 8);
    lens(b, kY + 0.06f, 0.14f, 0.016f);
    lens(b, kY + 0.06f, 0.01f, 0.016f);
}

void rocket(MeshBuilder& b) {
    // The origin is where the warhead starts to flare. Set on the launcher's muzzle, the tail lies
    // inside the tube, while the warhead, at radius 0.062, stays outside the 0.055 rim.
    pipe(b, kSlate, 0, -0.24f, 0.02f, 0.022f);
    turned(b, kOlive, 0, {{0.022f, 0}, {0.062f, 0.08f}, {0.062f, 0.13f}}, 10);
    turned(b, kRed, 0, {{0.062f, 0.13f}, {0.04f, 0.21f}, {0.014f, 0.27f}, {0, 0.3f}}, 10);
    // The fins reach a radius of 0.041 and so fit within the launcher's 0.046 tube. Their inner
    // edge, at 0.02, is buried in the 0.022 body.
    b.around(kForward, 4, [&] { plate(b, kSilver, {{-0.25f, 0.02f}, {-0.15f, 0.02f}, {-0.24f, 0.041f}}, 0.005f); });
}

}  // namespace umber::content::weapon_shapes
