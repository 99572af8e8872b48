/*
 * Turns a list of cover pieces into props and into the navigation spots beside them. Both come
 * from the same list, so a piece that moves takes its spots with it.
 */
#include "content/maps/cover.h"

#include "content/maps/map_builder.h"
#include "content/models/props/plants.h"
#include "content/models/props/yard_goods.h"

namespace umber::content {
namespace {

// The variant wraps round the paints, so it may be any number. Container leaves the switch to
// reach the final return.
Prop modelOf(CoverKind kind, std::uint32_t variant) {
    const Color paint = props::kContainerPaints[variant % std::size(props::kContainerPaints)];
    switch (kind) {
        case CoverKind::Barrier: return props::concreteBarrier();
        case CoverKind::Sandbags: return props::sandbags();
        case CoverKind::Crates: return props::crateStack();
        case CoverKind::Barrels: return props::barrelRow(paint);
        case CoverKind::Sacks: return props::palletOfSacks();
        case CoverKind::Hay: return props::hayBales();
        case CoverKind::Wall: return props::brokenWall();
        case CoverKind::Boulder: return props::boulder(variant);
        case CoverKind::Container: break;
    }
    return props::container(paint);
}

}  // namespace

std::vector<Pose> coverPointsOf(const std::vector<CoverPiece>& pieces) {
    std::vector<Pose> points;
    for (const CoverPiece& piece : pieces) {
        // A container gets a wider berth than the other kinds.
        const float standOff = piece.kind == CoverKind::Container ? 2.5f : 1.8f;
        // Stepping back along each heading leaves the spot looking at the piece: one looks along
        // its yaw, the other the opposite way.
        for (const float yaw : {piece.yaw, piece.yaw + 180})
            points.push_back(poseAt(piece.position - headingOf(yaw) * standOff, yaw));
    }
    return points;
}

void addCover(MapBuilder& map, const std::vector<CoverPiece>& pieces) {
    std::uint32_t variant = 0;
    // Variants follow list order, so inserting a piece changes the paint or shape of later ones
    // that use it.
    for (const CoverPiece& piece : pieces) map.put(modelOf(piece.kind, variant++), {piece.position, piece.yaw});
    for (const Pose& point : coverPointsOf(pieces))
        map.markArea(areas::kCover, point.position, {2.4f, 1.8f}, yawOf(point.rotation * kForward));
}

}  // namespace umber::content
