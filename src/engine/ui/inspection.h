#pragma once

#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/graphics.h"

// What is on the screen, as a player would find it. None of it needs anything to be drawn.
namespace umber::ui {

template <class T>
struct OnScreen {
    Ref<T> part;
    Rect pixels;  ///< What is left of it after clipping.
};

/// From back to front: the labels that show some text, covered or not.
std::vector<OnScreen<Label>> visibleLabels();
/// From back to front: the controls that show and take touches, covered or not.
std::vector<OnScreen<Control>> visibleControls();
/// The text of the first label that shows in the control.
std::string captionOf(const Control& control);

/// The topmost control or blocking graphic at a pixel, or null.
Object* objectAt(Vec2 pixel);
/// The control that a finger there would press, or null.
Control* controlAt(Vec2 pixel);

}  // namespace umber::ui
