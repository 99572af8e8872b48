// PlayerCamera's part in the classic shooting levels, where one shot settles whatever is in the middle of the view.
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/core/state/global_constant.h"
#include "game/player/camera/player_camera.h"
#include "game/player/launchers/weapon_system.h"
#include "game/world/ai/city/status_in_game.h"
#include "game/world/missions/shooting_targets.h"

namespace umber {
namespace {

void fell(Object& victim, const Template& effect) {
    if (auto* rider = victim.get<BikeRiderDeathController>()) {
        rider->status->hp = 0;
        rider->isDead = true;
    } else if (auto* status = victim.get<StatusInGame>()) {
        status->hp = 0;
    }
    const Object& wound = victim.childCount() > 0 ? victim.child(0) : victim;
    WeaponSystem::spawn(effect, wound.position(), wound.rotation()).setParent(&victim);
}

}  // namespace

void PlayerCamera::DrawLine() {
    // Along the middle of the view, which the rig's own object is not: the camera hangs off it at the shoulder.
    const Object& view = cam ? cam->object() : object();
    const auto hit = physics::raycast(view.position(), view.forward(), kInfinity, LayerMask::all(), Triggers::Ignore);
    if (!hit) return;
    Object& victim = *hit->object;
    const bool firing = std::exchange(GlobalConstant::isFireing, false);
    if (firing && (victim.hasTag("Human") || victim.hasTag("Robot"))) fell(victim, hiteEffect.at(0));
    if (firing && victim.hasTag("Bottle")) victim.require<BottleEffectController>().BottleBlast();
    if (!victim.hasTag("man")) return;
    victim.require<Animator>().setBool("die", true);
    if (auto* level = findFirst<activateOBjects>()) level->isAlive = false;
}

}  // namespace umber
