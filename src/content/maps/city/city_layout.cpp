/*
 * Plans the city as plain data, from a grid of district letters to streets, signals, parking,
 * lots, venues and the special places. planCity runs its steps in order because later ones read
 * what earlier ones stored: signals need streets and junctions, lots need blocks, and the quarter
 * needs the yards found while planning lots. Random choices come from a fixed seed, so the plan is
 * the same on every run. cityLayout keeps the single copy that other code reads, and ringLane
 * works out the ring road's lanes on request.
 */
#include "content/maps/city/city_layout.h"

#include "content/maps/map_builder.h"
#include "engine/math/random.h"

namespace umber::content {
namespace {

using namespace city;

constexpr int kBlocks = 6;  ///< Each way.
/// North is up. Downtown, Midtown, Old town, subUrb and Heliport are single blocks; Park and Stadium run together.
constexpr std::string_view kDistricts[kBlocks] = {
    "UUMMSS",  //
    "UMDDSS",  //
    "MMDDMM",  //
    "OOPPMM",  //
    "OOMMMH",  //
    "MOOMMM",
};

constexpr float kLotDepth = 14;
constexpr float kAlley = -6;
/// Ways to share out what a side has left after its corner; an alley is a negative width.
const std::vector<float> kFrontages[] = {{10, 10, 10}, {12, 18}, {19, 11}, {15, 15}};
// Adds up to 30 with the alley counted, as each row of kFrontages does, because the callers
// stretch by dividing the space they have by 30.
const std::vector<float> kFrontageWithAlley{12, kAlley, 12};

/// Each venue takes the narrow, sunlit lot nearest to its point.
constexpr std::pair<Venue, Vec2> kVenueSites[] = {
    {Venue::House, {-120, 170}},     {Venue::Gym, {-120, 11}},    {Venue::Club, {30, -230}},
    {Venue::PizzaShop, {-30, -149}}, {Venue::GunShop, {91, -50}}, {Venue::Showroom, {171, -50}},
};

float lineAt(int index) {
    return index * kPitch - kRingReach;
}
bool onRing(int index) {
    return index == 0 || index == kBlocks;
}
char letterAt(IVec2 block) {
    // Rows are written from the north but y counts from the south. Block (5, 1) reads row 6 - 1 -
    // 1 = 4, "OOMMMH", and finds H.
    return kDistricts[kBlocks - 1 - block.y][block.x];
}
District districtAt(IVec2 block) {
    // The letter's place in this string becomes the enum's value, so the string must keep the
    // order of District.
    return District(std::string_view("DMOUPSH").find(letterAt(block)));
}

// Only park and stadium blocks fuse; two neighbours of another kind keep the street between them.
// Pass the lower or left block as `a`, since only that one is checked against zero and only `b`
// against kBlocks. Off the grid it answers false before any letter is read.
bool joined(IVec2 a, IVec2 b) {
    const bool inside = std::min(a.x, a.y) >= 0 && std::max(b.x, b.y) < kBlocks;
    return inside && letterAt(a) == letterAt(b) && (letterAt(a) == 'P' || letterAt(a) == 'S');
}

int junctionAt(CityLayout& plan, IVec2 node) {
    const Vec3 center(lineAt(node.x), 0, lineAt(node.y));
    // Comparing floats exactly works because every centre comes from lineAt with whole numbers.
    // Callers keep the index, which stays good as the vector grows.
    const auto known = std::ranges::find(plan.junctions, center, &Junction::center);
    if (known != plan.junctions.end()) return int(known - plan.junctions.begin());
    plan.junctions.push_back({center});
    return int(plan.junctions.size()) - 1;
}

void addStreet(CityLayout& plan, IVec2 from, IVec2 to) {
    // Puts the end on the ring, if there is one, into `to`. planStreets uses inner lines only, so
    // both ends are never on the ring. Such a link keeps -1 for `to` and is not listed at its
    // junction, so it does not count toward signals.
    if (onRing(from.x) || onRing(from.y)) std::swap(from, to);
    Street street{junctionAt(plan, from), -1, {lineAt(from.x), 0, lineAt(from.y)}, {lineAt(to.x), 0, lineAt(to.y)}};
    if (onRing(to.x) || onRing(to.y)) return plan.ringLinks.push_back(street);
    street.to = junctionAt(plan, to);
    for (const int end : {street.from, street.to}) plan.junctions[end].streets.push_back(int(plan.streets.size()));
    plan.streets.push_back(street);
}

void planStreets(CityLayout& plan) {
    for (int line = 1; line < kBlocks; ++line) {
        for (int i = 0; i < kBlocks; ++i) {
            if (!joined({i, line - 1}, {i, line})) addStreet(plan, {i, line}, {i + 1, line});
            if (!joined({line - 1, i}, {line, i})) addStreet(plan, {line, i}, {line, i + 1});
        }
    }
}

void planSignals(CityLayout& plan) {
    for (int index = 0; index < int(plan.junctions.size()); ++index) {
        Junction& junction = plan.junctions[index];
        junction.hasSignals = junction.streets.size() > 2;
        if (!junction.hasSignals) continue;
        for (const int street : junction.streets) {
            // Points out of the junction, whichever end of the street it is. The post looks that
            // way, toward arriving traffic, and stands on the side where planParking puts cars
            // heading for the junction.
            const Vec3 away = plan.streets[street].direction() * (plan.streets[street].from == index ? 1.f : -1.f);
            const Vec3 post =
                junction.center + away * (kStopLine - 0.5f) + cross(away, kUp) * (kStreetHalfWidth + 0.6f);
            plan.signals.push_back({poseAt(post + kUp * kKerb, yawOf(away)), index, street});
        }
    }
}

void planParking(CityLayout& plan) {
    for (const Street& street : plan.streets) {
        for (const float way : {1.f, -1.f}) {
            const Vec3 heading = street.direction() * way;
            const Vec3 middle = (street.start + street.end) / 2.f + cross(kUp, heading) * (kStreetHalfWidth - 1.15f);
            // Five bays each way, 7 apart, from -14 to 14 about the street's middle. Links to the
            // ring are in another list and get none.
            for (int bay = -2; bay <= 2; ++bay)
                plan.parkingSpots.push_back(poseAt(middle + heading * (bay * 7.f), yawOf(heading)));
        }
    }
}

void planBlocks(CityLayout& plan) {
    const auto margin = [](int line) { return onRing(line) ? kRingHalfWidth : kStreetHalfWidth; };
    for (int y = 0; y < kBlocks; ++y) {
        for (int x = 0; x < kBlocks; ++x) {
            if (joined({x - 1, y}, {x, y}) || joined({x, y - 1}, {x, y})) continue;
            const IVec2 end(x + 1 + joined({x, y}, {x + 1, y}), y + 1 + joined({x, y}, {x, y + 1}));
            const Rect kerb{{lineAt(x) + margin(x), lineAt(y) + margin(y)},
                            {lineAt(end.x) - margin(end.x), lineAt(end.y) - margin(end.y)}};
            plan.blocks.push_back({kerb, districtAt({x, y})});
        }
    }
}

/// Lays lots side by side from `start`, along a frontage that looks toward `yaw`.
void addLots(CityLayout& plan, Vec3 start, float yaw, const std::vector<float>& widths, float stretch,
             District district) {
    const Vec3 along = headingOf(yaw - 90);
    for (const float width : widths) {
        const float span = std::abs(width) * stretch;
        // An alley adds no lot but still moves `start` on. Unstretched widths of 12, -6 and 12 put
        // fronts at 6 and 24.
        if (width > 0) plan.lots.push_back({start + along * span / 2.f, yaw, {span, kLotDepth}, district});
        start += along * span;
    }
}

/// Each side begins with its corner, so the four interlock like the sails of a windmill round a yard.
void planTerraces(CityLayout& plan, const Block& block, Random& random) {
    const Vec2 size = block.interior().size();
    const Vec3 center = lifted(block.interior().center(), kKerb);
    // Opposite sides share the alley layout, which gives the yard two ways in.
    const int alleySide = random.intBelow(0, 2);
    for (int side = 0; side < 4; ++side) {
        const float yaw = side * 90.f, length = size[side % 2];
        const Vec3 corner = center + headingOf(yaw) * size[1 - side % 2] / 2.f + headingOf(yaw + 90) * length / 2.f;
        addLots(plan, corner, yaw, {kLotDepth}, 1, block.district);
        // Must come before the next addLots, while the corner is still the last lot in the list.
        plan.lots.back().corner = true;
        const auto& widths = side % 2 == alleySide ? kFrontageWithAlley : random.pick(kFrontages);
        // One lot's depth goes to this side's own corner and one to the corner of the side it runs
        // into. A side of 58 leaves 30, a stretch of exactly 1.
        addLots(plan, corner + headingOf(yaw - 90) * kLotDepth, yaw, widths, (length - 2 * kLotDepth) / 30,
                block.district);
    }
    plan.fightingYards.push_back(center);
}

void planGardens(CityLayout& plan, const Block& block) {
    const Rect inside = block.interior();
    const float width = inside.size().x / 3;
    // The two rows start from opposite corners because lots run toward yaw - 90, which reverses
    // when the row looks the other way.
    addLots(plan, lifted(inside.min, kKerb), 180, {1, 1, 1}, width, District::Suburb);
    addLots(plan, lifted(inside.max, kKerb), 0, {1, 1, 1}, width, District::Suburb);
}

/// An unbroken row outside the ring road, on the three sides away from the sea.
void planOutskirts(CityLayout& plan, Random& random) {
    constexpr float kLine = kRingReach + kRingHalfWidth + kPavementWidth;
    constexpr int kRuns = 16;
    for (const float yaw : {90.f, 180.f, 270.f}) {
        const float run = 2 * kLine / kRuns;
        for (int i = 0; i < kRuns; ++i) {
            // The lots look inward, so each row stands on the side opposite its heading.
            const Vec3 start = -headingOf(yaw) * kLine + headingOf(yaw + 90) * (kLine - i * run) + kUp * kKerb;
            const District district = yaw == 180 && i > 7 ? District::Suburb
                                      : i % 5 < 2         ? District::Midtown
                                                          : District::OldTown;
            // Each run of a row is one choice of frontages. In the suburb that is the pair of 15s
            // by index, so the order of kFrontages matters.
            addLots(plan, start, yaw,
                    district == District::Suburb ? kFrontages[3] : kFrontages[random.intThrough(1, 3)], run / 30,
                    district);
        }
    }
}

void planLots(CityLayout& plan) {
    Random random(21);
    for (const Block& block : plan.blocks) {
        if (block.district == District::Midtown || block.district == District::OldTown)
            planTerraces(plan, block, random);
        if (block.district == District::Suburb) planGardens(plan, block);
    }
    planOutskirts(plan, random);
    for (const auto& [venue, site] : kVenueSites) {
        const auto remoteness = [&](const Lot& lot) {
            const bool sunny = lot.yaw >= 180;
            const bool fits = sunny && (venue == Venue::House ? lot.district == District::Suburb : lot.size.x < 13);
            return fits ? distance(planOf(lot.front), site) : kInfinity;
        };
        // Runs once all lots exist. Lots that do not fit count as infinitely far, so each venue
        // needs at least one that fits. The sites must also lie far enough apart to choose
        // different lots, as a later venue would replace an earlier one.
        std::ranges::min_element(plan.lots, {}, remoteness)->venue = venue;
    }
}

Rect interiorOf(const CityLayout& plan, District district) {
    // Takes the first block of the district, which must exist: the letter grid has to keep a park,
    // a stadium and a heliport.
    return std::ranges::find(plan.blocks, district, &Block::district)->interior();
}

Arena planArena(Vec3 center) {
    // One half; the other is the same, turned about the centre.
    const CoverPiece kHalf[] = {
        {CoverKind::Container, {0, 0, 9}, 0},     {CoverKind::Crates, {-6, 0, -2}, 90},
        {CoverKind::Barrier, {-13, 0, 5}, 90},    {CoverKind::Sandbags, {-12, 0, -11}, 60},
        {CoverKind::Barrels, {-9, 0, 18}, 90},    {CoverKind::Container, {-23, 0, -3}, 90},
        {CoverKind::Sandbags, {-22, 0, 14}, 110}, {CoverKind::Barrier, {-22, 0, -17}, 80},
        {CoverKind::Crates, {-3, 0, -20}, 100},
    };
    Arena arena{center, {80, 56}};
    for (const CoverPiece& piece : kHalf)
        for (const float side : {1.f, -1.f})
            arena.cover.push_back({piece.kind, center + piece.position * side, piece.yaw});
    arena.coverPoints = coverPointsOf(arena.cover);
    for (int i = 0; i < 20; ++i) {
        // Two ranks of ten. Whole-number division makes i / 10 either 0 or 1, so x is 30 or 33.5,
        // and z runs from -16.2 to 16.2. Adding and subtracting the same offset gives each spawn
        // its opposite.
        const Vec3 offset(30 + i / 10 * 3.5f, 0, (i % 10 - 4.5f) * 3.6f);
        arena.westSpawns.push_back(poseAt(center - offset, 90));
        arena.eastSpawns.push_back(poseAt(center + offset, -90));
    }
    return arena;
}

Quarter planQuarter(const CityLayout& plan) {
    const Vec3 crossroads(lineAt(1), 0, lineAt(2));
    Quarter quarter{
        {Vec2(lineAt(0) + kRingHalfWidth, lineAt(1) + kStreetHalfWidth), Vec2(lineAt(2), lineAt(3)) - kStreetHalfWidth},
        poseAt(crossroads, 0)};
    for (int i = 0; i < 8; ++i) {
        const float yaw = i * 90.f;
        // Two on each arm of the crossroads, at 40 and at 62, set on opposite sides of the middle
        // line so the nearer does not block the farther. All look at the crossroads.
        quarter.spawns.push_back(
            poseAt(crossroads + headingOf(yaw) * (i < 4 ? 40.f : 62.f) + headingOf(yaw + 90) * (i < 4 ? 1.f : -1.f),
                   yaw + 180));
    }
    for (const Vec3& yard : plan.fightingYards)
        if (quarter.area.contains(planOf(yard))) quarter.spawns.push_back(poseAt(yard, yawOf(crossroads - yard)));
    return quarter;
}

CityLayout planCity() {
    CityLayout plan{.playArea = {{-266, -316}, {266, 266}}};
    planStreets(plan);
    planSignals(plan);
    planParking(plan);
    planBlocks(plan);
    planLots(plan);
    plan.park = interiorOf(plan, District::Park);
    plan.fountain = lifted(plan.park.center(), kKerb);
    plan.playerStart = poseAt({plan.park.max.x + 1.8f, kKerb, plan.park.min.y + 8}, 0);
    plan.arena = planArena(lifted(interiorOf(plan, District::Stadium).center(), kKerb));
    plan.quarter = planQuarter(plan);
    plan.promenade = {{plan.playArea.min.x, kShore}, {plan.playArea.max.x, -kRingReach - kRingHalfWidth}};
    plan.pier = {{-14, -314}, {14, kShore}};
    const Rect heliport = interiorOf(plan, District::Heliport);
    plan.helipad = lifted(heliport.max - Vec2(38, 15), kKerb);
    plan.openLot = {heliport.min + 1.f, {heliport.max.x - 1, heliport.min.y + 27}};
    return plan;
}

}  // namespace

std::array<Vec3, 4> Block::pavementLoop() const {
    // Corners follow one another round the block, so joining each to the next walks the pavement,
    // 2.6 in from the kerb.
    const Rect walk = kerb.grown(-2.6f);
    return {lifted(walk.min, kKerb),
            {walk.max.x, kKerb, walk.min.y},
            lifted(walk.max, kKerb),
            {walk.min.x, kKerb, walk.max.y}};
}

Pose CityLayout::door(Venue venue) const {
    // The venue must have been given a lot, as planLots does for all in kVenueSites.
    const Lot& lot = *std::ranges::find(lots, venue, &Lot::venue);
    const float wall = lot.district == District::Suburb ? -kFrontGarden : 0;
    return poseAt(lot.front + headingOf(lot.yaw) * (wall + 1.2f), lot.yaw + 180);
}

const CityLayout& cityLayout() {
    // Built on the first call, once even if threads race for it, and kept until the program ends,
    // so callers may hold the reference.
    static const CityLayout layout = planCity();
    return layout;
}

std::vector<LanePiece> ringLane(float offset, bool clockwise) {
    // With a positive offset the clockwise lane lies inside the ring's centre line and the other
    // outside, so the two directions never share a lane.
    const float turn = clockwise ? 90 : -90, reach = kRingReach + (clockwise ? -offset : offset);
    constexpr float kStraight = kRingReach - kRingCornerRadius;
    std::vector<LanePiece> lap;
    for (int side = 0; side < 4; ++side) {
        // Rounding removes the tiny errors of sine and cosine, leaving exact axes.
        const Vec3 outward = glm::round(headingOf(side * turn)), along = glm::round(headingOf((side + 1) * turn));
        const auto point = [&](int line) {
            return outward * reach + along * std::clamp(lineAt(line), -kStraight, kStraight);
        };
        for (int line = 0; line < kBlocks; ++line) lap.push_back({point(line), point(line + 1)});
        // The bend, with the corner where the two straights would meet as its third point. It ends
        // where the next side's first piece begins, so the 4 * 7 = 28 pieces close into a lap.
        lap.push_back({point(kBlocks), along * reach + outward * kStraight, (outward + along) * reach});
    }
    return lap;
}

}  // namespace umber::content
