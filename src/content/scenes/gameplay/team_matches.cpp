#include "content/maps/city/city_layout.h"
#include "content/maps/docks/docks_layout.h"
#include "content/scenes/gameplay/features.h"
#include "content/scenes/gameplay/match_screens.h"
#include "content/templates/fighters/soldier.h"
#include "game/core/host/game_controller.h"
#include "game/world/ai/soldier/ai.h"
#include "game/world/modes/death_match.h"
#include "game/world/modes/end_screens.h"

namespace umber::content {
namespace {

/// What sets one match between two sides apart from another.
struct TeamRules {
    float time;  ///< Seconds that the match lasts.
    int allies, enemies;
    cast::Squad enemySquad;
};

/// Play stops for an ad break every 72 s, and the clock with it. At 150 s the second break came 6 s before the end,
/// and its reward box took the last seconds of the fight; at 140 s the one break falls in the middle.
constexpr TeamRules kDeathmatch{.time = 140, .allies = 20, .enemies = 20, .enemySquad = cast::Squad::Red};
/// The player alone against the stadium.
constexpr TeamRules kArena{.time = 120, .allies = 0, .enemies = 14, .enemySquad = cast::Squad::Red};

Object& spawnPoints(Object& parent, std::string name, const std::vector<Pose>& poses) {
    Object& points = parent.addChild(std::move(name));
    for (std::size_t i = 0; i < poses.size(); ++i) points.addChild("Point" + std::to_string(i)).setPose(poses[i]);
    return points;
}

/// Its bots wake only when a mode shows it.
Object& pool(Object& parent, std::string name, int count, cast::Squad squad, Team team, const char* prefix) {
    Object& pool = parent.addChild(std::move(name));
    pool.hide();
    for (int i = 0; i < count; ++i) addSoldier(pool, squad, team, prefix + std::to_string(i + 1));
    return pool;
}

void build(const Gameplay& scene, TeamMatch& mode, const TeamRules& rules, const std::vector<Pose>& ours,
           const std::vector<Pose>& theirs) {
    Object& root = mode.object();
    mode.Time = rules.time;
    mode.playerTransform = spawnPoints(root, "PlayerSide", ours);
    mode.enemyTransform = spawnPoints(root, "EnemySide", theirs);
    mode.playerPool = pool(root, "PlayerPool", rules.allies, cast::Squad::Blue, Team::Player, "Ally");
    mode.enemyPool = pool(root, "EnemyPool", rules.enemies, rules.enemySquad, Team::AI, "Enemy");
    addTeamEndScreen<DeathMatchUI>(scene.hud, "DeathMatchEnd");
    addSpectatePanel(scene.hud);
    scene.run(mode);
}

}  // namespace

void addDeathmatch(const Gameplay& scene) {
    const DocksLayout& docks = docksLayout();
    build(scene, Object::create("DeathMatch").add<DeathMatch>(), kDeathmatch, docks.west.spawns, docks.east.spawns);
}

void addArena(const Gameplay& scene) {
    const Arena& arena = cityLayout().arena;
    auto& mode = Object::create("ShootingArena").add<ShootingArena>();
    // The arena starts the player at its side's own node, and the allies, had he any, from its second child on.
    std::vector<Pose> ours = arena.westSpawns;
    scene.host.startWeapon = 0;
    build(scene, mode, kArena, ours, arena.eastSpawns);
    mode.playerTransform->setPose(arena.westSpawns.at(0));
    // A screen of the arena's own that opens the menu on the choice of modes; the match does not call it.
    addTeamEndScreen<ShootingArenaUI>(scene.hud, "ArenaEnd", false);
    for (std::size_t i = 0; i < ours.size(); ++i) mode.playerTransform->child(i).setPose(ours[i]);
}

}  // namespace umber::content
