/*
 * Builds a timed shooting range: a booth with lanes, a camera that carries the gun, and a HUD with
 * a clock, wallet and menus. Meshes, materials and the animator controller are made first and
 * packed into templates for the plate, its burst and the bullet's impact. buildPlateRange() hands
 * the plate template, materials and spawn point to the spawner and the impact template to the gun.
 * The HUD's widgets are bound to fields of the spawner and the pause controller, so both
 * components must exist before the widgets are created.
 */
#include "content/clips/node_clip.h"
#include "content/effects/effects.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/models/props/prop.h"
#include "content/models/props/street_furniture.h"
#include "content/models/props/yard_goods.h"
#include "content/models/weapons/weapon_models.h"
#include "content/scenes/classic/classic_scenes.h"
#include "content/sounds/sounds.h"
#include "content/theme/theme.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/core/effects/combat_effects.h"
#include "game/core/profile/data.h"
#include "game/world/classic/plates.h"

namespace umber::content {
using namespace theme;
using namespace palette;
using namespace effects;
namespace {

constexpr float kPlateDepth = 15;  ///< Metres from the shooter.
// Sizes the face, the back and the collider together, so a change here keeps what is seen and what
// is hit in agreement.
constexpr float kPlateRadius = 0.42f;

/// The booth, the lanes, the sand berm and the frames that the plates fly between.
Prop rangeShell() {
    PropBuilder p;
    p.body.color(kSand).block({0, -0.3f, 12}, {40, 0.3f, 36});
    // Seven strips 2.5 wide at a 2.6 spacing leave thin lines of sand between the lanes. The
    // remainder is -1 for negative odd lanes, which counts as true, so the two greens alternate on
    // both sides.
    for (int lane = -3; lane <= 3; ++lane)
        p.body.color(lane % 2 ? kGrass : kLeaf).tile({lane * 2.6f, 0.01f, 12}, {2.5f, 20});
    // The berm rises to 4.5, above the highest plate edge at 2.3 + 1.3 + 0.42 = 4.02, so the
    // plates are seen against earth.
    p.body.color(kEarth).taper({0, 0, 22}, {34, 5}, {30, 1.5f}, 4.5f);
    p.body.color(kWood)
        .block({0, 0, 1.05f}, {7, 1.05f, 0.5f})
        .color(kWood.shaded(0.8f))
        .block({0, 1.05f, 1.05f}, {7.2f, 0.08f, 0.62f});
    // The booth's roof and posts.
    for (const float x : {-3.4f, 3.4f}) p.body.color(kGunmetal).block({x, 0, 0.2f}, {0.2f, 3.2f, 0.2f});
    p.body.color(kRed)
        .block({0, 3.2f, -0.4f}, {7.6f, 0.18f, 3.2f})
        .color(kSnow)
        .block({0, 3.05f, 1.2f}, {7.6f, 0.15f, 0.08f});
    // Frames along which the plates run.
    for (const float z : {kPlateDepth + 1.2f}) {
        // The frame stands 1.2 behind the plates and clears their paths: the widest sweep reaches
        // 4.2 + 0.42 = 4.62 to a side, inside the posts at 5.5, and the bar at 4.3 is above the
        // highest edge.
        for (const float x : {-5.5f, 5.5f}) p.body.color(kGunmetal).block({x, 0, z}, {0.18f, 4.4f, 0.18f});
        p.body.color(kYellow).block({0, 4.3f, z}, {11.2f, 0.16f, 0.16f});
    }
    for (int i = 0; i < 5; ++i) p.put(props::hayBales(), {{-9.f + i * 4.5f, 0, 19.5f}, i * 23.f});
    p.put(props::floodlight(5), {{-7, 0, 3}, 20}).put(props::floodlight(5), {{7, 0, 3}, -20});
    p.put(props::flagpole(kRed), {{-10, 0, 8}}).put(props::flagpole(kYellow), {{10, 0, 8}});
    p.put(props::barrelRow(kRed), {{-6.5f, 0, -1.5f}, 90}).put(props::crateStack(), {{6.5f, 0, -1.8f}, 10});
    return p.build();
}

// A thin disc whose -Z side faces the shooter, who looks along +Z. It is plain white because the
// plate's colour comes from its material, which lets one mesh serve gold, silver and brown.
MeshPtr plateFace() {
    MeshBuilder b;
    b.color(kWhite).cylinder({0, 0, 0.03f}, {0, 0, -0.03f}, kPlateRadius, 24);
    return b.build();
}

// Begins at z = 0.03, where the face ends, and is 8 percent wider, so the shooter sees it as a
// dark rim about 3 cm broad. The stem points away from him.
MeshPtr plateBack() {
    MeshBuilder b;
    b.color(kCharcoal).cylinder({0, 0, 0.07f}, {0, 0, 0.03f}, kPlateRadius * 1.08f, 24);
    b.color(kGunmetal).cylinder({0, 0, 0.07f}, {0, 0, 0.5f}, 0.05f, 6);
    return b.build();
}

MaterialPtr plateLook(Color color, float gloss) {
    return std::make_shared<Material>(Material{.color = color, .gloss = gloss});
}

/// Six ways across the range, picked by "Blend".
Controller plateMoves() {
    // Wraps a position function in a looped clip that moves the child named "Mover", so
    // plateTemplate() must use that same name. The function's t runs from 0 to 1 over the clip
    // whatever its length, and it is moved into the clip because it is called long after this
    // returns.
    const auto path = [](std::string name, float seconds, std::function<Vec3(float)> at) {
        return NodeClip(std::move(name), seconds)
            .follow("Mover",
                    [at = std::move(at)](float t) {
                        return Pose{at(t), {}};
                    })
            .looped();
    };
    constexpr float kTau = 6.2831853f;
    // The order of the list is the number that "Blend" picks, from 0 for "Sweep" to 5 for "Eight".
    // Each path is made of whole turns, so it ends where it began and loops without a jump:
    // "Sweep" is at x = -4.2 for t = 0, at 4.2 for t = 0.5 and back at t = 1. The lowest plate
    // centre is 2.3 - 1.3 = 1.0, still in view over the counter.
    std::vector<Motion> moves{
        path("Sweep", 4.f, [=](float t) { return Vec3(-4.2f * std::cos(t * kTau), 1.7f, 0); }),
        path("HighSweep", 3.2f, [=](float t) { return Vec3(4.2f * std::cos(t * kTau), 3.1f, 0); }),
        path("Circle", 3.6f,
             [=](float t) { return Vec3(2.2f * std::cos(t * kTau), 2.4f + 1.1f * std::sin(t * kTau), 0); }),
        path("LeftBob", 2.4f, [=](float t) { return Vec3(-3, 2.3f + 1.3f * std::sin(t * kTau), 0); }),
        path("RightBob", 2.8f, [=](float t) { return Vec3(3, 2.3f - 1.3f * std::sin(t * kTau), 0); }),
        path("Eight", 5.f,
             [=](float t) { return Vec3(3.6f * std::sin(t * kTau), 2.4f + 0.9f * std::sin(2 * t * kTau), 0); }),
    };
    AnimatorGraph graph;
    graph.addLayer("Base").add("Move", choice("Blend", std::move(moves)));
    return graph.build();
}

// The colour is captured by value, since the template builds its object later, when a plate
// breaks. The sound starts as the object becomes active, and DestroyObject clears the burst away
// so that spent ones do not pile up.
Template burst(Color color) {
    return {"PlateBurst", [color](Object& root) {
                addShatter(root, color);
                addSparks(root);
                root.add<AudioSource>(sound(Sound::PlateBreak)).playsOnEnable = true;
                root.add<DestroyObject>(2.f);
            }};
}

Template plateTemplate() {
    // The meshes and the controller are shared by all plates. Being static, they can be used in
    // the lambda without a capture and still exist whenever a plate is spawned.
    static const MeshPtr face = plateFace(), back = plateBack();
    static const Controller moves = plateMoves();
    return {"Plate", [](Object& root) {
                auto& plate = root.add<PlateMovementController>();
                plate.particleGold = burst(kGold);
                plate.particleSilver = burst(kSilver);
                Object& mover = root.addChild("Mover");
                Object& faceObject = mover.addChild("Face");
                faceObject.setTag("PlateFace");
                faceObject.add<MeshRenderer>(face, plateLook(kBrown, 0.2f));
                mover.addChild("Back").add<MeshRenderer>(back);
                // A little wider than the rim, 0.462 against 0.454, so a shot at the very edge
                // still counts. It sits on the mover and so travels with the plate.
                mover.add<SphereCollider>(kPlateRadius * 1.1f);
                // On the root and not on the mover, because the clips look for "Mover" below the
                // object that is animated.
                root.add<Animator>(moves);
            }};
}

Template impactTemplate() {
    return {"Impact", [](Object& root) {
                addImpact(root);
                root.add<ParticleAutoDestroy>();
            }};
}

}  // namespace

void buildPlateRange() {
    static const Prop shell = rangeShell();
    Object& world = Object::create("Range");
    Object& envo = world.addChild("Envo");
    // The surroundings start hidden and are handed to the spawner as Envo further down.
    envo.hide();
    addProp(envo, "Shell", shell);

    // The shooter's eyes and gun.
    Object& eye = world.addChild("Shooter", {0, 1.62f, 0});
    eye.setTag("MainCamera");
    Camera& camera = eye.add<Camera>();
    camera.fieldOfView = 55;
    // Slightly beyond the end of the fog at 380, so distant things fade out before they are
    // clipped.
    camera.farClip = 400;
    camera.shadowRange = 24;
    camera.atmosphere = Atmosphere{.sunElevation = 38, .sunHeading = 210, .fogStart = 60, .fogEnd = 380};
    eye.add<AudioListener>();
    auto& gun = eye.add<RangeGun>();
    gun.eye = eye;
    gun.impact = impactTemplate();
    // Low on the right, short of the fire button, and pointing down the range, a little in toward the crosshair.
    Object& held = eye.addChild("Gun", {0.17f, -0.25f, 0.55f}, euler(0, -4, 0));
    constexpr WeaponModel kGuns[] = {WeaponModel::Pistol, WeaponModel::Carbine, WeaponModel::SniperRifle};
    // Keeps the saved choice inside the three entries of kGuns: a stored 5 becomes 2, the sniper
    // rifle, and -1 becomes 0, the pistol.
    const int chosen = std::clamp(Data::Instance().GetSelectedGun(), 0, 2);
    Object& model = addWeapon(held, kGuns[chosen]);
    // Null if the model has no part of that name; the flash is then attached to the model itself.
    Object* muzzle = model.findDescendant("Muzzle");
    Object& flash = (muzzle ? *muzzle : model).addChild("MuzzleFlash");
    addMuzzleFlash(flash);
    // The flash is made to be seen from a few metres off; at arm's length it filled a quarter of the screen.
    flash.setLocalScale(Vec3(0.35f));
    flash.hide();
    gun.muzzleFlash = flash;
    gun.shot = held.add<AudioSource>(sound(chosen == 2   ? Sound::SniperShot
                                           : chosen == 1 ? Sound::RifleShot
                                                         : Sound::PistolShot));
    // Uses the same index as kGuns and the shot sound: 0.25 for the pistol, 0.14 for the carbine
    // and 0.6 for the sniper rifle. Another gun needs an entry in all three and a higher limit in
    // the clamp.
    gun.rof = chosen == 2 ? 0.6f : chosen == 1 ? 0.14f : 0.25f;

    // The HUD.
    const Builder hud = canvas("RangeHud", kHudOrder);
    auto& pause = hud.attach<UIController>();
    auto& spawner = world.addChild("PlatesSpawnController").add<PlatesSpawnController>();
    spawner.plate = plateTemplate();
    spawner.gold = plateLook(kGold, 0.7f);
    spawner.silver = plateLook(kSilver, 0.6f);
    spawner.brown = plateLook(kBrown, 0.15f);
    // Plates move relative to this point on the ground, so the heights in plateMoves() are heights
    // above the range floor.
    spawner.PlatesPt = world.addChild("PlatesPt", {0, 0, kPlateDepth});
    spawner.Envo = envo;
    // The clock's label starts as "1:00" and should be changed along with this.
    spawner.totalTime = 60;

    const Builder cashIcon = row({icon("cash-multiple", 64, kGood)}).hidden().bind(spawner.cashIcon);
    const Builder pauseDialogue = modal("PauseDialogue", "PAUSED").hidden().bind(pause.pauseDialogue);
    pauseDialogue.with({
        paragraph("The clock keeps running while you are here."),
        button("Resume", "RESUME", Style::Primary, "play").wayBack().onClick(pause, &UIController::Resume),
        row({button("Restart", "RESTART", Style::Secondary, "refresh").onClick(pause, &UIController::ReStart),
             button("Home", "HOME", Style::Secondary, "home").onClick(pause, &UIController::Home)}),
    });
    const Builder complete = modal("LevelComplete", "TIME'S UP").hidden().bind(spawner.levelComplete);
    complete.with({
        paragraph("Every plate you hit went straight into your wallet."),
        // The clock is done and the pause button put away: Return plays again and Escape goes home.
        row({button("btnRangeAgain", "AGAIN", Style::Primary, "refresh")
                 .key(umber::Key::Return)
                 .onClick(pause, &UIController::ReStart),
             button("btnRangeHome", "HOME", Style::Secondary, "home").wayBack().onClick(pause, &UIController::Home)}),
    });
    // The price plate is fixed text and does not follow the spawner's values. The chip named
    // "RangeCash" must be attached here before the search below can find it.
    hud.with({
        lookArea(),
        icon("crosshairs", 60, kWhite.withAlpha(0.85f)).at(kCenter),
        hudButton("Pause", "pause")
            .onClick(pause, &UIController::Paused)
            .wayBack()
            .at(kTopLeft, {kEdge, -kEdge})
            .bind(spawner.pauseButton),
        hudPlate("Clock", {icon("timer", 52, kAccent), hudText("1:00").bind(spawner.timeText)}).at(kTop, {0, -kEdge}),
        row({cashIcon, cashChip("").named("RangeCash")}).gap(8).at(kTopRight, {-kEdge, -kEdge}),
        hudPlate("Prices", {caption("GOLD 50   SILVER 20   BROWN 5")}).at(kBottom, {0, kEdge}),
        fireButton("btnFire", Sprite::icon("crosshairs-gps"))
            .holds("Fire1")
            .at(kBottomRight, {-kEdge - 40, kEdge + 40}),
        pauseDialogue,
        complete,
    });
    // The wallet beside the clock, which the spawner keeps with the level-complete panel's total.
    if (Object* chip = hud.object().findDescendant("RangeCash"))
        if (auto* amount = chip->getInChildren<ui::Label>()) spawner.cashText = *amount;
}

}  // namespace umber::content
