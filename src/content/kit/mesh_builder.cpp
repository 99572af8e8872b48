/*
 * Gathers shapes into one mesh, using a pen that holds the current transform, colour, texture
 * region, bones and shading. Setters change the pen and affect only what is added afterwards; a
 * scope remembers the pen so that changes made inside it can be undone. Shapes become flat convex
 * faces or triangulated caps, and both go through `addVertex`, which applies the pen, and
 * `addTriangle`, which settles the winding. `build` hands over the finished lists and leaves the
 * builder empty.
 */
#include "content/kit/mesh_builder.h"

#include <utility>

namespace umber::content {
namespace {

/// Perpendicular to the face and twice as long as the face is large.
template <class Corners, class Position>
Vec3 areaNormal(const Corners& corners, Position position) {
    // Sums the cross products of a fan from the first corner, so bent outlines get an average and
    // concave ones still come out right. The unit square (0,0,0), (0,0,1), (1,0,1), (1,0,0) gives
    // (0, 2, 0). At least one corner is needed, and fewer than three give zero.
    const Vec3 first = position(corners[0]);
    Vec3 sum;
    for (std::size_t i = 2; i < corners.size(); ++i)
        sum += cross(position(corners[i - 1]) - first, position(corners[i]) - first);
    return sum;
}

/// Unlike `normalized`, keeps the direction of the tiny vectors that small faces give.
Vec3 direction(Vec3 v) {
    // The limit is on the squared length, so vectors down to 1e-12 keep their direction; anything
    // shorter becomes `kUp` instead of dividing by zero.
    return squaredLength(v) > 1e-24f ? v / length(v) : kUp;
}

}  // namespace

BoneWeights blendBones(int from, int to, float blend) {
    // Clamping keeps the two weights summing to 1: a blend of 0.25 gives 0.75 and 0.25. Bone
    // numbers must fit in a byte.
    return {{std::uint8_t(from), std::uint8_t(to), 0, 0}, {1 - clamp01(blend), clamp01(blend), 0, 0}};
}

// The pen is copied before it is moved. Without a transform the scope only saves, which is enough
// to undo colours or bones.
MeshBuilder::Scope::Scope(MeshBuilder& builder, const Mat4* transform) : builder_(builder), saved_(builder.pen_) {
    if (!transform) return;
    Pen& pen = builder.pen_;
    // Multiplied on the right, so a nested scope works in the space of the one around it.
    pen.transform *= *transform;
    // The inverse transpose keeps normals perpendicular under uneven scaling, so no axis may be
    // scaled to zero. The determinant is that of the whole transform, so two nested mirrors cancel
    // out.
    pen.normalTransform = glm::transpose(inverse(Mat3(pen.transform)));
    pen.mirrored = glm::determinant(Mat3(pen.transform)) < 0;
}

MeshBuilder::Scope MeshBuilder::scope() {
    return {*this, nullptr};
}

MeshBuilder::Scope MeshBuilder::at(Vec3 position, Vec3 angles, Vec3 scale) {
    return at(composeMatrix(position, euler(angles), scale));
}

// Keep the result in a named variable: a scope that is not kept ends with the statement, before
// anything is drawn in it.
MeshBuilder::Scope MeshBuilder::at(const Mat4& transform) {
    return {*this, &transform};
}

MeshBuilder& MeshBuilder::mirrored(const std::function<void()>& model) {
    for (const float side : {1.f, -1.f}) {
        const auto half = at({}, {}, {side, 1, 1});
        model();
    }
    return *this;
}

MeshBuilder& MeshBuilder::around(Vec3 axis, int count, const std::function<void()>& model) {
    for (int i = 0; i < count; ++i) {
        // A fresh scope each time, so the turns do not add up: a count of 4 gives 0, 90, 180 and
        // 270 degrees. A count of zero draws nothing.
        const auto turned = at(composeMatrix({}, axisAngle(axis, 360.f * i / count)));
        model();
    }
    return *this;
}

MeshBuilder& MeshBuilder::color(Color value) {
    pen_.color = value;
    // A rule would win over the plain colour in `addVertex`, so it has to go.
    pen_.colorRule = nullptr;
    return *this;
}

MeshBuilder& MeshBuilder::colorBy(ColorRule rule) {
    pen_.colorRule = std::move(rule);
    return *this;
}

MeshBuilder& MeshBuilder::smooth(bool on) {
    pen_.smooth = on;
    return *this;
}

MeshBuilder& MeshBuilder::uv(Rect region) {
    pen_.uv = region;
    return *this;
}

MeshBuilder& MeshBuilder::bones(BoneWeights weights) {
    pen_.bones = weights;
    pen_.boneRule = nullptr;
    return *this;
}

MeshBuilder& MeshBuilder::bonesBy(BoneRule rule) {
    pen_.boneRule = std::move(rule);
    return *this;
}

MeshBuilder& MeshBuilder::groundShade(float height, float strength) {
    // Takes the height of the pen's origin at this moment, so call it inside the scope whose floor
    // is meant; later moves do not shift it. The height is divided by and must not be zero.
    pen_.shadeBase = pen_.transform[3].y;
    pen_.shadeHeight = height;
    pen_.shadeStrength = strength;
    return *this;
}

MeshBuilder& MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c) {
    addConvexFace(std::array<Corner, 3>{{{a, {0, 0}}, {b, {0.5f, 1}}, {c, {1, 0}}}});
    return *this;
}

MeshBuilder& MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    addConvexFace(std::array<Corner, 4>{{{a, {0, 0}}, {b, {0, 1}}, {c, {1, 1}}, {d, {1, 0}}}});
    return *this;
}

MeshBuilder& MeshBuilder::panel(Vec3 center, Vec2 size) {
    const Vec3 x = kRight * size.x / 2.f, y = kUp * size.y / 2.f;
    return quad(center + x - y, center + x + y, center - x + y, center - x - y);
}

MeshBuilder& MeshBuilder::tile(Vec3 center, Vec2 size) {
    const Vec3 x = kRight * size.x / 2.f, z = kForward * size.y / 2.f;
    return quad(center - x - z, center - x + z, center + x + z, center + x - z);
}

MeshBuilder& MeshBuilder::polygon(const std::vector<Vec3>& corners) {
    if (corners.size() >= 3) addCap({corners}, areaNormal(corners, std::identity()));
    return *this;
}

MeshBuilder& MeshBuilder::patch(Vec3 center, const Outline& shape) {
    addCap(Ring::acrossY(center, shape), kUp);
    return *this;
}

MeshBuilder& MeshBuilder::add(const Mesh& mesh, Color tint) {
    const MeshLists& part = mesh.lists();
    const auto restore = scope();
    uv(Rect{{0, 0}, {1, 1}});
    const auto first = std::uint32_t(mesh_.positions.size());
    for (std::size_t i = 0; i < part.positions.size(); ++i) {
        // Setting a colour drops any colour rule until the scope ends, so an added mesh shows its
        // own colours times the tint. Ground shading still applies.
        color(part.colors.empty() ? tint : part.colors[i].color() * tint);
        const Vec2 texel = part.uvs.empty() ? Vec2() : part.uvs[i];
        addVertex({part.positions[i], texel, part.skin.empty() ? nullptr : &part.skin[i]},
                  part.normals.empty() ? kUp : part.normals[i]);
    }
    for (std::size_t i = 0; i < part.indices.size(); i += 3)
        addTriangle(first + part.indices[i], first + part.indices[i + 1], first + part.indices[i + 2]);
    return *this;
}

MeshPtr MeshBuilder::build() {
    // Vertices added after the last one with bones have no weights yet; the skin must be as long
    // as the positions or stay empty.
    if (!mesh_.skin.empty()) mesh_.skin.resize(mesh_.positions.size());
    return makeMesh(Mesh(std::exchange(mesh_, {})));
}

std::uint32_t MeshBuilder::addVertex(const Corner& corner, Vec3 normal) {
    const Vec3 position(pen_.transform * Vec4(corner.position, 1));
    normal = direction(pen_.normalTransform * normal);
    // With height 2 and strength 0.4, a vertex 0.5 above the base is darkened by 0.4 * 0.75 = 0.3.
    // Below the base it gets the full 0.4, above the height none.
    const float shade = pen_.shadeStrength * (1 - clamp01((position.y - pen_.shadeBase) / pen_.shadeHeight));
    const auto index = std::uint32_t(mesh_.positions.size());
    mesh_.positions.push_back(position);
    mesh_.normals.push_back(normal);
    mesh_.uvs.push_back(pen_.uv.min + pen_.uv.size() * corner.uv);
    mesh_.colors.emplace_back((pen_.colorRule ? pen_.colorRule(position, normal) : pen_.color).shaded(1 - shade));
    if (corner.bones || pen_.boneRule || pen_.bones) {
        // Fills in blank weights for earlier vertices without bones, so that each entry stays at
        // its vertex's index.
        mesh_.skin.resize(index);
        mesh_.skin.push_back(corner.bones ? *corner.bones : pen_.boneRule ? pen_.boneRule(position) : *pen_.bones);
    }
    return index;
}

void MeshBuilder::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Poles and creases give triangles without area.
    const auto& at = mesh_.positions;
    if (at[a] == at[b] || at[b] == at[c] || at[c] == at[a]) return;
    // Mirroring turns the winding round, and swapping two corners turns it back, so the face still
    // looks outward.
    if (pen_.mirrored) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MeshBuilder::addConvexFace(std::span<const Corner> corners) {
    const Vec3 normal = areaNormal(corners, [](const Corner& corner) { return corner.position; });
    // Leaving before any vertex is added keeps faces without area out of the lists altogether.
    if (normal == Vec3()) return;
    const auto first = std::uint32_t(mesh_.positions.size());
    for (const Corner& corner : corners) addVertex(corner, normal);
    for (std::uint32_t i = 2; i < corners.size(); ++i) addTriangle(first, first + i - 1, first + i);
}

void MeshBuilder::addCap(const Ring& ring, Vec3 normal) {
    normal = direction(normal);
    // Crossing with an almost parallel vector gives next to nothing, so steep normals use
    // `kForward` as the helper. x and y then span the cap's plane, and their cross product is the
    // normal again.
    const Vec3 x = direction(cross(std::abs(normal.y) < 0.9f ? kUp : kForward, normal)), y = cross(normal, x);
    Outline shape;
    Bounds extent;
    for (const Vec3& point : ring.points) {
        shape.emplace_back(dot(point, x), dot(point, y));
        extent.include(Vec3(shape.back(), 0));
    }
    const auto triangles = outline::triangulate(shape);
    if (triangles.empty()) return;

    const auto first = std::uint32_t(mesh_.positions.size());
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Vec2 inside = (shape[i] - Vec2(extent.min)) / Vec2(extent.size());
        addVertex({ring.points[i], {1 - inside.x, inside.y}, ring.bones ? &*ring.bones : nullptr}, normal);
    }
    // The ring may run either way round. A negative area means its triangles would face away from
    // `normal`, so two corners are swapped.
    const bool reversed = outline::signedArea(shape) < 0;
    for (const auto& [a, b, c] : triangles)
        addTriangle(first + a, first + (reversed ? c : b), first + (reversed ? b : c));
}

}  // namespace umber::content
