/*
 * Models a helicopter and an aeroplane, each returned as a Design whose Assembly holds the parts.
 * A hull is a list of cross sections from tail to nose; forEachFacet hands over its quads with
 * their band along the hull and strip up the side, and these two numbers decide between paint,
 * stripe, glass and lining. Rotors and propellers are parts of their own, modelled round their
 * hubs so that they can turn. Named marks give places such as seats and gun muzzles. The
 * helicopter also fills a coarse far model, while the aeroplane has none.
 */
#include "content/models/vehicles/designs.h"

namespace umber::content {

using namespace palette;

namespace {

/// A rounded section of fuselage with seven strips, the middle one upright.
Section hoop(float z, float halfWidth, float bottom, float top) {
    // The points run up one side from keel to roof, as shares of the half width and of the height.
    // For hoop(-0.5f, 0.88f, 0.48f, 2.2f) the fourth lies at X 0.88 and height 0.48 + 0.34 * 1.72
    // = 1.065. Eight points in each section let neighbouring sections join strip by strip.
    Section section{z, {}};
    for (const Vec2& p : {Vec2(0, 0), Vec2(0.5f, 0.03f), Vec2(0.87f, 0.16f), Vec2(1, 0.34f), Vec2(1, 0.46f),
                          Vec2(0.8f, 0.83f), Vec2(0.45f, 0.97f), Vec2(0, 1)})
        section.points.emplace_back(p.x * halfWidth, lerp(bottom, top, p.y));
    return section;
}
// Strip n lies between points n and n + 1 of hoop. The skins compare strips with < and >=, so the
// order from below upward has to stay.
enum Strip { kKeel, kBilge, kLowerSide, kCheatLine, kWindowLine, kEaves, kSpine };

/// An aerofoil from its leading edge, lying level or standing upright.
Ring foil(Vec3 leadingEdge, float chord, Vec3 thickAxis = kUp) {
    // Points are shares of the chord, measured back from the leading edge: with a chord of 4.2 the
    // top is highest 1.68 behind the edge, at 0.273. Passing kRight as the thick axis stands the
    // foil upright for a fin.
    Ring ring;
    for (const Vec2& p : {Vec2(0, 0), Vec2(0.12f, 0.055f), Vec2(0.4f, 0.065f), Vec2(1, 0), Vec2(0.3f, -0.045f)})
        ring.points.push_back(leadingEdge + (thickAxis * p.y - kForward * p.x) * chord);
    return ring;
}

/// Blades round the origin, in the plane that is square to Y.
void addBlades(MeshBuilder& b, int count, float radius, float chord) {
    b.around(kUp, count, [&] {
        const Vec2 section(chord, 0.14f * chord);
        // Blade and yellow tip share one section and meet at 0.9 of the radius, so that joint
        // needs no caps.
        b.color(kCharcoal).beam(kForward * radius * 0.1f, kForward * radius * 0.9f, section, Caps::Start);
        b.color(kYellow).beam(kForward * radius * 0.9f, kForward * radius, section, Caps::End);
        b.color(kSteel).beam({}, kForward * radius * 0.1f, Vec2(chord * 0.35f), Caps::None);
    });
}

// Band n lies between sections n and n + 1. The band constants below count on this order, so a
// section put in ahead of them shifts what they mean.
const std::vector<Section> kCabin{
    hoop(-5.2f, 0.09f, 1.72f, 1.95f), hoop(-2.1f, 0.27f, 1.4f, 2.02f), hoop(-1.2f, 0.72f, 0.72f, 2.15f),
    hoop(-0.5f, 0.88f, 0.48f, 2.2f),  hoop(0.35f, 0.9f, 0.45f, 2.2f),  hoop(1.35f, 0.84f, 0.47f, 2.12f),
    hoop(2.15f, 0.62f, 0.55f, 1.66f), hoop(2.6f, 0.36f, 0.68f, 1.24f), hoop(2.75f, 0.14f, 0.82f, 1.04f)};
/// Bands of the helicopter's cabin.
constexpr int kBackSeats = 3, kDoorway = 4, kWindscreen = 5;

void addHelicopterSkin(Part& body, Part& door, Part& far) {
    forEachFacet(kCabin, [&](const Facet& facet) {
        const bool inDoor =
            facet.band == kDoorway && facet.side < 0 && facet.strip >= kLowerSide && facet.strip <= kWindowLine;
        // The lower edge of the windscreen climbs one strip per band toward the nose: band 5 is
        // glass from kWindowLine up, band 6 from kEaves up.
        const bool screen = facet.band >= kWindscreen && facet.band <= kWindscreen + 1 &&
                            facet.strip >= kWindowLine + facet.band - kWindscreen;
        const bool window = facet.strip == kWindowLine && (facet.band == kBackSeats || facet.band == kDoorway);
        Part& part = inDoor ? door : body;
        if (screen || window) {
            addWindow(part, facet.quad, window ? 0.06f : 0.012f, window ? kWhite : kWhite.shaded(0.3f));
            // The far model gets a plain dark quad for the glass. Returning here keeps the opaque
            // skin and the lining from being laid over the window.
            return addQuad(far.trim.color(kDarkGlass), facet.quad);
        }
        const bool painted = facet.strip != kCheatLine && facet.strip > kBilge;
        // The door's facets go into the far model as well, so from afar the door is drawn shut.
        for (Part* target : {&part, &far})
            addQuad(
                painted ? target->paint.color(kWhite) : target->trim.color(facet.strip == kCheatLine ? kSnow : kSlate),
                facet.quad);
        // From the back seats forward the cabin can be seen from inside, so these bands get inward
        // faces too. The cap below closes this space off from the tail.
        if (facet.band >= kBackSeats) addQuad(part.trim.color(kGunmetal), backOf(facet.quad));
    });
    addEndCap(body.trim.color(kGunmetal), kCabin[kBackSeats], 1);
    for (Part* part : {&body, &far}) addEndCap(part->trim.color(kCharcoal), kCabin.back(), 1);
}

/// What shows from any distance: the engine, the tail and the skids.
void addHelicopterFrame(Part& part) {
    part.paint.color(kWhite).extrudeX({}, {{-1.75f, 2}, {0.9f, 2.1f}, {0.45f, 2.52f}, {-1.3f, 2.52f}}, 0.8f, 0.13f);
    part.paint.loft({foil({0, 1.15f, -5.15f}, 0.3f, kRight), foil({0, 1.85f, -4.7f}, 0.75f, kRight),
                     foil({0, 3, -5.35f}, 0.4f, kRight)});
    part.mirrored([&] {
        part.trim.color(kSnow).loft({foil({0, 1.8f, -3.7f}, 0.55f), foil({0.95f, 1.8f, -3.85f}, 0.36f)});
        part.trim.color(kCharcoal).tube({{1, 0.05f, -1.1f}, {1, 0.05f, 1.75f}, {1, 0.12f, 2.02f}, {1, 0.3f, 2.2f}},
                                        0.05f, 5);
        for (const float z : {-0.45f, 1.3f})
            part.trim.tube({{1, 0.05f, z}, {0.88f, 0.42f, z}, {0.5f, 0.56f, z}}, 0.04f, 4);
    });
}

void addHelicopterDetails(Assembly& parts) {
    // Seats, guns and marks are placed from the same constants, so a moved gun takes its muzzle
    // mark along.
    constexpr Vec3 kHips{-0.36f, 1.02f, 0.78f}, kGun{1.38f, 0.92f, 0.95f}, kNoseGun{0, 0.52f, 3};
    Part& body = parts.body();
    MeshBuilder& b = body.trim;
    body.mirrored([&] {
        addSeat(b, kHips, 0.5f, kKhaki);
        body.paint.color(kWhite).loft({foil({0.8f, 1.12f, 0.25f}, 0.8f), foil({1.5f, 1.08f, 0.15f}, 0.6f)});
        // Smoothing stays on in the builder, so flat() has to end it before the boxes that follow.
        b.color(kGunmetal)
            .smooth()
            .lathe(kGun, kForward, {{0, -1.45f}, {0.15f, -1.3f}, {0.15f, -0.55f}, {0.07f, -0.4f}}, 8)
            .flat();
        b.color(kInk).cylinder(kGun - kForward * 0.45f, kGun, 0.045f, 6, Caps::End);
        b.color(kSteel).cylinder({0.2f, 2.3f, -1.3f}, {0.26f, 2.36f, -1.85f}, 0.11f, 7, Caps::None);
        // A dark disc 1 cm inside the open end of the pipe makes it look hollow.
        b.color(kInk)
            .cylinder({0.26f, 2.36f, -1.8f}, {0.26f, 2.36f, -1.84f}, 0.1f, 7)
            .box({0.4f, 2.32f, -0.3f}, {0.02f, 0.14f, 0.7f});
    });
    b.color(kCharcoal).tile({0, 0.74f, 0.7f}, {1.44f, 2.4f}).box({0, 1.15f, 1.82f}, {1.1f, 0.36f, 0.3f}, 0.06f);
    b.color(kInk).cylinder({kHips.x, 0.74f, 1.3f}, {kHips.x, 1.22f, 1.22f}, 0.02f, 4);
    b.color(kGunmetal).smooth().sphere(kNoseGun - kForward * 0.75f, 0.17f).flat();
    b.color(kInk).cylinder(kNoseGun - kForward * 0.7f, kNoseGun, 0.04f, 6, Caps::End);
    b.color(kSteel).cylinder({0, 2.5f, 0}, {0, 2.85f, 0}, 0.07f, 6, Caps::None);
    body.lamps.color(kHeadlamp)
        .panel({0, 0.93f, 2.756f}, {0.17f, 0.11f})
        .color(kTailLamp)
        .box({0, 3.03f, -5.5f}, {0.06f, 0.07f, 0.14f});
    markSeat(parts, "Seat", kHips);
    markPair(parts, "Barrel", kGun);
    parts.mark("BarrelNose", kNoseGun);
    // The angles turn a mark to face the machine: on the left, 90 degrees brings +Z round to +X.
    parts.mark("Entry", {-1.7f, 0, 1.3f}, {0, 90, 0});
    // Other places to step down to, for when the helicopter has come down with its left side over a roof's edge.
    parts.mark("ExitRight", {1.7f, 0, 1.3f}, {0, -90, 0});
    parts.mark("ExitFront", {0, 0, 3.8f}, {0, 180, 0});
    parts.mark("ExitBackLeft", {-1.7f, 0, -1.2f}, {0, 90, 0});
    parts.mark("ExitBackRight", {1.7f, 0, -1.2f}, {0, -90, 0});
}

const std::vector<Section> kFuselage{hoop(-13, 0.35f, 1.15f, 1.75f),  hoop(-9.5f, 1.35f, 0.45f, 1.9f),
                                     hoop(-5, 1.9f, -1.8f, 1.9f),     hoop(6.5f, 1.9f, -1.8f, 1.9f),
                                     hoop(8.3f, 1.75f, -1.75f, 1.7f), hoop(9.4f, 1.4f, -1.6f, 0.75f),
                                     hoop(10.5f, 0.9f, -1.3f, 0.15f), hoop(11.1f, 0.3f, -0.85f, -0.3f)};
/// Bands of the aeroplane's fuselage.
constexpr int kRamp = 1, kHold = 2, kFlightDeck = 4, kRadome = 6;

void addFuselage(Part& body) {
    forEachFacet(kFuselage, [&](const Facet& facet) {
        // The lining comes before the early returns, so it covers these two bands in full, even
        // where the outer skin is left out.
        if (facet.band == kRamp || facet.band == kHold) addQuad(body.trim.color(kGunmetal), backOf(facet.quad));
        if (facet.band == kRamp && facet.strip <= kBilge) return;
        // Tested ahead of the stripe, so the orange line stops at the nose cone.
        if (facet.band == kRadome) return addQuad(body.trim.color(kCharcoal), facet.quad);
        if (facet.strip == kCheatLine) return addQuad(body.trim.color(kOrange), facet.quad);
        addQuad(body.paint.color(kWhite.shaded(facet.strip < kCheatLine ? 0.75f : 1)), facet.quad);
        if (facet.band == kFlightDeck && facet.strip >= kEaves)
            addQuad(body.trim.color(kDarkGlass), insetQuad(facet.quad, 0.06f, 0.04f));
    });
    addEndCap(body.trim.color(kCharcoal), kFuselage.back(), 1);
    // These two caps face into the hold from its front end and its rear end; the ones before and
    // after them close the hull on the outside.
    addEndCap(body.trim, kFuselage[kHold + 1], -1);
    addEndCap(body.trim, kFuselage[kRamp], 1);
    addEndCap(body.paint.color(kWhite), kFuselage.front(), -1);
    // The floor's top is at -1.4 + 0.07 = -1.33, the height of the aeroplane's seat mark. The
    // yellow lines lie 1 cm above it.
    body.trim.color(kSlate).box({0, -1.4f, -0.9f}, {2.7f, 0.14f, 14.6f});
    body.mirrored([&] {
        body.trim.color(kYellow).tile({1.15f, -1.32f, -6.5f}, {0.16f, 3.3f});
        body.trim.color(kSteel).cylinder({1.3f, -1.35f, -7.6f}, {1.5f, -0.2f, -6.4f}, 0.05f, 4, Caps::None);
        body.paint.color(kWhite.shaded(0.75f)).smooth().ellipsoid({1.65f, -1.15f, 0.3f}, {0.7f, 0.65f, 3.4f}, 8).flat();
        for (int port = 0; port < 6; ++port)
            body.trim.color(kDarkGlass)
                .cylinder({1.6f, 0.46f, 5.6f - port * 1.8f}, {1.78f, 0.5f, 5.6f - port * 1.8f}, 0.22f, 8, Caps::End);
    });
}

void addWings(Part& body) {
    body.mirrored([&] {
        body.paint.color(kWhite).loft({foil({0, 1.85f, 3}, 4.2f), foil({5, 1.9f, 3}, 4), foil({14, 2.3f, 2.3f}, 2.3f)},
                                      Caps::None);
        // Starts from the very foil at which the white wing ends, so the open ends meet and no cap
        // is needed between them.
        body.trim.color(kOrange).loft({foil({14, 2.3f, 2.3f}, 2.3f), foil({15.4f, 2.37f, 2.1f}, 1.8f)}, Caps::End);
        body.paint.loft({foil({0, 1.6f, -9.8f}, 3.1f), foil({5.4f, 1.75f, -11.2f}, 1.6f)}, Caps::End);
        // Part::mirrored runs this twice, and the flipped run is the one at -X: kTailLamp goes
        // there and kLime to +X.
        body.lamps.color(body.lamps.isMirrored() ? kTailLamp : kLime).box({15.45f, 2.38f, 1.7f}, {0.15f, 0.14f, 0.4f});
    });
    body.paint.loft({foil({0, 1.7f, -7.9f}, 4.9f, kRight), foil({0, 5.4f, -10.2f}, 2.7f, kRight)}, Caps::None);
    body.trim.color(kOrange).loft({foil({0, 5.4f, -10.2f}, 2.7f, kRight), foil({0, 6.9f, -11.1f}, 1.8f, kRight)},
                                  Caps::End);
}

void addEngine(Assembly& parts, int number, Vec3 hub) {
    Part& body = parts.body();
    body.paint.color(kWhite.shaded(0.85f))
        .smooth()
        .lathe(hub, kForward, {{0, -4.4f}, {0.55f, -3}, {0.66f, -1}, {0.55f, -0.25f}}, 10)
        .flat();
    body.trim.color(kInk).cone(hub - kForward * 0.25f, hub - kForward * 0.15f, 0.55f, 0.4f, 10, Caps::End);
    MeshBuilder& b = parts.add("Propeller" + std::to_string(number), {hub, {}}).trim;
    b.color(kSnow).smooth().lathe({}, kForward, {{0.32f, -0.15f}, {0.26f, 0.25f}, {0, 0.6f}}, 8).flat();
    // addBlades lays its blades square to Y, but the spinner points along Z; the pitch of 90
    // degrees stands them up.
    const auto upright = b.at({}, {90, number * 25.f, 0});
    addBlades(b, 4, 1.85f, 0.3f);
}

}  // namespace

Design designHelicopter() {
    constexpr Vec3 kMainHub{0, 2.85f, 0}, kTailHub{0.17f, 2.05f, -5.15f};
    constexpr float kRotorRadius = 4.3f;
    Design design{Assembly("Helicopter"),
                  kBlue,
                  1500,
                  0,
                  {0, 1, 0},
                  {{{-1, 0, -1.3f}, {1, 2.3f, 2.5f}}, {{-0.25f, 1.45f, -5.5f}, {0.25f, 2.1f, -1.3f}}}};
    Assembly& parts = design.parts;
    // Hinged along its top edge, with its Z hanging down and its Y pointing out, so that a negative pitch lifts it.
    const Pose hinge{{-0.72f, 1.89f, 0.85f}, lookRotation(-kUp, -kRight)};
    // The door gets the same pose as this node and hangs from it, so at rest its own position and
    // rotation are zero, and opening it is a plain pitch. The hinge has to be added first, since a
    // part needs an existing parent.
    parts.add("Hinge", hinge);
    // The door's skin is modelled together with the cabin, in the machine's coordinates;
    // addInPlace marks it to be moved to its pivot later.
    addHelicopterSkin(parts.body(), parts.addInPlace("Door", hinge, "Hinge"), parts.far());
    addHelicopterFrame(parts.body());
    addHelicopterFrame(parts.far());
    addHelicopterDetails(parts);

    MeshBuilder& main = parts.add("MainRotor", {kMainHub, {}}).trim;
    main.color(kGunmetal).cone(-kUp * 0.07f, kUp * 0.12f, 0.26f, 0.14f, 8);
    addBlades(main, 4, kRotorRadius, 0.28f);
    MeshBuilder& tail = parts.add("TailRotor", {kTailHub, {}}).trim;
    tail.color(kGunmetal).cylinder(-kRight * 0.15f, kRight * 0.05f, 0.07f, 6);
    {
        const auto upright = tail.at({}, {0, 0, 90});
        addBlades(tail, 3, 0.72f, 0.13f);
    }
    // From afar the rotor is two crossed bars, 8.6 long. They belong to the far part, so turning
    // MainRotor leaves them still.
    const Vec3 mast = kMainHub - kUp * 0.2f;
    parts.far()
        .trim.color(kCharcoal)
        .box(mast, {2 * kRotorRadius, 0.05f, 0.28f})
        .box(mast, {0.28f, 0.05f, 2 * kRotorRadius});
    return design;
}

Design designAeroplane() {
    Design design{Assembly("Aeroplane"), kSilver};
    addFuselage(design.parts.body());
    addWings(design.parts.body());
    // Engines are numbered from -X to +X. Hubs farther out lie higher and farther back, like the
    // wing: at 8.8 the height is 1.652 and Z is 4.472.
    for (int number = 1; const float x : {-8.8f, -4.6f, 4.6f, 8.8f})
        addEngine(design.parts, number++, {x, 1.3f + 0.04f * std::abs(x), 5 - 0.06f * std::abs(x)});
    design.parts.mark("Seat", {0, -1.33f, -7.3f}, {0, 180, 0});
    return design;
}

}  // namespace umber::content
