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

/// Which bones move a vertex, and by how much; the weights add up to 1.
struct BoneWeights {
    std::array<std::uint8_t, 4> bones{};
    Vec4 weights{1, 0, 0, 0};
};

/// Triangles as plain data; it can be made on any thread and reaches the graphics driver when first drawn.
///
/// A triangle (a, b, c) faces along cross(b - a, c - a): its corners run **clockwise** as seen from the front.
/// Every vertex list but `positions` may be left empty; otherwise it is as long as `positions`.
///
/// A mesh that is never changed again, such as a map's merged scenery, can be made *static*: it lets its lists go once
/// the driver has them, and builds them again whenever they are needed after that, for a new context or for anybody
/// who reads them. Whatever reads the lists of a mesh that may have been drawn calls `restoreLists()` first; the
/// counts, the bounds and the revision need no lists.
class Mesh {
public:
    /// Makes the lists of a static mesh again, exactly as they were: the same vertices in the same order.
    using Rebuild = std::function<Mesh()>;

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;  ///< Straight up if empty.
    std::vector<Vec2> uvs;      ///< (0, 0) is a picture's lower left corner.
    std::vector<Rgba8> colors;  ///< Multiplied with the material's colour and texture.
    std::vector<BoneWeights> skin;
    std::vector<std::uint32_t> indices;  ///< Three for each triangle.

    Mesh() = default;
    /// A copy holds the lists, built again if need be, and is an ordinary mesh.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    Mesh(Mesh&&) noexcept = default;
    Mesh& operator=(Mesh&&) = default;

    int vertexCount() const { return holdsLists() ? int(positions.size()) : let_.vertices; }
    int triangleCount() const { return holdsLists() ? int(indices.size() / 3) : let_.triangles; }
    /// As of the last `changed()`, which `makeMesh` calls for you.
    const Bounds& bounds() const { return bounds_; }
    /// Differs between any two meshes of different content, and after every `changed()`.
    std::uint64_t revision() const { return revision_; }

    /// Call after rewriting the lists of a mesh in use: measures it again and has it uploaded again. A static mesh
    /// becomes an ordinary one, which keeps its lists, since its rebuild would no longer give them.
    void changed();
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
    /// Builds again the lists that a static mesh has let go. It lets them go again once they are next uploaded, which
    /// is at its next drawing: they are uploaded again even if the driver still has them.
    void restoreLists() const;
    /// The driver has the lists: a static mesh lets them go.
    void uploaded() const;

    GpuSlot& gpuSlot() const { return gpu_; }

private:
    /// What is kept of lists that have been let go; the triangles are -1 while the lists are held.
    struct Counts {
        int vertices = 0;
        int triangles = -1;
    };

    void markChanged();

    Bounds bounds_;
    std::uint64_t revision_ = 0;
    Rebuild rebuild_;
    mutable Counts let_;
    mutable GpuSlot gpu_;
};

/// A mesh and where it stands. The mesh is null when there is nothing to draw.
struct PlacedMesh {
    const Mesh* mesh = nullptr;
    Mat4 transform{1};
};

using MeshPtr = std::shared_ptr<Mesh>;

/// Also gives back the room that the lists have to spare.
MeshPtr makeMesh(Mesh mesh = {});

/// The bytes of lists that static meshes have let go since the last call; any thread.
std::size_t takeListBytesLetGo();

}  // namespace umber
