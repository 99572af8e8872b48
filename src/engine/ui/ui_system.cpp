#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/text_3d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sketch.h"

namespace umber {

using ui::Canvas;

namespace {

/// The pixels that the active elements straight under a world canvas cover, drawn with `distortion`.
Rect pixelsOf(const Object& canvas, const Mat4& distortion, const View& view) {
    Rect pixels{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const Object* child : canvas.children()) {
        const auto* element = child->get<ui::Element>();
        if (!child->isActive() || !element) continue;
        const Rect rect = element->localRect();
        for (const Vec2 corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
            const Vec4 clip = view.viewProjection * distortion * Vec4(child->toWorldPoint(Vec3(corner, 0)), 1);
            if (clip.w <= 0) continue;
            const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(view.size);
            pixels = {glm::min(pixels.min, pixel), glm::max(pixels.max, pixel)};
        }
    }
    return pixels;
}

/// Slides a world canvas drawn with `distortion` across the view until it lies inside the screen's edges, or returns
/// false when its origin is out of sight.
bool keepOnScreen(const Object& canvas, Mat4& distortion, const View& view) {
    constexpr float kMargin = 6;  ///< Pixels left clear at the edges.
    const Vec4 origin = view.viewProjection * Vec4(canvas.position(), 1);
    if (origin.w <= 0 || std::abs(origin.x) > origin.w || std::abs(origin.y) > origin.w) return false;
    const Rect pixels = pixelsOf(canvas, distortion, view);
    if (pixels.min.x > pixels.max.x) return true;
    const Vec2 screen = Vec2(view.size);
    const auto slide = [](float low, float high, float limit) {
        if (high - low > limit - 2 * kMargin) return (limit - low - high) / 2;
        if (low < kMargin) return kMargin - low;
        if (high > limit - kMargin) return limit - kMargin - high;
        return 0.f;
    };
    const Vec2 shift{slide(pixels.min.x, pixels.max.x, screen.x), slide(pixels.min.y, pixels.max.y, screen.y)};
    if (shift == Vec2(0)) return true;
    const float depth = dot(canvas.position() - view.pose.position, view.pose.rotation * kForward);
    const float metres = 2 * view.halfExtent(depth).y / screen.y;
    distortion = composeMatrix(view.pose.rotation * Vec3(shift * metres, 0), {}) * distortion;
    return true;
}

/// Metres from a world canvas's object within which all that is drawn of it lies, however it is turned.
float reachOf(const Object& canvas) {
    float reach = 0;
    const auto visit = [&](const auto& self, const Object& object) -> void {
        if (!object.isActive()) return;
        if (const auto* element = object.get<ui::Element>()) {
            const Rect rect = element->localRect();
            const Vec3 scale = glm::abs(object.worldScale());
            const float corner = length(glm::max(glm::abs(rect.min), glm::abs(rect.max)));
            reach = std::max(
                reach, distance(object.position(), canvas.position()) + corner * std::max({scale.x, scale.y, scale.z}));
        }
        for (const Object* child : object.children()) self(self, *child);
    };
    visit(visit, canvas);
    return reach;
}

/// Where drawing may start: the canvas that holds the last curtain in drawing order, since what lies beneath it is
/// hidden. Drawing the HUD beneath a full-screen ad on its first frame painted the HUD's pictures and sent them to the
/// driver, which stalled that frame; the time under a curtain goes to getting them ready instead.
std::size_t firstUncovered(std::span<Canvas* const> canvases) {
    std::size_t first = 0;
    for (const ui::Curtain* curtain : Roster<ui::Curtain>::all()) {
        const Canvas* holder = curtain->object().getInParents<Canvas>();
        const auto found = std::ranges::find(canvases, holder);
        if (found != canvases.end()) first = std::max(first, std::size_t(found - canvases.begin()));
    }
    return first;
}

}  // namespace

UiSystem::UiSystem(RenderSystem& render) {
    ui::setUnsafeEdges({});
    ui::reserveForBanner({});
    render.overlayPass = [this](bool whole) { drawScreen(nullptr, whole); };
    render.curtain = &ui::Curtain::isDown;
    render.curtainIsNew = &ui::Curtain::isNew;
    render.worldCanvasPass = [this](const Camera& camera, const View& view) {
        drawWorld(camera, view);
        if (!camera.target) drawScreen(&camera);
    };
}

void UiSystem::beginFrame() {
    ui::sketch::clear();
    router_.update();
}

void UiSystem::layOut() {
    ui::updateLayout();
}

void UiSystem::clearCrowds(const View& view) {
    /// How much farther a canvas that gave way counts as being, and by how much of its height it must clear the
    /// others to come back.
    constexpr float kHeldBack = 1.15f, kClearing = 0.3f;
    yielding_.clear();
    for (Placed& entry : placed_) {
        if (!entry.canvas->givesWay) continue;
        entry.pixels = pixelsOf(entry.canvas->object(), entry.distortion, view);
        entry.rank = entry.away;
        entry.room = entry.pixels;
        if (std::ranges::binary_search(gaveWay_, entry.canvas)) {
            entry.rank *= kHeldBack;
            // One that stacks up is lifted just clear of the one over which it stands.
            if (!entry.canvas->stacksUp) entry.room = entry.pixels.grown(entry.pixels.size().y * kClearing);
        }
        yielding_.push_back(&entry);
    }
    // Nearest first; among equals, the one earlier in drawing order, so that a still crowd keeps the same labels. The
    // entries lie in that order in one array, so their places there break the tie; a stable sort would take memory.
    std::ranges::sort(
        yielding_, [](const Placed* a, const Placed* b) { return a->rank < b->rank || (a->rank == b->rank && a < b); });
    // The panels that stay on the screen, a mini-map or a kill feed, come before every label.
    panels_.clear();
    for (const ui::KeepClear* panel : Roster<ui::KeepClear>::all()) {
        const Rect pixels = panel->shownPixels();
        if (pixels.min.x < pixels.max.x && pixels.min.y < pixels.max.y) panels_.push_back(pixels);
    }
    constexpr int kMostLifts = 3;  ///< Labels stacked over one that stacks up, beyond which it gives way.
    constexpr float kStackGap = 4;  ///< Pixels between stacked labels.
    gaveWay_.clear();
    for (std::size_t i = 0; i < yielding_.size(); ++i) {
        Placed& entry = *yielding_[i];
        const auto underAPanel = [&] {
            return std::ranges::any_of(panels_, [&](const Rect& panel) { return entry.room.overlaps(panel); });
        };
        if (underAPanel()) entry.shown = false;
        for (int lifts = 0; entry.shown;) {
            const auto covering = std::ranges::find_if(yielding_.begin(), yielding_.begin() + std::ptrdiff_t(i),
                                                       [&](const Placed* other) {
                                                           return other->shown && entry.room.overlaps(other->pixels);
                                                       });
            if (covering == yielding_.begin() + std::ptrdiff_t(i)) break;
            if (!entry.canvas->stacksUp || lifts++ == kMostLifts) {
                entry.shown = false;
                break;
            }
            lift(entry, (*covering)->pixels.max.y + kStackGap - entry.pixels.min.y, view);
            if (underAPanel()) entry.shown = false;
        }
        if (!entry.shown) gaveWay_.push_back(entry.canvas);
    }
    std::ranges::sort(gaveWay_);
}

void UiSystem::lift(Placed& entry, float pixels, const View& view) {
    const Object& object = entry.canvas->object();
    const float depth = dot(object.position() - view.pose.position, view.pose.rotation * kForward);
    const float metres = 2 * view.halfExtent(depth).y / float(view.size.y);
    entry.distortion = composeMatrix(view.pose.rotation * Vec3(0, pixels * metres, 0), {}) * entry.distortion;
    for (Rect* rect : {&entry.pixels, &entry.room}) {
        rect->min.y += pixels;
        rect->max.y += pixels;
    }
}

void UiSystem::drawWorld(const Camera& camera, const View& view) {
    list_.clear();
    display_.clear();
    placed_.clear();
    for (Canvas* canvas : ui::canvasesInOrder()) {
        const Object& object = canvas->object();
        if (canvas->space != Canvas::Space::World || !canvas->canBeSeen(view, camera.layers)) continue;
        const float away = distance(object.position(), view.pose.position);
        if (!view.frustum.touches(Bounds::around(object.position(), Vec3(2 * reachOf(object))))) continue;
        const Mat4 turn = canvas->facesCamera ? turnToFace(object, view) : Mat4(1);
        const float pixel = pixelSizeAt(object, view);
        float growth = std::max(1.f, canvas->minUnitPixels * pixel);
        if (canvas->maxUnitPixels > 0) growth = std::min(growth, canvas->maxUnitPixels * pixel);
        const Mat4 grow = composeMatrix(object.position(), {}, Vec3(growth)) * composeMatrix(-object.position(), {});
        Mat4 distortion = grow * turn;
        if (canvas->staysOnScreen && !keepOnScreen(object, distortion, view)) continue;
        placed_.push_back({.canvas = canvas, .distortion = distortion, .worldPixel = pixel / growth, .away = away});
    }
    clearCrowds(view);
    for (const Placed& entry : placed_)
        if (entry.shown) display_.add(*entry.canvas, {.distortion = entry.distortion, .worldPixel = entry.worldPixel});
    display_.draw(list_);
    for (Text3D* text : Roster<Text3D>::all()) {
        if (camera.layers.contains(text->object().layer())) text->draw(list_, view);
    }
    pass_.drawInWorld(list_, view.viewProjection);
}

void UiSystem::drawScreen(const Camera* camera, bool whole) {
    list_.clear();
    display_.clear();
    const std::span<Canvas* const> all = ui::canvasesInOrder();
    const std::span<Canvas* const> canvases = whole ? all : all.subspan(firstUncovered(all));
    if (!camera && canvases.size() == all.size()) ui::sketch::draw(list_);
    for (Canvas* canvas : canvases) {
        if (canvas->space == Canvas::Space::Screen && canvas->camera == camera) display_.add(*canvas, {});
    }
    display_.draw(list_);
    gl::setViewport({0, 0}, screen::size());
    // The first screen builds the masks that nothing on it uses yet, rather than the first screen to show one.
    pass_.prepare();
    pass_.drawOnScreen(list_, screen::size());
}

}  // namespace umber
