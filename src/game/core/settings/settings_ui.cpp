/*
 * Runs the settings screen in the menu and in a match, telling them apart by whether
 * CanvasManager::Instance exists. Opening copies Settings into the controls and soon stops the
 * game clock; closing starts the clock, reads the sliders back and saves. Toggles change Settings
 * at once, sliders only on closing. The layout editor takes the panel's place and saves separately
 * through CustomUI.
 */
#include "game/core/settings/settings_ui.h"

#include <fmt/core.h>

#include "game/core/menu/canvas_manager.h"
#include "game/core/settings/custom_ui.h"
#include "game/core/settings/settings.h"

namespace umber {

void SettingsUI::onEnable() {
    if (!audioSource) audioSource = get<AudioSource>();
    mainMenu->setActive(bool(CanvasManager::Instance));
    gameplay->setActive(!CanvasManager::Instance);
    OnCustomUIExit();
    fillControls();
    // Each way out must cancel this call, or the clock could stop after the screen has closed.
    callLater("Freeze", 0.5f, [] { time::setScale(0); });
}

void SettingsUI::fillControls() {
    xSensitivity->setValue(Settings::xSensitivity);
    ySensitivity->setValue(Settings::ySensitivity);
    graphicsQuality->setValue(float(Settings::graphicsQuality));
    // The handlers are called directly so that labels and toggles match the values. Passing false
    // to the toggles redraws them without changing the setting.
    OnValueChangeXSensitivity();
    OnValueChangeYSensitivity();
    OnValueChangeGraphicsQuality();
    OnAutoFire(false);
    OnAimAssist(false);
    OnMusic(false);
    OnSound(false);
}

void SettingsUI::onDisable() {
    cancelCall("Freeze");
    time::setScale(1);
    // The sliders go into Settings before OnUpdate, which saves whatever the fields hold.
    Settings::xSensitivity = xSensitivity->value();
    Settings::ySensitivity = ySensitivity->value();
    Settings::graphicsQuality = int(graphicsQuality->value());
    Settings::OnUpdate();
}

void SettingsUI::OnAutoFire(bool change) {
    toggle(Settings::autoFire, *autoFire, change);
}
void SettingsUI::OnAimAssist(bool change) {
    toggle(Settings::aimAssist, *aimAssist, change);
}
void SettingsUI::OnMusic(bool change) {
    toggle(Settings::music, *music, change);
}

void SettingsUI::OnSound(bool change) {
    toggle(Settings::sound, *sound, change);
    // Audio pauses or resumes at once, while the choice is stored when the screen closes.
    Settings::Apply();
}

void SettingsUI::toggle(bool& setting, const Object& looks, bool change) {
    // Exclusive or flips the setting when `change` is true and keeps it when false. Child 0 is the
    // look for on, child 1 for off.
    setting ^= change;
    looks.child(0).setActive(setting);
    looks.child(1).setActive(!setting);
    play(toggleClick);
}

void SettingsUI::showSensitivity(const ui::Slider& slider, ui::Label& label) {
    // The format drops trailing zeros: 1.5 shows as "1.5" and 1 as "1".
    label.setText(fmt::format("{:g}", slider.value()));
    play(sliderFill);
}

void SettingsUI::OnValueChangeGraphicsQuality() {
    constexpr std::array names{"SIMPLE", "GOOD", "HD", "ULTRA HD"};
    // The value is cut to a whole index, and one past the end takes the last name: 2 gives "HD", 3
    // and above "ULTRA HD".
    graphicsQualityValue->setText(names.at(std::min(std::size_t(graphicsQuality->value()), names.size() - 1)));
    play(sliderFill);
}

void SettingsUI::play(const AudioClipPtr& clip) {
    // A clip is dropped while the source is playing, so the burst of calls from fillControls does
    // not pile up sounds.
    if (audioSource && !audioSource->isPlaying()) audioSource->playOneShot(clip);
}

void SettingsUI::showEditor(bool shown) {
    settingPanel->setActive(!shown);
    // Showing the editor enables its CustomUIRef, which puts the copies where the layout has them.
    customUIRef->object().setActive(shown);
}

void SettingsUI::OnCustomUISave() {
    // The order matters: the elements go into the layout, then the layout into the store.
    // Reversed, the store would get the previous places.
    customUIRef->SaveCurrent();
    CustomUI::Instance->CurrentSave();
    OnCustomUIExit();
}

void SettingsUI::OnCustomUIDefault() {
    // The defaults are stored at once, without waiting for OnCustomUISave. The next call then
    // moves the elements to them.
    CustomUI::Instance->ResetDefault();
    customUIRef->OnSetCustomPosition();
}

void SettingsUI::OnHomeButton() {
    // The clock runs again before the HUD handles the button, without relying on onDisable.
    cancelCall("Freeze");
    time::setScale(1);
    hudButton("btnMainMenu");
}

void SettingsUI::OnExitButton() {
    if (CanvasManager::Instance) return CanvasManager::Instance->OnMain();
    hudButton("btnResume");
    // Hiding the screen runs onDisable, which restores the clock and saves.
    object().hide();
}

void SettingsUI::OnRateUsButton() {
    CanvasManager::Instance->OnRateUs();
}
void SettingsUI::OnMoreGameButton() {
    CanvasManager::Instance->OnMoreGames();
}

// A language without an entry in the list is still kept in `_Language`, and the marker stays where
// it was.
void SelectLanguage::OnSelect(const std::string& language) {
    _Language = language;
    MoveSelector();
}

// As a child of the entry, the marker stays on it wherever the layout puts it.
void SelectLanguage::MoveSelector() {
    if (Object* entry = listParrent->findChild(_Language)) selector->setParent(entry, Keep::LocalPose);
}

}  // namespace umber
