#pragma once

#include "content/maps/map.h"

namespace umber::content {

/// Every mesh of the map's scenery (the chunks' bodies, details and stand-ins, then the sheets), in an order that the
/// same map generated again repeats.
std::vector<MeshPtr> sceneryMeshes(const MapData& map);

/// Makes the map's scenery static (`Mesh::makeStatic`), so that the driver alone holds its lists once it has them.
/// Should any of them be wanted again, the map's scenery is generated again, and gives every one of its meshes that has
/// let its lists go those lists back.
void makeSceneryStatic(const MapData& map, MapId id);

}  // namespace umber::content
