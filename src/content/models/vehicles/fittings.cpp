/*
 * Builds the panels, hull faces, wheels, seats and steering wheel that vehicle models share,
 * adding them to a builder, part or Assembly that the caller passes in. The flat pieces rest on
 * one rule, that a quad's corners run clockwise as seen from its front: backOf reverses the order,
 * and onSide relies on it to keep mirrored faces turned outwards. Hulls are walked band by band
 * from back to front, which leaves both ends open for the end caps to close. The last few
 * functions place named nodes, which carry positions rather than shapes.
 */
#include "content/models/vehicles/fittings.h"

#include "content/models/vehicles/vehicle_models.h"

namespace umber::content {

using namespace palette;

void addQuad(MeshBuilder& builder, const Quad& quad) {
    builder.quad(quad[0], quad[1], quad[2], quad[3]);
}

Quad backOf(const Quad& quad) {
    return {quad[0], quad[3], quad[2], quad[1]};
}

Quad onSide(const Quad& quad, float side) {
    const Vec3 flip(-1, 1, 1);
    // Mirroring in X reverses the winding, so the left twin also goes through backOf; without that
    // it would face into the hull.
    return side > 0 ? quad : backOf({quad[0] * flip, quad[1] * flip, quad[2] * flip, quad[3] * flip});
}

Quad insetQuad(const Quad& quad, float border, float lift) {
    const Vec3 normal = normalized(cross(quad[2] - quad[0], quad[3] - quad[1]));
    Quad inner;
    for (int i = 0; i < 4; ++i) {
        const Vec3 toNext = quad[(i + 1) % 4] - quad[i], toLast = quad[(i + 3) % 4] - quad[i];
        // Moving a corner by border / sin(angle) along both of its edges leaves it `border` away
        // from each: at a square corner a border of 0.05 moves it 0.05 each way. The floor of 0.4
        // keeps a sharp corner from running off, as it moves at most 2.5 borders along an edge.
        const float reach = border / std::max(length(cross(normalized(toNext), normalized(toLast))), 0.4f);
        // A corner takes at most 45% of each edge, so two neighbours cannot meet along the edge
        // between them, even when it is shorter than two borders.
        inner[i] = quad[i] + normal * lift + clampLength(toNext * 0.45f, reach) + clampLength(toLast * 0.45f, reach);
    }
    return inner;
}

void addLinedPanel(Part& part, const Quad& quad, Color shade) {
    addQuad(part.paint.color(shade), quad);
    addQuad(part.trim.color(kGunmetal), backOf(quad));
}

void addWindow(Part& part, const Quad& quad, float border, Color shade) {
    const Quad pane = insetQuad(quad, border, -0.008f);
    // Each side of the frame joins an outer edge to the matching edge of the pane. The pane lies 8
    // mm behind, so the frame slopes in towards the glass.
    for (int i = 0; i < 4; ++i) addLinedPanel(part, {quad[i], quad[(i + 1) % 4], pane[(i + 1) % 4], pane[i]}, shade);
    addQuad(part.glass, pane);
}

void forEachFacet(const std::vector<Section>& sections, const std::function<void(const Facet&)>& visit) {
    for (int band = 0; band + 1 < std::ssize(sections); ++band) {
        const Section &back = sections[band], &front = sections[band + 1];
        for (int i = 0; i + 1 < std::ssize(back.points); ++i) {
            // at() throws if the front section has fewer points than the back one; extra points at
            // the front are left out silently.
            const Quad quad{Vec3(back.points[i], back.z), Vec3(back.points[i + 1], back.z),
                            Vec3(front.points.at(i + 1), front.z), Vec3(front.points[i], front.z)};
            for (const float side : {1.f, -1.f}) visit({band, i, side, onSide(quad, side)});
        }
    }
}

void addEndCap(MeshBuilder& builder, const Section& section, float facing) {
    for (std::size_t i = 1; i < section.points.size(); ++i) {
        const Vec3 low(section.points[i - 1], section.z), high(section.points[i], section.z), flip(-1, 1, 1);
        // A strip spans the full width, from the right half to its mirror image, so n points give
        // n - 1 strips. This order is clockwise from the front, and the rear cap needs it
        // reversed.
        const Quad strip{low, high, high * flip, low * flip};
        addQuad(builder, facing > 0 ? strip : backOf(strip));
    }
}

void addCarWheel(MeshBuilder& builder, const WheelStyle& style, float side) {
    constexpr int kSides = 14;
    const float r = style.radius, rim = r * style.rimShare, face = style.width / 2;
    // The wheel is modelled facing +Z.
    const auto turned = builder.at({}, {0, 90 * side, 0});
    builder.smooth().color(kRubber);
    // The profile starts on the axis, which closes the back, and stops at the rim, which leaves a
    // hole in the face for the dark disc to fill.
    builder.lathe({}, kForward, {{0, -face}, {r, -face}, {r, face - 0.035f}, {r - 0.035f, face}, {rim, face}}, kSides);
    const auto ring = [&](float radius, float z) {
        return Ring::acrossZ({0, 0, z}, outline::ellipse(Vec2(radius), kSides));
    };
    builder.flat().color(style.rim);
    for (int i = 0; i < kSides; ++i) {
        const auto outer = ring(rim, face + 0.004f).points, inner = ring(rim * 0.84f, face + 0.004f).points;
        builder.quad(outer[i], outer[(i + 1) % kSides], inner[(i + 1) % kSides], inner[i]);
    }
    // Small steps in depth keep the flat layers apart: this disc at face - 0.004, the spoke tips
    // at + 0.003 just under the ring at + 0.004, and the hub at + 0.022 over the spokes' inner
    // ends at + 0.02.
    builder.color(kInk).polygon(ring(rim, face - 0.004f).points);
    builder.color(style.rim).around(kForward, style.spokes, [&] {
        const float half = rim * 0.8f / style.spokes;
        builder.quad({half * 1.2f, 0, face + 0.02f}, {half, rim * 0.88f, face + 0.003f},
                     {-half, rim * 0.88f, face + 0.003f}, {-half * 1.2f, 0, face + 0.02f});
    });
    builder.color(style.rim.shaded(0.75f))
        .polygon(Ring::acrossZ({0, 0, face + 0.022f}, outline::ellipse(Vec2(rim * 0.26f), 6)).points);
}

void addOpenWheel(MeshBuilder& builder, const WheelStyle& style, float spokeWidth) {
    constexpr int kSides = 16;
    const float r = style.radius, rim = r * style.rimShare, half = style.width / 2, shoulder = lerp(rim, r, 0.65f);
    const auto pen = builder.scope();
    builder.smooth().color(kRubber);
    builder.lathe({}, kRight, {{rim, -half * 0.7f}, {shoulder, -half}, {r, 0}, {shoulder, half}, {rim, half * 0.7f}},
                  kSides);
    builder.flat().color(style.rim);
    builder.lathe({}, kRight, {{rim, half * 0.7f}, {rim - 0.03f, 0}, {rim, -half * 0.7f}, {rim, half * 0.7f}}, kSides);
    // The spokes need no caps because their ends are buried in the hub and the rim.
    builder.around(kRight, style.spokes, [&] { builder.cylinder({}, kUp * rim, spokeWidth, 3, Caps::None); });
    builder.color(kSteel).cylinder(-kRight * half * 0.6f, kRight * half * 0.6f, 0.03f + 2.5f * spokeWidth, 8);
}

void addCoarseWheel(MeshBuilder& builder, Vec3 center, const WheelStyle& style) {
    const Vec3 half = kRight * style.width / 2.f;
    // With eight sides the corners reach 1.04 of the radius and the flats 1.04 * cos(22.5°) =
    // 0.96, so the outline straddles the true circle.
    builder.color(kRubber).cylinder(center - half, center + half, style.radius * 1.04f, 8);
    for (const float side : {1.f, -1.f}) {
        // A wheel off the centre line shows a rim on its outer side only; one at x = 0 gets both.
        if (center.x * side < 0) continue;
        const auto turned = builder.at(center + half * side * 1.1f, {0, 90 * side, 0});
        builder.color(style.rim.shaded(0.75f));
        builder.polygon(Ring::acrossZ({}, outline::ellipse(Vec2(style.radius * style.rimShare * 0.9f), 6)).points);
    }
}

void addSeat(MeshBuilder& builder, Vec3 hips, float width, Color color) {
    builder.color(color).block(hips + Vec3(0, -0.24f, 0.13f), {width, 0.14f, 0.52f});
    const auto back = builder.at(hips + Vec3(0, -0.12f, -0.17f), {-12, 0, 0});
    builder.taper({}, {width, 0.14f}, {width - 0.1f, 0.09f}, 0.6f);
    // From a width of 0.7 the seat counts as a bench and its headrest widens with it: 1.2 gives
    // 1.0.
    builder.color(color.shaded(0.8f)).block({0, 0.62f, 0}, {width < 0.7f ? 0.24f : width - 0.2f, 0.15f, 0.09f});
}

void addSteeringWheel(Assembly& vehicle, Vec3 center, float pitch) {
    constexpr float kRadius = 0.17f;
    MeshBuilder& wheel = vehicle.add("SteeringWheel", {center, euler(pitch, 0, 0)}).trim;
    wheel.color(kInk).smooth().torus({}, kForward, kRadius, 0.022f, 10, 3).flat();
    wheel.color(kSlate).box({}, {2 * kRadius, 0.06f, 0.03f}).cylinder({}, kForward * 0.25f, 0.03f, 4, Caps::None);
    // The pitch turns the wheel about X, which leaves points on that axis where they are, so the
    // grips stay on the ring at any pitch.
    vehicle.mark("GripRight", center + kRight * kRadius, {pitch, 0, 0}, "SteeringWheel");
    vehicle.mark("GripLeft", center - kRight * kRadius, {pitch, 0, 0}, "SteeringWheel");
}

void markSeat(Assembly& vehicle, std::string name, Vec3 hips) {
    vehicle.mark(std::move(name), hips - kSeatedHips);
}

void markPair(Assembly& vehicle, const std::string& name, Vec3 right, Vec3 angles, std::string_view parent) {
    vehicle.mark(name + "Right", right, angles, parent);
    // Mirroring in X keeps turns about X and reverses those about Y and Z: {10, 20, 30} becomes
    // {10, -20, -30}.
    vehicle.mark(name + "Left", right * Vec3(-1, 1, 1), angles * Vec3(1, -1, -1), parent);
}

}  // namespace umber::content
