#include "engine/ui/graphics.h"

#include "engine/log/log.h"
#include "engine/render/draw_list.h"
#include "engine/scene/time.h"

namespace umber::ui {
namespace {

constexpr float kFitTolerance = 0.5f;  ///< Units; rounding must not wrap a label that hugs its text.
constexpr float kPaintedFadeIn = 0.25f;  ///< Seconds in which a sprite painted in steps comes in once it is ready.

}  // namespace

Sprite Sprite::icon(std::string_view name, Color tint) {
    Sprite sprite;
    sprite.glyph = fonts::icon(name);
    sprite.tint = tint;
    if (!sprite.glyph) {
        log::error("the icon font has no \"{}\": its names are in materialdesignicons.css", name);
        return sprite;
    }
    // Painted into the atlas as it is made, ahead of any frame's drawing, as a text's letters are when it is laid out:
    // a sprite is put into a shown picture by a plain write, and one painted as the screen is drawn has the driver
    // finish the world before it can take the changed page.
    fonts::picture(*sprite.glyph);
    return sprite;
}

float Picture::textureShown() {
    const Texture* texture = sprite.texture.get();
    if (!paintsInSteps || !texture) return 1;
    if (!texture->isPainted()) {
        paintSoon(sprite.texture);
        waitedFor_ = texture;
        fadingSince_ = -1;
        return 0;
    }
    if (texture != waitedFor_) return 1;
    if (fadingSince_ < 0) fadingSince_ = time::unscaledNow();
    const float shown = clamp01((time::unscaledNow() - fadingSince_) / kPaintedFadeIn);
    if (shown == 1) waitedFor_ = nullptr;
    return shown;
}

void Picture::draw(DrawList& list, const Rect& rect, Color tint) {
    if (fill_ == 0) return;
    const float shown = textureShown();
    if (fill_ == 1) return drawWhole(list, rect, tint, shown);
    if (fillMode == Fill::Clockwise) {
        const std::optional<Mask> outer = list.mask();
        Mask sweep = outer.value_or(Mask{Rect{}.grown(1e5f)});
        sweep.sweepCenter = list.transform() * Vec4(rect.center(), 0, 1);
        sweep.sweep = fill_;
        list.setMask(sweep);
        drawWhole(list, rect, tint, shown);
        return list.setMask(outer);
    }
    const Vec2 share = fillMode == Fill::Rightwards ? Vec2(fill_, 1) : Vec2(1, fill_);
    const Rect part{rect.min, rect.min + rect.size() * share};
    if (shape) list.addShape(part, *shape, color * tint);
    const Color textureTint = sprite.tint * color * tint;
    if (sprite.texture && shown > 0)
        list.addPicture(part, 0, *sprite.texture, {sprite.uv.min, sprite.uv.min + sprite.uv.size() * share},
                        textureTint.withAlpha(textureTint.a * shown));
}

void Picture::drawWhole(DrawList& list, const Rect& rect, Color tint, float shown) const {
    tint = tint * color;
    if (shape) list.addShape(rect, *shape, tint);
    const Color textureTint = sprite.tint * tint;
    if (sprite.texture && shown > 0)
        drawTexture(list, shape ? rect.grown(-shape->border) : rect, textureTint.withAlpha(textureTint.a * shown));
    if (sprite.glyph)
        list.addIcon(*sprite.glyph, rect.center(), std::min(rect.size().x, rect.size().y), sprite.tint * tint,
                     iconEffect);
}

void Picture::drawTexture(DrawList& list, Rect rect, Color tint) const {
    const auto scaled = [](const Rect& box, Vec2 factor) {
        return Rect{box.center() - box.size() * factor / 2.f, box.center() + box.size() * factor / 2.f};
    };
    Rect uv = sprite.uv;
    const Vec2 stretch = rect.size() / (Vec2(sprite.texture->size()) * uv.size());
    if (stretch.x <= 0 || stretch.y <= 0) return;
    if (fit == Fit::Inside) rect = scaled(rect, std::min(stretch.x, stretch.y) / stretch);
    if (fit == Fit::Cover) uv = scaled(uv, stretch / std::max(stretch.x, stretch.y));
    list.addPicture(rect, shape ? shape->radius - shape->border : 0, *sprite.texture, uv, tint);
}

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    unwrapped_.setting = wrapped_.setting = drawn_.setting = std::nullopt;
    relayout();
    // Laid out at once, which paints any letter new to the atlas ahead of the frame's drawing, even for a label of a
    // fixed size that the layout never measures.
    naturalWidth();
}

void Label::setStyle(const TextStyle& style) {
    setFont(style.font);
    setTextSize(style.size);
    color = style.color;
    effect = style.effect;
}

void Label::setFont(Font font) {
    if (font == font_) return;
    font_ = font;
    relayout();
    // Its letters in the new face, painted now as for a new text.
    if (!text_.empty()) naturalWidth();
}

void Label::setTextSize(float size) {
    if (size == size_) return;
    size_ = size;
    relayout();
}

void Label::setAlign(Align align) {
    if (align == align_) return;
    align_ = align;
    relayout();
}

void Label::relayout() {
    if (Element* element = get<Element>()) element->relayout();
}

const Label::Fitting& Label::fit(Fitting& fitting, Vec2 room) {
    const Setting setting{font_, align_, size_, room};
    if (fitting.setting == setting) return fitting;
    fitting.setting = setting;
    room += kFitTolerance;
    for (fitting.size = size_;; fitting.size *= 0.95f) {
        fitting.layout.set(text_, font_, align_, room.x / fitting.size);
        const Vec2 block = fitting.layout.size() * fitting.size;
        // A single line has air above and below its letters, which may stick out.
        const float height = fitting.layout.lineCount() == 1 ? block.y * 0.8f : block.y;
        if ((block.x <= room.x && height <= room.y) || fitting.size < 4) return fitting;
    }
}

float Label::naturalWidth() {
    return fit(unwrapped_, Vec2(kInfinity)).layout.size().x * size_;
}

float Label::heightAt(float width) {
    const Fitting& fitting = fit(wrapped_, {width, kInfinity});
    return fitting.layout.size().y * fitting.size;
}

float Label::fittedSize(Vec2 room) {
    return fit(drawn_, room).size;
}

void Label::draw(DrawList& list, const Rect& rect, Color tint) {
    const Fitting& fitting = fit(drawn_, rect.size());
    const Vec2 spare = rect.size() - fitting.layout.size() * fitting.size;
    const Vec2 topLeft{rect.min.x + spare.x * shareBefore(align_), rect.max.y - spare.y * shareBefore(verticalAlign)};
    list.addText(fitting.layout, topLeft, fitting.size, color * tint, effect);
}

}  // namespace umber::ui
