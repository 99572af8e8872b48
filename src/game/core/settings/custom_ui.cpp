#include "game/core/settings/custom_ui.h"

#include "engine/log/log.h"
#include "engine/storage/prefs.h"
#include "game/core/state/persistent_service.h"

namespace umber {
namespace {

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

}  // namespace

void CustomUI::onWake() {
    if (!becomePersistentInstance(Instance, *this, SecondCopy::RemovesComponent)) return;
    customPosition = defaultPosition;
    for (auto& [type, place] : customPosition) {
        const Vec2 stored =
            prefs::has(keyX(type)) ? Vec2(prefs::getFloat(keyX(type)), prefs::getFloat(keyY(type))) : Vec2(0);
        log::debug("X :{} Y: {}", stored.x, stored.y);
        if (!nearlyEqual(Vec3(stored, 0), Vec3(0))) place = stored;
    }
}

Vec2 CustomUI::GetPosition(ElementType type) const {
    const auto found = std::ranges::find(customPosition, type, &Position::type);
    return found != customPosition.end() ? found->place : Vec2(0);
}

void CustomUI::SetPosition(ElementType type, Vec2 place) {
    for (Position& position : customPosition)
        if (position.type == type) position.place = place;
}

void CustomUI::CurrentSave() {
    for (std::size_t i = 0; i < customPosition.size(); ++i) {
        const auto [type, place] = customPosition[i];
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
    CurrentSave();
}

void CustomUIRef::OnSetCustomPosition() {
    for (const Element& element : elements)
        if (element.Rect && CustomUI::Instance)
            element.Rect->setAnchoredPosition(CustomUI::Instance->GetPosition(element.type));
}

void CustomUIRef::SaveCurrent() {
    for (const Element& element : elements)
        if (element.Rect) CustomUI::Instance->SetPosition(element.type, element.Rect->anchoredPosition());
}

}  // namespace umber
