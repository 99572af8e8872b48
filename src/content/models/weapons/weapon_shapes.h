#pragma once

#include "content/kit/mesh_builder.h"

// The meshes of the weapons. Side views are lists of (Z, Y) points in metres.
namespace umber::content::weapon_shapes {

/// Metres above the grip at which the barrels lie.
inline constexpr float kPistolBore = 0.066f;
inline constexpr float kRifleBore = 0.092f;
inline constexpr float kMinigunBore = -0.07f;
inline constexpr float kLauncherBore = 0.135f;

void pistol(MeshBuilder& b);
void assaultRifle(MeshBuilder& b);
void carbine(MeshBuilder& b);
void bullpup(MeshBuilder& b);
void sniperRifle(MeshBuilder& b);
void minigun(MeshBuilder& b);
void minigunBarrels(MeshBuilder& b);
void rocketLauncher(MeshBuilder& b);
void rocket(MeshBuilder& b);

}  // namespace umber::content::weapon_shapes
