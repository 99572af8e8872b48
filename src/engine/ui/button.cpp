/*
 * Turns touches into press, release and click events and keeps the look in step with the state.
 * onPress takes hold, and letGo is the one way out, whether the finger lifts or the button is
 * disabled or locked; it also releases the named input button. showState works out the look afresh
 * from the two state flags.
 */
#include "engine/ui/button.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/ui/graphics.h"
#include "engine/ui/touch_kit.h"

namespace umber::ui {
namespace {

constexpr float kSlip = 30;  ///< Units by which a finger may slide off and still click.

}  // namespace

void Button::setInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    letGo();
    showState();
}

void Button::keepPressedShape() {
    if (!pressedShape) return;
    require<Picture>().shape = pressedShape;
    // Without this, the next showState would put the old shape back.
    restingShape_.reset();
}

void Button::click() {
    boundClick();
    clicked();
}

void Button::onPress(const Touch&) {
    if (!interactable_) return;
    held_ = true;
    showState();
    audio::play(sound);
    if (!holds.empty()) input::holdButton(holds);
    pressed();
    if (clicksOnPress) click();
}

void Button::onDrag(const Touch& touch) {
    if (looks) turnView(touch);
}

void Button::onRelease(const Touch& touch) {
    if (!held_) return;
    const Vec2 lifted = element().toLocal(touch.position);
    // A lift 25 units outside the edge still clicks, as does one within 30 units of where the
    // touch began.
    const bool onIt =
        element().localRect().grown(kSlip).contains(lifted) || distance(lifted, element().toLocal(touch.start)) < kSlip;
    letGo();
    if (onIt && !touch.cancelled && !clicksOnPress) click();
}

void Button::letGo() {
    if (!held_) return;
    held_ = false;
    showState();
    if (!holds.empty()) input::releaseButton(holds);
    released();
}

void Button::showState() {
    if (Element* own = get<Element>()) own->flourish = held_ ? pressedLook : interactable_ ? Flourish{} : lockedLook;
    Picture* picture = get<Picture>();
    if (!picture) return;
    // Restoring first makes repeated calls harmless: a pressed or locked shape is never saved as
    // the resting one.
    if (restingShape_) picture->shape = std::exchange(restingShape_, std::nullopt);
    const std::optional<Shape> passing = held_ ? pressedShape : interactable_ ? std::nullopt : lockedShape;
    if (passing) restingShape_ = std::exchange(picture->shape, passing);
}

}  // namespace umber::ui
