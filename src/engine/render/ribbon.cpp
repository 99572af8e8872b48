/*
 * Builds flat shapes as pairs of vertices, each new pair being joined to the one before it by two
 * triangles. Quads and ribbons share this order, so one index pattern serves both.
 */
#include "engine/render/ribbon.h"

#include "engine/render/view.h"

namespace umber {
namespace {

void addVertex(Mesh& mesh, Vec3 position, Vec2 uv, Rgba8 color) {
    MeshLists& lists = mesh.edit();
    lists.positions.push_back(position);
    lists.uvs.push_back(uv);
    lists.colors.push_back(color);
}

/// Joins the last two pairs of vertices.
void closeQuad(Mesh& mesh) {
    // Needs at least four vertices. With six, first is 2 and the triangles are 2, 3, 4 and 4, 3,
    // 5, so neighbouring pieces share a pair.
    const std::uint32_t first = mesh.vertexCount() - 4;
    std::vector<std::uint32_t>& indices = mesh.edit().indices;
    for (std::uint32_t corner : {0, 1, 2, 2, 1, 3}) indices.push_back(first + corner);
}

/// From the ribbon's spine to its edge at point `i`, for a width of 2; longer at a corner, so the width holds round it.
Vec3 sideAt(std::span<const Vec3> points, std::size_t i, const View& view) {
    const Vec3 toEye = view.towardEye(points[i]);
    const Vec3 before = i > 0 ? normalized(cross(points[i] - points[i - 1], toEye)) : Vec3(0);
    const Vec3 after = i + 1 < points.size() ? normalized(cross(points[i + 1] - points[i], toEye)) : Vec3(0);
    const Vec3 side = normalized(before + after);
    // At a right-angled bend both dots are about 0.71, so the side grows to 1.41. The floor of 0.6
    // stops sharp bends from growing spikes longer than 1.67.
    return side / std::max({dot(side, before), dot(side, after), 0.6f});
}

}  // namespace

void addQuad(Mesh& mesh, Vec3 center, Vec3 right, Vec3 up, Color color) {
    const Rgba8 packed = color;
    addVertex(mesh, center - right - up, {0, 0}, packed);
    addVertex(mesh, center - right + up, {0, 1}, packed);
    addVertex(mesh, center + right - up, {1, 0}, packed);
    addVertex(mesh, center + right + up, {1, 1}, packed);
    closeQuad(mesh);
}

void buildRibbon(Mesh& mesh, std::span<const Vec3> points, const RibbonStyle& style, const View& view) {
    mesh.clear();
    float total = 0, travelled = 0;
    for (std::size_t i = 1; i < points.size(); ++i) total += distance(points[i - 1], points[i]);
    // A total of 0, from fewer than two points or from points that coincide, leaves the mesh empty
    // and avoids dividing by zero.
    for (std::size_t i = 0; i < points.size() && total > 0; ++i) {
        if (i > 0) travelled += distance(points[i - 1], points[i]);
        const float along = travelled / total;
        // With a texture length of 2, a point 5 metres along gets 2.5.
        const float u = style.textureLength > 0 ? travelled / style.textureLength : along;
        const Vec3 side = sideAt(points, i, view) * lerp(style.startWidth, style.endWidth, along) * 0.5f;
        const Color color = lerp(style.startColor, style.endColor, along);
        addVertex(mesh, points[i] - side, {u, 0}, color);
        addVertex(mesh, points[i] + side, {u, 1}, color);
        if (i > 0) closeQuad(mesh);
    }
}

}  // namespace umber
