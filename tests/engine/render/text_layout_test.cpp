/*
 * Covers text from bytes to picture: decoding UTF-8, breaking lines within a width, and the
 * distance fields of glyphs. The cases are tables run through one loop, and the glyph case scans
 * the font's page texel by texel.
 */
#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

#include "engine/render/font.h"

namespace umber {
namespace {

TEST(TextLayout, ReadsUtf8AndSurvivesDamage) {
    // A sequence cut short becomes one replacement character and the letter after it is kept,
    // while two stray bytes become two.
    const std::pair<std::string_view, std::u32string> cases[] = {
        {"aü€😀", U"aü€😀"}, {"a\xc3", U"a\ufffd"}, {"\xe2\x82z", U"\ufffdz"}, {"\x80\xff", U"\ufffd\ufffd"}};
    for (auto [text, expected] : cases) {
        std::u32string read;
        while (!text.empty()) read += takeCharacter(text);
        EXPECT_EQ(read, expected);
    }
}

TEST(TextLayout, BreaksAtBlanksAndLineFeeds) {
    TextLayout layout;
    layout.set("aaa aaa", Font::Body, Align::Start);
    const float twoWords = layout.size().x;
    // Blanks at a line's end add no width, and a word that is too long overflows its line instead
    // of being split. In the last case "aaa aaa" and "! aaa" would make two lines; three come from
    // keeping the mark with the word before it.
    const struct {
        const char* text;
        int lines;
        bool fits;
    } cases[] = {{"", 1, true},       {"aaa aaa  ", 1, true},       {"aaa aaa aaa aaa aaa", 3, true},
                 {"a\n\na", 3, true}, {"aaaaaaaaaaaa a", 2, false}, {"aaa aaa ! aaa", 3, true}};
    for (const auto& [text, lines, fits] : cases) {
        layout.set(text, Font::Body, Align::Center, twoWords + 0.01f);
        EXPECT_EQ(layout.lineCount(), lines) << text;
        EXPECT_EQ(layout.size().x < twoWords + 0.01f, fits) << text;
    }
}

// Down the middle of a sign made of bars, the gaps between them must be wider than the HUD's outline of a twentieth of
// an em fills on each side, or the sign reads as one bar.
TEST(Fonts, BarredSignsKeepTheirGapsOpenUnderAnOutline) {
    constexpr float kOutline = 0.045f;
    // The field is 0.5 at a glyph's edge and changes by 1 / (2 * kSpread) per texel, so this is
    // its value where the outline ends.
    const float outside = 0.5f - kOutline * GlyphPicture::kTexelsPerEm / (2 * GlyphPicture::kSpread);
    const std::pair<char32_t, int> cases[] = {{U'=', 2}, {U':', 2}, {U'-', 1}, {U'H', 1}};
    for (Font font : {Font::Display, Font::Body}) {
        for (auto [character, bars] : cases) {
            const GlyphPicture& picture = fonts::picture(fonts::glyph(font, character));
            ASSERT_NE(picture.field, nullptr);
            const Vec2 corner = picture.uv.min * float(GlyphPicture::kPageSize),
                       end = picture.uv.max * float(GlyphPicture::kPageSize);
            const int x = int((corner.x + end.x) / 2);
            int found = 0;
            // A bar counts only if the field has fallen below the outline's reach since the last
            // one. A gap that stays above it leaves openGap false, and ':' would give one instead
            // of two.
            bool inside = false, openGap = true;
            for (int y = int(corner.y); y < int(end.y); ++y) {
                const float alpha = picture.field[std::size_t(y) * GlyphPicture::kPageSize + x] / 255.f;
                if (alpha > 0.5f && !inside) found += openGap ? 1 : 0;
                if (alpha > 0.5f) openGap = false;
                if (alpha < outside) openGap = true;
                inside = alpha > 0.5f;
            }
            EXPECT_EQ(found, bars) << "font " << int(font) << ", character " << char(character);
        }
    }
}

}  // namespace
}  // namespace umber
