/*
 * Loads three fonts with FreeType and turns their glyphs into distance fields packed in atlas
 * pages. A `Face` looks up glyphs and caches their measures and pictures; on a picture's first
 * request it renders the glyph, `fieldOf` converts the bitmap and `Atlas::add` stores it. New
 * texels reach the driver later, through `sendNewGlyphs`. Faces and atlas belong to the calling
 * thread, so what they hand out lasts no longer than that thread.
 */
#include "engine/render/font.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/render/distance_field.h"
#include "engine/render/gl.h"

namespace umber {
namespace {

constexpr int kPageSize = GlyphPicture::kPageSize;
constexpr int kTexelsPerEm = GlyphPicture::kTexelsPerEm;
constexpr int kSpread = GlyphPicture::kSpread;

// In the order of `Font`, whose value is the index.
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf",
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Medium.ttf",
    "/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf",
};

/// A page of the atlas. It keeps only the fields' alpha, a byte a texel; the picture that the driver is sent, whose
/// alpha alone the driver keeps, is painted from it when wanted and let go once sent. Kept whole, the two pages of a
/// session's letters came to 8 MB.
struct Page {
    // Must stay where it is made: the texture's painter captures `this`, and glyph pictures point
    // at `texture` and `alpha`. The atlas uses a deque because adding to its end moves no page.
    Page() = default;
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    Image picture() const {
        Image image(kPageSize, kPageSize, kWhite);
        Rgba8* texel = image.data();
        for (const std::uint8_t value : alpha) (texel++)->a = value;
        return image;
    }

    std::vector<std::uint8_t> alpha = std::vector<std::uint8_t>(std::size_t(kPageSize) * kPageSize);
    Texture texture{IVec2(kPageSize), [this] { return picture(); },
                    Sampling{TextureWrap::Clamp, TextureFilter::Linear, TexelFormat::Alpha}};
};

/// Pages of glyph pictures, filled shelf by shelf.
class Atlas {
public:
    // The image must fit on a page. With the cursor at x = 1000, an image 100 wide goes to the
    // start of the next shelf, above the tallest image of this one; if its height does not fit
    // there either, a new page opens and the rest of the old one stays unused.
    void add(const Image& image, GlyphPicture& picture) {
        if (cursor_.x + image.width() > kPageSize) cursor_ = {0, shelfTop_};
        if (pages_.empty() || cursor_.y + image.height() > kPageSize) openPage();
        Page& page = pages_.back();
        for (int y = 0; y < image.height(); ++y) {
            std::uint8_t* row = &page.alpha[std::size_t(cursor_.y + y) * kPageSize + cursor_.x];
            for (int x = 0; x < image.width(); ++x) row[x] = image.at(x, y).a;
        }
        page.texture.repainted(cursor_, image.size());
        picture.page = &page.texture;
        picture.field = page.alpha.data();
        picture.uv = {Vec2(cursor_) / float(kPageSize), Vec2(cursor_ + image.size()) / float(kPageSize)};
        shelfTop_ = std::max(shelfTop_, cursor_.y + image.height());
        cursor_.x += image.width();
    }

    int send() const {
        int sent = 0;
        for (const Page& page : pages_) {
            // Skips pages that the driver already has in their present form. Binding is what sends
            // a page, and `saved` puts the caller's bindings back after it.
            if (!page.texture.gpuSlot().stale && page.texture.gpuSlot().resource) continue;
            const gl::SavedState saved;
            gl::bind(page.texture);
            ++sent;
        }
        return sent;
    }

private:
    void openPage() {
        pages_.emplace_back();
        cursor_ = {0, 0};
        shelfTop_ = 0;
    }

    std::deque<Page> pages_;
    IVec2 cursor_{0};
    int shelfTop_ = 0;
};

Image fieldOf(const FT_Bitmap& bitmap) {
    // The border gives the field room to run out on all sides: a 40 by 50 bitmap becomes 64 by 74.
    const IVec2 size = IVec2(bitmap.width, bitmap.rows) + 2 * kSpread;
    std::vector<float> coverage(size.x * size.y);
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        float* line = &coverage[(size.y - 1 - kSpread - row) * size.x + kSpread];
        for (unsigned x = 0; x < bitmap.width; ++x) line[x] = bitmap.buffer[row * bitmap.pitch + x] / 255.f;
    }
    Image image(size.x, size.y);
    // Maps -12 to 12 texels onto 0 to 1, so 6 texels inside becomes 0.75; the glyph shader undoes
    // the same sum.
    std::ranges::transform(distanceField(coverage, size), image.data(),
                           [](float texels) { return kWhite.withAlpha(0.5f + texels / (2 * kSpread)); });
    return image;
}

class Face {
public:
    explicit Face(Font font) : font_(font) {
        const char* file = kFontFiles[int(font)];
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        // Owned before the face is opened, so that the throw below still releases the library.
        library_.reset(library);
        if (FT_New_Face(library, file, 0, &face_))
            throw std::runtime_error(std::string("cannot read the font ") + file + ": run.sh installs it");
        // One em is `kTexelsPerEm` pixels, so a pixel of a rendered bitmap is a texel of the
        // atlas. Measures are loaded unscaled instead and divided by the units per em.
        FT_Set_Pixel_Sizes(face_, 0, kTexelsPerEm);
        FT_Load_Char(face_, 'H', FT_LOAD_NO_SCALE);
        capHeight =
            float(font == Font::Icons ? face_->ascender : face_->glyph->metrics.horiBearingY) / face_->units_per_EM;
    }

    /// 0 if the face lacks it.
    unsigned indexOf(char32_t character) const { return FT_Get_Char_Index(face_, character); }
    unsigned indexOf(const std::string& name) const { return FT_Get_Name_Index(face_, name.c_str()); }

    const Glyph& glyph(unsigned index) {
        // Map entries do not move when others are added, so references given out earlier stay
        // good.
        const auto [entry, isNew] = glyphs_.try_emplace(index);
        if (isNew) {
            FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE);
            entry->second = {font_, index, float(face_->glyph->advance.x) / face_->units_per_EM};
        }
        return entry->second;
    }

    const GlyphPicture& picture(unsigned index, Atlas& atlas) {
        const auto [entry, isNew] = pictures_.try_emplace(index);
        // The entry is made before rendering, so a glyph that fails to load or has no pixels stays
        // cached as a blank with a null page and is not tried again.
        if (!isNew || FT_Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING)) return entry->second;
        const FT_GlyphSlot slot = face_->glyph;
        if (slot->bitmap.rows == 0) return entry->second;
        const Image field = fieldOf(slot->bitmap);
        // The lower left of the field, from the pen. A bitmap 56 rows high with left 4 and top 56
        // stands on the baseline; its field starts at (-8, -12) texels, or (-0.1, -0.15) em.
        const Vec2 corner(slot->bitmap_left - kSpread, slot->bitmap_top - int(slot->bitmap.rows) - kSpread);
        entry->second.bounds = {corner / float(kTexelsPerEm), (corner + Vec2(field.size())) / float(kTexelsPerEm)};
        atlas.add(field, entry->second);
        return entry->second;
    }

    float capHeight = 0;

private:
    Font font_;
    std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> library_{nullptr, FT_Done_FreeType};
    FT_Face face_ = nullptr;  ///< Goes with the library.
    std::map<unsigned, Glyph> glyphs_;
    std::map<unsigned, GlyphPicture> pictures_;
};

Face& faceOf(Font font) {
    // A thread's first call opens all three faces, so one missing file makes it throw whichever
    // font was asked for.
    thread_local std::array<Face, 3> faces{Face(Font::Display), Face(Font::Body), Face(Font::Icons)};
    return faces[int(font)];
}

Atlas& atlas() {
    thread_local Atlas atlas;
    return atlas;
}

}  // namespace

namespace fonts {

const Glyph& glyph(Font font, char32_t character) {
    // The display face draws the equals sign as two hairlines a twelfth of an em apart, thinner than its minus; at the
    // HUD's sizes its outline fills the gap and it reads as a minus. The body face's stands apart at any size.
    if (font == Font::Display && character == U'=') return glyph(Font::Body, character);
    // Index 0 is the font's own sign for a missing character. The body font returns it instead of
    // falling back again, which ends the recursion.
    const unsigned index = faceOf(font).indexOf(character);
    return index == 0 && font != Font::Body ? glyph(Font::Body, character) : faceOf(font).glyph(index);
}

const Glyph* icon(std::string_view name) {
    // Copied because FreeType wants a terminated string, which a `string_view` need not be.
    const unsigned index = faceOf(Font::Icons).indexOf(std::string(name));
    return index == 0 ? nullptr : &faceOf(Font::Icons).glyph(index);
}

float capHeight(Font font) {
    return faceOf(font).capHeight;
}

const GlyphPicture& picture(const Glyph& glyph) {
    return faceOf(glyph.font).picture(glyph.index, atlas());
}

int sendNewGlyphs() {
    return atlas().send();
}

}  // namespace fonts
}  // namespace umber
