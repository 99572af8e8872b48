/*
 * Holds the default places of the movable HUD controls and applies them, so the HUD and other
 * readers of controlPlaces() work from one table.
 */
#include "content/screens/hud_layout.h"

namespace umber::content {
namespace {

// The search takes the first entry of a type, so a type should appear once. Places on the right
// have a negative x, which leads inwards.
constexpr ControlPlace kPlaces[] = {
    {ElementType::Joystick, "MOVE", "arrow-all", ui::kBottomLeft, {290, 270}, 310},
    {ElementType::Fire, "FIRE", "target", ui::kBottomRight, {-330, 290}, 230},
    {ElementType::Jump, "JUMP", "chevron-double-up", ui::kBottomRight, {-120, 430}, 160},
    {ElementType::Crouch, "CROUCH", "chevron-double-down", ui::kBottomRight, {-120, 130}, 160},
    {ElementType::Zoom, "AIM", "crosshairs", ui::kBottomRight, {-330, 520}, 160},
    {ElementType::Reload, "RELOAD", "reload", ui::kBottomRight, {-540, 130}, 160},
};

}  // namespace

std::span<const ControlPlace> controlPlaces() {
    return kPlaces;
}

ui::Builder movable(ui::Builder control, ElementType type, CustomUIRef& layout) {
    // A type without an entry throws before the layout or the control is touched.
    const auto* place = std::ranges::find(kPlaces, type, &ControlPlace::type);
    if (place == std::end(kPlaces))
        throw std::out_of_range("the HUD layout has no place for " + control.object().name());
    layout.elements.push_back({type, control.element()});
    return control.centeredAt(place->anchor, place->center);
}

}  // namespace umber::content
