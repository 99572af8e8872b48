#pragma once

#include <future>
#include <map>

#include "content/maps/ground.h"
#include "content/maps/map.h"
#include "engine/nav/nav_mesh.h"

namespace umber::content {

/// A point of a plan (X, Z) at a height.
inline Vec3 lifted(Vec2 point, float height = 0) {
    return {point.x, height, point.y};
}
inline Vec2 planOf(Vec3 point) {
    return {point.x, point.z};
}
inline Vec3 headingOf(float yaw) {
    return {std::sin(radians(yaw)), 0, std::cos(radians(yaw))};
}
inline Pose poseAt(Vec3 position, float yaw) {
    return {position, euler(0, yaw, 0)};
}

struct MapOptions {
    std::string name;
    Rect playArea;                   ///< Nothing can leave it.
    float chunkSize = 40;            ///< Metres across the squares in which scenery is merged.
    float standInReach = kInfinity;  ///< Metres. Worth limiting only where buildings hide the distance.
    float navigationCell = 0.4f;     ///< Metres.
};

/// Gathers a map's scenery, ground, colliders and areas, all in world space, and sorts them into what is drawn
/// together.
class MapBuilder {
public:
    explicit MapBuilder(const MapOptions& options);

    /// The scenery of the chunk that holds `position`.
    PropBuilder& scenery(Vec3 position);
    void put(const Prop& prop, const Placement& where) { scenery(where.position).put(prop, where); }
    /// For small plants that stop nothing and need no shadow.
    void sow(const Prop& plant, const Placement& where);
    /// The sheet of that kind about `position`. Its texture is laid on from above, whatever the pen says.
    MeshBuilder& ground(GroundKind kind, Vec3 position);
    /// A level rectangle of ground, and a slab beneath it to stand on.
    void floor(GroundKind kind, Color color, Rect area, float height, SolidKind solid);
    /// A stripe of paint on the ground.
    void paintLine(Vec3 from, Vec3 to, float width, Color color);
    /// Stripes `dash` metres long, with gaps half as long again.
    void paintDashes(Vec3 from, Vec3 to, float width, float dash, Color color);
    /// A ring 17 m across with an H in it.
    void paintHelipad(Vec3 center);

    /// Makes the triangles of `shape` solid.
    void solidMesh(const Mesh& shape, SolidKind kind);
    void setTerrain(std::shared_ptr<const HeightField> heights, Vec3 origin);
    void setWater(Bounds volume) { map_.water = volume; }
    /// Later areas win where they overlap.
    void markArea(std::string_view area, Vec3 center, Vec2 size, float yaw = 0);
    void markArea(NavVolume volume) { navigation_.volumes.push_back(std::move(volume)); }

    /// Bakes the navigation mesh and hands everything over; or, for `MapExtent::Scenery`, hands over the chunks and
    /// the sheets alone.
    MapData finish(MapExtent extent = MapExtent::Whole);

private:
    using Cell = std::pair<int, int>;

    void addBoundary();
    void finishChunks();
    void finishSheets();
    void bakeNavigation();

    MapData map_;
    MapOptions options_;
    std::future<MaterialPtr> material_;
    std::map<Cell, PropBuilder> chunks_;
    std::map<GroundKind, std::map<Cell, MeshBuilder>> sheets_;
    NavSource navigation_;
};

}  // namespace umber::content
