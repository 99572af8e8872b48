#include "content/effects/effects.h"
#include "content/gadgets/gadget_states.h"
#include "content/models/animals/animal.h"
#include "content/models/gadgets/gadget_models.h"
#include "content/clips/animal_clips.h"
#include "content/scenes/gameplay/features.h"
#include "content/sounds/sounds.h"
#include "content/theme/theme.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "engine/render/picture.h"
#include "engine/ui/button.h"
#include "game/core/layers.h"
#include "game/player/control/third_person_character.h"
#include "game/player/control/third_person_user_control.h"
#include "game/player/gadgets/crafting.h"
#include "game/player/gadgets/glider_controller.h"
#include "game/player/gadgets/rope_throw_controller.h"
#include "game/player/gadgets/stealth_and_swimming.h"
#include "game/player/hud/game_ui.h"

namespace umber::content {
using namespace theme;
namespace {

using Type = GliderController::ControlType;
using enum PlayerControls;

/// What each gadget does; the order is the numbers by which the hub, the dive and the buttons start them.
struct GadgetRow {
    const char* name;
    Type type;
    PowerType power;
    float speed;      ///< Metres a second.
    float maxHeight;  ///< Metres; the glider's only.
};

constexpr GadgetRow kGadgets[] = {
    {"GYROO", Type::Gayro, PowerType::Gayro, 6.5f, 0},
    {"SKATEBOARD", Type::SkateBoard, PowerType::Skateboard, 8, 0},
    {"GLIDER", Type::Glider, PowerType::Glider, 11, 18},
    {"HORSE", Type::Animal, PowerType::Horse, 9.5f, 0},
    {"GLIDER", Type::Glider, PowerType::Glider, 11, 18},
    {"FLYING BIRD", Type::Animal, PowerType::Horse, 9.5f, 0},
};

constexpr float kRopeWidth = 0.035f;

/// Boards laid along the piece's longer side; the ghost is a see-through blue copy.
void addPlanks(Object& root, Vec3 size, bool ghost) {
    static const MeshPtr mesh[2] = {nullptr, nullptr};
    MeshBuilder b;
    const bool wide = size.x >= size.z;
    const float across = wide ? (size.y > size.z ? size.y : size.z) : size.x;
    const int boards = std::max(2, int(across / 0.3f));
    for (int i = 0; i < boards; ++i) {
        const float t = (i + 0.5f) / boards - 0.5f;
        b.color(i % 2 ? palette::kWood : palette::kWood.shaded(0.85f));
        if (size.y > size.z)
            b.box({0, t * size.y, 0}, {size.x, size.y / boards * 0.94f, size.z}, 0.02f);
        else
            b.box({0, 0, t * size.z}, {size.x, size.y, size.z / boards * 0.94f}, 0.02f);
    }
    b.color(palette::kWood.shaded(0.7f)).box({-size.x * 0.45f, 0, 0}, {0.12f, size.y * 1.02f, size.z * 1.02f}, 0.02f);
    b.color(palette::kWood.shaded(0.7f)).box({size.x * 0.45f, 0, 0}, {0.12f, size.y * 1.02f, size.z * 1.02f}, 0.02f);
    (void)mesh;
    Object& look = root.addChild("Planks", {0, size.y > size.z ? 0.f : 0.f, 0});
    MaterialPtr material = ghost ? makeMaterial({.color = Color(0.45f, 0.8f, 1, 0.45f), .shading = Shading::Unlit,
                                                 .blend = Blend::Alpha})
                                 : makeMaterial({});
    look.add<MeshRenderer>(b.build(), material);
}

Ref<Object> node(const GadgetModel& model, Ref<Object> GadgetModel::* part) {
    return model.*part;
}

/// Its own animator, whose paces follow the stick that GliderController hands it.
Object& addHorse(Object& player, ThirdPersonUserControl& foot) {
    Object& horse = addAnimal(player, Animal::Horse);
    horse.setName("RiddenHorse");
    horse.add<Animator>(controllerPlaying(blend("Vertical", {{0, clips::animal(Animal::Horse, clips::Pace::Idle)},
                                                             {0.35f, clips::animal(Animal::Horse, clips::Pace::Walk)},
                                                             {1, clips::animal(Animal::Horse, clips::Pace::Run)}})));
    auto& ride = horse.add<AnimalRide>();
    ride.playerPosition = horse.findDescendant("Saddle");
    Object& dust = effects::addDustPuff(horse);
    dust.hide();
    ride.startParticle = dust;
    auto& neigh = horse.add<AudioSource>();
    neigh.setClip(sound(Sound::Neigh));
    neigh.playsOnEnable = true;
    (void)foot;
    return horse;
}

/// The great bird, with its own wing beats for the stick's paces, a burst of feathers as it comes and its cry.
Object& addBird(Object& player) {
    Object& bird = addRidingBird(player);
    bird.add<Animator>(controllerPlaying(blend("Vertical", {{0, clips::bird(clips::Pace::Idle)},
                                                            {0.35f, clips::bird(clips::Pace::Walk)},
                                                            {1, clips::bird(clips::Pace::Run)}})));
    auto& ride = bird.add<AnimalRide>();
    ride.playerPosition = bird.findDescendant("Saddle");
    Object& feathers = bird.addChild("Feathers", {0, 1.5f, 0});
    effects::addSparkleBurst(feathers, palette::kCream);
    effects::addDustPuff(feathers);
    feathers.hide();
    ride.startParticle = feathers;
    for (const char* tip : {"Wing tip left", "Wing tip right"})
        if (Object* node = bird.findDescendant(tip)) effects::addVapourTrail(*node);
    auto& cry = bird.add<AudioSource>();
    cry.setClip(sound(Sound::Screech));
    cry.playsOnEnable = true;
    return bird;
}

void addGliderControls(const Gameplay& scene) {
    Object& player = scene.player;
    auto& foot = player.require<ThirdPersonUserControl>();
    auto& gadgets = player.add<GliderController>();
    gadgets.animator = player.get<Animator>();
    gadgets.thirdPersonCharacter = player.get<ThirdPersonCharacter>();
    if (auto* lens = scene.camera.getInChildren<Camera>(Search::WithInactive)) gadgets._camera = lens->object();

    const GadgetModel gyro = addGyroScooter(player), board = addSkateboard(player), glider = addGlider(player);
    Object& horse = addHorse(player, foot);
    for (const GadgetModel* model : {&gyro, &board, &glider}) {
        model->root->hide();
        // Each makes its own noise while it is out.
        auto& hum = model->root->add<AudioSource>();
        hum.setClip(sound(model == &glider ? Sound::Wind : Sound::Rolling));
        hum.loops = hum.playsOnEnable = true;
        for (const Ref<Object>& tip : model->wingTips) effects::addVapourTrail(*tip);
    }
    horse.hide();
    Object& bird = addBird(player);
    bird.hide();
    Object& lift = effects::addDustPuff(*glider.root);
    lift.setLocalPosition({0, -1, 0});
    const GadgetModel* models[] = {&gyro, &board, &glider, nullptr, &glider, nullptr};
    for (std::size_t i = 0; i < std::size(kGadgets); ++i) {
        const GadgetRow& row = kGadgets[i];
        GliderController::ControlItems item{.name = row.name, .Type = row.type, .Power = row.power,
                                            .speed = row.speed, .MaxHeight = row.maxHeight};
        if (const GadgetModel* model = models[i]) {
            item.Obj = model->root;
            item.leftFoot = node(*model, &GadgetModel::leftFoot);
            item.rightFoot = node(*model, &GadgetModel::rightFoot);
            item.leftHand = node(*model, &GadgetModel::leftHand);
            item.rightHand = node(*model, &GadgetModel::rightHand);
        } else {
            // The animals: the horse for its own entry, the bird for the flying one.
            Object& animal = row.name == std::string_view("FLYING BIRD") ? bird : horse;
            item.Obj = animal;
            item.leftFoot = animal.findDescendant("Stirrup left");
            item.rightFoot = animal.findDescendant("Stirrup right");
            item.leftHand = animal.findDescendant("Rein left");
            item.rightHand = animal.findDescendant("Rein right");
        }
        gadgets.controls.push_back(item);
    }
}

Template pictured(const char* name, std::function<void(Object&)> build) {
    return {name, std::move(build)};
}

/// The start buttons, up on foot, and a stop button in each gadget's own set.
void addGadgetButtons(const Hud& hud) {
    const auto start = [&](std::string name, std::string_view word, Template model, int id, float pitch = 15) {
        // The buttons come up whenever the player puts his gun away, which is no moment to paint them.
        const TexturePtr icon = makeIcon(std::move(model), {.size = {128, 128}, .pitch = pitch});
        paintAhead(icon);
        const Builder button = actionButton(std::move(name), Sprite(icon), kTouchSize).with({actionLabel(word)});
        return hud.underZone(zones::kRun,
                             button.onClick(hud.ui, [id] { GliderController::Instance->ActiveControl(id); }));
    };
    const auto glider = [](Object& o) { addGlider(o); };
    const auto board = [](Object& o) { addSkateboard(o); };
    const auto gyro = [](Object& o) { addGyroScooter(o); };
    const auto horse = [](Object& o) { addAnimal(o, Animal::Horse); };
    const Builder starts = row({
        // Seen from above: edge on, the wing was a thin line.
        start("btnGlider", "GLIDER", pictured("Glider", glider), 2, 60),
        start("btnSkateboard", "BOARD", pictured("Board", board), 1),
        start("btnGyro", "SCOOTER", pictured("Gyro", gyro), 0),
        start("btnHorse", "HORSE", pictured("Horse", horse), 3),
    });
    hud.showIn({Melee, Weapon}, hud.sideButtons.add(starts.gap(16)));
    for (const PlayerControls set : {Glider, Skateboard, Animal}) {
        hud.set(set).add(actionButton("btnStopGadget", "close-circle", 150)
                             .key(Key::X)
                             .onClick(hud.ui, [] { GliderController::Instance->DeActiveControl(); })
                             .centeredAt(kBottomRight, {-200, 200}));
    }
}

template <class F>
Builder moveButton(const Hud& hud, std::string name, std::string_view iconName, F action) {
    // Nothing that carries the player off belongs in a room, so the interiors put these away with the run button.
    return hud.underZone(zones::kRun, actionButton(std::move(name), iconName, kTouchSize).onClick(hud.ui, action));
}

/// The jump-down button, which the rope shows only while the player clings to a wall, carries the climb button
/// under it, so that the two come and go together.
Builder wallMoves(const Hud& hud, RopeThrowController& rope) {
    RopeThrowController* r = &rope;
    const Builder down = moveButton(hud, "btnJumpDown", "arrow-down-bold", [] {}).bind(rope.jumpToGroundBtn);
    down.add(
        moveButton(hud, "btnMoveUp", "stairs", [r] { r->MoveUp(); }).centeredAt(kBottom, {0, -kTouchSize * 0.5f - 16}));
    return down;
}

/// Metres that the magic beam reaches through open air.
constexpr float kBeamReach = 30;
/// Where each magic throw comes from: the ball from between his palms; the beam from his raised right hand, up where
/// the camera behind him sees it over his shoulder; the area spells on the ground ahead of him.
const Vec3 kMagicPoints[] = {{0, 1.4f, 0.6f}, kBeamHand + Vec3(0, 0.02f, 0.08f), {0, 0.1f, 1.5f}, {0, 0.1f, 1.5f}};

void addBeam(Object& root, Object& effect) {
    auto& beam = root.add<MagicBeam>();
    beam.reach = kBeamReach;
    beam.stoppedBy = layers::kShootable;
    for (const char* name : {"Glow", "Core"}) beam.beams.push_back(effect.findChild(name)->get<LineRenderer>());
    beam.flare = effect.findChild("Flare");
}

void addRope(const Gameplay& scene) {
    Object& player = scene.player;
    auto& rope = player.add<RopeThrowController>();
    if (auto* lens = scene.camera.getInChildren<Camera>(Search::WithInactive)) rope.cam = lens->object();
    rope.layer = LayerMask::of({layers::kBuilding, layers::kClimbable, layers::kPeople}) | layers::kVehicles;
    rope.magicLayer = layers::kShootable;
    rope.throwPoint = player.addChild("RopeHand", {0.3f, 1.45f, 0.3f});
    Object& line = player.addChild("RopeLine");
    rope.lineRender = line.add<LineRenderer>(RibbonStyle{.startWidth = kRopeWidth, .endWidth = kRopeWidth,
                                                         .startColor = palette::kYellow, .endColor = palette::kOrange});
    Object& trails = player.addChild("RopeTrails", {0, 1, 0});
    effects::addSpeedLines(trails);
    rope.Trails = trails;
    Object& fall = player.addChild("FallTrail", {0, 1, 0});
    effects::addVapourTrail(fall);
    fall.hide();
    rope.trailJumpingToGround = fall;
    rope.hitMarker = {"RopeMarker", [](Object& root) { effects::addSparkleBurst(root, palette::kYellow); }};
    Object& hit = player.addChild("RopeHit", {0, 1, 0.4f});
    effects::addMeleeHit(hit);
    hit.hide();
    rope.hitParticle = hit;
    rope.longJumpLandEffect = {"LandingBlast", [](Object& root) { effects::addShockwave(root); }};
    rope.hitDownEffect = {"SlamBlast", [](Object& root) {
                              effects::addShockwave(root);
                              effects::addDustPuff(root);
                          }};
    Object& leap = player.addChild("LeapTrail", {0, 0.2f, 0});
    effects::addVapourTrail(leap);
    leap.hide();
    rope.jumpEffects = {leap};
    const Color magic[] = {palette::kSky, palette::kRed, palette::kPurple, palette::kYellow};
    for (int i = 0; i < 4; ++i) {
        const Color color = magic[i];
        const auto beam = [color](Object& root) { addBeam(root, effects::addMagicLaser(root, color, kBeamReach)); };
        rope.magicParticleEffects.push_back(i == 1 ? Template{"MagicLaser", beam}
                                                    : Template{"Magic", [color, i](Object& root) {
                                                          // The area spells fill the ground round him; a burst of
                                                          // stars at his feet was over before the pose was.
                                                          if (i == 0) effects::addMagicBolt(root, color);
                                                          else effects::addMagicStorm(root, color);
                                                          if (i == 0) root.add<DriftForward>().speed = 18;
                                                      }});
        rope.particlesSpawnPoints.push_back(player.addChild("MagicPoint", kMagicPoints[i]));
    }
    // Where the view is aimed, well ahead of the camera.
    if (rope.cam) rope.lookAtPoint = rope.cam->addChild("MagicAim", {0, 0, 30});
    rope.RopeThrowSnd = sound(Sound::RopeThrow);
    rope.jumpSnd = sound(Sound::Jump);
    rope.jumpEndSnd = sound(Sound::Explosion);
    rope.downHitPoint = player.addChild("SlamPoint", {0, 0, 0.8f});
    rope.downwardRaycaster = player.addChild("LandingPoint");
    rope.longJumpHitChecker = player;
    rope.character = player.require<ThirdPersonUserControl>().currentPlayer;

    const Hud& hud = scene.hud;
    RopeThrowController* r = &rope;
    // Each named under its sign: a line, two arrows, a wand and a bolt said nothing of the moves they start.
    const Builder throwRope = moveButton(hud, "btnRope", "vector-line", [r] { r->ThrowRope(); });
    const Builder longJump = moveButton(hud, "btnLongJump", "arrow-up-bold", [r] { r->LongJump(); });
    const Builder slam = moveButton(hud, "btnSlam", "chevron-double-down", [] {});
    const Builder beam = moveButton(hud, "btnMagic", "auto-fix", [r] { r->LaserOrBallThrow(); });
    const Builder burst = moveButton(hud, "btnAreaMagic", "weather-lightning", [r] { r->AreaMagicThrow(); });
    hud.showIn(
        {Melee, Weapon},
        hud.set(MainControls::Player)
            .add(row({
                         throwRope.with({actionLabel("ROPE")}).bind(rope.RayCasterBtn),
                         wallMoves(hud, rope),
                         longJump.with({actionLabel("LEAP")}).bind(rope.longJumpBtn),
                         slam.with({actionLabel("SLAM")}).bind(rope.hitDownBtn),
                         beam.with({actionLabel("MAGIC")}).bind(rope.laserMAgicBtn),
                         burst.with({actionLabel("BURST")}),
                     })
                     .gap(16)
                     .at(kTopRight, {-kEdge, -272})));
}

void addStealthAndWater(const Gameplay& scene) {
    Object& player = scene.player;
    auto& stealth = player.add<StealthControler>();
    stealth.anim = player.get<Animator>();
    stealth.victamPos = {player.addChild("TakedownHold0", {0.05f, 0, 0.55f}),
                         player.addChild("TakedownHold1", {-0.05f, 0, 0.55f})};
    const Builder button = actionButton("btnStealth", "human", 150)
                               .key(Key::E)
                               .with({actionLabel("TAKE DOWN")})
                               .onClick(stealth, &StealthControler::StealthBtnClick)
                               .centeredAt(kBottomRight, {-560, 470});
    scene.hud.set(MainControls::Player).add(button).bind(stealth.stealthBtn);
    auto& swim = player.add<SwimmingController>();
    swim.animator = player.get<Animator>();
}

/// A wall and a floor of planks, each with its see-through ghost.
void addBuilding(const Gameplay& scene) {
    Object& player = scene.player;
    auto& craft = player.add<CraftingSys>();
    if (auto* lens = scene.camera.getInChildren<Camera>(Search::WithInactive)) craft.maincamera = lens->object();
    craft.distance = 30;
    craft.instpt = Object::create("BuiltPieces");
    const LayerMask ground = LayerMask::of({layers::kDefault, layers::kFixture, layers::kTrigger});
    struct Piece {
        const char* name;
        Vec3 size, offset;
    };
    constexpr Piece kPieces[] = {{"PlankWall", {3, 2.6f, 0.2f}, {0, 1.3f, 0}}, {"PlankFloor", {3, 0.2f, 3}, {0, 0.1f, 0}}};
    for (const Piece& piece : kPieces) {
        const auto build = [piece](Object& root, bool ghost) {
            root.add<Crafted>().offset = piece.offset;
            addPlanks(root, piece.size, ghost);
            if (!ghost) {
                root.setTag("ground");
                root.add<BoxCollider>(piece.size);
                auto& thud = root.add<AudioSource>();
                thud.setClip(sound(Sound::BuildPiece));
                thud.playsOnEnable = true;
            }
        };
        craft.pieces.push_back(Template(piece.name, [build](Object& root) { build(root, false); }));
        Object& ghost = Object::create(std::string(piece.name) + "Ghost");
        build(ghost, true);
        ghost.hide();
        craft.dummymodel.push_back(ghost);
        craft.allmasks.push_back(ground);
    }
    const Hud& hud = scene.hud;
    CraftingSys* c = &craft;
    // Each named, as a grid, a cube and a plus came up over the player with nothing to say which was which.
    const Builder wall = moveButton(hud, "btnWallPiece", "view-grid", [c] { c->SwitchCraftModel(0); });
    const Builder floor = moveButton(hud, "btnFloorPiece", "cube", [c] { c->SwitchCraftModel(1); });
    const Builder place = moveButton(hud, "btnPlace", "plus-box", [c] { c->CreateModel(); });
    const Builder pieces =
        row({wall.with({actionLabel("WALL")}), floor.with({actionLabel("FLOOR")}), place.with({actionLabel("PLACE")})})
            .gap(16)
            .hidden()
            .at(kTopRight, {-kEdge - 400, -394});
    Ref<Object> shownRef = pieces.object();
    // The pieces' buttons are there for as long as the building is: a press with the wood used up ends it, and
    // left up, they placed nothing.
    pieces.find("btnPlace").onClick(hud.ui, [c, shownRef] {
        if (!c->crafting && shownRef) shownRef->hide();
    });
    hud.set(MainControls::Player).add(pieces);
    const Builder build = moveButton(hud, "btnBuild", "wrench", [c, shownRef] {
        c->SwitchCraft();
        if (shownRef) shownRef->setActive(c->crafting);
        if (!c->crafting) return;
        c->SwitchCraftModel(c->current);
    });
    hud.showIn({Melee, Weapon}, hud.sideButtons.add(build.with({actionLabel("BUILD")})));
}

/// A see-through outline of a wall, where a wall piece snaps into place.
void addWallSlot(Object& plot, std::string name, Vec3 at, float yaw) {
    Object& slot = plot.addChild(std::move(name), at, euler(0, yaw, 0));
    slot.setTag("WallData");
    slot.setLayer(layers::kTrigger);
    slot.add<BoxCollider>(Vec3(3, 2.6f, 0.5f), Vec3(0, 1.3f, 0)).setTrigger(true);
    slot.add<DataHolder>().data = slot.addChild("WallPose", {0, 1.3f, 0});
    MeshBuilder b;
    b.color(Color(1, 0.85f, 0.3f, 1));
    for (const float x : {-1.45f, 1.45f}) b.box({x, 1.3f, 0}, {0.1f, 2.6f, 0.1f}, 0.02f);
    for (const float y : {0.05f, 2.55f}) b.box({0, y, 0}, {3, 0.1f, 0.1f}, 0.02f);
    slot.add<MeshRenderer>(b.build(), makeMaterial({.shading = Shading::Unlit})).castShadows = false;
    Object& pane = slot.addChild("Pane", {0, 1.3f, 0});
    MeshBuilder glass;
    glass.color(Color(1, 0.85f, 0.3f, 0.22f)).box({}, {2.9f, 2.5f, 0.04f}, 0);
    pane.add<MeshRenderer>(glass.build(), makeMaterial({.shading = Shading::Unlit, .blend = Blend::Alpha}))
        .castShadows = false;
}

}  // namespace

void addBuildPlot(Vec3 at, float yaw) {
    Object& plot = Object::create("BuildPlot");
    plot.setPose(at, euler(0, yaw, 0));
    // A floor of planks to build on, and three walls of a shed marked out round it, open at the front.
    Object& floor = plot.addChild("PlotFloor", {0, 0.1f, 0});
    floor.setTag("ground");
    floor.add<BoxCollider>(Vec3(3, 0.2f, 3));
    addPlanks(floor, {3, 0.2f, 3}, false);
    addWallSlot(plot, "WallSlotBack", {0, 0.2f, 1.5f}, 0);
    addWallSlot(plot, "WallSlotLeft", {-1.5f, 0.2f, 0}, 90);
    addWallSlot(plot, "WallSlotRight", {1.5f, 0.2f, 0}, 90);
}

void addDiveGadgets(const Gameplay& scene) {
    addGliderControls(scene);
}

void addGadgets(const Gameplay& scene) {
    addGliderControls(scene);
    addGadgetButtons(scene.hud);
    addRope(scene);
    addStealthAndWater(scene);
    addBuilding(scene);
}

}  // namespace umber::content
