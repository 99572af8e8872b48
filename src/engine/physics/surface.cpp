/*
 * Hands the triangles near a box or a swept box to a visitor, from either of two sources. A mesh
 * lets Bullet's tree find them and adapts Bullet's callback to the visitor; a height field works
 * out the cells from the coordinates and builds their triangles on the spot. Both compute their
 * bounds on construction, and a region that misses those bounds ends the query at once.
 */
#include "engine/physics/surface.h"

#include <stdexcept>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/physics/bullet_math.h"

namespace umber {

using physics::fromBullet;
using physics::toBullet;

namespace {

struct Forwarder final : btTriangleCallback {
    const TriangleVisitor& visit;

    explicit Forwarder(const TriangleVisitor& visitor) : visit(visitor) {}
    void processTriangle(btVector3* corners, int, int) override {
        visit({fromBullet(corners[0]), fromBullet(corners[1]), fromBullet(corners[2])});
    }
};

}  // namespace

// Bullet keeps pointers into both vectors, so they must not reallocate while the tree lives. The
// shape points at `triangles` in turn, hence the order of the members.
struct CollisionMesh::Tree {
    btTriangleIndexVertexArray triangles;
    btBvhTriangleMeshShape shape;

    Tree(std::vector<Vec3>& vertices, std::vector<std::uint32_t>& indices)
        : triangles(int(indices.size() / 3), reinterpret_cast<int*>(indices.data()), 3 * sizeof(int),
                    int(vertices.size()), &vertices.front().x, sizeof(Vec3)),
          shape(&triangles, true) {}
};

CollisionMesh::CollisionMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {
    if (indices_.size() < 3) throw std::invalid_argument("a collision mesh needs at least one triangle");
    // Comes before the tree, which takes the first vertex unchecked: `at` throws on an index out
    // of range, and so on an empty vertex list too.
    for (const std::uint32_t index : indices_) bounds_.include(vertices_.at(index));
    tree_ = std::make_unique<Tree>(vertices_, indices_);
}

// Defined where Tree is complete, as its unique_ptr needs.
CollisionMesh::~CollisionMesh() = default;

void CollisionMesh::visitInside(const Bounds& region, const TriangleVisitor& visit) const {
    if (!region.overlaps(bounds_)) return;
    Forwarder forwarder(visit);
    tree_->shape.processAllTriangles(&forwarder, toBullet(region.min), toBullet(region.max));
}

void CollisionMesh::visitAlong(Vec3 from, Vec3 to, float reach, const TriangleVisitor& visit) const {
    Forwarder forwarder(visit);
    tree_->shape.performConvexcast(&forwarder, toBullet(from), toBullet(to), toBullet(Vec3(-reach)),
                                   toBullet(Vec3(reach)));
}

HeightField::HeightField(IVec2 samples, float cellSize, std::vector<float> heights)
    : samples_(samples), cellSize_(cellSize), heights_(std::move(heights)) {
    if (samples.x < 2 || samples.y < 2 || heights_.size() != std::size_t(samples.x) * samples.y)
        throw std::invalid_argument("a height field needs one height for each point of a grid of at least 2 x 2");
    const auto [lowest, highest] = std::ranges::minmax(heights_);
    bounds_ = {{0, lowest, 0}, {(samples.x - 1) * cellSize, highest, (samples.y - 1) * cellSize}};
}

IVec2 HeightField::cellAt(Vec3 position) const {
    // A position off the grid gives the nearest edge cell. Five points make cells 0 to 3, hence
    // samples - 2.
    return glm::clamp(Vec2(position.x, position.z) / cellSize_, Vec2(0), Vec2(samples_ - 2));
}

void HeightField::visitInside(const Bounds& region, const TriangleVisitor& visit) const {
    if (!region.overlaps(bounds_)) return;
    const IVec2 first = cellAt(region.min), last = cellAt(region.max);
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec3 a = point(x, z), b = point(x, z + 1), c = point(x + 1, z + 1), d = point(x + 1, z);
            const auto [lowest, highest] = std::minmax({a.y, b.y, c.y, d.y});
            if (lowest > region.max.y || highest < region.min.y) continue;
            // Both triangles are wound so that their fronts face up.
            visit({a, b, c});
            visit({a, c, d});
        }
    }
}

void HeightField::visitAlong(Vec3 from, Vec3 to, float reach, const TriangleVisitor& visit) const {
    // One box around a long diagonal would take in many cells far from it, so each piece spans
    // less than two cells: 10 m over 1 m cells gives 6 pieces, and a vertical segment 1.
    const int pieces = int(length(flattened(to - from)) / (2 * cellSize_)) + 1;
    for (int i = 0; i < pieces; ++i) {
        Bounds piece;
        piece.include(lerp(from, to, float(i) / pieces));
        piece.include(lerp(from, to, float(i + 1) / pieces));
        visitInside(piece.grown(reach), visit);
    }
}

}  // namespace umber
