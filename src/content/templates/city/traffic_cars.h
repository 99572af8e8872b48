#pragma once

#include "content/models/vehicles/vehicle_models.h"
#include "engine/scene/template.h"

// The cars of the city's streets, which drive by the road nodes.
namespace umber {
class Node;
}

namespace umber::content {

/// A traffic car that the population places on the nodes, and that the player may take.
/// `number` tells the copies of one kind apart, and picks the paint.
Template trafficCarTemplate(CarKind kind, int number);
/// A taxi that sets off along `start` against the path's order as soon as the city starts.
Template autoRunTaxiTemplate(Ref<Node> start);
/// A police car that drives at the player and lets a policeman out beside him.
Template policeChaseTemplate();

}  // namespace umber::content
