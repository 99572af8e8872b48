#pragma once

#include "engine/render/texture.h"

namespace umber {

/// The tiling noise that the sky and the water share: the slope of ripples in red and green, their height in alpha,
/// and cloud density in blue.
TexturePtr makeNoiseTexture();

}  // namespace umber
