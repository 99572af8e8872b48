#include "content/kit/palette.h"
#include "content/maps/city/city_layout.h"
#include "content/models/people/cast.h"
#include "content/models/props/prop.h"
#include "content/scenes/classic/classic_levels.h"
#include "content/sounds/sounds.h"
#include "content/templates/vehicles/vehicle_templates.h"
#include "content/theme/theme.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/key.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "game/core/layers.h"
#include "game/core/sound/sound_manger.h"
#include "game/vehicles/keyboard/car_camera.h"
#include "game/vehicles/keyboard/scene_scripts.h"
#include "game/vehicles/traffic/ai_vehicle.h"
#include "game/vehicles/traffic/road_network.h"
#include "game/world/classic/races.h"

namespace umber::content {
using namespace theme;
using namespace palette;
namespace {

constexpr float kNodeSpacing = 12;  ///< Metres between road nodes.
constexpr int kNodesPerCheckpoint = 2;
constexpr int kCheckpoints = 11;  ///< Numbered 10, 20 ... 110, so that the finish counts after the last.
/// The reach of a rival's sensors, as a share of a town car's: half, or on the grid the one behind would see the one
/// ahead and pull out round it, across the player's lane, as the lights went.
constexpr float kRivalSight = 0.5f;

/// A gantry over the road with a chequered banner.
Prop gantry(float width) {
    PropBuilder p;
    for (const float x : {-width / 2, width / 2}) p.body.color(kSnow).block({x, 0, 0}, {0.35f, 5.4f, 0.35f});
    for (int i = 0; i < int(width / 0.8f); ++i)
        for (int row = 0; row < 2; ++row)
            p.body.color((i + row) % 2 ? kCharcoal : kSnow)
                .block({-width / 2 + 0.4f + i * 0.8f, 4.6f + row * 0.4f, 0}, {0.8f, 0.4f, 0.12f});
    return p.build();
}

struct Racer {
    Object& root;
    InfoItem& info;
    AIVehicle& brain;
};

/// A root of its own: a car's sensors pass over whatever shares its root, and under the level's object each rival took
/// every other car for a part of itself.
Racer addRacer(std::string name, CarKind kind, Color paint, const Pose& pose, bool player) {
    Object& root = Object::create(std::move(name));
    root.setPose(pose);
    const CarModel model =
        buildCar(root, kind, {.status = player ? VehicleStatus::Player : VehicleStatus::AI, .paint = paint});
    AIVehicle& brain = root.require<AIVehicle>();
    brain.isAutoCar = true;
    brain.wayMove = WayMove::Right;
    brain.myStatue = "PreviousPoint";
    auto& info = root.add<InfoItem>();
    info.isPlayer = player;
    info.aIVehicle = brain;
    info.vehicleRigidbody = root.require<RigidBody>();
    if (player) {
        root.setTag("P_Vehicle");
        info.vehicleRigidbody->setKinematic(true);
    } else {
        brain.setEnabled(false);
        // Eyes at the front bumper for the other cars: blind, a rival drove into the back of whoever was ahead of it
        // in its lane, the player or another rival, and pushed him along.
        const Bounds& hull = model.hull.front();
        brain.raycastPoint = root.addChild("RaycastPoint", {0, hull.min.y + 0.45f * hull.size().y, hull.max.z + 0.05f});
        brain.layerMask = LayerMask::of({layers::kPlayer, layers::kVehicle});
        brain.rayCastLentgh = kRivalSight;
        const Builder label = worldCanvas(root, "Place", kUp * 2.4f, 0.01f);
        // A rival beside the player at the edge of the view keeps his whole place in sight rather than half of it,
        // and two side by side, or one close behind the other, never print one over the other: the farther place
        // stands over the nearer.
        auto& canvas = label.get<ui::Canvas>();
        canvas.staysOnScreen = canvas.givesWay = canvas.stacksUp = true;
        // Alongside the player it would fill a corner of the screen: its capitals stand no taller than about 30
        // pixels, as they do a few cars ahead.
        canvas.maxUnitPixels = 0.7f;
        label.add(hudPlate("PlatePlace", {hudText("", 64).bind(info.ShowInfoText)}));
        label.attach<LookAt>();
    }
    // Somebody at the wheel.
    Object& driver = model.seat->addChild("Driver");
    addPerson(driver, player ? cast::hero(0) : cast::pedestrian(int(paint.r * 10) % cast::kPedestrianCount), "Figure");
    return {root, info, brain};
}

}  // namespace

void addCityRace(Object& world) {
    const std::vector<Vec3> path = ringStraight(kNodesPerCheckpoint * (kCheckpoints + 1) + 9, kNodeSpacing);
    Object& track = world.addChild("RaceTrack");
    std::vector<Ref<Node>> nodes;
    for (std::size_t i = 0; i < path.size(); ++i) {
        Object& point = track.addChild("RaceNode" + std::to_string(i), path[i], alongPath(path, i));
        auto& node = point.add<Node>();
        node.widthDistance = 3;  // The rivals keep to the inner lane, the player has the outer.
        if (!nodes.empty()) {
            nodes.back()->nextNode = point;
            node.previousNode = nodes.back()->object();
        }
        nodes.emplace_back(node);
    }
    // Every node needs both neighbours, so the run's ends meet.
    nodes.front()->previousNode = nodes.back()->object();
    nodes.back()->nextNode = nodes.front()->object();
    auto& pairs = track.add<NodeAssigneHandler>();
    for (int k = 1; k <= kCheckpoints; ++k) {
        const std::size_t at = std::size_t(2 + k * kNodesPerCheckpoint);
        Object& gate = track.addChild("CheckPoint" + std::to_string(k * 10), path[at] + kUp, alongPath(path, at));
        gate.setTag("Node");
        gate.add<BoxCollider>(Vec3(22, 4, 3)).setTrigger(true);
        auto& counter = gate.add<NodeCounter>();
        counter.CheckPointNum = k * 10;
        // Paired with the node before the next gate, so a racer's target is always the gate ahead of him and
        // two racers between the same gates rank by who is nearer it. With the gate's own node the target was
        // the point just past the gate, which the leader overtook while the others still closed on it, and the
        // places shown swapped back and forth.
        pairs.nodes.push_back(nodes[at + kNodesPerCheckpoint - 1]);
        pairs.nodeCounters.emplace_back(counter);
    }
    const std::size_t finishAt = std::size_t(2 + (kCheckpoints + 1) * kNodesPerCheckpoint);
    Object& finish = track.addChild("FinishLine", path[finishAt], alongPath(path, finishAt));
    finish.addChild("Trigger", kUp).setTag("finishPoint");
    finish.child(0).add<BoxCollider>(Vec3(22, 4, 3)).setTrigger(true);
    finish.child(0).add<RaceEndPoint>();
    static const Prop arch = gantry(18);
    addProp(finish, "Gantry", arch);
    Object& start = track.addChild("StartLine", path[2], alongPath(path, 2));
    addProp(start, "Gantry", arch);

    // The grid: the player on the outside, the three rivals ahead of him down the inner lane, the quickest car at the
    // front, so that each keeps his gap to the one ahead and the player has to pass all three by the line. The last
    // stands two cars ahead of him: level with him, at the foot of the view, the steering stick hid it.
    const Quat facing = alongPath(path, 1);
    const Vec3 right = facing * kRight, forward = facing * kForward;
    const Vec3 line = path[1];
    constexpr CarKind kKinds[] = {CarKind::Taxi, CarKind::Sedan, CarKind::Hatchback};
    constexpr Color kPaints[] = {kRed, kGreen, kPurple};
    const Racer player =
        addRacer("PlayerCar", CarKind::Roadster, kBlue, {line + right * city::kRingLaneOffsets[1], facing}, true);
    std::vector<Racer> rivals;
    const Vec3 inner = line + right * city::kRingLaneOffsets[0];
    const Vec3 slots[] = {inner + forward * 29.f, inner + forward * 19.f, inner + forward * 9.f};
    for (int i = 0; i < 3; ++i)
        rivals.push_back(addRacer("Rival" + std::to_string(i + 1), kKinds[i], kPaints[i], {slots[i], facing}, false));

    auto& ranking = world.addChild("PositionManager").add<PositionManager>();
    ranking.allBalls.emplace_back(player.info);
    // Off the grid every racer heads for the first gate.
    Object& firstGate = nodes[2 + kNodesPerCheckpoint]->object();
    for (Racer& rival : rivals) {
        rival.brain.currentNode = nodes[2]->object();
        rival.brain.nextNode = nodes[2]->object();
        rival.info.target = firstGate;
        rival.info.nextNode = nodes[3]->object();
        ranking.allBalls.emplace_back(rival.info);
    }
    player.info.target = firstGate;
    player.info.nextNode = nodes[3]->object();

    // The chase camera.
    Object& eye = world.addChild("RaceCamera", line - forward * 6.f + kUp * 3.f);
    eye.setTag("MainCamera");
    Camera& camera = eye.add<Camera>();
    camera.farClip = 900;
    eye.add<AudioListener>();
    auto& chase = eye.add<CarCamera2>();
    chase.target = player.root;
    chase.distance = 7;
    chase.height = 1.6f;
    for (Racer& rival : rivals)
        if (Object* plate = rival.root.findChild("Place")) plate->require<LookAt>().target = eye;

    // The HUD.
    const Builder hud = canvas("RaceHud", kHudOrder);
    auto& counter = hud.attach<RaceStartCounter>();
    for (Racer& rival : rivals) counter.aiCars.emplace_back(rival.brain);
    counter.goSound = hud.object().add<AudioSource>(sound(Sound::Go));
    auto& readOuts = hud.attach<RaceHud>();
    readOuts.player = player.info;
    const Builder result = modal("RaceResult", "FINISH").hidden().bind(readOuts.resultPanel);
    for (Racer& rival : rivals) readOuts.rivals.emplace_back(rival.info);
    result.with(
        {heading("").bind(readOuts.resultText), caption("").bind(readOuts.rivalsText),
         row({button("btnRaceAgain", "AGAIN", Style::Secondary, "refresh")
                  .onClick(*SoundManger::instance, [] { scenes::load("LoadingScene"); }),
              button("btnRaceMenu", "MENU", Style::Primary, "home").wayBack().onClick(*SoundManger::instance, [] {
                  scenes::load("MainMenu");
              })})});
    // The pause stops the race's clock: the countdown, the rivals and the player's car all wait for RESUME.
    const Builder paused = modal("RacePause", "PAUSED").hidden();
    paused.with({button("btnRaceResume", "RESUME", Style::Primary, "play")
                     .wayBack()
                     .onClick(*SoundManger::instance, [] { time::setScale(1); })
                     .hides(paused),
                 button("btnRaceQuit", "QUIT RACE", Style::Secondary, "home").onClick(*SoundManger::instance, [] {
                     time::setScale(1);
                     scenes::load("MainMenu");
                 })});
    hud.with({
        stick("SteerStick"),
        row({actionButton("btnBrake", "arrow-down-bold").holds("Brake").with({actionLabel("BRAKE")}),
             actionButton("btnGas", "arrow-up-bold").holds("Gas").with({actionLabel("GAS")})})
            .gap(30)
            .at(kBottomRight, {-kEdge - 20, kEdge + 30}),
        hudButton("btnRacePause", "pause")
            .onClick(*SoundManger::instance, [] { time::setScale(0); })
            .shows(paused)
            .wayBack()
            .key(Key::P)
            .at(kTopLeft, {kEdge, -kEdge}),
        hudPlate("Place", {icon("flag-checkered", 52, kAccent), hudText("1st / 4").bind(readOuts.placeText)})
            .at(kTopRight, {-kEdge, -kEdge}),
        hudText("3", 220).color(kAccent).bind(counter.CounterText).at(kCenter, {0, 120}),
        hudPlate("WrongWay", {icon("alert", 52, kBad), hudText("WRONG WAY").color(kBad)})
            .hidden()
            .bind(readOuts.wrongWay)
            .at(kTop, {0, -kEdge - 120}),
        // At the top: at the foot of the screen it lay across the back of the player's car.
        hudPlate("Keys", {caption("Arrows or WASD steer and drive, Space brakes")}).at(kTop, {0, -kEdge}),
        result,
        paused,
    });
    if (SoundManger::instance) SoundManger::instance->RaceModeSoundplay();
}

}  // namespace umber::content
