/*
 * Builds the classic menu's scene: a 3D garage set with cars, guns, heroes and a folding toy, and
 * over it a canvas of panels run by a few game components. The set is made first, because the
 * panels take its objects and camera poses as their targets. Widgets reach the components by being
 * bound to their fields, and the view moves when a button gives the gliding camera another pose. A
 * button can carry several handlers: some are added where it is built, and more at the end, when a
 * list of names is wired to the menu's dispatcher.
 */
#include <fmt/core.h>

#include "content/clips/movement_clips.h"
#include "content/clips/node_clip.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/models/people/cast.h"
#include "content/models/props/prop.h"
#include "content/models/props/scenery_atlas.h"
#include "content/models/props/yard_goods.h"
#include "content/models/vehicles/vehicle_models.h"
#include "content/models/weapons/weapon_models.h"
#include "content/scenes/classic/classic_scenes.h"
#include "content/screens/loading_screens.h"
#include "content/theme/theme.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/ui/scroll_view.h"
#include "game/core/classic/classic_menu.h"
#include "game/core/classic/showcase.h"
#include "game/player/camera/orbit.h"
#include "game/player/control/character_info.h"
#include "game/core/layers.h"
#include "game/core/profile/data.h"
#include "game/core/profile/stats_manager.h"
#include "game/core/sound/sound_manger.h"
#include "game/shop/classic/object_selection.h"
#include "game/shop/classic/wardrobe.h"

namespace umber::content {
using namespace theme;
using namespace palette;
namespace {

constexpr Vec3 kTurntable{0, 0, 0};
// The height of the turntable's upper face. The drawn discs, the cars and the hero stand are all
// placed from it, so a change here moves them together.
constexpr float kTurntableTop = 0.16f;

// One line of a price list. A list runs parallel to the models it describes: entry i belongs to
// model i, and the arrays are joined by nothing but that order.
struct GarageItem {
    const char* name;
    int price;
    int videos;  ///< Videos that unlock it.
};

// Names and prices for the cars below, in the same order. The garage loops over the kinds and
// reads this table with the same index, so a new car needs a line in both.
constexpr GarageItem kVehicles[] = {{"ROADSTER", 0, 1}, {"SEDAN", 2500, 2}, {"OFF-ROADER", 6000, 3}};
constexpr CarKind kVehicleKinds[] = {CarKind::Roadster, CarKind::Sedan, CarKind::OffRoader};
// Guns follow the same pairing: the name at index 1, CARBINE, is hung on the model at index 1.
constexpr GarageItem kGuns[] = {{"PISTOL", 0, 1}, {"CARBINE", 1500, 2}, {"SNIPER RIFLE", 4000, 3}};
constexpr WeaponModel kGunModels[] = {WeaponModel::Pistol, WeaponModel::Carbine, WeaponModel::SniperRifle};
// Read by hero index, as are the shirts below, so both need at least as many entries as the cast
// has heroes.
constexpr int kHeroPrices[] = {0, 3000, 5000};
/// One shirt for each character of the garage.
const std::array<Look, 3> kCharacterShirts{{
    {.top = Top::Tee, .dyes = {.top = kBlue}},
    {.top = Top::Hoodie, .dyes = {.top = kRed}},
    {.top = Top::Jacket, .dyes = {.top = kYellow}},
}};

/// A workshop with a turntable in the middle, a gun wall at the right and the tool bench at the left.
Prop garageShell() {
    // The set is one static prop made of simple shapes. Whatever has to move or be swapped, such
    // as cars, guns and the toy, is added apart from it by addGarage.
    PropBuilder p;
    // The slab is 0.3 thick and starts at -0.3, which puts the floor's surface at height zero.
    p.body.color(kConcrete).block({0, -0.3f, 2}, {26, 0.3f, 22});
    // Tiles 1.96 wide at a pitch of 2 leave joints of 0.04, and the lift of 0.005 keeps them from
    // flickering against the slab. For a negative odd sum the remainder is -1, which still counts
    // as true, so the chequer runs unbroken through the origin: x = -3, z = 0 gives the lighter
    // shade.
    for (int x = -6; x <= 6; ++x)
        for (int z = -4; z <= 6; ++z)
            p.body.color(kConcrete.shaded((x + z) % 2 ? 0.9f : 0.82f)).tile({x * 2.f, 0.005f, z * 2.f}, Vec2(1.96f));
    // The walls, with a rolled-up shutter behind the turntable.
    p.body.color(kSlate).block({0, 0, 12}, {26, 7, 0.4f});
    p.body.color(kGunmetal).block({-13, 0, 2}, {0.4f, 7, 22}).block({13, 0, 2}, {0.4f, 7, 22});
    // Nine slats of 0.46 at a pitch of 0.5 leave thin dark gaps between them. The last starts at
    // 4.4 and ends at 4.86, just under the yellow lintel at 4.9.
    for (int i = 0; i < 9; ++i) p.body.color(i % 2 ? palette::kSteel : kSilver).block({0, 0.4f + i * 0.5f, 11.7f}, {9, 0.46f, 0.1f});
    p.body.color(kYellow).block({0, 4.9f, 11.7f}, {9.6f, 0.3f, 0.2f});
    // Hazard stripes round the turntable's bay.
    for (int i = -5; i <= 5; ++i)
        p.body.color(i % 2 ? kYellow : kCharcoal).tile({i * 0.8f, 0.01f, -3.2f}, {0.78f, 0.25f});
    // Three discs, each narrower and 0.015 higher than the one before: radius 3.3 up to 0.13, 3.15
    // up to 0.145 and 3 up to 0.16. What stays visible of the lower two is a grey rim and a yellow
    // ring, and the steps keep their faces from lying in one plane.
    p.body.color(kGunmetal)
        .cylinder(kTurntable, kTurntable + kUp * (kTurntableTop - 0.03f), 3.3f, 40)
        .color(kYellow)
        .cylinder(kTurntable, kTurntable + kUp * (kTurntableTop - 0.015f), 3.15f, 40)
        .color(kSlate)
        .cylinder(kTurntable, kTurntable + kUp * kTurntableTop, 3, 40);
    // The gun wall.
    p.body.color(kWood).block({4.4f, 0.9f, 4.6f}, {2.6f, 2.1f, 0.12f});
    p.body.color(kCharcoal).block({4.4f, 0, 4.1f}, {2.9f, 0.85f, 0.7f});
    // Lamps along the ceiling.
    for (const float x : {-6.f, 0.f, 6.f}) p.body.color(kLampLight).block({x, 6.6f, 4}, {2.6f, 0.12f, 0.5f});
    p.put(props::crateStack(), {{-8.5f, 0, 8}, 20}).put(props::barrel(kRed), {{-10, 0, 5.5f}});
    p.put(props::barrel(kBlue), {{-9.2f, 0, 6.4f}}).put(props::trafficCone(), {{-4.2f, 0, -2.6f}, 30});
    p.put(props::trafficCone(), {{4.4f, 0, -2.4f}, 70}).put(props::floodlight(3.4f), {{8.6f, 0, 9}, 210});
    return p.build();
}

/// The gun slides forward off the wall while "InOut" is set.
Controller gunShowController() {
    // The clips find the part to move by the name "Gun", so each slot that uses this controller
    // needs a child of that name. They set that child's position outright, which is why a gun's
    // height on the board belongs to the slot above it.
    AnimatorGraph graph;
    AnimatorLayer& base = graph.addLayer("Base");
    // Holds the gun at its slot's origin. The keys are equal because this is the resting place.
    base.add("In", NodeClip("In", 0.3f).move("Gun", {{0, {}}, {0.3f, {}}}).once());
    base.addWhile("InOut", "Out",
                  NodeClip("Out", 0.45f).move("Gun", {{0, {}}, {0.45f, {0, 0.05f, 0.45f}, Ease::OutBack}}).once(), "In");
    return graph.build();
}

/// A camera pose at `at` that looks at `looking`.
Ref<Object> posed(Object& parent, const char* name, Vec3 at, Vec3 looking) {
    // The object is placed before it is turned, since the direction to the target depends on where
    // it stands.
    Object& object = parent.addChild(name, at);
    object.lookAt(looking);
    return object;
}

// What addGarage hands to the menu: references to objects that live in the scene. The three lists
// keep the order of the price tables, and the shop relies on that to match a model with its price.
struct Garage {
    Ref<Object> camera;
    Ref<Object> mainPose, garagePose, carPose, gunsPose;
    std::vector<Ref<Object>> vehicles, guns, heroes;
    Ref<Object> gunsBoard;
};

// Builds the set and leaves one car and one hero visible, chosen by the saved selection. The
// menu's camera is made last, because it starts from one of the poses.
Garage addGarage() {
    Garage garage;
    Object& set = Object::create("Garage");
    // Static, so the geometry is made on the first visit to the menu and used again on later ones.
    static const Prop shell = garageShell();
    addProp(set, "Shell", shell);

    // The turntable's origin sits on its upper face, so a car added at zero stands on the disc and
    // turns with it.
    Object& table = set.addChild("Turntable", kTurntable + kUp * kTurntableTop);
    table.add<CamRotate>().speed = 12;
    for (std::size_t i = 0; i < std::size(kVehicleKinds); ++i) {
        Object& slot = table.addChild(kVehicles[i].name);
        // The model's front wheels may be missing, hence the null test below. A wheel gets the
        // swing only if its three resting angles are within 0.001 of zero; one that the model has
        // already turned is left as it is.
        const CarModel model = addCar(slot, kVehicleKinds[i]);
        // The front wheels give a swing when the car comes on show.
        for (const Ref<Object>& wheel : {model.frontRight, model.frontLeft})
            if (wheel && glm::all(glm::epsilonEqual(wheel->localEulerAngles(), Vec3(0), 1e-3f))) wheel->add<RotateWheel>();
        // Only the car in use stands on the turntable; the garage's tabs show the others.
        slot.setActive(int(i) == Data::Instance().GetSelectedVehicle());
        // Hidden cars are listed too. Leaving them out would shift the later ones against their
        // prices.
        garage.vehicles.emplace_back(slot);
    }
    // On the rim of the turntable, clear of the turning car.
    Object& stand = set.addChild("HeroStand", kTurntable + Vec3(-2.1f, kTurntableTop, -2.05f), euler(0, 165, 0));
    // The heroes share one stand and one spot, so no more than the chosen one may be active or
    // they would stand inside each other.
    for (int i = 0; i < cast::kHeroCount; ++i) {
        Object& slot = stand.addChild(std::string(cast::heroName(i)));
        addPerson(slot, cast::hero(i), "Hero").root.add<Animator>(controllerPlaying(clips::idleProud()));
        slot.setActive(i == Data::Instance().GetSelectedCharacter());
        garage.heroes.emplace_back(slot);
    }
    // The board hangs at z 4.45, a little before the wooden panel, whose face is at 4.54. The half
    // turn makes a slot's own forward point out of the wall, so the sliding clip brings a gun
    // towards the viewer.
    Object& board = set.addChild("GunsBoard", {4.4f, 0, 4.45f}, euler(0, 180, 0));
    const Controller showing = gunShowController();
    for (std::size_t i = 0; i < std::size(kGunModels); ++i) {
        // Slots rise by 0.6: 1.25, 1.85 and 2.45, all within the panel, which runs from 0.9 to
        // 3.0. A fourth gun would come to 3.05 and hang above its edge.
        Object& slot = board.addChild(std::string(kGuns[i].name), {0, 1.25f + float(i) * 0.6f, 0});
        // An extra object between slot and model. The animation owns its position, the line below
        // turns the model inside it, and the scale is set on it without either disturbing the
        // others.
        Object& gun = slot.addChild("Gun");
        addWeapon(gun, kGunModels[i]).setLocalRotation(euler(0, 90, 0));
        // The pistol is enlarged more than the long guns, or it would look tiny beside them.
        gun.setLocalScale(Vec3(i == 0 ? 2.4f : 1.5f));
        // The controller is shared, but each slot has an animator of its own, so one gun can slide
        // out while the others stay on the wall.
        slot.add<Animator>(showing);
        garage.guns.emplace_back(slot);
    }
    garage.gunsBoard = board;

    // A toy on the bench that folds from robot to car and back.
    Object& toy = set.addChild("TransformerToy", {-6.2f, 0.95f, 6.4f}, euler(0, 150, 0));
    // The toy is built in separate meshes because its parts turn independently: a body, a head and
    // an arm.
    MeshBuilder toyBody, toyHead, toyArm;
    toyBody.color(kRed).box({0, 0.12f, 0}, {0.34f, 0.16f, 0.6f}, 0.03f).color(kGlass).box({0, 0.22f, -0.05f}, {0.28f, 0.06f, 0.2f});
    toyHead.color(kSilver).box({0, 0.06f, 0}, {0.12f, 0.12f, 0.12f}, 0.02f).color(kSky).box({0, 0.07f, 0.061f}, {0.08f, 0.03f, 0.01f});
    // The arm hangs down from its origin, so a turn swings it from the shoulder and not about its
    // middle.
    toyArm.color(kBlue).box({0, -0.12f, 0}, {0.07f, 0.24f, 0.07f}, 0.02f);
    toy.addChild("Body").add<MeshRenderer>(toyBody.build());
    toy.addChild("Head", {0, 0.1f, 0.2f}).add<MeshRenderer>(toyHead.build());
    // Both arms use this one mesh; left and right differ in where they are attached and how the
    // clips turn them.
    const MeshPtr arm = toyArm.build();
    toy.addChild("ArmL", {-0.2f, 0.18f, 0}).add<MeshRenderer>(arm);
    toy.addChild("ArmR", {0.2f, 0.18f, 0}).add<MeshRenderer>(arm);
    AnimatorGraph toyGraph;
    AnimatorLayer& modes = toyGraph.addLayer("Base");
    // Starts from the standing robot, with the body tipped by -90 degrees, the head raised to 0.5
    // and the arms 20 degrees out. It ends in the flat car pose, in which the body and head were
    // attached above. The part names must match the toy's children.
    const Clip toCar = NodeClip("ToCar", 0.8f)
                           .turn("Body", {{0, {-90, 0, 0}}, {0.8f, {}, Ease::OutBack}})
                           .move("Head", {{0, {0, 0.5f, 0}}, {0.8f, {0, 0.1f, 0.2f}}})
                           .turn("ArmL", {{0, {0, 0, -20}}, {0.8f, {90, 0, 0}}})
                           .turn("ArmR", {{0, {0, 0, 20}}, {0.8f, {90, 0, 0}}})
                           .once();
    // The same keys the other way round. Its first pose equals the last of the clip above and its
    // last equals the first, so the toy can go back and forth without a jump; change a pose in one
    // and the other has to follow.
    const Clip toRobot = NodeClip("ToRobot", 0.8f)
                             .turn("Body", {{0, {}}, {0.8f, {-90, 0, 0}, Ease::OutBack}})
                             .move("Head", {{0, {0, 0.1f, 0.2f}}, {0.8f, {0, 0.5f, 0}}})
                             .turn("ArmL", {{0, {90, 0, 0}}, {0.8f, {0, 0, -20}}})
                             .turn("ArmR", {{0, {90, 0, 0}}, {0.8f, {0, 0, 20}}})
                             .once();
    modes.add("Car", toCar);
    modes.add("Robot", toRobot);
    // The two states lead to each other and nowhere else, each on a trigger of its own. The
    // trigger names are plain strings with spaces, so a different spelling would simply leave the
    // toy in its state.
    modes.state("Car").to("Robot").on("car to robot");
    modes.state("Robot").to("Car").on("robot to car");
    auto& toyControl = toy.add<RobotAnimationDummyControl>();
    toyControl.anim = toy.add<Animator>(toyGraph.build());
    toyControl.delay = 2;

    // Shortens the calls below by filling in the set as parent.
    const auto pose = [&set](const char* name, Vec3 at, Vec3 looking) { return posed(set, name, at, looking); };
    garage.mainPose = pose("MainPose", {0.4f, 2.1f, -7.4f}, {0.9f, 0.7f, 1.5f});
    // The garage's heroes tab has this view: the hero on the turntable's rim right of the list. Aimed at the middle
    // of the turntable, it left him under the list on any screen narrower than the widest.
    garage.garagePose = pose("GaragePose", {-2.6f, 1.9f, -8.6f}, {-2.8f, 1.1f, -0.7f});
    // The car right of the list.
    garage.carPose = pose("CarPose", {-2.6f, 2.3f, -6.2f}, {-1.4f, 0.5f, 0.4f});
    // Close on the gun board, which stands right of the list.
    garage.gunsPose = pose("GunsPose", {2.2f, 1.9f, 0.9f}, {4.1f, 1.6f, 4.45f});
    // The camera starts exactly at the main pose, so the menu opens without a glide. The pose can
    // be passed on unchanged because the set itself stands unturned at the origin.
    garage.camera = set.addChild("MenuCamera", garage.mainPose->position(), garage.mainPose->rotation());
    garage.camera->setTag("MainCamera");
    Camera& camera = garage.camera->add<Camera>();
    camera.fieldOfView = 42;
    // Framed for the widest screen's panels, which a taller screen keeps at the same width.
    camera.leastAspect = 16.f / 9;
    // Beyond the end of the fog at 160, so nothing is seen to be cut off at the far plane.
    camera.farClip = 200;
    camera.shadowRange = 14;
    camera.atmosphere = Atmosphere{.sunElevation = 48, .sunHeading = 140, .fogStart = 40, .fogEnd = 160};
    garage.camera->add<AudioListener>();
    // The target is what moves the view from now on. The menu's buttons change it and leave the
    // camera's own transform alone.
    garage.camera->add<MainMenuCamera>().target = garage.mainPose;
    return garage;
}

// Turns a model into a still picture for a tile. The default yaw suits the mode tiles; the level
// tiles pass 200, which shows their rows of bottles more squarely.
TexturePtr tileArt(Template subject, float yaw = 215) {
    // As tall as the tiles, so that the picture is not cut to fit them.
    return makeIcon(std::move(subject),
                    {.size = {380, 640}, .yaw = yaw, .pitch = 14, .margin = 0.08f, .background = kDusk, .outline = 2});
}

/// The bottles of a level of the target yard, set out on a crate for its tile: five in a row, and two more in front
/// at each level after the first, as many as the yard puts on its stand.
void addYardLevelTargets(Object& root, int level) {
    // At 0.11 apart the longest row, five bottles, puts its outer ones at -0.22 and 0.22, inside
    // the crate's half width of 0.25. A wider spacing or a longer row has to be checked against
    // that.
    constexpr float kCrate = 0.5f, kApart = 0.11f;
    addProp(root, "Crate", props::crate(kCrate), sceneryMaterial());
    // One mesh serves the bottles of every tile.
    static const MeshPtr bottle = props::bottleMesh();
    // Lays bottles symmetrically about the middle. The half is taken as a float: four bottles
    // stand at -0.165, -0.055, 0.055 and 0.165, where a whole-number half would push the row to
    // one side. A count of zero adds nothing.
    const auto row = [&](int count, float z) {
        for (int i = 0; i < count; ++i)
            root.addChild("Bottle", {(i - (count - 1) / 2.f) * kApart, kCrate, z}).add<MeshRenderer>(bottle);
    };
    row(5, -0.1f);
    // Level counts from zero here, so the totals are 5, 7 and 9. The captions of the level tiles
    // state these numbers and have to change with them.
    row(2 * level, 0.1f);
}

// A mode's tile before it becomes a widget. The button name does double duty: it names the widget
// and is the message sent to the menu when the tile is pressed.
struct ModeTile {
    const char* button;
    const char* name;
    const char* detail;
    // Fills an empty root with the model to be pictured. It is a function so that the picture code
    // decides when, and under which object, the model is made.
    std::function<void(Object&)> model;
};

// The names here are matched again by exact spelling when the handlers are wired. Two of them
// begin with "Bt" and not "Btn", and must be kept so.
std::vector<ModeTile> modeTiles() {
    return {
        {"BtnChaseMode", "TARGET YARD", "Melons, bottles, bikers and a ring",
         [](Object& root) { addWeapon(root, WeaponModel::Pistol); }},
        {"BtnDriveMode", "COIN RUN", "Beat the clock through every section",
         [](Object& root) { addCar(root, CarKind::Hatchback); }},
        {"BtnShootMode", "PLATE RANGE", "Gold, silver and brown plates pay cash",
         [](Object& root) { addWeapon(root, WeaponModel::AssaultRifle); }},
        {"BtnRaceMode", "CITY RACE", "Three rivals round the ring road",
         [](Object& root) { addCar(root, CarKind::Roadster, kRed); }},
        {"BtFightMode", "PROVING GROUND", "Test guns, launchers and the wall room",
         [](Object& root) { addWeapon(root, WeaponModel::RocketLauncher); }},
        {"BtOpenWorldMode", "OPEN CITY", "The story starts with a call",
         [](Object& root) { addPerson(root, cast::hero(0), "Hero"); }},
        {"BtnStuntMode", "STUNT PARK", "The big ramp, by keyboard",
         [](Object& root) { addCar(root, CarKind::OffRoader, kOrange); }},
    };
}

Builder arrowButton(std::string name, bool left) {
    return iconButton(std::move(name), left ? "chevron-left" : "chevron-right");
}

}  // namespace

void buildClassicMenu() {
    // This menu picks the quality level by the machine's memory, where the game's own goes by the graphics memory.
    Object::create("SystemMemoryManager").add<SystemMemoryManager>();
    // The set comes before any widget, since the handlers and the shop below hold references into
    // it.
    const Garage garage = addGarage();
    const Builder root = canvas("ClassicMenu", kMenuOrder);
    auto& menu = root.attach<MainMenu>();
    // A reference to the component itself, so the handlers may keep it after this function has
    // returned.
    MainMenuCamera& glide = garage.camera->require<MainMenuCamera>();
    // Makes a click handler that sends the camera to a pose. The pose is captured by value,
    // because the handler runs long after the argument has gone; the outer call only builds the
    // handler and moves nothing.
    const auto glideTo = [&glide](Ref<Object> pose) { return [&glide, pose] { glide.target = pose; }; };

    // The way back to the game's own menu.
    const Builder leaving = classicLoadingScreen("LeavingClassic").hidden();
    // The layer starts hidden and is brought up by the back button of the main panel.
    leaving.attach<SceneSwitch>().scene = 1;

    // ---- The main panel ------------------------------------------------------------------------------------------
    const Builder start = column({
                                     button("btnPlay", "PLAY", Style::Primary, "play").size(440, 130).textSize(80),
                                     button("BtnStore", "GARAGE", Style::Secondary, "car").width(440),
                                     button("btnOutfits", "OUTFITS", Style::Secondary, "tshirt-crew").width(440),
                                     button("btnSetting", "SETTINGS", Style::Secondary, "settings").width(440),
                                     button("BtnAchivement", "RECORDS", Style::Secondary, "trophy").width(440),
                                 })
                              .named("MenuStart")
                              .gap(16)
                              .bind(menu.menuStart);
    // The one panel of the canvas that is not hidden at the start. Its column of buttons is bound
    // separately as well, so the menu can handle it apart from the panel around it.
    const Builder main = layer("MainPanel",
                               {
                                   row({backButton("btnLeaveClassic").shows(leaving), logo(110),
                                        badge("CLASSIC", kAccent)})
                                       .gap(28)
                                       .at(kTopLeft, {kEdge, -kEdge}),
                                   cashChip("").bind(menu.moneyText).at(kTopRight, {-kEdge, -kEdge}),
                                   start.at(kBottomRight, {-kEdge - 10, kEdge + 10}),
                                   row({iconButton("btnRateUs", "star"), iconButton("btnMore", "apps"),
                                        iconButton("PP", "shield")})
                                       .gap(18)
                                       .at(kBottomLeft, {kEdge, kEdge}),
                               })
                           .bind(menu.mainMenu);

    // ---- The modes -------------------------------------------------------------------------------------------------
    const Builder modes = page("ModeSelection", "CLASSIC MODES", backButton("BtnbackMode"),
                               {cashChip("").bind(menu.modeselectionMoneyText)})
                              .hidden()
                              .bind(menu.selectionPannel);
    // This page answers to its own selection component, which is told which page to go back to.
    // Its back button is therefore wired here and is missing from the list of names at the end.
    const Builder levels = page("LevelPanel", "TARGET YARD", backButton("btnLevelBack")).hidden();
    auto& levelSelection = levels.attach<LevelSelection>();
    levelSelection.mode = LevelSelection::Mode::Chasing;
    levelSelection.modeSelection = modes.object();
    levels.find("btnLevelBack").onClick(levelSelection, &LevelSelection::BtnBack);

    const Builder tiles = row().named("Tiles").gap(18).at(kCenter, {0, 70});
    // The whole row is scaled, pictures and words together, so sizes given to a tile below appear
    // at about two thirds on screen.
    tiles.object().setLocalScale(Vec3(0.66f));
    for (const ModeTile& mode : modeTiles()) {
        // The picture is rendered from the mode's model here, while the menu is being built.
        const Builder widget = tiles.add(tile(mode.button, tileArt({mode.name, mode.model}), mode.name, mode.detail));
        // Seven tiles share the row, scaled down: on one line their words came out too small to read.
        widget.find("Detail").textSize(40).width(342).height(100);
        // Every mode tile reports its name to the menu; the tests below add what some modes need
        // on top. "BtOpenWorldMode" matches none of them and keeps this handler alone.
        widget.onClick(menu, &MainMenu::BtnClick, std::string(mode.button));
        // A string view, so that the comparisons below look at the text and not at the addresses
        // of two literals.
        const std::string_view name = mode.button;
        // The target yard is the one mode with levels to choose from, so its tile opens the level
        // page and the level is sent from there.
        if (name == "BtnChaseMode") widget.hides(modes).shows(levels);
        if (name == "BtnDriveMode") widget.onClick(menu, &MainMenu::MegaRampBtnClick, 0);
        // These modes have a single level, so its number, zero, is sent straight away.
        if (name == "BtnShootMode" || name == "BtnRaceMode" || name == "BtFightMode" || name == "BtnStuntMode")
            widget.onClick(menu, &MainMenu::LevelBtnClick, 0);
    }
    const Builder cashMode = button("FreeCashMode", "FREE CASH RANGE", Style::Video, "cash");
    // The padlock covers the button's own icon, clear of its words.
    const Builder padlock = lock();
    // The padlock's icon is its first child, so this line depends on how the lock widget is put
    // together.
    Builder(padlock.object().child(0)).at(kMiddleLeft, {34, 0}).size(56);
    cashMode.overlay(padlock.bind(menu.lockFreeCashMode));
    // The menu is given the button as well as the padlock, because the two are bound to different
    // fields.
    menu.freeCashBtn = cashMode.object();
    const Builder quick = row({
                                  button("FreeMode", "FREE YARD", Style::Secondary, "target"),
                                  cashMode,
                                  button("FreeShooting", "FREE RACE", Style::Secondary, "flag-checkered"),
                                  button("PlayPrevious", "PLAY AGAIN", Style::Primary, "replay"),
                              })
                              .gap(22)
                              .at(kBottom, {0, 40});
    modes.with({tiles, quick});
    // Adds to what the menu's dispatcher does for the same button, which is also in the list of
    // names at the end. Here the page is hidden and the camera sent back.
    modes.find("BtnbackMode").hides(modes).onClick(glide, glideTo(garage.mainPose));

    const Builder levelGrid = row().named("Levels").gap(40).at(kCenter);
    constexpr const char* kLevelNames[] = {"5 BOTTLES", "7 BOTTLES", "9 BOTTLES"};
    // The level is counted from zero in the handlers and from one in what the player reads. For
    // level 2 the widget is "Level3", the title "LEVEL 3" and the caption "9 BOTTLES". Buttons and
    // locks are bound in this order, so their place in the lists is the level.
    for (int level = 0; level < 3; ++level) {
        const Builder button =
            tile(fmt::format("Level{}", level + 1),
                 tileArt({"Level", [level](Object& root) { addYardLevelTargets(root, level); }}, 200),
                 fmt::format("LEVEL {}", level + 1), kLevelNames[level])
                .bind(levelSelection.levelButtons);
        // Both components hear of the press with the same number: the page's own selection and the
        // menu.
        button.onClick(levelSelection, &LevelSelection::levelBtnClick, level);
        button.onClick(menu, &MainMenu::LevelBtnClick, level);
        button.overlay(lock().bind(levelSelection.locksImg));
        levelGrid.add(button);
    }
    levels.with({levelGrid, label("Win a level to open the next one.", kBodyStyle).at(kBottom, {0, 60})});

    // ---- The garage ---------------------------------------------------------------------------------------------
    const Builder store = layer("Garage").hidden().bind(menu.storePannel);
    auto& shop = store.attach<ObjectSelection>();
    menu.selection = shop;
    // The shop is given this bare object as its camera. It can be posed freely, while the real
    // camera follows it only as long as it is the glide's target. Starting from a copy of the
    // garage pose leaves that pose itself untouched for the modes page.
    Object& shopView = garage.camera->parent()->addChild("ShopView");
    shopView.setPose(garage.garagePose->pose());
    shop.camera = shopView;
    shop.carCameraRot = garage.carPose;
    shop.gunCameraPose = garage.gunsPose;
    shop.gunsBoard = garage.gunsBoard;
    // Fills one category of the shop and returns its list panel. Either the info or the prices may
    // be empty: cars and guns bring their info, heroes bring prices and take their names from the
    // cast. A span that is not empty needs an entry for every model, since it is read by the
    // model's index without a check.
    const auto carousel = [&](ObjectSelection::Carousel& items, std::string name, const std::vector<Ref<Object>>& models,
                              std::span<const GarageItem> info, std::span<const int> prices, auto step) {
        items.mesh = models;
        const Builder list = column().named(name).gap(10);
        for (std::size_t i = 0; i < models.size(); ++i) {
            // Prices given on their own win over those in the info.
            items.price.push_back(prices.empty() ? info[i].price : prices[i]);
            // Without info the count of videos is the position plus one: 1, 2, 3. The heroes are
            // given their real counts after the call.
            items.targetWatch.push_back(info.empty() ? int(i) + 1 : info[i].videos);
            const std::string title = info.empty() ? std::string(cast::heroName(int(i))) : info[i].name;
            // A row shows an item but takes no click of its own; the choice moves by the arrows
            // below.
            const Builder entry = listRow(name + std::to_string(i), {heading(title).textSize(40)}).width(420);
            // One highlight for each row, bound in row order, so that the one at the chosen index
            // can be lit.
            entry.add(highlight(16).hidden().bind(items.Glow));
            list.add(entry);
        }
        // The left arrow passes 1 and the right one 0, which is easily taken the wrong way round.
        const Builder left = arrowButton(name + "Left", true).onClick(shop, step, 1);
        const Builder right = arrowButton(name + "Right", false).onClick(shop, step, 0);
        items.leftBtn = left.object().require<ui::Button>();
        items.rightBtn = right.object().require<ui::Button>();
        // The three categories are built alike and hidden alike, and the shop reaches each through
        // the panel bound here.
        return panel(name + "Panel", {list, row({left, right}).gap(24)}).hidden().bind(items.scrollView);
    };
    const std::vector<GarageItem> noInfo;
    const Builder vehicleList = carousel(shop.vehicle, "Vehicles", garage.vehicles, kVehicles, {},
                                         &ObjectSelection::VehicleSelectBtn);
    const Builder gunList = carousel(shop.guns, "Guns", garage.guns, kGuns, {}, &ObjectSelection::GunSelectBtn);
    // Just the video counts are read from these entries; the heroes' prices come from their own
    // table above.
    constexpr GarageItem kHeroVideos[] = {{"", 0, 1}, {"", 0, 3}, {"", 0, 4}};
    const Builder heroList =
        carousel(shop.charaters, "Characters", garage.heroes, {}, kHeroPrices, &ObjectSelection::CharaterSelectBtn);
    // Replaces the counts 1, 2, 3 that the helper filled in by 1, 3, 4. The loop runs over the
    // shop's list, so there must be an entry above for every hero.
    for (std::size_t i = 0; i < shop.charaters.targetWatch.size(); ++i) shop.charaters.targetWatch[i] = kHeroVideos[i].videos;

    Builder tabs = row().named("Tabs").gap(14);
    constexpr std::pair<const char*, const char*> kTabs[] = {
        {"btnCar", "CARS"}, {"btnGuns", "GUNS"}, {"btnCharacter", "HEROES"}};
    // A tab sends its name to the shop, in the way the menu's buttons do to the menu. The index
    // ties the highlight to the tab, so cars, guns and heroes stay at 0, 1 and 2.
    for (std::size_t i = 0; i < 3; ++i) {
        const Builder each = tab(kTabs[i].first, kTabs[i].second).onClick(shop, &ObjectSelection::BtnClick,
                                                                          std::string(kTabs[i].first));
        // The tab's first child is its highlighted background, so this too depends on how the
        // widget is built.
        shop.spriteChanger.highlitedBgBtn[i] = each.object().child(0);
        tabs.add(each);
    }
    const Builder buy = row({button("btnBuy", "BUY", Style::Primary, "cart").onClick(shop, &ObjectSelection::Buy),
                             videoButton("btnWatchVideo", "WATCH").onClick(shop, &ObjectSelection::WatchVideoBtn)})
                            .named("BuyPanel")
                            .gap(16)
                            .bind(shop.buyPannel);
    const Builder equip =
        button("btnEquip", "EQUIP", Style::Primary, "check").onClick(shop, &ObjectSelection::Equipped).bind(shop.equippedButton);
    const Builder mark = icon("cash", 56, kAccent).named("PriceMark").bind(shop.priceMark);
    // The amount is kept apart from the cash mark, and the shop has a field for each.
    const Builder priceLine = row({mark, heading("0").bind(shop.g_priceText)});
    const Builder price = panel("PricePanel", {priceLine.gap(12), buy, equip})
                              .hidden()
                              .bind(shop.pricePannel);
    const Builder offline = modal("NoInternetPanel", "NO CONNECTION").hidden().bind(shop.errorPannel);
    offline.with({paragraph("Videos need the internet. Check your connection and try again."),
                  button("btnCancelVideo", "OK", Style::Primary).wayBack().onClick(shop, &ObjectSelection::CancelBtn)});
    // The three lists share one column at the left. They are all hidden when built, so the column
    // is empty until the shop shows one.
    store.with({
        row({backButton("BtnStoreback"), title("GARAGE"), spacer(), tabs, iconButton("BtnHome", "view-grid"),
             cashChip("").bind(shop.moneyText)})
            .named("Header")
            .at(kTop)
            .fillWidth()
            .padding({kEdge, 14, kEdge, 0})
            .gap(28),
        column({vehicleList, gunList, heroList}).at(kMiddleLeft, {kEdge, -30}),
        price.at(kBottomRight, {-kEdge, kEdge}),
        offline,
    });
    // Leaving the garage takes three handlers: the shop closes its own affairs, the camera returns
    // to the main pose and the panels are swapped. The last one keeps the store's builder by
    // value, because the local variable is gone by the time of the click.
    store.find("BtnStoreback")
        .onClick(shop, &ObjectSelection::BackButton)
        .onClick(glide, glideTo(garage.mainPose))
        .onClick(menu, [&menu, store] {
            // Back from the garage always lands on the main panel.
            if (!menu.ismainMenu) menu.mainMenu->show();
            store.object().hide();
        });
    // The target is the shop's movable view and not the fixed garage pose, so that the camera
    // follows as the shop turns to the cars or the guns.
    main.find("BtnStore").onClick(glide, glideTo(shopView));
    // Straight from the garage to the modes.
    store.find("BtnHome").hides(store).shows(modes).onClick(glide, glideTo(garage.garagePose));

    // ---- Outfits ------------------------------------------------------------------------------------------------
    Object& wardrobeSet = garage.camera->parent()->addChild("Wardrobe", {-8, 0, 3}, euler(0, 160, 0));
    // Hidden until the outfits page is opened. The second camera is added under this object, so it
    // is switched on and off along with it.
    wardrobeSet.hide();
    // A bare skeleton; what is seen of the figure is the pieces hung on it below.
    const Person mannequin = addSkeleton(wardrobeSet.addChild("Mannequin"), "Model");
    mannequin.root.add<Animator>(controllerPlaying(clips::idle()));
    auto& chooser = wardrobeSet.add<WardrobeSelection>();
    // Three complete looks that serve as a store of parts. Variant i of any piece is cut from look
    // i, so the player can mix, say, the shoes of the first with the top of the third.
    const std::array<Look, 3> looks{{
        {.hat = Hat::Cap, .top = Top::Hoodie, .extras = {.sunglasses = true}},
        {.hair = Hair::Quiff, .top = Top::Jacket, .bottom = Bottom::Cargo, .shoes = Shoes::Boots,
         .extras = {.mask = true}, .dyes = {.top = kMaroon, .legs = kOlive}},
        {.hair = Hair::Spiky, .hat = Hat::Beanie, .top = Top::Suit, .bottom = Bottom::Shorts, .shoes = Shoes::Plain,
         .dyes = {.top = kGreen, .shoes = kRed}},
    }};
    // Pairs a piece with the list that its variants go into, so one loop can fill all six.
    const std::pair<Piece, std::vector<Ref<Object>>*> parts[] = {
        {Piece::LeftShoe, &chooser.leftShoes}, {Piece::RightShoe, &chooser.rightShoes}, {Piece::Top, &chooser.shirts},
        {Piece::Bottom, &chooser.pents},       {Piece::Head, &chooser.heads},           {Piece::Mask, &chooser.masks}};
    // Adds three variants to each list in the order of the looks. The buttons of the page pass the
    // same index, so button 2 stands for the look at index 1.
    for (const auto& [piece, variants] : parts)
        for (std::size_t i = 0; i < looks.size(); ++i)
            variants->emplace_back(addPiece(mannequin, looks[i], piece, fmt::format("Piece{}", i)));
    // Given the lists after the loop has filled them; set up any earlier, it would receive empty
    // ones.
    auto& upgrades = mannequin.root.add<CharaterUpgradeController>();
    upgrades.skins = chooser.heads;
    upgrades.shirts = chooser.shirts;
    upgrades.pents = chooser.pents;
    // The hero as the save data dresses him: his shirt follows the chosen character.
    const Person dressed = addSkeleton(wardrobeSet.addChild("Dressed", {-1.3f, 0, 0.3f}, euler(0, 20, 0)), "Model");
    dressed.root.add<Animator>(controllerPlaying(clips::idleProud()));
    auto& dresser = wardrobeSet.add<WardrobeCollection>();
    // Builds one group for each kind of piece, with one entry in it for each hero.
    for (const Piece piece : kAllPieces) {
        // Indexed by the piece's number, so the names must stay in the order of the enumeration.
        constexpr const char* kNames[] = {"Heads", "Caps", "Masks", "Glasses", "Shirts", "Pents", "LeftShoes", "RightShoes"};
        WardrobeCollection::Items& entry = dresser.item.emplace_back(WardrobeCollection::Items{kNames[int(piece)], {}});
        for (int i = 0; i < cast::kHeroCount; ++i) {
            // The shirt alone differs from hero to hero. The other pieces are taken from the first
            // look each time, so that every group still has an entry at each hero's index.
            const Look& look = piece == Piece::Top ? kCharacterShirts[std::size_t(i)] : looks[0];
            entry.property.emplace_back(addPiece(dressed, look, piece, fmt::format("Piece{}", i)));
        }
    }
    // A drag turns the view about the mannequin, so that the outfit is seen from every side; the garage's own camera
    // rests meanwhile.
    const Ref<Object> outfitsPose =
        posed(*garage.camera->parent(), "OutfitsPose", {-6.6f, 1.45f, -1.2f}, {-7.1f, 0.95f, 3.1f});
    mannequin.root.parent()->setTag("Player");
    Object& orbitView = wardrobeSet.addChild("WardrobeCamera");
    orbitView.setPose(outfitsPose->pose());
    // The second camera takes over the first one's lens, reach and air, so that changing between
    // them alters the viewpoint and nothing else. Without it the zoom or the fog would jump.
    Camera& garageLens = garage.camera->require<Camera>();
    Camera& orbitLens = orbitView.add<Camera>();
    orbitLens.fieldOfView = garageLens.fieldOfView;
    orbitLens.leastAspect = garageLens.leastAspect;
    orbitLens.farClip = garageLens.farClip;
    orbitLens.shadowRange = garageLens.shadowRange;
    orbitLens.atmosphere = garageLens.atmosphere;
    auto& orbiter = orbitView.add<CameraRotationControl>();
    // The mannequin and the hero at his right both stand left of the parts panel, which takes the screen's right half.
    orbiter.cameraDistance = 4.2f;
    // The sideways offset moves the centre of the view off the mannequin, which leaves room for
    // the panel.
    orbiter.targetOffset = {2.5f, 1.0f, 0};
    // The pitch is held between -15 and 35 degrees, which keeps a drag from swinging the view far
    // under the floor or over the head.
    orbiter.yMinLimit = -15;
    orbiter.yMaxLimit = 35;
    // Makes a handler that switches just the camera component. Its object stays active, so the
    // glide and the listener on it go on working while the other camera draws.
    const auto garageView = [&garageLens](bool on) { return [&garageLens, on] { garageLens.setEnabled(on); }; };
    const Builder outfits = layer("Outfits").hidden();
    // Each button bears a tick while its variant is worn, as the quality buttons of the settings do.
    const auto partRow = [&](std::string_view text, std::string key, void (WardrobeSelection::*select)(int),
                             std::vector<Ref<Object>>& worn) {
        // Starts as an empty row with a caption, to which the loop adds one button for each look.
        const Builder row = namedRow(text, {});
        for (int i = 0; i < int(looks.size()); ++i) {
            // The label counts from one and the handler from zero. Which part changes is decided
            // by the member function passed in, so the five rows share this code.
            const Builder choice =
                button(fmt::format("{}{}", key, i + 1), std::to_string(i + 1)).width(110).onClick(chooser, select, i);
            // The ticks are bound in the order of the variants, so the chooser can light the one
            // at the worn index.
            choice.overlay(icon("check-circle", 40, kGood).named("Worn").at(kTopRight, {6, 6}).hidden().bind(worn));
            row.add(choice);
        }
        return row;
    };
    outfits.with({
        lookArea(),
        row({backButton("btnOutfitsBack").hides(outfits), title("OUTFITS"), spacer()})
            .at(kTop)
            .fillWidth()
            .padding({kEdge, 14, kEdge, 0})
            .gap(28),
        panel("Parts", {partRow("Shoes", "Shoes", &WardrobeSelection::ShoesSelection, chooser.shoesWorn),
                        partRow("Shirt", "Shirt", &WardrobeSelection::ShirtsSelection, chooser.shirtsWorn),
                        partRow("Trousers", "Trousers", &WardrobeSelection::PentsSelection, chooser.pentsWorn),
                        partRow("Head", "Head", &WardrobeSelection::HeadsSelection, chooser.headsWorn),
                        partRow("Mask", "Mask", &WardrobeSelection::MasksSelection, chooser.masksWorn),
                        caption("At the right, your hero in the shirt of the character chosen in the garage.")})
            .width(760)
            .at(kMiddleRight, {-kEdge, -40}),
    });
    // The wardrobe, and its camera with it, is shown before the garage's lens is switched off. The
    // steps are listed so that a camera is there to draw throughout.
    main.find("btnOutfits")
        .hides(main)
        .shows(outfits)
        .onClick(wardrobeSet, &Object::show)
        .onClick(glide, glideTo(outfitsPose))
        .onClick(garageLens, garageView(false));
    // The reverse order for the same reason: the garage's lens comes back on before the wardrobe
    // and its camera are hidden.
    outfits.find("btnOutfitsBack")
        .shows(main)
        .onClick(garageLens, garageView(true))
        .onClick(wardrobeSet, &Object::hide)
        .onClick(glide, glideTo(garage.mainPose));
    outfits.find("btnOutfitsBack").onClick(dresser, &WardrobeCollection::PurchaseDoneForStoreBack);

    // ---- Settings, records and prompts ------------------------------------------------------------------------
    const Builder settings = modal("SettingsPanel", "SETTINGS", 1100).hidden().bind(menu.settingPannel);
    Builder qualityRow = namedRow("Quality", {});
    constexpr std::pair<const char*, const char*> kQualities[] = {
        {"LowQuality", "LOW"}, {"MidQuality", "MID"}, {"HighQuality", "HIGH"}};
    for (std::size_t i = 0; i < 3; ++i) {
        // No handler is added here. The three names are in the list at the end, and the menu tells
        // the qualities apart by them.
        const Builder choice = button(kQualities[i].first, kQualities[i].second).width(170);
        // The tick's index is the quality's place in the table: low 0, mid 1, high 2.
        choice.overlay(icon("check-circle", 44, kGood).at(kTopRight, {6, 6}).hidden().bind(menu.checkBoxImage[i]));
        qualityRow.add(choice);
    }
    const Builder volume = slider("SoundBar", 0, 1, 1).width(520).bind(menu.soundBar);
    // Only the ammunition carried between matches goes; the wallet, the garage and the levels are kept.
    const Builder lostData = modal("LostDataPanel", "CLEAR SAVED AMMO?").hidden().bind(menu.lostDataPannel);
    lostData.with({paragraph("This throws away the ammunition you carry into your next match. Your coins, your garage "
                             "and the levels you have opened stay."),
                   row({button("btnNo", "KEEP", Style::Primary).wayBack(),
                        button("btnYes", "CLEAR", Style::Danger).hides(settings)})});
    // CLEAR AMMO opens the question and deletes nothing itself; the answer travels to the menu
    // through the names "btnYes" and "btnNo".
    settings.with({
        // The level also rounds a dial about the speaker: a short bar beside the slider read as a stray line.
        namedRow("Volume",
                 {volume, ring("VolumeBar", kAccent, 84, 1).bind(menu.Bar).with({icon("volume-high", 40, kAccent)})}),
        qualityRow,
        row({button("btnClearAmmo", "CLEAR AMMO", Style::Danger).shows(lostData),
             button("btnExit", "QUIT GAME", Style::Secondary, "power")})
            .gap(20),
        button("btnBackSetting", "DONE", Style::Primary).wayBack(),
    });

    const Builder records = page("Achievements", "RECORDS", backButton("btnRecordsBack")).hidden().bind(menu.achivement);
    constexpr std::pair<const char*, const char*> kRecords[] = {
        {"Target yard", "Break every bottle and spare the man"},
        {"Coin run", "Reach the finish before the clock runs out"},
        {"Plate range", "Gold 50, silver 20, brown 5"},
        {"City race", "Finish first of four"},
        {"Stunt park", "Fly the big ramp"},
    };
    const Builder recordList = scrollList("RecordsList");
    for (const auto& [name, text] : kRecords) recordList.add(namedRow(name, {caption(text)}));
    // As wide as a row reads comfortably: filling a wide screen put each record a whole screen from its goal.
    records.add(recordList.width(1400).fillHeight());
    // After each drag the list settles with a whole row at its top.
    auto& snapping = recordList.attach<ScrollController>();
    // The scroll view makes its own content object, and that is what has to be moved to settle the
    // list.
    snapping.scrollContant = recordList.get<ui::ScrollView>().content;
    // The resting places are 102 apart: 0, 102, 204, 306 and 408 for the five rows. The step is a
    // fixed number and not measured, so it must be kept equal to the height of a row with its gap.
    for (int row = 0; row < int(std::size(kRecords)); ++row) snapping.itemScroll_Posy.push_back(float(row) * 102);
    // Sends the name of the settings' back button, so the menu treats leaving the records like
    // leaving the settings. For this reason the button's own name is not in the list below.
    records.find("btnRecordsBack").onClick(menu, &MainMenu::BtnClick, std::string("btnBackSetting"));

    const Builder privacy = modal("PrivacyPanel", "PRIVACY").hidden().bind(menu.PrivacyPolicy);
    // Both answers call the menu's own functions directly and do not pass through the dispatcher
    // by name.
    privacy.with({paragraph("The classic modes keep your coins and garage on this device only."),
                  row({button("btnDecline", "DECLINE").bind(menu.ppDeclineBtn).onClick(menu, &MainMenu::Yes),
                       button("btnAcceptPrivacy", "ACCEPT", Style::Primary).onClick(menu, &MainMenu::PricayPolicyAccepted)})});

    // The panels have to hang under the canvas before the search below, which starts at its root.
    root.with({main, modes, levels, store, outfits, settings, records, lostData, privacy, leaving});

    // Every named button goes through the menu's own dispatcher.
    constexpr const char* kNamed[] = {"btnPlay", "BtnHome", "BtnbackMode", "BtnStore", "BtnStoreback", "btnSetting",
                                      "btnBackSetting", "BtnAchivement", "LowQuality", "MidQuality", "HighQuality",
                                      "btnRateUs", "btnMore", "PP", "btnExit", "btnYes", "btnNo", "FreeMode",
                                      "FreeCashMode", "FreeShooting", "PlayPrevious"};
    // A name that is not found is passed over in silence, so a misspelt one leaves its button
    // without the menu's handler and gives no error. The search takes one widget per name, so a
    // name should be used once on this canvas. The text is copied into a string for the handler to
    // keep.
    for (const char* name : kNamed)
        if (Object* button = root.object().findDescendant(name))
            Builder(*button).onClick(menu, &MainMenu::BtnClick, std::string(name));
    // These three come on top of the handlers just added: the dispatcher hears the press, and the
    // panel to open is named here.
    main.find("btnPlay").shows(modes).onClick(glide, glideTo(garage.garagePose));
    main.find("btnSetting").shows(settings);
    main.find("BtnAchivement").shows(records);
}

}  // namespace umber::content
