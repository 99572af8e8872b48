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
/// The mode's picture at the size of the screen, for what covers the whole screen: the loading screens and the
/// full-screen house ads. It takes a tenth of a second to photograph, so whatever shows it paints it in steps.
TexturePtr screenModeArt(int mode);

}  // namespace umber::content
