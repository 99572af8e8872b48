/*
 * Designs a parachute, a glider, a skateboard and a two-wheeled scooter, and places copies of them
 * in the scene. Each design function returns an Assembly whose node and mark names are its
 * contract with addGadget, which looks them up again to fill the GadgetModel, so a name must
 * change on both sides at once. Shapes in a part's `paint` take the caller's colour, while `trim`
 * and `lamps` set their own. A design runs once, on its gadget's first use, and later copies come
 * from the same Assembly.
 */
#include "content/models/gadgets/gadget_models.h"

#include "content/models/vehicles/fittings.h"

namespace umber::content {

using namespace palette;

namespace {

// Ribs run from 0 to 9. The cords in designParachute name ribs 5, 7 and 9 outright, which mirror
// to 4, 2 and 0, so they depend on this count.
constexpr int kCells = 9;
constexpr Vec3 kShoulders{0, 1.45f, -0.05f};

/// A rib of the canopy, counted from its left tip. The first point is the leading edge, the last two are underneath.
Ring canopyRib(float rib) {
    // `across` runs from -1 at the left tip to 1 at the right, and the chord shrinks from 2.5 m in
    // the middle to 1.7 m at the tips.
    const float across = rib / kCells * 2 - 1, chord = 2.5f - 0.8f * across * across;
    // The ribs sit on an arc of radius 3.7 about a point 0.5 m above the shoulders; the 48 degrees
    // at rib 9 put it about 2.75 m out and 4.4 m up.
    const Pose arc{kShoulders + kUp * 0.5f, euler(0, 0, -48 * across)};
    // Whole ribs are the seams and half ribs the middle of a cell, where the two upper points rise
    // by 35%: 0.12 * 2.5 * 1.35 = 0.41 m at rib 4.5, against 0.30 m at rib 4.
    const float puff = rib == std::floor(rib) ? 1 : 1.35f;
    Ring ring;
    for (const Vec2& p : {Vec2(0.5f, 0.03f), Vec2(0.38f, 0.11f), Vec2(0.05f, 0.12f), Vec2(-0.5f, -0.03f),
                          Vec2(-0.15f, 0), Vec2(0.42f, -0.02f)})
        ring.points.push_back(arc.transformPoint({0, 3.7f + p.y * chord * (p.y > 0.1f ? puff : 1), p.x * chord}));
    return ring;
}

Assembly designParachute() {
    constexpr Vec3 kRiser{0.3f, 2, 0.02f};
    Assembly parts("Parachute");
    Part& canopy = parts.addInPlace("Canopy", {kShoulders, {}});
    for (int cell = 0; cell < kCells; ++cell) {
        MeshBuilder& cloth = cell % 2 == 0 ? canopy.paint : canopy.trim.color(kSnow);
        // Neighbouring cells share a rib, so only the outer sides of the first and last cell need
        // a cap.
        cloth.smooth().loft({canopyRib(cell), canopyRib(cell + 0.5f), canopyRib(cell + 1)}, cell == 0 ? Caps::Start
                                                                                            : cell == kCells - 1
                                                                                                ? Caps::End
                                                                                                : Caps::None);
    }
    canopy.mirrored([&] {
        for (const int rib : {5, 7, 9})
            for (const int point : {4, 5})
                canopy.trim.color(kSnow).cylinder(kRiser, canopyRib(rib).points[point], 0.009f, 3, Caps::None);
        canopy.trim.color(kCharcoal).beam(kShoulders + kRight * 0.15f, kRiser, {0.04f, 0.015f});
    });
    // The marks hang from the canopy, so hands and tips follow it when it moves. The grip is 70%
    // of the way up the strap, at 1.45 + 0.7 * 0.55 = 1.835 m.
    markPair(parts, "Grip", lerp(kShoulders + kRight * 0.15f, kRiser, 0.7f), {}, "Canopy");
    markPair(parts, "Tip", canopyRib(kCells).points[3], {}, "Canopy");

    Part& pack = parts.add("Pack", {{0, 1.24f, -0.2f}, {}});
    pack.trim.color(kCharcoal).box({}, {0.33f, 0.46f, 0.17f}, 0.05f);
    pack.paint.box({0, 0.08f, -0.06f}, {0.22f, 0.24f, 0.09f}, 0.025f);
    return parts;
}

Assembly designGlider() {
    constexpr Vec3 kNose{0, 2.05f, 1.9f}, kTip{3.6f, 2.15f, -0.9f}, kTail{0, 2.05f, -0.8f}, kHang{0, 2.02f, 0.35f},
        kBar{0.55f, 0.72f, 0.85f};
    constexpr int kPanels = 6;
    Assembly parts("Glider");
    Part& wing = parts.body();
    // The sail billows between the keel and each tip, and its trailing edge is cut forward.
    const auto sail = [&](float span, float chord) {
        // `span` goes from 0 at the keel to 1 at the tip, `chord` from 0 at the leading edge to 1
        // at the trailing one. Halfway out, the belly shifts the trailing edge from z = -1 to
        // -0.5; at the keel it is 0, so the mirrored halves still meet.
        const float belly = std::sin(kPi * span);
        const Vec3 trailing = lerp(kTail, kTip - kForward * 0.3f, span) + Vec3(0, 0.16f, 0.5f) * belly;
        return lerp(lerp(kNose, kTip, span), trailing, chord) + kUp * 0.1f * std::sin(kPi * chord) * (1 - span);
    };
    wing.mirrored([&] {
        for (int panel = 0; panel < kPanels; ++panel) {
            const float in = float(panel) / kPanels, out = (panel + 1.f) / kPanels;
            for (const auto& [from, to, cloth] : {std::tuple(0.f, 0.42f, &wing.paint),
                                                  {0.42f, 0.58f, &wing.trim.color(kSnow)},
                                                  {0.58f, 1.f, &wing.trim}}) {
                // The list above has already set the shared trim builder to snow, and this
                // recolours it for the last band. The snow stripe must therefore be drawn before
                // that band; the next panel builds the list anew and gets snow back.
                if (to == 1) cloth->color(panel % 2 ? kNavy : kDenim);
                const Quad quad{sail(in, to), sail(in, from), sail(out, from), sail(out, to)};
                addQuad(*cloth, quad);
                // The sail is a sheet without thickness, so each quad is added a second time,
                // facing the other way.
                addQuad(*cloth, backOf(quad));
            }
        }
        MeshBuilder& b = wing.trim;
        b.color(kCharcoal)
            .cylinder(kNose, kTip, 0.035f, 5)
            .cylinder(kHang, lerp(kNose, kTip, 0.55f), 0.022f, 4, Caps::None);
        b.color(kSilver).tube({kHang, kBar, kBar * Vec3(0, 1, 1)}, 0.022f, 5);
        for (const Vec3& stay : {kNose, lerp(kNose, kTip, 0.55f)})
            b.color(kSteel).cylinder(kBar, stay, 0.006f, 3, Caps::None);
    });
    wing.trim.color(kCharcoal).cylinder(kNose + kForward * 0.08f, kTail - kForward * 0.35f, 0.03f, 5);
    wing.trim.beam(kHang, {0, 1.08f, 0.15f}, {0.04f, 0.012f}, Caps::None);
    markPair(parts, "Grip", {0.28f, kBar.y, kBar.z}, {0, 0, 90});
    markPair(parts, "Tip", kTip);
    return parts;
}

Assembly designSkateboard() {
    constexpr float kDeck = 0.125f, kWheelRadius = 0.04f;
    Assembly parts("Skateboard");
    Part& board = parts.body();
    std::vector<Section> deck;
    for (const Vec3& p : {Vec3(0.05f, 0.06f, -0.48f), Vec3(0.105f, 0.04f, -0.43f), Vec3(0.125f, 0, -0.32f),
                          Vec3(0.125f, 0, 0.32f), Vec3(0.105f, 0.04f, 0.43f), Vec3(0.05f, 0.06f, 0.48f)}) {
        const float top = kDeck + p.y;
        deck.push_back(
            {p.z, {{0, top - 0.02f}, {p.x, top - 0.018f}, {p.x, top}, {p.x * 0.8f, top}, {0.02f, top}, {0, top}}});
    }
    forEachFacet(deck, [&](const Facet& facet) {
        addQuad(facet.strip == 1   ? board.trim.color(kSand)
                : facet.strip == 3 ? board.trim.color(kCharcoal)
                                   : board.paint,
                facet.quad);
    });
    // The sections run from back to front, so the list's front() is the board's tail and its cap
    // faces -Z.
    addEndCap(board.trim.color(kSand), deck.front(), -1);
    addEndCap(board.trim, deck.back(), 1);
    for (const auto& [name, z] : {std::pair("WheelFront", 0.27f), std::pair("WheelBack", -0.27f)}) {
        board.trim.color(kSilver).taper({0, 0.03f, z}, {0.15f, 0.025f}, {0.05f, 0.07f}, 0.075f);
        // One part holds both wheels of an axle and has its origin on the axle line, so turning
        // the node about X spins them in place.
        MeshBuilder& b = parts.add(name, {{0, kWheelRadius, z}, {}}).trim;
        b.mirrored([&] {
            b.color(kYellow).cylinder(kRight * 0.08f, kRight * 0.13f, kWheelRadius, 10);
            b.color(kGunmetal).cylinder({}, kRight * 0.135f, 0.013f, 5, Caps::End);
        });
    }
    parts.mark("FootLeft", {0, kDeck, 0.22f}, {0, 60, 0});
    parts.mark("FootRight", {0, kDeck, -0.25f}, {0, 90, 0});
    return parts;
}

Assembly designGyroScooter() {
    constexpr WheelStyle kWheel{0.21f, 0.11f, 0.66f, 5};
    constexpr Vec3 kGrip{0.23f, 1.27f, 0.3f};
    Assembly parts("GyroScooter");
    Part& body = parts.body();
    body.paint.box({0, 0.16f, 0}, {0.54f, 0.13f, 0.44f}, 0.04f);
    body.paint.extrudeX({}, {{0.14f, 0.2f}, {0.25f, 0.14f}, {0.33f, 0.62f}, {0.27f, 0.66f}}, 0.11f, 0.02f);
    body.paint.box({0, 1.25f, 0.35f}, {0.15f, 0.08f, 0.1f}, 0.02f);
    body.trim.color(kSilver).cylinder({0, 0.6f, 0.295f}, {0, 1.24f, 0.35f}, 0.022f, 6, Caps::None);
    body.lamps.color(kSky)
        .tile({0, 1.292f, 0.35f}, {0.09f, 0.05f})
        .color(kHeadlamp)
        .panel({0, 1.25f, 0.402f}, {0.09f, 0.03f});
    body.mirrored([&] {
        body.trim.color(kCharcoal).block({0.13f, 0.225f, -0.01f}, {0.19f, 0.008f, 0.32f});
        body.trim.color(kInk).tube({{0.05f, 1.25f, 0.35f}, {0.15f, 1.27f, 0.31f}, kGrip + kRight * 0.07f}, 0.02f, 6);
        // The arch is drawn about the axle; its inner edge peaks at 0.225, which clears the 0.21
        // wheel by 1.5 cm.
        body.paint.extrudeX({0.33f, kWheel.radius, 0},
                            {{-0.25f, 0.06f},
                             {-0.18f, 0.2f},
                             {0, 0.265f},
                             {0.18f, 0.2f},
                             {0.25f, 0.06f},
                             {0.16f, 0.16f},
                             {0, 0.225f},
                             {-0.16f, 0.16f}},
                            0.15f);
        body.paint.box({0.262f, 0.3f, 0}, {0.02f, 0.26f, 0.24f});
        body.lamps.color(kSky)
            .panel({0.15f, 0.16f, 0.222f}, {0.13f, 0.025f})
            .color(kTailLamp)
            .box({0.15f, 0.16f, -0.22f}, {0.13f, 0.025f, 0.01f});
    });
    for (const auto& [name, side] : {std::pair("WheelRight", 1.f), std::pair("WheelLeft", -1.f)})
        addCarWheel(parts.add(name, {{0.335f * side, kWheel.radius, 0}, {}}).trim, kWheel, side);
    markPair(parts, "Grip", kGrip, {0, 0, 90});
    markPair(parts, "Foot", {0.13f, 0.233f, 0});
    return parts;
}

template <Assembly (*design)()>
GadgetModel addGadget(Object& parent, Color paint) {
    // `design` is a template argument so that each gadget gets its own static Assembly; with an
    // ordinary parameter all four would share whichever was built first.
    static Assembly parts = design();
    Object& root = parts.addTo(parent, paint);
    const auto node = [&](std::string_view name) { return root.findDescendant(name); };
    // These values fill GadgetModel by position, and swapping two neighbours such as the grips
    // would still compile. No design has all the names: the parachute has no feet or wheels, the
    // skateboard no grips.
    return {root,
            node("GripRight"),
            node("GripLeft"),
            node("FootRight"),
            node("FootLeft"),
            nodesNamed(root, {"WheelFront", "WheelBack", "WheelRight", "WheelLeft"}),
            node("Canopy"),
            node("Pack"),
            nodesNamed(root, {"TipRight", "TipLeft"})};
}

}  // namespace

// The paint covers the even cells and the patch on the pack; the odd cells stay snow.
GadgetModel addParachute(Object& parent, std::optional<Color> paint) {
    return addGadget<designParachute>(parent, paint.value_or(kOrange));
}

// The paint reaches only the front 42% of the sail.
GadgetModel addGlider(Object& parent, std::optional<Color> paint) {
    return addGadget<designGlider>(parent, paint.value_or(kYellow));
}

GadgetModel addSkateboard(Object& parent, std::optional<Color> paint) {
    return addGadget<designSkateboard>(parent, paint.value_or(kPink));
}

GadgetModel addGyroScooter(Object& parent, std::optional<Color> paint) {
    return addGadget<designGyroScooter>(parent, paint.value_or(kSnow));
}

}  // namespace umber::content
