/*
 * Builds the opening film as a world of objects plus a timeline of cues. buildIntro() places the
 * roof, the people, the car and two cameras, then the screen, and last the cues that set them
 * going. The film and cast controllers receive references to these objects, so each object has to
 * exist before it is assigned. Cues start methods and routines on the controllers, while animator
 * graphs decide which clip follows which trigger. The hero moves by root motion, so his boarding
 * time is calculated from his run, and every later cue shifts with it.
 */
#include "content/clips/clip_maker.h"
#include "content/clips/movement_clips.h"
#include "content/clips/node_clip.h"
#include "content/clips/riding_clips.h"
#include "content/effects/effects.h"
#include "content/kit/palette.h"
#include "content/models/people/cast.h"
#include "content/models/props/buildings.h"
#include "content/models/props/scenery_atlas.h"
#include "content/models/props/prop.h"
#include "content/models/props/street_furniture.h"
#include "content/models/props/yard_goods.h"
#include "content/models/vehicles/vehicle_models.h"
#include "content/models/weapons/weapon_models.h"
#include "content/scenes/classic/classic_scenes.h"
#include "content/screens/loading_screens.h"
#include "content/sounds/sounds.h"
#include "content/theme/theme.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "game/world/classic/intro.h"

namespace umber::content {
using namespace theme;
using namespace palette;
namespace {

constexpr float kRoofHeight = 24;  ///< The roof's top, above the street.

/// A flat roof above the city, with a stair hut, a table and chairs, and a ramp down to the street.
Prop roof() {
    PropBuilder p;
    // The walking surface lies at y = 0, so people and props on the roof use plain heights and the
    // street is at -kRoofHeight. Changing the height moves only the street, the ground and the
    // towers' feet.
    p.body.color(kSlate).block({0, -kRoofHeight, 0}, {34, kRoofHeight, 26});
    // Tiles 1.95 wide on a 2 m grid leave 5 cm joints of slate, and the 0.01 lift keeps them from
    // flickering against the roof's top. The remainder is -1 for negative odd sums, which still
    // counts as true, so the chequer runs unbroken across zero.
    for (int x = -8; x <= 8; ++x)
        for (int z = -6; z <= 6; ++z)
            p.body.color(kPaving.shaded((x + z) % 2 ? 0.86f : 0.8f)).tile({x * 2.f, 0.01f, z * 2.f}, Vec2(1.95f));
    // The stair hut: a framed door with its handle and lamp, a vent on top and an air conditioner beside it.
    p.body.color(kBrick).block({-7, 0, 8}, {5, 3.2f, 4}).color(kWood).block({-7, 0, 5.96f}, {1.3f, 2.3f, 0.04f});
    // The frame is wider than the door but set deeper: its front is at z = 5.97 and the door's at
    // 5.94, so it shows only as a border 0.15 wide on each side.
    p.body.color(kSnow).block({-7, 0, 5.985f}, {1.6f, 2.5f, 0.03f});
    p.body.color(palette::kSteel).box({-6.52f, 1.05f, 5.92f}, {0.07f, 0.18f, 0.04f}, 0.01f);
    p.body.color(kCharcoal)
        .box({-7, 2.75f, 5.88f}, {0.5f, 0.12f, 0.24f}, 0.02f)
        .color(kYellow)
        .box({-7, 2.68f, 5.88f}, {0.38f, 0.04f, 0.16f});
    p.body.color(kCharcoal).block({-7, 3.2f, 8}, {5.4f, 0.2f, 4.4f});
    p.body.color(palette::kSteel)
        .cylinder({-8.3f, 3.4f, 9}, {-8.3f, 4.1f, 9}, 0.22f, 12)
        .cylinder({-8.3f, 4.1f, 9}, {-8.3f, 4.18f, 9}, 0.34f, 12);
    p.body.color(kSnow)
        .box({-3.7f, 0.5f, 9}, {1.3f, 1, 0.8f}, 0.04f)
        .color(kCharcoal)
        .cylinder({-3.7f, 0.5f, 8.6f}, {-3.7f, 0.5f, 8.58f}, 0.34f, 16);
    p.body.color(kWood).cylinder({3, 0, 4}, {3, 0.74f, 4}, 0.08f).cylinder({3, 0.74f, 4}, {3, 0.78f, 4}, 0.8f, 18);
    // The chairs' backs go on the side away from the table at x = 3. The seated figures in
    // buildIntro() use the same two x values, so move them together.
    for (const float x : {2.1f, 3.9f})
        p.body.color(kRed).block({x, 0, 4}, {0.45f, 0.46f, 0.45f}).block({x + (x < 3 ? -0.2f : 0.2f), 0.46f, 4}, {0.06f, 0.5f, 0.45f});
    p.put(props::railing(34, kSnow), {{0, 0, 12.8f}}).put(props::railing(34, kSnow), {{0, 0, -12.8f}, 180});
    for (const float x : {-9.f, 9.f}) p.put(props::planter(x < 0 ? kPink : kYellow), {{x, 0, 11.6f}});
    p.put(props::crateStack(), {{13, 0, 9}, 30});
    constexpr Facade kFacades[] = {Facade::BlueGlass, Facade::Offices, Facade::TealGlass, Facade::WhiteFlats};
    // Plain arithmetic on i varies the skyline, so it comes out the same on each build. For i = 4
    // the tower stands at x = -49, depth 60 + 1 * 30 = 90, with size 8 + 20 % 12 = 16 and a turn
    // of 52 degrees.
    for (int i = 0; i < 16; ++i) {
        const float depth = 60.f + i % 3 * 30;
        p.put(props::tower({20, 20}, 8 + i * 5 % 12, kFacades[i % 4], i),
              {{(i - 7.5f) * 14, -kRoofHeight, depth}, i * 13.f});
    }
    // The asphalt lies 0.02 above the wide ground tile, since two surfaces at one height would
    // flicker.
    p.body.color(kAsphalt).tile({0, -kRoofHeight + 0.02f, -30}, {400, 24});
    p.body.color(palette::kSteel).tile({0, -kRoofHeight, 0}, {900, 900});
    return p.build();
}

// One parameter gives a family of gestures: it sets the beats per loop, the side the chest turns
// to first and how far the arms bend. For way = 4 that is 1 + 4 % 3 = 2 beats, a chest swing of
// the negative sign and a right elbow at 70 + 40 = 110. The beat count stays whole so that the
// loop closes.
Clip talking(int way) {
    return cycleClip("Talk", 3, [way](float phase) {
        const float beat = wave(phase * (1 + way % 3));
        return standing()
            .chest(-2, 6 * beat * (way % 2 ? 1 : -1), 0)
            .look(2, 8 * beat)
            .arm(kRightSide, 20 + 15 * beat, 15, 70 + 10 * way, 30)
            .arm(kLeftSide, -5 + 8 * way * beat, 12, 25 + 6 * way, 15)
            .fists(0.3f);
    });
}

Clip onThePhone() {
    return cycleClip("Phone", 4, [](float phase) {
        return standing()
            .look(-4, 10 * wave(phase))
            .arm(kRightSide, 30, 25, 150, 70)
            .arm(kLeftSide, -5, 12, 80, 60)
            .curl(kRightSide, 0.9f);
    });
}

// Only the elbow of the offered arm moves, twice in each 1.2 second loop. Both partners play this
// same clip, which keeps their hands in step.
Clip shakingHands() {
    return cycleClip("Shake", 1.2f, [](float phase) {
        return standing().chest(-4, 0).arm(kRightSide, 45, -4, 35 + 8 * wave(2 * phase), 20).fists(0.6f);
    });
}

/// The hero's part of the film: talk, take the call, run to the door and back, and get in the car.
Controller heroController() {
    // The layer is a reference into the local graph, so all states and transitions must be added
    // before build() turns the graph into the controller that is returned.
    AnimatorGraph graph;
    AnimatorLayer& base = graph.addLayer("Base");
    std::vector<Motion> poses;
    // The position in the list is what "Blend" chooses by: 0 to 4 are talking gestures and 5 is
    // the proud idle. Reordering the list changes what the film's controller gets for a given
    // number.
    for (int i = 0; i < 6; ++i) poses.emplace_back(i == 5 ? clips::idleProud() : talking(i));
    base.add("Talk", choice("Blend", std::move(poses)));
    base.add("Phone", onThePhone());
    base.add("Hurry", clips::run());
    // The same run clip as "Hurry" but a state of its own, so that "RunBack" starts it afresh.
    base.add("Back", clips::run());
    base.add("Seated", clips::sitAtWheel());
    base.state("Talk").to("Phone").on("GetCall");
    // A transition from the state to itself, which starts the phone clip over instead of changing
    // the pose.
    base.state("Phone").to("Phone").on("JustOneMint");
    // The call is a chain: "Run" is heard only in "Phone" and "RunBack" only in "Hurry", so
    // whoever fires these triggers must keep to that order. "DriveCar" alone works from any state.
    base.state("Phone").to("Hurry").on("Run");
    base.state("Hurry").to("Back").on("RunBack");
    // A slow settle from the run into the seat, as he ducks in at the door.
    base.fromAnyTo("Seated").on("DriveCar").fade(1.2f);
    return graph.build();
}

/// The friend who stays on the roof.
Controller otherController() {
    AnimatorGraph graph;
    AnimatorLayer& base = graph.addLayer("Base");
    std::vector<Motion> poses;
    // The gestures run in the opposite order to the hero's, from talking(5) down to talking(1).
    // The same "Blend" value therefore never gives both men the same gesture: for 1 the hero plays
    // talking(1) and the friend talking(4).
    for (int i = 0; i < 6; ++i) poses.emplace_back(i == 5 ? clips::idle() : talking(5 - i));
    base.add("Talk", choice("Blend", std::move(poses)));
    base.addOnce("Whatever", "Shrug", talking(3), "Talk");
    return graph.build();
}

/// The latecomer: he strolls onto the roof, breaks into a run, hops the last step and stands.
Controller latecomerController() {
    AnimatorGraph graph;
    AnimatorLayer& base = graph.addLayer("Base");
    base.add("Walk", clips::walk());
    base.add("Run", clips::run());
    base.add("Land", clips::land());
    base.add("Idle", clips::idle());
    base.fromAnyTo("Run").on("Run").fade(0.25f);
    base.fromAnyTo("Land").on("Land").fade(0.1f);
    // Landing passes into standing by itself when the clip ends, so the hop needs no further
    // trigger.
    base.state("Land").to("Idle").after();
    base.fromAnyTo("Idle").on("Idle").fade(0.3f);
    return graph.build();
}

// Puts the person in two levels: a named slot that holds the place, and under it "Figure", which
// carries the Animator. Callers reach that Animator through child(0), so the figure must stay the
// slot's first child and extras such as the dust are added after it.
Object& figure(Object& parent, const PersonModel& model, std::string name, const Pose& pose, Controller controller) {
    Object& slot = parent.addChild(std::move(name));
    slot.setPose(pose);
    addPerson(slot, model, "Figure").root.add<Animator>(std::move(controller));
    return slot;
}

Pose at(Vec3 place, float yaw) {
    return {place, euler(0, yaw, 0)};
}

// When the phone call's routine, started at kCallStart, sends the hero running: to the stair door at kRunStart, back
// to the car at kRunBack. He runs by his clip's own root motion, so the points are where those runs end.
constexpr float kCallStart = 0.2f;
// These times do not start the run; they predict when the call's routine does, and must be kept in
// step with its waits. The sum is 0.2 + 3 + 5 + 12 + 1 = 21.2 s, which is when the "Just one
// minute." caption ends, and the way back begins at 24.2 s.
constexpr float kRunStart = kCallStart + 3 + 5 + 12 + 1;
constexpr float kRunBack = kRunStart + 3;
constexpr Vec3 kHeroStart{3.6f, 0, -3.7f};
constexpr Vec3 kStairDoor{-7, 0, 4.5f};
constexpr Vec3 kCarAt{9, 0, -2};          ///< Facing -X, in the roof camera's view.
constexpr Vec3 kCarDoor{8.4f, 0, -3.3f};  ///< Beside the driver's door of the car.

}  // namespace

void buildIntro() {
    // Static, so the roof's geometry is built on the first call and kept for later ones.
    static const Prop set = roof();
    Object& world = Object::create("Intro");
    addProp(world, "Roof", set, sceneryMaterial());

    // The people.
    auto& film = world.addChild("CutSceneController").add<CutSceneController>();
    // This local shares its name with the cast namespace. Calls such as cast::hero(0) still work,
    // because a name before :: is looked up only among namespaces and types.
    auto& cast = world.addChild("CutSceneCharacterController").add<CutSceneCharacterController>();
    Object& hero = world.addChild("Hero");
    hero.setPose(at(kHeroStart, 200));
    // Built without figure(), because the returned Person is needed again below for the hand
    // socket that holds the pistol.
    const Person heroFigure = addPerson(hero, cast::hero(0), "Figure");
    // Without root motion the run clips would play on the spot, and the positions worked out for
    // the car scenes would not match him.
    heroFigure.root.add<Animator>(heroController()).applyRootMotion = true;
    Object& friendSlot = figure(world, cast::pedestrian(3), "Friend", at({2.6f, 0, -5.6f}, 20), otherController());
    film.playerAnim = hero.child(0).require<Animator>();
    film.otherAnim = friendSlot.child(0).require<Animator>();
    cast.anim = film.otherAnim;
    Object& walker = figure(world, cast::pedestrian(1), "RoofEnter", at({-7, 0, 5.5f}, 140), latecomerController());
    cast.RoofEnterCharacter = walker;
    Object& dust = walker.addChild("Dust");
    dust.hide();
    effects::addDustPuff(dust);
    auto& stunt = walker.add<CharacterStuntControl>();
    stunt.anim = walker.child(0).require<Animator>();
    stunt.particle = dust;
    cast.sittingPersonone = figure(world, cast::pedestrian(1), "Seated1", at({2.1f, 0, 4}, 90),
                                   controllerPlaying(clips::sitAtWheel()));
    cast.SittingPersontwo = figure(world, cast::pedestrian(5), "Seated2", at({3.9f, 0, 4}, 270),
                                   controllerPlaying(clips::sitAtWheel()));
    cast.handShake1 = figure(world, cast::pedestrian(1), "Shake1", at({2.5f, 0, 2.6f}, 90), controllerPlaying(shakingHands()));
    cast.handShake2 = figure(world, cast::pedestrian(5), "Shake2", at({3.5f, 0, 2.6f}, 270), controllerPlaying(shakingHands()));
    // The man in the seat and the one shaking hands use the walker's model, so he reads as one
    // person across three copies. All four copies start hidden, ready for the cast's cues at 3.5
    // and 12 seconds.
    for (Object* hidden : {cast.sittingPersonone.get(), cast.SittingPersontwo.get(), cast.handShake1.get(), cast.handShake2.get()})
        hidden->hide();

    // The hero's gun, the phone's ring, the door and the car.
    film.gun = addHandSocket(heroFigure, kRightSide, "Pistol");
    addWeapon(*film.gun, WeaponModel::Pistol);
    film.gun->hide();
    film.ring = film.object().add<AudioSource>(sound(Sound::PhoneRing));
    film.ring->loops = true;
    // The first run covers what three seconds carry him; the second lasts until he reaches the car.
    const Vec3 reached = kHeroStart + normalized(kStairDoor - kHeroStart) * clips::kRunSpeed * (kRunBack - kRunStart);
    // The start is 13.4 m from the stair door and the first run is not cut off there, only by
    // time. At an assumed 4 m/s he covers 12 m, to about (-5.9, 0, 3.6), has 15.9 m to go to the
    // car door and boards near 24.2 + 4 = 28.2 s.
    const float boarding = kRunBack + glm::distance(reached, kCarDoor) / clips::kRunSpeed;
    film.doorPoint = world.addChild("DoorPoint", kStairDoor);
    film.doorPoint2 = world.addChild("DoorPoint2", kCarDoor);
    // Found by the name given to addProp() above, so the two strings must stay the same.
    cast.doorAnim = world.findDescendant("Roof");
    Object& car = world.addChild("Car", kCarAt, euler(0, 270, 0));
    const CarModel model = addCar(car, CarKind::Roadster, kRed);
    film.car = car;
    film.DrivePos = model.seat;
    // The tyres' smoke as the car pulls away stays where it rose, rather than riding off with the car.
    Object& smoke = car.addChild("PullAwaySmoke", {0, 0.2f, -1.8f});
    smoke.hide();
    effects::addWheelDust(smoke);
    smoke.add<StartVideoController>();
    // The keys are taken from where the car stands now, so it must be placed first. It goes from x
    // = 9 to x = -13, the way it faces, gathering speed, and the last argument keeps it waiting
    // for the "DriveOff" cue.
    car.add<ClipPlayer>(NodeClip("DriveOff", 4).move("", {{0, car.localPosition()},
                                                          {4, car.localPosition() + Vec3(-22, 0, 0), Ease::In}})
                            .once(),
                        false);

    // Two cameras: the roof from above, then the car from its level.
    Object& wide = world.addChild("Camera1", {-2, 5.5f, -14});
    wide.lookAt({1, 1, 0});
    wide.setTag("MainCamera");
    Camera& first = wide.add<Camera>();
    first.fieldOfView = 55;
    first.atmosphere = Atmosphere{.sunElevation = 22, .sunHeading = 250, .fogStart = 60, .fogEnd = 520};
    wide.add<AudioListener>();
    AnimatorGraph cameraGraph;
    AnimatorLayer& shots = cameraGraph.addLayer("Base");
    // Read after lookAt(), since the start pose must include the turn toward the roof.
    const Pose from{wide.localPosition(), wide.localRotation()}, closer{{2, 3, -11}, lookRotation(kCarAt + Vec3(0, 0.5f, 0) - Vec3(2, 3, -11))};
    shots.add("Dolly", NodeClip("Dolly", 30).move("", {{0, from.position}, {30, from.position + Vec3(2, -1.5f, 4)}}).once());
    // Starts from the dolly's last key, (0, 4, -10), so the offset (2, -1.5, 4) has to change in
    // both clips together. Halfway it is at (1, 3.5, -10.5). The poses are captured by value
    // because the clip outlives this function.
    shots.add("SecClip", NodeClip("SecClip", 2)
                              .follow("", [from, closer](float t) {
                                  return Pose{glm::mix(from.position + Vec3(2, -1.5f, 4), closer.position, t),
                                              glm::slerp(from.rotation, closer.rotation, t)};
                              })
                              .once());
    shots.state("Dolly").to("SecClip").on("SecClip");
    wide.add<Animator>(cameraGraph.build());
    Object& low = world.addChild("Camera2", {-4, 1.3f, -9.5f});
    low.lookAt(kCarAt + Vec3(-4, 0.8f, 0));
    Camera& second = low.add<Camera>();
    second.fieldOfView = 45;
    // The same sky and fog as the first camera, so the light does not jump at the cut.
    second.atmosphere = first.atmosphere;
    low.hide();
    film.currentCamera = wide;
    film.nextCamera = low;
    film.cameraActiveTimer = 1;
    film.faderTimer = 0.6f;

    // The screen: bars, fades, the skip button and the loading bar.
    const Builder screen = canvas("IntroScreen", kMenuOrder);
    auto& timeline = screen.attach<Timeline>();
    const Builder bars = layer("Letterbox", {box({.fill = kBlack}).fillWidth().height(110).at(kTop),
                                             box({.fill = kBlack}).fillWidth().height(110).at(kBottom)});
    // An empty node fills the cast's fadeOut slot, so there is an object to show that draws
    // nothing.
    const Builder noBars = node("NoBars").hidden();
    cast.fadeIn = bars.object();
    cast.fadeOut = noBars.object();
    const Builder fader = box({.fill = kBlack}).named("FaderPanel").fullScreen().hidden();
    film.FaderPanel = fader.object();
    const Builder loading = layer("Loading").fill().hidden();
    auto& loader = loading.attach<LevelLoader>();
    loader.timeline = timeline;
    const Builder fill = bar("LoadingBar", kAccent, 0).size(900, 22).bind(loader.loagingBar);
    const Builder loadingPanel = column({logo(160), hudText("LOADING THE CITY", 52), fill}).gap(30).at(kCenter).hidden();
    loader.loadingPannel = loadingPanel.object();
    loading.with({backdrop(), loadingPanel});
    const Builder skip = button("btnSkip", "SKIP", Style::Secondary, "skip-next").wayBack().at(kTopRight, {-kEdge, -kEdge - 110});
    auto& skipping = screen.attach<SkipButtonControl>();
    skipping.SkipButton = skip.object();
    skipping.loadingPannel = loadingPanel.object();
    // Copied from the loader, so this must come after bind() above has filled the loader's bar.
    skipping.loagingBar = loader.loagingBar;
    skipping.timeline = timeline;
    loader.SkipButton = skip.object();
    // The builder is a local and is captured by value, while skipping is a component on the screen
    // and can be held by reference. The outer layer is shown before the load begins, because the
    // panel inside it cannot be seen while its parent is hidden.
    skip.onClick(skipping, [&skipping, loading] {
        loading.object().show();
        skipping.LoadScene();
    });
    const Builder caption = hudPlate("Subtitle", {hudText("", 40).named("Line")}).at(kBottom, {0, 130}).hidden();
    screen.with({bars, noBars, caption, fader, skip, loading});

    // The film, second by second.
    Ref<ui::Label> line = caption.find("Line").object().require<ui::Label>();
    // Queues two cues, one to show a line and one to hide it. All lines share a single caption, so
    // their times must not overlap: the end of an earlier line would hide a later one. The cues
    // hold their own copies of the text and handles, as they run after this function has returned.
    const auto say = [&timeline, caption, line](float time, float end, std::string text) {
        timeline.at(time, "Say", [caption, line, text] {
            line->setText(text);
            caption.object().show();
        });
        timeline.at(end, "Quiet", [caption] { caption.object().hide(); });
    };
    // Boarding at 27.5 s gives 0, and an earlier one a negative value that pulls the cues forward.
    // Boarding at 28.2 s gives 0.7, so the camera changes at 30.2 s and the film lasts 36.7 s. The
    // gaps after boarding stay fixed: 2 s to the cut, 4.3 to the drive and 8 to the load.
    const float late = boarding - 27.5f;  ///< What the car scenes wait for the hero beyond the first cut.
    timeline.duration = 36 + late;
    // The walker's span ends at 3.5 s, the moment the "SittingOnChairs" cue fires, so he and his
    // seated copy do not share the roof.
    timeline.add(walker, 0, 3.5f);
    timeline.at(1.2f, "LatecomerRuns", [&stunt, &dust] {
        dust.show();
        stunt.Run();
    });
    // stunt is itself a reference to a component in the world, so the capture refers to that
    // component and not to a local that ends with this function.
    timeline.at(2.6f, "LatecomerLands", [&stunt] { stunt.Land(); });
    timeline.at(0, "FadeIn", [&cast] { cast.FadeIn(); });
    timeline.at(kCallStart, "GetPhoneCall", [&film] { film.startRoutine(film.GetPhoneCall(3)); });
    timeline.at(3.5f, "SittingOnChairs", [&cast] { cast.SittingOnChairs(); });
    say(4, 8, "Nice view up here. Same time next week?");
    say(8.4f, 12, "Hello? ... Yes, it's me.");
    timeline.at(12, "HandShake", [&cast] { cast.HandShake(); });
    say(14, 19.5f, "They took the whole shipment? Tonight?");
    say(20.2f, 21.2f, "Just one minute.");
    say(24.4f, 27, "Whatever you're into, keep me out of it.");
    // Timed by the calculated arrival and not by a fixed second, so that he takes the seat when
    // his run reaches the car door.
    timeline.at(boarding, "GetDriveCar", [&film] { film.startRoutine(film.GetDriveCar(0)); });
    timeline.at(29.5f + late, "NextCamera", [&film] { film.NextCameraActiveter(); });
    timeline.at(31.8f + late, "DriveOff", [&car, &smoke] {
        smoke.show();
        car.require<ClipPlayer>().play();
    });
    timeline.at(34 + late, "FadeOut", [&cast] { cast.FadeOut(); });
    timeline.at(35.5f + late, "Load", [&loader, loading] {
        loading.object().show();
        loader.LoadScene();
    });
}

}  // namespace umber::content
