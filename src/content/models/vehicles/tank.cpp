/*
 * Builds the tank's design in vehicle space: metres, +Z ahead and the ground at y = 0.
 * `designTank` makes the turret part first, fills body and turret through the helpers, and then
 * sets down the named nodes that `addCar` looks up. Paint meshes are drawn in white and greys,
 * because the colour is given only when a copy is made. Side pieces are modelled on the right and
 * doubled by `mirrored`.
 */
#include "content/models/vehicles/designs.h"

namespace umber::content {

using namespace palette;

namespace {

// Each track is centred 1.2 from the middle and spans x 0.92 to 1.48. The lower hull, 2 * 1.2 -
// 0.56 = 1.84 wide, exactly fills the gap between the two.
constexpr float kTrackX = 1.2f, kTrackWidth = 0.56f, kRoadWheel = 0.36f;
constexpr Vec3 kTurretRing{0, 1.45f, -0.15f}, kMuzzle{0, 1.85f, 4.1f};
constexpr Color kShade = kWhite.shaded(0.78f);

// Side outlines hold (z, y) pairs: how far ahead, then height.
const Outline kTrack{{-1.9f, 0}, {1.8f, 0},  {2.5f, 0.52f},  {2.52f, 0.8f},
                     {2.3f, 1},  {-2.3f, 1}, {-2.52f, 0.8f}, {-2.48f, 0.48f}};
const Outline kHullSide{{-2.35f, 0.45f}, {2.1f, 0.45f}, {2.6f, 1}, {-2.55f, 1}};

/// The turret's plan, grown or shrunk about its ring.
Ring turretRing(float y, float scale) {
    // Only the right half is listed. It lies about the origin, so it has to be scaled before it is
    // moved to the ring.
    Outline plan = outline::mirrored({{0.75f, -1.55f}, {1.12f, -0.7f}, {1.12f, 0.45f}, {0.42f, 1.3f}});
    for (Vec2& corner : plan) corner *= scale;
    return Ring::acrossY(kTurretRing + kUp * y, plan);
}

void addArmour(Part& hull, Part& turret) {
    hull.paint.color(kShade).extrudeX({}, kHullSide, 2 * kTrackX - kTrackWidth);
    hull.paint.color(kWhite).taper({0, 1.02f, 0.02f}, {3.04f, 5.2f}, {2.6f, 3.9f}, 0.43f, {0, -0.45f});
    turret.paint.color(kWhite).loft({turretRing(0, 0.82f), turretRing(0.22f, 1), turretRing(0.74f, 0.78f)}, Caps::End);
    turret.paint.color(kShade).smooth().cone({0, kMuzzle.y, 0.9f}, kMuzzle, 0.12f, 0.085f, 8).flat();
}

// Draws the right-hand track, wheels and skirts only; the caller must run it inside `mirrored` to
// get the left ones.
void addRunningGear(Part& body) {
    MeshBuilder& b = body.trim;
    b.color(kInk).extrudeX(kRight * (kTrackX - 0.1f), outline::inset(kTrack, 0.05f), kTrackWidth - 0.2f);
    const Outline centerLine = outline::inset(kTrack, 0.04f);
    for (std::size_t i = 0; i < centerLine.size(); ++i) {
        const Vec2 a = centerLine[i], c = centerLine[(i + 1) % centerLine.size()];
        const Vec3 from(kTrackX, a.y, a.x), to(kTrackX, c.y, c.x);
        // The top run is left out, as the skirts and the deck hide it. After the inset its ends
        // lie at 0.96, while the next corners are below 0.9.
        if (a.y > 0.9f && c.y > 0.9f) continue;
        // At least one link, and none longer than 0.24: a run of 1 m gives int(4.17) + 1 = 5 links
        // of 0.2 m.
        const int links = int(distance(from, to) / 0.24f) + 1;
        for (int link = 0; link < links; ++link) {
            b.color(link % 2 ? kCharcoal : kGunmetal);
            // The cast avoids a whole-number division. Each link ends where the next one starts,
            // so no caps are needed.
            b.beam(lerp(from, to, float(link) / links), lerp(from, to, (link + 1.f) / links),
                   {kTrackWidth, link % 2 ? 0.06f : 0.09f}, Caps::None);
        }
    }
    const auto addRoller = [&](float y, float z, float radius) {
        const Vec3 face(kTrackX + kTrackWidth / 2 - 0.04f, y, z);
        b.color(kRubber).cylinder(face - kRight * 0.2f, face, radius, 10, Caps::End);
        body.paint.color(kShade).cone(face, face + kRight * 0.04f, radius * 0.8f, radius * 0.3f, 10, Caps::End);
    };
    for (int i = -2; i <= 2; ++i) addRoller(kRoadWheel + 0.06f, i * 0.78f - 0.05f, kRoadWheel);
    addRoller(0.68f, 2.17f, 0.26f);
    addRoller(0.68f, -2.2f, 0.26f);
    for (int i = -2; i <= 2; ++i)
        body.paint.color(kWhite.shaded(0.9f)).box({1.52f, 0.88f, i * 0.9f}, {0.06f, 0.34f, 0.86f});
}

void addHullDetails(Part& body) {
    body.mirrored([&] {
        addRunningGear(body);
        body.trim.color(kCharcoal).box({1, 1.2f, 2.24f}, {0.26f, 0.18f, 0.22f});
        body.lamps.color(kHeadlamp).panel({1, 1.21f, 2.355f}, {0.2f, 0.11f});
        body.lamps.color(kTailLamp).box({1.2f, 1.14f, -2.55f}, {0.18f, 0.09f, 0.05f});
        body.trim.color(kRust).smooth().cylinder({0.12f, 1.3f, -2.66f}, {0.92f, 1.3f, -2.66f}, 0.23f, 8).flat();
        for (int slat = 0; slat < 4; ++slat)
            body.trim.color(kCharcoal).tile({0.55f, 1.456f, -1.75f - slat * 0.15f}, {0.85f, 0.09f});
    });
    body.paint.color(kShade).box({0, 1.37f, 1.7f}, {0.7f, 0.14f, 0.45f}, 0.04f);
    body.trim.color(kInk).panel({0, 1.37f, 1.93f}, {0.5f, 0.05f});
}

void addTurretDetails(Part& turret, Vec3 hatch) {
    turret.paint.color(kShade).box({0, kMuzzle.y, 1.05f}, {0.62f, 0.44f, 0.5f}, 0.08f);
    turret.paint.color(kWhite).cylinder({0, kMuzzle.y, 2.2f}, {0, kMuzzle.y, 2.75f}, 0.15f, 8);
    turret.paint.color(kShade).cylinder(hatch - kUp * 0.14f, hatch, 0.38f, 10, Caps::None);
    turret.paint.box({0, 1.86f, -1.72f}, {1.3f, 0.36f, 0.4f}, 0.04f);
    MeshBuilder& b = turret.trim;
    b.color(kInk).patch(hatch - kUp * 0.01f, outline::ellipse(Vec2(0.37f), 10));
    b.color(kCharcoal).box(kMuzzle - kForward * 0.15f, {0.28f, 0.21f, 0.36f}, 0.04f);
    b.color(kInk).panel(kMuzzle + kForward * 0.035f, Vec2(0.12f));
    b.cone({0.6f, 2.15f, -1.1f}, {0.62f, 3.3f, -1.25f}, 0.018f, 0.008f, 3);
    b.color(kCharcoal)
        .block({0.45f, 2.19f, 0.1f}, {0.06f, 0.2f, 0.06f})
        .box({0.45f, 2.42f, 0.1f}, {0.11f, 0.12f, 0.45f});
    b.cylinder({0.45f, 2.43f, 0.3f}, {0.45f, 2.43f, 0.85f}, 0.022f, 5);
    turret.mirrored([&] {
        for (const float z : {0.f, 0.13f, 0.26f})
            b.color(kCharcoal).cylinder({0.9f, 1.9f, 0.3f + z}, {1.04f - z * 0.4f, 2.1f, 0.42f + z}, 0.045f, 5,
                                        Caps::End);
        // The turret wall leans in by 0.246 over a rise of 0.52, which is 25.4 degrees; the star
        // is tilted to match and lies 9 mm off it. The placement lasts as long as `badge` lives.
        const auto badge = b.at({1.006f, 1.93f, -0.35f}, {-25.4f, 90, 0});
        b.color(kSnow).around(kForward, 5, [&] { b.triangle({0.07f, 0, 0}, {0, 0.22f, 0}, {-0.07f, 0, 0}); });
    });
}

}  // namespace

Design designTank() {
    constexpr Vec3 kHatch{-0.36f, 2.3f, -0.5f};
    // The two hull boxes meet at 1.45, the height of the turret ring: one for the hull and one for
    // the turret.
    Design design{Assembly("Tank"),
                  kOlive.shaded(1.15f),
                  4200,
                  0.4f,
                  {0, 0.55f, 0},
                  {{{-1.52f, 0.42f, -2.55f}, {1.52f, 1.45f, 2.55f}}, {{-1.05f, 1.45f, -1.6f}, {1.05f, 2.2f, 1.1f}}}};
    Assembly& parts = design.parts;
    Part &turret = parts.addInPlace("Turret", {kTurretRing, {}}), &far = parts.far();
    addArmour(parts.body(), turret);
    addHullDetails(parts.body());
    addTurretDetails(turret, kHatch);
    // The far part holds hull and turret together, so its gun doesn't follow the Turret node.
    addArmour(far, far);
    far.mirrored([&] { far.trim.color(kCharcoal).extrudeX(kRight * kTrackX, kTrack, kTrackWidth); });

    // The hinge is on the front rim, 0.38 ahead of the hatch's middle, and the parent makes the
    // lid turn with the turret.
    Part& lid = parts.addInPlace("Door", {kHatch + kForward * 0.38f, {}}, "Turret");
    lid.paint.cone(kHatch, kHatch + kUp * 0.08f, 0.39f, 0.26f, 10);
    parts.mark("Muzzle", kMuzzle, {}, "Turret");
    // No wheel mesh hangs here; the nodes only give places at the design's wheel radius, 0.4, not
    // at the drawn 0.36.
    markPair(parts, "WheelFront", {kTrackX, design.wheelRadius, 1.7f});
    markPair(parts, "WheelBack", {kTrackX, design.wheelRadius, -1.7f});
    markPair(parts, "BrakeLight", {1.2f, 1.14f, -2.7f});
    markPair(parts, "ReverseLight", {0.9f, 0.9f, -2.7f});
    markPair(parts, "Exhaust", {0.6f, 0.8f, -2.5f}, {0, 180, 0});
    markSeat(parts, "Seat", {kHatch.x, 1.15f, kHatch.z});
    parts.mark("Entry", {-2.1f, 0, kHatch.z}, {0, 90, 0});
    parts.mark("Bonnet", {0, 1.5f, -2});
    parts.mark("SteeringWheel", {kHatch.x, 1.4f, 0});
    return design;
}

}  // namespace umber::content
