#include "content/effects/effects.h"
#include "content/maps/city/city_layout.h"
#include "content/scenes/gameplay/features.h"
#include "content/scenes/gameplay/match_screens.h"
#include "content/templates/fighters/zombie.h"
#include "content/theme/theme.h"
#include "engine/ui/builder.h"
#include "engine/ui/canvas.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "game/core/layers.h"
#include "game/world/ai/zombie/ai_custom_control.h"
#include "game/world/modes/end_screens.h"
#include "game/world/modes/zombies_world.h"

namespace umber::content {
using namespace theme;
namespace {

struct WaveRow {
    int count;   ///< Zombies in the wave.
    int points;  ///< Spawn points, which is how many are out at once.
    bool onTrigger;
};

/// The second wave waits in the middle of the quarter until the player walks into its marker.
const WaveRow kWaves[] = {{6, 4, false}, {9, 5, true}, {14, 6, false}};
constexpr int kZombies = 8;  ///< Shared by the waves; at least as many as any wave's spawn points.
constexpr float kTriggerRadius = 2.5f;

Vec3 quarterMiddle() {
    const Vec2 middle = cityLayout().quarter.area.center();
    return {middle.x, 0, middle.y};
}

ZombiesWave& addWave(Object& parent, const WaveRow& row, std::size_t number) {
    const std::vector<Pose>& spawns = cityLayout().quarter.spawns;
    Object& wave = parent.addChild("Wave" + std::to_string(number + 1), quarterMiddle() + Vec3(0, 0, 8));
    // The first child is what marks a wave that waits for the player.
    Object& marker = wave.addChild("Marker");
    effects::addMarkerColumn(marker, palette::kRed, kTriggerRadius, 4);
    // The column alone told a new player nothing: he stood waiting for a wave that never came.
    const Builder hint = worldCanvas(marker, "WaveStartHint", kUp * 4.6f, 0.012f);
    auto& canvas = hint.get<ui::Canvas>();
    canvas.facesCamera = canvas.staysOnScreen = true;
    canvas.minUnitPixels = 0.5f;  // Readable from the far end of the street.
    hint.add(hudPlate("WaveStartPlate", {hudText("STEP IN TO START THE WAVE", 56)}));
    auto& trigger = wave.add<SphereCollider>(kTriggerRadius, kUp);
    trigger.setTrigger(true);
    wave.setLayer(layers::kTrigger);
    auto& component = wave.add<ZombiesWave>();
    component.Count = row.count;
    component.Trigger = row.onTrigger;
    // Each wave starts from other ends of the streets, so that none comes twice from one side.
    for (int i = 0; i < row.points; ++i) {
        const Pose& spawn = spawns.at((number * 3 + std::size_t(i)) % spawns.size());
        component.Points.push_back(wave.addChild("Spawn" + std::to_string(i + 1)));
        component.Points.back()->setPose(spawn);
    }
    wave.hide();
    return component;
}

/// Walks up and down a street of the quarter, and minds its own business until shot.
void addPatroller(Object& parent) {
    const Quarter& quarter = cityLayout().quarter;
    Object& end = parent.addChild("PatrolEnd", quarterMiddle() + Vec3(-14, 0, 0));
    AICustomControl& zombie = addZombie(parent, 3, "Patroller");
    zombie.object().setPose(quarter.spawns.back());
    zombie.Alert = zombie.IsEnemy = false;
    zombie.moveTarget = end;
}

}  // namespace

void addZombies(const Gameplay& scene) {
    const Quarter& quarter = cityLayout().quarter;
    auto& mode = Object::create("ZombiesWorld").add<ZombiesWorld>();
    Object& root = mode.object();
    mode.playerTransform = root.addChild("PlayerStart");
    mode.playerTransform->setPose(quarter.playerStart);

    Object& zombies = root.addChild("Zombies");
    for (int i = 0; i < kZombies; ++i) addZombie(zombies, i, "Zombie" + std::to_string(i + 1)).object().hide();
    mode.Zombies = zombies;
    for (std::size_t i = 0; i < std::size(kWaves); ++i) mode.Waves.push_back(addWave(root, kWaves[i], i));
    addPatroller(root);

    addTeamEndScreen<DeathMatchUI>(scene.hud, "ZombieCounters");
    // A screen of the waves' own that opens the menu on the choice of modes; the waves do not call it.
    addTeamEndScreen<ZombiesWorldUI>(scene.hud, "ZombiesEnd", false);
    mode.levelEnd = addWaveEnd(scene.hud).object();
    if (Object* city = findByName("City")) setTimeOfDay(*city, TimeOfDay::Dusk);
    scene.run(mode);
}

}  // namespace umber::content
