/*
 * Turns the finished plan of the island into map geometry. generateIsland runs its stages in turn
 * on one MapBuilder, and they draw on the same layout, so that tracks, buildings, cover and
 * planting agree on where things stand. Planting comes last: a Planter visits the play area tile
 * by tile and asks the plan and the relief, not the map, whether a spot is taken. Whatever has to
 * stay free of trees must therefore be known to the plan or to the Planter's own tests.
 */
#include "content/maps/island/island.h"

#include "content/kit/noise.h"
#include "content/kit/palette.h"
#include "content/maps/horizon.h"
#include "content/maps/island/island_parts.h"
#include "content/maps/island/relief.h"
#include "content/models/props/harbour.h"
#include "content/models/props/landmarks.h"
#include "content/models/props/plants.h"
#include "engine/math/random.h"

namespace umber::content {
namespace {

using namespace island;
using namespace palette;

constexpr float kSquareRadius = 13;
constexpr Color kTrackColor = Color::hex(0xd2b27c);
constexpr Color kCrops[] = {Color::hex(0xe6c65a), Color::hex(0x9cc24a), Color::hex(0xa78bd0)};
// Paired with kCrops by index, so a further field needs a further crop colour. The Planter reads
// this list too, to keep out of the crops.
constexpr Rect kFields[] = {{{-196, -76}, {-160, -44}}, {{-134, -108}, {-98, -76}}, {{20, -128}, {54, -98}}};

void addTracks(MapBuilder& map, const IslandLayout& plan) {
    for (const auto& track : plan.tracks) {
        // The offset from the centre line to the track's edge at point i. Its direction comes from
        // both neighbours, clamped at the ends, so that adjoining pieces share their corners and a
        // bend shows no gap. With the noise at 0 the half width is 5 * 0.42 = 2.1 m.
        const auto side = [&](std::size_t i) {
            const Vec2 along = normalized(track[std::min(i + 1, track.size() - 1)] - track[i > 0 ? i - 1 : 0]);
            return Vec2(along.y, -along.x) * kTrackWidth * (0.42f + 0.16f * noise::smooth(track[i] / 7.f));
        };
        for (std::size_t i = 1; i < track.size(); ++i) {
            const Outline piece{track[i - 1] - side(i - 1), track[i - 1] + side(i - 1), track[i] + side(i),
                                track[i] - side(i)};
            // Within 17 m of the town's centre the paved square takes the track's place, but the
            // piece is still marked as road below.
            if (distance(track[i - 1], planOf(plan.villages.front().center)) > kMarketRadius - 2)
                drape(map, GroundKind::Track, kTrackColor, piece);
            map.markArea({std::string(areas::kRoad), Ring::acrossY({}, piece).points});
        }
    }
    for (const Village& village : plan.villages) {
        Outline square = outline::ellipse(Vec2(kSquareRadius), 15);
        // The right side is worked out while the corner is still relative to the centre, so the
        // wobble is the same for every village.
        for (Vec2& corner : square) corner += planOf(village.center) + corner * 0.07f * noise::smooth(corner / 9.f);
        // addMarket paves the town's square instead.
        if (village.kind != VillageKind::Town) drape(map, GroundKind::Track, kTrackColor, square);
        map.markArea(areas::kFighting, village.center, Vec2(30));
    }
}

void addFields(MapBuilder& map) {
    constexpr float kRow = 2.6f;
    for (std::size_t i = 0; i < std::size(kFields); ++i) {
        const Rect field = kFields[i];
        int row = 0;
        for (float x = field.min.x; x < field.max.x; x += kRow) {
            // The first row is plain crop and every second one is mixed 60% toward earth. Rows are
            // never cut: a field 36 m wide gets 14 of them, 36.4 m in all.
            const Color color = ++row % 2 ? kCrops[i] : lerp(kCrops[i], kEarth, 0.6f);
            drape(map, GroundKind::Turf, color,
                  {{x, field.min.y}, {x + kRow, field.min.y}, {x + kRow, field.max.y}, {x, field.max.y}});
        }
    }
}

/// Scatters trees, rocks and undergrowth wherever nothing else is planned.
class Planter {
public:
    Planter(MapBuilder& map, const IslandLayout& plan) : map_(map), plan_(plan) {}

    void plant(Rect plot) {
        // At most 0.45 of the plot's size from its centre, 3.6 m for a tile of 8, so the point
        // stays within its own tile.
        const Vec2 point = plot.center() + random_.insideUnitCircle() * plot.size() * 0.45f;
        const float inland = distanceInland(point);
        if (inland < -6) return;
        const bool open = isOpenCountry(point);
        if (open && inland > 5) plantTree(point, inland);
        if (open && inland < 8 && random_.chance(0.06f)) put(random_.pick(rocks_), point, random_.range(1, 2.6f));
        if (open && inland > 20 && random_.chance(0.2f))
            put(random_.pick(shrubs_), point + 1.5f, random_.range(0.8f, 1.4f));
        // Doesn't ask for open country, because each clump is tested on its own: grass may grow
        // between a village's houses, where a tree may not.
        if (inland > 22) plantUndergrowth(plot);
    }

private:
    bool isPaved(Vec2 point) const {
        const auto near = [&](const Village& village) {
            return distance(point, planOf(village.center)) <
                   (village.kind == VillageKind::Town ? kMarketRadius : kSquareRadius + 1);
        };
        const auto sown = [&](const Rect& field) { return field.grown(1).contains(point); };
        // The resort is shrunk by 8 m here, which leaves it a grassy rim; isOpenCountry keeps
        // trees off the whole of it.
        return kAirfield.grown(3).contains(point) || kResortGrounds.grown(-8).contains(point) ||
               plan_.distanceToTrack(point) < kTrackWidth * 0.55f || std::ranges::any_of(plan_.villages, near) ||
               std::ranges::any_of(kFields, sown);
    }

    bool isOpenCountry(Vec2 point) const {
        const auto within = [&](float reach) {
            // Captures by copy, since `reach` is gone by the time the algorithm calls the result.
            return [=](Vec3 spot) { return distance(point, planOf(spot)) < reach; };
        };
        const auto inVillage = [&](const Village& village) {
            return distance(point, planOf(village.center)) < village.radius + 2;
        };
        return !isPaved(point) && !kResortGrounds.contains(point) && plan_.distanceToTrack(point) > kTrackWidth &&
               std::ranges::none_of(plan_.villages, inVillage) &&
               std::ranges::none_of(plan_.landingPoints, within(6)) &&
               std::ranges::none_of(plan_.lootSpots, within(5)) &&
               std::ranges::none_of(plan_.cover, within(6), &CoverPiece::position) && distance(point, kSummit) > 9 &&
               !plan_.resort.jetty.grown(8).contains(point);
    }

    void plantTree(Vec2 point, float inland) {
        const float height = groundHeight(point), size = random_.range(0.95f, 1.5f);
        // Near the shore it is a palm or nothing: a failed roll doesn't fall through to the
        // branches below.
        if (inland < 28) {
            if (random_.chance(0.24f)) put(random_.pick(palms_), point, size * 0.9f);
        } else if (height < 42 && random_.chance(0.045f + woodland(point) * 0.62f)) {
            // Pines stand above 22 m, and lower down where the noise lifts the sum, which blurs
            // the line between the two kinds of wood.
            const bool evergreen = height + noise::smooth(point / 60.f, 7) * 22 > 22;
            put(evergreen ? random_.pick(pines_) : random_.pick(broadleaves_), point, size);
        } else if (random_.chance(height > 25 ? 0.2f : 0.025f)) {
            // Reached when no tree came up or the ground is at 42 m or higher. Squaring widens the
            // range of sizes: 0.95 becomes 1.08 and 1.5 becomes 2.7.
            put(random_.pick(rocks_), point, size * size * 1.2f);
        }
    }

    /// Thickest round the middle, where most of a match is spent.
    void plantUndergrowth(Rect plot) {
        for (int clump = length(plot.center()) < 200 ? 6 : 3; clump > 0; --clump) {
            // The braces fix the order of the two draws, x before y. A clump that lands on paving
            // is dropped, not drawn again.
            const Vec2 point = plot.min + plot.size() * Vec2{random_.value(), random_.value()};
            if (isPaved(point)) continue;
            const Prop& plant = random_.chance(0.07f) ? random_.pick(flowers_) : random_.pick(tufts_);
            map_.sow(plant, {onGround(point), random_.range(0, 360), random_.range(0.8f, 1.3f)});
        }
    }

    void put(const Prop& prop, Vec2 point, float scale) {
        map_.put(prop, {onGround(point), random_.range(0, 360), scale});
    }

    // Both are only referred to and must outlive the planter.
    MapBuilder& map_;
    const IslandLayout& plan_;
    // A fixed seed, so the planting repeats as long as the draws stay the same; one more draw
    // changes everything after it.
    Random random_{12};
    std::array<Prop, 2> palms_{props::palmTree(1), props::palmTree(2)};
    std::array<Prop, 3> pines_{props::pineTree(1), props::pineTree(2), props::pineTree(3)};
    std::array<Prop, 5> broadleaves_{props::leafyTree(kLeaf, 1), props::leafyTree(kLeaf.shaded(0.85f), 2),
                                     props::leafyTree(kLime, 3), props::leafyTree(lerp(kLeaf, kLime, 0.4f), 4),
                                     props::leafyTree(lerp(kOrange, kYellow, 0.5f), 5)};
    std::array<Prop, 2> rocks_{props::boulder(1), props::boulder(2)};
    std::array<Prop, 2> shrubs_{props::bush(kLeaf, 1), props::bush(kLime, 2)};
    std::array<Prop, 3> flowers_{props::flowers(kYellow, 1), props::flowers(kPink, 2), props::flowers(kSnow, 3)};
    std::array<Prop, 2> tufts_{props::grassTuft(kGrass.shaded(1.05f), 1), props::grassTuft(kLime, 2)};
};

/// The last dry ground on the way out from the middle.
Vec3 coastToward(float yaw) {
    // Walks in steps of 2 m and stops at the first place no more than 18 m from water.
    // distanceInland never exceeds 350 minus the distance from the middle, so the walk is sure to
    // end.
    Vec2 point;
    while (distanceInland(point) > 18) point += planOf(headingOf(yaw)) * 2.f;
    return onGround(point);
}

void addLandmarks(MapBuilder& map) {
    map.put(props::radioMast(), {onGround(kSummit) - kUp});
    map.put(props::lighthouse(), {coastToward(-80) - kUp * 0.5f});
    for (int i = 0; i < 7; ++i) {
        // One number sets bearing, distance and size together, so larger isles lie farther off.
        // The nearest shore, 620 - 70 = 550 m out, is still beyond the terrain's edge at 400.
        const float lot = noise::hash(i, 3);
        addDistantIsle(map, headingOf(i * 51 + lot * 25) * (620 + 260 * lot), 70 + 150 * lot, 25 + 70 * lot);
        map.put(props::sailingBoat(i % 2 ? kRed : kYellow), {headingOf(i * 51 + 20.f) * 500.f, lot * 360});
    }
}

}  // namespace

MapData generateIsland(MapExtent extent) {
    const IslandLayout& plan = islandLayout();
    MapBuilder map({.name = "Island", .playArea = plan.playArea, .chunkSize = 48, .navigationCell = 0.5f});
    addTerrain(map);
    addTracks(map, plan);
    addFields(map);
    addVillages(map, plan);
    addAirfield(map, plan);
    addResort(map, plan.resort);
    addCover(map, plan.cover);
    addLandmarks(map);
    Planter planter(map, plan);
    forEachTile(plan.playArea, 8, [&](Rect plot) { planter.plant(plot); });
    // The extent matters only here; the stages above do the same work for any value.
    return map.finish(extent);
}

}  // namespace umber::content
