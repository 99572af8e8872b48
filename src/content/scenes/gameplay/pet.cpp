/*
 * Builds an idling dog, hides it and hands it to the scene's host as the main pet.
 */
#include "content/clips/animal_clips.h"
#include "content/scenes/gameplay/features.h"
#include "engine/animation/clip_player.h"
#include "game/core/host/game_controller.h"

namespace umber::content {

void addPet(const Gameplay& scene) {
    Object& dog = Object::create("Dog");
    // Only the heading is set here, 130 degrees round from the start's; no position is given.
    dog.setRotation(scene.start.rotation * euler(0, 130, 0));
    addAnimal(dog, Animal::Dog);
    dog.add<ClipPlayer>(clips::animal(Animal::Dog, clips::Pace::Idle));
    dog.hide();
    scene.host.MainPet = dog;
}

}  // namespace umber::content
