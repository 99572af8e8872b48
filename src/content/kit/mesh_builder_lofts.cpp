/*
 * Turns runs of cross-sections into skinned solids. The shape methods work out rings, directly or
 * through lathe or extrude, and end in loft, which checks them, finds which way they face, and
 * adds the start cap, the sides and the end cap in that order. Ring colours are set on the pen
 * along the way, so loft works inside a scope that puts the pen back.
 */
#include "content/kit/mesh_builder.h"

namespace umber::content {
namespace {

Ring placeRing(Vec3 center, Vec3 x, Vec3 y, const Outline& shape) {
    Ring ring;
    ring.points.reserve(shape.size());
    for (const Vec2& corner : shape) ring.points.push_back(center + x * corner.x + y * corner.y);
    return ring;
}

/// A section that is square to `heading`, with the outline's y as near to up as it can be.
Ring ringFacing(Vec3 center, Quat heading, const Outline& shape) {
    return placeRing(center, heading * kRight, heading * kUp, shape);
}

Quat headingAlong(Vec3 axis) {
    // Up cannot guide a heading that is itself vertical, so within about 2.6 degrees of that
    // -kForward takes its place.
    return lookRotation(axis, std::abs(normalized(axis).y) > 0.999f ? -kForward : kUp);
}

/// Perpendicular to the side between two rings that begins at point `i`, and twice as long as that side is large.
Vec3 sideNormal(const Ring& from, const Ring& to, std::size_t i) {
    const std::size_t next = (i + 1) % from.points.size();
    // Crossing the diagonals, not two edges, still gives a normal when one ring has shrunk to a
    // point and the side is a triangle.
    return cross(to.points[next] - from.points[i], from.points[next] - to.points[i]);
}

Vec3 ringNormal(const Ring& ring) {
    Vec3 sum;
    for (std::size_t i = 2; i < ring.points.size(); ++i)
        sum += cross(ring.points[i - 1] - ring.points[0], ring.points[i] - ring.points[0]);
    return sum;
}

/// True when the loft, with its sides taken as listed, would enclose a negative volume.
bool isInsideOut(const std::vector<Ring>& rings) {
    // Seen from a point of the first ring, a flat start cap adds no volume, so only the end cap
    // and the sides are summed. The sum is a multiple of the volume, but only its sign counts.
    const Vec3 origin = rings.front().points[0];
    float volume = -dot(rings.back().points[0] - origin, ringNormal(rings.back()));
    for (std::size_t r = 1; r < rings.size(); ++r)
        for (std::size_t i = 0; i < rings[r].points.size(); ++i)
            volume += dot(rings[r].points[i] - origin, sideNormal(rings[r - 1], rings[r], i));
    return volume < 0;
}

const BoneWeights* bonesOf(const Ring& ring) {
    return ring.bones ? &*ring.bones : nullptr;
}

/// The sum of the normals of the sides that meet at a point.
Vec3 pointNormal(const std::vector<Ring>& rings, std::size_t r, std::size_t i) {
    const std::size_t count = rings[r].points.size();
    // Where a ring has shrunk to a point, all the sides round it meet, not just two. The
    // comparison is exact, so a pole needs a radius of exactly 0.
    const bool pole = rings[r].points[0] == rings[r].points[count / 2];
    Vec3 sum;
    for (std::size_t band = std::max<std::size_t>(r, 1); band <= r + 1 && band < rings.size(); ++band) {
        Vec3 ofBand;
        for (std::size_t side = 0; side < (pole ? count : 2); ++side)
            ofBand += sideNormal(rings[band - 1], rings[band], (i + count - side) % count);
        // Bands count equally, whatever their size. One between two identical rings has no area
        // and is skipped, so each of the two follows only the band on its own side, which makes
        // the crease.
        if (squaredLength(ofBand) > 1e-20f) sum += ofBand / length(ofBand);
    }
    return sum;
}

}  // namespace

Ring Ring::acrossX(Vec3 center, const Outline& shape) {
    return placeRing(center, kForward, kUp, shape);
}
Ring Ring::acrossY(Vec3 center, const Outline& shape) {
    return placeRing(center, kRight, kForward, shape);
}
Ring Ring::acrossZ(Vec3 center, const Outline& shape) {
    return placeRing(center, kRight, kUp, shape);
}

MeshBuilder& MeshBuilder::loft(const std::vector<Ring>& rings, Caps caps) {
    const auto mismatched = [&](const Ring& ring) { return ring.points.size() != rings[0].points.size(); };
    if (rings.size() < 2 || rings[0].points.size() < 3 || std::ranges::any_of(rings, mismatched))
        throw std::invalid_argument("a loft needs two or more rings with the same three or more points");

    const auto restore = scope();
    const bool reversed = isInsideOut(rings);
    const float outward = reversed ? -1 : 1;
    useColorOf(rings.front());
    if (caps == Caps::Start || caps == Caps::Both) addCap(rings.front(), ringNormal(rings.front()) * outward);
    pen_.smooth ? addSmoothSides(rings, reversed) : addFlatSides(rings, reversed);
    // The last ring begins no band, so its colour shows on the end cap alone.
    useColorOf(rings.back());
    if (caps == Caps::End || caps == Caps::Both) addCap(rings.back(), ringNormal(rings.back()) * -outward);
    return *this;
}

void MeshBuilder::useColorOf(const Ring& ring) {
    if (ring.color) color(*ring.color);
}

void MeshBuilder::addFlatSides(const std::vector<Ring>& rings, bool reversed) {
    const std::size_t count = rings[0].points.size();
    const auto corner = [&](std::size_t r, std::size_t i) {
        // At i == count the point wraps to the first while this reaches 1, so the last of 8 sides
        // spans 0.875 to 1 instead of running back to 0.
        const float round = float(i) / count;
        return Corner{
            rings[r].points[i % count], {reversed ? 1 - round : round, r / (rings.size() - 1.f)}, bonesOf(rings[r])};
    };
    for (std::size_t r = 1; r < rings.size(); ++r) {
        useColorOf(rings[r - 1]);
        for (std::size_t i = 0; i < count; ++i) {
            std::array face{corner(r - 1, i), corner(r, i), corner(r, i + 1), corner(r - 1, i + 1)};
            // Swapping two opposite corners reverses the winding. The picture was flipped in
            // corner to match, so it does not read backwards.
            if (reversed) std::swap(face[1], face[3]);
            addConvexFace(face);
        }
    }
}

void MeshBuilder::addSmoothSides(const std::vector<Ring>& rings, bool reversed) {
    const auto count = std::uint32_t(rings[0].points.size());
    // A picture needs the first point twice, once for each of its edges.
    const std::uint32_t stride = pen_.uv.size() == Vec2() ? count : count + 1;
    const auto addRing = [&](std::size_t r) {
        const auto first = std::uint32_t(mesh_.positions.size());
        for (std::uint32_t i = 0; i < stride; ++i) {
            const float round = float(i) / count;
            addVertex({rings[r].points[i % count],
                       {reversed ? 1 - round : round, r / (rings.size() - 1.f)},
                       bonesOf(rings[r])},
                      pointNormal(rings, r, i % count) * (reversed ? -1.f : 1.f));
        }
        return first;
    };
    std::uint32_t to = 0;
    for (std::size_t r = 1; r < rings.size(); ++r) {
        useColorOf(rings[r - 1]);
        // Neighbouring bands share a ring's vertices unless the ring brings its own colour. It is
        // then added again, since the earlier vertices carry the colour of the band before; the
        // normals are the same, so the light still blends.
        const std::uint32_t from = r == 1 || rings[r - 1].color ? addRing(r - 1) : to;
        to = addRing(r);
        for (std::uint32_t i = 0; i < count; ++i) {
            // With 8 points, the last side ends at vertex 0 when there is no picture, and at the
            // extra vertex 8 when there is.
            const std::uint32_t left = reversed ? (i + 1) % stride : i, right = reversed ? i : (i + 1) % stride;
            addTriangle(from + left, to + left, to + right);
            addTriangle(from + left, to + right, from + right);
        }
    }
}

MeshBuilder& MeshBuilder::beam(Vec3 from, Vec3 to, Vec2 section, Caps caps) {
    const Quat heading = headingAlong(to - from);
    const Outline shape = outline::roundedRect(section, 0, 0);
    // Smooth shading would blend the light round the four edges, so it is off until this scope
    // ends.
    const auto restore = scope();
    return flat().loft({ringFacing(from, heading, shape), ringFacing(to, heading, shape)}, caps);
}

MeshBuilder& MeshBuilder::cylinder(Vec3 from, Vec3 to, float radius, int sides, Caps caps) {
    return cone(from, to, radius, radius, sides, caps);
}

MeshBuilder& MeshBuilder::cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, Caps caps) {
    const Quat heading = headingAlong(to - from);
    return loft({ringFacing(from, heading, outline::ellipse(Vec2(fromRadius), sides)),
                 ringFacing(to, heading, outline::ellipse(Vec2(toRadius), sides))},
                caps);
}

MeshBuilder& MeshBuilder::lathe(Vec3 origin, Vec3 axis, const std::vector<Vec2>& profile, int sides) {
    // Only the direction of the axis matters, not its length. All rings share this heading, so
    // their points line up.
    const Quat heading = headingAlong(axis);
    std::vector<Ring> rings;
    for (const Vec2& point : profile)
        rings.push_back(
            ringFacing(origin + normalized(axis) * point.y, heading, outline::ellipse(Vec2(point.x), sides)));
    return loft(rings, Caps::None);
}

MeshBuilder& MeshBuilder::ellipsoid(Vec3 center, Vec3 radii, int sides) {
    // The bands span half a turn, so they are half as many as the sides, plus one: 8 sides give 5
    // bands of 36 degrees.
    const int bands = std::max(3, (sides + 2) / 2);
    // The poles are written out because a computed sine of kPi would miss 0 slightly, and
    // pointNormal looks for points that coincide.
    std::vector<Vec2> profile{{0, -1}};
    for (int i = 1; i < bands; ++i) profile.emplace_back(std::sin(kPi * i / bands), -std::cos(kPi * i / bands));
    profile.emplace_back(0, 1);
    const auto stretched = at(center, {}, radii);
    return lathe({}, kUp, profile, sides);
}

MeshBuilder& MeshBuilder::capsule(Vec3 from, Vec3 to, float radius, int sides) {
    // 0.7071 is the sine and cosine of 45 degrees, so each round end has two bands. With a radius
    // of 1 and a span of 2, the heights are -1, -0.7071, 0, 2, 2.7071 and 3.
    const float span = distance(from, to), slant = radius * 0.7071f;
    return lathe(
        from, to - from,
        {{0, -radius}, {slant, -slant}, {radius, 0}, {radius, span}, {slant, span + slant}, {0, span + radius}}, sides);
}

MeshBuilder& MeshBuilder::torus(Vec3 center, Vec3 axis, float radius, float tubeRadius, int segments, int sides) {
    std::vector<Vec2> profile;
    // Starting on the inside hides the seam there.
    for (int i = 0; i <= sides; ++i) {
        // The remainder makes the last angle exactly 0 again, so the final ring closes on the
        // first without a gap.
        const float angle = 2 * kPi * (i % sides) / sides;
        profile.emplace_back(radius - std::cos(angle) * tubeRadius, -std::sin(angle) * tubeRadius);
    }
    return lathe(center, axis, profile, segments);
}

MeshBuilder& MeshBuilder::tube(const std::vector<Vec3>& path, float radius, int sides, std::optional<float> endRadius) {
    // A path of fewer than two points makes at throw std::out_of_range.
    Quat heading = headingAlong(path.at(1) - path.at(0));
    std::vector<Ring> rings;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // At an inner point the section faces halfway between both directions; at an end the
        // missing one is zero and has no say.
        const Vec3 in = i > 0 ? normalized(path[i] - path[i - 1]) : Vec3();
        const Vec3 out = i + 1 < path.size() ? normalized(path[i + 1] - path[i]) : Vec3();
        // Turning each section from the last one keeps the pipe from twisting.
        heading = fromToRotation(heading * kForward, normalized(in + out)) * heading;
        // Narrows by the count of points, not by distance: over 5 points, 0.1 to 0.02 gives 0.08
        // at the second.
        const float here = lerp(radius, endRadius.value_or(radius), i / (path.size() - 1.f));
        rings.push_back(ringFacing(path[i], heading, outline::ellipse(Vec2(here), sides)));
    }
    return loft(rings);
}

MeshBuilder& MeshBuilder::extrudeX(Vec3 center, const Outline& side, float width, float bevel) {
    return extrude(Ring::acrossX, center, kRight * width / 2.f, side, bevel);
}

MeshBuilder& MeshBuilder::extrudeY(Vec3 center, const Outline& plan, float height, float bevel) {
    return extrude(Ring::acrossY, center, kUp * height / 2.f, plan, bevel);
}

MeshBuilder& MeshBuilder::extrudeZ(Vec3 center, const Outline& front, float depth, float bevel) {
    return extrude(Ring::acrossZ, center, kForward * depth / 2.f, front, bevel);
}

MeshBuilder& MeshBuilder::extrude(RingMaker across, Vec3 center, Vec3 reach, const Outline& shape, float bevel) {
    if (bevel <= 0) return loft({across(center - reach, shape), across(center + reach, shape)});
    // Inset keeps the number of corners, as loft requires. For a width of 0.2 and a bevel of 0.03,
    // the smaller faces lie 0.1 from the centre and the full-sized shoulders 0.07.
    const Outline face = outline::inset(shape, bevel);
    const Vec3 shoulder = moveTowards(reach, Vec3(), bevel);
    return loft({across(center - reach, face), across(center - shoulder, shape), across(center + shoulder, shape),
                 across(center + reach, face)});
}

}  // namespace umber::content
