#pragma once

#include "engine/math/geometry.h"

namespace umber {
class Object;
class ThirdPersonUserControl;
}  // namespace umber

namespace umber::content {

/// The gameplay camera's rig, with the PlayerCamera on its root. Build it before the player.
Object& buildPlayerCamera();

/// The player on foot, with every character's model, the guns and the fists. Other features add their components to
/// the root that it returns.
Object& buildPlayer(const Pose& start, Object& camera);

/// Fills the control's gun slots. Shots go where `camera` looks.
void addPlayerGuns(ThirdPersonUserControl& control, Object& camera);

}  // namespace umber::content
