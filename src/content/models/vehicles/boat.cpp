/*
 * Joins seven cross-sections into a boat's hull and adds its fittings and the named nodes.
 * designBoat runs addHull for the near body and again for the far model, while addFittings goes to
 * the near body alone. The cockpit is cut out of the deck by band number, so the list of sections
 * and the cockpit's two indices have to change together. The seat, the steering wheel and the feet
 * are placed from one hip point, itself measured from the cockpit floor.
 */
#include "content/models/vehicles/designs.h"

namespace umber::content {

using namespace palette;

namespace {

// Strip n runs from point n to point n + 1 of a frame, so the eight points of frameAt give these
// seven strips in this order.
enum Strip { kBottom, kTopside, kStripe, kSheer, kRail, kSideDeck, kDeck };
/// The cockpit lies between these sections.
constexpr int kCockpitBack = 1, kCockpitFront = 3;
constexpr float kFloor = kBoatDraught + 0.06f;
constexpr Vec3 kHips{0, kFloor + 0.32f, -0.35f};

/// `flare` is the chine's width as a share of the deck's.
Section frameAt(float z, float halfWidth, float keel, float deck, float flare) {
    // With the frame at z -0.5 the chine comes to (0.85, 0.52) and the edge to (1, 1.09). The
    // points at 0.5 and 0.72 of the way between them bound the stripe.
    const Vec2 chine(halfWidth * flare, lerp(keel, deck, 0.3f)), edge(halfWidth, deck - 0.06f);
    return {z,
            {{0, keel},
             chine,
             lerp(chine, edge, 0.5f),
             lerp(chine, edge, 0.72f),
             edge,
             {halfWidth + 0.015f, deck},
             {halfWidth * 0.8f, deck + 0.05f},
             {0, deck + 0.05f + 0.1f * halfWidth}}};
}

// From the back to the front. The cockpit's indices 1 and 3 pick the frames at z -1.75 and 0.5, so
// a frame put in before them shifts the cockpit.
const std::vector<Section> kHull{frameAt(-2.3f, 0.9f, 0.28f, 1.06f, 0.88f), frameAt(-1.75f, 0.96f, 0.26f, 1.1f, 0.88f),
                                 frameAt(-0.5f, 1, 0.25f, 1.15f, 0.85f),    frameAt(0.5f, 0.96f, 0.26f, 1.2f, 0.78f),
                                 frameAt(1.4f, 0.76f, 0.34f, 1.25f, 0.66f), frameAt(2.15f, 0.42f, 0.62f, 1.29f, 0.5f),
                                 frameAt(2.7f, 0.03f, 1.15f, 1.32f, 0.5f)};

void addHull(Part& part) {
    forEachFacet(kHull, [&](const Facet& facet) {
        const bool inCockpit = facet.band >= kCockpitBack && facet.band < kCockpitFront;
        const Quad& q = facet.quad;
        if (facet.strip == kTopside || facet.strip == kSheer) return addQuad(part.paint, q);
        if (facet.strip != kDeck || !inCockpit) {
            // Indexed by strip. The topside and the sheer have returned above, and their entries
            // only keep the later colours in place.
            constexpr std::array kColors{kNavy, kWhite, kSnow, kWhite, kCharcoal, kSnow, kWood};
            return addQuad(part.trim.color(kColors.at(facet.strip)), q);
        }
        // Brings the facet to the right-hand side, where the walls and the floor are worked out
        // once; onSide takes them back. The corners of a left facet run the other way round, so
        // its front outer corner is 1 and not 3.
        const Vec3 back = q[0] * Vec3(facet.side, 1, 1), front = q[facet.side > 0 ? 3 : 1] * Vec3(facet.side, 1, 1);
        const Vec3 backFoot(back.x * 0.9f, kFloor, back.z), frontFoot(front.x * 0.9f, kFloor, front.z);
        addQuad(part.trim.color(kCream), onSide({back, backFoot, frontFoot, front}, facet.side));
        addQuad(part.trim.color(kWood.shaded(0.8f)),
                onSide({backFoot, {0, kFloor, back.z}, {0, kFloor, front.z}, frontFoot}, facet.side));
    });
    addEndCap(part.paint, kHull.front(), -1);
    // These two close the hull where the deck is cut away, and face each other across the cockpit.
    // The second keeps the cream set here.
    addEndCap(part.trim.color(kCream), kHull[kCockpitBack], 1);
    addEndCap(part.trim, kHull[kCockpitFront], -1);
    // Added here and not among the fittings, so that the far model has it too.
    part.trim.color(kCharcoal).box({0, 1.22f, -2.5f}, {0.4f, 0.42f, 0.56f}, 0.09f);
}

void addFittings(Part& body) {
    MeshBuilder& b = body.trim;
    addSeat(b, kHips, 0.56f, kSnow);
    b.color(kSnow)
        .box({0, kFloor + 0.18f, -1.42f}, {1.36f, 0.2f, 0.5f}, 0.04f)
        .box({0, 1.06f, -1.68f}, {1.4f, 0.4f, 0.14f}, 0.04f);
    b.color(kCharcoal).box({0, 1.24f, 0.42f}, {0.8f, 0.2f, 0.24f}, 0.04f);
    b.color(kSlate)
        .box({0, 0.7f, -2.48f}, {0.12f, 0.8f, 0.24f})
        .color(kSilver)
        .box({0, 1.2f, -2.5f}, {0.41f, 0.05f, 0.57f});
    body.mirrored([&] {
        const Vec3 corner(0.56f, 1.28f, 0.82f), top(0.5f, 1.66f, 0.46f), end(0.82f, 1.22f, -0.35f),
            endTop(0.76f, 1.45f, -0.1f);
        body.glass.quad(corner, top, {0, 1.7f, 0.56f}, {0, 1.33f, 0.98f}).quad(end, endTop, top, corner);
        b.color(kSilver)
            .tube({end, endTop, top, {0, 1.7f, 0.56f}}, 0.02f, 4)
            .cylinder(corner, top, 0.018f, 4, Caps::None);
        b.tube({{0.76f, 1.27f, 1}, {0.64f, 1.46f, 1.4f}, {0.34f, 1.5f, 2.15f}, {0, 1.53f, 2.6f}}, 0.016f, 4);
        b.cylinder({0.34f, 1.32f, 2.15f}, {0.34f, 1.5f, 2.15f}, 0.014f, 4, Caps::None);
    });
    b.color(kOrange).smooth().torus({0.52f, 1.2f, -2.02f}, kUp, 0.17f, 0.055f, 10, 5).flat();
    // Each box is 3 cm deep and centred 1 cm behind the stern at -2.3, so it stands out by 2.5 cm
    // and its front is sunk in the hull.
    body.lamps.color(kTailLamp)
        .box({-0.6f, 0.95f, -2.31f}, {0.14f, 0.06f, 0.03f})
        .box({0.6f, 0.95f, -2.31f}, {0.14f, 0.06f, 0.03f});
}

}  // namespace

Design designBoat() {
    constexpr float kWheelRadius = 0.3f;
    Design design{Assembly("Boat"), kRed,          800,
                  kWheelRadius,     {0, 0.45f, 0}, {{{-0.95f, 0.35f, -2.3f}, {0.95f, 1.2f, 2.2f}}}};
    Assembly& parts = design.parts;
    addHull(parts.body());
    addHull(parts.far());
    addFittings(parts.body());
    addSteeringWheel(parts, kHips + Vec3(0, 0.38f, 0.46f), 25);
    parts.mark("Handlebar", {0, 1, 1.4f});
    for (const auto& [end, z] : {std::pair<std::string, float>("Front", 1.4f), {"Back", -1.4f}}) {
        // Axle and wheel get the same position, because a node is placed in the space of the whole
        // boat and not from its parent.
        parts.mark("Axle" + end, {0, kWheelRadius, z});
        parts.mark("Wheel" + end, {0, kWheelRadius, z}, {}, "Axle" + end);
    }
    markSeat(parts, "Seat", kHips);
    markPair(parts, "Foot", {0.14f, kFloor + 0.05f, kHips.z + 0.7f}, {-25, 0, 0});
    markPair(parts, "BrakeLight", {0.6f, 0.95f, -2.45f});
    markPair(parts, "Exhaust", {0.3f, kBoatDraught, -2.6f}, {0, 180, 0});
    parts.mark("Entry", {-1.5f, 0, -0.5f}, {0, 90, 0});
    return design;
}

}  // namespace umber::content
