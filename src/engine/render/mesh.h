#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/render/gpu_slot.h"

namespace umber {

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

/// Which bones move a vertex, and by how much; the weights add up to 1.
struct BoneWeights {
    std::array<std::uint8_t, 4> bones{};
    Vec4 weights{1, 0, 0, 0};
};

/// The vertex lists of a mesh, as plain data for a builder to fill.
///
/// A triangle (a, b, c) faces along cross(b - a, c - a): its corners run **clockwise** as seen from the front.
/// Every list but `positions` may be left empty; otherwise it is as long as `positions`.
struct MeshLists {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;  ///< Straight up if empty.
    std::vector<Vec2> uvs;      ///< (0, 0) is a picture's lower left corner.
    std::vector<Rgba8> colors;  ///< Multiplied with the material's colour and texture.
    std::vector<BoneWeights> skin;
    std::vector<std::uint32_t> indices;  ///< Three for each triangle.

    /// Calls `visit` with each list in turn, for what is done alike to all of them.
    template <class F>
    void forEach(F&& visit) {
        visit(positions);
        visit(normals);
        visit(uvs);
        visit(colors);
        visit(skin);
        visit(indices);
    }
};

/// Triangles as plain data; it can be made on any thread and reaches the graphics driver when first drawn.
///
/// A mesh that is never changed again, such as a map's merged scenery, can be made *static*: it lets its lists go once
/// the driver has them, and builds them again whenever they are read after that, for a new context or for anybody
/// else. So the lists are only to be had through the readers, which bring them back, and through `edit`, which marks
/// the mesh changed; the counts, the bounds and the revision need no lists.
class Mesh {
public:
    /// Makes the lists of a static mesh again, exactly as they were: the same vertices in the same order.
    using Rebuild = std::function<Mesh()>;

    Mesh() = default;
    /// An ordinary mesh of these lists.
    explicit Mesh(MeshLists lists);
    /// A copy holds the lists, built again if need be, and is an ordinary mesh.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    Mesh(Mesh&&) noexcept = default;
    Mesh& operator=(Mesh&&) = default;

    /// Every list. A static mesh that has let them go builds them again first, and lets them go again at its next
    /// upload, which is at its next drawing: they are uploaded again even if the driver still has them. Whoever reads
    /// several lists, or one list many times, takes this once.
    const MeshLists& lists() const {
        if (!holdsLists()) restoreLists();
        return lists_;
    }
    const std::vector<Vec3>& positions() const { return lists().positions; }
    const std::vector<Vec3>& normals() const { return lists().normals; }
    const std::vector<Vec2>& uvs() const { return lists().uvs; }
    const std::vector<Rgba8>& colors() const { return lists().colors; }
    const std::vector<BoneWeights>& skin() const { return lists().skin; }
    const std::vector<std::uint32_t>& indices() const { return lists().indices; }

    /// The lists for rewriting. The mesh counts as changed from here on: it is measured again when its bounds or
    /// revision are next asked for, and uploaded again at its next drawing. A static mesh becomes an ordinary one,
    /// which keeps its lists, since its rebuild would no longer give them. Ask again for each round of writing, and
    /// keep the lists no longer than that: writing after a drawing or a measuring is not seen.
    MeshLists& edit() {
        if (!holdsLists() || rebuild_) becomeOrdinary();
        unmeasured_ = true;
        gpu_.stale = true;
        return lists_;
    }

    int vertexCount() const { return holdsLists() ? int(lists_.positions.size()) : let_.vertices; }
    int triangleCount() const { return holdsLists() ? int(lists_.indices.size() / 3) : let_.triangles; }
    /// As of the last writing.
    const Bounds& bounds() const {
        if (unmeasured_) measure();
        return bounds_;
    }
    /// Differs between any two meshes of different content, and after every writing.
    std::uint64_t revision() const {
        if (unmeasured_) measure();
        return revision_;
    }

    /// Empties every list but keeps the memory, for meshes that are rebuilt in play.
    void clear();
    /// Gives each vertex the mean normal of the triangles that share it.
    void computeNormals();
    /// Adds a copy of `other`, moved by `transform` and with its colours multiplied by `tint`.
    void append(const Mesh& other, const Mat4& transform = Mat4(1), Color tint = kWhite);

    /// Makes the mesh static: from its next upload on, the driver alone holds its lists, and `rebuild` makes them again
    /// when they are wanted.
    void makeStatic(Rebuild rebuild);
    bool isStatic() const { return rebuild_ != nullptr; }
    /// False while a static mesh has let its lists go.
    bool holdsLists() const { return let_.triangles < 0; }
    /// The driver has the lists: a static mesh lets them go.
    void uploaded() const;

    GpuSlot& gpuSlot() const { return gpu_; }

private:
    friend MeshPtr makeMesh(Mesh mesh);

    /// What is kept of lists that have been let go; the triangles are -1 while the lists are held.
    struct Counts {
        int vertices = 0;
        int triangles = -1;
    };

    void restoreLists() const;
    void becomeOrdinary();
    void measure() const;

    // The lists are the mesh's content whether it holds them or not, so letting them go and bringing them back
    // changes nothing that a reader of a const mesh could tell; and so does measuring them late.
    mutable MeshLists lists_;
    mutable Bounds bounds_;
    mutable std::uint64_t revision_ = 0;
    mutable bool unmeasured_ = false;
    Rebuild rebuild_;
    mutable Counts let_;
    mutable GpuSlot gpu_;
};

/// A mesh and where it stands. The mesh is null when there is nothing to draw.
struct PlacedMesh {
    const Mesh* mesh = nullptr;
    Mat4 transform{1};
};

/// Also gives back the room that the lists have to spare.
MeshPtr makeMesh(Mesh mesh = {});

/// The bytes of lists that static meshes have let go since the last call; any thread.
std::size_t takeListBytesLetGo();

}  // namespace umber
