#pragma once

#include "engine/render/camera.h"
#include "engine/render/draw_item.h"

namespace umber {

class Light;
class Renderer;
class ShadowAtlas;
class SurfacePass;

/// One picture of the world to be drawn.
struct Shot {
    View view;
    const gl::Framebuffer& target;
    IVec2 corner{0};
    const Atmosphere& atmosphere;
    LayerMask layers = LayerMask::all();
    Backdrop backdrop = Backdrop::Sky;
    Color backdropColor = kBlack;
    ShadowAtlas* shadows = nullptr;  ///< Already aimed for this picture.
    bool shadowsDrawn = false;       ///< The shadows hold this picture's casters: another part of it drew them.
    bool softShadows = false;
    float detailReach = 1;
    std::span<Light* const> lights = {};
};

/// Culls and sorts renderers, then draws them: shadows, solid things from near to far, the sky, and see-through things
/// from far to near. It keeps its lists from one picture to the next so as not to allocate.
class ScenePainter {
public:
    explicit ScenePainter(SurfacePass& surfaces) : surfaces_(surfaces) {}

    /// Leaves the shot's target bound, with its viewport and depth.
    void paint(std::span<Renderer* const> renderers, const Shot& shot);
    /// Draws only the shot's shadows, and gathers what it would show: the first part of a picture drawn in parts.
    void paintShadows(std::span<Renderer* const> renderers, const Shot& shot);

private:
    struct Entry {
        DrawItem item;
        int group;    ///< Lower is drawn first.
        float depth;  ///< Within a group, lower is drawn first.
    };

    void gather(Renderer& renderer, const Shot& shot);
    void gatherLights(const Shot& shot);
    std::span<const DrawItem* const> inOrder(std::vector<Entry>& entries);

    SurfacePass& surfaces_;
    std::vector<Entry> solid_, seeThrough_;
    std::vector<const DrawItem*> order_;
    std::vector<PointLight> lights_;
};

}  // namespace umber
