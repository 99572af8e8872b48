#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/geometry.h"
#include "engine/render/texture.h"

namespace umber {

enum class Font {
    Display,  ///< Tall capitals for titles, buttons and numbers.
    Body,     ///< For sentences.
    Icons,
};

/// One character or icon of a font. Measures are in ems. Each thread has glyphs and pictures of its own.
struct Glyph {
    Font font;
    unsigned index;
    float advance;
};

/// Where a glyph's distance field lies in the atlas. Alpha is one half on the outline and rises inwards.
struct GlyphPicture {
    static constexpr int kPageSize = 1024;
    static constexpr int kTexelsPerEm = 80;
    static constexpr int kSpread = 12;  ///< Texels from the outline to where the field runs out.

    const Texture* page = nullptr;  ///< Null for a blank.
    /// The page's alpha, a byte a texel, `kPageSize` to a row from the bottom up: what painters on the processor read,
    /// for the page lets its pixels go once the driver has them.
    const std::uint8_t* field = nullptr;
    Rect bounds;                    ///< Ems from the pen's place on the baseline.
    Rect uv;
};

namespace fonts {

/// Falls back on the body font for a character that `font` lacks or draws too finely. Throws if a font is not installed.
const Glyph& glyph(Font font, char32_t character);
/// By a name such as "heart" or "arrow-left"; null if there is none.
const Glyph* icon(std::string_view name);
/// Ems from the baseline to the top of a capital, or to the top of an icon's square.
float capHeight(Font font);
/// Paints the glyph into the atlas the first time.
const GlyphPicture& picture(const Glyph& glyph);
/// Sends the driver the glyphs painted into this thread's atlas since it last had them. The render system does so
/// before anything of a frame is drawn: a page changed once the world is on its way to the screen has the driver
/// finish the world before it takes the new letters. Gives the number of pages sent.
int sendNewGlyphs();

}  // namespace fonts
}  // namespace umber
