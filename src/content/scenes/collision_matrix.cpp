/*
 * Switches off collisions between pairs of physics layers from a constant table. A layer with no
 * row keeps the setting it already had, except against layers whose rows leave it out.
 */
#include "content/scenes/collision_matrix.h"

#include "engine/physics/physics.h"
#include "game/core/layers.h"

namespace umber::content {
namespace {

using namespace layers;

struct Limit {
    int layer;
    // An empty mask cuts the layer off from every layer, its own included.
    LayerMask meets;
};

/// Two layers meet unless the row of either leaves the other out.
constexpr Limit kLimits[] = {
    {kUi, {}},
    {kPreview, {}},
    {kMiniMap, {}},
    {kCover, {}},
    {kRoadNode, {}},
    {kRagdoll, kGround | LayerMask::of({kBoundary})},
    {kPickUp, kScenery | LayerMask::of({kPlayer, kAlly, kEnemy})},
    {kProjectile, LayerMask::except({kProjectile, kBoundary})},
    {kSensor, LayerMask::of({kPlayer, kAlly, kEnemy})},
    {kAllySight, LayerMask::of({kEnemy})},
    {kEnemySight, LayerMask::of({kPlayer, kAlly})},
    {kBlow, LayerMask::of({kPeople, kEnemy, kHitBox})},
    {kHitBox, LayerMask::of({kBlow})},
    {kPeopleFist, LayerMask::of({kPlayer})},
    {kLens, LayerMask::of({kWater})},
    {kTaskProbe, LayerMask::of({kTaskPoint})},
    {kTaskPoint, LayerMask::of({kTaskProbe, kPlayer}) | kVehicles},
    {kCarTrigger, LayerMask{~kScenery.bits}},
    {kCarBumper, LayerMask{~kScenery.bits}},
};

}  // namespace

// It only ever passes false, so row order doesn't matter and no row can restore a pair another has
// cut: kProjectile's row admits kAllySight, but kAllySight's lists kEnemy alone, so the two never
// meet.
void applyCollisionMatrix() {
    for (const Limit& limit : kLimits)
        for (int other = 0; other < kLayerCount; ++other)
            if (!limit.meets.contains(other)) physics::setLayersCollide(limit.layer, other, false);
}

}  // namespace umber::content
