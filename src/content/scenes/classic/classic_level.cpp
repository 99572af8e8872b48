#include "content/maps/map.h"
#include "content/scenes/classic/classic_levels.h"
#include "content/scenes/classic/classic_scenes.h"
#include "content/scenes/gameplay/gameplay.h"
#include "engine/scene/scenes.h"
#include "game/core/state/global_constant.h"

namespace umber::content {
namespace {

/// The levels that are played in the city.
bool inCity(int level) {
    return level == 4 || level == 6;
}

/// The open city, as the story leaves it after the intro: the player free to roam.
void buildOpenCity() {
    buildGameplayCore(matchSetup(0));
}

SceneRecipe::Builder prepareLevel() {
    if (!inCity(GlobalConstant::Mode)) return buildClassicLevel;
    return [map = generateMap(MapId::City)] {
        placeMap(*map);
        buildClassicLevel();
    };
}

SceneRecipe::Builder prepareOpenCity() {
    return [map = generateMap(MapId::City)] {
        placeMap(*map);
        buildOpenCity();
    };
}

}  // namespace

void buildClassicLevel() {
    Object& world = Object::create("ClassicLevel");
    switch (GlobalConstant::Mode) {
        case 4: addCityRace(world); break;
        default: buildOpenCity(); break;
    }
}

void defineClassicLevels() {
    scenes::define({.name = "Gameplay Openworld", .prepare = prepareLevel});
    scenes::define({.name = "GamePlay", .prepare = prepareOpenCity});
}

}  // namespace umber::content
