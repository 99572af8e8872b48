/*
 * Hangs a trigger box on the tank, raised by half its 1.6 height so that its underside is level
 * with the tank's origin.
 */
#include "content/templates/player/player.h"
#include "engine/physics/collider.h"
#include "game/core/layers.h"
#include "game/player/melee/contacts.h"

namespace umber::content {

void addTankCrush(Object& tank) {
    Object& zone = tank.addChild("CrushZone");
    zone.setLayer(layers::kTrigger);
    zone.add<BoxCollider>(Vec3(3.6f, 1.6f, 7), Vec3(0, 0.8f, 0)).setTrigger(true);
    zone.add<TriggerEnterStay>();
    zone.add<TankDriverFlag>();
}

}  // namespace umber::content
