#include "content/maps/map.h"

#include "content/maps/city/city.h"
#include "content/maps/docks/docks.h"
#include "content/maps/island/island.h"
#include "content/maps/set_pieces.h"
#include "content/maps/static_scenery.h"
#include "engine/nav/nav.h"
#include "engine/physics/collider.h"
#include "engine/render/detail_group.h"
#include "engine/render/light.h"
#include "game/core/layers.h"
#include "game/player/camera/canopies.h"
#include "game/player/hud/map_view.h"

namespace umber::content {
namespace {

/// The height of the picture, in metres, at the distance where a chunk's detail gives way to its stand-in.
/// Through the player's camera that is about 80 m.
constexpr float kDetailPictureHeight = 78;
/// How much farther than usual one can see, so that the hills on the horizon keep their shape.
constexpr float kClearAir = 1.5f;

Ref<Renderer> addScenery(Object& object, const MeshPtr& mesh, const MaterialPtr& material) {
    auto& renderer = object.add<MeshRenderer>(mesh, material);
    renderer.isStatic = true;
    return &renderer;
}

void placeChunk(Object& scenery, const Prop& chunk, const MapData& map) {
    const MaterialPtr& material = map.material;
    if (chunk.body->triangleCount() > 0) addScenery(scenery.addChild("Body"), chunk.body, material);
    if (chunk.detail->triangleCount() == 0) return;

    Bounds bounds = chunk.detail->bounds();
    bounds.include(chunk.standIn->bounds());
    // Distance is measured to the group, but the meshes are in world space.
    const Vec3 anchor(bounds.center().x, bounds.min.y, bounds.center().z);
    Object& group = scenery.addChild("Detail", anchor);
    Object& meshes = group.addChild("Meshes", -anchor);
    const float share = std::max({bounds.size().x, bounds.size().y, bounds.size().z}) / kDetailPictureHeight;
    std::vector<DetailGroup::Level> levels{{share, {addScenery(meshes, chunk.detail, material)}}};
    if (chunk.standIn->triangleCount() > 0) {
        levels.push_back({0, {addScenery(meshes, chunk.standIn, material)}});
        levels.back().renderers[0]->drawDistance = map.standInReach;
    }
    group.add<DetailGroup>(std::move(levels));
}

void placeColliders(Object& parent, const MapData& map) {
    addSolids(parent, map.solids);
    if (map.terrain) {
        Object& terrain = parent.addChild("Terrain", map.terrainOrigin);
        terrain.setTag("ground");
        terrain.add<TerrainCollider>(map.terrain);
    }
    if (!map.water.empty()) {
        Object& water = parent.addChild("Water", map.water.center());
        water.setTag("water");
        water.setLayer(layers::kWater);
        water.add<BoxCollider>(map.water.size()).setTrigger(true);
    }
}

MapData generate(MapId id) {
    switch (id) {
        case MapId::Island: return generateIsland();
        case MapId::Docks: return generateDocks();
        case MapId::City: break;
    }
    return generateCity();
}

}  // namespace

std::shared_ptr<const MapData> generateMap(MapId id) {
    auto map = std::make_shared<const MapData>(generate(id));
    makeSceneryStatic(*map, id);
    return map;
}

Object& placeMap(const MapData& map, TimeOfDay time) {
    Object& root = Object::create(map.name);
    Object& scenery = root.addChild("Scenery");
    for (const Prop& chunk : map.chunks) placeChunk(scenery, chunk, map);
    for (const MapSheet& sheet : map.sheets) {
        const Ref<Renderer> renderer = addScenery(scenery.addChild("Sheet"), sheet.mesh, sheet.material);
        renderer->castShadows = false;
        renderer->drawDistance = sheet.drawDistance;
    }
    placeColliders(root.addChild("Colliders"), map);
    root.add<NavSurface>(map.navigation);
    root.add<Canopies>(map.crowns);
    root.add<MapPicture>(map.miniMap.picture, map.miniMap.area);
    // Painted before the scenery is first drawn and lets its lists go, which would have it generated again.
    paintAhead(map.miniMap.picture);
    root.add<Environment>();
    addSetPieces(root, map.name);
    setTimeOfDay(root, time);
    return root;
}

void setTimeOfDay(Object& mapRoot, TimeOfDay time) {
    Atmosphere air = time == TimeOfDay::Dusk ? Atmosphere::dusk() : Atmosphere::day();
    air.fogEnd *= kClearAir;
    mapRoot.require<Environment>().atmosphere = air;
}

}  // namespace umber::content
