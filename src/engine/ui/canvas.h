#pragma once

#include "engine/render/roster.h"
#include "engine/scene/layer_mask.h"
#include "engine/ui/element.h"

namespace umber {
class Camera;
struct View;
}

namespace umber::ui {

/// What always fits inside a screen canvas. A wider or a taller screen gives more room one way.
inline constexpr Vec2 kReferenceSize{1920, 1080};

/// The root of a tree of elements.
class Canvas final : public Element {
public:
    enum class Space {
        Screen,  ///< Covers the safe area. Its object's pose is the canvas's to write.
        World,   ///< Lies in its object's XY plane, seen along +Z, at the size given to it. It takes no touches.
    };

    explicit Canvas(int order = 0, Space space = Space::Screen) : order(order), space(space) {}

    int order;  ///< Higher is in front, whatever the scene; among equals, the newer object is.
    Space space;
    Ref<Camera> camera;  ///< If set, a screen canvas is drawn straight after it, so later cameras draw over the canvas.
    bool avoidsBanner = true;
    bool facesCamera = false;        ///< For a world canvas.
    float drawDistance = kInfinity;  ///< Metres, for a world canvas.
    float nearDistance = 0;          ///< Metres: a world canvas closer to the camera than this is not drawn.
    /// For a world canvas: far away, it is drawn larger about its origin rather than let a unit cover fewer pixels.
    float minUnitPixels = 0;
    /// For a world canvas: close by, it is drawn smaller about its origin rather than let a unit cover more pixels.
    float maxUnitPixels = 0;
    /// For a world canvas: left out while a nearer one that also gives way covers part of it on the screen, so that
    /// a crowd's labels never print over one another.
    bool givesWay = false;
    /// For a world canvas that gives way: rather than be left out where a nearer one covers it, it is lifted over that
    /// one, so that both read, as the places of two rivals one close behind the other.
    bool stacksUp = false;
    /// For a world canvas: while its origin is in sight it is slid, whole, onto the screen rather than be cut at an
    /// edge; with its origin out of sight it is not drawn.
    bool staysOnScreen = false;

    /// For a world canvas: whether a view that draws these layers can show it at all, by its distance and, for one
    /// that stays on the screen, by its origin being in sight. Neither depends on its layout.
    bool canBeSeen(const View& view, LayerMask layers) const;
    bool isOverlay() const { return space == Space::Screen && !camera; }
    /// Pixels to the unit on a screen canvas.
    float scale() const { return scale_; }
    /// The whole screen, in the canvas's own space.
    Rect screenRect() const { return screen_; }
    void fitScreen();
    bool isCanvas() const override { return true; }
    /// Fits the screen, and lays out what is below it if anything that the layout reads has changed since the last.
    void layOutIfNeeded();

private:
    friend class Element;

    void onEnable() override;
    void onDisable() override {
        Element::onDisable();
        roster_.leave();
    }
    bool needsLayout();

    float scale_ = 1;
    Rect screen_;
    Roster<Canvas> roster_;
    bool stale_ = true;  ///< Something below it has changed since it was laid out.
    std::uint64_t everythingSeen_ = 0;
    /// The elements below it with a child that takes the whole screen, and where the screen lay for that child at
    /// the last layout: moving any of them or their ancestors, also through the object, moves the child.
    std::vector<Ref<Element>> bleedingInside_;
    std::vector<Vec2> screenCorners_;
};

/// Marks an element on a screen canvas that world canvases which give way keep clear of, as a mini-map or a kill feed
/// does: a name plate that would print under it is left out while the element shows.
class KeepClear final : public Component {
public:
    KeepClear() : Component(priority::kEngine) {}

    /// The pixels that it covers while it shows; empty while it or one above it is inactive, concealed or faded out.
    Rect shownPixels() const;

private:
    void onEnable() override { roster_.join(*this); }
    void onDisable() override { roster_.leave(); }

    Roster<KeepClear> roster_;
};

/// Pixels at the edges of the screen that a notch or round corners make unusable.
void setUnsafeEdges(Insets pixels);
/// Pixels, inside the safe area, that canvases leave to an ad banner. They shrink so that everything still fits.
void reserveForBanner(Insets pixels);

/// Layout is brought up to date at the end of each frame's updates; this is for reading a place or size before then.
void updateLayout();
/// The same for the screen's canvases only, which are all that touches meet: a crowd's name plates in the world need
/// not be laid out again for each finger that comes down.
void updateScreenLayout();

}  // namespace umber::ui
