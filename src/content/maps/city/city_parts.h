#pragma once

#include "content/maps/city/city_layout.h"
#include "content/maps/map_builder.h"

/// The stages in which the city is generated.
namespace umber::content::city {

/// Roads, markings, kerbs, pavements and all that stands on them.
void addStreets(MapBuilder& map, const CityLayout& plan);
/// Every lot's building, the towers and the back yards.
void addBuildings(MapBuilder& map, const CityLayout& plan);
void addPark(MapBuilder& map, const CityLayout& plan);
void addHeliport(MapBuilder& map, const CityLayout& plan);
void addStadium(MapBuilder& map, const CityLayout& plan);
/// The promenade, the beach, the pier and the sea.
void addWaterfront(MapBuilder& map, const CityLayout& plan);

}  // namespace umber::content::city
