/*
 * Builds the camera as a chain of rig, pivot and eye, and fills in the PlayerCamera on the rig.
 * The rig carries the animator whose kick turns just the eye, so the recoil shakes the picture and
 * leaves the rig's direction alone. The water tint and the scope live on a canvas of their own and
 * start hidden, with the camera holding references to them. The player must already have his guns,
 * because the last step points each of them at this rig.
 */
#include "content/clips/node_clip.h"
#include "content/effects/effects.h"
#include "content/kit/painter.h"
#include "content/templates/player/player.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/builder.h"
#include "game/core/effects/combat_effects.h"
#include "game/core/layers.h"
#include "game/core/settings/settings.h"
#include "game/player/camera/player_camera.h"
#include "game/player/guns/player_gun.h"

namespace umber::content {
namespace {

constexpr float kFieldOfView = 55;  ///< Degrees.

/// Distance, offset to the right and up, and the pitch limits, in the order of PlayerCamera::DetailType.
/// Any preset that a jump's hold can leave in force has to do for a vehicle as well.
const std::vector<PlayerCamera::Detail> kPresets{
    {3.9f, {0.35f, 1.55f}, -35, 60},  // Idle
    {3.9f, {0.35f, 1.55f}, -35, 60},  // Walk
    {4.6f, {0.2f, 1.45f}, -30, 55},   // FastRun
    {4.6f, {0.3f, 1.5f}, -35, 60},    // Jump
    {2.9f, {0.75f, 1.62f}, -42, 55},  // Shoot
    {3.4f, {0.8f, 1.4f}, -30, 55},    // Melee
    {5.5f, {0, 1.4f}, -40, 65},       // Fly
    {5.5f, {0, 1.3f}, -10, 75},       // FlyJump
    {4.4f, {0, 1.2f}, -12, 40},       // Bike
    {6.8f, {0, 1.35f}, -12, 40},      // Car
    {9.5f, {0, 2.2f}, 6, 45},         // Tank
    {13.5f, {0, 2.2f}, 8, 55},        // Heli
    {3.4f, {0.75f, 1.62f}, -42, 55},  // Run
    {6.5f, {0, 1.7f}, -25, 60},       // Glider
    {4.6f, {0, 1.5f}, -20, 55},       // Skateboard
    {2.3f, {0.7f, 1.64f}, -42, 55},   // Aim
    {8.5f, {0, 1.4f}, 4, 40},         // Boat
    {80, {0, -20}, 0, 60},            // AeroPlane
    {5.5f, {0, 1.1f}, 25, 75},        // SkyDive
    {9, {0, 2.8f}, 5, 60},            // Parachute
    {5.8f, {0, 2.1f}, -20, 55},       // Animal
};

/// A shot jolts the view, but not the rig from which shots are aimed.
Controller kickController() {
    const Clip rest = NodeClip("Rest", 1).turn("Main Camera", {{0, {}}}).looped();
    // The turn peaks at 0.03 seconds and is back to nothing at 0.14. Starting and ending at the
    // rest pose is what lets the state return to Rest with no fade.
    const Clip kick =
        NodeClip("Kick", 0.14f).turn("Main Camera", {{0, {}}, {0.03f, {-0.3f, 0, 0.2f}}, {0.14f, {}}}).once();
    AnimatorGraph graph;
    AnimatorLayer& layer = graph.addLayer("Base Layer");
    layer.add("Rest", rest);
    layer.add("Kick", kick).to("Rest").after().fade(0);
    // Restarting matters for fast guns: the minigun fires every 0.055 seconds, well before a 0.14
    // second kick has run out.
    layer.fromAnyTo("Kick").on("IsFire").restarting().fade(0.02f);
    return graph.build();
}

Camera& addLens(Object& pivot) {
    // The kick clips find this object by its name, so the two must stay the same.
    Object& eye = pivot.addChild("Main Camera");
    eye.setTag("MainCamera");
    auto& lens = eye.add<Camera>();
    lens.fieldOfView = kFieldOfView;
    lens.nearClip = 0.15f;
    lens.layers = LayerMask::except({layers::kPreview, layers::kMiniMap});
    return lens;
}

void addSpeedLines(Object& eye) {
    Object& lines = effects::addSpeedLines(eye);
    auto& effect = lines.add<SpeedEffect>();
    // The children are listed after the effect has been built, since the list is filled just once
    // here.
    effect.lines.assign(lines.children().begin(), lines.children().end());
    effect.velocityForMaxEffect = 10;
    // The distance is read from the component, so the component has to be added first.
    lines.setLocalPosition(kForward * effect.minZPos);
}

Image paintScope() {
    constexpr int kSide = 768;
    Image image(kSide, kSide, palette::kInk.withAlpha(0));
    // Maps the square image to a space of 2 by 2, so the middle is (1, 1) and a distance of 1
    // reaches the edge along either axis.
    Painter painter = Painter(image).part({{0, 0}, Vec2(kSide)}, {2, 2});
    const Vec2 middle(1);
    painter.shade(painter.area(), [middle](Vec2 point) {
        const float reach = distance(point, middle);
        // Two ramps add up: a soft shade of up to 0.45 and a hard rim of 0.55. At 0.82 from the
        // middle the first is half way, giving about 0.22; past 0.945 both are full and the ink is
        // opaque.
        return palette::kInk.withAlpha(0.45f * smoothStep(0.7f, 0.94f, reach) +
                                       0.55f * smoothStep(0.935f, 0.945f, reach));
    });
    // Each arm starts 0.08 out, leaving the very centre clear for the target, and thickens from
    // 0.55 to the edge.
    for (const Vec2 way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        painter.line(middle + way * 0.08f, middle + way, 0.004f, palette::kInk);
        painter.line(middle + way * 0.55f, middle + way, 0.022f, palette::kInk);
        for (const float mark : {0.2f, 0.32f, 0.44f}) painter.circle(middle + way * mark, 0.009f, palette::kInk);
    }
    return image;
}

void addOverlays(PlayerCamera& camera) {
    using namespace ui;
    constexpr float kScopeSize = 1080, kShutterSize = 4000;  // Canvas units.
    // Static, so the reticle is painted once however many rigs are made.
    static const TexturePtr reticle = makePaintedTexture(paintScope);
    // Panes let touches through, or a full-screen tint would swallow the controls beneath it.
    const auto pane = [](Color color) { return box({.fill = color}).blocksTouches(false); };

    const Builder screen = canvas("Lens", -10);
    camera.waterImage = screen.add(pane(palette::kSea.withAlpha(0.5f)).named("Underwater").fullScreen().hidden());
    const Builder scope = screen.add(layer("Scope").fullScreen().hidden());
    scope.add(picture(reticle).size(kScopeSize).centeredAt(kCenter));
    // Four shutters black out the screen round the square reticle. Their centres lie (1080 + 4000
    // - 8) / 2 = 2536 out, so their inner edges are at 536, while the reticle reaches 540: an
    // overlap of 4 units hides any seam.
    for (const Vec2 way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)})
        scope.add(
            pane(palette::kInk).size(kShutterSize).centeredAt(kCenter, way * (kScopeSize + kShutterSize - 8) / 2.f));
    camera.scope = scope;
}

}  // namespace

Object& addPlayerCamera(Object& player) {
    Object& rig = Object::create("Camera Rig");
    rig.setLayer(layers::kLens);
    rig.add<SphereCollider>(0.05f).setTrigger(true);
    rig.add<Animator>(kickController());

    auto& camera = rig.add<PlayerCamera>();
    camera.Details = kPresets;
    camera.pivot = rig.addChild("Pivot");
    camera.pivot->setLayer(layers::kDefault);
    camera.cam = addLens(*camera.pivot);
    camera.defaultFOV = camera.weaponFOV = kFieldOfView;
    camera.lineOfSightMask = layers::kScenery;
    // The standing and gives-way masks below divide these layers between them, vehicles in the one
    // and people, allies and enemies in the other. A layer added here is in neither until it is
    // listed there too.
    camera.bodyMask = LayerMask::of({layers::kPeople, layers::kAlly, layers::kEnemy, layers::kVehicle});
    camera.standingMask = LayerMask::of({layers::kVehicle});
    // Enemies too: zombies come at him from every street, and one at his back filled the picture.
    camera.givesWayMask = LayerMask::of({layers::kPeople, layers::kAlly, layers::kEnemy});
    camera.propsMask = LayerMask::of({layers::kPickUp});
    // Tight, so that the crosshair keeps up with the thumb.
    camera.smoothTime = 0.02f;
    camera.smoothRotate = 0.004f;
    camera.lerpSpeed = 5;
    // The setting is taken when the rig is built.
    camera.isAimAssist = Settings::aimAssist;
    camera.aimAssistLayerMask = layers::kShootable;
    // The reverse pedal is also the brake, and nobody wants to look backward while braking.
    camera.TPSAutoReverse = false;
    camera.TPSPitchAngle = 0;
    camera.orbitXSpeed = camera.orbitYSpeed = 110;
    camera.orbitReset = true;
    // Unlike the pooled effects, the blood is destroyed after a second.
    camera.hiteEffect = {{"AimLineBlood", [](Object& root) {
                              effects::addBlood(root);
                              root.add<DestroyObject>(1);
                          }}};
    // Both calls use what was set above: the speed lines hang on the eye, so camera.cam must be
    // there already.
    addSpeedLines(camera.cam->object());
    addOverlays(camera);

    // Inactive objects are searched too, because every gun is hidden as soon as it is built.
    for (const Ref<PlayerGun>& gun : player.getAllInChildren<PlayerGun>(Search::WithInactive)) gun->mainCamera = rig;
    // Starts two units above and four behind the player in his own space, facing the way he does.
    rig.setPose(player.toWorldPoint({0, 2, -4}), player.rotation());
    return rig;
}

}  // namespace umber::content
