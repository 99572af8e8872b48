#include "content/maps/island/island_layout.h"
#include "content/scenes/gameplay/features.h"
#include "content/templates/player/test_range.h"
#include "game/player/launchers/camera_effects.h"
#include "game/player/launchers/weapon_system.h"

namespace umber::content {
namespace {

/// At the far end of the resort's lawn: the mount in the middle, and a row of drums on either side of its line of fire.
void addTestRange(Object& parent) {
    const Rect lawn = islandLayout().resort.lawn;
    const Vec2 middle = lawn.center();
    const Vec3 mount = island::onGround({middle.x, middle.y});
    instantiate(turretTemplate(), mount, {}, &parent);
    for (int i = 0; i < 5; ++i) {
        const Vec2 spot{lawn.min.x + (lawn.max.x - lawn.min.x) * (0.15f + 0.175f * float(i)), lawn.max.y - 3};
        instantiate(rangeTargetTemplate(), island::onGround(spot), {}, &parent);
    }
}

}  // namespace

void addWeapons(const Gameplay& scene) {
    Object& system = Object::create("WeaponSystem");
    system.add<ObjectPoolManager>();
    system.add<FinderPool>();
    system.add<WeaponSystemManager>();
    if (Object* lens = scene.camera.findDescendant("Main Camera")) lens->add<CameraShaker>();
    if (scene.match == Match::Hub) addTestRange(Object::create("TestRange"));
}

}  // namespace umber::content
