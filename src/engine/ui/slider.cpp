/*
 * Turns a finger's place along the track into a value and shows the value through an optional fill
 * and knob. Dragging and outside callers both go through setValue(), so clamping, display and
 * event stay in step.
 */
#include "engine/ui/slider.h"

#include "engine/ui/graphics.h"

namespace umber::ui {

void Slider::setValue(float value) {
    value = std::clamp(value, min, max);
    // An unchanged value raises no event, so a listener may set the same value again without a
    // loop.
    if (value == value_) return;
    value_ = value;
    showValue();
    changed(value);
}

void Slider::onDrag(const Touch& touch) {
    const Element& range = track ? *track : element();
    const float share = inverseLerp(range.localRect().min.x, range.localRect().max.x, range.toLocal(touch.position).x);
    const float value = lerp(min, max, share);
    // Dividing keeps tenths as short as they read: 13 / 10 is 1.3, where 13 * 0.1 is not.
    setValue(step > 0 ? std::round(value / step) / (1 / step) : value);
}

void Slider::showValue() {
    const float share = inverseLerp(min, max, value_);
    if (fill) fill->setFill(share);
    if (knob) knob->setAnchor({share, knob->anchor().y});
}

}  // namespace umber::ui
