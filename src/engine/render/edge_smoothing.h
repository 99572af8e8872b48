#pragma once

#include "engine/render/gl.h"

namespace umber {

/// Anti-aliasing for where multisampling costs too much: the world is drawn into a texture, which is then copied to
/// the screen with a blur along its edges only.
class EdgeSmoothing {
public:
    explicit EdgeSmoothing(IVec2 size);

    const gl::Framebuffer& input() const { return input_; }
    /// Fills the bound framebuffer's viewport.
    void draw() const;

private:
    TexturePtr picture_;
    gl::Framebuffer input_;
    gl::Program program_;
};

}  // namespace umber
