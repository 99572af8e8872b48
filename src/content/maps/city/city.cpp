/*
 * Assembles the city map by passing one builder and the shared layout through each part in turn,
 * and separately builds the fence that can close off the quarter. Both read cityLayout(), so the
 * fence fits the streets of the map.
 */
#include "content/maps/city/city.h"

#include "content/kit/palette.h"
#include "content/maps/city/city_parts.h"
#include "content/maps/horizon.h"
#include "content/models/props/scenery_atlas.h"
#include "content/models/props/yard_goods.h"

namespace umber::content {
namespace {

using namespace palette;

void addHorizon(MapBuilder& map) {
    addHinterland(map, {{-860, city::kShore}, {860, 860}}, {{-340, -400}, {340, 340}}, -0.3f);
    addSkyline(map, {{-335, -240}, {-275, 100}}, 0, 9);
    addSkyline(map, {{275, -240}, {335, 260}}, 0, 14);
    addSkyline(map, {{20, 275}, {330, 310}}, 0, 12);
    addDistantIsle(map, {-330, city::kSeaLevel, -720}, 190, 70);
    addDistantIsle(map, {260, city::kSeaLevel, -800}, 240, 95);
    addDistantIsle(map, {90, city::kSeaLevel, -560}, 50, 20);
}

/// A sheet of hoarding along X, too high to jump.
Prop hoarding(float length) {
    constexpr float kHeight = 3.4f;
    PropBuilder p;
    MeshBuilder& b = p.body;
    // A sheet has a post at one end only, and in a row the next sheet supplies the other. The four
    // sides of a fence likewise give each corner one post.
    b.color(kGunmetal).block({length / 2, 0, 0}, {0.25f, kHeight + 0.5f, 0.25f});
    b.groundShade(kHeight).around(kUp, 2, [&] {
        b.color(kOlive.shaded(1.3f))
            .uv(atlas::region(Panel::Cladding))
            .panel({0, kHeight / 2 - 0.25f, 0}, {length, kHeight - 0.5f});
        b.color(kWhite).uv(atlas::region(Sign::Hazard)).panel({0, kHeight - 0.25f, 0}, {length, 0.5f});
    });
    // The first solid matches what is seen. The second is a boundary 60 high, so the way over
    // stays shut far above the sheet.
    return p.solid({}, {length, kHeight, 0.3f}).solid({}, {length, 60, 0.3f}, SolidKind::Boundary).build();
}

}  // namespace

MapData generateCity(MapExtent extent) {
    const CityLayout& plan = cityLayout();
    MapBuilder map({.name = "City", .playArea = plan.playArea, .chunkSize = city::kPitch / 2, .standInReach = 180});
    city::addStreets(map, plan);
    city::addBuildings(map, plan);
    city::addPark(map, plan);
    city::addHeliport(map, plan);
    city::addStadium(map, plan);
    city::addWaterfront(map, plan);
    addHorizon(map);
    return map.finish(extent);
}

Prop quarantineFence() {
    constexpr int kSheets = 29;
    const Rect area = cityLayout().quarter.area;
    const Prop light = props::floodlight(7), barrier = props::concreteBarrier(), cone = props::trafficCone();
    PropBuilder p;
    for (int side = 0; side < 4; ++side) {
        // Even sides run along the area's first axis and odd ones along its second. The distance
        // out to the side uses the other axis.
        const float yaw = side * 90.f, length = area.size()[side % 2];
        const Vec3 inward = -headingOf(yaw), along = headingOf(yaw + 90);
        const Vec3 middle = lifted(area.center()) - inward * area.size()[1 - side % 2] / 2.f;
        const Prop sheet = hoarding(length / kSheets);
        // Steps by sheet middles. With 29 sheets, i = 14 gives 14.5 / 29 - 0.5 = 0, so one sheet
        // sits right at the middle of the side.
        for (int i = 0; i < kSheets; ++i) p.put(sheet, {middle + along * length * ((i + 0.5f) / kSheets - 0.5f), yaw});
        for (const float offset : {-4.f, 4.f}) {
            p.put(light, {middle + along * offset - inward, yaw + 180})
                .put(barrier, {middle + along * offset + inward * 0.6f, yaw});
            p.put(cone, {middle + along * offset * 0.4f + inward * 2.f});
        }
    }
    return p.build();
}

}  // namespace umber::content
