#pragma once

#include <array>

#include "engine/render/roster.h"
#include "engine/render/shape.h"
#include "engine/render/text_layout.h"
#include "engine/scene/component.h"
#include "engine/scene/tween.h"

// UI lengths are canvas units: a screen is at least 1920 by 1080 of them. y points up.
namespace umber::ui {

/// Places in a rectangle, as shares of its width and height.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kMiddleLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kMiddleRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

struct Insets {
    Vec2 low;   ///< Left and bottom.
    Vec2 high;  ///< Right and top.

    Insets(float all = 0) : low(all), high(all) {}
    Insets(float sides, float ends) : low(sides, ends), high(sides, ends) {}
    Insets(float left, float top, float right, float bottom) : low(left, bottom), high(right, top) {}

    Vec2 total() const { return low + high; }
    Rect inside(const Rect& rect) const { return {rect.min + low, rect.max - high}; }
};

/// How an element gets its width or its height. With Hug and Fill, the size that was set is the least it takes.
enum class Sizing {
    Fixed,
    Hug,   ///< As much as its text or its laid-out children need.
    Fill,  ///< All of its parent; in a row or column, an equal share of what the others leave.
};

/// How an element places its children.
struct Layout {
    enum Kind { Free, Row, Column, Grid };

    Kind kind = Free;  ///< Free children place themselves by their anchors.
    float gap = 0;
    Insets padding;
    Vec2 gravity = kCenter;  ///< Where the children go when there is room to spare.
    int columns = 1;         ///< Of a grid, whose cells are all alike.
};

/// Passing changes to how an element and those below it are drawn. Neither layout nor touches notice them.
struct Flourish {
    float scale = 1;
    Color tint = kWhite;
};

/// A rectangle on a canvas. Its pivot is its object's position, so moving, turning and scaling the object moves,
/// turns and scales the element; on a screen canvas the object's world position is in pixels.
///
/// What the layout reads is written only through setters, each of which marks the element's canvas to be laid out
/// again; a canvas in which nothing has changed keeps its layout from one frame to the next.
class Element : public Component {
public:
    bool clips = false;  ///< What is below it shows, and can be touched, only inside it.
    float clipRadius = 0;
    bool concealed = false;  ///< Neither it nor anything below it is drawn or touched, though all stay active.
    Flourish flourish;

    Element() : Component(priority::kEngine) {}

    /// The place in the parent from which the anchored position counts.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot);
    /// Of the width (0) or the height (1).
    Sizing sizing(int axis) const { return sizing_.at(axis); }
    const Insets& margin() const { return margin_; }
    void setMargin(const Insets& margin);
    const Layout& layout() const { return layout_; }
    void setLayout(const Layout& layout);
    /// Keeps to its anchor even inside a row, column or grid.
    bool floats() const { return floats_; }
    void setFloats(bool floats);
    /// Takes the whole screen for its parent, beyond the safe area and under a banner.
    bool bleeds() const { return bleeds_; }
    void setBleeds(bool bleeds);

    /// The pivot's offset from the anchor, or from the place that the parent's layout gives it.
    Vec2 anchoredPosition() const { return anchored_ + (Vec2(object().localPosition()) - placedAt_); }
    void setAnchoredPosition(Vec2 position);
    /// A size that is not fixed is as of the last layout.
    Vec2 size() const;
    /// Fixes both width and height.
    void setSize(Vec2 size);
    void setExtent(int axis, Sizing how, float length = 0);

    /// Around the pivot.
    Rect localRect() const { return {-pivot_ * size(), (1.f - pivot_) * size()}; }
    /// The upright box around its corners.
    Rect pixelRect() const;
    /// From a pixel to the element's own space, in which localRect() lies.
    Vec2 toLocal(Vec2 pixel) const { return object().toLocalPoint({pixel, 0}); }

    /// Sizes and places everything below it that is active.
    void layOut();
    virtual bool isCanvas() const { return false; }
    /// Marks the canvas that holds it to be laid out again: for a change that the layout reads and that passes by the
    /// setters, as in a label's text.
    void relayout();

protected:
    void onEnable() override { relayout(); }
    void onDisable() override { relayout(); }
    void onDestroy() override { relayout(); }
    void onParentChanged() override;
    /// Lays out the tree below it, and gathers the elements in it, other than canvases, with a child that takes the
    /// whole screen: where the screen lies for that child depends on how those and the ones above them were moved.
    void arrange(std::vector<Ref<Element>>* bleedingInside = nullptr);
    /// The lower left corner of the screen in the space of `parent`, for a child that takes the whole screen.
    static Vec2 screenCornerAround(const Element& parent);

private:
    friend class Arranger;

    void setOrigin(int axis, float origin);

    Vec2 anchor_ = kCenter;
    Vec2 pivot_ = kCenter;
    std::array<Sizing, 2> sizing_{Sizing::Fixed, Sizing::Fixed};
    Insets margin_;
    Layout layout_;
    bool floats_ = false;
    bool bleeds_ = false;
    Vec2 size_, resolved_;
    // What the element needs along the axis being laid out, kept for the rest of that pass: a parent asks for it
    // both to total its children and to place them, and so does every ancestor that hugs its content.
    std::uint32_t measuredIn_ = 0;
    float measured_ = 0;
    Vec2 origin_;    ///< Where the anchor lies in the parent's own space.
    Vec2 anchored_;  ///< As last set, and so exact.
    Vec2 placedAt_;  ///< The local position that it led to; any difference is a move made through the object.
};

/// The element of an active child that is laid out and drawn with its parent; otherwise null.
Element* shownElement(const Object& child);

void tweenAnchoredPosition(Element& element, Vec2 to, Tween how);
void tweenSize(Element& element, Vec2 to, Tween how);

/// Fades everything at and below its object as one. What has faded out takes no touches.
class Group : public Component {
public:
    /// At or below this opacity nothing of it is drawn.
    static constexpr float kFadedOut = 0.02f;

    float opacity = 1;
    bool takesTouches = true;

    Group() : Component(priority::kEngine) {}

    /// Whether it leaves out of the picture what it holds: only a group that is enabled fades.
    bool fadesOut() const { return isEnabled() && opacity <= kFadedOut; }
};

/// Promises that its element hides the whole screen behind opaque pictures, as a loading screen or a full-screen
/// advert does. While one is shown the world is not drawn, and the time goes to getting its pictures ready.
class Curtain : public Component {
public:
    Curtain() : Component(priority::kEngine) {}

    static bool isDown() { return !Roster<Curtain>::all().empty(); }
    /// Whether one came down in this frame.
    static bool isNew();

private:
    void onEnable() override;
    void onDisable() override { roster_.leave(); }

    Roster<Curtain> roster_;
};

/// Makes its element fade in and grow into place whenever it is shown, also while the game is paused.
class Entrance : public Component {
public:
    explicit Entrance(float startScale = 0.86f) : Component(priority::kEngine), startScale(startScale) {}

    float startScale;
    float duration = 0.22f;  ///< Seconds.

private:
    void onEnable() override;
};

}  // namespace umber::ui
