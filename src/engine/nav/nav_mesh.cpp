/*
 * Answers questions about a baked mesh, turning area names into bits and Detour's tiles into plain
 * triangles, and builds box-shaped volumes for the baker.
 */
#include "engine/nav/nav_mesh.h"

#include <span>

#include <recastnavigation/DetourNavMesh.h>

namespace umber {

NavVolume NavVolume::box(std::string_view area, Vec3 center, Vec3 size, float yaw) {
    const Pose pose{center, euler(0, yaw, 0)};
    const Vec3 half = size * 0.5f;
    NavVolume volume{std::string(area), {}, center.y - half.y, center.y + half.y};
    // The corners go round the outline in order, as a convex polygon needs.
    for (const Vec3& corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)})
        volume.outline.push_back(pose.transformPoint(corner * half));
    return volume;
}

NavMesh::NavMesh(std::vector<std::string> areas) : areas_(std::move(areas)), tiles_(std::make_unique<dtNavMesh>()) {}

NavMesh::~NavMesh() = default;

// The position in the list is the bit: the third name gives 1 << 2 = 4.
AreaMask NavMesh::areaMask(std::string_view name) const {
    const auto found = std::ranges::find(areas_, name);
    return found == areas_.end() ? 0 : AreaMask(1 << (found - areas_.begin()));
}

std::vector<Triangle> NavMesh::triangles(AreaMask areas) const {
    std::vector<Triangle> result;
    for (int index = 0; index < tiles().getMaxTiles(); ++index) {
        const dtMeshTile& tile = *tiles().getTile(index);
        // Detour allots more slots than there are tiles, and unused ones have no header.
        if (!tile.header) continue;
        for (const dtPoly& polygon : std::span(tile.polys, tile.header->polyCount)) {
            if (!(polygon.flags & areas)) continue;
            const auto corner = [&](int i) {
                const float* v = tile.verts + 3 * polygon.verts[i];
                return Vec3(v[0], v[1], v[2]);
            };
            // Fans out from corner 0, which suits convex polygons: a quad gives 0, 1, 2 and 0, 2,
            // 3.
            for (int i = 2; i < polygon.vertCount; ++i) result.push_back({corner(0), corner(i - 1), corner(i)});
        }
    }
    return result;
}

}  // namespace umber
