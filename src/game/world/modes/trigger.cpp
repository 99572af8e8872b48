/*
 * Offers a touched collider to one kind of component after another, and the first one found takes
 * the contact, so the order of the list decides.
 */
#include "game/world/modes/trigger.h"

#include "engine/physics/collider.h"
#include "game/shop/loot/mestory.h"
#include "game/vehicles/boarding/player_trigger.h"
#include "game/world/modes/feature_hub.h"
#include "game/world/modes/zombies_world.h"

namespace umber {
namespace {

/// False when the collider's object has no such component.
template <class Touched, class... Args>
bool act(const Collider& col, Args... args) {
    Touched* touched = col.get<Touched>();
    if (touched) touched->OnTriggerAction(args...);
    return touched != nullptr;
}

}  // namespace

void Trigger::Enter(Collider& col) {
    act<MestoryBox>(col) || act<MestoryItem>(col) || act<PlayerTrigger>(col, true) || act<FeaturePoint>(col) ||
        act<ZombiesWave>(col);
}

void Trigger::Exit(Collider& col) {
    // PlayerTrigger alone hears of leaving, through the same method with false.
    act<PlayerTrigger>(col, false);
}

}  // namespace umber
