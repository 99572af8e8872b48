#pragma once

#include "engine/ui/control.h"
#include "engine/ui/graphics.h"

namespace umber {

/// Moves, scales or turns its element each time it is shown.
class TweenUI : public Component {
public:
    enum class Type { Position, Scale, Rotation };

    Vec3 StartPoint;
    Vec3 EndPoint;
    float WaitTime = 0;          ///< Seconds.
    float CompleteTime = 0.35f;  ///< Seconds.
    Type ActionType = Type::Position;
    Ease TweenType = Ease::Linear;
    bool pingPong = false;  ///< Goes back and forth; a rotation never does.

private:
    void onEnable() override;
};

/// Lets a finger drag its element about, without leaving the screen.
class UIElementDragger : public ui::Control {
public:
    void onPress(const ui::Touch& touch) override;
    void onDrag(const ui::Touch& touch) override { currentPosition = touch.position; }
    void onRelease(const ui::Touch&) override;

private:
    void onFrame() override;
    void followExactly();
    void followWithLag();

    bool IsPointerEnter = false;
    Vec2 lastMousePosition;
    Vec2 currentPosition;
};

/// Fades the screen to a colour and back with the picture on its own object.
class ScreenFader : public Component {
public:
    /// Raised while the screen is fully covered.
    static inline Event<> Switch;

    float fadeSpeed = 1;  ///< Seconds for each half of the fade.
    Color fadeColor = kBlack;

    /// The fader in the scene, if there is one.
    static Ref<ScreenFader> Instance();
    /// `fadeDelay` is the seconds spent fully covered.
    void Fade(float fadeDelay);

private:
    Routine fade(float fadeDelay);
    Routine sweep(float from, float direction);

    static inline Ref<ScreenFader> _instance;
};

/// A bar with its percentage.
class ProgressUI : public Component {
public:
    Ref<ui::Label> title;
    Ref<ui::Label> count;
    Ref<ui::Picture> filler;

    /// Animated, it grows from empty in one second.
    void Show(float min, float max, bool animate = false);
    void Show(float min, float max, const char* heading);

private:
    Routine grow(float share);
    void showShare(float share, const char* suffix);
};

/// Reveals the text of its label one character at a time.
class TypeWriter : public Component {
public:
    float speed = 0.06f;  ///< Seconds for each character.

private:
    void onWake() override {
        story_ = require<ui::Label>().text();
        startRoutine(PlayText(story_));
    }
    /// Hidden before the last letter, the routine stops for good: the line is left whole, not cut where it was.
    void onDisable() override;
    Routine PlayText(std::string story);

    std::string story_;
};

}  // namespace umber
