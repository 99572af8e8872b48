#include "content/clips/animal_clips.h"
#include "content/maps/city/city_layout.h"
#include "content/models/people/cast.h"
#include "content/scenes/gameplay/features.h"
#include "content/templates/city/city_people.h"
#include "content/templates/city/ring_traffic.h"
#include "content/templates/city/road_network.h"
#include "content/templates/city/traffic_cars.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/animation/clip_player.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/core/host/game_controller.h"
#include "game/core/host/mode.h"
#include "game/core/layers.h"
#include "game/player/camera/player_camera.h"
#include "game/player/hud/message_handler.h"
#include "game/vehicles/traffic/ai_contoller.h"
#include "game/vehicles/traffic/create_ai.h"
#include "game/vehicles/traffic/road_network.h"
#include "game/world/ai/city/ai_character_control.h"
#include "game/world/ai/city/creatures.h"
#include "game/world/ai/city/gangs.h"

namespace umber::content {
namespace {

/// How full the streets are.
struct Population {
    int cars, pedestrians, policemen, chaseCars;
    int laneCars;  ///< On the ring road.
};
constexpr Population kPopulation{.cars = 14, .pedestrians = 16, .policemen = 1, .chaseCars = 8, .laneCars = 50};

constexpr CarKind kTrafficKinds[] = {CarKind::Sedan,  CarKind::Hatchback, CarKind::Taxi,    CarKind::Van,
                                     CarKind::Pickup, CarKind::OffRoader, CarKind::Roadster};
constexpr int kStreetFighters = 3;
constexpr float kPedestrianReach = 80;  ///< Metres from the camera at which new people may appear.
constexpr float kCarSpacing = 25;       ///< Metres round a node that must be clear for a new car.
constexpr float kChaseReach = 100;      ///< Metres from the camera at which chase cars may turn up.
constexpr float kSpawnInterval = 1;     ///< Seconds between placements.
constexpr float kGangWakeRadius = 14;   ///< Metres round the gang's yard.
constexpr Vec3 kSentryPost{6, 0, -7};   ///< From the yard's middle, to the sentry who keeps to himself.
constexpr float kSentryNotice = 4;      ///< Metres within which the sentry notices the player.

void addPopulation(const Gameplay& scene) {
    Object& control = *scene.host.AIControl;
    auto& population = control.add<AIContoller>();
    population.showStatus = false;
    population.playerCamera = scene.camera.getInChildren<PlayerCamera>(Search::WithInactive);
    population.maxVehicles = kPopulation.cars;
    population.maxHumans = kPopulation.pedestrians;
    population.maxPoliceMan = kPopulation.policemen;
    population.maxChaseVehicles = kPopulation.chaseCars;
    for (int i = 0; i < kPopulation.cars; ++i)
        population.vehiclesTemplates.push_back(
            trafficCarTemplate(kTrafficKinds[std::size_t(i) % std::size(kTrafficKinds)], i));
    population.vehiclesChaseTemplates = {policeChaseTemplate()};
    for (int look = 0; look < kPopulation.pedestrians; ++look)
        population.humansTemplates.push_back(pedestrianTemplate(look));
    for (int look = 0; look < cast::kPoliceCount; ++look)
        population.policeManTemplate.push_back(policemanTemplate(look, true));

    auto& spawner = scene.camera.add<CreateAI>();
    spawner.nodeMask = LayerMask::of({layers::kRoadNode});
    spawner.createChaseVehicles = true;
    // Close enough that most of those placed stay inside the distance at which people are put away again.
    spawner.humanInstantiateRaduis = kPedestrianReach;
    spawner.vehicleInstantiateRaduis = kCarSpacing;
    spawner.vehicleChaseInstantiateRaduis = kChaseReach;
    spawner.InstantiateTime = kSpawnInterval;
    const CityLayout& plan = cityLayout();
    // People are placed only where they can walk to the park or round the blocks.
    Object& checkPoints = Object::create("CivilianCheckPoints");
    const auto addCheckPoint = [&](Vec3 at) {
        spawner.civilianCheckPoints.emplace_back(checkPoints.addChild("Point", at));
    };
    addCheckPoint(plan.fountain);
    for (std::size_t i = 0; i < plan.blocks.size(); i += std::max<std::size_t>(1, plan.blocks.size() / 4))
        addCheckPoint(plan.blocks[i].pavementLoop()[0]);
}

void addStreetFighters(const Gameplay& scene) {
    const CityLayout& plan = cityLayout();
    for (int i = 0; i < kStreetFighters && i < int(plan.fightingYards.size()); ++i)
        instantiate(fighterTemplate(i), plan.fightingYards[std::size_t(i)], euler(0, float(i) * 120, 0));
    if (int(plan.fightingYards.size()) <= kStreetFighters) return;

    // A gang waits in one yard until the player turns up.
    const Vec3 yard = plan.fightingYards[std::size_t(kStreetFighters)];
    Object& lookout = Object::create("GangYard");
    lookout.setPosition(yard);
    lookout.setLayer(layers::kTrigger);
    lookout.add<SphereCollider>(kGangWakeRadius).setTrigger(true);
    auto& activator = lookout.add<EnemyActivater>();
    const GangGun guns[] = {GangGun::Minigun, GangGun::Laser};
    for (int i = 0; i < 2; ++i) {
        Object& gangster =
            instantiate(gangsterTemplate(i, guns[i]), yard + Vec3{i ? 3.f : -3.f, 0, 2}, euler(0, 180, 0));
        activator.nearObjController.emplace_back(gangster.require<AICharacterControl>());
    }
    // A sentry at the back pays the yard's commotion no mind, and only turns on the player who walks up to him.
    Object& sentry = instantiate(gangsterTemplate(2, GangGun::Minigun), yard + kSentryPost, euler(0, 225, 0));
    sentry.setName("GangSentry");
    Object& notice = sentry.addChild("Notice", {0, 1, 0});
    notice.setLayer(layers::kTrigger);
    notice.add<SphereCollider>(kSentryNotice).setTrigger(true);
    notice.add<ActiveParentEnemy>().parent = sentry.require<AICharacterControl>();
    // Each gangster that goes down is news on the player's feed.
    auto& news = lookout.add<EventsManager>();
    EventsManager::enemyDeath.subscribe(news, [] {
        if (MessageHandler::Instance) MessageHandler::Instance->ShowActivity("GANGSTER DOWN");
    });
    Object& stray = instantiate(strayDogTemplate(), plan.fountain + Vec3{6, 0, 4});
    stray.require<NavmeshController>().player = scene.player;
}

/// A taxi already on its way along the street nearest the start.
void addAutoRunTaxi(const Gameplay& scene, const RoadNetwork& roads) {
    const Ref<Object>* nearest = nullptr;
    for (const Ref<Object>& node : roads.nodes)
        if (!nearest ||
            distance(node->position(), scene.start.position) < distance((*nearest)->position(), scene.start.position))
            nearest = &node;
    if (!nearest) return;
    const Vec3 at = (*nearest)->position();
    Object& taxi = instantiate(autoRunTaxiTemplate((*nearest)->get<Node>()));
    taxi.setPosition({at.x, 0.3f, at.z});
}

/// The player's dog trots round the park.
void walkThePet(const Gameplay& scene) {
    Object* dog = scene.host.MainPet.get();
    if (!dog) return;
    if (auto* still = dog->get<ClipPlayer>()) still->setEnabled(false);
    AnimatorGraph graph;
    graph.addLayer("Base").add("Pace", clips::animalPaces(Animal::Dog, "Speed"));
    dog->add<Animator>(graph.build());
    auto& agent = dog->add<NavAgent>();
    agent.speed = 2;
    agent.radius = 0.3f;
    auto& walker = dog->add<CompanianDogController>();
    const Rect park = cityLayout().park;
    const Vec2 corners[] = {park.min, {park.max.x, park.min.y}, park.max, {park.min.x, park.max.y}};
    Object& route = Object::create("DogRoute");
    for (const Vec2 corner : corners) {
        const Vec2 inset = lerp(park.center(), corner, 0.7f);
        walker.randomPath.emplace_back(route.addChild("Point", {inset.x, city::kKerb, inset.y}));
    }
}

}  // namespace

void addCityLife(const Gameplay& scene) {
    if (scene.map != MapId::City || (scene.match != Match::Missions && scene.match != Match::Zombies)) return;
    const bool traffic = scene.match == Match::Missions;
    for (const Ref<Mode>& mode : scene.host.modes)
        if (mode) mode->istTraffic = traffic;
    Object::create("NearObjects").add<NearObjectController>().areaCenterPoint = scene.player;
    const RoadNetwork roads = addRoadNetwork();
    addPopulation(scene);
    if (traffic) addRingTraffic(scene.player, kPopulation.laneCars);
    if (scene.match == Match::Missions) {
        addStreetFighters(scene);
        addAutoRunTaxi(scene, roads);
        walkThePet(scene);
    }
}

}  // namespace umber::content
