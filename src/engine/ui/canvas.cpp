/*
 * Fits screen canvases to the part of the screen left by the unsafe and banner edges, and decides
 * which canvases to lay out. The edges are shared by the screen canvases and read in fitScreen, so
 * new values count from its next run. updateLayout handles both kinds of canvas,
 * updateScreenLayout only those on the screen.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/view.h"

namespace umber::ui {
namespace {

Insets unsafeEdges, bannerEdges;

/// What each camera sees this frame, for the world canvases.
struct Sight {
    View view;
    LayerMask layers;
};
std::vector<Sight> sights;

}  // namespace

void Canvas::onEnable() {
    Element::onEnable();
    roster_.join(*this);
    fitScreen();
}

void Canvas::fitScreen() {
    if (space == Space::World) return;
    const Rect whole{{0, 0}, screen::size()};
    const Rect safe = unsafeEdges.inside(whole);
    const Rect usable = avoidsBanner ? bannerEdges.inside(safe) : safe;
    // At least one pixel each way keeps scale_ above zero for the divisions below.
    const Vec2 pixels = glm::max(usable.size(), 1.f);
    // The tighter axis decides. With a reference of 1000 by 500, for example, 2000 by 1500 pixels
    // give min(2, 3) = 2 and a canvas of 1000 by 750 units.
    scale_ = std::min(pixels.x / kReferenceSize.x, pixels.y / kReferenceSize.y);
    const Rect screen{(whole.min - usable.center()) / scale_, (whole.max - usable.center()) / scale_};
    // An inset moved from one side to the other keeps the size but shifts this rect, so it is
    // compared separately.
    if (screen.min != screen_.min || screen.max != screen_.max) stale_ = true;
    screen_ = screen;
    setSize(pixels / scale_);

    const Vec3 center(usable.center(), 0);
    if (nearlyEqual(position(), center) && nearlyEqual(object().worldScale(), Vec3(scale_))) return;
    object().setPose(center, {});
    // Cancels the parent's scale: for a scale_ of 3 under a parent scaled by 2, the local scale is
    // 1.5.
    object().setLocalScale(scale_ / (object().parent() ? object().parent()->worldScale() : Vec3(1)));
}

bool Canvas::canBeSeen(const View& view, LayerMask layers) const {
    const Object& canvas = object();
    if (!layers.contains(canvas.layer())) return false;
    const float away = distance(canvas.position(), view.pose.position);
    if (away > drawDistance || away < nearDistance) return false;
    if (!staysOnScreen) return true;
    // Tests the canvas's origin in clip space without dividing: with w = 10, x = 8 is on the
    // screen and x = 12 is not.
    const Vec4 origin = view.viewProjection * Vec4(canvas.position(), 1);
    return !(origin.w <= 0 || std::abs(origin.x) > origin.w || std::abs(origin.y) > origin.w);
}

Rect KeepClear::shownPixels() const {
    const auto* element = object().get<Element>();
    if (!element) return {};
    // Walks up to the nearest canvas, that one included. A concealed element or a fading group on
    // the way means there is nothing to keep clear.
    for (const Object* at = &object(); at; at = at->parent()) {
        const auto* above = at->get<Element>();
        if (above && above->concealed) return {};
        const auto* group = at->get<Group>();
        if (group && group->fadesOut()) return {};
        if (above && above->isCanvas()) break;
    }
    return element->pixelRect();
}

void setUnsafeEdges(Insets pixels) {
    unsafeEdges = pixels;
}

void reserveForBanner(Insets pixels) {
    bannerEdges = pixels;
}

void updateLayout() {
    // The cameras have moved for the frame by now, and the picture follows: whatever a camera draws of a world canvas
    // has been laid out in the same frame. Those that no camera can show, most of a crowd's name plates, are left
    // as they were.
    sights.clear();
    for (const Camera* camera : Roster<Camera>::all()) sights.push_back({camera->view(), camera->layers});
    for (Canvas* canvas : Roster<Canvas>::all()) {
        const auto seen = [canvas](const Sight& sight) { return canvas->canBeSeen(sight.view, sight.layers); };
        // Without any camera none_of is true, so every world canvas is skipped.
        if (canvas->space == Canvas::Space::World && std::ranges::none_of(sights, seen)) continue;
        canvas->layOutIfNeeded();
    }
}

void updateScreenLayout() {
    for (Canvas* canvas : Roster<Canvas>::all())
        if (canvas->space == Canvas::Space::Screen) canvas->layOutIfNeeded();
}

}  // namespace umber::ui
