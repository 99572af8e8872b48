/*
 * Builds the whole stunt level under one world object: ground, ramps, water, rings, a drivable
 * car, a bystander, a chase camera and the HUD. Much of it is joined by tags on trigger boxes and
 * by references handed from one component to another, so names, tags and the order of building
 * matter. The car is made before the boarding script, the camera and the HUD, which all take parts
 * of it. HUD elements are bound to values in the components, and so show, hide or change their
 * text without further calls from here.
 */
#include <fmt/core.h>

#include "content/clips/movement_clips.h"
#include "content/clips/node_clip.h"
#include "content/effects/effects.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/models/people/cast.h"
#include "content/models/props/prop.h"
#include "content/models/props/street_furniture.h"
#include "content/models/props/yard_goods.h"
#include "content/models/vehicles/vehicle_models.h"
#include "content/scenes/classic/classic_levels.h"
#include "content/sounds/sounds.h"
#include "content/theme/theme.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/core/sound/sound_manger.h"
#include "game/vehicles/driving/skidmarks.h"
#include "game/vehicles/keyboard/car_camera.h"
#include "game/vehicles/keyboard/car_motor.h"
#include "game/vehicles/keyboard/scene_scripts.h"
#include "game/world/classic/level_goals.h"

namespace umber::content {
using namespace theme;
using namespace palette;
namespace {

/// A park of packed earth: the start pad, the big ramp, a pond, and the landing field beyond.
Prop park() {
    PropBuilder p;
    // The top face lies at height 0, and the slab runs from z = -50 to 170. Everything else in the
    // level is measured from that surface.
    p.solidBlock(kEarth, {0, -1, 60}, {120, 1, 220}, SolidKind::Ground);
    // Tiles 15.6 long on a pitch of 16 leave 0.4 of bare earth between them, which gives the
    // driver a sense of speed.
    for (int i = 0; i < 12; ++i) p.body.color(i % 2 ? kSand : kEarth.shaded(1.1f)).tile({0, 0.01f, i * 16.f}, {10, 15.6f});
    p.body.color(kGrass).tile({-35, 0.005f, 60}, {50, 200}).tile({35, 0.005f, 60}, {50, 200});
    // Flat tiles are stacked by tiny steps: grass at 0.005, track at 0.01, water at 0.02 and
    // 0.025. The pond overlaps the right-hand grass and the ford overlaps the track, and at equal
    // heights they would flicker. The triggers in addStuntPark repeat the places and sizes of
    // these two water tiles.
    p.body.color(kShallows).tile({22, 0.02f, 40}, {16, 20}).tile({0, 0.025f, 17}, {10, 4});
    // Even flags go to the right and odd ones to the left, 12 apart from z = 10 to z = 94. The
    // bales below alternate in the same way, further out.
    for (int i = 0; i < 8; ++i) p.put(props::flagpole(i % 2 ? kRed : kYellow), {{i % 2 ? -8.f : 8.f, 0, 10.f + i * 12}});
    for (int i = 0; i < 6; ++i) p.put(props::hayBales(), {{i % 2 ? -12.f : 12.f, 0, 110.f + i * 9}, i * 30.f});
    p.put(props::floodlight(7), {{-14, 0, 0}, 30}).put(props::floodlight(7), {{14, 0, 0}, -30});
    return p.build();
}

// The ring faces along Z. Its clear opening is 2 * (3.2 - 0.22) = 5.96, which the 6 by 6 trigger
// in addStuntPark fills almost exactly; change both together.
MeshPtr ringMesh(Color color) {
    MeshBuilder b;
    b.color(color).torus({}, kForward, 3.2f, 0.22f, 28, 8);
    return b.build();
}

/// Spray at the front wheels and paddles at the back, which the car puts on in water and spins there.
void addWaterGear(Object& root, const CarModel& model) {
    auto& wading = root.add<chaseenemy>();
    Object& splash = root.addChild("Splash", {0, 0.2f, -2.2f});  // behind, where the chase camera sees it
    effects::addSplash(splash);
    // Every piece of the gear starts hidden and is only handed over by reference here; the script
    // it is given to does the showing.
    splash.hide();
    wading.watersplash = splash;
    Object& spray = root.addChild("WheelSpray");
    for (const Ref<Object>& front : {model.frontLeft, model.frontRight})
        effects::addWake(spray.addChild("Spray", front->localPosition() - kUp * model.wheelRadius * 0.8f));
    spray.hide();
    wading.wheel = spray;
    // Made once, with the wheel radius of the first call. The park builds a single car, so that
    // radius fits; a car with other wheels would need a mesh of its own.
    static const MeshPtr paddles = [radius = model.wheelRadius] {
        MeshBuilder b;
        for (int i = 0; i < 6; ++i) {
            // Steps of 60 degrees about X, the axle, spread six blades round the wheel, each
            // centred 0.06 beyond the tyre.
            const Quat turn = euler(i * 60.f, 0, 0);
            b.color(kSky).box(turn * Vec3(0, radius + 0.06f, 0), {0.42f, 0.16f, 0.05f});
        }
        return b.build();
    }();
    // Linear easing at both keys keeps the speed even, and 360 ends where 0 began, so the loop has
    // no visible join.
    const Clip spin = NodeClip("Paddle", 0.5f).turn("Blades", {{0, {}, Ease::Linear}, {0.5f, {360, 0, 0}, Ease::Linear}}).looped();
    for (const Ref<Object>& back : {model.backLeft, model.backRight}) {
        Object& hub = root.addChild("Paddles", back->localPosition());
        hub.addChild("Blades").add<MeshRenderer>(paddles);
        // The animator turns the child called "Blades", as the clip names it, while the hub keeps
        // its place at the wheel. Hub and animator are both off, and both have to be switched on
        // for the paddles to be seen spinning.
        hub.add<Animator>(controllerPlaying(spin)).setEnabled(false);
        hub.hide();
        wading.Rearwheel.emplace_back(hub);
    }
}

// Holds references only; the world owns the car, so this is good for as long as the car is in it.
struct KeyboardCar {
    Object& root;
    CarMotor& motor;
};

// Puts the visible model, the physics and the scripts on one root. The model returned by addCar
// supplies the mass, hull boxes, wheel nodes and door that the rest is fitted to.
KeyboardCar addKeyboardCar(Object& parent, Vec3 at) {
    Object& root = parent.addChild("StuntCar", at);
    const CarModel model = addCar(root, CarKind::OffRoader, kOrange);
    auto& body = root.add<RigidBody>(model.mass);
    for (const Bounds& box : model.hull) root.add<BoxCollider>(box.size(), box.center());
    auto& motor = root.add<CarMotor>();
    motor.body = body;
    motor.centerOfMass = model.centerOfMass;
    motor.hasDriver = true;
    // The flag means front: those wheels steer, and the others drive.
    const std::pair<Ref<Object>, bool> wheels[] = {
        {model.frontRight, true}, {model.frontLeft, true}, {model.backRight, false}, {model.backLeft, false}};
    for (const auto& [node, front] : wheels) {
        // The collider gets a holder of its own beside the visible wheel, so the motor can pose
        // the model without moving the physics. It is raised by 0.15, half of the 0.3 of
        // suspension travel set below, and the two should change together.
        Object& holder = root.addChild(node->name() + "Collider", node->localPosition() + kUp * 0.15f);
        auto& collider = holder.add<WheelCollider>();
        collider.radius = model.wheelRadius;
        collider.suspensionDistance = 0.3f;
        collider.spring = 60000;
        collider.damper = 5000;
        motor.wheels.push_back({.collider = collider, .wheelModel = node, .drive = !front, .steer = front});
    }
    Object& marker = root.addChild("vehicle_collider", {0, 0.8f, 0});
    // The tag sits on a child, so that triggers can recognise the car by it while the root's own
    // tag stays free.
    marker.setTag("vehicle_collider");
    marker.add<BoxCollider>(Vec3(1.8f, 1.2f, 4)).setTrigger(true);
    root.add<Aircraft>();
    auto& paints = root.add<CarColors>();
    // The first colour is the one the car was built in.
    paints.skinColors = {kOrange, kRed, kBlue, kLime};
    // Without a body node the plate is simply left unset.
    if (model.body) paints.skinPlate = model.body->getInChildren<MeshRenderer>();
    auto& doors = root.add<CarModelControl>();
    // A model without a door leaves the list of entry points empty, but the component is there
    // either way, since boarding and the end of addStuntPark require it.
    if (model.door) {
        CarModelControl::EntryPoint& entry = doors.entryPoints.emplace_back();
        entry.entryPoint = model.entry;
        entry.driver = entry.leftSide = entry.hasDoor = true;
        entry.doorModel = model.door;
        // Runs from 0 to 1 over the move: the door is widest, at 60, by 0.4 and shut again at 1.
        // Getting out opens it less, to 45 at the halfway point.
        entry.enterCurve = Curve({{0, 0}, {0.4f, 60}, {1, 0}});
        entry.exitCurve = Curve({{0, 0}, {0.5f, 45}, {1, 0}});
    }
    addWaterGear(root, model);
    auto& money = root.add<moneyadd>();
    money.sound = root.addChild("Chime");
    // The source plays when it is enabled, so hiding its object makes showing it the way to ring
    // the chime.
    money.sound->add<AudioSource>(sound(Sound::Coin)).playsOnEnable = true;
    money.sound->hide();
    // Three bursts in a fixed order, the last in another colour, so their index in the list
    // counts.
    for (int i = 0; i < 3; ++i) {
        Object& burst = root.addChild(fmt::format("Burst{}", i), {0, 2, 0});
        effects::addPickupGlow(burst, i == 2 ? kGood : kYellow);
        burst.hide();
        money.particl.emplace_back(burst);
    }
    return {root, motor};
}

}  // namespace

// Expects an empty world object and a live SoundManger, whose instance the HUD's buttons use.
void addStuntPark(Object& world) {
    world.add<Environment>(Atmosphere{.sunElevation = 40, .sunHeading = 200, .fogStart = 120, .fogEnd = 700}, 1);
    static const Prop ground = park();
    addProp(world, "Park", ground);
    static const Prop bigRamp = props::ramp({10, 6, 26});
    addProp(world.addChild("MegaRamp", {0, 0, 40}), "Ramp", bigRamp);
    Object& kicker = world.addChild("KickerRamp", {-22, 0, 70});
    addProp(kicker, "Ramp", props::ramp({6, 1.6f, 8}));
    kicker.addChild("Push", {0, 1, 4}).setTag("ramp");
    // The prop is child 0 and "Push" is child 1. Adding anything to the kicker before it would put
    // this trigger on the wrong object.
    kicker.child(1).add<BoxCollider>(Vec3(6, 2, 8)).setTrigger(true);
    // A ford across the run-up, and the pond off to the side.
    Object& ford = world.addChild("Ford", {0, 0.5f, 17});
    ford.setTag("water");
    ford.add<BoxCollider>(Vec3(10, 1, 4)).setTrigger(true);
    Object& water = world.addChild("Pond", {22, 0.5f, 40});
    water.setTag("water");
    water.add<BoxCollider>(Vec3(16, 1, 20)).setTrigger(true);

    Object& marks = world.addChild("Skidmarks");
    marks.add<MeshRenderer>(makeMesh(), effects::skidMarkMaterial()).castShadows = false;
    marks.add<Skidmarks>();

    // Rings to drive or fly through, and balls to knock about.
    static const MeshPtr redRing = ringMesh(kRed), goldRing = ringMesh(kGold);
    const std::pair<const char*, Vec3> rings[] = {{"Ring", {0, 4, 20}}, {"Ring1", {0, 12, 84}}, {"Ring1", {-22, 5, 90}}};
    for (const auto& [tag, at] : rings) {
        Object& ring = world.addChild(fmt::format("{}Gate", tag), at);
        ring.setTag(tag);
        // The tag picks the colour as well as the name: one red "Ring" and two gold "Ring1".
        // Wrapping it in a string_view compares the letters, where two plain char pointers would
        // compare addresses.
        ring.add<MeshRenderer>(std::string_view(tag) == "Ring" ? redRing : goldRing);
        ring.add<BoxCollider>(Vec3(6, 6, 1.5f)).setTrigger(true);
    }
    MeshBuilder ballShape;
    ballShape.color(kSnow).sphere({}, 0.9f, 12).color(kBlue).torus({}, kRight, 0.9f, 0.08f, 16, 4);
    const MeshPtr ball = ballShape.build();
    for (int i = 0; i < 4; ++i) {
        // The balls stand at x = -6, -2, 2 and 6, and a centre height equal to the radius of 0.9
        // sets them right on the ground.
        Object& each = world.addChild(fmt::format("Ball{}", i + 1), {-6.f + i * 4, 0.9f, 12});
        each.setTag("Ball");
        each.add<MeshRenderer>(ball);
        each.add<SphereCollider>(0.9f);
        each.add<RigidBody>(30);
    }

    // Starts 0.6 up, so the car settles on its springs instead of beginning with its wheels in the
    // ground.
    const KeyboardCar car = addKeyboardCar(world, {0, 0.6f, 2});
    Object& wheelGlow = world.addChild("RampWheel", {0, 7, 40});
    effects::addMarkerColumn(wheelGlow, kAccent, 5, 3);
    car.motor.rampWheel = wheelGlow;

    Object& finish = world.addChild("LandingZone", {0, 2, 120});
    // Covers z = 90 to 150 and x = -30 to 30, and reaches from 1 below the ground to 5 above it,
    // so a car counts as it comes down and not only once it rests.
    finish.add<BoxCollider>(Vec3(60, 6, 60)).setTrigger(true);
    finish.add<MegaRampFinishedPoint>();
    effects::addMarkerColumn(finish.addChild("Marker"), kGood, 6, 4);

    // The park's sign turns on its post, once the park has started it.
    Object& sign = world.addChild("ParkSign", {-9, 0, 4});
    static const Prop post = [] {
        PropBuilder p;
        p.solidBlock(kSnow, {0, 0, 0}, {0.3f, 4, 0.3f});
        return p.build();
    }();
    addProp(sign, "Post", post);
    static const MeshPtr board = [] {
        MeshBuilder b;
        // The stripe and the yellow marks are 0.16 deep against the board's 0.14, so they show
        // 0.01 proud on both faces as the sign turns. At 4.6 the board's lower edge rests on the
        // post's top at 4.
        b.color(kAccent).box({0, 0, 0}, {3.2f, 1.2f, 0.14f}, 0.06f).color(kSnow).box({0, 0, 0}, {2.8f, 0.16f, 0.16f});
        b.color(kYellow).box({-1.1f, 0.3f, 0}, {0.4f, 0.3f, 0.16f}).box({1.1f, -0.3f, 0}, {0.4f, 0.3f, 0.16f});
        return b.build();
    }();
    sign.addChild("Board", {0, 4.6f, 0}).add<MeshRenderer>(board);
    // The false keeps the clip from running by itself. It looks for a child named "Board", so that
    // name must match the one above.
    auto& turning = sign.add<ClipPlayer>(
        NodeClip("Turn", 8).turn("Board", {{0, {}, Ease::Linear}, {8, {0, 360, 0}, Ease::Linear}}).looped(), false);
    sign.add<AnimationPlay>().anim = turning;

    // A bystander moved by the mouse, who can get into the car and out again, and the tracker that keeps the
    // camera's mark on him or his car.
    Object& walker = world.addChild("Driver", {-3.2f, 0, 2.5f});
    // Turned by 90 degrees to look along +X, towards the car.
    walker.setRotation(euler(0, 90, 0));
    const Person figure = addPerson(walker, cast::hero(1), "Bystander");
    figure.root.add<Animator>(controllerPlaying(clips::idle()));
    auto& clicks = walker.add<CharacterDriverController>();
    // Found by name, so the prop called "Park" must have been added before this.
    clicks.floorPlane = world.findChild("Park");
    auto& person = walker.add<PhysicsCharacterController>();
    auto& tracker = walker.add<PlayerTracker>();
    tracker.playerController = person;
    Object& mark = world.addChild("CameraTarget");
    mark.add<follow>();
    tracker.camTarget = mark.add<CameraTarget>();
    auto& boarding = walker.add<CarBoarding>();
    boarding.person = person;
    boarding.doors = car.root.require<CarModelControl>();
    boarding.figure = figure.root;

    Object& eye = world.addChild("StuntCamera", {0, 3, -6});
    eye.setTag("MainCamera");
    eye.add<Camera>().farClip = 900;
    eye.add<AudioListener>();
    auto& chase = eye.add<CarCamera2>();
    // The camera follows the car from the start, even while the bystander is on foot.
    chase.target = car.root;
    chase.distance = 8;
    chase.height = 2;

    const Builder hud = canvas("StuntHud", kHudOrder);
    auto& end = hud.attach<LevelEndPanel>();
    const auto back = [] { scenes::load("MainMenu"); };
    // Hidden until end.won changes; the binding then opens it.
    const Builder won = modal("StuntWon", "STUNT LANDED").hidden().bind(end.won);
    won.with({paragraph("The big ramp is yours."),
              button("btnStuntMenu", "CLASSIC MENU", Style::Primary, "home").wayBack().onClick(*SoundManger::instance, back)});
    // At the top, over the sky: the car has often come down nose first and stands on it, and in the middle of the
    // screen the panel lay over its dark underside.
    won.find("Window").at(kTop, {0, -kEdge});
    const Builder keys = panel("Keys", {caption("ARROWS  drive and steer"), caption("SPACE  roll in the air"),
                                        caption("B  handbrake   MOUSE  fly"), caption("LMB  move the bystander   RMB  in / out")});
    // By touch, the same as the keys: a stick to steer, pedals, and a roll for the air; only while in the car.
    const Builder driving = node("StuntDriving").fullScreen().hidden().bind(boarding.driving);
    driving.with({
        stick("SteerStick"),
        row({actionButton("btnStuntRoll", "rotate-right").holds("Roll").with({actionLabel("ROLL")}),
             actionButton("btnStuntReverse", "arrow-down-bold").holds("Brake").with({actionLabel("BACK")}),
             actionButton("btnStuntGas", "arrow-up-bold").holds("Gas").with({actionLabel("GAS")})})
            .gap(30)
            .at(kBottomRight, {-kEdge - 20, kEdge + 30}),
    });
    hud.with({
        hudButton("btnStuntBack", "home").onClick(*SoundManger::instance, back).wayBack().at(kTopLeft, {kEdge, -kEdge}),
        hudPlate("StuntCoins", {icon("cash", 48, kAccent), hudText(std::to_string(prefs::getInt("Coins"))).bind(car.root.require<moneyadd>().coins)})
            .at(kTopRight, {-kEdge, -kEdge}),
        hudPlate("StuntGoal", {caption("Jump the big ramp and land in the green field")}).at(kTop, {0, -kEdge}),
        // Clear of the stick, under the way home.
        keys.at(kTopLeft, {kEdge, -kEdge - 130}),
        // Under the goal: at the foot of the screen it lay on the car's bumper like a decal. In the face of the keys'
        // list beside it, which keeps the line's small letters.
        hudPlate("BystanderHelp", {label("", kBodyStyle).bind(clicks.help).textSize(30)}).at(kTop, {0, -kEdge - 80}),
        driving,
        // Over the pedals, which show while he is in the car.
        actionButton("btnEnterExit", "car").holds("EnterExit").with({actionLabel("IN / OUT")}).bind(boarding.button)
            .at(kBottomRight, {-kEdge - 20, kEdge + 260}),
        won,
    });
    // Entry 0 is the driver's door, the only one addKeyboardCar makes, so this counts on the
    // chosen model having one.
    car.root.require<CarModelControl>().swing(0, true);
}

}  // namespace umber::content
