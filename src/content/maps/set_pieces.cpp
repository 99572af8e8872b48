#include "content/maps/set_pieces.h"

#include "content/kit/mesh_builder.h"
#include "content/kit/outline.h"
#include "content/kit/painter.h"
#include "content/kit/palette.h"
#include "content/maps/city/city_layout.h"
#include "content/models/props/scenery_atlas.h"
#include "content/models/props/yard_goods.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "game/core/props/prop_motions.h"
#include "game/core/props/scene_culling.h"
#include "game/core/props/surface_effects.h"

namespace umber::content {
namespace {

using namespace palette;

MeshRenderer& addMesh(Object& object, MeshBuilder& builder, MaterialPtr material = nullptr) {
    return object.add<MeshRenderer>(builder.build(), material ? std::move(material) : makeMaterial());
}

/// A lock-up garage open at the front (+Z), whose roller shutter rises while a vehicle waits before it or stands inside.
void addGarage(Object& parent, Vec3 base, float yaw) {
    constexpr Vec3 kSize{4.8f, 3.2f, 6.4f};
    constexpr float kWall = 0.2f;
    Object& garage = parent.addChild("Garage", base, euler(0, yaw, 0));
    MeshBuilder shell;
    shell.color(kSilver)
        .block({-kSize.x / 2 + kWall / 2, 0, 0}, {kWall, kSize.y, kSize.z})
        .block({kSize.x / 2 - kWall / 2, 0, 0}, {kWall, kSize.y, kSize.z})
        .block({0, 0, -kSize.z / 2 + kWall / 2}, {kSize.x, kSize.y, kWall})
        .color(kRed)
        .block({0, kSize.y, 0}, {kSize.x + 0.3f, 0.25f, kSize.z + 0.3f})
        .color(kGunmetal)
        .block({0, kSize.y - 0.45f, kSize.z / 2 - 0.1f}, {kSize.x, 0.45f, 0.3f})
        // A signboard over the front, behind which the raised shutter is stowed.
        .color(kRed)
        .block({0, kSize.y + 0.25f, kSize.z / 2 + 0.1f}, {kSize.x + 0.3f, 2.4f, 0.12f})
        .color(kSnow)
        .block({0, kSize.y + 0.4f, kSize.z / 2 + 0.17f}, {kSize.x - 0.4f, 0.08f, 0.02f})
        .block({0, kSize.y + 2.45f, kSize.z / 2 + 0.17f}, {kSize.x - 0.4f, 0.08f, 0.02f});
    addMesh(garage, shell).isStatic = true;
    for (const float side : {-1.f, 1.f})
        garage.addChild("Wall", {side * (kSize.x / 2 - kWall / 2), kSize.y / 2, 0})
            .add<BoxCollider>(Vec3(kWall, kSize.y, kSize.z));
    garage.addChild("Back", {0, kSize.y / 2, -kSize.z / 2 + kWall / 2}).add<BoxCollider>(Vec3(kSize.x, kSize.y, kWall));

    // The trigger reaches a car's length out in front, so that the door is up before the car gets there.
    Object& door = garage.addChild("ShutterDoor");
    door.add<BoxCollider>(Vec3(kSize.x - 0.6f, 2.5f, kSize.z + 6), Vec3(0, 1.25f, 3)).setTrigger(true);
    Object& shutter = door.addChild("Shutter", {0, 0, kSize.z / 2 - 0.2f});
    MeshBuilder slats;
    for (int slat = 0; slat < 14; ++slat)
        slats.color(slat % 2 ? kSnow : kSilver.shaded(0.92f))
            .block({0, slat * 0.2f, 0}, {kSize.x - 2 * kWall, 0.2f, 0.08f});
    addMesh(shutter, slats);
    shutter.add<BoxCollider>(Vec3(kSize.x - 2 * kWall, 2.8f, 0.1f), Vec3(0, 1.4f, 0));
    auto& controller = door.add<ShutterController>();
    controller.shutter = shutter;
    controller.startPosition = shutter.position();
    controller.EndPosition = shutter.position() + kUp * 2.6f;

    addRoundSign(garage, {0, kSize.y + 1.45f, kSize.z / 2 + 0.5f}, "wrench", kYellow);
}

/// A warning light on a mast whose reflector turns, throwing its beam round the pad.
void addBeacon(Object& parent, Vec3 base) {
    Object& mast = parent.addChild("Beacon", base);
    MeshBuilder pole;
    pole.color(kGunmetal)
        .cylinder({}, {0, 4.2f, 0}, 0.12f, 8)
        .color(kCharcoal)
        .cylinder({0, 4.2f, 0}, {0, 4.35f, 0}, 0.36f, 16);
    addMesh(mast, pole).isStatic = true;
    Object& rotor = mast.addChild("Reflector", {0, 4.65f, 0});
    MeshBuilder lamp;
    lamp.color(kOrange)
        .cylinder({0, -0.3f, 0}, {0, 0.3f, 0}, 0.3f, 16)
        .color(kYellow)
        .box({0, 0, 0.24f}, {0.36f, 0.36f, 0.12f});
    addMesh(rotor, lamp, makeMaterial({.emission = kOrange.shaded(0.6f)}));
    rotor.addChild("Beam", {0, 0, 1.5f}).add<Light>(kOrange, 7, 0.9f);
    rotor.add<Fesk_rotate>().rotate_y = 240;
}

/// One floodlight's tube is failing: it dims and stutters every few seconds.
void addFailingLamp(Object& parent, Vec3 head) {
    Object& lamp = parent.addChild("FailingLamp", head);
    lamp.add<Light>(kSnow, 14, 0.7f);
    auto& flicker = lamp.add<LightBehaviorAuto>();
    flicker.LightCurve = {{0, 1}, {0.7f, 1}, {0.72f, 0.2f}, {0.75f, 0.9f}, {0.78f, 0.1f}, {0.84f, 1}, {1, 1}};
    flicker.GraphScaleX = 4;
    flicker.GraphScaleY = 1.4f;
}

/// A neon "OPEN" panel that runs through its colours.
void addNeonSign(Object& parent, Vec3 base, float yaw) {
    Object& sign = parent.addChild("NeonSign", base, euler(0, yaw, 0));
    MeshBuilder frame;
    frame.color(kCharcoal).cylinder({0, 0, 0}, {0, 2.6f, 0}, 0.06f, 6).box({0, 2.9f, 0}, {1.7f, 0.7f, 0.12f}, 0.03f);
    addMesh(sign, frame).isStatic = true;

    Image image(256, 80, kCharcoal);
    Painter(image).part({{0, 0}, {256, 80}}, {3.2f, 1}).text("OPEN", {{0.2f, 0.1f}, {3, 0.9f}}, kWhite);
    const TexturePtr letters = makeTexture(std::move(image));
    Object& face = sign.addChild("Face", {0, 2.9f, -0.065f});
    MeshBuilder glass;
    glass.uv(Rect{{0, 0}, {1, 1}}).panel({}, {1.5f, 0.5f});
    face.setRotation(euler(0, 180, 0) * face.rotation());
    auto& cycle = face.add<MaterialSwitch>();
    for (const Color color : {kPink, kSky, kLime})
        cycle.Materials.push_back(makeMaterial({.color = color, .texture = letters, .shading = Shading::Unlit}));
    cycle.Renderer = addMesh(face, glass, cycle.Materials.front());
    cycle.delay = 1.2f;
    face.addChild("Glow", {0, 0, 0.6f}).add<Light>(kPink, 5, 0.5f);
}

/// Cones that stand until something knocks them: the trigger, which reports only because it has a body, gives each
/// cone within it a body of its own.
void addLooseProps(Object& parent, Vec3 center) {
    Object& group = parent.addChild("LooseProps", center);
    const Prop cone = props::trafficCone();
    const MaterialPtr material = sceneryMaterial();
    for (int i = 0; i < 6; ++i) {
        Object& prop = group.addChild("Cone", {(i - 2.5f) * 1.6f, 0, (i % 2) * 0.8f});
        prop.setTag("Props");
        // Mesh and collider on one object, so that whatever culls the dressing by its colliders finds the mesh.
        prop.add<MeshRenderer>(cone.detail ? cone.detail : cone.body, material);
        prop.add<BoxCollider>(Vec3(0.4f, 0.7f, 0.4f), Vec3(0, 0.35f, 0));
    }
    Object& knockDown = group.addChild("KnockDown");
    knockDown.add<RigidBody>().setKinematic(true);
    knockDown.add<BoxCollider>(Vec3(11, 2, 3), Vec3(0, 1, 0.4f)).setTrigger(true);
    knockDown.add<PropsFallControl>();
}

/// Ripples that drift across the fountain's basin.
void addRipples(Object& parent, Vec3 fountain) {
    constexpr int kSize = 128;
    Image image(kSize, kSize, kWhite.withAlpha(0));
    Painter painter = Painter(image).part({{0, 0}, {kSize, kSize}}, {1, 1});
    for (int wave = 0; wave < 4; ++wave) {
        const float height = (wave + 0.5f) / 4;
        for (int step = 0; step < 32; ++step) {
            const auto at = [&](int i) {
                const float x = i / 32.f;
                return Vec2(x, height + 0.035f * std::sin((x * 2 + wave * 0.37f) * 2 * kPi));
            };
            painter.line(at(step), at(step + 1), 0.012f, kWhite.withAlpha(0.45f));
        }
    }
    MeshBuilder disc;
    disc.patch({}, outline::ellipse(Vec2(4.45f), 24));
    const MeshPtr mesh = disc.build();
    for (std::size_t i = 0; i < mesh->positions.size(); ++i)
        mesh->uvs[i] = Vec2(mesh->positions[i].x, mesh->positions[i].z) / 2.6f;
    mesh->changed();

    Object& surface = parent.addChild("FountainRipples", fountain + kUp * 0.57f);
    const MaterialPtr material =
        makeMaterial({.texture = makeTexture(std::move(image)), .blend = Blend::Alpha, .fogged = true});
    surface.add<MeshRenderer>(mesh, material).castShadows = false;
    auto& flow = surface.add<WaterMove>();
    flow.material = material;
    flow.scrollSpeed = 0.06f;
    flow.scrollSpeed2 = 0.025f;
}

}  // namespace

Pose cityGarage() {
    const CityLayout& plan = cityLayout();
    return {{plan.openLot.min.x + 4, plan.helipad.y, plan.openLot.min.y + 5}, Quat(1, 0, 0, 0)};
}

namespace {

void addCityPieces(Object& root) {
    const CityLayout& plan = cityLayout();
    Object& pieces = root.addChild("SetPieces");
    const Vec3 pad = plan.helipad;
    const Rect lot = plan.openLot;
    const Pose garage = cityGarage();
    addGarage(pieces, garage.position, yawOf(garage.rotation * kForward));
    addLooseProps(pieces, {lot.min.x + 16, pad.y, lot.min.y + 7});
    addBeacon(pieces, pad + Vec3(-15, 0, -4));
    addFailingLamp(pieces, pad + Vec3(17, 8.6f, -12));
    const Pose club = plan.door(Venue::Club);
    addNeonSign(pieces, club.transformPoint({-3.2f, 0, -1.2f}), yawOf(club.rotation * kForward));
    addRipples(pieces, plan.fountain);

    // Each piece is drawn only while it is more than a sliver of the screen.
    auto& detail = pieces.add<LodImplementation>();
    detail.screenRelatedHieght = 0.015f;
    detail.GenerateLods();
}

}  // namespace

Object& addRoundSign(Object& parent, Vec3 at, std::string_view icon, Color color) {
    Image image(128, 128, Color(0, 0, 0, 0));
    Painter(image)
        .part({{0, 0}, {128, 128}}, {1, 1})
        .circle({0.5f, 0.5f}, 0.48f, color)
        .ring({0.5f, 0.5f}, 0.44f, 0.04f, kCharcoal)
        .icon(icon, {0.5f, 0.5f}, 0.56f, kCharcoal);
    Object& sign = parent.addChild("RoundSign", at);
    MeshBuilder board;
    board.uv(Rect{{0, 0}, {1, 1}}).quad({0.7f, -0.7f, 0}, {0.7f, 0.7f, 0}, {-0.7f, 0.7f, 0}, {-0.7f, -0.7f, 0});
    addMesh(sign, board,
            makeMaterial({.texture = makeTexture(std::move(image)), .shading = Shading::Unlit, .blend = Blend::Cutout,
                          .doubleSided = true}));
    sign.add<BillBoard>();
    return sign;
}

void addSetPieces(Object& mapRoot, std::string_view mapName) {
    if (mapName == "City") addCityPieces(mapRoot);
}

}  // namespace umber::content
