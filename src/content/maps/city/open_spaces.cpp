/*
 * Lays out the park and the heliport at the places that the plan fixes. The park grows from the
 * fountain: one long path, three cross paths with a round garden where each meets it, the
 * landmarks, and last the planting, which isLawn() keeps off the gravel. That test holds its own
 * clearances, so a wider path or garden needs a look there too. The heliport's props stand at
 * fixed offsets from the pad, while its asphalt follows the plan's rectangle.
 */
#include "content/kit/palette.h"
#include "content/maps/city/city_parts.h"
#include "content/models/props/buildings.h"
#include "content/models/props/landmarks.h"
#include "content/models/props/plants.h"
#include "content/models/props/street_furniture.h"
#include "content/models/props/yard_goods.h"
#include "engine/math/random.h"

namespace umber::content::city {
namespace {

using namespace palette;

constexpr float kPlazaRadius = 14;
constexpr float kPathWidth = 4;
constexpr float kSideCircus = 42;  ///< Metres from the fountain to the round garden at either end of the park.
constexpr Color kGravel = Color::hex(0xe6d2a8);
constexpr Color kBlooms[] = {kPink, kYellow, kRed, kPurple, kSnow};

void addPath(MapBuilder& map, Vec3 center, Vec2 size) {
    map.ground(GroundKind::Track, center).color(kGravel).tile(center, size);
    // kRoad covers footpaths here, as it covers pavements and crossings in the streets; it does
    // not stand for the carriageway.
    map.markArea(areas::kRoad, center, size);
}

/// A round place with benches, lamps and flowers about it, open where the paths come in.
void addCircus(MapBuilder& map, Vec3 center, float radius) {
    map.ground(GroundKind::Track, center).color(kGravel).patch(center, outline::ellipse(Vec2(radius), 20));
    // The area is a square standing in for the circle: at radius 14 it is 23.8 m wide, so its
    // sides lie inside the gravel and its corners a little outside.
    map.markArea(areas::kRoad, center, Vec2(radius * 1.7f));
    const Prop bench = props::bench(), lamp = props::parkLamp();
    for (int quarter = 0; quarter < 4; ++quarter) {
        const auto put = [&](const Prop& prop, float angle, float reach) {
            // Paths come in at multiples of 90 degrees, so angles from 22 to 70 within each
            // quarter leave the openings free. The added 180 turns each prop back to the centre.
            const float yaw = quarter * 90 + angle;
            map.put(prop, {center + headingOf(yaw) * reach, yaw + 180});
        };
        put(lamp, 45, radius - 0.6f);
        for (const float angle : {30.f, 60.f}) put(bench, angle, radius - 0.9f);
        const Prop flowers = props::flowers(kBlooms[(quarter + int(radius)) % std::size(kBlooms)], quarter);
        // Dividing by the radius keeps the clumps about 1.3 m apart along the rim in a garden of
        // any size: nine to a quarter at radius 14, six at radius 9.
        for (float angle = 22; angle < 70; angle += 75 / radius) put(flowers, angle, radius + 0.9f);
    }
}

// Taking absolute values folds the park into one quarter, so a single test serves both side
// gardens. A point at (40, 10) fails because it is 2 m from a side path's centre line; (20, 10)
// passes.
bool isLawn(Vec2 fromFountain) {
    const Vec2 p = glm::abs(fromFountain), fromCircus = glm::abs(p - Vec2(kSideCircus, 0));
    return std::min({p.x, p.y, fromCircus.x}) > kPathWidth / 2 + 2 && length(p) > kPlazaRadius + 4 &&
           length(fromCircus) > 13;
}

// Lawn is measured from the park's centre but the paths from the fountain, so the two must
// coincide.
void plantPark(MapBuilder& map, Rect park) {
    // The fixed seed repeats the same planting; an extra draw anywhere shifts all that follow.
    Random random(6);
    const std::array trees{props::leafyTree(kLeaf, 7),
                           props::leafyTree(kLime, 8),
                           props::leafyTree(kLeaf.shaded(0.85f), 9),
                           props::leafyTree(lerp(kPink, kSnow, 0.4f), 10),
                           props::leafyTree(kOrange, 11),
                           props::pineTree(2)};
    const Prop bush = props::bush(kLeaf, 2);
    const std::array undergrowth{props::flowers(kYellow, 2), props::grassTuft(kGrass, 1),
                                 props::grassTuft(kGrass.shaded(1.1f), 3), props::grassTuft(kLime, 2)};
    forEachTile(park.grown(-2), 10, [&](Rect plot) {
        const Vec2 spot = plot.center() + random.insideUnitCircle() * 3.f;
        if (isLawn(spot - park.center()) && random.chance(0.8f))
            map.put(random.pick(trees), {lifted(spot, kKerb), random.range(0, 360), random.range(0.9f, 1.35f)});
        // The first try is the plot's one bush and the other eleven are undergrowth. A try that
        // lands off the lawn is dropped, not repeated.
        for (int i = 0; i < 12; ++i) {
            const Placement nearby{lifted(plot.center() + random.insideUnitCircle() * 6.f, kKerb),
                                   random.range(0, 360)};
            if (!isLawn(planOf(nearby.position) - park.center())) continue;
            i == 0 ? map.put(bush, nearby) : map.sow(random.pick(undergrowth), nearby);
        }
    });
}

}  // namespace

void addPark(MapBuilder& map, const CityLayout& plan) {
    const Vec3 center = plan.fountain;
    addPath(map, center, {plan.park.size().x, kPathWidth});
    for (const float x : {-kSideCircus, 0.f, kSideCircus}) {
        addPath(map, center + kRight * x, {kPathWidth, plan.park.size().y});
        addCircus(map, center + kRight * x, x == 0 ? kPlazaRadius : 9);
    }
    map.put(props::fountain(), {center});
    map.put(props::pavilion(kTeal), {center - kRight * kSideCircus});
    map.put(props::clockTower(), {center + kRight * kSideCircus, 0, 0.7f});
    map.put(props::marketStall(kRed), {center + Vec3(-4, 0, -22), 90});
    map.put(props::marketStall(kBlue), {center + Vec3(4, 0, 22), -90});
    plantPark(map, plan.park);
}

void addHeliport(MapBuilder& map, const CityLayout& plan) {
    map.paintHelipad(plan.helipad);
    const Rect lot = plan.openLot;
    map.ground(GroundKind::Track, plan.helipad).color(kAsphalt).tile(lifted(lot.center(), kKerb), lot.size());
    for (float x = lot.min.x + 2; x < lot.max.x; x += 3.2f)
        map.paintLine({x, kKerb, lot.max.y - 5.5f}, {x, kKerb, lot.max.y - 0.5f}, 0.14f, kSnow);
    map.put(props::shed({20, 14}, 6, kSilver, kRed), {plan.helipad + Vec3(29, 0, 2), -90});
    map.put(props::windsock(), {plan.helipad + Vec3(-15, 0, 11)});
    map.put(props::barrelRow(kRed), {plan.helipad + Vec3(20, 0, -10)});
    for (const float x : {-17.f, 17.f}) map.put(props::floodlight(9), {plan.helipad + Vec3(x, 0, -12), 180});
}

}  // namespace umber::content::city
