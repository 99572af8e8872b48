#include "engine/ui/canvas.h"

#include "engine/render/screen.h"

namespace umber::ui {
namespace {

Insets unsafeEdges, bannerEdges;

}  // namespace

void Canvas::onEnable() {
    roster_.join(*this);
    fitScreen();
}

void Canvas::fitScreen() {
    if (space == Space::World) return;
    const Rect whole{{0, 0}, screen::size()};
    const Rect safe = unsafeEdges.inside(whole);
    const Rect usable = avoidsBanner ? bannerEdges.inside(safe) : safe;
    const Vec2 pixels = glm::max(usable.size(), 1.f);
    scale_ = std::min(pixels.x / kReferenceSize.x, pixels.y / kReferenceSize.y);
    screen_ = {(whole.min - usable.center()) / scale_, (whole.max - usable.center()) / scale_};
    setSize(pixels / scale_);

    const Vec3 center(usable.center(), 0);
    if (nearlyEqual(position(), center) && nearlyEqual(object().worldScale(), Vec3(scale_))) return;
    object().setPose(center, {});
    object().setLocalScale(scale_ / (object().parent() ? object().parent()->worldScale() : Vec3(1)));
}

Rect KeepClear::shownPixels() const {
    const auto* element = object().get<Element>();
    if (!element) return {};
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
    for (Canvas* canvas : Roster<Canvas>::all()) {
        canvas->fitScreen();
        canvas->layOut();
    }
}

void updateScreenLayout() {
    for (Canvas* canvas : Roster<Canvas>::all()) {
        if (canvas->space != Canvas::Space::Screen) continue;
        canvas->fitScreen();
        canvas->layOut();
    }
}

}  // namespace umber::ui
