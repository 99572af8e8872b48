#pragma once

#include <string_view>

#include "content/models/people/person.h"

/// Everybody in the game. A model is made when first asked for, on any thread, and then kept for the run.
namespace umber::content::cast {

inline constexpr int kHeroCount = 3;
inline constexpr int kSkinsPerHero = 3;
inline constexpr int kPedestrianCount = 8;
inline constexpr int kPoliceCount = 2;
inline constexpr int kGangsterCount = 3;
inline constexpr int kZombieCount = 4;

struct HeroSkin {
    std::string_view name;
    Dyes dyes;
};

/// All figures of a hero share one material, so a skin's texture put on it shows in the menu and in play alike.
const PersonModel& hero(int number);
std::string_view heroName(int number);
/// Skin 0 is the one the model comes in.
const HeroSkin& heroSkin(int number, int skin);
/// The hero's meshes in a material of their own, for a picture of one skin.
PersonModel heroIn(int number, int skin);

enum class Squad { Blue, Red };
const PersonModel& soldier(Squad squad);
const PersonModel& pedestrian(int number);
const PersonModel& police(int number);
const PersonModel& gangster(int number);
const PersonModel& zombie(int number);

}  // namespace umber::content::cast
