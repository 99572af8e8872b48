/*
 * Makes the ground of the town and furnishes it. Asphalt comes first, then each block's raised
 * pavement, the pavement and grass beyond the ring road, the paint, and finally the lamps, trees
 * and signals along the kerbs. cornersOf() gives road and pavement the same corners, so their
 * edges meet. Surfaces are drawn in bands between two outlines, the outer one given first, with
 * simpler solids beneath. One random sequence runs through all the furnishing, so the order of
 * blocks and sides decides what stands where.
 */
#include "content/kit/noise.h"
#include "content/kit/palette.h"
#include "content/maps/city/city_parts.h"
#include "content/models/props/plants.h"
#include "content/models/props/street_furniture.h"
#include "engine/math/random.h"

namespace umber::content::city {
namespace {

using namespace palette;

constexpr Color kRoadPaint = Color::hex(0xe6e6e0);
constexpr Color kKerbStone = Color::hex(0xdedbd3);
constexpr float kKerbWidth = 0.3f;
constexpr float kCrossing = 10.2f;  ///< Metres from a junction's centre to the middle of its crossings.
// The outer edge, 248 m from the city's centre; the inner one is at 232.
constexpr float kRingEdge = kRingReach + kRingHalfWidth;
constexpr int kRingSplits = 8;

// A corner is wide only where both coordinates pass 230, which is at the four corners of the town.
// (232, 232) gets 10 m, which shares its centre with the ring road's 18 m curve; (232, 73.5) gets
// 3.5 m.
CornerRadii cornersOf(const Block& block) {
    const auto radius = [](float x, float z) {
        return std::min(std::abs(x), std::abs(z)) > kRingReach - 10 ? kRingCornerRadius - kRingHalfWidth : 3.5f;
    };
    const Rect& k = block.kerb;
    return {radius(k.max.x, k.min.y), radius(k.max.x, k.max.y), radius(k.min.x, k.max.y), radius(k.min.x, k.min.y)};
}

Color pavingOf(District district) {
    if (district == District::OldTown) return lerp(kPaving, kTerracotta, 0.2f);
    return district == District::Downtown ? lerp(kPaving, kSilver, 0.6f) : kPaving;
}

/// Asphalt is drawn only where it shows, but is solid everywhere, which leaves no seam to fall through.
void addAsphalt(MapBuilder& map, const CityLayout& plan) {
    // The solid slabs reach 22 m past the ring road, to 270 m, with their tops at height 0.
    const Rect town = Rect{}.grown(kRingEdge);
    forEachTile(town.grown(22), kPitch, [&](Rect tile) {
        map.scenery({}).solid(lifted(tile.center(), -4), lifted(tile.size(), 4), SolidKind::Street);
    });
    for (const Block& block : plan.blocks) {
        const auto centreLine = [](Vec2 kerb) {
            // Rounds a kerb to the line of its street: 73.5 and 86.5 both give 80, so the blocks
            // on either side draw half the street each. A kerb at 232 gives 240, which is pushed
            // out to 248 because no block beyond the ring road draws the far half.
            const Vec2 line = glm::round(kerb / kPitch) * kPitch;
            return glm::mix(line, glm::sign(line) * kRingEdge, glm::greaterThanEqual(glm::abs(line), Vec2(kRingReach)));
        };
        MeshBuilder& road = map.ground(GroundKind::Asphalt, lifted(block.kerb.center())).color(kAsphalt);
        // A negative inset lies outside the kerb, so the gutter is a strip 0.45 m wide on the road
        // side.
        const Outline gutter = plotEdge(block.kerb, cornersOf(block), -0.45f);
        addBand(road, plotEdge({centreLine(block.kerb.min), centreLine(block.kerb.max)}, {}), 0, gutter, 0);
        addBand(road.color(kConcrete.shaded(0.85f)), gutter, 0, plotEdge(block.kerb, cornersOf(block)), 0);
    }
}

void addPavement(MapBuilder& map, const Block& block) {
    const Vec3 center = lifted(block.kerb.center(), kKerb);
    const auto edge = [&](float inset) { return plotEdge(block.kerb, cornersOf(block), inset); };
    MeshBuilder& kerb = map.ground(GroundKind::Asphalt, center).color(kKerbStone);
    // The kerb's face leans inward by 4 cm as it rises, then the stone runs level to where the
    // paving starts.
    addBand(kerb, edge(0), 0, edge(0.04f), kKerb);
    addBand(kerb, edge(0.04f), kKerb, edge(kKerbWidth), kKerb);
    addBand(map.ground(GroundKind::Paving, center).color(pavingOf(block.district)), edge(kKerbWidth), kKerb,
            plotEdge(block.interior(), {}), kKerb);

    // The solid has the same profile but crosses kerbstone and paving in one band, since the
    // change of colour has no effect on its shape.
    MeshBuilder slab;
    addBand(slab, edge(0), 0, edge(0.04f), kKerb);
    addBand(slab, edge(0.04f), kKerb, plotEdge(block.interior(), {}), kKerb);
    map.solidMesh(*slab.build(), SolidKind::Street);

    const Vec2 size = block.kerb.size();
    // The strips run the full length of each side and overlap at the corners, so the walk round
    // the block is unbroken. On a block 67 m wide the side strips are centred 31.25 m out and
    // cover 29 to 33.5.
    for (const float side : {-1.f, 1.f}) {
        map.markArea(areas::kRoad, center + kRight * side * (size.x - kPavementWidth) / 2.f, {kPavementWidth, size.y});
        map.markArea(areas::kRoad, center + kForward * side * (size.y - kPavementWidth) / 2.f,
                     {size.x, kPavementWidth});
    }
}

/// The pavement outside the ring road, and the grass behind it.
void addOuterPavement(MapBuilder& map) {
    constexpr float kRadius = kRingCornerRadius + kRingHalfWidth;
    // Here the distance is measured outward, away from the road, the reverse of addPavement(). The
    // higher outline is therefore the outer one and comes first in the band.
    const auto edge = [](float out) {
        return plotEdge(Rect{}.grown(kRingEdge), {kRadius, kRadius, kRadius, kRadius}, -out, kRingSplits);
    };
    // Both outlines have square corners but take the same number of splits as edge(), with which
    // they are banded.
    const Outline frontage = plotEdge(Rect{}.grown(kRingEdge + kPavementWidth), {}, 0, kRingSplits);
    const Outline limit = plotEdge({{-345, kShore}, {345, 345}}, {}, 0, kRingSplits);
    MeshBuilder& kerb = map.ground(GroundKind::Asphalt, Vec3(1000)).color(kKerbStone);
    addBand(kerb, edge(0.04f), kKerb, edge(0), 0);
    addBand(kerb, edge(kKerbWidth), kKerb, edge(0.04f), kKerb);
    addBand(map.ground(GroundKind::Paving, Vec3(1000)).color(kPaving), frontage, kKerb, edge(kKerbWidth), kKerb);
    addBand(map.ground(GroundKind::Soil, Vec3(1000)).color(kGrass), limit, kKerb, frontage, kKerb);

    MeshBuilder slab;
    addBand(slab, edge(0.04f), kKerb, edge(0), 0);
    // The grass is drawn out to 345 m but is solid only to 270, the limit of the asphalt slabs.
    // Toward the sea both stop at the shore.
    addBand(slab, plotEdge({{-270, kShore}, {270, 270}}, {}, 0, kRingSplits), kKerb, edge(0.04f), kKerb);
    map.solidMesh(*slab.build(), SolidKind::Street);
    for (const float yaw : {0.f, 90.f, 180.f, 270.f})
        map.markArea(areas::kRoad, headingOf(yaw) * (kRingEdge + kPavementWidth / 2),
                     {2 * (kRingEdge + kPavementWidth), kPavementWidth}, yaw);
}

/// A zebra across a road that runs along `along`.
void addCrossing(MapBuilder& map, Vec3 center, Vec3 along, float halfWidth) {
    const Vec3 across = cross(kUp, along);
    // Bars are 1.2 m apart, but their number is reckoned at 1.3 m to stay off the kerbs: a half
    // width of 6.5 gives five each side, the last ending at 5.7 m.
    const int bars = int(halfWidth / 1.3f);
    for (int i = -bars; i < bars; ++i) {
        const Vec3 bar = center + across * ((i + 0.5f) * 1.2f);
        map.paintLine(bar - along * 1.5f, bar + along * 1.5f, 0.6f, kRoadPaint);
    }
    // The area reaches 1.5 m past each kerb so that it overlaps the pavements and joins them.
    map.markArea(areas::kRoad, center, {halfWidth * 2 + 3, 3}, yawOf(along));
}

void markStreet(MapBuilder& map, const Street& street) {
    const Vec3 along = street.direction(), right = cross(kUp, along);
    // The ring road is 1.5 m wider on each side than a street, so a link's markings at that end,
    // with the crossing placed from them, stand back by as much more.
    const Vec3 first = street.start + along * kStopLine,
               last = street.end - along * (kStopLine + (street.to < 0 ? 1.5f : 0));
    map.paintDashes(first, last, 0.2f, 2.6f, kYellow);
    // Each end is marked for the traffic arriving there: heading points at the junction and side
    // to the driver's right. The stop line therefore covers only the right half of the road, and
    // the arrow lies in that lane with its tip 3 m short of the line.
    for (const auto& [line, way] : {std::pair(last, 1.f), std::pair(first, -1.f)}) {
        const Vec3 heading = along * way, side = right * way;
        addCrossing(map, line + heading * (kStopLine - kCrossing), along, kStreetHalfWidth);
        map.paintLine(line, line + side * (kStreetHalfWidth - 0.7f), 0.4f, kRoadPaint);
        const Vec3 tip = line + side * kLaneOffset - heading * 3.f;
        map.paintLine(tip - heading * 3.6f, tip - heading * 1.3f, 0.25f, kRoadPaint);
        map.ground(GroundKind::Paint, tip)
            .color(kRoadPaint)
            .triangle(tip - heading * 1.3f - side * 0.45f, tip, tip - heading * 1.3f + side * 0.45f);
    }
    // Mended patches are hashed from the street's own coordinates, so they don't depend on other
    // streets or on the order of drawing. Hashes of 0.5 and 0.5 put a patch halfway along, on the
    // centre line.
    for (int i = 0; i < 2; ++i) {
        const Vec2 lot(noise::hash(int(first.x), int(first.z), i), noise::hash(int(last.z), int(last.x), i));
        const Vec3 mend = lerp(first, last, 0.1f + 0.8f * lot.x) + right * (lot.y * 6 - 3);
        map.ground(GroundKind::Track, mend).color(kAsphalt.shaded(0.9f)).tile(mend, 1.2f + lot * 2.2f);
    }
    const Vec3 manhole = lerp(first, last, 0.37f) + right * 1.2f;
    map.ground(GroundKind::Paint, manhole).color(kGunmetal).patch(manhole, outline::ellipse(Vec2(0.5f), 8));
}

// A parked car has the kerb on its right, so the long line is on the lane side and the kerb side
// has none.
void markParkingBay(MapBuilder& map, const Pose& spot) {
    const auto at = [&](float x, float z) { return spot.transformPoint({x, 0, z}); };
    map.paintLine(at(-1.1f, -3.5f), at(-1.1f, 3.5f), 0.1f, kSilver);
    map.paintLine(at(-1.1f, 3.45f), at(0.7f, 3.45f), 0.1f, kSilver);
}

void markRingRoad(MapBuilder& map) {
    for (const bool clockwise : {true, false}) {
        for (const LanePiece& piece : ringLane(0.18f, clockwise)) {
            const int steps = piece.control ? 6 : 1;
            // A straight piece has a single step, so this midpoint only gives the curve formula
            // something to work with; the line still runs from start to end.
            const Vec3 control = piece.control.value_or((piece.start + piece.end) / 2.f);
            const auto at = [&](float t) {
                return lerp(lerp(piece.start, control, t), lerp(control, piece.end, t), t);
            };
            for (int i = 0; i < steps; ++i) map.paintLine(at(float(i) / steps), at((i + 1.f) / steps), 0.16f, kYellow);
        }
        // The dashes lie midway between the two lanes, 3.9 m out, and are left out on the curves.
        for (const LanePiece& piece : ringLane((kRingLaneOffsets[0] + kRingLaneOffsets[1]) / 2, clockwise))
            if (!piece.control) map.paintDashes(piece.start, piece.end, 0.18f, 3.2f, kRoadPaint);
    }
    // One crossing on each side of the town, 10.2 m along from the middle of that side.
    for (const float yaw : {0.f, 90.f, 180.f, 270.f})
        addCrossing(map, headingOf(yaw) * kRingReach + headingOf(yaw + 90) * kCrossing, headingOf(yaw + 90),
                    kRingHalfWidth);
}

/// Puts lamps, trees and odds and ends along the kerbs.
class Furnisher {
public:
    explicit Furnisher(MapBuilder& map) : map_(map) {}

    /// `middle` is on the kerb, and `yaw` looks at the road.
    void furnish(Vec3 middle, float yaw, float length, District district) {
        // The length must be at least 30 m, or there is a single slot and the spacing below
        // divides by zero. A 67 m kerb gives nine slots 5.9 m apart, the end ones 10 m from the
        // corners.
        const int slots = int((length - 18) / 12) * 2 + 1;
        // Drawn once for each call, so the trees along one kerb are of one kind.
        const Prop& tree = treeFor(district);
        for (int i = 0; i < slots; ++i) {
            const Vec3 spot =
                middle - headingOf(yaw) * 0.85f + headingOf(yaw + 90) * (length - 20) * (i / (slots - 1.f) - 0.5f);
            // A skipped slot makes no draws, so moving a venue also changes what stands further
            // on.
            if (isBeforeVenue(spot)) continue;
            // Lamps and trees take turns on the even slots. An odd slot in the suburb gets a tree
            // 30% of the time and an oddment about 10%; elsewhere it gets an oddment 60% of the
            // time. Lamps face the road and oddments turn their backs to it.
            if (i % 4 == 0)
                map_.put(lamp_, {spot, yaw});
            else if (i % 4 == 2 || (district == District::Suburb && random_.chance(0.3f)))
                plant(tree, spot);
            else if (random_.chance(district == District::Suburb ? 0.15f : 0.6f))
                map_.put(random_.pick(oddments_), {spot, yaw + 180});
        }
    }

    void addShelter(Vec3 spot, float yaw) { map_.put(shelter_, {spot, yaw}); }

private:
    static bool isBeforeVenue(Vec3 spot) {
        // Reads the shared layout, not the plan handed to addStreets(), so the two must be the
        // same.
        return std::ranges::any_of(cityLayout().lots,
                                   [&](const Lot& lot) { return lot.venue && distance(lot.front, spot) < 7; });
    }

    const Prop& treeFor(District district) {
        // The orange and pink trees, 2 and 3, grow only in the old town; the ranges overlap at
        // tree 1.
        return trees_[district == District::OldTown ? random_.intThrough(1, 3) : random_.intThrough(0, 1)];
    }

    void plant(const Prop& tree, Vec3 spot) {
        map_.put(tree, {spot, random_.range(0, 360), random_.range(0.95f, 1.1f)});
        // The bare earth is raised 2 cm so that it shows above the paving.
        map_.scenery(spot).detail.color(kBrown).tile(spot + kUp * 0.02f, {1.1f, 1.1f});
    }

    MapBuilder& map_;
    Random random_{8};
    Prop lamp_ = props::streetLamp(), shelter_ = props::busShelter();
    std::array<Prop, 4> trees_{props::leafyTree(kLeaf, 1), props::leafyTree(lerp(kLeaf, kLime, 0.5f), 2),
                               props::leafyTree(lerp(kOrange, kYellow, 0.4f), 3),
                               props::leafyTree(lerp(kPink, kSnow, 0.4f), 4)};
    std::array<Prop, 6> oddments_{props::bench(),   props::litterBin(),    props::hydrant(),
                                  props::postBox(), props::planter(kPink), props::planter(kYellow)};
};

void furnishStreets(MapBuilder& map, const CityLayout& plan) {
    Furnisher furnisher(map);
    for (const Block& block : plan.blocks) {
        for (int side = 0; side < 4; ++side) {
            const float yaw = side * 90.f;
            // Size is (X, Z). Sides 0 and 2 look along Z, so they lie half the Z size out and are
            // as long as the X size; sides 1 and 3 swap the two.
            const Vec3 middle =
                lifted(block.kerb.center(), kKerb) + headingOf(yaw) * block.kerb.size()[1 - side % 2] / 2.f;
            furnisher.furnish(middle, yaw, block.kerb.size()[side % 2], block.district);
            // Relies on the order of District: the park, the stadium and the heliport come last,
            // and only they get shelters.
            if (block.district >= District::Park)
                furnisher.addShelter(middle - headingOf(yaw) * 4.4f + headingOf(yaw + 90) * 14.f, yaw);
        }
    }
    // The far pavement of the ring road looks inward, hence the minus sign. Yaw 0 would be the
    // seaward side and is left out.
    for (const float yaw : {90.f, 180.f, 270.f})
        furnisher.furnish(-headingOf(yaw) * kRingEdge + kUp * kKerb, yaw, 2 * kRingReach - 30, District::Suburb);
    const Prop signal = props::trafficSignal();
    for (const Signal& post : plan.signals) map.put(signal, {post.pose.position, yawOf(post.pose.rotation * kForward)});
}

}  // namespace

void addStreets(MapBuilder& map, const CityLayout& plan) {
    addAsphalt(map, plan);
    for (const Block& block : plan.blocks) addPavement(map, block);
    addOuterPavement(map);
    for (const Street& street : plan.streets) markStreet(map, street);
    for (const Street& link : plan.ringLinks) markStreet(map, link);
    for (const Pose& spot : plan.parkingSpots) markParkingBay(map, spot);
    markRingRoad(map);
    furnishStreets(map, plan);
}

}  // namespace umber::content::city
