#include "content/effects/effects.h"
#include "content/maps/island/island_layout.h"
#include "content/scenes/gameplay/features.h"
#include "content/templates/player/test_range.h"
#include "engine/physics/collider.h"
#include "game/core/layers.h"
#include "game/player/launchers/camera_effects.h"
#include "game/player/launchers/weapon_system.h"

namespace umber::content {
namespace {

/// At the far end of the resort's lawn: the mount in the middle, and a row of drums on either side of its line of fire.
void addTestRange(Object& parent) {
    const Rect lawn = islandLayout().resort.lawn;
    const Vec2 middle = lawn.center();
    const Vec3 mount = island::onGround({middle.x, middle.y});
    // A root of its own: a beam passes over everything under its shooter's root, and the drums must not be.
    instantiate(turretTemplate(), mount);
    for (int i = 0; i < 5; ++i) {
        const Vec2 spot{lawn.min.x + (lawn.max.x - lawn.min.x) * (0.15f + 0.175f * float(i)), lawn.max.y - 3};
        instantiate(rangeTargetTemplate(), island::onGround(spot), {}, &parent);
    }
}

/// A column of light that the player walks into.
void addSpot(Object& parent, std::string name, const char* tag, Vec3 at, Color color) {
    Object& spot = parent.addChild(std::move(name), at);
    spot.setTag(tag);
    spot.setLayer(layers::kTrigger);
    spot.add<SphereCollider>(1.2f, Vec3(0, 1, 0)).setTrigger(true);
    effects::addMarkerColumn(spot, color, 1.2f, 2.5f);
}

/// Beside the range: where the gun shop opens, and where the player may dance.
void addSpots(Object& parent) {
    const Rect lawn = islandLayout().resort.lawn;
    const Vec2 middle = lawn.center();
    addSpot(parent, "GunShopPoint", "GunShopingPoint", island::onGround({middle.x + 6, middle.y - 4}),
            palette::kYellow);
    addSpot(parent, "DanceSpot", "DancingZoon", island::onGround({middle.x - 6, middle.y - 4}), palette::kPink);
}

}  // namespace

void addWeapons(const Gameplay& scene) {
    Object& system = Object::create("WeaponSystem");
    system.add<ObjectPoolManager>();
    system.add<FinderPool>();
    system.add<WeaponSystemManager>();
    if (Object* lens = scene.camera.findDescendant("Main Camera")) lens->add<CameraShaker>();
    if (scene.match != Match::Hub) return;
    Object& range = Object::create("TestRange");
    addTestRange(range);
    addSpots(range);
}

}  // namespace umber::content
