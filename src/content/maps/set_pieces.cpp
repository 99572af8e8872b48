#include "content/maps/set_pieces.h"

#include "content/kit/mesh_builder.h"
#include "content/kit/outline.h"
#include "content/kit/painter.h"
#include "content/kit/palette.h"
#include "content/maps/city/city_layout.h"
#include "content/models/props/scenery_atlas.h"
#include "content/clips/movement_clips.h"
#include "content/models/people/cast.h"
#include "content/models/props/yard_goods.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "game/core/layers.h"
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
    // Solid too, or the camera of one who walks out of the garage rises through the signboard and sees only red.
    garage.addChild("Roof", {0, kSize.y + 0.125f, 0}).add<BoxCollider>(Vec3(kSize.x + 0.3f, 0.25f, kSize.z + 0.3f));
    garage.addChild("Signboard", {0, kSize.y + 1.45f, kSize.z / 2 + 0.1f})
        .add<BoxCollider>(Vec3(kSize.x + 0.3f, 2.4f, 0.12f));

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
    // On the layer of volumes, which a traffic car's marker meets; the shutter under it stays solid scenery.
    door.setLayer(layers::kTrigger);
    auto& controller = door.add<ShutterController>();
    controller.shutter = shutter;
    controller.startPosition = shutter.position();
    controller.EndPosition = shutter.position() + kUp * 2.6f;

    addRoundSign(garage, {0, kSize.y + 1.45f, kSize.z / 2 + 0.5f}, "wrench", kYellow);

    // The walls are what the yard's survey of nearby dressing counts.
    for (int i = 0; i < garage.childCount(); ++i)
        if (Object& wall = garage.child(i); wall.name() == "Wall" || wall.name() == "Back") wall.setTag("scene");

    // The spot where a car should stop is laid out as a marker, and the painted arrow on the floor is put there.
    Object& stop = garage.addChild("GarageStop", {0, 0.02f, kSize.z / 2 + 2.5f});
    MeshBuilder post;
    post.color(kOrange).cylinder({}, {0, 1.2f, 0}, 0.05f, 6);
    addMesh(stop, post);
    stop.add<Waypoint>();
    Image arrowImage(64, 64, Color(0, 0, 0, 0));
    Painter(arrowImage).part({{0, 0}, {64, 64}}, {1, 1}).icon("arrow-up-bold", {0.5f, 0.5f}, 0.9f, kYellow);
    // Each of these takes its settings when it is first shown, so it is filled in hidden.
    Object& arrow = garage.addChild("StopArrow");
    arrow.hide();
    MeshBuilder arrowTile;
    arrowTile.uv(Rect{{0, 0}, {1, 1}}).tile({0, 0.01f, 0}, {1.6f, 1.6f});
    addMesh(arrow, arrowTile,
            makeMaterial({.texture = makeTexture(std::move(arrowImage)), .blend = Blend::Cutout, .decalLayer = 1}))
        .castShadows = false;
    arrow.add<PositionSetter>().Pos = stop;
    arrow.show();

    // A poster on the side wall; which offer it shows is drawn afresh each time the yard is visited.
    Object& poster = garage.addChild("Poster", {kSize.x / 2 + 0.02f, 1.7f, 0.5f}, euler(0, 90, 0));
    poster.hide();
    MeshBuilder sheet;
    sheet.uv(Rect{{0, 0}, {1, 1}}).panel({}, {2.2f, 1.4f});
    auto& offers = poster.add<RandomTexture>();
    const std::pair<const char*, Color> kOffers[] = {{"TYRES", kBlue}, {"OIL 2X1", kOrange}, {"WASH $5", kLime}};
    for (const auto& [words, color] : kOffers) {
        Image image(176, 112, color);
        Painter(image).part({{0, 0}, {176, 112}}, {2.2f, 1.4f}).text(words, {{0.15f, 0.35f}, {2.05f, 1.05f}}, kWhite);
        offers.materials.push_back(makeMaterial({.texture = makeTexture(std::move(image))}));
    }
    offers.meshRenders.push_back(addMesh(poster, sheet, offers.materials.front()));
    poster.show();

    // A little windmill on the roof that the wind of the stick turns.
    Object& vane = garage.addChild("RoofSpinner", {kSize.x / 2 - 0.6f, kSize.y + 0.15f, -kSize.z / 2 + 0.6f});
    MeshBuilder mast;
    mast.color(kGunmetal).cylinder({}, {0, 1.4f, 0}, 0.04f, 6);
    addMesh(vane, mast).isStatic = true;
    Object& blades = vane.addChild("Blades", {0, 1.4f, 0.08f});
    MeshBuilder fan;
    fan.color(kYellow);
    for (int blade = 0; blade < 4; ++blade) {
        const float angle = blade * kPi / 2;
        fan.beam({}, Vec3(std::cos(angle), std::sin(angle), 0) * 0.55f, {0.12f, 0.02f});
    }
    addMesh(blades, fan);
    blades.add<RRR>();

    // The mechanic who keeps the yard stands about in one of his poses, and puts his spanner away when he is hidden.
    Object& mechanic = garage.addChild("Mechanic", {-kSize.x / 2 - 1.1f, 0, kSize.z / 2 - 0.5f}, euler(0, 30, 0));
    const Person figure = addPerson(mechanic, cast::pedestrian(2), "Figure");
    AnimatorGraph graph;
    graph.addLayer("Base").add("Stand", choice("Blend", {clips::idle(), clips::idleProud()}));
    figure.root.add<Animator>(graph.build());
    Object& spanner = figure.limb(kRightSide, bone::kHand).addChild("Spanner", {0, -0.08f, 0});
    MeshBuilder tool;
    tool.color(kSilver).box({0, -0.12f, 0}, {0.04f, 0.26f, 0.02f});
    addMesh(spanner, tool);
    Object& poser = figure.root.addChild("Pose");
    poser.hide();
    auto& pose = poser.add<AnimController>();
    pose.blendNbr = 1;
    pose.gun = spanner;
    poser.show();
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
    MeshLists& lists = mesh->edit();
    for (std::size_t i = 0; i < lists.positions.size(); ++i)
        lists.uvs[i] = Vec2(lists.positions[i].x, lists.positions[i].z) / 2.6f;

    Object& surface = parent.addChild("FountainRipples", fountain + kUp * 0.57f);
    const MaterialPtr material =
        makeMaterial({.texture = makeTexture(std::move(image)), .blend = Blend::Alpha, .fogged = true});
    surface.add<MeshRenderer>(mesh, material).castShadows = false;
    auto& flow = surface.add<WaterMove>();
    flow.material = material;
    flow.scrollSpeed = 0.06f;
    flow.scrollSpeed2 = 0.025f;
}

/// Falling water, as pale streaks on clear: tiles upward without a seam.
TexturePtr streakTexture() {
    constexpr int kSize = 64;
    Image image(kSize, kSize, kWhite.withAlpha(0));
    Painter painter = Painter(image).part({{0, 0}, {kSize, kSize}}, {1, 1});
    for (int streak = 0; streak < 9; ++streak) {
        const float x = (streak + 0.5f) / 9;
        const float top = std::fmod(streak * 0.37f, 1.f);
        painter.line({x, top}, {x, top + 0.45f}, 0.05f, kWhite.withAlpha(0.55f));
        painter.line({x, top - 1}, {x, top - 0.55f}, 0.05f, kWhite.withAlpha(0.55f));
    }
    return makeTexture(std::move(image));
}

/// The fountain's jet over its top spout, and the curtain that spills from its upper bowl into the basin.
void addFountainJet(Object& parent, Vec3 fountain) {
    const TexturePtr streaks = streakTexture();
    const auto water = [&] {
        return makeMaterial({.color = kSky.shaded(1.3f).withAlpha(0.8f),
                             .texture = streaks,
                             .shading = Shading::Unlit,
                             .blend = Blend::Alpha,
                             .doubleSided = true});
    };

    Object& jet = parent.addChild("FountainJet", fountain + kUp * 5.f);
    MeshBuilder column;
    column.uv(Rect{{0, 0}, {1, 2}}).panel({0, 0.8f, 0}, {0.3f, 1.6f});
    {
        const auto turned = column.at({}, {0, 90, 0});
        column.panel({0, 0.8f, 0}, {0.3f, 1.6f});
    }
    jet.add<MeshRenderer>(column.build(), water()).castShadows = false;
    jet.add<Fesk_UVScroller>().speedY = -1.6f;  // Up the column.

    Object& curtain = parent.addChild("FountainCurtain", fountain);
    MeshBuilder sheets;
    sheets.uv(Rect{{0, 0}, {1, 1.5f}}).around(kUp, 8, [&] {
        const auto between = sheets.at({}, {0, 22.5f, 0});
        sheets.panel({0, 1.45f, 2.28f}, {1.1f, 1.75f});
    });
    curtain.add<MeshRenderer>(sheets.build(), water()).castShadows = false;
    curtain.add<New_UVScroller>().speedy = 0.9f;  // Down the sheets.
}

/// A strip of running letters under the club's neon sign.
void addTicker(Object& sign) {
    Image image(512, 48, kCharcoal);
    Painter(image).part({{0, 0}, {512, 48}}, {10.7f, 1}).text("LIVE DJ TONIGHT  *  OPEN LATE  *", {{0.2f, 0.1f}, {10.5f, 0.9f}}, kYellow);
    Object& strip = sign.addChild("Ticker", {0, 2.42f, -0.065f}, euler(0, 180, 0));
    MeshBuilder glass;
    glass.uv(Rect{{0, 0}, {0.3f, 1}}).panel({}, {1.5f, 0.22f});
    addMesh(strip, glass, makeMaterial({.texture = makeTexture(std::move(image)), .shading = Shading::Unlit}));
    strip.add<MaterialOffSet>().scrollSpeed = 0.06f;
}

/// A welcome board by the club door that fades up whenever it comes into being.
void addWelcomeBoard(Object& parent, Vec3 base, float yaw) {
    Object& board = parent.addChild("WelcomeBoard", base, euler(0, yaw, 0));
    MeshBuilder legs;
    legs.color(kCharcoal).beam({-0.5f, 0, 0}, {-0.5f, 1.9f, 0}, {0.05f, 0.05f}).beam({0.5f, 0, 0}, {0.5f, 1.9f, 0}, {0.05f, 0.05f});
    addMesh(board, legs).isStatic = true;
    Image image(192, 96, kPink.withAlpha(0.85f));
    Painter(image).part({{0, 0}, {192, 96}}, {2, 1}).text("WELCOME", {{0.1f, 0.2f}, {1.9f, 0.8f}}, kWhite);
    Object& face = board.addChild("Face", {0, 1.5f, 0.03f});
    MeshBuilder panel;
    panel.uv(Rect{{0, 0}, {1, 1}}).panel({}, {1.2f, 0.6f});
    addMesh(face, panel,
            makeMaterial({.texture = makeTexture(std::move(image)), .shading = Shading::Unlit, .blend = Blend::Alpha,
                          .doubleSided = true}))
        .castShadows = false;
    face.add<MaterialAlphaControl>();
}

/// A gantry over the lot whose trolley runs to and fro, and a lamp on its leg that keeps the hook in its beam.
void addGantry(Object& parent, Vec3 base) {
    constexpr float kSpan = 12, kHeight = 6;
    Object& gantry = parent.addChild("Gantry", base);
    MeshBuilder frame;
    frame.color(kYellow);
    for (const float side : {-1.f, 1.f})
        frame.beam({side * kSpan / 2, 0, 0}, {side * kSpan / 2, kHeight, 0}, {0.3f, 0.3f});
    frame.beam({-kSpan / 2, kHeight, 0}, {kSpan / 2, kHeight, 0}, {0.35f, 0.4f});
    addMesh(gantry, frame).isStatic = true;
    for (const float side : {-1.f, 1.f})
        gantry.addChild("Leg", {side * kSpan / 2, kHeight / 2, 0}).add<BoxCollider>(Vec3(0.3f, kHeight, 0.3f));

    Object& trolley = gantry.addChild("Trolley", {0, kHeight - 0.3f, 0});
    MeshBuilder carriage;
    carriage.color(kGunmetal)
        .box({0, 0, 0}, {0.8f, 0.3f, 0.7f})
        .color(kCharcoal)
        .cylinder({0, -0.15f, 0}, {0, -2.6f, 0}, 0.02f, 4)
        .color(kRed)
        .box({0, -2.75f, 0}, {0.3f, 0.3f, 0.3f});
    addMesh(trolley, carriage);
    auto& run = trolley.add<MoveBetweenPoints>();
    run.reach = kSpan / 2 - 1;
    run.speed = 1.5f;
    Object& hook = trolley.addChild("Hook", {0, -2.75f, 0});

    Object& lamp = gantry.addChild("TrackingLamp", {-kSpan / 2 + 0.35f, kHeight - 1.2f, 0.3f});
    MeshBuilder head;
    head.color(kCharcoal).cone({0, 0, -0.15f}, {0, 0, 0.2f}, 0.12f, 0.2f, 12).color(kSnow).cylinder({0, 0, 0.2f}, {0, 0, 0.21f}, 0.18f, 12);
    addMesh(lamp, head, makeMaterial({.emission = kSnow.shaded(0.3f)}));
    lamp.addChild("Beam", {0, 0, 1}).add<Light>(kSnow, 6, 0.8f);
    lamp.add<LookAtHead>().target = hook;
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
    addFountainJet(pieces, plan.fountain);
    addTicker(*pieces.findChild("NeonSign"));
    addWelcomeBoard(pieces, club.transformPoint({3.2f, 0, -1.2f}), yawOf(club.rotation * kForward) + 180);
    addGantry(pieces, {lot.min.x + 16, pad.y, lot.min.y + 12});

    // Keeps a list of the dressing round the garage.
    auto& survey = pieces.add<SceneObjectController>();
    survey.areaCenterPoint = pieces.findChild("Garage");
    survey.radius = 12;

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
