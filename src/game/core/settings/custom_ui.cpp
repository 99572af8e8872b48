/*
 * Keeps the layout of the HUD's controls in memory and in the preference store, and carries it to
 * and from the elements on screen. At wake, stored places replace the defaults.
 * OnSetCustomPosition puts the layout on the elements and SaveCurrent reads it back from them.
 * SaveCurrent changes memory only, so CurrentSave must follow for the change to last.
 */
#include "game/core/settings/custom_ui.h"

#include "engine/log/log.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "game/core/state/persistent_service.h"

namespace umber {
namespace {

// The names stand in the order of ElementType and end the stored keys: Zoom, number 2, gives
// "CustomPositionXZoom". Changing a name loses the places saved under it, and changing one order
// without the other mixes up the controls.
std::string nameOf(ElementType type) {
    constexpr std::array names{"Fire",   "Joystick", "Zoom",          "Reload",          "Jump",
                               "Crouch", "AutoFire", "PrimaryWeapon", "SecondaryWeapon", "Inventory",
                               "Health", "Grenade",  "Pause",         "FireJoystick"};
    return names.at(std::size_t(type));
}

std::string keyX(ElementType type) {
    return std::string(CustomUI::PrefX) + nameOf(type);
}
std::string keyY(ElementType type) {
    return std::string(CustomUI::PrefY) + nameOf(type);
}

/// Null before the elements are on one.
ui::Canvas* canvasOf(const std::vector<CustomUIRef::Element>& elements) {
    for (const auto& element : elements)
        if (element.Rect)
            if (ui::Canvas* canvas = element.Rect->object().getInParents<ui::Canvas>()) return canvas;
    return nullptr;
}

/// The controls stand on layers that cover the canvas, so their anchors are points of the whole screen.
void keepInside(ui::Element& control, Vec2 area) {
    const Vec2 pivot = control.anchor() * area + control.anchoredPosition();
    const Rect box = control.localRect();
    // The first term pushes in from the low edges, the second from the high ones. In an area 1000
    // wide, a box from -50 to 50 round a pivot at 980 ends at 1030, so it shifts by -30.
    const Vec2 shift = glm::max(-(pivot + box.min), Vec2(0)) + glm::min(area - (pivot + box.max), Vec2(0));
    if (shift != Vec2(0)) control.setAnchoredPosition(control.anchoredPosition() + shift);
}

}  // namespace

void CustomUI::onWake() {
    // A copy that gets false here loads nothing.
    if (!becomePersistentInstance(Instance, *this, SecondCopy::RemovesComponent)) return;
    customPosition = defaultPosition;
    for (auto& [type, place] : customPosition) {
        // Testing the X key is enough, because CurrentSave writes and removes the two keys
        // together.
        const Vec2 stored =
            prefs::has(keyX(type)) ? Vec2(prefs::getFloat(keyX(type)), prefs::getFloat(keyY(type))) : Vec2(0);
        log::debug("X :{} Y: {}", stored.x, stored.y);
        // A stored pair close to (0, 0) counts as none, and the default stands.
        if (!nearlyEqual(Vec3(stored, 0), Vec3(0))) place = stored;
    }
}

Vec2 CustomUI::GetPosition(ElementType type) const {
    const auto found = std::ranges::find(customPosition, type, &Position::type);
    return found != customPosition.end() ? found->place : Vec2(0);
}

// A type that the layout lacks is ignored.
void CustomUI::SetPosition(ElementType type, Vec2 place) {
    for (Position& position : customPosition)
        if (position.type == type) position.place = place;
}

void CustomUI::CurrentSave() {
    for (std::size_t i = 0; i < customPosition.size(); ++i) {
        const auto [type, place] = customPosition[i];
        // The index pairs each place with its default, so the two lists must keep the same order
        // and length. Removing the keys, rather than storing the default, lets the control follow
        // a default that changes later.
        if (place == defaultPosition[i].place) {
            prefs::remove(keyX(type));
            prefs::remove(keyY(type));
        } else {
            log::debug("Element :{}:{} :{}", nameOf(type), place.x, place.y);
            prefs::setFloat(keyX(type), place.x);
            prefs::setFloat(keyY(type), place.y);
        }
    }
}

void CustomUI::ResetDefault() {
    customPosition = defaultPosition;
    // Every place now equals its default, so this removes the stored keys. Elements on screen stay
    // put until OnSetCustomPosition runs.
    CurrentSave();
}

void CustomUIRef::OnSetCustomPosition() {
    if (!CustomUI::Instance) return;
    ui::Canvas* canvas = canvasOf(elements);
    // The canvas is fitted before its size is read, since that size both bounds the controls and
    // is what onFrame compares with.
    if (canvas) canvas->fitScreen();
    // With no canvas yet this records (0, 0), so onFrame places the elements again once they are
    // on one that has a size.
    placedFor_ = canvas ? canvas->size() : Vec2(0);
    for (const Element& element : elements) {
        if (!element.Rect) continue;
        element.Rect->setAnchoredPosition(CustomUI::Instance->GetPosition(element.type));
        if (canvas) keepInside(*element.Rect, placedFor_);
    }
}

void CustomUIRef::onFrame() {
    if (const ui::Canvas* canvas = canvasOf(elements); canvas && canvas->size() != placedFor_) OnSetCustomPosition();
}

// Takes the places as shown, including any shift that keepInside made. CustomUI::Instance must
// exist.
void CustomUIRef::SaveCurrent() {
    for (const Element& element : elements)
        if (element.Rect) CustomUI::Instance->SetPosition(element.type, element.Rect->anchoredPosition());
}

}  // namespace umber
