#include "engine/ui/ui_system.h"

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/text_3d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sketch.h"

namespace umber {

using ui::Canvas;

namespace {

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

}  // namespace

UiSystem::UiSystem(RenderSystem& render) {
    ui::setUnsafeEdges({});
    ui::reserveForBanner({});
    render.overlayPass = [this] { drawScreen(nullptr); };
    render.curtain = &ui::Curtain::isDown;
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

void UiSystem::drawWorld(const Camera& camera, const View& view) {
    list_.clear();
    display_.clear();
    for (Canvas* canvas : ui::canvasesInOrder()) {
        const Object& object = canvas->object();
        if (canvas->space != Canvas::Space::World || !camera.layers.contains(object.layer())) continue;
        const float away = distance(object.position(), view.pose.position);
        if (away > canvas->drawDistance || away < canvas->nearDistance) continue;
        if (!view.frustum.touches(Bounds::around(object.position(), Vec3(2 * reachOf(object))))) continue;
        const Mat4 turn = canvas->facesCamera ? turnToFace(object, view) : Mat4(1);
        const float pixel = pixelSizeAt(object, view);
        float growth = std::max(1.f, canvas->minUnitPixels * pixel);
        if (canvas->maxUnitPixels > 0) growth = std::min(growth, canvas->maxUnitPixels * pixel);
        const Mat4 grow = composeMatrix(object.position(), {}, Vec3(growth)) * composeMatrix(-object.position(), {});
        display_.add(*canvas, {.distortion = grow * turn, .worldPixel = pixel / growth});
    }
    display_.draw(list_);
    for (Text3D* text : Roster<Text3D>::all()) {
        if (camera.layers.contains(text->object().layer())) text->draw(list_, view);
    }
    pass_.drawInWorld(list_, view.viewProjection);
}

void UiSystem::drawScreen(const Camera* camera) {
    list_.clear();
    display_.clear();
    if (!camera) ui::sketch::draw(list_);
    for (Canvas* canvas : ui::canvasesInOrder()) {
        if (canvas->space == Canvas::Space::Screen && canvas->camera == camera) display_.add(*canvas, {});
    }
    display_.draw(list_);
    gl::setViewport({0, 0}, screen::size());
    pass_.drawOnScreen(list_, screen::size());
}

}  // namespace umber
