#pragma once

#include <vector>

#include "engine/scene/object.h"

// The roads that the city's traffic drives by, laid along the street plan.
namespace umber::content {

struct RoadNetwork {
    Ref<Object> root;
    std::vector<Ref<Object>> nodes;      ///< Every node of every street, each with a trigger on the road node layer.
    std::vector<Ref<Object>> junctions;  ///< By the plan's junction index.
};

/// A path of nodes along each street, a junction with its light cycle at each crossing, and a lit signal head on
/// every signal post of the map.
RoadNetwork addRoadNetwork();

}  // namespace umber::content
