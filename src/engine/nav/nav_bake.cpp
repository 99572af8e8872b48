/*
 * Turns solids and area volumes into a tiled Detour mesh. The region is cut into a grid of square
 * tiles, and worker threads take tile numbers from a shared counter. Each tile is voxelised,
 * stripped of ground that is blocked or too tight, traced into polygons and packed into bytes. The
 * calling thread then adds the packed tiles to the mesh in index order. The area names must be in
 * the mesh before baking starts, because the tiles read their masks from it.
 */
#include <atomic>
#include <bit>
#include <future>
#include <stdexcept>
#include <thread>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/nav/nav_mesh.h"

namespace umber {

namespace {

constexpr int kTileCells = 128;
// AreaMask has 16 bits, one for each name.
constexpr int kMaxAreas = 16;
/// Detour shares this many bits of a polygon's number between the tile and the polygon in it.
constexpr int kAddressBits = 22;
/// Cells; smaller scraps of ground, such as the tops of bins, are dropped.
constexpr int kSmallestIsland = 24;
/// Cells; smaller regions are merged with a neighbour, for fewer polygons.
constexpr int kSmallestRegion = 400;

// Holds a Recast object with its own free function as deleter, so it is also released when require
// throws halfway through a tile.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

struct TileData {
    unsigned char* bytes = nullptr;  ///< Handed over to the mesh.
    int size = 0;
};

void require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("a navigation tile could not be baked; try a larger cell size");
}

// Names keep the order in which they first appear, and that order fixes their bits. Volumes
// "Road", "Blocked", "Road", "Mud" give Walkable, Road, Mud with masks 1, 2 and 4; blocked ground
// gets no bit.
std::vector<std::string> areaNames(const NavSource& source) {
    std::vector<std::string> names{std::string(NavVolume::kPlain)};
    for (const NavVolume& volume : source.volumes)
        if (volume.area != NavVolume::kBlocked && !std::ranges::count(names, volume.area)) names.push_back(volume.area);
    if (names.size() > kMaxAreas) throw std::invalid_argument("a navigation mesh has at most 16 areas");
    return names;
}

/// The grid of tiles and the baking of each. Tiles share nothing that changes, so threads need no lock.
class Baker {
public:
    Baker(const NavSource& source, const NavMesh& mesh) : source_(source), mesh_(mesh), region_(source.region) {
        for (const Solid& solid : source.solids) solidBounds_.push_back(solid.bounds());
        if (region_.empty())
            for (const Bounds& bounds : solidBounds_) region_.include(bounds.grown(source.cellHeight));
        if (region_.empty()) throw std::invalid_argument("there is nothing to bake a navigation mesh from");
        // Rounded up, so the last row and column may reach past the region. At the default cell
        // size a tile is 51.2 m wide, and a region of 100 m takes two.
        grid_ = glm::ceil(Vec2(region_.size().x, region_.size().z) / tileSize());
    }

    int tileCount() const { return grid_.x * grid_.y; }

    // Splits the address bits according to the number of tiles. Six tiles need 3 bits, which
    // allows 8 tiles and leaves 19 bits, or 524288 polygons, for each. More tiles therefore mean
    // fewer polygons in each.
    dtNavMeshParams layout() const {
        const int tileBits = std::bit_width(unsigned(tileCount()));
        const Vec3 origin = region_.min;
        return {{origin.x, origin.y, origin.z}, tileSize(), tileSize(), 1 << tileBits, 1 << (kAddressBits - tileBits)};
    }

    TileData bakeTile(int index) const {
        const IVec2 tile(index % grid_.x, index / grid_.x);
        rcContext context(false);
        const auto ground = findGround(context, boundsOf(tile));
        markAreas(context, *ground);
        const auto polygons = tracePolygons(context, *ground);
        // A tile without walkable ground keeps null bytes, and bake passes over it.
        if (polygons->npolys == 0) return {};
        const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
        require(rcBuildPolyMeshDetail(&context, *polygons, *ground, 10 * source_.cellSize, 0.4f, *detail));
        return pack(tile, *polygons, *detail);
    }

private:
    float tileSize() const { return kTileCells * source_.cellSize; }
    // Radius and height round up and the climb rounds down, so the voxels never promise more room
    // than was asked for, give or take the 0.01. That slack absorbs float error: 0.45 / 0.15 may
    // come out just under 3 and must still give 3 cells.
    int radiusCells() const { return int(std::ceil(source_.agentRadius / source_.cellSize - 0.01f)); }
    // Erosion also eats inwards from the edge of the voxel field. The border takes that loss, so
    // neighbouring tiles still meet at their shared edge.
    int borderCells() const { return radiusCells() + 3; }
    int heightCells() const { return int(std::ceil(source_.agentHeight / source_.cellHeight - 0.01f)); }
    int climbCells() const { return int(source_.maxClimb / source_.cellHeight + 0.01f); }

    Bounds boundsOf(IVec2 tile) const {
        const Vec3 corner = region_.min + Vec3(tile.x, 0, tile.y) * tileSize();
        const Vec3 border = Vec3(1, 0, 1) * (borderCells() * source_.cellSize);
        return {corner - border, corner + Vec3(tileSize(), region_.size().y, tileSize()) + border};
    }

    void rasterize(rcContext& context, const Bounds& bounds, rcHeightfield& field) const {
        const float flatEnough = std::cos(radians(source_.maxSlope));
        const auto add = [&](const Triangle& t) {
            // The normal's y is the cosine of the slope, so 45 degrees asks for about 0.707.
            // Steeper and downward faces are still rasterised, as unwalkable matter that blocks
            // the way and limits headroom.
            const bool walkable = normalized(cross(t[1] - t[0], t[2] - t[0])).y >= flatEnough;
            require(rcRasterizeTriangle(&context, &t[0].x, &t[1].x, &t[2].x, walkable ? 1 : RC_NULL_AREA, field, 1));
        };
        for (std::size_t i = 0; i < solidBounds_.size(); ++i)
            if (solidBounds_[i].overlaps(bounds)) source_.solids[i].visitTriangles(bounds, std::ref(add));
    }

    Owned<rcCompactHeightfield> findGround(rcContext& context, const Bounds& bounds) const {
        const int cells = kTileCells + 2 * borderCells();
        const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
        require(rcCreateHeightfield(&context, *field, cells, cells, &bounds.min.x, &bounds.max.x, source_.cellSize,
                                    source_.cellHeight));
        rasterize(context, bounds, *field);
        // This filter can make spans walkable, such as a low kerb above walkable ground, while the
        // next two only take walkability away. Run after them, it could reopen what they had
        // closed.
        rcFilterLowHangingWalkableObstacles(&context, climbCells(), *field);
        rcFilterLedgeSpans(&context, heightCells(), climbCells(), *field);
        rcFilterWalkableLowHeightSpans(&context, heightCells(), *field);

        Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
        require(rcBuildCompactHeightfield(&context, heightCells(), climbCells(), *field, *ground));
        blockInsides(bounds, *ground);
        return ground;
    }

    /// Only the faces of a solid are rasterised, which leaves a floor inside every building.
    void blockInsides(const Bounds& bounds, rcCompactHeightfield& ground) const {
        for (std::size_t i = 0; i < solidBounds_.size(); ++i) {
            const Solid& solid = source_.solids[i];
            const Bounds& box = solidBounds_[i];
            // Skips open surfaces, solids away from this tile and boxes too low for an agent to
            // stand in.
            if (solid.surface || !box.overlaps(bounds) || box.size().y < source_.agentHeight) continue;
            // Tests a point one climb above the floor. Over a solid's own top that point is
            // outside, so roofs stay walkable, while over a floor inside it the point is within
            // the solid.
            blockWhere(ground, box, [&](Vec3 floor) { return solid.touchesSphere(floor + kUp * source_.maxClimb, 0); });
        }
        // Closes the ground that rounding up the grid added beyond the region. The low sides need
        // no such test: tiles start exactly there, and what lies before them is border.
        if (!region_.contains(bounds.max))
            blockWhere(ground, bounds, [&](Vec3 floor) { return floor.x > region_.max.x || floor.z > region_.max.z; });
    }

    template <class Predicate>
    static void blockWhere(rcCompactHeightfield& ground, const Bounds& box, Predicate isBlocked) {
        const Vec3 origin(ground.bmin[0], ground.bmin[1], ground.bmin[2]), cell(ground.cs, ground.ch, ground.cs);
        const glm::ivec3 first = glm::max((box.min - origin) / cell, 0.f);
        // The field is square, so its width limits z as well as x. The y parts are computed but
        // not used.
        const glm::ivec3 last = glm::min((box.max - origin) / cell, ground.width - 1.f);
        for (int z = first.z; z <= last.z; ++z) {
            for (int x = first.x; x <= last.x; ++x) {
                const rcCompactCell column = ground.cells[z * ground.width + x];
                // A column holds one span for each open floor above the other, so a bridge and the
                // road beneath it are judged separately.
                for (unsigned i = column.index; i < unsigned(column.index + column.count); ++i)
                    if (isBlocked(origin + Vec3(x + 0.5f, ground.spans[i].y, z + 0.5f) * cell))
                        ground.areas[i] = RC_NULL_AREA;
            }
        }
    }

    void markAreas(rcContext& context, rcCompactHeightfield& ground) const {
        for (const NavVolume& volume : source_.volumes) {
            // Recast's area 0 is unwalkable, and is what the blocked volumes get for having no bit.
            const auto area = std::uint8_t(std::bit_width(mesh_.areaMask(volume.area)));
            // Recast leaves spans that are already unwalkable alone, so a later volume can rename
            // ground but never reopen it.
            rcMarkConvexPolyArea(&context, &volume.outline.at(0).x, int(volume.outline.size()), volume.bottom,
                                 volume.top, area, ground);
        }
        // Comes after the volumes, so that blocked ones also get an agent's radius of clearance.
        // Borders between two walkable areas are not eroded.
        require(rcErodeWalkableArea(&context, radiusCells(), ground));
    }

    Owned<rcPolyMesh> tracePolygons(rcContext& context, rcCompactHeightfield& ground) const {
        require(rcBuildDistanceField(&context, ground));
        // Needs the distance field built just before. Cells in the border get no polygons, which
        // makes the mesh end at the tile's edge.
        require(rcBuildRegions(&context, ground, borderCells(), kSmallestIsland, kSmallestRegion));
        const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
        require(rcBuildContours(&context, ground, 1.1f, 0, *contours));
        Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
        if (contours->nconts > 0) require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
        // Undoes the bit_width in markAreas, so a polygon's flags are its AreaMask: area 1 gives 1
        // and area 3 gives 8 >> 1 = 4.
        for (int i = 0; i < polygons->npolys; ++i) polygons->flags[i] = AreaMask(1 << polygons->areas[i] >> 1);
        return polygons;
    }

    TileData pack(IVec2 tile, const rcPolyMesh& polygons, const rcPolyMeshDetail& detail) const {
        dtNavMeshCreateParams params{.verts = polygons.verts,
                                     .vertCount = polygons.nverts,
                                     .polys = polygons.polys,
                                     .polyFlags = polygons.flags,
                                     .polyAreas = polygons.areas,
                                     .polyCount = polygons.npolys,
                                     .nvp = polygons.nvp,
                                     .detailMeshes = detail.meshes,
                                     .detailVerts = detail.verts,
                                     .detailVertsCount = detail.nverts,
                                     .detailTris = detail.tris,
                                     .detailTriCount = detail.ntris,
                                     .tileX = tile.x,
                                     .tileY = tile.y,
                                     .walkableHeight = source_.agentHeight,
                                     .walkableRadius = source_.agentRadius,
                                     .walkableClimb = source_.maxClimb,
                                     .cs = source_.cellSize,
                                     .ch = source_.cellHeight,
                                     .buildBvTree = true};
        // Taken from the polygon mesh, not from boundsOf: its vertices count cells from this
        // corner, which no longer includes the border.
        rcVcopy(params.bmin, polygons.bmin);
        rcVcopy(params.bmax, polygons.bmax);
        TileData data;
        require(dtCreateNavMeshData(&params, &data.bytes, &data.size));
        return data;
    }

    // Both are references, so the source and the mesh must outlive the baker. Workers only read
    // them.
    const NavSource& source_;
    const NavMesh& mesh_;
    Bounds region_;
    std::vector<Bounds> solidBounds_;
    IVec2 grid_;
};

// Each worker takes the next free index until none is left and writes only that element, so the
// result does not depend on which thread was faster.
std::vector<TileData> bakeTiles(const Baker& baker) {
    std::vector<TileData> tiles(baker.tileCount());
    std::atomic<int> next = 0;
    const auto work = [&] {
        for (int index = next++; index < baker.tileCount(); index = next++) tiles[index] = baker.bakeTile(index);
    };
    std::vector<std::future<void>> workers(std::clamp<int>(std::thread::hardware_concurrency(), 1, baker.tileCount()));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // Rethrows what a worker threw. The futures of std::async wait when destroyed, so the other
    // workers end before the locals they refer to are gone.
    for (auto& worker : workers) worker.get();
    return tiles;
}

}  // namespace

std::shared_ptr<const NavMesh> NavMesh::bake(const NavSource& source) {
    const auto mesh = std::make_shared<NavMesh>(areaNames(source));
    const Baker baker(source, *mesh);
    const dtNavMeshParams layout = baker.layout();
    require(dtStatusSucceed(mesh->tiles_->init(&layout)));
    // Adding changes the mesh, so it is left to this one thread. With DT_TILE_FREE_DATA the mesh
    // frees the bytes itself.
    for (const TileData& tile : bakeTiles(baker))
        if (tile.bytes)
            require(dtStatusSucceed(mesh->tiles_->addTile(tile.bytes, tile.size, DT_TILE_FREE_DATA, 0, nullptr)));
    for (const Triangle& triangle : mesh->triangles())
        for (const Vec3& corner : triangle) mesh->bounds_.include(corner);
    return mesh;
}

}  // namespace umber
