#pragma once

#include "engine/ui/element.h"

namespace umber {

// clang-format off
enum class ElementType {
    Fire, Joystick, Zoom, Reload, Jump, Crouch, AutoFire, PrimaryWeapon, SecondaryWeapon, Inventory, Health, Grenade,
    Pause, FireJoystick
};
// clang-format on

/// Keeps where the player has put the HUD's controls.
class CustomUI : public Component {
public:
    struct Position {
        ElementType type;
        Vec2 place;  ///< The control's anchored position.
    };

    static inline Ref<CustomUI> Instance;
    /// Begin the keys of a control's stored position; its type's name ends them.
    static constexpr std::string_view PrefX = "CustomPositionX", PrefY = "CustomPositionY";

    std::vector<Position> defaultPosition;

    CustomUI() : Component(priority::kService) {}

    /// (0, 0) for a control that the layout lacks.
    Vec2 GetPosition(ElementType type) const;
    void SetPosition(ElementType type, Vec2 place);
    /// Stores the controls that are away from their defaults, and forgets those that are not.
    void CurrentSave();
    void ResetDefault();

private:
    void onWake() override;

    std::vector<Position> customPosition;  ///< In the order of the defaults.
};

/// Ties a set of elements to the layout: the HUD's own controls, or the editor's copies of them.
class CustomUIRef : public Component {
public:
    struct Element {
        ElementType type;
        Ref<ui::Element> Rect;
    };

    std::vector<Element> elements;

    /// Puts the elements where the layout has them, moved back inside the screen as far as they stick out of it.
    void OnSetCustomPosition();
    void SaveCurrent();

private:
    void onEnable() override { OnSetCustomPosition(); }
    /// A layout saved at one shape of window may stick out of another, so it is put in again at each new shape.
    void onFrame() override;

    Vec2 placedFor_;  ///< The size of the canvas, in its units, when the elements were last put in place.
};

}  // namespace umber
