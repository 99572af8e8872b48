#pragma once

#include <optional>

#include "engine/render/atmosphere.h"
#include "engine/render/roster.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace umber {

/// What a camera's picture starts from.
enum class Backdrop {
    Sky,
    Color,
    Keep,  ///< Draws over the cameras of lower order.
};

/// Draws what lies along its object's +Z. Screen points are pixels from the lower left; viewport points are 0..1.
class Camera : public Component, public Lens {
public:
    Camera() : Component(priority::kEngine) {}

    LayerMask layers = LayerMask::all();
    int order = 0;  ///< Higher is drawn later. Cameras with a target go before all others.
    Backdrop backdrop = Backdrop::Sky;
    Color backdropColor = kBlack;
    Rect viewport{{0, 0}, {1, 1}};  ///< The share of the screen, or of the target, that it fills.
    TexturePtr target;              ///< Draws into this texture, from `makeRenderTexture`, instead of the screen.
    float shadowRange = 30;         ///< Metres of sharp shadows; a menu wants about 6, and 0 turns shadows off.
    std::optional<Atmosphere> atmosphere;  ///< Its own light and sky in place of the environment's.

    /// The running camera whose object is tagged "MainCamera"; failing that, the first that draws to the screen.
    static Ref<Camera> main();

    /// The part of the screen or target that it fills, in pixels.
    Rect pixelRect() const;
    View view() const;
    /// z is the depth in metres, negative behind the camera.
    Vec3 worldToViewport(Vec3 point) const;
    Vec3 worldToScreen(Vec3 point) const;
    /// Starts on the near clip plane.
    Ray viewportRay(Vec2 point) const;
    Ray screenRay(Vec2 point) const;
    /// Whether it lies in the field of view, hidden behind something or not.
    bool sees(const Bounds& bounds) const { return view().frustum.touches(bounds); }
    bool sees(Vec3 point) const { return sees(Bounds{point, point}); }

private:
    void onEnable() override { roster_.join(*this); }
    void onDisable() override { roster_.leave(); }

    Roster<Camera> roster_;
};

}  // namespace umber
