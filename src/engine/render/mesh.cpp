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

std::uint64_t nextRevision() {
    static std::atomic<std::uint64_t> latestRevision = 0;
    return ++latestRevision;
}

}  // namespace

Mesh::Mesh(MeshLists lists) : lists_(std::move(lists)), unmeasured_(true) {}

Mesh::Mesh(const Mesh& other) {
    *this = other;
}

Mesh& Mesh::operator=(const Mesh& other) {
    if (&other == this) return *this;
    lists_ = other.lists();
    bounds_ = other.bounds();
    revision_ = other.revision();
    unmeasured_ = false;
    rebuild_ = nullptr;
    let_ = {};
    gpu_ = other.gpu_;
    return *this;
}

void Mesh::measure() const {
    bounds_ = {};
    for (Vec3 position : lists_.positions) bounds_.include(position);
    revision_ = nextRevision();
    unmeasured_ = false;
}

void Mesh::becomeOrdinary() {
    restoreLists();
    // New content: a rebuild would no longer give it, and the lists in hand are the mesh's own.
    rebuild_ = nullptr;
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
    lists_ = std::move(built.lists_);
    let_ = {};
    gpu_.stale = true;
}

namespace {

std::atomic<std::size_t> listBytesLetGo = 0;

template <class T>
std::size_t bytesOf(const std::vector<T>& list) {
    return list.capacity() * sizeof(T);
}

/// Assigning `{}` would keep the room: it is an empty list of values, not an empty vector.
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
    lists_.forEach([](auto& list) {
        listBytesLetGo += bytesOf(list);
        letGo(list);
    });
}

void Mesh::clear() {
    edit().forEach([](auto& list) { list.clear(); });
}

void Mesh::computeNormals() {
    auto& [positions, normals, uvs, colors, skin, indices] = edit();
    normals.assign(positions.size(), Vec3(0));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
        for (int corner = 0; corner < 3; ++corner) normals[indices[i + corner]] += cross(b - a, c - a);
    }
    // The sums of tiny triangles fall below the length that `normalized` treats as zero.
    for (Vec3& normal : normals) normal = squaredLength(normal) > 0 ? glm::normalize(normal) : kUp;
}

void Mesh::append(const Mesh& other, const Mat4& transform, Color tint) {
    const MeshLists& added = other.lists();
    const int first = vertexCount(), count = other.vertexCount();
    // Meshes merged a piece at a time are measured as they grow, not again from the start at each reading.
    const bool measured = !unmeasured_;
    MeshLists& lists = edit();
    const Mat3 normalMatrix = glm::transpose(inverse(Mat3(transform)));
    const auto same = [](auto value) { return value; };
    appendList(lists.normals, first, added.normals, count, kUp, [&](Vec3 n) { return normalized(normalMatrix * n); });
    appendList(lists.uvs, first, added.uvs, count, Vec2(0), same);
    appendList(lists.colors, first, added.colors, count, Rgba8(), [&](Rgba8 c) { return Rgba8(c.color() * tint); });
    if (!lists.skin.empty() || !added.skin.empty())
        appendList(lists.skin, first, added.skin, count, BoneWeights{}, same);
    for (Vec3 position : added.positions) lists.positions.emplace_back(transform * Vec4(position, 1));
    if (measured) {
        for (std::size_t i = first; i < lists.positions.size(); ++i) bounds_.include(lists.positions[i]);
        revision_ = nextRevision();
        unmeasured_ = false;
    }

    const bool mirrored = glm::determinant(Mat3(transform)) < 0;
    for (std::size_t i = 0; i + 2 < added.indices.size(); i += 3) {
        for (int corner : {0, mirrored ? 2 : 1, mirrored ? 1 : 2})
            lists.indices.push_back(first + added.indices[i + corner]);
    }
}

MeshPtr makeMesh(Mesh mesh) {
    // Lists grown a vertex at a time hold up to twice what they need, and a map's scenery is tens of megabytes.
    mesh.edit().forEach([](auto& list) { list.shrink_to_fit(); });
    // Measured here, on the thread that made it, rather than by its first reader.
    mesh.measure();
    return std::make_shared<Mesh>(std::move(mesh));
}

}  // namespace umber
