/*
 * Sorts what a map is made of into grid squares, then turns each square into one chunk or sheet.
 * Pieces go by a single position, so a large one may reach over its square's edge. `finish`
 * depends on its order: chunks yield the solids that navigation is baked from, the boundary joins
 * them only after the bake, and the mini-map needs chunks and sheets complete. It moves the map
 * out, so a builder is finished once.
 */
#include "content/maps/map_builder.h"

#include <utility>

#include "content/kit/palette.h"
#include "content/maps/mini_map.h"
#include "content/models/props/scenery_atlas.h"

namespace umber::content {
namespace {

constexpr float kLargestSlab = 80;      ///< Metres; contacts with larger boxes are imprecise.
constexpr float kBoundaryHeight = 600;  ///< Metres: above the aeroplane.

/// Metres across: the fewer triangles a kind has to the acre, the more of it is drawn at once.
float sheetSize(GroundKind kind) {
    // The exception to that rule: undergrowth is hidden a whole sheet at a time beyond 32 m, so
    // its squares must be small.
    if (kind == GroundKind::Undergrowth) return 28;
    return kind == GroundKind::Water || kind == GroundKind::FarCountry ? 640 : 160;
}

/// Metres.
float drawDistance(GroundKind kind) {
    return kind == GroundKind::Undergrowth ? 32 : kInfinity;
}

// Rounds down, not towards zero: with 40 m squares, x = -5 falls in -1 and x = 5 in 0. Truncating
// would put both in 0 and make the squares about the origin double width.
std::pair<int, int> cellOf(Vec3 position, float size) {
    return {int(std::floor(position.x / size)), int(std::floor(position.z / size))};
}

/// Keeps people from being placed on a roof that they could never leave.
NavVolume roofOf(const Solid& building) {
    const Vec3 top = building.pose.transformPoint(kUp * building.core.y), ahead = building.pose.rotation * kForward;
    const Vec3 size = building.core * 2.f;
    // Covers a pitched slab as well as a level one. A slab 10 m long tilted by 30 degrees gets a
    // volume 1 + 5 m high and 8.7 m long in plan.
    return NavVolume::box(NavVolume::kBlocked, top,
                          {size.x, 1 + std::abs(ahead.y) * size.z, length(flattened(ahead)) * size.z}, yawOf(ahead));
}

}  // namespace

// The material is made on another thread while the map is gathered. `finish` collects it for a
// whole map; otherwise the future's destructor waits for it.
MapBuilder::MapBuilder(const MapOptions& options)
    : map_{.name = options.name, .standInReach = options.standInReach},
      options_(options),
      material_(std::async(std::launch::async, sceneryMaterial)) {}

PropBuilder& MapBuilder::scenery(Vec3 position) {
    // Creates the chunk on first use. The reference stays good as others are added, because a
    // `std::map` does not move its elements.
    return chunks_[cellOf(position, options_.chunkSize)];
}

MeshBuilder& MapBuilder::ground(GroundKind kind, Vec3 position) {
    return sheets_[kind][cellOf(position, sheetSize(kind))];
}

void MapBuilder::sow(const Prop& plant, const Placement& where) {
    MeshBuilder& b = ground(GroundKind::Undergrowth, where.position);
    // Held in a variable because the placement lasts as long as this object does.
    const auto placed = b.at(where.position, {0, where.yaw, 0}, Vec3(where.scale));
    b.add(*plant.detail, where.tint);
}

void MapBuilder::floor(GroundKind kind, Color color, Rect area, float height, SolidKind solid) {
    forEachTile(area, kLargestSlab, [&](Rect tile) {
        const Vec3 center = lifted(tile.center(), height);
        ground(kind, center).color(color).tile(center, tile.size());
        // The slab is 4 m thick and starts 4 m down, which brings its top level with the tile.
        scenery(center).solid(center - kUp * 4.f, lifted(tile.size(), 4), solid);
    });
}

void MapBuilder::paintLine(Vec3 from, Vec3 to, float width, Color color) {
    // Half the width, to one side. The ends must differ in plan, or there is no direction to take
    // it from.
    const Vec3 side = normalized(cross(kUp, to - from)) * width / 2.f;
    ground(GroundKind::Paint, from).color(color).quad(from - side, to - side, to + side, from + side);
}

void MapBuilder::paintDashes(Vec3 from, Vec3 to, float width, float dash, Color color) {
    // A 23 m line with 2 m dashes has room for 4 slots of 5.75 m. Each is painted from 0.3 to 0.7
    // of its length, so dashes stretch to 2.3 m to fill the line evenly. A short line still gets
    // one.
    const int count = std::max(1, int(distance(from, to) / (dash * 2.5f)));
    for (int i = 0; i < count; ++i)
        paintLine(lerp(from, to, (i + 0.3f) / count), lerp(from, to, (i + 0.7f) / count), width, color);
}

void MapBuilder::paintHelipad(Vec3 center) {
    ground(GroundKind::Track, center).color(palette::kSlate).patch(center, outline::ellipse(Vec2(8.5f), 24));
    MeshBuilder& paint = ground(GroundKind::Paint, center);
    const auto pad = paint.at(center);
    addBand(paint.color(palette::kYellow), outline::ellipse(Vec2(7.5f), 24), 0, outline::ellipse(Vec2(6.8f), 24), 0);
    // The crossbar ends at 1.5 m, just where the inner edges of the 1 m wide uprights begin.
    paint.color(palette::kSnow).tile({}, {3, 0.9f}).mirrored([&] { paint.tile({2, 0, 0}, {1, 7}); });
}

void MapBuilder::solidMesh(const Mesh& shape, SolidKind kind) {
    // Goes straight to the map, past the check against the play area that chunk solids undergo.
    map_.solids.push_back({Solid::of(std::make_shared<CollisionMesh>(shape.positions(), shape.indices())), kind});
}

void MapBuilder::setTerrain(std::shared_ptr<const HeightField> heights, Vec3 origin) {
    map_.terrain = std::move(heights);
    map_.terrainOrigin = origin;
}

void MapBuilder::markArea(std::string_view area, Vec3 center, Vec2 size, float yaw) {
    markArea(NavVolume::box(area, center, lifted(size, 4), yaw));
}

MapData MapBuilder::finish(MapExtent extent) {
    finishChunks();
    if (extent == MapExtent::Scenery) {
        finishSheets();
        return std::move(map_);
    }
    // Runs beside `finishSheets`, which touches only the sheets. The solids and terrain must not
    // change until `baking.get()` returns.
    auto baking = std::async(std::launch::async, [&] { bakeNavigation(); });
    finishSheets();
    map_.material = material_.get();
    baking.get();
    addBoundary();
    // The picture is a square about the centre, 12% wider than the longer side: 400 by 300 m gives
    // 448 m each way.
    const Vec2 size = options_.playArea.size();
    map_.miniMap = drawMiniMap(
        map_, Rect{options_.playArea.center(), options_.playArea.center()}.grown(std::max(size.x, size.y) * 0.56f));
    return std::move(map_);
}

void MapBuilder::addBoundary() {
    constexpr float kThickness = 20, kFooting = 20;
    for (const Rect& wall : surroundOf(options_.playArea, kThickness)) {
        // The walls run from 20 m below zero to 580 m above it.
        const Pose middle{lifted(wall.center(), kBoundaryHeight / 2 - kFooting)};
        map_.solids.push_back({Solid::box(middle, lifted(wall.size(), kBoundaryHeight)), SolidKind::Boundary});
    }
}

void MapBuilder::finishChunks() {
    const Rect withinReach = options_.playArea.grown(2);
    for (auto& [cell, builder] : chunks_) {
        Prop chunk = builder.build();
        // Takes the solids out of the chunk, so that they live in the map's list alone. Those over
        // 2 m outside the play area are dropped, though their scenery is still drawn.
        for (PropSolid& solid : std::exchange(chunk.solids, {})) {
            const Bounds bounds = solid.shape.bounds();
            if (withinReach.overlaps({planOf(bounds.min), planOf(bounds.max)})) map_.solids.push_back(std::move(solid));
        }
        map_.crowns.insert(map_.crowns.end(), chunk.crowns.begin(), chunk.crowns.end());
        map_.chunks.push_back(std::move(chunk));
    }
}

void MapBuilder::finishSheets() {
    for (auto& [kind, cells] : sheets_) {
        const MaterialPtr material = groundMaterial(kind);
        for (auto& [cell, builder] : cells) {
            const MeshPtr mesh = builder.build();
            layTexture(*mesh, kind);
            map_.sheets.push_back({mesh, material, drawDistance(kind)});
        }
    }
}

void MapBuilder::bakeNavigation() {
    for (const PropSolid& solid : map_.solids) {
        navigation_.solids.push_back(solid.shape);
        // Roofs are marked after the map's own areas, so they win where the two overlap. Solids
        // with a surface are passed over, as `roofOf` works from a box.
        if (solid.kind == SolidKind::Building && !solid.shape.surface) markArea(roofOf(solid.shape));
    }
    // The terrain is kept apart from the map's solids, so it has to be added here.
    if (map_.terrain) navigation_.solids.push_back(Solid::of(map_.terrain, {map_.terrainOrigin}));
    // Nothing is walkable within 1 m of the play area's edge, below -5 m or above 110 m.
    navigation_.region = {lifted(options_.playArea.min + 1.f, -5), lifted(options_.playArea.max - 1.f, 110)};
    navigation_.cellSize = options_.navigationCell;
    map_.navigation = NavMesh::bake(navigation_);
}

}  // namespace umber::content
