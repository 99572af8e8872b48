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
    /// Unless `whole`, what lies beneath a curtain is left out.
    void drawScreen(const Camera* camera, bool whole = true);

    /// A world canvas in sight, with how it is drawn.
    struct Placed {
        ui::Canvas* canvas;
        Mat4 distortion;
        float worldPixel;
        float away;  ///< Metres from the eye.
        Rect pixels;
        Rect room;       ///< What it needs clear to be shown: more than its pixels if it gave way the frame before.
        float rank = 0;  ///< The distance, held against one that gave way the frame before.
        bool shown = true;
    };
    /// Leaves out each canvas that gives way and overlaps a nearer one, or a panel that keeps clear, on the screen.
    void clearCrowds(const View& view);
    /// Moves a canvas up the screen by so many pixels.
    static void lift(Placed& entry, float pixels, const View& view);

    std::vector<Placed> placed_;
    std::vector<Placed*> yielding_;
    std::vector<Rect> panels_;  ///< The pixels of the panels that keep clear, as they show this frame.
    /// Those that gave way when last drawn, by address, only to be looked up: a canvas that gave way comes back only
    /// once it is clearly nearer or clearly apart, or two at about the same distance would take turns every frame.
    std::vector<const ui::Canvas*> gaveWay_;
    ui::TouchRouter router_;
    ui::DisplayList display_;
    DrawList list_;
    FlatPass pass_;
};

}  // namespace umber
