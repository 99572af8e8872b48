#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/geometry.h"

namespace umber {

/// Wound as for drawing: cross(b - a, c - a) points out of the front.
using Triangle = std::array<Vec3, 3>;
using TriangleVisitor = std::function<void(const Triangle&)>;

/// Collision geometry made of triangles. Plain data that can be made on any thread and never changes.
class Surface {
public:
    virtual ~Surface() = default;

    const Bounds& bounds() const { return bounds_; }
    /// Visits at least the triangles that reach into `region`.
    virtual void visitInside(const Bounds& region, const TriangleVisitor& visit) const = 0;
    /// Visits at least the triangles within `reach` of a segment, some perhaps twice.
    virtual void visitAlong(Vec3 from, Vec3 to, float reach, const TriangleVisitor& visit) const = 0;

protected:
    Bounds bounds_;
};

/// Triangles of any shape. Making one builds its search tree, so do that while a scene is being prepared.
class CollisionMesh final : public Surface {
public:
    CollisionMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices);
    ~CollisionMesh() override;

    const std::vector<Vec3>& vertices() const { return vertices_; }
    void visitInside(const Bounds& region, const TriangleVisitor& visit) const override;
    void visitAlong(Vec3 from, Vec3 to, float reach, const TriangleVisitor& visit) const override;

private:
    struct Tree;

    std::vector<Vec3> vertices_;
    std::vector<std::uint32_t> indices_;
    std::unique_ptr<Tree> tree_;
};

/// Terrain: a grid of heights that starts at the local origin and runs along +X and +Z.
/// Each cell is split along the diagonal from its (x, z) corner to its (x + 1, z + 1) corner; draw it the same way.
class HeightField final : public Surface {
public:
    /// `samples` counts the grid's points along X and Z; the height of point (x, z) is heights[z * samples.x + x].
    HeightField(IVec2 samples, float cellSize, std::vector<float> heights);

    void visitInside(const Bounds& region, const TriangleVisitor& visit) const override;
    void visitAlong(Vec3 from, Vec3 to, float reach, const TriangleVisitor& visit) const override;

private:
    Vec3 point(int x, int z) const { return {x * cellSize_, heights_[z * samples_.x + x], z * cellSize_}; }
    IVec2 cellAt(Vec3 position) const;

    IVec2 samples_;
    float cellSize_;
    std::vector<float> heights_;
};

}  // namespace umber
