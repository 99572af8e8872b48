/*
 * Draws the map element in layers: the part of the MapPicture round the chosen middle, turned by
 * the heading, then the circles of zones, then the marker icons. World metres become shares of the
 * view in placeOf, and half the element's side turns those into canvas units. Without a MapPicture
 * the ground is left out but the markers are still drawn.
 */
#include "game/player/hud/map_view.h"

#include "engine/render/draw_list.h"
#include "game/player/hud/map_marker.h"

namespace umber {
namespace {

constexpr TextEffect kMarkerOutline{0.06f, kBlack.withAlpha(0.85f)};
constexpr float kCircleWidth = 5;      ///< Canvas units.
constexpr float kCircleEdgeWidth = 3;  ///< Canvas units of dark edge on each side, which keeps it clear of the map.
constexpr Color kFloor{0.33f, 0.35f, 0.4f, 1};  ///< Off the map: a room's floor, as neutral as the HUD's panels.

Rect square(Vec2 center, float halfSide) {
    return {center - halfSide, center + halfSide};
}

/// What is drawn next has its origin at `offset` from that of `base`, and is turned anticlockwise by `angle`.
void place(DrawList& list, const Mat4& base, Vec2 offset, float angle = 0) {
    // The second argument undoes the horizontal scale of base: at a scale of 2 it is 0.5.
    list.setPlacement(base * composeMatrix({offset, 0}, euler(0, 0, angle)), 1 / length(Vec3(base[0])));
}

}  // namespace

// The cap is applied on reading and leaves reach_ alone. On a map 2000 m wide it is 1000 m, and as
// GameUI::MapSize adds to this capped value, zooming in answers at once.
float MapView::reach() const {
    return MapPicture::Instance ? std::min(reach_, MapPicture::Instance->area.size().x / 2) : reach_;
}

Vec2 MapView::looksAt() const {
    const Vec3 point = target && target->isActiveInScene() ? target->position() : center;
    return {point.x, point.z};
}

bool MapView::offMap() const {
    return frame_ == Frame::Round && MapPicture::Instance && !MapPicture::Instance->area.contains(looksAt());
}

Vec2 MapView::middle() const {
    const Vec2 point = looksAt();
    if (frame_ == Frame::Round || !MapPicture::Instance) return point;
    // Shrinking the area by the reach keeps the view's edge on the picture. With an area from
    // -1000 to 1000 and a reach of 300, a point at 900 is held at 700.
    const Rect allowed = MapPicture::Instance->area.grown(-reach());
    return glm::min(glm::max(point, allowed.min), allowed.max);
}

Vec2 MapView::placeOf(Vec3 point) const {
    // With a reach of 100 and a heading of 90, a point 50 m east of the middle lands at (0, 0.5),
    // straight up.
    return Vec2(euler(0, 0, heading) * Vec3(Vec2(point.x, point.z) - middle(), 0)) / reach();
}

void MapView::draw(DrawList& list, const Rect& rect, Color tint) {
    const Mat4 base = list.transform() * composeMatrix({rect.center(), 0}, {});
    const float halfSide = rect.size().x / 2;
    const float corner = frame_ == Frame::Round ? halfSide : 0;
    place(list, base, {}, heading);
    if (offMap()) {
        list.addShape(square({}, halfSide), {.fill = kFloor, .radius = corner}, color * tint);
    } else if (const Ref<MapPicture> map = MapPicture::Instance) {
        const float side = map->area.size().x;
        // The source square is in shares of the picture: on a 2000 m side, a reach of 100 at the
        // map's centre takes 0.05 to each side of 0.5.
        list.addPicture(square({}, halfSide), corner, *map->picture,
                        square((middle() - map->area.min) / side, reach() / side), color * tint);
    }
    // Back to an unturned placement, since placeOf has already turned the markers' positions. The
    // circles rely on it, so they must all be drawn before drawMarker moves the placement.
    place(list, base, {});
    for (const Ref<MapMarker>& marker : MapMarker::all())
        if (marker->radius > 0) drawCircle(list, *marker, halfSide, tint);
    for (const Ref<MapMarker>& marker : MapMarker::all())
        if (marker->radius <= 0) drawMarker(list, base, *marker, halfSide, tint);
}

void MapView::drawCircle(DrawList& list, const MapMarker& marker, float halfSide, Color tint) const {
    const float radius = marker.radius * marker.object().worldScale().x / reach() * halfSide;
    const Vec2 center = placeOf(marker.position()) * halfSide;
    // The dark ring goes first, 3 units larger and 11 wide, so that it shows on both sides of the
    // 5 unit ring drawn over it.
    list.addShape(square(center, radius + kCircleEdgeWidth),
                  {.fill = kClear,
                   .radius = kFullyRound,
                   .border = kCircleWidth + 2 * kCircleEdgeWidth,
                   .borderColor = kBlack.withAlpha(0.3f * marker.sprite.tint.a)},
                  tint);
    list.addShape(square(center, radius),
                  {.fill = kClear, .radius = kFullyRound, .border = kCircleWidth, .borderColor = marker.sprite.tint},
                  tint);
}

void MapView::drawMarker(DrawList& list, const Mat4& base, const MapMarker& marker, float halfSide, Color tint) const {
    const float size = marker.size * markerScale;
    // Slightly more than half the icon, so that it stays clear of the rim: a size of 30 in a half
    // side of 100 gives 82.
    const float limit = halfSide - size * 0.6f;
    const Vec2 exact = placeOf(marker.position()) * halfSide;
    const Vec2 inside = frame_ == Frame::Round ? clampLength(exact, limit) : glm::clamp(exact, -limit, limit);
    // A marker that had to be moved by more than a unit is out of range, and only a pinned one is
    // then drawn, at the rim.
    if (distance(exact, inside) > 1 && !marker.pinned) return;

    // Yaw runs clockwise and the placement turns anticlockwise, hence the subtraction: facing the
    // heading gives 0, which is upright.
    place(list, base, inside, marker.turns ? heading - yawOf(marker.object().forward()) : 0);
    const ui::Sprite& sprite = marker.sprite;
    if (sprite.glyph) list.addIcon(*sprite.glyph, {}, size, sprite.tint * tint, kMarkerOutline);
    if (sprite.texture) list.addPicture(square({}, size / 2), 0, *sprite.texture, sprite.uv, sprite.tint * tint);
}

}  // namespace umber
