#include "content/effects/effects.h"
#include "content/maps/city/city_layout.h"
#include "content/maps/island/island_layout.h"
#include "content/scenes/gameplay/features.h"
#include "content/screens/shop/shop_screens.h"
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

/// Beside the range: where the player may dance. The gun shop's stall stands across from it.
void addSpots(Object& parent) {
    const Vec2 middle = islandLayout().resort.lawn.center();
    addSpot(parent, "DanceSpot", "DancingZoon", island::onGround({middle.x - 6, middle.y - 4}), palette::kPink);
}

/// The gun shop keeps one stall in each place that is played on foot: in the story's city on the park's pavement,
/// past the bus stop ahead of the start, on a corner of the zombies' crossroads, and on the resort's lawn beside the range.
std::optional<Vec3> gunShopStall(Match match) {
    using namespace city;
    const CityLayout& city = cityLayout();
    switch (match) {
        case Match::Missions:
            return Vec3(city.park.max.x + kPavementWidth / 2, kKerb, city.park.min.y + 26);
        case Match::Zombies: {
            constexpr float kCorner = kStreetHalfWidth + kPavementWidth / 2;
            return city.quarter.playerStart.position + Vec3(kCorner, kKerb, kCorner);
        }
        case Match::Hub: {
            const Vec2 middle = islandLayout().resort.lawn.center();
            return island::onGround({middle.x + 6, middle.y - 4});
        }
        default: return std::nullopt;
    }
}

}  // namespace

void addWeapons(const Gameplay& scene) {
    Object& system = Object::create("WeaponSystem");
    system.add<ObjectPoolManager>();
    system.add<FinderPool>();
    system.add<WeaponSystemManager>();
    if (Object* lens = scene.camera.findDescendant("Main Camera")) lens->add<CameraShaker>();
    if (const auto stall = gunShopStall(scene.match)) addGunShopStall(*stall);
    if (scene.match != Match::Hub) return;
    Object& range = Object::create("TestRange");
    addTestRange(range);
    addSpots(range);
}

}  // namespace umber::content
