#pragma once

#include <array>
#include <string_view>

#include "engine/math/geometry.h"
#include "engine/render/texture.h"

namespace umber {
class Object;
}

namespace umber::content {

enum class WeaponModel { Pistol, AssaultRifle, Carbine, Bullpup, SniperRifle, Minigun, RocketLauncher };

inline constexpr std::array kWeaponModels{WeaponModel::Pistol,        WeaponModel::AssaultRifle, WeaponModel::Carbine,
                                          WeaponModel::Bullpup,       WeaponModel::SniperRifle,  WeaponModel::Minigun,
                                          WeaponModel::RocketLauncher};

/// The name of the model's object, such as "AssaultRifle".
std::string_view nameOf(WeaponModel model);
/// Where the left hand closes, in the weapon's space: +Z along the knuckles' way, +Y toward the thumb.
Pose leftGripOf(WeaponModel model);

/// Makes the weapon as a child of `parent`, in metres, with the right hand's grip at its origin and the barrel along
/// +Z. Its children are "Muzzle", "GripLeft" and "GripRight"; the minigun also has "Spinner", which turns about its Z,
/// and the launcher "Rocket".
Object& addWeapon(Object& parent, WeaponModel model);
/// The launcher's rocket, flying along +Z, with a child "Exhaust" that faces backward.
Object& addRocket(Object& parent);

/// A side view with the muzzle to the right, twice as wide as it is high.
TexturePtr weaponIcon(WeaponModel model);

}  // namespace umber::content
