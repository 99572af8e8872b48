#pragma once

#include "engine/scene/layer_mask.h"

/// The game's object layers. Which of them meet is set in content/scenes/collision_matrix.cpp.
namespace umber::layers {

inline constexpr int kDefault = 0;   ///< Ground, props and whatever else is solid.
inline constexpr int kBall = 1;      ///< The ball of the target yard.
inline constexpr int kTrigger = 2;   ///< Volumes that shots and the camera pass through.
inline constexpr int kBoundary = 3;  ///< The unseen walls round a map.
inline constexpr int kWater = 4;
inline constexpr int kUi = 5;
inline constexpr int kPreview = 6;  ///< The menu's 3D set, which is all that the menu's camera sees.
inline constexpr int kMiniMap = 7;  ///< Markers that only the map cameras see.
inline constexpr int kPlayer = 8;
inline constexpr int kRagdoll = 9;  ///< Limbs; they never meet a character's capsule.
inline constexpr int kPickUp = 10;
inline constexpr int kCover = 11;     ///< Points that bots take cover at.
inline constexpr int kBuilding = 12;  ///< Walls that the rope reaches.
inline constexpr int kProjectile = 13;
inline constexpr int kSensor = 14;  ///< The sight spheres of bots for whom everybody is a foe.
inline constexpr int kPeople = 15;  ///< City people with hit points.
inline constexpr int kVehicle = 16;
inline constexpr int kTaskProbe = 17;  ///< The trigger that the player keeps while seated.
inline constexpr int kTaskPoint = 18;  ///< The only thing that the task probe meets.
inline constexpr int kAlly = 19;       ///< Soldiers on the player's side.
/// The marker round a traffic car and its door handles: triggers as on kTrigger, but blind to the scenery. A car's
/// triggers passing over the streets would otherwise keep a pair, tested every step, with each piece of street,
/// kerb and house that they pass, and nothing listens for those.
inline constexpr int kCarTrigger = 20;
inline constexpr int kBlow = 21;       ///< The player's fists and feet, which meet only people.
inline constexpr int kLens = 22;       ///< The camera's trigger, which meets only water.
inline constexpr int kClimbable = 23;  ///< Other structures that the rope reaches.
inline constexpr int kRoadNode = 24;   ///< The city's road nodes, which only the traffic spawner looks for.
/// The sight spheres of the two sides of a team match, each of which meets only the layers of the other side: a sphere
/// that also kept a pair with each of its own side would cost as much again, for nothing.
inline constexpr int kAllySight = 25;
inline constexpr int kEnemySight = 26;
/// A traffic car's bumper, the trigger that runs people down: as kVehicle, and as blind to scenery as kCarTrigger.
inline constexpr int kCarBumper = 27;
/// People's hit boxes, which only the player's fists and feet meet: nothing else need test them, and a blow that
/// meets one is not told to the person's body a second time.
inline constexpr int kHitBox = 28;
/// City people's fists, which meet only the player: a fist that also met his would count one blow twice.
inline constexpr int kPeopleFist = 30;
inline constexpr int kEnemy = 29;  ///< Soldiers and zombies; aim assist pulls toward these.
/// Street furniture, trees and fences: as solid as the default layer, but apart from the ground, so that whoever looks
/// out for obstacles, as the traffic's sensors do, can see a lamp post without seeing the road.
inline constexpr int kFixture = 31;

inline constexpr LayerMask kScenery = LayerMask::of({kDefault, kFixture, kBuilding, kClimbable});
/// What a vehicle is made of, for those who look for vehicles.
inline constexpr LayerMask kVehicles = LayerMask::of({kVehicle, kCarBumper});
inline constexpr LayerMask kGround = kScenery | kVehicles;
inline constexpr LayerMask kCharacters = LayerMask::of({kPlayer, kPeople, kAlly, kEnemy});
/// What stops the player's shots.
inline constexpr LayerMask kShootable = kGround | LayerMask::of({kBall, kPeople, kEnemy});

}  // namespace umber::layers
