/*
 * Keeps the marks asked for in two lists and draws them when told to, all pictures before all
 * texts, so texts lie on top. Drawing does not empty the lists; a mark lasts until clear(), which
 * has to run once a frame. The lists are shared by all callers and have no lock.
 */
#include "engine/ui/sketch.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace umber::ui::sketch {
namespace {

struct PictureMark {
    Sprite sprite;
    Vec2 center, size;
    Color color;
};

struct TextMark {
    // A copy, since the caller's string may be gone by the time the mark is drawn.
    std::string text;
    Vec2 pixel;
    TextStyle style;
    Vec2 pivot;
};

std::vector<PictureMark> pictures;
std::vector<TextMark> texts;

void placeAt(DrawList& list, Vec2 pixel) {
    // As the screen's canvases are scaled, so that a mark keeps its size beside the interface at every shape.
    const Vec2 size = screen::size();
    const float scale = std::min(size.x / kReferenceSize.x, size.y / kReferenceSize.y);
    list.setPlacement(composeMatrix({pixel, 0}, {}, Vec3(scale)), 1 / scale);
}

}  // namespace

void picture(const Sprite& sprite, Vec2 center, Vec2 size, Color color) {
    // The tint goes into the colour here; draw() does not look at it again.
    pictures.push_back({sprite, center, size, color * sprite.tint});
}

void text(std::string_view text, Vec2 pixel, const TextStyle& style, Vec2 pivot) {
    texts.push_back({std::string(text), pixel, style, pivot});
}

void clear() {
    pictures.clear();
    texts.clear();
}

void draw(DrawList& list) {
    for (const auto& [sprite, center, size, color] : pictures) {
        placeAt(list, center);
        if (sprite.texture) list.addPicture({-size / 2.f, size / 2.f}, 0, *sprite.texture, sprite.uv, color);
        // An icon is sized by the height alone.
        if (sprite.glyph) list.addIcon(*sprite.glyph, {0, 0}, size.y, color, {});
    }
    static TextLayout layout;
    for (const auto& [text, pixel, style, pivot] : texts) {
        placeAt(list, pixel);
        layout.set(text, style.font, Align::Start);
        // The layout's size is in ems, hence the factor: a block 4 em wide at size 36 with a pivot
        // of 0.5 starts 72 units left of the pixel.
        list.addText(layout, (kTopLeft - pivot) * layout.size() * style.size, style.size, style.color, style.effect);
    }
}

}  // namespace umber::ui::sketch
