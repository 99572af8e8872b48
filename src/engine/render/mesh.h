#pragma once

#include <array>
#include <cstdint>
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
class Mesh {
public:
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;  ///< Straight up if empty.
    std::vector<Vec2> uvs;      ///< (0, 0) is a picture's lower left corner.
    std::vector<Rgba8> colors;  ///< Multiplied with the material's colour and texture.
    std::vector<BoneWeights> skin;
    std::vector<std::uint32_t> indices;  ///< Three for each triangle.

    int vertexCount() const { return int(positions.size()); }
    int triangleCount() const { return int(indices.size() / 3); }
    /// As of the last `changed()`, which `makeMesh` calls for you.
    const Bounds& bounds() const { return bounds_; }
    /// Differs between any two meshes of different content, and after every `changed()`.
    std::uint64_t revision() const { return revision_; }

    /// Call after rewriting the lists of a mesh in use: measures it again and has it uploaded again.
    void changed();
    /// Empties every list but keeps the memory, for meshes that are rebuilt in play.
    void clear();
    /// Gives each vertex the mean normal of the triangles that share it.
    void computeNormals();
    /// Adds a copy of `other`, moved by `transform` and with its colours multiplied by `tint`.
    void append(const Mesh& other, const Mat4& transform = Mat4(1), Color tint = kWhite);

    GpuSlot& gpuSlot() const { return gpu_; }

private:
    void markChanged();

    Bounds bounds_;
    std::uint64_t revision_ = 0;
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

}  // namespace umber
