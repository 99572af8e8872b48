#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace umber {
class Object;
}

namespace umber::ui {

class Canvas;
class Control;
class Element;
class Graphic;

/// The running canvases from back to front. Good until the next call.
std::span<Canvas* const> canvasesInOrder();

/// The graphics and controls that show, from back to front. Good until an object changes.
class DisplayList {
public:
    /// What an element is handed by those around it.
    struct Context {
        Mat4 distortion{1};  ///< From flourishes, applied after the object's own matrix.
        Color tint = kWhite;
        std::optional<Mask> mask;
        bool touchable = true;
        float worldPixel = 0;  ///< On a world canvas, the size of a pixel in its units.
    };

    struct Item {
        Element* element;
        Graphic* graphic;
        Control* control;
        Context context;

        /// The part of its upright box that is on the screen and not clipped away; it may be empty.
        Rect visibleRect() const;
    };

    void clear() { items_.clear(); }
    void add(Canvas& canvas, const Context& context);
    /// Starts afresh with every screen canvas, laid out as it now stands.
    void gatherScreen();

    std::span<const Item> items() const { return items_; }
    /// The object of the topmost control or blocking graphic at a pixel, or null.
    Object* hit(Vec2 pixel) const;
    /// The control that a finger there would press, or null.
    Control* controlAt(Vec2 pixel) const;
    void draw(DrawList& list) const;

private:
    void addTree(Element& element, Context context);

    std::vector<Item> items_;
};

}  // namespace umber::ui
