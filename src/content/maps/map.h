#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/models/props/prop.h"

namespace umber {
class NavMesh;
}

namespace umber::content {

/// The numbers are the ids in the scene handler's map list.
enum class MapId { City, Island, Docks };
/// How much of a map to generate.
enum class MapExtent {
    Whole,
    Scenery,  ///< Only what is drawn: no navigation, boundary or mini-map, and no material.
};
enum class TimeOfDay { Day, Dusk };

/// The navigation areas that every map has.
namespace areas {
inline constexpr std::string_view kRoad = "Road";  ///< Where people stroll: pavements, crossings and paths.
inline constexpr std::string_view kFighting = "FightingArea";
inline constexpr std::string_view kCover = "Cover";
}  // namespace areas

/// The map from straight above, north (+Z) up.
struct MiniMap {
    TexturePtr picture;
    Rect area;  ///< The square of the world (X, Z) that it shows.
};

/// A stretch of ground, water or far country. It casts no shadow.
struct MapSheet {
    MeshPtr mesh;
    MaterialPtr material;
    float drawDistance = kInfinity;  ///< Metres.
};

/// A whole map as plain data. Where things are on it is told by `cityLayout()`, `islandLayout()` and `docksLayout()`.
struct MapData {
    std::string name;
    MaterialPtr material;            ///< Of the chunks, and of any prop added later.
    std::vector<Prop> chunks;        ///< The scenery, merged by neighbourhood.
    float standInReach = kInfinity;  ///< Metres beyond which only the chunks' bodies are drawn.
    std::vector<MapSheet> sheets;
    std::vector<PropSolid> solids;
    std::vector<Crown> crowns;
    std::shared_ptr<const HeightField> terrain;
    Vec3 terrainOrigin;
    Bounds water;  ///< The volume tagged "water".
    std::shared_ptr<const NavMesh> navigation;
    MiniMap miniMap;
};

/// Takes up to a second or so, on any thread, and gives the same map every time. Its scenery's meshes are static: the
/// driver alone holds their lists once it has them, and they are generated again if anything needs them after that.
std::shared_ptr<const MapData> generateMap(MapId id);

/// Puts the map in the scene being built: one root with scenery, colliders, navigation, sun and sky beneath it.
Object& placeMap(const MapData& map, TimeOfDay time = TimeOfDay::Day);
/// Relights a map that has been placed.
void setTimeOfDay(Object& mapRoot, TimeOfDay time);

}  // namespace umber::content
