/*
 * Models boxes. Plain and tapered ones join two level sets of four corners with quads, so the
 * pen's picture covers each side, and box takes that path too when it has no bevel. Bevelled ones
 * add their vertices and triangles to the mesh directly.
 */
#include "content/kit/mesh_builder.h"

namespace umber::content {
namespace {

/// Clockwise from above, starting at the back left.
std::array<Vec3, 4> levelCorners(Vec3 center, Vec2 size) {
    const Vec3 x = kRight * size.x / 2.f, z = kForward * size.y / 2.f;
    return {center - x - z, center - x + z, center + x + z, center + x - z};
}

// Both sets must be in the order of levelCorners. Seen from outside, corner i + 1 is at the lower
// left of its side, which is where quad starts the picture.
void addSidesAndTop(MeshBuilder& b, const std::array<Vec3, 4>& low, const std::array<Vec3, 4>& high) {
    for (int i = 0; i < 4; ++i) b.quad(low[(i + 1) % 4], high[(i + 1) % 4], high[i], low[i]);
    b.quad(high[0], high[1], high[2], high[3]);
}

}  // namespace

MeshBuilder& MeshBuilder::box(Vec3 center, Vec3 size, float bevel) {
    if (bevel <= 0) return taper(center - kUp * size.y / 2.f, {size.x, size.z}, {size.x, size.z}, size.y);
    // A larger bevel would make the reach in point negative and turn faces over.
    addBevelledBox(center, size, std::min({bevel, size.x / 2, size.y / 2, size.z / 2}));
    return *this;
}

MeshBuilder& MeshBuilder::block(Vec3 base, Vec3 size) {
    addSidesAndTop(*this, levelCorners(base, {size.x, size.z}), levelCorners(base + kUp * size.y, {size.x, size.z}));
    return *this;
}

MeshBuilder& MeshBuilder::taper(Vec3 base, Vec2 bottomSize, Vec2 topSize, float height, Vec2 topShift) {
    const auto low = levelCorners(base, bottomSize);
    addSidesAndTop(*this, low, levelCorners(base + Vec3(topShift.x, height, topShift.y), topSize));
    return quad(low[3], low[2], low[1], low[0]);
}

void MeshBuilder::addBevelledBox(Vec3 center, Vec3 size, float bevel) {
    // Each corner of the box becomes three points, one on each of the faces that meet there.
    const auto point = [&](Vec3 corner, int face) {
        // For a size of 2 and a bevel of 0.25, corner (1, 1, 1) becomes (1, 0.75, 0.75) on the X
        // face.
        Vec3 reach = size / 2.f - bevel;
        reach[face] += bevel;
        return corner * reach;
    };
    const auto addOutward = [&](std::vector<Vec3> points) {
        // The box's centre is the origin here and lies inside, so an outward normal agrees with
        // the face's points. Callers may go round a face either way.
        if (dot(cross(points[1] - points[0], points[2] - points[0]), points[0]) < 0) std::ranges::reverse(points);
        const auto first = std::uint32_t(mesh_.positions.size());
        const Vec3 faceNormal = cross(points[1] - points[0], points[2] - points[0]);
        for (const Vec3& p : points) {
            // The offset from the core that the bevel leaves. On an X face it runs along X alone,
            // so smooth shading keeps the large faces flat and blends only across the bevels.
            const Vec3 rounded = p - glm::clamp(p, bevel - size / 2.f, size / 2.f - bevel);
            addVertex({center + p, {0.5f, 0.5f}}, pen_.smooth ? rounded : faceNormal);
        }
        for (std::uint32_t i = 2; i < points.size(); ++i) addTriangle(first, first + i - 1, first + i);
    };
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        const auto corner = [&](float alongAxis, float alongU, float alongV) {
            Vec3 signs;
            signs[axis] = alongAxis, signs[u] = alongU, signs[v] = alongV;
            return signs;
        };
        for (const float s : {-1.f, 1.f}) {
            addOutward({point(corner(s, -1, -1), axis), point(corner(s, -1, 1), axis), point(corner(s, 1, 1), axis),
                        point(corner(s, 1, -1), axis)});
            for (const float t : {-1.f, 1.f})
                addOutward({point(corner(-1, s, t), u), point(corner(1, s, t), u), point(corner(1, s, t), v),
                            point(corner(-1, s, t), v)});
        }
    }
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        addOutward({point(corner, 0), point(corner, 1), point(corner, 2)});
    }
}

}  // namespace umber::content
