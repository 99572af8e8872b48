#pragma once

namespace umber {

/// What the player is steering. The camera and the HUD switch on it.
// clang-format off
enum class MainControls {
    None, Player, Car, Bike, Cycle, Tank, Heli, Boat, Superhero, SkidBoard, Spectate, GameEnd, AeroPlane, SkyDive,
    Parachute
};
// clang-format on

/// The HUD's sets of on-foot controls.
enum class PlayerControls { Melee, Weapon, Skateboard, Glider, Animal };

/// The kind of match that a gameplay scene is set up for.
enum class GameMode { Mission, BattleRoyale, DeathMatch, FeatureHub, ShootingArena, ZombiesWorld, Championship };

}  // namespace umber
