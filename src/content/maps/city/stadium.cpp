/*
 * Builds the stadium round the arena's floor by carrying a cross-section along a rounded ring.
 * crossSection() gives the profile and bowlRing() turns one of its points into a loop, so the
 * drawn bowl, its solid shell, the ribs and the blocked area all follow the same outline. The
 * pitch, the forecourt and the plan's cover are then placed from the arena's centre and size, so
 * they move with it.
 */
#include "content/kit/palette.h"
#include "content/maps/city/city_parts.h"
#include "content/models/props/buildings.h"
#include "content/models/props/plants.h"
#include "content/models/props/street_furniture.h"
#include "content/models/props/yard_goods.h"

namespace umber::content::city {
namespace {

using namespace palette;

constexpr float kCornerRadius = 12;
constexpr float kStandDepth = 20;  ///< Metres from the floor's edge to the outer wall.
constexpr int kSplits = 4;

/// One course of the bowl's cross-section. It ends at (distance out from the floor's edge, height).
struct Course {
    // The start is not stored: it is the end of the course before, so the order of the list is the
    // shape.
    Vec2 end;
    Color color;
    std::optional<Rect> picture;
};

// The profile climbs from the floor through two tiers of seats to the back wall, comes forward
// under the roof to 9 m, then returns over the top and down the outside to the ground. Moving one
// point reshapes the courses on both sides of it.
std::vector<Course> crossSection() {
    const Rect seats = atlas::region(Advert::Seats), sponsors = atlas::region(Sign::Sponsors),
               glass = atlas::region(Facade::BlueGlass);
    return {
        {{0, 1.4f}, kWhite, sponsors},
        {{0, 3.4f}, kSky},
        {{0.5f, 3.4f}, kSnow},
        {{9, 8}, kWhite, seats},
        {{9, 9.4f}, kWhite, sponsors},
        {{18, 15.5f}, kWhite, seats},
        {{18, 19}, kDenim},
        {{9, 21}, kWhite, atlas::region(Panel::Cladding)},
        {{9, 21.8f}, kRed},
        {{kStandDepth + 2, 19.5f}, kSnow},
        {{kStandDepth + 2, 18}, kRed},
        {{kStandDepth, 14}, kSnow},
        {{kStandDepth, 4.4f}, kWhite, glass},
        {{kStandDepth, 0}, kWhite, atlas::region(Shopfront::Lobby)},
    };
}

// plotEdge() takes an inset, so the outward distance is negated. Corners and splits are the same
// for every ring because callers pair points by index: point i of one ring must face point i of
// the next.
std::vector<Vec3> bowlRing(const Arena& arena, Vec2 at) {
    const Rect floor{-arena.size / 2.f, arena.size / 2.f};
    return Ring::acrossY(arena.center + kUp * at.y,
                         plotEdge(floor, {kCornerRadius, kCornerRadius, kCornerRadius, kCornerRadius}, -at.x, kSplits))
        .points;
}

void addBowl(MapBuilder& map, const Arena& arena) {
    // One solid gathers the quads of every course, while the drawn quads go to the builder for
    // their own place.
    MeshBuilder shell;
    Vec2 from;
    for (const Course& course : crossSection()) {
        const auto low = bowlRing(arena, from), high = bowlRing(arena, course.end);
        for (std::size_t i = 0; i < low.size(); ++i) {
            const std::size_t next = (i + 1) % low.size();
            MeshBuilder& b = map.scenery(low[i]).body;
            const auto restore = b.scope();
            b.color(course.color).uv(course.picture.value_or(Rect()));
            // Courses that run downward are seen from outside, so their pictures stand the other way up.
            if (course.end.y < from.y)
                b.quad(high[i], low[i], low[next], high[next]);
            else
                b.quad(low[next], high[next], high[i], low[i]);
            // Both orders above run the same way round and differ only in the corner they start
            // from, which turns the picture by half a turn without turning the face. The shell has
            // no picture, so one order does for all.
            shell.quad(low[next], high[next], high[i], low[i]);
        }
        from = course.end;
    }
    map.solidMesh(*shell.build(), SolidKind::Building);
}

/// Ribs up the outside; inside, a wall thick enough for anything, and no walking on the stands.
void addStructure(MapBuilder& map, const Arena& arena) {
    // The extra 0.3 and 0.2 m hold the ribs just clear of the outer wall and of the roof's edge.
    const auto inner = bowlRing(arena, {0, 0}), outer = bowlRing(arena, {kStandDepth + 0.3f, 0});
    const auto eaves = bowlRing(arena, {kStandDepth + 2.2f, 19.5f});
    for (std::size_t i = 0; i < inner.size(); ++i) {
        const std::size_t next = (i + 1) % inner.size();
        map.scenery(outer[i]).body.color(kSnow).cone(outer[i], eaves[i], 0.5f, 0.8f, 4, Caps::None);
        // The cross product points away from the floor only while the ring runs with the floor on
        // its left. The box is 2 m thick and centred 1 m out, so its inner face is flush with the
        // floor's edge; it is 3.4 m high, as is the drawn wall.
        const Vec3 along = inner[next] - inner[i], outward = normalized(cross(kUp, along));
        map.scenery(inner[i]).solid(inner[i] + along / 2.f + outward, {2, 3.4f, length(along)}, SolidKind::Building,
                                    yawOf(along));
        // Neighbouring pieces share an edge, so together they close the ring.
        map.markArea({std::string(NavVolume::kBlocked), {inner[i], inner[next], outer[next], outer[i]}});
    }
}

void addPitch(MapBuilder& map, const Arena& arena) {
    constexpr int kStripes = 10;
    const Vec3 center = arena.center;
    // A 6 m margin stays bare round the grass and shows as the running track.
    const Vec2 half = arena.size / 2.f - 6.f;
    MeshBuilder& turf = map.ground(GroundKind::Turf, center);
    turf.color(kTerracotta).tile(center, arena.size);
    for (int i = 0; i < kStripes; ++i) {
        // Stripe centres run from -0.9 to 0.9 of the half width in steps of 0.2, which is also a
        // stripe's width, so the ten meet exactly.
        const Vec3 stripe = center + kRight * half.x * ((2 * i + 1.f) / kStripes - 1);
        turf.color(kGrass.shaded(i % 2 ? 1.05f : 0.92f))
            .tile(stripe + kUp * 0.01f, {2 * half.x / kStripes, 2 * half.y});
    }
    const auto paintLoop = [&](Vec3 origin, const Outline& shape, Color color) {
        const auto corners = Ring::acrossY(origin + kUp * 0.01f, shape).points;
        for (std::size_t i = 0; i < corners.size(); ++i)
            map.paintLine(corners[i], corners[(i + 1) % corners.size()], 0.22f, color);
    };
    paintLoop(center, outline::ellipse(Vec2(6), 20), kSnow);
    for (const float grow : {2.f, 4.f})
        paintLoop(center, outline::roundedRect((half + grow) * 2.f, 4 + grow, 4), kSnow);
    // Each half is a closed rectangle, so the two share the halfway line. The smaller box is
    // centred 4 m in and is 8 m deep, so its back lies on the end line.
    for (const float side : {-1.f, 1.f}) {
        paintLoop(center + kRight * side * half.x / 2.f, outline::roundedRect({half.x, half.y * 2}, 0, 0), kSnow);
        paintLoop(center + kRight * side * (half.x - 4), outline::roundedRect({8, 22}, 0, 0), kSnow);
    }
    map.markArea(areas::kFighting, center, arena.size);
}

void addForecourt(MapBuilder& map, const Arena& arena) {
    const Vec2 reach = arena.size / 2.f + kStandDepth;
    const Prop mast = props::floodlight(34), tree = props::leafyTree(kLeaf, 12), planter = props::planter(kRed);
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
        map.put(mast, {arena.center + lifted(corner * (reach - 4.f)), yawOf(lifted(-corner * reach))});
    constexpr Color kFlags[] = {kRed, kYellow, kBlue, kGreen};
    for (const float yaw : {0.f, 180.f}) {
        // Local Z now runs outward from the outer wall and X along it, so one set of offsets
        // serves both fronts.
        const Pose front = poseAt(arena.center + headingOf(yaw) * reach.y, yaw);
        map.put(props::signboard(Sign::Arena, 26, 5), {front.transformPoint({0, 0, 4}), yaw});
        map.put(props::marketStall(kRed), {front.transformPoint({22, 0, 6}), yaw});
        // The screens hang at the other two ends, just behind the roof's front edge, and look back
        // over the pitch.
        map.put(props::billboard(Advert::Screen),
                {arena.center + headingOf(yaw + 90) * (arena.size.x / 2 + 10) + kUp * 18.5f, yaw - 90, 1.8f});
        for (int i = 0; i < 8; ++i) {
            // Integer division makes pairs: i of 0 and 1 give -17 and 17, 2 and 3 give -28 and 28,
            // out to 50. Each pair shares a flag colour, and trees and planters alternate from
            // pair to pair.
            const float x = (i % 2 ? 1 : -1) * (17 + i / 2 * 11.f);
            map.put(props::flagpole(kFlags[i / 2]), {front.transformPoint({x, 0, 9})});
            map.put(i / 2 % 2 ? planter : tree, {front.transformPoint({x, 0, 15})});
        }
    }
}

}  // namespace

void addStadium(MapBuilder& map, const CityLayout& plan) {
    addBowl(map, plan.arena);
    addStructure(map, plan.arena);
    addPitch(map, plan.arena);
    addForecourt(map, plan.arena);
    addCover(map, plan.arena.cover);
}

}  // namespace umber::content::city
