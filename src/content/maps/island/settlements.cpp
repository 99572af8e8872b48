/*
 * Builds the places where people live and work: the villages with the town's market, the airfield
 * and the resort. Villages follow the plots of the plan, with a building chosen by the village's
 * kind and the plot's index. The airfield and the resort are mostly laid out by fixed coordinates,
 * which rely on relief keeping their ground level at kLowland. Composite props are put together
 * about their own origin first and then placed on the map as one.
 */
#include "content/kit/palette.h"
#include "content/maps/island/island_parts.h"
#include "content/maps/island/relief.h"
#include "content/models/props/buildings.h"
#include "content/models/props/harbour.h"
#include "content/models/props/landmarks.h"
#include "content/models/props/plants.h"
#include "content/models/props/street_furniture.h"
#include "content/models/props/yard_goods.h"
#include "engine/math/random.h"

namespace umber::content::island {
namespace {

using namespace palette;

constexpr Color kCloths[] = {kRed, kTeal, kYellow, kBlue};
constexpr float kTarmac = kLowland + 0.04f;  ///< Made ground stands a little proud of the grass.

/// A cottage with flowers by the door, a fence on one side and a tree on the other.
Prop homestead(Random& random) {
    const props::Cottage design = props::anyCottage({3, random.intThrough(2, 3)}, random);
    // Half the cottage's depth, so that what stands by the door keeps its distance whether the
    // house is two or three bays deep.
    const float front = design.bays.y * props::kCottageBay / 2;
    PropBuilder p;
    p.put(props::cottage(design), {});
    p.put(props::flowers(random.pick(kCloths), random.next()), {{-2.6f, 0, front + 0.7f}});
    p.put(random.chance(0.5f) ? props::bench() : props::barrel(kWood), {{3, 0, front + 0.6f}});
    p.put(props::bush(kLeaf, random.next()), {{-5.4f, 0, front}});
    p.put(props::railing(9, random.chance(0.5f) ? kSnow : kWood), {{-6.6f, 0, -1}, 90});
    // Draws from the generator vary with the outcome, so a change to one house also changes those
    // built after it.
    if (random.chance(0.7f))
        p.put(props::leafyTree(random.chance(0.3f) ? kLime : kLeaf, random.next()), {{7, 0, -2}, 0, 1.1f});
    return p.build();
}

Prop ruin(Random& random) {
    PropBuilder p;
    // One prop serves for both side walls; only the scale, 1.5 against 1.2, tells them apart.
    const Prop wall = props::brokenWall();
    p.put(props::stoneArch(), {{0, 0, 3}});
    p.put(wall, {{-4, 0, -1.5f}, -90, 1.5f}).put(wall, {{4, 0, -1.5f}, -90, 1.2f});
    return p.put(props::bush(kLeaf, random.next()), {{-2.5f, 0, -2}}).build();
}

Prop buildingFor(VillageKind kind, int index, Random& random) {
    // `index` counts the village's plots from 0. A farm gets its windmill at 0, then sheds on odd
    // plots and homesteads on even ones; a camp has a tower at 0, 3, 6 and tents between. Town and
    // hamlet take the default.
    switch (kind) {
        case VillageKind::Farm:
            if (index == 0) return props::windmill();
            return index % 2 ? props::shed({10, 11}, 4.5f, kRed, kSlate) : homestead(random);
        case VillageKind::Camp:
            return index % 3 == 0 ? props::lookoutTower(kOlive) : props::tent(index % 2 ? kOlive : kKhaki);
        case VillageKind::Depot:
            return index % 2 ? props::shed({11, 10}, 5, kSky, kSilver) : props::storageTank(kOrange);
        case VillageKind::Ruins: return ruin(random);
        default: return homestead(random);
    }
}

Prop centrepieceOf(VillageKind kind) {
    switch (kind) {
        case VillageKind::Town: return props::clockTower();
        case VillageKind::Camp: return props::flagpole(kOrange);
        case VillageKind::Depot: return props::floodlight(12);
        case VillageKind::Hamlet: return props::marketStall(kTeal);
        // Farm and ruins share a blossoming tree.
        default: return props::leafyTree(lerp(kPink, kSnow, 0.4f), 3);
    }
}

void addRoadLoop(MapBuilder& map, const Resort& resort) {
    Outline centre;
    for (const Vec3& point : resort.roadLoop) centre.push_back(planOf(point));
    // A share of the road's width, measured from the centre line: positive is inside the loop and
    // negative outside, so 0.5 and -0.5 are the two kerbs.
    const auto edge = [&](float share) { return outline::inset(centre, resort.roadWidth * share); };
    MeshBuilder slab;
    // The same band goes into the visible ground and into the collider, so that the road driven on
    // is the road seen.
    for (MeshBuilder* b : {&map.ground(GroundKind::Asphalt, resort.helipad).color(kAsphalt), &slab})
        addBand(*b, edge(-0.5f), kTarmac, edge(0.5f), kTarmac);
    map.solidMesh(*slab.build(), SolidKind::Street);
    // `side` is where a line starts and 0.02 its width, 18 cm on a road of 9 m. The uneven pair
    // gives even lines: -0.47 to -0.45 and 0.45 to 0.47.
    for (const float side : {-0.47f, 0.45f})
        addBand(map.ground(GroundKind::Paint, resort.helipad).color(kSnow), edge(side), kTarmac, edge(side + 0.02f),
                kTarmac);

    // 6.75 m inside the centre line, which is 2.25 m from the kerb. The loop below indexes it like
    // `centre`, so both need the same number of corners.
    const Outline verge = edge(0.75f);
    const Prop palm = props::palmTree(4), lamp = props::parkLamp();
    for (std::size_t i = 0; i < centre.size(); ++i) {
        // The modulo joins the last point to the first and closes the loop.
        const Vec2 from = centre[i], to = centre[(i + 1) % centre.size()];
        map.paintDashes(lifted(from, kTarmac), lifted(to, kTarmac), 0.2f, 2, kYellow);
        // 2 m longer than the stretch itself, so that neighbouring areas overlap at the bends.
        map.markArea(areas::kRoad, lifted((from + to) / 2.f, kTarmac), {resort.roadWidth, distance(from, to) + 2},
                     yawOf(lifted(to - from)));
        map.put(i % 3 == 1 ? lamp : palm, {lifted(verge[i], kLowland), i * 77.f});
    }
}

void addJetty(MapBuilder& map, const Resort& resort) {
    const Rect jetty = resort.jetty;
    map.floor(GroundKind::Planks, kWood.shaded(1.15f), jetty, resort.jettyHeight, SolidKind::Ground);
    MeshBuilder& b = map.scenery(resort.lagoon).body;
    b.color(kBrown).block(lifted(jetty.center(), resort.jettyHeight - 0.3f), lifted(jetty.size() + 0.1f, 0.27f));
    // Pairs of posts from the seaward end inward, at x = 116, 112 and so on to 88. They start at
    // the sea bed and stand half a metre above the deck.
    for (float x = jetty.max.x; x > jetty.min.x; x -= 4)
        for (const float z : {jetty.min.y, jetty.max.y})
            b.cylinder({x, kSeaBed, z}, {x, resort.jettyHeight + 0.5f, z}, 0.17f, 5, Caps::End);
    // Moored on the side away from the resort's boatStart, which is kept free.
    map.put(props::sailingBoat(kTeal), {{jetty.max.x - 4, 0, jetty.max.y + 3}, 90});
}

/// Faces south, over the road loop.
void addHotel(MapBuilder& map, Vec3 front) {
    // Laid out with its front toward +Z and turned by 180 degrees when it is put on the map.
    PropBuilder hotel;
    props::TownBuilding wing{{20, 12}, 3, Facade::WhiteFlats, Shopfront::Cafe};
    for (const float side : {-1.f, 1.f}) {
        hotel.put(props::townBuilding(wing), {{side * 17, 0, -6}});
        for (int i = 0; i < 3; ++i) hotel.put(props::cafeTable(kCloths[i]), {{side * (11 + i * 6), 0, 4}});
        // Changed after the first wing is placed, so only the second has the fashion shop and
        // another seed.
        wing.shop = Shopfront::Fashion;
        ++wing.seed;
    }
    // Fills the gap between the wings: they are 20 m wide at 17 m to each side, so they begin 7 m
    // from the middle, where this block of 14 m ends.
    hotel.put(props::townBuilding({{14, 14}, 5, Facade::Coral, Shopfront::Lobby, false, 4}), {{0, 0, -6}});
    hotel.put(props::signboard(Sign::Hotel, 10, 3.6f), {kForward * 5.f});
    map.put(hotel.build(), {front, 180});
    map.floor(GroundKind::Paving, kCream, {planOf(front) - Vec2(30, 8.5f), planOf(front) + Vec2(30, 14)}, kTarmac,
              SolidKind::Stone);
}

/// Beach huts south of the road, and flags and flower beds round the lawn.
void addGardens(MapBuilder& map, const Resort& resort) {
    Random random(6);
    const Prop palm = props::palmTree(5), bush = props::bush(kLeaf, 3);
    for (int i = 0; i < 7; ++i) {
        const Vec3 plot(i * 16 - 52.f, kLowland, -247);
        props::Cottage hut = props::anyCottage({3, 2}, random);
        // Overrides whatever the random design chose, so all the huts are low.
        hut.storeys = 1;
        map.put(props::cottage(hut), {plot});
        // 8 m is half the distance between huts, so the palms stand in the gaps.
        map.put(palm, {plot + Vec3(8, 0, random.range(-4, 6)), random.range(0, 360), 1.2f});
        map.put(bush, {plot + Vec3(-3.5f, 0, 4.5f)});
    }
    forEachTile(resort.lawn, 7, [&](Rect strip) {
        // The column's number, odd or even, which makes stripes along Z. Adding 0.5 before the cut
        // to int keeps a rounding error from slipping a tile into the column before.
        const bool mown = int((strip.min.x - resort.lawn.min.x) / strip.size().x + 0.5f) % 2;
        const Vec3 center = lifted(strip.center(), kLowland);
        map.ground(GroundKind::Turf, center).color(kGrass.shaded(mown ? 1.1f : 1)).tile(center, strip.size());
    });
    // Works in groups of seven places, 2 m apart: five with flowers, then a gap. The flag stands 1
    // m past the sixth place, in the middle of the gap. That happens at i = 5, 12 and 19, which
    // take the first three cloths.
    for (int i = 0; i < 26; ++i) {
        const float x = resort.lawn.min.x + 1 + i * 2;
        for (const float z : {resort.lawn.min.y - 0.8f, resort.lawn.max.y + 0.8f})
            if (i % 7 < 5) map.put(props::flowers(i / 7 % 2 ? kPink : kYellow, i), {{x, kLowland, z}, 0, 1.3f});
        if (i % 7 == 5) map.put(props::flagpole(kCloths[i / 7]), {{x + 1, kLowland, resort.lawn.max.y + 0.8f}});
    }
}

/// Paves the town's square and sets it with lamps and stalls.
void addMarket(MapBuilder& map, const IslandLayout& plan) {
    const Vec3 center = plan.villages.front().center;
    const Outline edge = outline::ellipse(Vec2(kMarketRadius), 20), kerb = outline::inset(edge, 0.6f);
    MeshBuilder& paving = map.ground(GroundKind::Paving, center);
    // Never used by name, but the band and the patch are given about the origin, so this shift to
    // the town's centre has to last until both are added.
    const auto square = paving.at(center + kUp * 0.05f);
    addBand(paving.color(kBrick), edge, 0, kerb, 0);
    paving.color(lerp(kPaving, kSand, 0.4f)).patch({}, kerb);
    // Corners within 5 m of a track get no lamp, which leaves the ways into the square open.
    for (const Vec2& corner : edge)
        if (plan.distanceToTrack(planOf(center) + corner) > 5) map.put(props::parkLamp(), {center + lifted(corner)});
    // Stalls and planters alternate round the clock tower that addVillages sets at the same
    // centre.
    for (int side = 0; side < 4; ++side)
        map.put(side % 2 ? props::planter(kPink) : props::marketStall(kCloths[side]),
                {center + headingOf(side * 90.f) * 3.4f, side * 90.f});
}

}  // namespace

void addVillages(MapBuilder& map, const IslandLayout& plan) {
    Random random(9);
    for (const Village& village : plan.villages) {
        // Starts afresh for each village, since buildingFor gives the first plots special
        // buildings.
        int index = 0;
        // The plan stores a rotation while props take a yaw, so the yaw is read back from the
        // direction the plot faces.
        for (const Pose& plot : village.plots)
            map.put(buildingFor(village.kind, index++, random), {plot.position, yawOf(plot.rotation * kForward)});
        map.put(centrepieceOf(village.kind), {village.center});
    }
    addMarket(map, plan);
}

void addAirfield(MapBuilder& map, const IslandLayout& plan) {
    const Rect runway = plan.runway;
    const float x = runway.center().x;
    map.floor(GroundKind::Asphalt, kAsphalt, runway, kTarmac, SolidKind::Street);
    // The apron runs right up to the runway's edge at the same height, so there is no step between
    // them.
    map.floor(GroundKind::Slabs, kConcrete, {{kAirfield.min.x + 2, -56}, {runway.min.x, 68}}, kTarmac,
              SolidKind::Street);
    // Starts 18 m from each end, 3 m past the threshold bars, which cover 3 to 15 m.
    map.paintDashes({x, kTarmac, runway.min.y + 18}, {x, kTarmac, runway.max.y - 18}, 0.7f, 7, kSnow);
    // The second value is 15 and not 3 because bars are drawn toward +Z: they end 3 m short of the
    // far end, as at the near one.
    for (const float z : {runway.min.y + 3, runway.max.y - 15})
        for (int i = 0; i < 6; ++i)
            map.paintLine({x - 7.5f + i * 3, kTarmac, z}, {x - 7.5f + i * 3, kTarmac, z + 12}, 1.4f, kSnow);
    for (const float z : {-26.f, 2.f}) map.put(props::shed({22, 18}, 7, kSilver, kOrange), {{190, kTarmac, z}, 90});
    map.put(props::controlTower(), {{190, kTarmac, 34}, 90});
    map.put(props::signboard(Sign::Airfield, 12, 4.5f), {{181, kTarmac, 63}, 90});
    map.put(props::windsock(), {{runway.max.x + 4, kLowland, 20}});
}

void addResort(MapBuilder& map, const Resort& resort) {
    addRoadLoop(map, resort);
    addJetty(map, resort);
    addHotel(map, {0, kLowland, -158.5f});
    addGardens(map, resort);
    // The rectangle starts with no size and is grown by 10 m each way into a pad 20 m square.
    map.floor(GroundKind::Slabs, kConcrete, Rect{planOf(resort.helipad), planOf(resort.helipad)}.grown(10), kTarmac,
              SolidKind::Stone);
    map.paintHelipad({resort.helipad.x, kTarmac, resort.helipad.z});
    map.put(props::signboard(Sign::Resort, 13, 4.8f), {{-43, kLowland, -162}, 15});
    map.put(props::pavilion(kCoral), {{68, kLowland, -244}});
    for (int i = 0; i < 10; ++i) {
        // Ten places from 225 to 324 degrees along the lagoon's shore, 8 m from the water; those
        // near the jetty are skipped.
        const float yaw = 225 + i * 11.f;
        const Vec2 spot = planOf(resort.lagoon + headingOf(yaw) * (resort.lagoonRadius + 8));
        if (resort.jetty.grown(4).contains(spot)) continue;
        // The beach slopes here, about 0.7 m up at 8 m from the water, so heights come from the
        // ground and not from kLowland.
        map.put(props::parasol(kCloths[i % 4]), {onGround(spot)});
        map.put(props::sunLounger(kCloths[i % 4]), {onGround(spot + 0.9f), yaw + 180});
    }
}

}  // namespace umber::content::island
