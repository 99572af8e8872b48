/*
 * Makes clips from the recipes and hands them out. The first request builds the library for the
 * whole enum, just once even if several threads ask together, and later ones only look it up. Each
 * clip gets a function that renders its take on a fresh Track.
 */
#include "content/sounds/sounds.h"

#include <stdexcept>

#include "content/sounds/recipes.h"
#include "engine/audio/audio_clip.h"

namespace umber::content {
namespace {

std::vector<AudioClipPtr> clipsOf(const SoundRecipe& recipe) {
    std::vector<AudioClipPtr> clips;
    for (int take = 0; take < recipe.takes; ++take) {
        clips.push_back(std::make_shared<AudioClip>(std::string(recipe.name), recipe.seconds, [recipe, take] {
            // Seeds differ between sounds and takes as long as no sound has more than 100 takes.
            Track track(recipe.seconds, recipe.loops, 1 + 100 * int(recipe.sound) + take);
            recipe.perform(track);
            return std::move(track).master(recipe.level);
        }));
    }
    return clips;
}

}  // namespace

const SoundRecipe& recipeOf(Sound which) {
    for (auto group : {combatRecipes(), creatureRecipes(), vehicleRecipes(), interfaceRecipes(), musicRecipes()}) {
        const auto found = std::ranges::find(group, which, &SoundRecipe::sound);
        if (found != group.end()) return *found;
    }
    // The library asks for every sound, so one missing recipe makes the first request fail,
    // whichever sound it is for.
    throw std::out_of_range("sound " + std::to_string(int(which)) + " has no recipe");
}

const std::vector<AudioClipPtr>& soundTakes(Sound which) {
    static const auto library = [] {
        std::array<std::vector<AudioClipPtr>, size_t(Sound::Count)> all;
        for (size_t i = 0; i < all.size(); ++i) all[i] = clipsOf(recipeOf(Sound(i)));
        return all;
    }();
    return library.at(size_t(which));
}

AudioClipPtr sound(Sound which) {
    return soundTakes(which).front();
}

}  // namespace umber::content
