#pragma once

#include <vector>

#include "content/models/people/cast.h"
#include "content/models/weapons/weapon_models.h"
#include "game/core/state/combat_records.h"

namespace umber {
class AI;
class Object;
}  // namespace umber

namespace umber::content {

/// A soldier bot with its six guns, name plate, sight sphere and the three ways down from the aeroplane, as a new child
/// of `parent`, which should be hidden: nothing in it may wake before a mode places it.
AI& addSoldier(Object& parent, cast::Squad squad, Team team, std::string name);
/// The models of a soldier's guns, by their weapon index.
std::vector<WeaponModel> soldierGunModels();

}  // namespace umber::content
