#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/render/font.h"

namespace umber {

enum class Align { Start, Center, End };

/// 0, one half or 1.
inline float shareBefore(Align align) {
    return float(align) / 2;
}

/// What makes letters stand out from what is behind them. Widths are in ems, and no wider than 0.14 together.
struct TextEffect {
    float outline = 0;
    Color outlineColor = kBlack;
    Color shadowColor = kClear;
};

/// A text broken into lines. It is measured in ems, so one layout serves every size.
class TextLayout {
public:
    struct Letter {
        const Glyph* glyph;
        Vec2 pen;  ///< From the top left corner of the block.
    };

    /// Breaks UTF-8 at line feeds, and at the last blank before `maxWidth`. A word is never split, so the block may
    /// come out wider. Damaged bytes show as the replacement character.
    void set(std::string_view text, Font font, Align align, float maxWidth = kInfinity);

    std::span<const Letter> letters() const { return letters_; }
    Vec2 size() const { return size_; }
    int lineCount() const { return int(lines_.size()); }

private:
    struct Line {
        size_t end;
        float width;
    };

    void breakLines(std::string_view text, Font font, float maxWidth);
    /// Moves the letters from `first` on to a new line, and gives the width that the pen loses by it.
    float breakBefore(size_t first, float lineWidth, float pen);

    std::vector<Letter> letters_;
    std::vector<Line> lines_;
    Vec2 size_;
};

/// Takes the first character off a UTF-8 text that is not empty.
char32_t takeCharacter(std::string_view& text);

}  // namespace umber
