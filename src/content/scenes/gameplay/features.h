#pragma once

#include "content/scenes/gameplay/gameplay.h"

// What buildGameplay adds to a match, one builder for each feature.
namespace umber::content {

/// The player's health, and the effects of his packs and pick-ups.
void addPlayerHealth(const Gameplay& scene);
void addPet(const Gameplay& scene);
void addPickUps(const Gameplay& scene);
/// The pool and target finder that launchers share, the camera's shaker, and in the hub a test range with a gun-shop
/// point and a dance spot beside it.
void addWeapons(const Gameplay& scene);
/// The rating prompt, the pools that the scene keeps itself and the screen fader.
void addMatchServices(const Gameplay& scene);
/// The city's traffic, people, gangs and police, on the city map.
void addCityLife(const Gameplay& scene);

// The fighting modes, each of which runs the match that it builds.
void addRoyale(const Gameplay& scene);
void addDeathmatch(const Gameplay& scene);
void addArena(const Gameplay& scene);
void addZombies(const Gameplay& scene);
/// The loot boxes on the map and the pick-ups that they and fallen bots give.
void addLoot(const Gameplay& scene);
/// The player's way into vehicles, and the vehicles that stand about the map for him.
void addVehicles(const Gameplay& scene);
/// The city's kerb spots that its parked vehicles take in a match that starts at `start`, one for each, nearest first.
std::vector<Pose> cityKerbSpots(Vec3 start);
/// The kerb spot nearest `near` that leaves room from every parked vehicle of a match that starts at `start`.
Pose freeKerbSpot(Vec3 start, Vec3 near);
/// A car that the player can turn into where he stands, and that turns back into him, each by a HUD button.
void addRobotCar(const Gameplay& scene);

/// The gadgets on the player without their buttons, for a match that offers them only from the sky dive.
void addDiveGadgets(const Gameplay& scene);
/// The gadgets and special moves on the player, with their buttons.
void addGadgets(const Gameplay& scene);
/// A plank floor with three wall slots marked out round it, on which the building pieces snap into place.
void addBuildPlot(Vec3 at, float yaw);
/// The feature hub's tasks at the resort.
void addHub(const Gameplay& scene);
/// The story missions in the city.
void addMissions(const Gameplay& scene);

}  // namespace umber::content
