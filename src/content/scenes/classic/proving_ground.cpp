/*
 * Builds a practice area just ahead of the player's start and adds its buttons and panels to the
 * HUD of the running scene. addProvingGround poses one root and hangs the pick-up pad, the scarred
 * target, the desk guns and the winch from it, while the wall room and the turret get roots of
 * their own. The winch, the room and the desk each follow one pattern: a hidden layer of controls,
 * a button that opens it, and one closure taking a bool that swaps control, HUD and, for the last
 * two, camera. Those closures are copied into the click handlers and run long after the building
 * is done.
 */
#include <fmt/core.h>

#include "content/effects/effects.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/models/props/prop.h"
#include "content/models/props/yard_goods.h"
#include "content/clips/node_clip.h"
#include "content/models/weapons/weapon_models.h"
#include "content/sounds/sounds.h"
#include "content/scenes/classic/classic_levels.h"
#include "content/scenes/gameplay/gameplay.h"
#include "content/templates/player/test_range.h"
#include "content/theme/theme.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/line_renderer.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/core/props/prop_motions.h"
#include "game/core/state/global_constant.h"
#include "game/player/control/third_person_user_control.h"
#include "game/player/hud/game_ui.h"
#include "game/player/moves/wall_walker.h"
#include "game/player/gadgets/rope_winch.h"
#include "game/player/pickups/weapon_pickups.h"

namespace umber::content {
using namespace theme;
using namespace palette;
namespace {

/// A closed room, well away from the yard, in which every wall can be walked on.
Prop wallRoom() {
    PropBuilder p;
    // Walls are centred 6 out from the middle and 0.4 thick, so their inner faces lie at 5.8 and
    // the walkable floor is 11.6 across. Anything placed in the room has to stay within that and
    // below 8.
    constexpr float kSide = 12, kHeight = 8;
    p.solidBlock(kSlate, {0, -0.4f, 0}, {kSide, 0.4f, kSide});
    p.solidBlock(palette::kSteel.shaded(0.9f), {0, kHeight, 0}, {kSide, 0.4f, kSide});
    p.solidBlock(kTeal, {kSide / 2, 0, 0}, {0.4f, kHeight, kSide}).solidBlock(kTeal, {-kSide / 2, 0, 0}, {0.4f, kHeight, kSide});
    p.solidBlock(kSky, {0, 0, kSide / 2}, {kSide, kHeight, 0.4f}).solidBlock(kSky, {0, 0, -kSide / 2}, {kSide, kHeight, 0.4f});
    // Five stripes at x = -4.4, -2.2, 0, 2.2 and 4.4, lifted 0.01 off the floor so that the two
    // surfaces don't flicker through each other. They give the eye something to judge movement by.
    for (int i = -2; i <= 2; ++i) p.body.color(kYellow).tile({i * 2.2f, 0.01f, 0}, {0.3f, 11});
    return p.build();
}

// An orange box with a pale band on its +Z face, which shows which way the walker is heading. The
// box ends at z = 0.25 and the band reaches 0.28, so it stands 0.03 proud.
MeshPtr walkerMesh() {
    MeshBuilder b;
    b.color(kOrange).box({}, {0.7f, 1, 0.5f}, 0.06f).color(kSnow).box({0, 0.25f, 0.26f}, {0.5f, 0.16f, 0.04f});
    return b.build();
}

/// The mounted gun with its missile, beam and chain launchers, and a row of drums to blow apart across the yard.
void addLauncherRange(Object& ground) {
    // A root of its own: a beam passes over everything under its shooter's root, and the drums must not be.
    instantiate(turretTemplate(), ground.toWorldPoint({-4, 0, 4}), ground.rotation());
    // The drums stand at x = -11, -6.4, -1.8 and 2.8, six units further out than the turret. They
    // are given the ground as parent, which keeps them apart from the turret's root.
    for (int i = 0; i < 4; ++i)
        instantiate(rangeTargetTemplate(), ground.toWorldPoint({-11 + 4.6f * float(i), 0, 10}), ground.rotation(), &ground);
}

// Two posts 5.6 high with a beam across them. The dark block starts at 5.3 and is 0.3 high, so it
// meets the beam's underside, and its lower face is where addWinch lets the rope begin.
Prop gantry() {
    PropBuilder p;
    for (const float x : {-1.8f, 1.8f}) p.solidBlock(kYellow, {x, 0, 0}, {0.3f, 5.6f, 0.3f});
    p.body.color(kYellow).block({0, 5.6f, 0}, {4.2f, 0.35f, 0.4f});
    p.body.color(kCharcoal).block({0, 5.3f, 0}, {0.6f, 0.3f, 0.5f}).cylinder({-0.25f, 5.45f, 0}, {0.25f, 5.45f, 0}, 0.18f, 12);
    for (const float x : {-1.8f, 1.8f}) p.body.color(kCharcoal).block({x, 0, 0}, {0.6f, 0.1f, 0.6f});
    return p.build();
}

/// A crate that hangs from a gantry, let down and drawn up by the winch's two buttons.
void addWinch(Object& ground, const Gameplay& scene) {
    // Static, so the mesh is built on the first call and shared by any later one.
    static const Prop frame = gantry();
    Object& set = ground.addChild("Winch", {7, 0, 7});
    addProp(set, "Gantry", frame);
    Object& drum = set.addChild("WinchDrum", {0, 5.3f, 0});
    constexpr float kStartLength = 2.2f, kCrate = 1;
    // The load's origin is the crate's centre: 5.3 - 2.2 - 0.5 = 2.6. The hook half a crate above
    // is then at 3.1, exactly the starting 2.2 below the drum, so the rope begins at its set
    // length with no jerk. The crate's foot meets the ground at a length of 4.3.
    Object& load = set.addChild("WinchLoad", {0, 5.3f - kStartLength - kCrate / 2, 0});
    static const Prop box = props::crate(kCrate);
    // The crate model stands on its origin, so it is lowered by half its size to fill the
    // collider, which is centred on the load.
    addProp(load, "Crate", box).setLocalPosition({0, -kCrate / 2, 0});
    load.add<BoxCollider>(Vec3(kCrate));
    auto& body = load.add<RigidBody>(100);
    body.angularDrag = 1;
    Object& hook = load.addChild("Hook", {0, kCrate / 2, 0});
    auto& rope = load.add<SpringJoint>();
    rope.anchor = hook.localPosition();
    // The two anchors are in different spaces: the first is local to the load, this one is the
    // drum's world position read at this moment. The ground must therefore have its final pose
    // before addWinch is called.
    rope.connectedAnchor = drum.position();
    auto& line = set.addChild("Rope").add<LineRenderer>(RibbonStyle{.startWidth = 0.05f, .endWidth = 0.05f,
                                                                     .startColor = kCharcoal, .endColor = kCharcoal},
                                                          makeMaterial({}));
    auto& winch = set.add<RopeControllerSimple>();
    winch.whatTheRopeIsConnectedTo = drum;
    winch.whatIsHangingFromTheRope = body;
    winch.lineRenderer = line;
    // Listed from the top down, the fixed end first and the end that moves with the load last.
    winch.allRopeSections = {drum, hook};
    // Has to agree with the height the load was placed at above, so both come from kStartLength.
    winch.ropeLength = kStartLength;
    winch.maxRopeLength = 5;  // the crate comes to rest on the ground a little before that
    winch.springJoint = rope;

    // Working it takes the player's hands: his own controls give way to the winch's until he is done.
    const Builder controls = layer("WinchControls").hidden();
    controls.with({row({actionButton("btnWinchUp", "arrow-up-bold").holds("WinchIn").with({actionLabel("RAISE")}),
                        actionButton("btnWinchDown", "arrow-down-bold").holds("WinchOut").with({actionLabel("LOWER")})})
                       .gap(30)
                       .at(kBottomRight, {-kEdge - 20, kEdge + 30}),
                   hudPlate("WinchHint", {caption("Hold RAISE or LOWER (I and O on a keyboard) to work the winch")})
                       .at(kTop, {0, -kEdge}),
                   button("btnWinchDone", "DONE", Style::Secondary, "check").wayBack().at(kTopLeft, {kEdge, -kEdge})});
    scene.hud.top.add(controls);
    const Builder open = button("btnWinch", "WINCH", Style::Secondary, "swap-vertical");
    scene.hud.sideButtons.add(open);
    auto& control = scene.player.require<ThirdPersonUserControl>();
    // The player's control is always set opposite to the winch layer, so the two never take input
    // together. The control is captured by reference and must outlive the buttons; the builders
    // are captured by value, as the locals are gone by the time of a click.
    const auto working = [&control, controls, main = scene.hud.main](bool on) {
        control.setEnabled(!on);
        controls.object().setActive(on);
        main.object().setActive(!on);
    };
    open.onClick(winch, [working] { working(true); });
    controls.find("btnWinchDone").onClick(winch, [working] { working(false); });
}

}  // namespace

// Expects the scene's player, camera, start pose and HUD to exist already. The player must carry a
// ThirdPersonUserControl, since it is required here and again in addWinch.
void addProvingGround(const Gameplay& scene) {
    // Seven units along the start's own forward, not the world's. A start at the origin turned by
    // 90 degrees to face +X puts the centre at (7, 0, 0).
    const Vec3 centre = scene.start.position + scene.start.rotation * Vec3(0, 0, 7);
    Object& ground = Object::create("ProvingGround");
    // The pose comes before any children, because world positions are read from them further down
    // for the desk's aim, the turret, the drums and the winch's joint.
    ground.setPose(centre, scene.start.rotation);

    // The pick-up place: a glowing pad with the gun it offers.
    Object& pad = ground.addChild("PickUpPlace", {-3, 0, 0});
    effects::addPickupGlow(pad, kAccent);
    Object& shown = pad.addChild("Offered", {0, 1, 0});
    addWeapon(shown, WeaponModel::Carbine);
    shown.add<Fesk_rotate>(Vec3(0, 90, 0));
    // Raised by 1 so that the two-unit box stands on the pad and reaches from 0 to 2, about the
    // height of a person.
    pad.add<BoxCollider>(Vec3(2, 2, 2), Vec3(0, 1, 0)).setTrigger(true);
    auto& offer = pad.add<WeaponPickUpsSystem>();
    offer.index = 1;
    auto& control = scene.player.require<ThirdPersonUserControl>();
    // Starts hidden and is handed to the pick-up system below. The button passes on GunPickIndex
    // as it is when clicked, not the index written to the offer here.
    const Builder offerPanel = theme::panel("PickUpPanel", {heading("CARBINE"), caption("Free to try on the proving ground"),
                                               button("btnPickGun", "PICK UP", Style::Primary, "download")
                                                   .onClick(control, [&control] {
                                                       // From bare hands too: the pick goes to a control set for guns.
                                                       control.ShootControl();
                                                       control.GetPickedGun(GlobalConstant::GunPickIndex);
                                                   })})
                              .hidden();
    scene.hud.screens.add(offerPanel.at(kMiddleRight, {-kEdge, 60}));
    offer.panel = offerPanel.object();

    // The test target, which keeps the marks of every hit.
    Object& target = ground.addChild("TestTarget", {3, 0, 2});
    MeshBuilder board;
    // The board fills heights 0.6 to 2.2, and its near face is at z = -0.06. The red disc lies
    // from -0.07 to -0.08, just clear of that face, on the side towards the player's start.
    board.color(kSnow).box({0, 1.4f, 0}, {1.6f, 1.6f, 0.12f}).color(kRed).cylinder({0, 1.4f, -0.07f}, {0, 1.4f, -0.08f}, 0.5f, 20);
    board.color(kWood).block({0, 0, 0}, {0.16f, 0.7f, 0.16f});
    // Its surface reads the marks that DamageFX writes into its material.
    target.add<MeshRenderer>(board.build(), makeMaterial({.shading = Shading::Scarred}));
    // A little deeper than the board, 0.2 against 0.12, so that it takes in the red disc as well.
    // The post below has no collider.
    target.add<BoxCollider>(Vec3(1.6f, 1.6f, 0.2f), Vec3(0, 1.4f, 0));
    target.add<DamageFX>();
    auto& painter = target.addChild("Painter").add<ApplyDamage>();
    painter.ImpactFX = {"Scorch", [](Object& root) { effects::addBulletHole(root); }};

    // The wall room, and the way into it and out.
    static const Prop room = wallRoom();
    // A root, not a child of the ground, so the start's rotation doesn't reach it: the room stays
    // square to the world's axes, 300 units above the proving ground.
    Object& roomSet = Object::create("WallRoom");
    roomSet.setPosition(centre + Vec3(0, 300, 0));
    addProp(roomSet, "Room", room);
    // The walker's box is 1 high, so a centre at 0.55 leaves it 0.05 above the floor and it
    // settles instead of starting inside it.
    Object& walker = roomSet.addChild("WallWalker", {0, 0.55f, -3});
    static const MeshPtr body = walkerMesh();
    walker.add<MeshRenderer>(body);
    walker.add<RigidBody>(60);
    walker.add<BoxCollider>(Vec3(0.7f, 1, 0.5f));
    auto& walking = walker.add<QM_CharController>();
    // Off until the room is entered; otherwise the walker would share the stick and the jump
    // button with the player outside.
    walking.setEnabled(false);
    Object& eye = roomSet.addChild("RoomCamera", {4.8f, 6.6f, -4.8f});
    // lookAt takes a world point, so the room must already have been moved to its place.
    eye.lookAt(roomSet.position() + Vec3(0, 2, 0));
    eye.add<Camera>().fieldOfView = 70;
    // Keeps the room's camera inactive, leaving the player's own in charge until inRoom swaps
    // them.
    eye.hide();
    const Builder roomHud = layer("WallRoomControls").hidden();
    roomHud.with({stick("RoomStick"),
                  actionButton("btnRoomJump", symbol(Symbol::Jump)).holds("Jump").with({actionLabel("JUMP")}).at(kBottomRight, {-kEdge - 40, kEdge + 40}),
                  hudPlate("RoomHint", {caption("Stick turns and walks; JUMP leaps onto the wall ahead")}).at(kTop, {0, -kEdge}),
                  button("btnLeaveRoom", "LEAVE", Style::Secondary, "logout").wayBack().at(kTopLeft, {kEdge, -kEdge})});
    scene.hud.top.add(roomHud);
    const Ref<Object> playerCamera = scene.camera;
    const Builder enter = button("btnWallRoom", "WALL ROOM", Style::Secondary, "cube-outline");
    scene.hud.sideButtons.add(enter);
    // Each pair gets opposite values, so one of the two cameras and one of the two controls is on
    // at a time. Hiding the offer happens only on the way in; leaving does not bring it back.
    const auto inRoom = [&walking, &control, roomHud, eye = Ref<Object>(eye), playerCamera, main = scene.hud.main,
                         offerPanel](bool inside) {
        if (inside) offerPanel.object().hide();
        walking.setEnabled(inside);
        control.setEnabled(!inside);
        eye->setActive(inside);
        playerCamera->setActive(!inside);
        roomHud.object().setActive(inside);
        main.object().setActive(!inside);
    };
    enter.onClick(walking, [inRoom] { inRoom(true); });
    roomHud.find("btnLeaveRoom").onClick(walking, [inRoom] { inRoom(false); });

    // The desk range: two first-person guns in front of the test target, for the desktop's keys and mouse.
    Object& desk = ground.addChild("DeskRange", {3, 1.6f, -4});
    desk.lookAt(target.position() + Vec3(0, 1.4f, 0));
    desk.add<Camera>().fieldOfView = 60;
    // The guns and their scripts all hang below this node, so showing or hiding it switches the
    // whole range. That is why atDesk, unlike inRoom, has no script to enable.
    desk.hide();
    auto& swapper = desk.add<WeaponControl>();
    // One set of states serves both guns. The clips find their node by the name "Model" and move
    // it relative to its parent, so rest is zero whatever the hold position is.
    AnimatorGraph gunGraph;
    AnimatorLayer& hands = gunGraph.addLayer("Base");
    hands.add("Idle", NodeClip("Idle", 1).move("Model", {{0, {}}, {1, {}}}).once());
    hands.add("Raise", NodeClip("Raise", 0.3f).move("Model", {{0, {0, -0.3f, 0}}, {0.3f, {}}}).once());
    hands.add("Lower", NodeClip("Lower", 0.3f).move("Model", {{0, {}}, {0.3f, {0, -0.3f, 0}}}).once());
    hands.add("Shoot", NodeClip("Shoot", 0.12f).move("Model", {{0, {0, 0, -0.05f}}, {0.12f, {}}}).once());
    // The offset draws the gun from the hold's x of 0.22 to 0.02, almost on the line of sight, and
    // from -0.22 up to -0.18. Both keys keep it there, and only the 0.03 of recoil changes.
    hands.add("AimShoot", NodeClip("AimShoot", 0.1f).move("Model", {{0, {-0.2f, 0.04f, -0.03f}}, {0.1f, {-0.2f, 0.04f, 0}}}).once());
    // Lower is left out on purpose of its end pose: it finishes 0.3 below rest, and a way to Idle
    // would lift the gun again.
    for (const char* state : {"Raise", "Shoot", "AimShoot"}) hands.state(state).to("Idle");
    const Controller gunMoves = gunGraph.build();
    constexpr WeaponModel kDeskGuns[] = {WeaponModel::Pistol, WeaponModel::AssaultRifle};
    for (int i = 0; i < 2; ++i) {
        // Low and to the right of the eye, turned in a little so that the barrel points where the view's centre does.
        const Vec3 hold{0.22f, -0.22f, 0.5f};
        Object& held = desk.addChild(i == 0 ? "DeskPistol" : "DeskRifle", hold);
        Object& model = held.addChild("Model");
        const float range = glm::distance(desk.position(), target.position() + Vec3(0, 1.4f, 0));
        Object& weapon = addWeapon(model, kDeskGuns[i]);
        // The rotation goes on the weapon, below the animated node, so recoil and raising leave
        // the aim alone. With the target about 6 away the direction is (-0.22, 0.22, 5.5), roughly
        // 2.3 degrees in and 2.3 degrees up.
        weapon.setLocalRotation(lookRotation(Vec3(0, 0, range) - hold));
        held.add<Animator>(gunMoves);
        auto& gun = held.add<WeaponScript>();
        gun.automatic = i == 1;
        gun.magSize = gun.mag = i == 1 ? 30 : 7;
        gun.au = held.add<AudioSource>();
        gun.au_shot = sound(i == 1 ? Sound::RifleShot : Sound::PistolShot);
        // Each gun model used here must contain a node called "Muzzle", as the flash is hung from
        // it.
        Object& muzzle = *weapon.findDescendant("Muzzle");
        Object& flash = muzzle.addChild("Flash");
        effects::addSparks(flash);
        flash.setLocalScale(Vec3(0.12f));  // sparks at the muzzle, seen from right behind it
        // Order matters to whatever indexes the list: the pistol is 0 and the rifle 1.
        swapper.weapons.emplace_back(held);
    }
    auto& tester = desk.add<ShootingController>();
    // A recipe, run on the root of a new bullet when one is made. Without gravity the light body
    // flies straight instead of dropping on its way to the target.
    tester.bulletTemplate = {"TestBullet", [](Object& root) {
                                 MeshBuilder b;
                                 b.color(kGold).capsule({0, 0, -0.05f}, {0, 0, 0.05f}, 0.02f);
                                 root.add<MeshRenderer>(b.build());
                                 root.add<SphereCollider>(0.03f);
                                 root.add<RigidBody>(0.02f).setUseGravity(false);
                             }};
    const Builder deskHud = layer("DeskRangeControls").hidden();
    // The text starts empty and follows the painter's info, so the values change on screen as the
    // keys tune them.
    deskHud.with({hudPlate("DamageValues", {caption("").bind(painter.info)}).at(kTop, {0, -kEdge}),
                  fireButton("btnDeskFire", symbol(Symbol::Bullet)).holds("Fire1").at(kBottomRight, {-kEdge - 40, kEdge + 40}),
                  panel("DeskKeys", {caption("LMB / FIRE  shoot     RMB  aim     R  reload"),
                                     caption("TAB  swap guns     F  test bullet     SHIFT  sprint"),
                                     caption("CLICK THE TARGET  paint a mark     W S E Q D A X Z 1 2  tune it")})
                      .at(kBottomLeft, {kEdge, kEdge}),
                  button("btnLeaveDesk", "LEAVE", Style::Secondary, "logout").wayBack().at(kTopLeft, {kEdge, -kEdge})});
    scene.hud.top.add(deskHud);
    const Builder deskButton = button("btnDeskRange", "DESK RANGE", Style::Secondary, "target");
    scene.hud.sideButtons.add(deskButton);
    const auto atDesk = [&control, deskHud, deskEye = Ref<Object>(desk), playerCamera, main = scene.hud.main,
                         offerPanel](bool inside) {
        if (inside) offerPanel.object().hide();
        control.setEnabled(!inside);
        deskEye->setActive(inside);
        playerCamera->setActive(!inside);
        deskHud.object().setActive(inside);
        main.object().setActive(!inside);
    };
    deskButton.onClick(swapper, [atDesk] { atDesk(true); });
    deskHud.find("btnLeaveDesk").onClick(swapper, [atDesk] { atDesk(false); });
    addLauncherRange(ground);
    addWinch(ground, scene);
    scene.hud.objective.add(hudPlate("GroundGoal", {caption("Try the carbine, the target and the launchers")}));
}

}  // namespace umber::content
