#include "content/effects/effects.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/maps/city/city_layout.h"
#include "content/maps/island/island_layout.h"
#include "content/maps/set_pieces.h"
#include "content/models/weapons/small_model.h"
#include "content/scenes/gameplay/features.h"
#include "content/sounds/sounds.h"
#include "content/templates/player/player.h"
#include "content/templates/vehicles/vehicle_templates.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/nav.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/text_3d.h"
#include "game/core/layers.h"
#include "game/core/state/global_constant.h"
#include "game/player/control/third_person_character.h"
#include "game/player/control/third_person_user_control.h"
#include "game/player/hud/game_ui.h"
#include "game/vehicles/boarding/bike_animation.h"
#include "game/vehicles/boarding/drive_vehicle.h"
#include "game/vehicles/driving/helicopter.h"
#include "game/vehicles/driving/route_line.h"
#include "game/vehicles/driving/skidmarks.h"

namespace umber::content {
namespace {

/// What stands where, by the spot's place in the list of the nearest parking spots.
struct Parked {
    enum Kind { Car, Bike } kind;
    int model;
    CarPhysics physics = CarPhysics::Gearbox;
};

constexpr Parked kCityKerb[] = {
    {Parked::Car, int(CarKind::Sedan)},
    {Parked::Bike, int(BikeKind::SportsBike)},
    {Parked::Car, int(CarKind::Hatchback), CarPhysics::Direct},
    {Parked::Bike, int(BikeKind::Bicycle)},
    {Parked::Car, int(CarKind::Roadster)},
    {Parked::Bike, int(BikeKind::Cruiser)},
    {Parked::Car, int(CarKind::Taxi)},
};

/// The rings of the helicopter's course, from its pad: metres east, up and north. They clear the roofs between.
constexpr Vec3 kRings[] = {{0, 37, 70}, {0, 34, 140}, {0, 33, 210}};
/// Metres across a ring, and of the trigger in its middle.
constexpr float kRingRadius = 7, kRingGate = 6.5f;

/// Metres from one parked vehicle to the next at the kerb.
constexpr float kParkingGap = 9;

/// Metres between the nitro cans down the lane ahead of a gentle car, and from its kerb into the lane.
constexpr float kNitroSpacing = 18, kNitroLane = 4.2f;

/// Metres along the resort's road between two parked vehicles, and from its middle to where they stand.
constexpr float kResortSpacing = 16, kKerbSide = 2.8f;

Object& place(const Template& source, const Pose& pose) {
    return instantiate(source, pose.position, pose.rotation);
}

Template templateOf(const Parked& parked) {
    if (parked.kind == Parked::Bike) return bikeTemplate(BikeKind(parked.model));
    return carTemplate(CarKind(parked.model), {.physics = parked.physics});
}

constexpr float kPlayerObstacle = 0.5f;  ///< Metres round the player that walkers keep clear of.

void fitPlayer(Object& player) {
    auto& drive = player.add<DriveVehicle>();
    // People on the pavement step round the player on foot; in a seat he is the car's to avoid.
    auto& obstacle = player.add<NavObstacle>();
    obstacle.radius = kPlayerObstacle;
    drive.characterComponents = {.myRigidbody = player.get<RigidBody>(),
                                 .myCollider = player.get<CapsuleCollider>(),
                                 .myNavMeshObstacle = obstacle,
                                 .myThirdPersonCharacter = player.get<ThirdPersonCharacter>(),
                                 .myThirdPersonUserControl = player.get<ThirdPersonUserControl>()};
    for (auto [name, clip, source] : {std::tuple{"DoorOpen", Sound::DoorOpen, &drive.doorOpen},
                                      std::tuple{"DoorClose", Sound::DoorClose, &drive.doorClose}}) {
        auto& audio = player.addChild(name).add<AudioSource>();
        audio.setClip(sound(clip));
        *source = audio;
    }
    player.add<BikeAnimation>().setEnabled(false);
    // Seated, his own collider is off; this one still meets the points of the hub's vehicle tasks.
    Object& probe = player.addChild("TaskProbe", kUp * 0.9f);
    probe.setLayer(layers::kTaskProbe);
    probe.add<SphereCollider>(0.4f).setTrigger(true);
}

void addSkidmarks() {
    Object& marks = Object::create("Skidmarks");
    // A mark's strength is half its wheel's sideways slip, which is seldom above 0.3 in a hard corner on a city
    // street, so the tread is drawn four times as strong as the strength it is given.
    static const MaterialPtr kTread = [] {
        auto tread = std::make_shared<Material>(*effects::skidMarkMaterial());
        tread->color = kWhite.withAlpha(4);
        return tread;
    }();
    marks.add<MeshRenderer>(makeMesh(), kTread).castShadows = false;
    marks.add<Skidmarks>();
}

/// A level slab over the painted pad, so that the helicopter knows that it stands on the ground.
HelicopterController& addHelicopterOnPad(Vec3 pad, float yaw) {
    Object& slab = Object::create("HeliPad");
    slab.setPosition(pad);
    slab.setTag("ground");
    slab.add<BoxCollider>(Vec3(14, 0.1f, 14), Vec3(0, -0.04f, 0));
    return place(helicopterTemplate(), {pad + kUp * 0.02f, euler(0, yaw, 0)}).require<HelicopterController>();
}

void modelRing(MeshBuilder& m) {
    m.color(palette::kGold).torus({}, kForward, kRingRadius, 0.45f, 28, 8);
}

void modelArrow(MeshBuilder& m) {
    m.color(palette::kLime).cone({0, 0, -0.6f}, {0, 0, 0.9f}, 0.45f, 0, 8);
    m.color(palette::kLime).cylinder({0, 0, -1.4f}, {0, 0, -0.6f}, 0.18f, 8);
}

/// Three rings to fly through in turn, an arrow over the helicopter that points at the next, and a pointer that
/// tells how far the pad is. Returns the pad's mark.
Object& addRingCourse(Vec3 pad, HelicopterController& heli) {
    auto& course = Object::create("RingCourse").add<CheckpointController>();
    for (int i = 0; i < int(std::size(kRings)); ++i) {
        Object& ring = Object::create("Ring" + std::to_string(i + 1));
        ring.setPosition(pad + kRings[i]);
        addSmallModel(ring, "Hoop", modelRing);
        ring.setLayer(layers::kTrigger);
        ring.add<SphereCollider>(kRingGate).setTrigger(true);
        course.CheckpointsList.emplace_back(ring.add<Checkpoint>());
        ring.hide();
    }
    Object& arrow = heli.object().addChild("CourseArrow", {0, 3.4f, 1});
    addSmallModel(arrow, "Arrow", modelArrow);
    course.Arrow = arrow.add<LookAtArrow>();

    Object& home = Object::create("HeliPadMark");
    home.setPosition(pad);
    // Off to the left of the cabin, below the rotor: the view from behind looks over the top of the helicopter at the
    // next ring, the arrow to it stands there, and the pointer over the cabin hid both. The right is the controls'.
    Object& pointer = heli.object().addChild("HomePointer", {-2.8f, 0.6f, 0.4f});
    Object& needle = pointer.addChild("Needle");
    addSmallModel(needle, "Arrow", modelArrow).setLocalScale(Vec3(0.5f));
    auto& indicator = needle.add<Indicator>();
    // Over the needle, which turns to the pad.
    auto& distance = pointer.addChild("HomeDistance", {0, 0.9f, 0}).add<Text3D>("", 1.1f);
    distance.facesCamera = true;
    distance.color = palette::kLime;
    indicator.distanceText = distance;
    heli.indicator = indicator;
    heli.homePointer = pointer;
    heli.ShowIndicator(home, true);
    return home;
}

/// Two cans down the lane ahead of a gentle car: one of each kind.
void placeNitroAhead(const Pose& spot) {
    const Vec3 ahead = spot.rotation * kForward, lane = spot.rotation * -kRight * kNitroLane;
    place(nitroTemplate(false), {spot.position + ahead * kNitroSpacing + lane, spot.rotation});
    place(nitroTemplate(true), {spot.position + ahead * (2 * kNitroSpacing) + lane, spot.rotation});
}

/// A line over the pavements from the player to `target`, which he can follow on foot. It is up only while he is.
void addRouteLine(const Gameplay& scene, Object& target) {
    Object& holder = scene.player.addChild("Route");
    scene.hud.showIn({MainControls::Player}, holder);
    Object& from = holder.addChild("RouteStart");
    auto& route = from.add<DrawMapPathDemo>();
    route.Target = target;
    Object& drawn = from.addChild("RouteLine");
    auto& line = drawn.add<LineRenderer>(RibbonStyle{.startWidth = 0.35f,
                                                     .endWidth = 0.35f,
                                                     .startColor = palette::kYellow.withAlpha(0.8f),
                                                     .endColor = palette::kYellow.withAlpha(0.5f)});
    line.castShadows = false;
    route.line = line;
}

void addCityVehicles(const Gameplay& scene) {
    const CityLayout& city = cityLayout();
    const std::vector<Pose> taken = cityKerbSpots(scene.start.position);
    for (std::size_t i = 0; i < taken.size(); ++i) {
        place(templateOf(kCityKerb[i]), taken[i]);
        if (kCityKerb[i].physics == CarPhysics::Direct) placeNitroAhead(taken[i]);
    }
    const Vec3 lot = {city.openLot.center().x, city.helipad.y, city.openLot.center().y};
    addTankCrush(place(carTemplate(CarKind::Tank), {lot, euler(0, 90, 0)}));
    place(carTemplate(CarKind::Police), {lot + Vec3(0, 0, 8), euler(0, 90, 0)});
    // A pickup waits on the garage's apron, nose to the shutter.
    const Pose garage = cityGarage();
    place(carTemplate(CarKind::Pickup), {garage.transformPoint({0, 0.02f, 16}), garage.rotation * euler(0, 180, 0)});
    Object& pad = addRingCourse(city.helipad, addHelicopterOnPad(city.helipad, 0));
    addRouteLine(scene, pad);
    addRobotCar(scene);
}

void addResortVehicles() {
    const Resort& resort = islandLayout().resort;
    const Parked kResort[] = {{Parked::Car, int(CarKind::OffRoader)},
                              {Parked::Bike, int(BikeKind::SportsBike)},
                              {Parked::Car, int(CarKind::Pickup), CarPhysics::Direct},
                              {Parked::Bike, int(BikeKind::Bicycle)},
                              {Parked::Car, int(CarKind::Roadster)}};
    const std::vector<Vec3>& road = resort.roadLoop;
    std::size_t placed = 0;
    float travelled = kResortSpacing;
    for (std::size_t i = 0; i + 1 < road.size() && placed < std::size(kResort); ++i) {
        const Vec3 way = road[i + 1] - road[i];
        travelled += length(way);
        if (travelled < kResortSpacing) continue;
        travelled = 0;
        const Vec3 kerb = road[i] + normalized(cross(kUp, way)) * kKerbSide;
        const Pose spot{kerb, euler(0, yawOf(way), 0)};
        if (kResort[placed].physics == CarPhysics::Direct) placeNitroAhead(spot);
        place(templateOf(kResort[placed++]), spot);
    }
    place(bikeTemplate(BikeKind::Boat), resort.boatStart);
    addHelicopterOnPad(resort.helipad, 180);
}

}  // namespace

std::vector<Pose> cityKerbSpots(Vec3 start) {
    std::vector<Pose> spots = cityLayout().parkingSpots;
    std::ranges::sort(spots, {}, [&](const Pose& spot) { return length(spot.position - start); });
    // Every other spot at most, so that each can pull out from the kerb.
    std::vector<Pose> taken;
    for (const Pose& spot : spots) {
        if (taken.size() == std::size(kCityKerb)) break;
        const auto near = [&](const Pose& other) { return length(other.position - spot.position) < kParkingGap; };
        if (std::ranges::none_of(taken, near)) taken.push_back(spot);
    }
    return taken;
}

Pose freeKerbSpot(Vec3 start, Vec3 near) {
    const std::vector<Pose> taken = cityKerbSpots(start);
    std::vector<Pose> spots = cityLayout().parkingSpots;
    std::ranges::sort(spots, {}, [&](const Pose& spot) { return length(spot.position - near); });
    for (const Pose& spot : spots) {
        const auto blocks = [&](const Pose& car) { return length(car.position - spot.position) < kParkingGap; };
        if (std::ranges::none_of(taken, blocks)) return spot;
    }
    return spots.front();
}

void addVehicles(const Gameplay& scene) {
    fitPlayer(scene.player);
    addSkidmarks();
    switch (scene.match) {
        case Match::Missions: addCityVehicles(scene); break;
        case Match::Royale:
        case Match::Hub: addResortVehicles(); break;
        default: break;
    }
}

}  // namespace umber::content
