/*
 * Registers the game's scenes by name, some with a plain builder and others with a preparing step
 * that does its work first and returns the builder to run after it.
 */
#include "content/scenes/scene_list.h"

#include "content/maps/map.h"
#include "content/models/props/scenery_atlas.h"
#include "content/scenes/boot.h"
#include "content/scenes/classic/classic_scenes.h"
#include "content/scenes/gameplay/gameplay.h"
#include "content/scenes/menu/main_menu.h"
#include "engine/scene/scenes.h"

namespace umber::content {
namespace {

SceneRecipe::Builder prepareMainMenu() {
    sceneryMaterial();
    return buildMainMenu;
}

// The generated map is held by the returned function itself, so it lives on until that function
// has placed it.
SceneRecipe::Builder prepareMap(MapId id) {
    return [map = generateMap(id)] { placeMap(*map); };
}

}  // namespace

void defineScenes() {
    scenes::define({"Boot", 0, buildBoot});
    scenes::define({.name = "Mainmenu", .buildIndex = 1, .prepare = prepareMainMenu});
    scenes::define({.name = "Gameplay", .build = buildGameplay});
    // `id` is captured by value, because the loop variable is gone when the scene is prepared.
    for (const MapId id : {MapId::City, MapId::Island, MapId::Docks})
        scenes::define({.name = kMapScenes[std::size_t(id)], .prepare = [id] { return prepareMap(id); }});
    defineClassicScenes();
}

}  // namespace umber::content
