/*
 * Places pooled impact marks on struck surfaces and parents them to what was hit.
 */
#include "game/core/effects/hit_marks.h"

#include "engine/math/random.h"
#include "game/core/pools/pool.h"

namespace umber {

Quat hitMarkRotation(Vec3 normal) {
    // The random turn applies first, about the mark's own up axis, so it cannot tilt the mark off
    // the normal.
    return fromToRotation(kUp, normal) * euler(0, float(rng().intBelow(-90, 90)), 0);
}

void spawnHitMark(const Template& mark, Vec3 point, Vec3 normal, Object& struck) {
    if (Object* copy = PoolManager::Spawn(mark, point, hitMarkRotation(normal))) copy->setParent(&struck);
}

}  // namespace umber
