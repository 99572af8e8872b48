#pragma once

#include <array>
#include <memory>

#include "engine/math/math.h"

namespace umber {

class DrawList;

/// Draws a DrawList into the bound framebuffer. Each shader variant is compiled when first needed, unless `prepare`
/// has built them all.
class FlatPass {
public:
    FlatPass();
    ~FlatPass();

    /// For a list in pixels, over everything.
    void drawOnScreen(DrawList& list, IVec2 size);
    /// For a list in metres, hidden by what is in front of it.
    void drawInWorld(DrawList& list, const Mat4& viewProjection);
    /// Builds every variant that is not built yet, so that none is first built in play: the one with a sweeping mask
    /// was first needed in the second match of a run, and held a megabyte from then on.
    void prepare();

private:
    struct Variant;

    void draw(DrawList& list, const Mat4& projection, bool depthTest);

    /// Without a mask, with one, and with one that sweeps.
    std::array<std::unique_ptr<Variant>, 3> variants_;
};

}  // namespace umber
