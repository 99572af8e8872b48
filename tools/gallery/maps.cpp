/*
 * Places the maps in the engine and photographs them from chosen spots, on foot and from the air,
 * printing how long generating and placing took. A MapShoot sets up the map and one group of
 * people, and each street view moves that same group to its own spot. Spots taken from a layout
 * follow the plan when it changes, while plain coordinates do not. The city's dusk picture comes
 * last, as it alters the light and adds a fence for good.
 */
#include <chrono>

#include <fmt/format.h>

#include "content/maps/city/city.h"
#include "content/maps/city/city_layout.h"
#include "content/maps/docks/docks_layout.h"
#include "content/maps/island/island_layout.h"
#include "content/maps/map_builder.h"
#include "content/models/people/cast.h"
#include "engine/physics/physics.h"
#include "gallery.h"
#include "game/core/layers.h"

namespace umber::gallery {
namespace {

using namespace content;

constexpr int kFigures = 10;  ///< The drawing budget is set with this many in sight.
constexpr Lens kLens{.fieldOfView = 55, .farClip = 1000};

/// Generates and places a map, says how long that took, and takes its pictures.
class MapShoot {
public:
    // The figures are added under the map's root, so the map has to be placed first. The object
    // keeps plain pointers into the studio's world and must not outlive it.
    MapShoot(Studio& studio, MapId id, std::string name) : studio_(studio), name_(std::move(name)) {
        using Clock = std::chrono::steady_clock;
        const auto milliseconds = [](Clock::duration span) {
            return std::chrono::duration<float, std::milli>(span).count();
        };
        const auto start = Clock::now();
        map = generateMap(id);
        const auto generated = Clock::now();
        root = &placeMap(*map);
        fmt::print("{}: generated in {:.0f} ms, placed in {:.1f} ms, {} colliders\n", name_,
                   milliseconds(generated - start), milliseconds(Clock::now() - generated), map->solids.size());
        studio.save(name_ + "_minimap", map->miniMap.picture->image());
        // Figure 0 is the hero whom the camera stands behind. The others cycle through the
        // pedestrians and repeat if there are fewer of those than figures.
        for (int i = 0; i < kFigures; ++i)
            figures_.push_back(
                &addPerson(*root, i == 0 ? cast::hero(0) : cast::pedestrian(i % cast::kPedestrianCount)).root);
    }

    /// Over the shoulder of somebody who stands there, with other people ahead.
    void street(std::string_view place, Vec3 feet, float yaw) {
        for (int i = 0; i < kFigures; ++i) {
            // Fans the figures out over five directions from -18 to 18 degrees, each 3.5 m further
            // away than the last. Figure 0 has distance 0 and stands at the feet, and figure 7 is
            // 24.5 m straight ahead. The shift of 0.6 m sideways keeps the hero from blocking the
            // middle of the view.
            const Vec3 spot = feet + headingOf(yaw + (i % 5 - 2) * 9.f) * (i * 3.5f) - headingOf(yaw + 90) * 0.6f;
            // Finds the ground under each figure separately, as it may slope or step. The ray
            // starts 2.5 m up to catch ground higher than the feet, and where it hits nothing the
            // figure keeps the height of its spot.
            const auto ground = physics::raycast(spot + kUp * 2.5f, -kUp, kInfinity, layers::kScenery);
            figures_[i]->setPose(poseAt(ground ? ground->point : spot, yaw + i * 140));
        }
        // The camera goes by the feet as given and not by the ground found above, so their y must
        // match the surface. It looks down by 0.4 m over 8 m, about 3 degrees.
        studio_.measuredView(fileName(place), feet + kUp * 2.3f - headingOf(yaw) * 4.f,
                             feet + kUp * 1.9f + headingOf(yaw) * 4.f, kLens);
    }
    void street(std::string_view place, const Pose& pose) {
        // Keeps just the heading of the pose, so a tilted one still gives a level view.
        street(place, pose.position, yawOf(pose.rotation * kForward));
    }
    void aerial(std::string_view place, Vec3 eye, Vec3 target) {
        studio_.measuredView(fileName(place), eye, target, kLens);
    }

    std::shared_ptr<const MapData> map;
    Object* root = nullptr;

private:
    std::string fileName(std::string_view place) const { return fmt::format("{}_{}", name_, place); }

    Studio& studio_;
    std::string name_;
    std::vector<Object*> figures_;
};

const Subject citySubject("city", [](Studio& studio) {
    const CityLayout& plan = cityLayout();
    MapShoot shoot(studio, MapId::City, "city");
    studio.save("scenery_atlas", shoot.map->material->texture->image());
    shoot.street("start", plan.playerStart);
    shoot.street("avenue", {2, 0, -190}, 0);
    shoot.street("pavement", {-50, city::kKerb, -151.5f}, -80);
    // Given in the door's own space, so the view stays in front of the shop wherever the plan puts
    // it.
    shoot.street("gun_shop", plan.door(Venue::GunShop).transformPoint({-3, 0, -7}), 30);
    shoot.street("yard", plan.fightingYards.front() - kForward * 8.f, 20);
    shoot.street("pier", {3, city::kKerb, -256}, 180);
    shoot.street("ring_road", {-170, 0, 237}, -70);
    shoot.street("park", plan.fountain + Vec3(2, 0, -20), -10);
    shoot.street("suburb", {-200, 0, 162}, 80);
    shoot.street("waterfront", {70, city::kKerb, -260}, -105);
    shoot.street("stadium", {82, 0, 70}, 45);
    // at() throws if the plan has fewer than eight spawns, which ends the run with a message.
    shoot.street("arena", plan.arena.westSpawns.at(7));
    shoot.aerial("air", {-120, 130, -400}, {10, 0, -110});
    shoot.aerial("helicopter", plan.helipad + Vec3(30, 45, -50), plan.helipad + Vec3(-60, 0, 90));
    setTimeOfDay(*shoot.root, TimeOfDay::Dusk);
    addProp(*shoot.root, "Quarantine", quarantineFence(), shoot.map->material);
    shoot.street("dusk", plan.quarter.playerStart.position + kForward * 35.f, 10);
});

const Subject islandSubject("island", [](Studio& studio) {
    const IslandLayout& plan = islandLayout();
    MapShoot shoot(studio, MapId::Island, "island");
    for (int i = 0; i < 5; ++i)
        shoot.street(fmt::format("village{}", i), plan.villages.at(i).center + Vec3(9, 0, -13), -20);
    // The two numbers are ground coordinates, and onGround supplies the height that the camera
    // depends on.
    shoot.street("country", island::onGround({-8, -100}), 0);
    shoot.street("woods", island::onGround({62, 34}), 60);
    shoot.street("resort", plan.resort.playerStart);
    shoot.street("lagoon", island::onGround({76, -222}), 70);
    shoot.street("airfield", {228, island::kLowland, -50}, -25);
    shoot.aerial("plane", {60, 260, -430}, {0, 0, -40});
    shoot.aerial("parachute", {30, 70, -80}, {0, 7, 0});
});

const Subject docksSubject("docks", [](Studio& studio) {
    const DocksLayout& plan = docksLayout();
    MapShoot shoot(studio, MapId::Docks, "docks");
    shoot.street("base", plan.west.spawns.at(4));
    shoot.street("yard", {-32, 0, 1}, 90);
    shoot.street("quay", {-44, 0, -22}, 105);
    shoot.street("warehouse", {-26, 0, 30}, 90);
    shoot.street("deck", plan.deck, 60);
    shoot.street("edge", {30, 0, -24}, 112);
    shoot.aerial("air", {-80, 55, 60}, {0, 0, -10});
});

}  // namespace
}  // namespace umber::gallery
