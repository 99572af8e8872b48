#pragma once

#include "content/clips/stance.h"
#include "content/models/weapons/weapon_models.h"
#include "engine/animation/animation_clip.h"

namespace umber::content {

/// A way of carrying a gun. In all of them the gun hangs under the right hand at `handGrip(kRightSide)`.
enum class Hold { Pistol, Rifle, Minigun, Launcher };
inline constexpr std::array kHolds{Hold::Pistol, Hold::Rifle, Hold::Minigun, Hold::Launcher};

Hold holdOf(WeaponModel weapon);
/// The weapon whose grips that hold's clips are fitted to.
WeaponModel usualWeapon(Hold hold);

// These are whole-body clips that also serve on an upper-body layer. `pitch` is in degrees, positive downward,
// and at 0 the barrel points straight ahead.
namespace clips {

Clip aim(Hold hold, float pitch = 0);
/// At ease, with the muzzle low and across the body.
Clip carry(Hold hold);
/// A loop of one shot's recoil.
Clip fire(Hold hold, float pitch = 0);
/// 1.8 s. The left hand is at the belt, fetching a round, at 0.7 s.
Clip reload(Hold hold);
/// 1.05 s each. The hand is behind the shoulder, or at the hip for a pistol, at 0.55 s.
Clip draw(Hold hold);
Clip putBack(Hold hold);

}  // namespace clips
}  // namespace umber::content
