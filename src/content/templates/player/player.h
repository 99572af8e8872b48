#pragma once

#include "engine/math/geometry.h"

namespace umber {
class Object;
class ThirdPersonUserControl;
}  // namespace umber

namespace umber::content {

/// The player on foot, with every character's model, the guns and the fists. Other features add their components to
/// the root that it returns.
Object& addPlayer(const Pose& start);
/// Fills the control's gun slots.
void addPlayerGuns(ThirdPersonUserControl& control);

/// A trigger round the tank's tracks that crushes people and cars while the player drives it.
void addTankCrush(Object& tank);

/// The gameplay camera's rig, with the PlayerCamera on its root. The guns of `player` shoot where it looks.
Object& addPlayerCamera(Object& player);

}  // namespace umber::content
