#include "engine/render/mesh.h"

#include <atomic>
#include <utility>

#include "engine/log/log.h"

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

Mesh::Mesh(const Mesh& other) {
    *this = other;
}

Mesh& Mesh::operator=(const Mesh& other) {
    if (&other == this) return *this;
    other.restoreLists();
    positions = other.positions;
    normals = other.normals;
    uvs = other.uvs;
    colors = other.colors;
    skin = other.skin;
    indices = other.indices;
    bounds_ = other.bounds_;
    revision_ = other.revision_;
    rebuild_ = nullptr;
    let_ = {};
    gpu_ = other.gpu_;
    return *this;
}

void Mesh::changed() {
    bounds_ = {};
    for (Vec3 position : positions) bounds_.include(position);
    markChanged();
}

void Mesh::markChanged() {
    static std::atomic<std::uint64_t> latestRevision = 0;
    revision_ = ++latestRevision;
    gpu_.stale = true;
    // New content: a rebuild would no longer give it, and the lists in hand are the mesh's own.
    rebuild_ = nullptr;
    let_ = {};
}

void Mesh::makeStatic(Rebuild rebuild) {
    rebuild_ = std::move(rebuild);
}

void Mesh::restoreLists() const {
    if (holdsLists()) return;
    // Only a mesh moved from has let its lists go and has no rebuild.
    Mesh built = rebuild_ ? rebuild_() : Mesh();
    if (built.vertexCount() != let_.vertices || built.triangleCount() != let_.triangles) {
        log::error(
            "A static mesh was built again with {} vertices and {} triangles where it had {} and {}; its "
            "rebuild must give the lists that it had",
            built.vertexCount(), built.triangleCount(), let_.vertices, let_.triangles);
    }
    // The lists are the mesh's content whether it holds them or not, so bringing them back changes nothing that a
    // reader of a const mesh could tell; and no mesh is made const, for every one is built by filling its lists.
    Mesh& self = const_cast<Mesh&>(*this);
    self.positions = std::move(built.positions);
    self.normals = std::move(built.normals);
    self.uvs = std::move(built.uvs);
    self.colors = std::move(built.colors);
    self.skin = std::move(built.skin);
    self.indices = std::move(built.indices);
    let_ = {};
    gpu_.stale = true;
}

namespace {

std::atomic<std::size_t> listBytesLetGo = 0;

template <class T>
std::size_t bytesOf(const std::vector<T>& list) {
    return list.capacity() * sizeof(T);
}

template <class T>
void letGo(std::vector<T>& list) {
    std::vector<T>().swap(list);
}

}  // namespace

std::size_t takeListBytesLetGo() {
    return listBytesLetGo.exchange(0);
}

void Mesh::uploaded() const {
    if (!rebuild_ || !holdsLists()) return;
    let_ = {vertexCount(), triangleCount()};
    listBytesLetGo +=
        bytesOf(positions) + bytesOf(normals) + bytesOf(uvs) + bytesOf(colors) + bytesOf(skin) + bytesOf(indices);
    // Assigning `{}` would keep the room: it is an empty list of values, not an empty vector.
    Mesh& self = const_cast<Mesh&>(*this);
    letGo(self.positions);
    letGo(self.normals);
    letGo(self.uvs);
    letGo(self.colors);
    letGo(self.skin);
    letGo(self.indices);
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
    restoreLists();
    normals.assign(positions.size(), Vec3(0));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
        for (int corner = 0; corner < 3; ++corner) normals[indices[i + corner]] += cross(b - a, c - a);
    }
    // The sums of tiny triangles fall below the length that `normalized` treats as zero.
    for (Vec3& normal : normals) normal = squaredLength(normal) > 0 ? glm::normalize(normal) : kUp;
}

void Mesh::append(const Mesh& other, const Mat4& transform, Color tint) {
    restoreLists();
    other.restoreLists();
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
