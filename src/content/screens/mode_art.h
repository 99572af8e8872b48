#pragma once

#include <span>

#include "engine/render/texture.h"

namespace umber::content {

struct ModeCard {
    const char* name;
    const char* detail;
};

/// By mode number.
std::span<const ModeCard> modeCards();
/// A staged scene from that mode, photographed when it is first drawn. Its subject stands in the middle, so the
/// picture works upright as well as wide.
TexturePtr modeArt(int mode, IVec2 size);

}  // namespace umber::content
