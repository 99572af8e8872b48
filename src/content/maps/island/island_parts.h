#pragma once

#include "content/maps/island/island_layout.h"
#include "content/maps/map_builder.h"

/// The stages in which the island is generated.
namespace umber::content::island {

inline constexpr float kMarketRadius = 19;  ///< Metres: the town's paved square.

/// The land, its collider, the surf and the sea.
void addTerrain(MapBuilder& map);
/// Lays a convex shape on the land so that it follows every slope.
void drape(MapBuilder& map, GroundKind kind, Color color, const Outline& shape);
/// How thickly wooded a place is, 0..1.
float woodland(Vec2 point);

void addVillages(MapBuilder& map, const IslandLayout& plan);
void addAirfield(MapBuilder& map, const IslandLayout& plan);
void addResort(MapBuilder& map, const Resort& resort);

}  // namespace umber::content::island
