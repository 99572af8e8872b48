#pragma once

#include <span>

#include "engine/render/atmosphere.h"
#include "engine/render/draw_item.h"
#include "engine/render/view.h"

namespace umber {

class ShadowAtlas;

/// Everything about a picture that is the same for each surface in it.
struct Lighting {
    const View& view;
    const Atmosphere& atmosphere;
    const ShadowAtlas* shadows = nullptr;
    std::span<const PointLight> lights;  ///< The most important first.
    bool softShadows = false;
    float seconds = 0;  ///< Moves the clouds and the water.
};

/// Draws surfaces and the sky into the bound framebuffer. Each shader variant is compiled when first needed.
class SurfacePass {
public:
    SurfacePass();
    ~SurfacePass();

    void draw(std::span<const DrawItem* const> items, const Lighting& lighting);
    /// Builds now, rather than at first sight, every variant that the item could be drawn with in this lighting, as
    /// many point lights as may come included unless there are none to come, and faded if it may fade: the program,
    /// and the driver's own code for its state and textures, which a software rasteriser makes at the first draw.
    /// Draws nothing into the bound framebuffer. True if it built any.
    bool prepare(const DrawItem& item, const Lighting& lighting, bool withPointLights = true);
    /// The same for the sky, which it draws into one pixel at the viewport's corner.
    bool prepareSky(const Lighting& lighting);
    /// Fills whatever has not been drawn over yet.
    void drawSky(const Lighting& lighting);
    const gl::Program& depthProgram() const { return depth_; }
    /// Counts every atmosphere's programs as unused until a picture draws with them again; see `letUnusedGo`.
    void markUnused();
    /// Deletes the programs of the atmospheres that nothing has drawn with since `markUnused`, which are built again
    /// should one be needed.
    void letUnusedGo();

private:
    struct Variant;
    struct Shaders;

    Shaders& shadersFor(const Atmosphere& atmosphere);
    void draw(const DrawItem& item, const Lighting& lighting, Shaders& shaders);
    bool prepare(const DrawItem& item, unsigned features, const Lighting& lighting, bool withPointLights);

    gl::Program depth_;
    TexturePtr noise_;
    std::vector<std::unique_ptr<Shaders>> shaders_;  ///< The last used comes first.
    Variant* current_ = nullptr;
    int batch_ = 0;  ///< Counts calls to `draw`, so that a variant knows when its lighting is out of date.
};

}  // namespace umber
