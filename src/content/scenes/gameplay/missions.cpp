#include "content/clips/clip_maker.h"
#include "content/clips/movement_clips.h"
#include "content/clips/riding_clips.h"
#include "content/effects/effects.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/maps/city/city_layout.h"
#include "content/missions/interiors.h"
#include "content/missions/story.h"
#include "content/models/people/cast.h"
#include "content/models/people/person.h"
#include "content/scenes/gameplay/features.h"
#include "content/templates/city/city_people.h"
#include "content/templates/vehicles/vehicle_templates.h"
#include "content/theme/theme.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_events.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics.h"
#include "game/core/layers.h"
#include "game/core/sound/sound_manger.h"
#include "game/player/gadgets/stealth_and_swimming.h"
#include "game/player/hud/game_ui.h"
#include "game/vehicles/boarding/car_components.h"
#include "game/vehicles/traffic/ai_contoller.h"
#include "game/vehicles/traffic/create_ai.h"
#include "game/world/ai/city/ai_character_control.h"
#include "game/world/missions/guide_text.h"
#include "game/world/missions/mission_utilities.h"
#include "game/world/missions/taxi_and_showroom.h"
#include "game/world/modes/level_manager.h"

namespace umber::content {
using namespace theme;
namespace {

using story::Step;
using story::Where;

/// The interiors hang far out over the sea, apart from each other.
constexpr Vec3 kHouseRoom{420, 150, -40}, kGymRoom{420, 150, 0}, kClubRoom{420, 150, 40};
constexpr float kArrivalZ = -2.5f;  ///< Metres from an interior's middle to where the player comes in.
constexpr Vec3 kLookout{14, city::kKerb, -251};  ///< The gang's lookout, with his back to the street.
constexpr float kHintRadius = 5;                 ///< Metres round a hint's spot within which it shows.

struct Showroom {
    CarActivationController& cars;
};

struct MissionKit {
    const Gameplay& scene;
    GuidController& guide;
    FadeInFadeOut& fade;
    ArrowManager& arrow;
    CarActivationController& showroom;
    Interior house, gym, club;
    Ref<CreateAI> police;
    Ref<Object> taxi;  ///< The cab that the fare is to be fetched in.
};

Vec3 onPavement(Vec2 at) {
    return {at.x, city::kKerb, at.y};
}

Vec3 placeOf(const MissionKit& kit, const story::Point& point) {
    const auto inside = [&](const Interior& room) { return room.origin + Vec3(point.at.x, 0, point.at.y); };
    switch (point.where) {
        case Where::House: return inside(kit.house);
        case Where::Gym: return inside(kit.gym);
        case Where::Club: return inside(kit.club);
        default: return onPavement(point.at);
    }
}

Object& pose(Object& parent, std::string name, Vec3 at, float yaw) {
    Object& node = parent.addChild(std::move(name));
    node.setPose(at, euler(0, yaw, 0));
    return node;
}

/// Outside the door that the point leads back out of.
Vec3 doorOf(Venue venue) {
    const Pose door = cityLayout().door(venue);
    return door.position - door.rotation * kForward * 1.5f;
}

// The HUD's parts of the story.

/// Rosa, who speaks the story's lines: head and shoulders of the woman in the bob, painted behind the loading screen.
TexturePtr rosaPortrait() {
    static const TexturePtr picture = [] {
        const Template rosa("Rosa", [](Object& root) { addPerson(root, cast::pedestrian(1)); });
        TexturePtr icon = makeIcon(rosa, {.size = {160, 160}, .yaw = 200, .pitch = 4, .margin = 0,
                                          .frame = Bounds::around({0, 1.55f, 0}, {0.56f, 0.56f, 0.2f})});
        paintAhead(icon);
        return icon;
    }();
    return picture;
}

GuidController& addDialogue(const Hud& hud) {
    auto& guide = Object::create("GuideDialogue").add<GuidController>();
    guide.speakers = story::speakers();
    const Builder skip = button("btnSkip", "SKIP", Style::Secondary, "skip-next").onClick(guide, &GuidController::skipBtn);
    const Builder next = button("btnContinue", "CONTINUE", Style::Primary, "chevron-right")
                             .key(Key::Return)
                             .onClick(guide, &GuidController::ContinueButton);
    const Builder exit = closeButton("btnDialogueExit").onClick(guide, &GuidController::ExitButton);
    const Builder portrait = picture(Sprite(rosaPortrait())).named("Portrait").size(120).shape(kCardShape);
    const Builder dialogue = panel("GuidePanel", {
                                                  row({portrait.bind(guide.portrait),
                                                       column({title(guide.guideName)
                                                                   .textSize(54)
                                                                   .color(kAccent)
                                                                   .bind(guide.speakerName),
                                                               paragraph("").bind(guide.sentence).width(1100)})
                                                           .gap(8)})
                                                      .gap(28),
                                                  row({skip.bind(guide.btnSkip), next.bind(guide.btnContinue)}).gap(20),
                                              })
                              .width(1500)
                              .gap(20)
                              .padding({40, 30, 40, 30})
                              .hidden()
                              .at(kBottom, {0, 40});
    dialogue.add(exit.centeredAt(kTopRight, {-20, -20}));
    hud.screens.add(dialogue).bind(guide.guidPannel);
    guide.mainControl = hud.ui.panels.mainPannel;
    return guide;
}

void setOpacity(Object& object, float opacity) {
    object.require<ui::Group>().opacity = opacity;
}

/// Fades the object's opacity through evenly spaced `values`.
Clip fadeClip(std::string name, float duration, std::vector<float> values, bool loops) {
    AnimationClip clip{.name = std::move(name), .duration = duration, .loops = loops};
    clip.values.push_back({"", setOpacity, std::move(values)});
    return std::make_shared<AnimationClip>(std::move(clip));
}

/// The banner of a point's hint, faded in while the player stands near it.
Object& addHintBanner(const Hud& hud, std::string_view text) {
    const Builder banner =
        hudPlate("TaskHint", {hudText(text, 42).color(kAccent)}).padding({30, 12}).opacity(0).at(kCenter, {0, 190});
    AnimatorGraph graph;
    auto& base = graph.addLayer("Base");
    base.add("Away", fadeClip("Away", 0.3f, {0}, true));
    base.addWhile("PopUp", "Shown", fadeClip("Shown", 0.35f, {0, 0.5f, 1}, false), "Away");
    banner.attach<Animator>(graph.build());
    hud.screens.add(banner);
    return banner.object();
}

/// Where the player comes within `radius` of `at`, the banner says what to do.
void addHint(const Hud& hud, Object& point, Vec3 at, float radius, std::string_view text) {
    Object& zone = point.addChild("HintZone");
    zone.setPosition(at);
    zone.setLayer(layers::kTrigger);
    zone.add<SphereCollider>(radius).setTrigger(true);
    auto& hint = zone.add<CheckForCompleteTask>();
    hint.textAnim = addHintBanner(hud, text).get<Animator>();
}

void addMissionComplete(const Hud& hud) {
    const Builder close = closeButton("btnMissionClose");
    const Builder panel = modal("MissionCompletePanel", "MISSION COMPLETE", close, 860).hidden();
    close.hides(panel);
    auto& complete = panel.attach<MissionComplete>();
    panel.with({
        icon("trophy", 170, kAccent),
        row({picture(cashSprite()).size(60), title("").textSize(64).bind(complete.cashReward)}).gap(12),
        row({picture(symbol(Symbol::Ammo, kAccent)).size(60), title("").textSize(64).bind(complete.ammoReward)}).gap(12),
        row({videoButton("btnDoubleReward", "DOUBLE IT").onClick(complete, &MissionComplete::OnDoubleReward),
             button("btnMissionNext", "NEXT", Style::Primary, "skip-next").key(Key::Return).hides(panel)})
            .gap(20),
    });
    hud.top.add(panel).bind(hud.ui.panels.MissionCompletePanel);
}

FadeInFadeOut& addWhiteScreen(const Hud& hud) {
    auto& fade = Object::create("WhiteScreen").add<FadeInFadeOut>();
    // Clear from the start: the doors' fades end at the same clear white, so it never covers the street.
    hud.top.add(box({.fill = kWhite}).fullScreen().blocksTouches(false).named("WhiteScreen"))
        .bind(fade.whiteScreen);
    fade.whiteScreen->color.a = 0;
    return fade;
}

/// A big chevron over the player's head that swings round to the next point.
ArrowManager& addArrow(Object& player) {
    Object& holder = player.addChild("MissionArrow", {0, 2.75f, 0});
    auto& arrow = holder.add<ArrowManager>();
    Object& turned = holder.addChild("Arrow");
    // Tipped toward the camera, which sees it from behind and above.
    Object& model = turned.addChild("ArrowModel", {}, euler(-35, 0, 0));
    model.setLocalScale(Vec3(0.85f));
    MeshBuilder b;
    b.color(palette::kYellow).box({0, 0, 0.05f}, {0.16f, 0.1f, 0.6f}, 0.03f);
    // The two barbs slant back from the tip.
    b.mirrored([&b] {
        const auto barb = b.at({0.13f, 0, 0.42f}, {0, -40, 0});
        b.box({}, {0.14f, 0.1f, 0.46f}, 0.03f);
    });
    model.add<MeshRenderer>(b.build(), makeMaterial({.emission = palette::kYellow.shaded(0.4f)})).castShadows = false;
    arrow.arrow = turned;
    return arrow;
}

/// Lying down on the flat's bed: the screen goes white and the bed is made when it clears.
void addBedTime(const Hud& hud, const Interior& house, FadeInFadeOut& fade) {
    Object& bed = house.root.addChild("BedSide", {3, 0, 3.5f});
    bed.setLayer(layers::kTrigger);
    bed.add<BoxCollider>(Vec3(2.4f, 2, 3.4f), Vec3(0, 1, 0)).setTrigger(true);
    auto& sleep = bed.add<ScreenManager>();
    sleep.fadeInOut = fade;
    sleep.ObjectOf = {house.root.findChild("Blanket")};
    sleep.ObjectOn = {house.root.findChild("MadeBlanket")};
    const Builder button = actionButton("btnSleep", "hotel", 150)
                               .key(Key::E)
                               .with({actionLabel("SLEEP")})
                               .onClick(sleep, &ScreenManager::FadeIn)
                               .hidden()
                               .centeredAt(kBottomRight, {-560, 470});
    hud.set(MainControls::Player).add(button);
    Ref<Object> shown = button.object();
    sleep.ObjectOf.push_back(shown);
    auto& side = bed.add<TriggerEvents>();
    side.tag = "Player";
    side.entered.subscribe(sleep, [shown] {
        if (shown) shown->show();
    });
    side.exited.subscribe(sleep, [shown] {
        if (shown) shown->hide();
    });
}

// The showroom's forecourt: three cars on the kerb by the showroom, each with a buy point on the pavement.

struct ForSale {
    CarKind kind;
    int price;
    float z;
};
constexpr float kForecourtX = 163.8f;  ///< The row of parked cars in front of the showroom.
/// The price and the buy button stand left of the middle, where the mission's arrow over his head would cross them.
constexpr float kBuyColumn = -440;
constexpr ForSale kForSale[] = {{CarKind::Hatchback, 1200, -38}, {CarKind::Roadster, 2500, -50}, {CarKind::OffRoader, 4000, -62}};

CarActivationController& addShowroom(const Hud& hud) {
    Object& root = Object::create("Showroom");
    auto& cars = root.add<CarActivationController>();
    for (int i = 0; i < int(std::size(kForSale)); ++i) {
        const ForSale& sale = kForSale[i];
        Object& car =
            instantiate(carTemplate(sale.kind, {.paint = std::array{palette::kLime, palette::kRed, palette::kSky}[i]}),
                        {kForecourtX, 0, sale.z}, euler(0, 180, 0));
        // The forecourt's own, which the population never puts away.
        if (auto* clearer = car.get<DestroySceneObject>()) destroyNow(*clearer);
        car.hide();
        cars.AllCars.push_back(car);
        auto* seats = car.get<CarComponents>();
        cars.triggerHandler.push_back(seats ? seats->handleTrigger : Ref<Object>());
        if (seats && seats->handleTrigger) seats->handleTrigger->setName("ForSale" + std::to_string(i) + "Handle");

        Object& stand = root.addChild("Stand", {kForecourtX, 0.01f, sale.z});
        MeshBuilder disc;
        disc.color(palette::kSilver).cylinder({0, 0, 0}, {0, 0.03f, 0}, 3, 24);
        stand.add<MeshRenderer>(disc.build());

        // The buy point is the car's own bay: a low glow round the car, and a zone that reaches onto the pavement, so
        // the price comes up as the player walks along beside the car or round it.
        Object& buy = root.addChild("BuyPoint", {kForecourtX, 0.01f, sale.z});
        buy.add<BoxCollider>(Vec3(7, 2.5f, 7), Vec3(0.9f, 1.25f, 0)).setTrigger(true);
        effects::addMarkerColumn(buy, palette::kGreen, 3.1f, 0.7f);
        buy.addChild("CarSide", {3.6f, city::kKerb, 0});
        auto& store = buy.add<CarStoreManager>();
        store.price = sale.price;
        store.carNum = i;
        store.triggerHandler = cars.triggerHandler.back();
        store.standHardle = stand;
        const Builder price = hudPlate("PricePanel", {row({picture(cashSprite()).size(48), title("").textSize(56).bind(store.priceText)}).gap(10)})
                                  .hidden()
                                  .at(kTop, {kBuyColumn, -170});
        const Builder buyButton = button("btnBuyCar" + std::to_string(i), "BUY CAR", Style::Primary, "cart")
                                      .key(Key::B)
                                      .onClick(store, &CarStoreManager::Buy)
                                      .hidden()
                                      .at(kTop, {kBuyColumn, -270});
        hud.set(MainControls::Player).with({price.bind(store.pricePanel), buyButton.bind(store.btnBuy)});
        cars.ParticleBuy.push_back(buy);
    }
    return cars;
}

// The taxi's fare.

Controller passengerController() {
    AnimatorGraph graph;
    AnimatorLayer& base = graph.addLayer("Base");
    base.add("Idle", clips::idle());
    base.fromAnyTo("Walk").when("walk");
    base.add("Walk", clips::walk()).to("Idle").unless("walk");
    const Stance standing = content::standing();
    const Stance reach = standing.reach(kLeftSide, gripAt({-0.35f, 1, 0.5f}, kForward, kUp)).chest(10, -20);
    const Stance duck = standing.hips({0, -0.35f, 0.1f}, {20, 0, 0}).chest(30).look(20);
    const Clip open = keyedClip("OpenDoor", {{0.f, standing}, {0.5f, reach, Arrival::Settle}, {1.f, reach}});
    const Clip getIn = keyedClip("GetIn", {{0.f, reach}, {0.5f, duck, Arrival::Settle}, {1.f, duck}});
    const Clip sit = clips::sitAtWheel(0, kCarSeating);
    const Clip getOut = keyedClip("GetOut", {{0.f, duck}, {0.6f, reach, Arrival::Settle}, {1.f, standing}});
    const Clip shut = keyedClip("CloseDoor", {{0.f, reach}, {0.6f, standing, Arrival::Settle}, {1.f, standing}});
    const std::pair<int, std::pair<const char*, Clip>> steps[] = {
        {1, {"OpenDoor", open}}, {2, {"GetIn", getIn}}, {3, {"RollDoor", sit}},
        {4, {"Sit", sit}},       {5, {"OutCar", getOut}}, {6, {"CloseDoor", shut}}};
    for (const auto& [status, named] : steps) {
        base.fromAnyTo(named.first).equals("CarStatus", status).fade(0.15f);
        base.add(named.first, named.second);
    }
    return graph.build();
}

AIPassenger& addPassenger(Vec3 at) {
    Object& root = Object::create("Passenger");
    root.setPosition(at);
    root.setRotation(euler(0, 90, 0));
    root.setLayer(layers::kPeople);
    addPerson(root, cast::pedestrian(3));
    auto& animator = root.add<Animator>(passengerController());
    auto& body = root.add<RigidBody>(70.f);
    body.setFrozenRotation(kAllAxes);
    body.setKinematic(true);
    root.add<CapsuleCollider>(0.3f, 1.75f, kUp * 0.875f);
    auto& agent = root.add<NavAgent>();
    agent.speed = 1.6f;
    agent.setEnabled(false);
    auto& passenger = root.add<AIPassenger>();
    passenger.animator = animator;
    passenger.rigidBody = body;
    passenger.navMeshAgent = agent;
    passenger.setEnabled(false);
    return passenger;
}

/// The cab, with the seat, door and handle of its second door and the zone where the fare stops to get in.
Object& addTaxi(Pose where) {
    Object& taxi = instantiate(carTemplate(CarKind::Taxi), where.position, where.rotation);
    taxi.setName("MissionTaxi");
    auto* seats = taxi.get<CarComponents>();
    if (!seats) return taxi;
    if (seats->handleTrigger) seats->handleTrigger->setName("MissionTaxiHandle");
    Object& zone = taxi.addChild("PassengerSitPoint");
    if (seats->handleTrigger2) zone.setPosition(seats->handleTrigger2->position());
    zone.setTag("passengerSitPoint");
    zone.setLayer(layers::kTrigger);
    zone.add<SphereCollider>(0.9f).setTrigger(true);
    if (!taxi.get<DestroySceneObject>()) taxi.add<DestroySceneObject>().isAuto = true;
    return taxi;
}

// The gangsters by the water, and their lookout.

void addGang(Object& point, const story::Point& plan) {
    Object& waves = point.addChild("EnemyWaves");
    auto& fight = waves.add<EnemyWaves>();
    fight.guideText = point;
    fight.enemiesWaves = {{1}, {plan.gangsters - 1}};
    for (int i = 0; i < plan.gangsters; ++i) {
        const Vec3 at = point.position() + Vec3(-8.f + 8 * i, 0, -3.f - (i % 2) * 2);
        Object& gangster = instantiate(gangsterTemplate(i, i == 1 ? GangGun::Laser : GangGun::Minigun), at,
                                       euler(0, 0, 0), &waves);
        gangster.setName("Viper" + std::to_string(i + 1));
        if (auto* brain = gangster.get<AICharacterControl>()) brain->isBatGangster = true;
        if (auto* clearer = gangster.get<DestroySceneObject>()) clearer->isStaticMan = true;
        gangster.hide();
        fight.enemies.push_back(gangster);
    }
}

/// Stands with his back to the street: the one to take down quietly.
void addLookout(Vec3 at) {
    Object& lookout = instantiate(pedestrianTemplate(5), at, euler(0, 180, 0));
    lookout.setName("Lookout");
    // He is no passer-by of the population's, and keeps his post however far the camera goes.
    if (auto* clearer = lookout.get<DestroySceneObject>()) destroyNow(*clearer);
    lookout.show();
    if (auto* brain = lookout.get<AICharacterControl>()) brain->setEnabled(false);
    if (auto* agent = lookout.get<NavAgent>()) agent->setEnabled(false);
    Object& back = lookout.addChild("StealthBack", {0, 1, 0.8f});
    back.setTag("StealthBack");
    back.setLayer(layers::kTaskPoint);
    back.add<SphereCollider>(0.7f).setTrigger(true);
}

// The mission points.

void fitPoint(const MissionKit& kit, GuideText& point, const story::Point& plan, int mission, int total) {
    const Hud& hud = kit.scene.hud;
    point.guidController = kit.guide;
    point.fadeInOut = kit.fade;
    point.arrowManager = kit.arrow;
    point.touchControl = hud.touch;
    point.soundManager = SoundManger::instance;
    point.creatAI = kit.police;
    point.sentenceList = plan.lines;
    point.moneyGive = plan.money;
    point.isMoneyRecieve = plan.money > 0;
    Object& me = point.object();
    const auto outside = [&](Venue venue) {
        return std::vector<Ref<Object>>{pose(me, "Outside", doorOf(venue), toEuler(cityLayout().door(venue).rotation).y + 180)};
    };
    const auto arrival = [&](const Interior& room) {
        return std::vector<Ref<Object>>{pose(me, "Arrival", room.origin + Vec3(0, 0.05f, kArrivalZ), 0)};
    };
    switch (plan.step) {
        case Step::Talk:
        case Step::Money: break;
        case Step::Ammo: point.isAmmoPurchasePoint = true; break;
        case Step::PickUp:
            point.isDialoguePoint = false;
            point.isPassengerPoint = point.isFadeScreen = point.isExitDoor = true;
            point.aiPassenger = addPassenger(me.position() + Vec3(4, city::kKerb, 0));
            point.ride = kit.taxi;
            break;
        case Step::DropOff:
        case Step::Weapons:
            point.isDialoguePoint = false;
            point.isPassengerDrop = plan.step == Step::DropOff;
            point.isWeaoponPickUpPoint = plan.step == Step::Weapons;
            // Only the fade lets the car go again, and its way out hides the point.
            point.isFadeScreen = point.isExitDoor = true;
            break;
        case Step::Shooting:
            point.isDialoguePoint = false;
            point.isShootingPoint = true;
            point.totalEnemyHaveToKill = plan.gangsters;
            addGang(me, plan);
            break;
        case Step::HouseIn:
            point.isDialoguePoint = false;
            point.isDoorPoint = point.isEnterDoor = true;
            point.houseInetrior = kit.house.root;
            point.playerPosition = arrival(kit.house);
            break;
        case Step::HouseOut:
            point.isDialoguePoint = false;
            point.isDoorPoint = point.isExitDoor = true;
            point.houseInetrior = kit.house.root;
            point.playerPosition = outside(Venue::House);
            break;
        case Step::GymIn:
            point.isDialoguePoint = false;
            point.isGymDoor = true;
            point.GymInterior = kit.gym.root;
            point.exercisePoint = arrival(kit.gym);
            break;
        case Step::Bicep:
        case Step::Weights:
        case Step::Running:
            point.isDialoguePoint = false;
            point.isExercisePoint = true;
            point.isBicep = plan.step == Step::Bicep;
            point.isWeight = plan.step == Step::Weights;
            point.isRunning = plan.step == Step::Running;
            point.exercisePoint = {pose(me, "Station", me.position(), 0)};
            break;
        case Step::GymOut:
            point.isDialoguePoint = false;
            point.isGymDoorExit = point.isMainControl = true;
            point.GymInterior = kit.gym.root;
            point.exercisePoint = outside(Venue::Gym);
            break;
        case Step::ClubIn:
            point.isDialoguePoint = false;
            point.isClubePoint = true;
            point.clubInterior = kit.club.root;
            point.exercisePoint = arrival(kit.club);
            break;
        case Step::ClubOut:
            point.isDialoguePoint = false;
            point.isClubePointExit = point.isMainControl = true;
            point.clubInterior = kit.club.root;
            point.exercisePoint = outside(Venue::Club);
            break;
        case Step::Showroom:
            point.isShowRoomPoint = true;
            point.carActivationController = kit.showroom;
            break;
        case Step::End:
        case Step::Last:
            point.isMissionCompleted = true;
            point.isLastMission = plan.step == Step::Last;
            point.LevelIndex = plan.step == Step::Last ? 0 : (mission + 1) % total;
            break;
    }
}

bool byCar(Step step) {
    return step == Step::PickUp || step == Step::DropOff || step == Step::Weapons;
}

GuideText& addPoint(const MissionKit& kit, Object& level, const story::Point& plan, int mission, int index, int total) {
    Object& me = level.addChild("MissionPoint" + std::to_string(mission) + "_" + std::to_string(index), placeOf(kit, plan));
    me.setLayer(layers::kTaskPoint);
    const float radius = byCar(plan.step) ? 4.f : plan.step == Step::Shooting ? 1.f : 1.4f;
    auto& sphere = me.add<SphereCollider>(radius, Vec3(0, 1, 0));
    sphere.setTrigger(true);
    auto& point = me.add<GuideText>();
    point.Id = mission * 100 + index;
    point.pointIndex = mission * 100 + index + 1;
    point.colliderDia = sphere;
    if (plan.step != Step::Shooting) {
        const Color color = plan.step == Step::End || plan.step == Step::Last ? palette::kLime
                            : byCar(plan.step)                                ? palette::kSky
                                                                               : palette::kYellow;
        point.particle = effects::addMarkerColumn(me, color, std::max(1.f, radius * 0.7f), byCar(plan.step) ? 5.f : 3.f);
    }
    fitPoint(kit, point, plan, mission, total);
    // The fight's hint is about its lookout, the first thing that the player meets there.
    if (!plan.hint.empty())
        addHint(kit.scene.hud, me, plan.step == Step::Shooting ? kLookout : me.position(), kHintRadius, plan.hint);
    me.hide();
    return point;
}

/// The closing credits of the story, which type themselves once shown and then go back to the menu. On a card of their
/// own: the last mission's reward panel comes up with them, and through a dimming its title, cash line and buttons
/// stood faintly in and under the words.
Object& addEpilogue(const Hud& hud) {
    const Builder screen = layer("Epilogue").hidden();
    screen.with({box({.fill = Color(0.04f, 0.05f, 0.09f)}).fullScreen(),
                 paragraph(story::kEpilogue).textSize(60).width(1400).centeredAt(kCenter, {0, 0}).named("EpilogueText")});
    hud.top.add(screen);
    auto& typed = screen.attach<GameOvertTextType>();
    typed.txt = screen.find("EpilogueText").object().get<ui::Label>();
    auto& later = screen.attach<SceneSwitch_GP>();
    later.time = 40;  // Should the typing ever stall, the menu still comes.
    return screen.object();
}

/// The sea off the promenade swallows the player or his car; the fountain's basin is a pool that wears him down.
void addWater(SwimmingController* swim) {
    Object& sea = Object::create("SeaWater");
    sea.setPosition({0, city::kSeaLevel - 2.5f, city::kShore - 200});
    sea.setLayer(layers::kWater);
    sea.add<BoxCollider>(Vec3(640, 4, 360)).setTrigger(true);
    sea.add<WaterDeath>();
    Object& pool = Object::create("FountainPool");
    pool.setPosition(cityLayout().fountain);
    pool.setTag("pool");
    pool.setLayer(layers::kTrigger);
    pool.add<BoxCollider>(Vec3(5, 1.2f, 5), Vec3(0, 0.6f, 0)).setTrigger(true);
    // Stepping into the basin starts the swim; leaving it ends it.
    auto& wading = pool.add<TriggerEvents>();
    wading.tag = "Player";
    if (swim) wading.entered.subscribe(*swim, &SwimmingController::SwimngOnVehicle);
}

}  // namespace

void addMissions(const Gameplay& scene) {
    addGadgets(scene);
    const Hud& hud = scene.hud;
    addMissionComplete(hud);
    CarActivationController& showroom = addShowroom(hud);
    MissionKit kit{.scene = scene,
                   .guide = addDialogue(hud),
                   .fade = addWhiteScreen(hud),
                   .arrow = addArrow(scene.player),
                   .showroom = showroom,
                   .house = addHouseInterior(kHouseRoom),
                   .gym = addGymInterior(kGymRoom),
                   .club = addClubInterior(kClubRoom),
                   .police = scene.camera.get<CreateAI>()};
    hud.ui.panels.MissionCompletePanel->require<MissionComplete>().dialogue = kit.guide.guidPannel;
    addBedTime(hud, kit.house, kit.fade);
    for (const Interior* room : {&kit.house, &kit.gym, &kit.club}) room->root.hide();
    // "The yellow one, right there": at the kerb nearest the cab mission's first point. A fixed spot in the list
    // ended up across the city, 225 m from her, once the streets were laid out again.
    const Vec2 cab = story::missions().at(1).points.front().at;
    kit.taxi = addTaxi(freeKerbSpot(scene.start.position, {cab.x, 0, cab.y}));
    // A van stands at the kerb where the cab used to, so the city's traffic keeps the pattern that the police
    // playthrough and the city's benchmark were made with.
    instantiate(carTemplate(CarKind::Van), cityLayout().parkingSpots.at(9).position,
                cityLayout().parkingSpots.at(9).rotation);
    addLookout(kLookout);
    addWater(scene.player.get<SwimmingController>());
    addBuildPlot(cityLayout().fountain + Vec3(0, 0, 14), 180);

    Object& root = Object::create("LevelManager");
    auto& manager = root.add<LevelManager>();
    const auto& missions = story::missions();
    const int total = int(missions.size());
    for (int m = 0; m < total; ++m) {
        const story::Mission& mission = missions[m];
        Object& level = root.addChild(mission.name);
        auto& handle = level.add<LevelHandle>();
        handle.playerPosition = pose(level, "PlayerStart", onPavement(mission.start), mission.startYaw);
        // The story opens where the city's own start is, looking downtown.
        if (m == 0) handle.playerPosition->setPose(cityLayout().playerStart);
        std::vector<Ref<GuideText>> points;
        for (int i = 0; i < int(mission.points.size()); ++i)
            points.push_back(addPoint(kit, level, mission.points[i], m, i, total));
        for (std::size_t i = 0; i + 1 < points.size(); ++i) points[i]->nextPoint = {points[i + 1]->object()};
        if (m == total - 1) points.back()->nextPoint = {addEpilogue(hud)};
        handle.StartPoint = points.front()->object();
        handle.guideText = points.front();
        level.hide();
        manager.levels.push_back(handle);
    }
    scene.run(manager);
}

}  // namespace umber::content
