/*
 * Builds the contents of two classic levels on top of a finished Gameplay scene: a shooting yard
 * and a timed coin run by car. Both functions read the scene's start, camera, player or HUD, so
 * these must exist before the call. They create objects, attach game components and hand those
 * components references to each other and to HUD widgets; after that the components carry the
 * play. Effects, sounds and later stages are made up front and hidden, to be shown when needed.
 */
#include <algorithm>

#include <fmt/core.h>

#include "content/clips/clip_maker.h"
#include "content/clips/fight_clips.h"
#include "content/clips/movement_clips.h"
#include "content/effects/effects.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/models/people/cast.h"
#include "content/models/props/prop.h"
#include "content/models/props/street_furniture.h"
#include "content/models/props/yard_goods.h"
#include "content/scenes/classic/classic_levels.h"
#include "content/scenes/gameplay/gameplay.h"
#include "content/sounds/sounds.h"
#include "content/templates/vehicles/vehicle_templates.h"
#include "content/theme/theme.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/core/state/global_constant.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "game/core/effects/combat_effects.h"
#include "game/core/host/game_controller.h"
#include "game/core/props/prop_motions.h"
#include "game/player/hud/game_ui.h"
#include "game/world/classic/level_goals.h"
#include "game/world/missions/shooting_targets.h"
#include "game/vehicles/driving/bike_control.h"
#include "game/vehicles/traffic/ai_vehicle.h"
#include "game/world/ai/city/status_in_game.h"

namespace umber::content {
using namespace theme;
using namespace palette;
using namespace effects;
namespace {

/// Clapping while "clap" is set, falling while "die" is.
Controller manController() {
    AnimatorGraph graph;
    AnimatorLayer& base = graph.addLayer("Base");
    base.add("Idle", clips::idle());
    base.addWhile("clap", "Clap",
                  cycleClip("Clap", 0.5f,
                            [](float phase) {
                                // With a beat of 0 the second and fourth arm values are 8 and 60,
                                // with a beat of 1 they are -2 and 80, so they swing in opposite
                                // directions on each clap.
                                const float beat = wave(phase);
                                return standing().bothArms(40, 8 - 10 * beat, 70, 60 + 20 * beat).look(-6);
                            }),
                  "Idle");
    // Reachable from every state, so the man also falls in the middle of a clap. No transition out
    // of "Die" is set up here.
    base.fromAnyTo("Die").when("die");
    base.add("Die", clips::death());
    return graph.build();
}

// Puts a hidden panel into the HUD's top layer and returns it, so the caller can pass its object
// to whichever component decides on failure. Retry goes through the loading scene, while the other
// button loads the menu directly.
Builder failPanel(const Hud& hud, std::string text) {
    const Builder panel = modal("MissionFail", "MISSION FAILED").hidden();
    hud.top.add(panel.with({
        paragraph(text),
        row({button("btnYardRetry", "RETRY", Style::Primary, "refresh")
                 .onClick(hud.ui, [] { scenes::load("LoadingScene"); }),
             button("btnYardMenu", "CLASSIC MENU", Style::Secondary, "home")
                 .wayBack()
                 .onClick(hud.ui, [] { scenes::load("MainMenu"); })}),
    }));
    return panel;
}

/// Two riders who circle the open side of the yard, to be shot off their bikes.
void addYardRiders(const Object& yard) {
    // One rider's elliptical lap; radii.x runs along the yard's x axis and radii.y along its z
    // axis, and startAngle is in degrees.
    struct Lap {
        BikeKind kind;
        Color paint;
        Vec3 centre;  ///< In the yard's frame.
        Vec2 radii;
        float speed, startAngle;
    };
    // Both laps share centre, radii and speed and start half a turn apart, which keeps the bikes
    // on opposite sides. With unequal speeds one would catch up with the other.
    static constexpr Lap kLaps[] = {
        {BikeKind::SportsBike, kRed, {8, 0, 1.5f}, {3.5f, 5}, 5, 0},
        {BikeKind::Cruiser, kSky, {8, 0, 1.5f}, {3.5f, 5}, 5, 180},
    };
    // Corners lie 22.5 degrees apart. The first lap starts at local (11.5, 0, 1.5) and reaches (8,
    // 0, 6.5) at i = 4. The last corner is at 337.5 degrees, so the starting point is not repeated
    // at the end of the list.
    constexpr int kCorners = 16;
    int number = 0;
    for (const Lap& lap : kLaps) {
        std::vector<Vec3> points;
        for (int i = 0; i < kCorners; ++i) {
            const float angle = glm::radians(lap.startAngle + 360.f * float(i) / kCorners);
            const Vec3 local = lap.centre + Vec3(std::cos(angle) * lap.radii.x, 0, std::sin(angle) * lap.radii.y);
            // The bikes are not children of the yard, so the points are turned into world space
            // here. Moving the yard afterwards would leave the laps behind.
            points.push_back(yard.position() + yard.rotation() * local);
        }
        Object& root = Object::create(fmt::format("YardBike{}", ++number));  // a root, as boarding looks there
        root.setPose(points[0], lookRotation(points[1] - points[0]));
        const BikeModel model = buildBike(root, lap.kind, {.status = VehicleStatus::AI, .paint = lap.paint});
        // It rides on rails: the brain and the bike's own balance would fight the path.
        root.require<AIVehicle>().setEnabled(false);
        auto& control = root.require<BikeControl_Tov>();
        control.setEnabled(false);
        // Nobody opens the throttle, so no nitro flames.
        for (const Ref<ParticleSystem>& flame : {control.bikeParticles.shiftParticle1, control.bikeParticles.shiftParticle2})
            if (flame) flame->object().hide();
        auto& ride = root.add<BikeRide>();
        // The list is moved away here, so the starting pose above has to be taken from it first.
        ride.points = std::move(points);
        ride.speed = lap.speed;
        ride.wheelRadius = model.wheelRadius;
        ride.wheels = {model.frontWheel, model.backWheel};
        // The ride and the rider's death controller below share this one status object, which is
        // how both see the same state.
        ride.status = root.require<StatusInGame>();

        // Counts on buildBike having put a "Driver" with at least one child on the seat; the
        // lookup is not checked.
        Object& rider = model.seat->findChild("Driver")->child(0);
        rider.setName(fmt::format("Rider{}", number));
        rider.setTag("Human");
        rider.add<CapsuleCollider>(0.3f, 1.1f, Vec3(0, 0.75f, 0));  // the body above the saddle
        auto& death = rider.add<BikeRiderDeathController>();
        death.status = ride.status;

        // The falling figure is a separate root, so it does not travel with the bike. It stays
        // hidden until it is needed in place of the seated rider.
        Object& thrown = Object::create(fmt::format("Thrown{}", number));
        addPerson(thrown, cast::pedestrian(3), "Figure");
        thrown.add<Animator>(controllerPlaying(clips::death()));
        thrown.hide();
        ride.thrownRider = thrown;
    }
}

}  // namespace

void addTargetYard(const Gameplay& scene) {
    // The yard lies 9 units ahead of the start and is turned to face it, so its local +z points
    // back at the player. The shooting spot at local (-1.6, 0, 3.2) thus ends up 1.6 to the right
    // of the start and 5.8 ahead.
    const Vec3 centre = scene.start.position + scene.start.rotation * Vec3(0, 0, 9);
    Object& yard = Object::create("TargetYard");
    yard.setPose(centre, scene.start.rotation * euler(0, 180, 0));
    auto& setup = yard.add<ClassicLevelSetup>();
    // Each level puts two more bottles on the stand, closer together.
    const int bottles = 5 + 2 * std::clamp(GlobalConstant::currentLevel, 0, 2);
    // The goal follows the same count as the bottle loop and the HUD caption: 5, 7 and 9 for
    // levels 0, 1 and 2. The clamp keeps any other level number within that range.
    setup.kills = bottles;
    setup.aimLine = true;

    // The stand of bottles, with the man beside it and the melons on a plank over his shoulders.
    static const Prop stand = [] {
        // Runs on the first call only and the result is kept, so nothing in here may depend on the
        // level or the scene.
        PropBuilder p;
        p.solidBlock(kWood, {-1.6f, 0, 0}, {2.6f, 1.2f, 0.6f});
        p.body.color(kWood.shaded(0.8f)).block({-1.6f, 1.2f, 0}, {2.8f, 0.06f, 0.7f});
        p.put(props::hayBales(), {{-8.5f, 0, 2.8f}, 20}).put(props::barrel(kRed), {{-3.8f, 0, 0.8f}});
        return p.build();
    }();
    addProp(yard, "Stand", stand);
    static const MeshPtr bottle = props::bottleMesh(), melon = props::melonMesh();
    // The row always spans 2 units, from x = -2.6 to -0.6, centred on the stand. Five bottles
    // stand 0.5 apart and get the full 0.46 collider; nine stand 0.25 apart and get 0.25, so
    // neighbours touch without overlapping.
    const float spacing = 2.f / float(bottles - 1);
    for (int i = 0; i < bottles; ++i) {
        Object& glass = yard.addChild(fmt::format("Bottle{}", i + 1), {-2.6f + i * spacing, 1.26f, 0});
        glass.setTag("Bottle");
        glass.add<MeshRenderer>(bottle);
        // Generous, so that a shot at the bottle counts, but no wider than its share of the stand.
        glass.add<BoxCollider>(Vec3(std::min(0.46f, spacing), 0.9f, 0.46f), Vec3(0, 0.2f, 0));
        auto& target = glass.add<BottleEffectController>();
        target.paticleEffect = glass.addChild("Shards");
        addShatter(*target.paticleEffect, kGreen);
        target.paticleEffect->add<AudioSource>(sound(Sound::PlateBreak)).playsOnEnable = true;
        // Showing this object also starts the breaking sound, because the source plays on enable.
        target.paticleEffect->hide();
    }
    yard.addChild("ShootingSpot", {-1.6f, 0, 3.2f});
    Object& man = yard.addChild("Man", {1.2f, 0, 0.2f});
    man.setTag("man");
    addPerson(man, cast::pedestrian(2), "Figure");
    man.add<Animator>(manController());
    man.add<CapsuleCollider>(0.3f, 1.8f, Vec3(0, 0.9f, 0));
    auto& level = yard.add<activateOBjects>();
    level.man = man.require<Animator>();
    // Melon and puff are appended together, so the same index in both lists means the same spot.
    // The puff hangs on the man and not on the fruit, so it can still be seen once the fruit is
    // hidden.
    for (int i = 0; i < 3; ++i) {
        Object& fruit = man.addChild(fmt::format("Melon{}", i + 1), {-0.45f + i * 0.45f, 1.95f, 0});
        fruit.add<MeshRenderer>(melon);
        fruit.add<SphereCollider>(0.17f);
        fruit.hide();
        level.WatermelonObjects.emplace_back(fruit);
        Object& puff = man.addChild("Puff", fruit.localPosition());
        addPoof(puff);
        puff.hide();
        level.effect.emplace_back(puff);
    }
    level.Missionfail = failPanel(scene.hud, "The man is down. Spare him next time.").object();

    // The ball and the ring.
    Object& ball = yard.addChild("YardBall", {-4.5f, 0.5f, -5});
    ball.setTag("BaseBall");
    MeshBuilder ballShape;
    ballShape.color(kSnow).sphere({}, 0.12f, 10).color(kRed).torus({}, kRight, 0.118f, 0.01f, 16, 4);
    ball.add<MeshRenderer>(ballShape.build());
    // The solid sphere matches the drawn ball; the larger trigger only detects and does not push
    // anything.
    ball.add<SphereCollider>(0.12f);
    ball.add<SphereCollider>(0.6f).setTrigger(true);  // within reach of the player's hands
    ball.add<RigidBody>(0.2f);
    ball.add<BaseBallGoalController>();
    ball.addChild("Glow").add<Fesk_rotate>(Vec3(0, 90, 0));
    // Relies on "Glow" being the ball's first child; adding another child before it would put the
    // effect on the wrong object.
    addPickupGlow(ball.child(0), kYellow);
    Object& ring = yard.addChild("YardRing", {-4.5f, 2.3f, -1.5f});
    ring.setTag("Ring");
    static const MeshPtr hoop = props::hoopMesh();
    ring.add<MeshRenderer>(hoop);
    // A trigger, so the ball can fly through the hoop instead of bouncing off a solid box.
    ring.add<BoxCollider>(Vec3(2.2f, 2.2f, 1.2f)).setTrigger(true);
    Object& scored = ring.addChild("Scored");
    addPickupGlow(scored, kGood);
    scored.hide();

    addYardRiders(yard);

    Object& player = scene.player;
    auto& thrower = player.add<BallThrowContoller>();
    thrower.playerCamera = scene.camera;
    thrower.handsTransform = player;
    thrower.initialPos = player.addChild("BallHold", {0.3f, 1.2f, 0.45f});
    thrower.throwForce = 10;
    const Builder throwButton = actionButton("btnThrow", "soccer").with({actionLabel("THROW")});
    scene.hud.main.add(throwButton.at(kBottomRight, {-kEdge - 420, kEdge + 40}));
    thrower.baseBallBtn = throwButton.object();
    scene.hud.objective.add(hudPlate("YardGoal", {caption(fmt::format("Break {} bottles, spare the man, unseat the riders", bottles))}));
}

void addCoinRun(const Gameplay& scene) {
    constexpr float kSpacing = 14;
    const std::vector<Vec3> path = ringStraight(28, kSpacing);
    Object& run = Object::create("CoinRun");
    auto& setup = run.add<ClassicLevelSetup>();
    setup.levelTime = 75;
    auto& clock = run.add<TimerCountDown>();
    // The text shown at first must agree with levelTime: 75 seconds is 01:15.
    scene.hud.objective.add(
        hudPlate("RunClock", {icon("timer", 48, kAccent), hudText("01:15").bind(clock.timerText)}));

    // Taken once at the first point and reused along the whole path, which holds only while the
    // path is straight. Car and coins share the 5.8 offset, so a car that keeps its line runs
    // through the coins.
    const Vec3 right = alongPath(path, 0) * kRight;
    Object& car = Object::create("RunCar");  // a root, as boarding looks for the car at the handle's root
    car.setPose(path[1] + right * 5.8f, alongPath(path, 1));
    const CarModel model = buildCar(car, CarKind::Hatchback, {.paint = kLime});
    model.entry->addChild("RunCarEntry");

    static const MeshPtr coin = [] {
        MeshBuilder b;
        // The inner yellow disc is 0.14 thick against 0.12 for the gold one, so its faces stand
        // out by 0.01 on each side and do not flicker against the gold.
        b.color(kGold).cylinder({0, 0, -0.06f}, {0, 0, 0.06f}, 0.5f, 20).color(kYellow).cylinder({0, 0, -0.07f}, {0, 0, 0.07f}, 0.34f, 20);
        return b.build();
    }();
    Object& firstPart = run.addChild("Section1");
    Object& secondPart = run.addChild("Section2");
    secondPart.hide();
    int number = 0;
    // Leaves the first four and the last three points free. With 28 points, i runs from 4 to 24
    // and gives 11 coins, 5 in the first section and 6 in the second. Adding to i, not subtracting
    // from the unsigned size, avoids wrapping on a short path.
    for (std::size_t i = 4; i + 3 < path.size(); i += 2) {
        Object& part = i < path.size() / 2 ? firstPart : secondPart;
        Object& piece = part.addChild(fmt::format("Coin{}", ++number), path[i] + right * 5.8f + kUp * 1.1f);
        piece.setTag("coin");  // so that the car's own brain takes it up too
        piece.addChild("Face").add<MeshRenderer>(coin);
        // Only the face turns, so the trigger box on the parent keeps its place across the lane.
        // The face must stay the first child for this lookup.
        piece.child(0).add<Fesk_rotate>(Vec3(0, 160, 0));
        piece.add<BoxCollider>(Vec3(3, 2.4f, 2)).setTrigger(true);
        auto& pickup = piece.add<CollectCoins>();
        pickup.coinVfx = piece.addChild("Sparkle");
        addPickupGlow(*pickup.coinVfx, kYellow);
        // The component starts disabled and the sparkle hidden, so the effect is not spent before
        // the coin is taken.
        pickup.coinVfx->add<DestroyVfx>().setEnabled(false);
        pickup.coinVfx->hide();
        pickup.coisSound = piece.addChild("Ding").add<AudioSource>(sound(Sound::Coin));
        pickup.coisSound->object().hide();
    }
    // The same split as in the coin loop, so the gate stands where the second section's coins
    // begin.
    const std::size_t middle = path.size() / 2;
    Object& gate = run.addChild("SectionGate", path[middle] + kUp, alongPath(path, middle));
    gate.add<BoxCollider>(Vec3(18, 4, 2)).setTrigger(true);
    auto& sections = gate.add<SceneHandler>();
    sections.activePart = secondPart;
    // Given a new, empty child and not Section1, so coins left behind in the first half are not
    // what this reference switches off.
    sections.deactivePart = run.addChild("Section1Signs");
    sections.nextPoint = run.addChild("NextPoint");
    sections.nextPoint->hide();

    Object& finish = run.addChild("Finish", path.back() + kUp, alongPath(path, path.size() - 1));
    finish.add<BoxCollider>(Vec3(18, 4, 2)).setTrigger(true);
    auto& success = finish.add<GameSuccessPoint>();
    success.MainCamera = scene.camera;
    Object& view = run.addChild("FinishCamera", path.back() + right * 12.f + kUp * 4.f);
    view.lookAt(path.back() + kUp);
    view.add<Camera>().fieldOfView = 50;
    // Hidden so that this second camera does not compete with the player's view before the finish.
    view.hide();
    success.PointCamera = view;
    success.successPartcile = finish.addChild("Confetti");
    addPickupGlow(*success.successPartcile, kAccent);
    success.successPartcile->hide();
    addMarkerColumn(finish.addChild("Marker"), kAccent, 3, 5);
    scene.hud.objective.add(hudPlate("RunGoal", {caption("Drive, grab the coins, reach the finish in time")}));
}

}  // namespace umber::content
