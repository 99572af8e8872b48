#pragma once

#include <span>
#include <string_view>

#include "content/sounds/sounds.h"
#include "content/sounds/synth.h"

namespace umber::content {

/// The mix: decibels below full scale of a sound's loudest tenth of a second.
inline constexpr float kLoud = -11;
inline constexpr float kNormal = -16;
inline constexpr float kSoft = -21;
inline constexpr float kFaint = -26;

struct SoundRecipe {
    Sound sound;
    std::string_view name;
    float seconds;
    float level;
    void (*perform)(Track&);
    int takes = 1;
    bool loops = false;
};

std::span<const SoundRecipe> combatRecipes();
std::span<const SoundRecipe> creatureRecipes();
std::span<const SoundRecipe> vehicleRecipes();
std::span<const SoundRecipe> interfaceRecipes();
std::span<const SoundRecipe> musicRecipes();
const SoundRecipe& recipeOf(Sound which);

/// Layers that many sounds share.
namespace layers {

/// A low blow that falls in pitch.
Voice thump(float at, float pitch, float decay, float gain = 1);
/// A burst of noise around one frequency.
Voice hiss(float at, Glide centre, float decay, float gain = 1);
/// Noise with the highs taken off.
Voice rumble(float at, Glide cutoff, float decay, float gain = 1);
/// Noise that swells before it fades.
Voice whoosh(float at, Glide centre, float seconds, float gain = 1);
/// Struck metal.
Voice clang(float at, float pitch, float decay, float gain = 1);
/// A latch or a bolt going home.
void clack(Track& track, float at, float pitch, float gain = 1);
/// `count` small hard pieces coming down over `seconds`.
void debris(Track& track, int count, float seconds, float pitch, float gain);

}  // namespace layers
}  // namespace umber::content
