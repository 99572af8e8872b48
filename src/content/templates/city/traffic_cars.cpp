#include "content/templates/city/traffic_cars.h"

#include "content/clips/node_clip.h"
#include "content/effects/effects.h"
#include "content/sounds/sounds.h"
#include "content/templates/city/city_people.h"
#include "content/templates/vehicles/vehicle_templates.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/core/layers.h"
#include "game/vehicles/traffic/ai_contoller.h"
#include "game/vehicles/traffic/ai_vehicle.h"
#include "game/vehicles/traffic/police_car.h"
#include "game/vehicles/traffic/road_network.h"

namespace umber::content {
namespace {

/// What the sensors see: people, other vehicles, walls and the posts, trees and benches along the kerb, but not the
/// road. A car blind to a lamp post that it had swerved toward pressed on into it for good.
constexpr LayerMask kSensed = LayerMask::of({layers::kPlayer, layers::kVehicle, layers::kBuilding, layers::kFixture});

Template explosionTemplate() {
    return {"CarExplosion", [](Object& root) {
                effects::addExplosion(root);
                auto& bang = root.add<AudioSource>();
                bang.spatial = true;
                bang.setClip(sound(Sound::Explosion));
                bang.playsOnEnable = true;
            }};
}

/// Sensors, horn, damage effects and the bumper that knocks people down.
AIVehicle& fitForTraffic(Object& root, const CarModel& model) {
    auto& brain = root.require<AIVehicle>();
    const Bounds& hull = model.hull.front();
    Object& sensors = root.addChild("RaycastPoint", {0, hull.min.y + 0.45f * hull.size().y, hull.max.z + 0.05f});
    brain.raycastPoint = sensors;
    brain.layerMask = kSensed;
    brain.nextNodeDistance = 10;
    brain.steerSpeed = 1.5f;
    auto& horn = root.addChild("Horn").add<AudioSource>();
    horn.spatial = true;
    horn.setClip(sound(Sound::Horn));
    brain.horn = horn;
    brain.explosion = explosionTemplate();
    Object& bonnet = model.bonnet ? *model.bonnet : root;
    brain.Smoke = effects::addSmoke(bonnet);
    brain.Smoke->hide();
    brain.fire = effects::addFire(bonnet);
    brain.fire->hide();
    // Whoever this touches while it moves is run over.
    Object& bumper = root.addChild("Bumper", {0, hull.center().y, hull.max.z - 0.3f});
    bumper.setLayer(layers::kCarBumper);
    bumper.add<BoxCollider>(Vec3{hull.size().x + 0.2f, hull.size().y, 1}).setTrigger(true);
    // The car's other triggers too pass over the streets unseen by them.
    if (Object* marker = root.findChild("vehicle_collider")) marker->setLayer(layers::kCarTrigger);
    for (const Ref<Object>& handle : {model.entry, model.secondEntry})
        if (handle) handle->setLayer(layers::kCarTrigger);
    return brain;
}

/// The driver's door swings open, for the policeman to get out.
Ref<Animator> addDoorAnimator(const CarModel& model) {
    if (!model.door || !model.door->parent()) return nullptr;
    Object& hinge = *model.door->parent();
    AnimatorGraph graph;
    graph.addLayer("Door").add("Open",
                               NodeClip("Open", 0.6f).turn(model.door->name(), {{0, {}}, {0.6f, {0, 70, 0}}}).once());
    auto& animator = hinge.add<Animator>(graph.build());
    animator.setEnabled(false);
    return animator;
}

}  // namespace

Template trafficCarTemplate(CarKind kind, int number) {
    return {fmt::format("Traffic{}{}", nameOf(kind), number), [kind, number](Object& root) {
                constexpr Color kPaints[] = {{0.85f, 0.2f, 0.18f}, {0.18f, 0.42f, 0.8f}, {0.95f, 0.95f, 0.92f},
                                             {0.2f, 0.62f, 0.35f}, {0.95f, 0.7f, 0.15f}, {0.3f, 0.3f, 0.34f}};
                std::optional<Color> paint;
                if (kind != CarKind::Taxi && number >= 7) paint = kPaints[std::size_t(number) % std::size(kPaints)];
                const CarModel model =
                    buildCar(root, kind, {.physics = CarPhysics::Direct, .status = VehicleStatus::AI, .paint = paint});
                fitForTraffic(root, model);
                // Apart from the parked cars' handles, so that a passing car can be told from them.
                if (model.entry) model.entry->setName("TrafficHandle");
                root.add<DestroySceneObject>().vehicle = true;
                root.hide();
            }};
}

Template autoRunTaxiTemplate(Ref<Node> start) {
    return {"AutoRunTaxi", [start](Object& root) {
                const CarModel model =
                    buildCar(root, CarKind::Taxi, {.physics = CarPhysics::Direct, .status = VehicleStatus::AI});
                auto& starter = root.add<AutoRunCar>();
                starter.AIVehicleScript = fitForTraffic(root, model);
                starter.CurrentNode = start;
                root.add<DestroySceneObject>().isAuto = true;
            }};
}

Template policeChaseTemplate() {
    return {"PoliceChase", [](Object& root) {
                const CarModel model = buildCar(root, CarKind::Police,
                                                {.physics = CarPhysics::Gearbox, .status = VehicleStatus::ChasePlayer});
                AIVehicle& brain = fitForTraffic(root, model);
                brain.forwardSpeed = 1;
                auto& handler = root.add<PoliceManHandlerInCar>();
                handler.doorAnim = addDoorAnimator(model);
                handler.policeMan = policemanTemplate(0, false);
                Object& exit = model.entry ? *model.entry : root;
                handler.spownPoint = exit.addChild("PolicemanOut", {-0.6f, 0, 0});
                root.add<DestroySceneObject>().PoliceChase = true;
            }};
}

}  // namespace umber::content
