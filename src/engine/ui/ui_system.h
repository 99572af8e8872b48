#pragma once

#include <vector>

#include "engine/render/flat_pass.h"
#include "engine/ui/touch_router.h"

namespace umber {

class Camera;
class RenderSystem;
struct View;

/// Hands out touches, keeps the canvases laid out, and draws them and the 3D texts when the render system asks.
class UiSystem {
public:
    explicit UiSystem(RenderSystem& render);
    UiSystem(const UiSystem&) = delete;

    void beginFrame();
    void layOut();

private:
    void drawWorld(const Camera& camera, const View& view);
    /// The screen canvases of that camera, or with null the overlays.
    void drawScreen(const Camera* camera);

    /// A world canvas in sight, with how it is drawn.
    struct Placed {
        ui::Canvas* canvas;
        Mat4 distortion;
        float worldPixel;
        float away;  ///< Metres from the eye.
        Rect pixels;
        bool shown = true;
    };
    /// Leaves out each canvas that gives way and overlaps a nearer one on the screen.
    void clearCrowds(const View& view);

    std::vector<Placed> placed_;
    std::vector<Placed*> yielding_;
    ui::TouchRouter router_;
    ui::DisplayList display_;
    DrawList list_;
    FlatPass pass_;
};

}  // namespace umber
