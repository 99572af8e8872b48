/*
 * Turns points into strips that face the camera: one renderer takes a list set by its user, the
 * other takes the marks that a moving object leaves behind. For each view both gather their points
 * in world space and pass them to `buildRibbon`, so the mesh is returned with no transform of its
 * own. The trail's marks change once a frame in `onLateFrame`; `bounds` and `geometry` only read
 * them.
 */
#include "engine/render/line_renderer.h"

#include <ranges>

namespace umber {
namespace {

MaterialPtr orPlain(MaterialPtr material) {
    if (material) return material;
    return makeMaterial({.shading = Shading::Unlit, .blend = Blend::Alpha, .doubleSided = true});
}

Bounds roomFor(Vec3 point, const RibbonStyle& style) {
    return Bounds::around(point, Vec3(2 * std::max(style.startWidth, style.endWidth)));
}

}  // namespace

LineRenderer::LineRenderer(RibbonStyle style, MaterialPtr material)
    : Renderer(orPlain(std::move(material))), style(style) {
    castShadows = false;
}

Bounds LineRenderer::bounds() const {
    Bounds bounds;
    for (Vec3 point : points) bounds.include(roomFor(placed(point), style));
    return bounds;
}

PlacedMesh LineRenderer::geometry(const View& view) {
    worldPoints_.clear();
    for (Vec3 point : points) worldPoints_.push_back(placed(point));
    buildRibbon(mesh_, worldPoints_, style, view);
    return {&mesh_};
}

TrailRenderer::TrailRenderer(RibbonStyle style, MaterialPtr material)
    : Renderer(orPlain(std::move(material))), style(style) {
    castShadows = false;
}

void TrailRenderer::clear() {
    marks_.clear();
}

void TrailRenderer::onEnable() {
    Renderer::onEnable();
    clear();
}

void TrailRenderer::onLateFrame() {
    // Old marks go first, so an object at rest whose last mark has just expired gets a new one in
    // the same frame.
    std::erase_if(marks_, [&](const Mark& mark) { return time::now() - mark.time > lifetime; });
    if (marks_.empty() || distance(marks_.back().position, position()) >= spacing) {
        marks_.push_back({position(), time::now()});
    }
}

Bounds TrailRenderer::bounds() const {
    Bounds bounds = roomFor(position(), style);
    for (const Mark& mark : marks_) bounds.include(roomFor(mark.position, style));
    return bounds;
}

PlacedMesh TrailRenderer::geometry(const View& view) {
    // The strip starts at the object itself, then runs from the newest mark to the oldest. A mark
    // laid this frame coincides with that start and is skipped, since a piece without length has
    // no direction.
    points_.assign(1, position());
    for (const Mark& mark : marks_ | std::views::reverse) {
        if (!nearlyEqual(mark.position, points_.back())) points_.push_back(mark.position);
    }
    buildRibbon(mesh_, points_, style, view);
    return {&mesh_};
}

}  // namespace umber
