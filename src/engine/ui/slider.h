#pragma once

#include "engine/ui/control.h"

namespace umber::ui {

class Picture;

/// A value that is dragged from left to right.
class Slider : public Control {
public:
    float min = 0;
    float max = 1;
    float step = 0;        ///< What dragging rounds the value to; 0 leaves it as it is.
    Event<float> changed;  ///< Also when a component sets another value.
    Ref<Element> track;    ///< The stretch that the range is spread over; its own element if unset.
    Ref<Picture> fill;
    Ref<Element> knob;  ///< A child of the track.

    Slider() : Control(priority::kEngine) {}

    float value() const { return value_; }
    /// Kept within the range.
    void setValue(float value);

    void onPress(const Touch& touch) override { onDrag(touch); }
    void onDrag(const Touch& touch) override;

private:
    void onEnable() override { showValue(); }
    void showValue();

    float value_ = 0;
};

}  // namespace umber::ui
