#include "content/maps/city/city_layout.h"
#include "content/maps/map.h"
#include "content/scenes/classic/classic_levels.h"
#include "content/scenes/classic/classic_scenes.h"
#include "content/scenes/gameplay/features.h"
#include "content/scenes/gameplay/gameplay.h"
#include "engine/scene/scenes.h"
#include "game/core/state/global_constant.h"

namespace umber::content {
namespace {

/// Every level but the stunt park is played in the city.
bool inCity(int level) {
    return level != 7;
}

/// What every match of the gameplay scene has beside its rules: guns, pick-ups, vehicles, the match's services.
const Gameplay& withFeatures(const Gameplay& scene) {
    addPickUps(scene);
    addWeapons(scene);
    addVehicles(scene);
    addMatchServices(scene);
    return scene;
}

/// The host, player and HUD of the gameplay scene, for a level whose rules are its own components.
Gameplay levelCore(Pose start) {
    const Gameplay scene = buildGameplayCore({Match::Missions, GameMode::Mission, MapId::City, start});
    withFeatures(scene);
    return scene;
}

/// The open city, as the story leaves it after the intro: the player free to roam.
void buildOpenCity() {
    const Gameplay scene = buildGameplayCore(matchSetup(0));
    addLoot(scene);
    withFeatures(scene);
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
    const CityLayout& city = cityLayout();
    switch (GlobalConstant::Mode) {
        case 1: {
            const Vec3 yard = city.fightingYards.at(0);
            addTargetYard(levelCore({yard - Vec3(0, 0, 6), {}}));
            break;
        }
        case 2: {
            const std::vector<Vec3> path = ringStraight(4, 14);
            const Vec3 right = alongPath(path, 0) * kRight, ahead = alongPath(path, 0) * kForward;
            // On the pavement, inside the line of lamps and trees along the kerb and clear of the lamp there.
            addCoinRun(levelCore({path[0] + right * 10.8f + ahead * 3.f, alongPath(path, 0)}));
            break;
        }
        case 4: addCityRace(world); break;
        case 5: addProvingGround(levelCore({city.fightingYards.at(1) - Vec3(0, 0, 6), {}})); break;
        case 7: addStuntPark(world); break;
        default: buildOpenCity(); break;
    }
}

void defineClassicLevels() {
    scenes::define({.name = "Gameplay Openworld", .prepare = prepareLevel});
    scenes::define({.name = "GamePlay", .prepare = prepareOpenCity});
}

}  // namespace umber::content
