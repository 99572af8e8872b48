#pragma once

#include <string>

#include "engine/ui/element.h"
#include "engine/ui/sprite.h"

namespace umber {
class DrawList;
}

namespace umber::ui {

/// What an element shows. An object has one at most; it is drawn while enabled, behind the object's children.
class Graphic : public Component {
public:
    Color color = kWhite;  ///< Multiplies all that it draws.
    /// Keeps touches from what lies behind, unless it has faded out. They go to the nearest control around it.
    bool blocksTouches = false;

    Graphic() : Component(priority::kEngine) {}

    Element& element() const { return require<Element>(); }
    virtual void draw(DrawList& list, const Rect& rect, Color tint) = 0;
};

/// A shape, a sprite, or a sprite on a shape.
class Picture : public Graphic {
public:
    enum class Fit {
        Inside,  ///< The whole texture shows, in its own proportions.
        Cover,   ///< It fills the element, cropped to keep its proportions.
        Stretch,
    };
    /// Which way the picture grows with its fill.
    enum class Fill { Rightwards, Upwards, Clockwise };

    std::optional<Shape> shape;  ///< Its radius also rounds the sprite's corners.
    Sprite sprite;
    Fit fit = Fit::Inside;
    Fill fillMode = Fill::Rightwards;
    TextEffect iconEffect;
    /// A texture not painted yet is painted over the coming frames, a piece in each, rather than all at once in the
    /// frame that first shows it; the sprite fades in once it is ready. For a model's picture on a screen that comes in
    /// during play, whose painting would stall that frame.
    bool paintsInSteps = false;

    float fill() const { return fill_; }
    /// Kept within 0..1.
    void setFill(float fill) { fill_ = fill > 0 ? std::min(fill, 1.f) : 0; }
    void draw(DrawList& list, const Rect& rect, Color tint) override;

private:
    void drawTexture(DrawList& list, Rect rect, Color tint) const;
    void drawWhole(DrawList& list, const Rect& rect, Color tint, float shown) const;
    /// How much of the sprite's texture shows, 0..1, for one painted in steps.
    float textureShown();

    float fill_ = 1;
    const Texture* waitedFor_ = nullptr;  ///< The texture whose painting was waited for, until it has faded in.
    float fadingSince_ = -1;              ///< Unscaled seconds; negative until it is ready.
};

struct TextStyle {
    Font font = Font::Body;
    float size = 36;  ///< Units to the em.
    Color color = kWhite;
    TextEffect effect;
};

/// Text that never leaves its element: it wraps, and if that is not enough it is drawn smaller. What its size depends
/// on is written through setters, which have the layout made again.
class Label : public Graphic {
public:
    TextEffect effect;
    Align verticalAlign = Align::Center;  ///< Start is the top.

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void setStyle(const TextStyle& style);
    Font font() const { return font_; }
    void setFont(Font font);
    /// Units to the em.
    float textSize() const { return size_; }
    void setTextSize(float size);
    Align align() const { return align_; }
    void setAlign(Align align);

    /// Without wrapping.
    float naturalWidth();
    float heightAt(float width);
    /// The size at which the text fits a rectangle of that size.
    float fittedSize(Vec2 room);
    void draw(DrawList& list, const Rect& rect, Color tint) override;

private:
    /// What a layout was made for; while it stays the same the layout is kept.
    struct Setting {
        Font font;
        Align align;
        float size;
        Vec2 room;

        friend bool operator==(const Setting&, const Setting&) = default;
    };
    struct Fitting {
        std::optional<Setting> setting;
        TextLayout layout;
        float size = 0;
    };

    const Fitting& fit(Fitting& fitting, Vec2 room);
    void onEnable() override { relayout(); }
    void onDisable() override { relayout(); }
    void onDestroy() override { relayout(); }
    /// Of the canvas that shows it.
    void relayout();

    Font font_ = Font::Body;
    float size_ = 36;
    Align align_ = Align::Center;
    std::string text_;
    Fitting unwrapped_, wrapped_, drawn_;
};

}  // namespace umber::ui
