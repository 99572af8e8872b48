#include "content/clips/movement_clips.h"
#include "content/kit/palette.h"
#include "content/models/people/cast.h"
#include "content/models/props/buildings.h"
#include "content/models/props/plants.h"
#include "content/models/props/street_furniture.h"
#include "content/models/props/yard_goods.h"
#include "content/models/vehicles/vehicle_models.h"
#include "content/scenes/menu/main_menu.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/core/layers.h"
#include "game/core/profile/inventory.h"

namespace umber::content {
namespace {

using namespace palette;

/// Far below any map that is loaded beside the menu.
constexpr Vec3 kSetOrigin{0, -500, 0};
constexpr float kPodiumHeight = 0.18f;

/// A roof terrace with the skyline behind it.
Prop terrace() {
    PropBuilder p;
    p.body.color(kSlate).block({0, -60, 0}, {30, 60, 22});
    for (int x = -7; x <= 7; ++x)
        for (int z = -3; z <= 5; ++z)
            p.body.color(kPaving.shaded((x + z) % 2 ? 0.86f : 0.8f)).tile({x * 2.f, 0.01f, z * 2.f}, Vec2(1.95f));
    p.body.color(kGunmetal)
        .cylinder({}, kUp * (kPodiumHeight - 0.02f), 0.98f, 32)
        .color(kYellow)
        .cylinder({}, kUp * (kPodiumHeight - 0.01f), 0.92f, 32)
        .color(kSlate)
        .cylinder({}, kUp * kPodiumHeight, 0.86f, 32);

    p.put(props::railing(30, kSnow), {{0, 0, 10.8f}});
    for (const float x : {-11.f, -4.5f, 6.5f, 12.f}) p.put(props::planter(x < 0 ? kPink : kYellow), {{x, 0, 9.6f}});
    for (const float x : {-8.f, 9.5f}) p.put(props::palmTree(std::uint32_t(x + 20)), {{x, 0, 9}, 0, 0.8f});
    p.put(props::crateStack(), {{-4.4f, 0, 4.6f}, 160}).put(props::barrel(kRed), {{-2.5f, 0, 5.6f}});

    constexpr Facade kFacades[] = {Facade::BlueGlass,  Facade::Offices,   Facade::TealGlass,
                                   Facade::WhiteFlats, Facade::DarkGlass, Facade::SkyFlats};
    for (int i = 0; i < 22; ++i) {
        const float depth = i % 2 ? 190 : 110.f + i % 3 * 18;
        p.put(props::tower({20, 20}, 15 + i * 7 % 10 + i % 2 * 4, kFacades[i % 6], i),
              {{(i - 10.5f) * depth * 0.095f, -60, depth}, i * 17.f});
    }
    p.body.color(kSteel).tile({0, -60, 300}, {1600, 900});
    return p.build();
}

/// The terrace while a menu shows it, and built again for the next one, in some 20 ms: kept for the run, its meshes
/// and the driver's copy of them stayed all through the matches and the city.
Prop sceneryOfMenu() {
    static std::weak_ptr<Mesh> body, detail;
    if (MeshPtr shown = body.lock(), close = detail.lock(); shown && close) return {.body = shown, .detail = close};
    Prop built = terrace();
    body = built.body;
    detail = built.detail;
    return built;
}

}  // namespace

void addMenuSet(MainMenu& menu) {
    Object& set = Object::create("MenuSet");
    set.setPosition(kSetOrigin);
    const Prop scenery = sceneryOfMenu();
    const MaterialPtr material = sceneryMaterial();
    for (const MeshPtr& mesh : {scenery.body, scenery.detail})
        set.addChild("Terrace").add<MeshRenderer>(mesh, material).isStatic = true;
    addCar(set.addChild("Car", {3.9f, 0, 5}, euler(0, 232, 0)), CarKind::Roadster);

    menu.podium = set.addChild("Podium", kUp * kPodiumHeight, euler(0, 190, 0));
    const Person hero = addPerson(*menu.podium, cast::hero(InventoryManager::Instance->isSelectedCharacter()), "Hero");
    hero.root.add<Animator>(controllerPlaying(clips::idleProud()));
    set.setLayerOfTree(layers::kPreview);

    menu.camera = set.addChild("MenuCamera", {0, 1.35f, -4.3f}, euler(3, 0, 0));
    menu.camera->setTag("MainCamera");
    Camera& camera = menu.camera->add<Camera>();
    camera.layers = LayerMask::of({layers::kPreview});
    camera.fieldOfView = 38;
    // Framed for the widest screen's panels, which a taller screen keeps at the same width.
    camera.leastAspect = 16.f / 9;
    camera.farClip = 900;
    camera.shadowRange = 12;
    camera.atmosphere = Atmosphere{.sunElevation = 32, .sunHeading = 150, .fogStart = 30, .fogEnd = 420};
}

}  // namespace umber::content
