/*
 * Picks the main camera and converts between world, viewport and pixel coordinates. The screen
 * conversions go through the viewport ones, which rest on the view's extent at a given depth.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"

namespace umber {

Ref<Camera> Camera::main() {
    const auto rank = [](const Camera* camera) {
        // Tuples compare from the left and false sorts before true, so a tagged camera wins, then
        // the lower order, then the lower serial.
        return std::tuple(!camera->object().hasTag("MainCamera"), camera->order, camera->object().serial());
    };
    Camera* best = nullptr;
    for (Camera* camera : Roster<Camera>::all()) {
        if (!camera->target && (!best || rank(camera) < rank(best))) best = camera;
    }
    return best;
}

Rect Camera::pixelRect() const {
    const Vec2 whole = target ? Vec2(target->size()) : Vec2(screen::size());
    // Rounding the edges rather than the size lets viewports that share an edge meet without a
    // gap.
    return {glm::round(viewport.min * whole), glm::round(viewport.max * whole)};
}

View Camera::view() const {
    return {object().pose(), *this, IVec2(pixelRect().size())};
}

Vec3 Camera::worldToViewport(Vec3 point) const {
    const Vec3 local = object().toLocalDirection(point - position());
    // Keeps a point level with the camera from dividing by zero; the returned z is still 0.
    const float depth = local.z == 0 ? 1e-6f : local.z;
    return {Vec2(local) / view().halfExtent(depth) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    const Vec3 share = worldToViewport(point);
    const Rect rect = pixelRect();
    return {rect.min + Vec2(share) * rect.size(), share.z};
}

Ray Camera::viewportRay(Vec2 point) const {
    const Vec3 offset = object().toWorldDirection({(point * 2.f - 1.f) * view().halfExtent(nearClip), nearClip});
    return {position() + offset, orthographic ? object().forward() : normalized(offset)};
}

Ray Camera::screenRay(Vec2 point) const {
    const Rect rect = pixelRect();
    // An empty rectangle would divide by zero.
    return viewportRay((point - rect.min) / glm::max(rect.size(), 1.f));
}

}  // namespace umber
