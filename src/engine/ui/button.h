#pragma once

#include <string>

#include "engine/audio/audio_clip_ptr.h"
#include "engine/ui/control.h"

namespace umber::ui {

/// Sinks under a finger, and clicks when the finger is lifted on it.
class Button : public Control {
public:
    Event<> boundClick;  ///< For the screen that builds it; raised first.
    Event<> clicked;     ///< For components, which may clear it without undoing the screen's wiring.
    Event<> pressed, released;
    std::string holds;           ///< The named input button that is down while this is, if any.
    bool clicksOnPress = false;  ///< For play controls, where waiting for the finger to lift feels slow.
    bool looks = false;          ///< Dragging from it turns the view, as a fire button should.
    AudioClipPtr sound;
    std::optional<Shape> pressedShape;  ///< Shown by its own picture while it is held.
    std::optional<Shape> lockedShape;   ///< Shown by it while the button is not interactable.
    Flourish pressedLook{0.94f, kWhite.shaded(0.85f)};
    Flourish lockedLook{1, kWhite.shaded(0.62f)};

    Button() : Control(priority::kEngine) {}

    /// One that is not still keeps touches from what lies behind it.
    bool isInteractable() const { return interactable_; }
    void setInteractable(bool interactable);
    bool isHeld() const { return held_; }
    /// Makes the pressed shape its look from now on.
    void keepPressedShape();
    /// Raises both click events, as a tap would.
    void click();

    bool yieldsToScrolling() const override { return true; }
    void onPress(const Touch& touch) override;
    void onDrag(const Touch& touch) override;
    void onRelease(const Touch& touch) override;

private:
    void onDisable() override { letGo(); }
    void letGo();
    void showState();

    bool interactable_ = true;
    bool held_ = false;
    std::optional<Shape> restingShape_;
};

}  // namespace umber::ui
