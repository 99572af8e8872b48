#pragma once

#include "engine/ui/button.h"

// The controls that write the named axes and buttons of engine/input.
namespace umber::ui {

/// What a drag over the whole height of the screen adds to "Mouse Y"; sideways, "Mouse X" grows at the same rate.
inline constexpr float kLookPerScreenHeight = 45;

/// Adds the finger's movement to this frame's "Mouse X" and "Mouse Y".
void turnView(const Touch& touch);

/// Turns the view when dragged. It belongs behind all other controls, filling the screen.
class LookArea : public Control {
public:
    LookArea() : Control(priority::kEngine) {}

    void onDrag(const Touch& touch) override { turnView(touch); }
};

/// A play button that can be put away without changing which objects are active.
class TouchZone : public Button {
public:
    TouchZone() { clicksOnPress = true; }

    bool isShown() const { return !element().concealed; }
    void setShown(bool shown) { element().concealed = !shown; }
    bool isAnswering() const { return answering_; }
    void setAnswering(bool answering) { answering_ = answering; }
    bool takesTouches() const override { return answering_ && isShown(); }

private:
    bool answering_ = true;
};

/// An analogue stick, centred on its element. The element is where a thumb can grab it, so make it generous.
class Stick : public Control {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    float reach = 110;       ///< Units from the centre at which it reads 1.
    float deadZone = 0.12f;  ///< Share of the reach that reads 0; the rest is spread over 0..1.
    Ref<Element> knob;

    Stick() : Control(priority::kEngine) {}

    bool isShown() const { return !element().concealed; }
    void setShown(bool shown) { element().concealed = !shown; }
    bool isAnswering() const { return answering_; }
    /// While it does not answer its axes read 0, also from their keys.
    void setAnswering(bool answering);
    /// Where a finger has to be for the axes to read `value`.
    Vec2 pixelFor(Vec2 value) const;

    bool takesTouches() const override { return answering_ && isShown(); }
    void onPress(const Touch& touch) override { onDrag(touch); }
    void onDrag(const Touch& touch) override;
    void onRelease(const Touch&) override { tilt({0, 0}); }

private:
    void onEnable() override { blockAxes(!answering_); }
    void onDisable() override;
    void blockAxes(bool blocked);
    void tilt(Vec2 share);

    bool answering_ = true;
};

/// Numbers the zones and sticks of a HUD, for the components that switch them.
class TouchLayout : public Component {
public:
    std::vector<Ref<TouchZone>> zones;
    /// Further buttons under a zone's number, by number, switched with it: two controls that never show at once (the
    /// punch and the trigger under one thumb) or that belong together (jump and crouch) then count as one zone.
    std::vector<std::vector<Ref<TouchZone>>> sharing;
    std::vector<Ref<Stick>> sticks;

    TouchLayout() : Component(priority::kEngine) {}

    TouchZone& zone(int number) const { return *zones.at(number); }
    Stick& stick(int number) const { return *sticks.at(number); }
    /// Shows the zones and the buttons that share their numbers and has them answer, or neither. A number that has no
    /// zone is skipped.
    void switchZones(std::initializer_list<int> numbers, bool on) const;
    void switchStick(int number, bool on) const;
};

}  // namespace umber::ui
