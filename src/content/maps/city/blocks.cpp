/*
 * Puts up the city's buildings from a finished CityLayout. addBuildings lays every block's floor
 * and raises the downtown towers, then fills the lots, then furnishes the yards, and last marks
 * the doors of venues outside the suburb. One BlockBuilder does all but the floors and doors, and
 * its random stream and last facade carry over from call to call, so the order of calls decides
 * how each building looks.
 */
#include "content/kit/palette.h"
#include "content/maps/city/city_parts.h"
#include "content/models/props/buildings.h"
#include "content/models/props/plants.h"
#include "content/models/props/street_furniture.h"
#include "content/models/props/yard_goods.h"
#include "engine/math/random.h"

namespace umber::content::city {
namespace {

using namespace palette;

// A house has no shopfront of its own and gets plain flats. With no default case, a compiler can
// point out a venue that was added but not handled.
Shopfront shopfrontOf(Venue venue) {
    switch (venue) {
        case Venue::Gym: return Shopfront::Gym;
        case Venue::Club: return Shopfront::Club;
        case Venue::PizzaShop: return Shopfront::Pizza;
        case Venue::GunShop: return Shopfront::Guns;
        case Venue::Showroom: return Shopfront::Showroom;
        case Venue::House: break;
    }
    return Shopfront::Flats;
}

class BlockBuilder {
public:
    explicit BlockBuilder(MapBuilder& map) : map_(map) {}

    void addTerrace(const Lot& lot) {
        const bool old = lot.district == District::OldTown;
        // Stepping on by at least one keeps neighbours from matching.
        const int choices = int(old ? Facade::SkyFlats : Facade::BlueGlass);
        // Picks from the facades listed before SkyFlats or BlueGlass, so the order of that enum
        // matters. With 5 choices, a last facade of 3 and a step of 2, the next is (3 + 2) % 5 =
        // 0.
        facade_ = (facade_ + random_.intBelow(1, choices)) % choices;
        // The extra storey for a corner belongs to the second choice only: old town stays at 1 to
        // 3, and elsewhere a corner reaches 3 to 7.
        props::TownBuilding design{lot.size, old ? random_.intThrough(1, 3) : random_.intThrough(2, 6) + lot.corner,
                                   Facade(facade_)};
        design.corner = lot.corner;
        design.seed = random_.next();
        if (lot.venue) design.shop = shopfrontOf(*lot.venue);
        if (!lot.venue && design.facade == Facade::Offices && lot.size.x < 15) design.shop = Shopfront::Lobby;
        map_.put(props::townBuilding(design), {lot.front - headingOf(lot.yaw) * lot.size.y / 2.f, lot.yaw});
    }

    void addHouse(const Lot& lot) {
        const Pose garden = poseAt(lot.front, lot.yaw);
        const auto put = [&](const Prop& prop, float x, float z) {
            map_.put(prop, {garden.transformPoint({x, 0, z}), lot.yaw});
        };
        put(props::cottage(props::anyCottage({3, 3}, random_)), 0, -kFrontGarden - 4.5f);
        // Leaves a gap for the path and a sliver at the lot's edge. On a lot 25 wide the run is
        // 11.2, so each piece spans 1.2 to 12.4 from the middle.
        const float run = lot.size.x / 2 - 1.3f;
        const Prop boundary = random_.chance(0.5f) ? props::hedge(run) : props::railing(run, kSnow);
        for (const float side : {-1.f, 1.f}) {
            put(boundary, side * (1.2f + run / 2), -0.6f);
            put(side < 0 ? bush_ : flowers_, side * 3, -kFrontGarden + 1);
            put(random_.pick(trees_), side * random_.range(3, 8), random_.range(-26, -17));
        }
        put(random_.pick(trees_), lot.size.x / 2 - 1.5f, random_.range(-10, -4));
        // A red path marks a house that is a venue, which is why addBuildings leaves the suburb
        // out when it marks doors.
        map_.paintLine(lot.front, garden.transformPoint({0, 0, -kFrontGarden}), 1.6f, lot.venue ? kRed : kPaving);
    }

    void addTowers(const Block& block) {
        constexpr float kLane = 7;
        const Rect inside = block.interior();
        // Four equal towers with a lane between them. An interior 65 across gives plans of 29 with
        // centres 18 from the middle, so the walls stand 3.5 from it and 32.5 out, right at the
        // edge.
        const Vec2 plan = (inside.size() - kLane) / 2.f;
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
            const Vec2 center = inside.center() + corner * (plan + kLane) / 2.f;
            // Towers rise toward one point of the city. At 45 from it the height is 17.5, cut to
            // 17, and chance makes that 15 to 19.
            const int storeys = int(lerp(25, 10, distance(center, Vec2(0, 90)) / 90)) + random_.intThrough(-2, 2);
            facade_ = (facade_ + random_.intBelow(1, 5)) % 5;
            map_.put(props::tower(plan, storeys, Facade(int(Facade::WhiteFlats) + facade_), random_.next()),
                     {lifted(center, kKerb)});
        }
        map_.put(trees_[1], {lifted(inside.center(), kKerb), 0, 0.8f});
    }

    void addYard(Vec3 center) {
        for (int corner = 0; corner < 4; ++corner) {
            const float yaw = corner * 90.f;
            const Vec3 spot = center + headingOf(yaw) * 12.8f + headingOf(yaw + 90) * 10.f;
            map_.put(corner == 0 ? trees_[0] : random_.pick(yardGoods_),
                     {corner == 0 ? lerp(spot, center, 0.2f) : spot, yaw + 180});
        }
        map_.markArea(areas::kFighting, center, {26, 26});
    }

private:
    MapBuilder& map_;
    // The fixed seed gives the same city on every run. One more draw anywhere changes everything
    // drawn after it.
    Random random_{3};
    int facade_ = 0;
    Prop bush_ = props::bush(kLeaf, 1), flowers_ = props::flowers(kPink, 1);
    // addTowers and addYard pick some of these by index, so their order matters.
    std::array<Prop, 3> trees_{props::leafyTree(kLeaf, 5), props::leafyTree(kLime, 6), props::pineTree(1)};
    std::array<Prop, 4> yardGoods_{props::dumpster(kGreen), props::dumpster(kDenim), props::crateStack(),
                                   props::barrelRow(kRust)};
};

/// A mat between two planters tells a door that opens from the many that do not.
void markDoor(MapBuilder& map, const Pose& door) {
    // CityLayout::door stands 1.2 out from the wall and looks in, so the mat runs from the wall
    // itself to 1 behind the door's point.
    map.paintLine(door.transformPoint({0, 0, 1.2f}), door.transformPoint({0, 0, -1}), 1.9f, kRed);
    for (const float side : {-2.3f, 2.3f})
        map.put(props::planter(kYellow), {door.transformPoint({side, 0, 0.65f}), yawOf(door.rotation * kForward)});
}

void addBlockFloor(MapBuilder& map, const Block& block) {
    const auto lay = [&](GroundKind kind, Color color) {
        map.floor(kind, color, block.interior(), kKerb, SolidKind::Ground);
    };
    switch (block.district) {
        case District::Park:
        case District::Suburb: return lay(GroundKind::Soil, kGrass);
        case District::Downtown:
        case District::Stadium: return lay(GroundKind::Paving, lerp(kPaving, kSnow, 0.3f));
        default: return lay(GroundKind::Slabs, kConcrete);
    }
}

}  // namespace

void addBuildings(MapBuilder& map, const CityLayout& plan) {
    BlockBuilder builder(map);
    for (const Block& block : plan.blocks) {
        addBlockFloor(map, block);
        if (block.district == District::Downtown) builder.addTowers(block);
    }
    for (const Lot& lot : plan.lots) lot.district == District::Suburb ? builder.addHouse(lot) : builder.addTerrace(lot);
    for (const Vec3& yard : plan.fightingYards) builder.addYard(yard);
    for (const Lot& lot : plan.lots)
        if (lot.venue && lot.district != District::Suburb) markDoor(map, plan.door(*lot.venue));
}

}  // namespace umber::content::city
