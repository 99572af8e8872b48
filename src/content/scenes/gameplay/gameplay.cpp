/*
 * Turns the menu's mode number into a match and builds its scene in two stages. The core comes
 * first: host, player, camera and HUD, with free roaming as the running mode. The match's own
 * builder then adds its part, followed by the loot, vehicles and other things that are added
 * whatever the match. The builders share one Gameplay value whose references lead to the same
 * objects, and a builder changes the rules by calling run.
 */
#include "content/scenes/gameplay/gameplay.h"

#include "content/maps/city/city_layout.h"
#include "content/maps/docks/docks_layout.h"
#include "content/maps/island/island_layout.h"
#include "content/scenes/gameplay/features.h"
#include "content/templates/player/player.h"
#include "game/core/host/game_controller.h"
#include "game/core/host/mode.h"
#include "game/core/pools/pool.h"
#include "game/core/state/global_constant.h"
#include "game/player/hud/game_ui.h"

namespace umber::content {
namespace {

/// The rules of a match that has none: the player is free to roam from where he stands.
class FreeRoam : public Mode {
public:
    void OnStart() override {
        Mode::OnStart();
        GameController::Instance->MyControl(MainControls::Player, GameController::Instance->MainPlayer);
    }
    void OnPlayerDeath(const Bramoli::Damage&) override { GameUI::Instance->GameOverFunction(); }
};

}  // namespace

MatchSetup matchSetup(int modeNumber) {
    const CityLayout& city = cityLayout();
    switch (modeNumber) {
        case 1: return {Match::Royale, GameMode::BattleRoyale, MapId::Island, {islandLayout().landingPoints.at(0)}};
        case 2:
        case 4: return {Match::Deathmatch, GameMode::DeathMatch, MapId::Docks, docksLayout().west.spawns.at(0)};
        case 3: return {Match::Hub, GameMode::FeatureHub, MapId::Island, islandLayout().resort.playerStart};
        case 5: return {Match::Zombies, GameMode::ZombiesWorld, MapId::City, city.quarter.playerStart};
        // As a deathmatch, so that the player comes back after each death.
        case 6: return {Match::Arena, GameMode::DeathMatch, MapId::City, city.arena.westSpawns.at(0)};
        // Zero, negative and unknown numbers land here too, as only 1 to 6 have a case.
        default: return {Match::Missions, GameMode::Mission, MapId::City, city.playerStart};
    }
}

void Gameplay::run(Mode& mode) const {
    // Replaces the list rather than adding to it, so a mode run after FreeRoam takes its place in
    // the host.
    host.modes = {mode};
    // A mode that brings its own point keeps it, and running the same mode again makes no second
    // one.
    if (mode.petPoint) return;
    mode.petPoint = Object::create("PetPoint");
    // The offset turns with the start pose: with no rotation, a start at (10, 0, 20) puts the
    // point at (8.4, 0, 21.5).
    mode.petPoint->setPosition(start.position + start.rotation * Vec3(-1.6f, 0, 1.5f));
}

Gameplay buildGameplayCore(const MatchSetup& setup) {
    auto& host = Object::create("GameController").add<GameController>();
    Object::create("PoolManager").add<PoolManager>();
    Object& player = addPlayer(setup.start);
    Object& camera = addPlayerCamera(player);
    // The camera must exist by now, as the HUD is built on it; the mini map below is then taken
    // from that HUD.
    const Gameplay scene{setup, host, player, camera, buildHud(camera)};

    host.gameMode = setup.gameMode;
    host.player = {player};
    host.MainPlayer = player;
    host.tPSCamera = camera;
    host.miniMap = scene.hud.ui.mapUI.miniMapView;
    host.AIControl = Object::create("AIControl");
    host.questPoints = Object::create("QuestPoints");
    host.questPoints->hide();

    Object& roaming = Object::create("FreeRoam");
    roaming.setPose(setup.start);
    scene.run(roaming.add<FreeRoam>());
    addPlayerHealth(scene);
    addPet(scene);
    return scene;
}

void buildGameplay() {
    const Gameplay scene = buildGameplayCore(matchSetup(GlobalConstant::Mode));
    switch (scene.match) {
        case Match::Royale: addRoyale(scene); break;
        case Match::Deathmatch: addDeathmatch(scene); break;
        case Match::Arena: addArena(scene); break;
        case Match::Zombies: addZombies(scene); break;
        case Match::Hub: addHub(scene); break;
        case Match::Missions: addMissions(scene); break;
        default: break;
    }
    addLoot(scene);
    addPickUps(scene);
    addWeapons(scene);
    addVehicles(scene);
    addMatchServices(scene);
    addCityLife(scene);
}

}  // namespace umber::content
