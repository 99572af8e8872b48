#include "engine/render/mesh.h"

#include <atomic>

namespace umber {
namespace {

/// Joins two optional vertex lists, filling in `fallback` where only one of the meshes has the list.
template <class T, class Convert>
void appendList(std::vector<T>& list, int count, const std::vector<T>& added, int addedCount, T fallback,
                Convert convert) {
    list.resize(count, fallback);
    for (int i = 0; i < addedCount; ++i) list.push_back(convert(added.empty() ? fallback : added[i]));
}

}  // namespace

void Mesh::changed() {
    bounds_ = {};
    for (Vec3 position : positions) bounds_.include(position);
    markChanged();
}

void Mesh::markChanged() {
    static std::atomic<std::uint64_t> latestRevision = 0;
    revision_ = ++latestRevision;
    gpu_.stale = true;
}

void Mesh::clear() {
    positions.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    skin.clear();
    indices.clear();
    changed();
}

void Mesh::computeNormals() {
    normals.assign(positions.size(), Vec3(0));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
        for (int corner = 0; corner < 3; ++corner) normals[indices[i + corner]] += cross(b - a, c - a);
    }
    // The sums of tiny triangles fall below the length that `normalized` treats as zero.
    for (Vec3& normal : normals) normal = squaredLength(normal) > 0 ? glm::normalize(normal) : kUp;
}

void Mesh::append(const Mesh& other, const Mat4& transform, Color tint) {
    const int first = vertexCount(), added = other.vertexCount();
    const Mat3 normalMatrix = glm::transpose(inverse(Mat3(transform)));
    const auto same = [](auto value) { return value; };
    appendList(normals, first, other.normals, added, kUp, [&](Vec3 n) { return normalized(normalMatrix * n); });
    appendList(uvs, first, other.uvs, added, Vec2(0), same);
    appendList(colors, first, other.colors, added, Rgba8(), [&](Rgba8 c) { return Rgba8(c.color() * tint); });
    if (!skin.empty() || !other.skin.empty()) appendList(skin, first, other.skin, added, BoneWeights{}, same);
    for (Vec3 position : other.positions) bounds_.include(positions.emplace_back(transform * Vec4(position, 1)));

    const bool mirrored = glm::determinant(Mat3(transform)) < 0;
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        for (int corner : {0, mirrored ? 2 : 1, mirrored ? 1 : 2}) indices.push_back(first + other.indices[i + corner]);
    }
    markChanged();
}

MeshPtr makeMesh(Mesh mesh) {
    // Lists grown a vertex at a time hold up to twice what they need, and a map's scenery is tens of megabytes.
    mesh.positions.shrink_to_fit();
    mesh.normals.shrink_to_fit();
    mesh.uvs.shrink_to_fit();
    mesh.colors.shrink_to_fit();
    mesh.skin.shrink_to_fit();
    mesh.indices.shrink_to_fit();
    mesh.changed();
    return std::make_shared<Mesh>(std::move(mesh));
}

}  // namespace umber
