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
#include "content/theme/theme.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/core/props/prop_motions.h"
#include "game/core/state/global_constant.h"
#include "game/player/control/third_person_user_control.h"
#include "game/player/hud/game_ui.h"
#include "game/player/moves/wall_walker.h"
#include "game/player/pickups/weapon_pickups.h"

namespace umber::content {
using namespace theme;
using namespace palette;
namespace {

/// A closed room, well away from the yard, in which every wall can be walked on.
Prop wallRoom() {
    PropBuilder p;
    constexpr float kSide = 12, kHeight = 8;
    p.solidBlock(kSlate, {0, -0.4f, 0}, {kSide, 0.4f, kSide});
    p.solidBlock(palette::kSteel.shaded(0.9f), {0, kHeight, 0}, {kSide, 0.4f, kSide});
    p.solidBlock(kTeal, {kSide / 2, 0, 0}, {0.4f, kHeight, kSide}).solidBlock(kTeal, {-kSide / 2, 0, 0}, {0.4f, kHeight, kSide});
    p.solidBlock(kSky, {0, 0, kSide / 2}, {kSide, kHeight, 0.4f}).solidBlock(kSky, {0, 0, -kSide / 2}, {kSide, kHeight, 0.4f});
    for (int i = -2; i <= 2; ++i) p.body.color(kYellow).tile({i * 2.2f, 0.01f, 0}, {0.3f, 11});
    return p.build();
}

MeshPtr walkerMesh() {
    MeshBuilder b;
    b.color(kOrange).box({}, {0.7f, 1, 0.5f}, 0.06f).color(kSnow).box({0, 0.25f, 0.26f}, {0.5f, 0.16f, 0.04f});
    return b.build();
}

}  // namespace

void addProvingGround(const Gameplay& scene) {
    const Vec3 centre = scene.start.position + scene.start.rotation * Vec3(0, 0, 7);
    Object& ground = Object::create("ProvingGround");
    ground.setPose(centre, scene.start.rotation);

    // The pick-up place: a glowing pad with the gun it offers.
    Object& pad = ground.addChild("PickUpPlace", {-3, 0, 0});
    effects::addPickupGlow(pad, kAccent);
    Object& shown = pad.addChild("Offered", {0, 1, 0});
    addWeapon(shown, WeaponModel::Carbine);
    shown.add<Fesk_rotate>(Vec3(0, 90, 0));
    pad.add<BoxCollider>(Vec3(2, 2, 2), Vec3(0, 1, 0)).setTrigger(true);
    auto& offer = pad.add<WeaponPickUpsSystem>();
    offer.index = 1;
    auto& control = scene.player.require<ThirdPersonUserControl>();
    const Builder offerPanel = theme::panel("PickUpPanel", {heading("CARBINE"), caption("Free to try on the proving ground"),
                                               button("btnPickGun", "PICK UP", Style::Primary, "download")
                                                   .onClick(control, [&control] { control.GetPickedGun(GlobalConstant::GunPickIndex); })})
                              .hidden();
    scene.hud.screens.add(offerPanel.at(kMiddleRight, {-kEdge, 60}));
    offer.panel = offerPanel.object();

    // The test target, which keeps the marks of every hit.
    Object& target = ground.addChild("TestTarget", {3, 0, 2});
    MeshBuilder board;
    board.color(kSnow).box({0, 1.4f, 0}, {1.6f, 1.6f, 0.12f}).color(kRed).cylinder({0, 1.4f, -0.07f}, {0, 1.4f, -0.08f}, 0.5f, 20);
    board.color(kWood).block({0, 0, 0}, {0.16f, 0.7f, 0.16f});
    target.add<MeshRenderer>(board.build());
    target.add<BoxCollider>(Vec3(1.6f, 1.6f, 0.2f), Vec3(0, 1.4f, 0));
    target.add<DamageFX>();
    auto& painter = target.addChild("Painter").add<ApplyDamage>();
    painter.ImpactFX = {"Scorch", [](Object& root) { effects::addBulletHole(root); }};
    scene.hud.status.add(hudPlate("DamageValues", {caption("").bind(painter.info)}));

    // The wall room, and the way into it and out.
    static const Prop room = wallRoom();
    Object& roomSet = Object::create("WallRoom");
    roomSet.setPosition(centre + Vec3(0, 300, 0));
    addProp(roomSet, "Room", room);
    Object& walker = roomSet.addChild("WallWalker", {0, 0.55f, -3});
    static const MeshPtr body = walkerMesh();
    walker.add<MeshRenderer>(body);
    walker.add<RigidBody>(60);
    walker.add<BoxCollider>(Vec3(0.7f, 1, 0.5f));
    auto& walking = walker.add<QM_CharController>();
    walking.setEnabled(false);
    Object& eye = roomSet.addChild("RoomCamera", {4.8f, 6.6f, -4.8f});
    eye.lookAt(roomSet.position() + Vec3(0, 2, 0));
    eye.add<Camera>().fieldOfView = 70;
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
    desk.hide();
    auto& swapper = desk.add<WeaponControl>();
    AnimatorGraph gunGraph;
    AnimatorLayer& hands = gunGraph.addLayer("Base");
    hands.add("Idle", NodeClip("Idle", 1).move("Model", {{0, {}}, {1, {}}}).once());
    hands.add("Raise", NodeClip("Raise", 0.3f).move("Model", {{0, {0, -0.3f, 0}}, {0.3f, {}}}).once());
    hands.add("Lower", NodeClip("Lower", 0.3f).move("Model", {{0, {}}, {0.3f, {0, -0.3f, 0}}}).once());
    hands.add("Shoot", NodeClip("Shoot", 0.12f).move("Model", {{0, {0, 0, -0.05f}}, {0.12f, {}}}).once());
    hands.add("AimShoot", NodeClip("AimShoot", 0.1f).move("Model", {{0, {-0.2f, 0.04f, -0.03f}}, {0.1f, {-0.2f, 0.04f, 0}}}).once());
    for (const char* state : {"Raise", "Shoot", "AimShoot"}) hands.state(state).to("Idle");
    const Controller gunMoves = gunGraph.build();
    constexpr WeaponModel kDeskGuns[] = {WeaponModel::Pistol, WeaponModel::AssaultRifle};
    for (int i = 0; i < 2; ++i) {
        Object& held = desk.addChild(i == 0 ? "DeskPistol" : "DeskRifle", {0.22f, -0.22f, 0.5f});
        Object& model = held.addChild("Model");
        addWeapon(model, kDeskGuns[i]).setLocalRotation(euler(0, 90, 0));
        held.add<Animator>(gunMoves);
        auto& gun = held.add<WeaponScript>();
        gun.automatic = i == 1;
        gun.magSize = gun.mag = i == 1 ? 30 : 7;
        gun.au = held.add<AudioSource>();
        gun.au_shot = sound(i == 1 ? Sound::RifleShot : Sound::PistolShot);
        Object& flash = model.addChild("Flash", {0, 0.05f, i == 1 ? 0.75f : 0.25f});
        effects::addSparks(flash);
        flash.setLocalScale(Vec3(0.12f));  // sparks at the muzzle, seen from right behind it
        swapper.weapons.emplace_back(held);
    }
    auto& tester = desk.add<ShootingController>();
    tester.bulletTemplate = {"TestBullet", [](Object& root) {
                                 MeshBuilder b;
                                 b.color(kGold).capsule({0, 0, -0.05f}, {0, 0, 0.05f}, 0.02f);
                                 root.add<MeshRenderer>(b.build());
                                 root.add<SphereCollider>(0.03f);
                                 root.add<RigidBody>(0.02f).setUseGravity(false);
                             }};
    const Builder deskHud = layer("DeskRangeControls").hidden();
    deskHud.with({fireButton("btnDeskFire", symbol(Symbol::Bullet)).holds("Fire1").at(kBottomRight, {-kEdge - 40, kEdge + 40}),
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
    scene.hud.objective.add(hudPlate("GroundGoal", {caption("Pick up the carbine, mark the target, try the wall room")}));
}

}  // namespace umber::content
