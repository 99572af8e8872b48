#include "content/catalogue/catalogue.h"
#include "content/clips/node_clip.h"
#include "content/clips/riding_clips.h"
#include "content/effects/effects.h"
#include "content/maps/island/island_layout.h"
#include "content/models/gadgets/gadget_models.h"
#include "content/models/vehicles/vehicle_models.h"
#include "content/models/weapons/weapon_models.h"
#include "content/scenes/gameplay/features.h"
#include "content/scenes/gameplay/match_screens.h"
#include "content/sounds/sounds.h"
#include "content/templates/fighters/soldier.h"
#include "content/theme/theme.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/graphics.h"
#include "game/core/host/game_controller.h"
#include "game/core/props/prop_motions.h"
#include "game/player/control/character_info.h"
#include "game/player/control/third_person_user_control.h"
#include "game/player/gadgets/glider_controller.h"
#include "game/player/gadgets/sky_diving_controller.h"
#include "game/player/hud/game_ui.h"
#include "game/player/hud/map_marker.h"
#include "game/world/ai/soldier/ai.h"
#include "game/world/modes/battle_royale.h"
#include "game/world/modes/end_screens.h"

namespace umber::content {
using namespace theme;
namespace {

constexpr int kContestants = 24;  ///< Bots, besides the player; one spawn point each.
/// Fewer than the contestants, so that the fallen come back under new names until all have entered.
constexpr int kBots = 16;

/// The aeroplane circles the middle of the island, high enough that the dive has a spell of free fall.
struct Flight {
    float radius = 110;  ///< Metres.
    float height = 165;  ///< Metres above the sea.
    float lapTime = 50;  ///< Seconds.
};
constexpr Flight kFlight;

/// By control state: metres a second down, and forward at full stick.
const SkyDivingController::SpeedValues kDiveSpeeds[] = {
    {MainControls::SkyDive, 32, 16},
    {MainControls::Parachute, 7, 9},
};

struct Zone {
    float startScale = 260;  ///< Metres across: the aeroplane circles just inside it.
    float endScale = 30;
    float shrinkDelay = 25;     ///< Seconds of countdown.
    float shrinkDuration = 20;  ///< Seconds of shrinking.
    float shrinkMultiplier = 4;
};
constexpr Zone kZone;

Vec3 middle() {
    return islandLayout().villages.front().center;
}

Object& spawnPoints(Object& parent, std::string name, std::span<const Vec3> points) {
    Object& holder = parent.addChild(std::move(name));
    for (std::size_t i = 0; i < points.size(); ++i) holder.addChild("Point" + std::to_string(i), points[i]);
    return holder;
}

Pose onCircle(float progress) {
    const float angle = progress * 2 * kPi;
    const Vec3 centre = middle();
    const Vec3 place{centre.x + std::cos(angle) * kFlight.radius, kFlight.height,
                     centre.z + std::sin(angle) * kFlight.radius};
    // Anticlockwise seen from above, so the nose leads along the tangent.
    return {place, lookRotation(Vec3(-std::sin(angle), 0, std::cos(angle)))};
}

void addFlightPath(Object& ride, PlaneEntryController& plane) {
    Object& path = ride.addChild("FlightPath");
    // A thread that the eye can follow round the island, no more: the camera rides just off the path, where a band
    // a metre wide swept across the lower half of the picture like a road in the sky.
    auto& line = path.add<LineRenderer>(RibbonStyle{.startWidth = 0.4f,
                                                    .endWidth = 0.4f,
                                                    .startColor = kAccent.withAlpha(0.45f),
                                                    .endColor = kAccent.withAlpha(0.45f)});
    line.points.clear();
    for (int i = 0; i <= 64; ++i) line.points.push_back(onCircle(i / 64.f).position - kUp * 6.f);
    path.hide();
    plane.linePath = path;
}

/// The ride's object keeps the controller and the flight; the aeroplane under it is what the jump hides.
PlaneEntryController& addPlane(Object& parent) {
    Object& ride = parent.addChild("PlaneRide");
    auto& plane = ride.add<PlaneEntryController>();
    const Clip flight = NodeClip("Flight", kFlight.lapTime).follow("Aeroplane", onCircle).looped();
    auto& animator = ride.add<Animator>(controllerPlaying(flight));
    animator.setEnabled(false);

    Object& body = ride.addChild("Aeroplane");
    const AeroplaneModel model = addAeroplane(body);
    for (const Ref<Object>& propeller : model.propellers) propeller->add<Fesk_rotate>(Vec3(0, 0, 1400));
    auto& engine = body.add<AudioSource>(sound(Sound::Aeroplane));
    engine.loops = engine.playsOnEnable = engine.spatial = true;
    body.add<MapMarker>(Sprite::icon("airplane", kAccent), 44).turns = true;
    // The camera looks at the aeroplane from behind and above.
    plane.target = body.addChild("CameraTarget", {0, 0, -6}, euler(0, 255, 0));
    plane.playerSpawnPoint = model.seat;
    body.hide();
    addFlightPath(ride, plane);
    return plane;
}

Controller diveController() {
    const auto byStick = [](Clip (*clip)(float, float)) {
        std::vector<Motion::Point> banks;
        for (const float h : {-1.f, 0.f, 1.f}) {
            std::vector<Motion::Point> dives;
            for (const float v : {-1.f, 0.f, 1.f}) dives.push_back({v, clip(h, v)});
            banks.push_back({h, blend("V", std::move(dives))});
        }
        return blend("H", std::move(banks));
    };
    AnimatorGraph graph;
    AnimatorLayer& base = graph.addLayer("Dive");
    base.add("Free fall", byStick([](float h, float v) { return clips::skydive(h, v); }));
    base.add("Parachute", blend("H", {{-1, clips::parachute(-1)}, {0, clips::parachute(0)}, {1, clips::parachute(1)}}));
    base.state("Free fall").to("Parachute").when("OpenPerachute").fade(0.4f);
    return graph.build();
}

/// The canopy grows from the pack when "opening" is set, and folds away at "Closing".
Controller parachuteController() {
    const Clip packed = NodeClip("Packed", 0.1f).scale("Canopy", {{0, Vec3(0)}}).looped();
    const Clip open = NodeClip("Open", 0.7f).scale("Canopy", {{0, Vec3(0.05f)}, {0.7f, Vec3(1), Ease::OutBack}}).once();
    const Clip close = NodeClip("Close", 0.5f).scale("Canopy", {{0, Vec3(1)}, {0.5f, Vec3(0)}}).once();
    AnimatorGraph graph;
    AnimatorLayer& layer = graph.addLayer("Canopy");
    layer.add("Packed", packed).to("Open").when("opening").unless("Closing").fade(0);
    layer.add("Open", open).to("Closed").when("Closing").fade(0);
    layer.add("Closed", close);
    return graph.build();
}

/// The rush of air, which "ParticleOff" stills.
Controller dustController() {
    const ValueSetter show = [](Object& dust, float shown) {
        for (Object* child : dust.children()) child->setActive(shown > 0.5f);
    };
    AnimatorGraph graph;
    AnimatorLayer& layer = graph.addLayer("Dust");
    layer.add("Rushing", NodeClip("Rushing", 0.1f).value("", show, {{0, 1}}).looped());
    layer.add("Still", NodeClip("Still", 0.1f).value("", show, {{0, 0}}).looped());
    layer.state("Rushing").to("Still").when("ParticleOff").fade(0);
    return graph.build();
}

/// Each hero carries every gun slung across his back, hidden until the landing shows the one he last chose. Only the
/// chosen hero is awake, so his set is the one the landing finds.
void addBackWeapons(const ThirdPersonUserControl& control) {
    // Barrel up over the right shoulder, sights outward, grip against the back.
    const Pose sling{{0.02f, 0.06f, -0.17f}, lookRotation(normalized(Vec3{0.55f, 1, 0}), -kForward)};
    for (const Ref<Object>& hero : control.characters) {
        const CharacterInfo& info = hero->require<CharacterInfo>();
        Object& back = info.bagParent->addChild("BackWeapons", sling.position, sling.rotation);
        auto& dummies = back.add<DummyBackWeapons>();
        for (int id = 0; id < kGunCount; ++id) {
            Object& gun = addWeapon(back, gunModel(id));
            gun.hide();
            dummies.dummyWeapons.emplace_back(gun);
        }
    }
}

void addDive(const Gameplay& scene) {
    Object& player = scene.player;
    auto& dive = player.add<SkyDivingController>();
    dive.ParaAnimator = diveController();
    dive.speed.assign(std::begin(kDiveSpeeds), std::end(kDiveSpeeds));

    Object& pack = player.addChild("Parachute");
    const GadgetModel parachute = addParachute(pack);
    dive.parachuteAnimator = pack.add<Animator>(parachuteController());
    // The model is made round a standing wearer, so on the back it would float above him: it is put away instead.
    dive.landed.subscribe(pack, [&pack] { pack.hide(); });
    // A gadget taken in the air for a video goes down with the player and stops when he lands.
    addDiveGadgets(scene);
    auto& gadgets = player.require<GliderController>();
    dive.gadgetChosen.subscribe(gadgets, [&gadgets](int index) { gadgets.ActiveControl(index); });
    // The gadget takes the place of the canopy, which never opens after it, and its pack would float over a rider
    // who sits up on the bird.
    dive.gadgetChosen.subscribe(pack, [&pack](int) { pack.hide(); });
    dive.landed.subscribe(gadgets, [&gadgets] { gadgets.DeActiveControl(); });
    // The hands that hold them are those of the model worn, which the on-foot control gives the dive as it starts.
    dive.rightHandparaObj = parachute.rightHand;
    dive.leftHandparaObj = parachute.leftHand;

    for (int i = 0; i < 4; ++i) {
        Object& trail = effects::addVapourTrail(player);
        trail.hide();
        dive.trailsCharacter.push_back(trail);
    }
    Object& dust = player.addChild("FallingDust");
    effects::addFallingWind(dust);
    dive.dustAnimator = dust.add<Animator>(dustController());
    dust.hide();
    addDiveChoice(scene.hud, dive);
    addBackWeapons(player.require<ThirdPersonUserControl>());
}

/// The set chosen at the jump is "None", right after the dive has chosen its own: that must leave the dive's stick
/// and its panel up.
void keepDiveControlsAtTheJump(const Hud& hud) {
    auto& sets = hud.ui.UIPanels;
    const auto of = [&sets](MainControls control) -> GameUI::PanelSet<MainControls>& {
        return *std::ranges::find(sets, control, &GameUI::PanelSet<MainControls>::Control);
    };
    const auto& dive = of(MainControls::SkyDive).Active;
    std::erase_if(of(MainControls::None).DeActive,
                  [&dive](const Ref<Object>& part) { return std::ranges::find(dive, part) != dive.end(); });
}

void addZone(const Hud& hud, BattleRoyale& mode) {
    Object& zone = mode.object().addChild("SafeZone", middle());
    auto& shrink = zone.add<ZoneShrinking>();
    shrink.startScale = kZone.startScale;
    shrink.endScale = kZone.endScale;
    shrink.shrinkDelay = kZone.shrinkDelay;
    shrink.shrinkDuration = kZone.shrinkDuration;
    shrink.shrinkMultiplier = kZone.shrinkMultiplier;
    effects::addZoneWall(zone);
    // White, for a ring that a new player finds on the green and the sea at once: in pale blue it was all but lost.
    auto& marker = zone.add<MapMarker>(Sprite::icon("checkbox-blank-circle-outline", kWhite.withAlpha(0.9f)), 30);
    marker.radius = 0.5f;
    const Builder hint = hudPlate("ZoneHint", {icon("alert", 40, kAccent), hudText("ZONE SHRINKS IN", 36),
                                               hudText("", 44).color(kAccent).bind(shrink.startShrinking)})
                             .gap(12)
                             .hidden();
    hud.objective.add(hint);
    shrink.shrinkingHint = hint;
    zone.hide();
    mode.shrinkZone = zone;
}

void addOpener(const Hud& hud, BattleRoyale& mode) {
    // The count of the contestants that the alive counter starts from when he jumps: the bots and himself.
    const std::string players = std::to_string(kContestants + 1) + " PLAYERS. ONE CHAMPION.";
    const Builder opener = hudPlate("Opener", {icon("airplane", 44, kAccent), hudText(players, 40)}).gap(14).hidden();
    // Under the island rather than over it: the view from behind the aeroplane has it at the top, where this stood.
    hud.set(MainControls::AeroPlane).add(ui::column({opener}).at(kBottom, {0, 110}));
    mode.opener = opener;
}

}  // namespace

void addRoyale(const Gameplay& scene) {
    const IslandLayout& island = islandLayout();
    auto& mode = Object::create("BattleRoyale").add<BattleRoyale>();
    Object& root = mode.object();
    const std::span<const Vec3> landings = island.landingPoints;
    mode.playerTransform = spawnPoints(root, "PlayerStarts", landings.first(std::min<std::size_t>(6, landings.size())));
    // Spread over the whole island, so that wherever the player comes down some are near.
    std::vector<Vec3> spread;
    for (int i = 0; i < kContestants; ++i) spread.push_back(landings[std::size_t(i) * landings.size() / kContestants]);
    mode.enemyTransform = spawnPoints(root, "SpawnPoints", spread);

    Object& bots = root.addChild("Bots");
    for (int i = 0; i < kBots; ++i) {
        AI& bot = addSoldier(bots, cast::Squad::Red, Team::Free, "Bot" + std::to_string(i + 1));
        bot.object().hide();
        bot.wanderRadius = 30;
        mode.Enemies.push_back(bot);
    }

    PlaneEntryController& plane = addPlane(root);
    addDive(scene);
    addZone(scene.hud, mode);
    addOpener(scene.hud, mode);
    addPlaneButtons(scene.hud, plane);
    addRoyaleEnd(scene.hud);
    addSpectatePanel(scene.hud);
    keepDiveControlsAtTheJump(scene.hud);
    // The player lands with the gun in hand and the counters up.
    mode.playerLanded.subscribe(mode, &BattleRoyale::ActivePlayerControl);
    scene.run(mode);
}

}  // namespace umber::content
