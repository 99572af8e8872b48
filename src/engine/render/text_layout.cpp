#include "engine/render/text_layout.h"

#include <bit>
#include <utility>

namespace umber {
namespace {

constexpr char32_t kReplacement = 0xfffd;

/// Ems from one baseline to the next.
float lineHeight(Font font) {
    return font == Font::Body ? 1.25f : 1.02f;
}

/// Ems added after each letter; the display face is too tight to read without.
float tracking(Font font) {
    return font == Font::Display ? 0.028f : 0;
}

/// A mark that is set off by a blank still belongs to the word before it.
bool startsWord(std::string_view text) {
    return text.find_first_of("!?:") != 0;
}

}  // namespace

char32_t takeCharacter(std::string_view& text) {
    const auto lead = std::uint8_t(text.front());
    text.remove_prefix(1);
    const int bytes = std::countl_one(lead);
    if (bytes == 0) return lead;
    if (bytes == 1 || bytes > 4) return kReplacement;
    char32_t character = lead & (0x7f >> bytes);
    for (int i = 1; i < bytes; ++i) {
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

void TextLayout::set(std::string_view text, Font font, Align align, float maxWidth) {
    letters_.clear();
    lines_.clear();
    breakLines(text, font, maxWidth);
    size_ = {std::ranges::max(lines_, {}, &Line::width).width, lines_.size() * lineHeight(font)};

    // Capitals sit in the middle of their line, which is what looks centred on a button.
    float baseline = -(lineHeight(font) + fonts::capHeight(font)) / 2;
    size_t next = 0;
    for (const Line& line : lines_) {
        for (; next < line.end; ++next)
            letters_[next].pen += Vec2((size_.x - line.width) * shareBefore(align), baseline);
        baseline -= lineHeight(font);
    }
    // A letter new to the atlas is painted now, as the text is laid out ahead of the frame's drawing, so that the
    // page goes to the driver before anything of the frame is drawn with it.
    for (const Letter& letter : letters_) fonts::picture(*letter.glyph);
}

void TextLayout::breakLines(std::string_view text, Font font, float maxWidth) {
    float pen = 0, width = 0, widthBeforeWord = 0;
    size_t word = 0;
    while (!text.empty()) {
        const char32_t character = takeCharacter(text);
        if (character == '\n') {
            breakBefore(letters_.size(), width, pen);
            pen = width = widthBeforeWord = 0;
            continue;
        }
        const Glyph& glyph = fonts::glyph(font, std::max<char32_t>(character, ' '));
        if (character <= ' ' && startsWord(text)) {
            word = letters_.size();
            widthBeforeWord = width;
        } else if (character > ' ') {
            if (pen + glyph.advance > maxWidth && widthBeforeWord > 0)
                pen -= breakBefore(word, std::exchange(widthBeforeWord, 0), pen);
            letters_.push_back({&glyph, {pen, 0}});
            width = pen + glyph.advance;
        }
        pen += glyph.advance + tracking(font);
    }
    lines_.push_back({letters_.size(), width});
}

float TextLayout::breakBefore(size_t first, float lineWidth, float pen) {
    lines_.push_back({first, lineWidth});
    const float shift = first < letters_.size() ? letters_[first].pen.x : pen;
    for (size_t i = first; i < letters_.size(); ++i) letters_[i].pen.x -= shift;
    return shift;
}

}  // namespace umber
