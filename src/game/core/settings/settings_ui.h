#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/graphics.h"
#include "engine/ui/slider.h"

namespace umber {

class CustomUIRef;

/// The settings screen, in the menu and in play. It saves when it is hidden.
class SettingsUI : public Component {
public:
    Ref<Object> mainMenu;  ///< Controls shown only in the menu.
    Ref<Object> gameplay;  ///< Controls shown only in play.
    Ref<Object> settingPanel;
    Ref<CustomUIRef> customUIRef;  ///< The layout editor, which takes the page's place.
    AudioClipPtr toggleClick, sliderFill;
    Ref<AudioSource> audioSource;
    Ref<ui::Slider> xSensitivity, ySensitivity, graphicsQuality;
    Ref<ui::Label> xSensitivityValue, ySensitivityValue, graphicsQualityValue;
    Ref<Object> autoFire, aimAssist, music, sound;  ///< Child 0 of each is its "on" look, child 1 its "off" look.
    /// In play, the HUD's GameUI::btnClick.
    Callback<const char*> hudButton;

    /// Each flips its setting if `change` is set, and shows it.
    void OnAutoFire(bool change);
    void OnAimAssist(bool change);
    void OnMusic(bool change);
    void OnSound(bool change);
    void OnValueChangeXSensitivity() { showSensitivity(*xSensitivity, *xSensitivityValue); }
    void OnValueChangeYSensitivity() { showSensitivity(*ySensitivity, *ySensitivityValue); }
    void OnValueChangeGraphicsQuality();

    void OnCustomUI() { showEditor(true); }
    void OnCustomUIExit() { showEditor(false); }
    void OnCustomUISave();
    void OnCustomUIDefault();

    void OnHomeButton();
    void OnNextButton() { OnHomeButton(); }
    void OnExitButton();
    void OnRateUsButton();
    void OnMoreGameButton();

private:
    void onEnable() override;
    void onDisable() override;

    void fillControls();
    void toggle(bool& setting, const Object& looks, bool change);
    void showSensitivity(const ui::Slider& slider, ui::Label& label);
    void showEditor(bool shown);
    void play(const AudioClipPtr& clip);
};

/// Moves a marker to the chosen entry of a list of languages.
class SelectLanguage : public Component {
public:
    std::string _Language;
    Ref<Object> selector;
    Ref<Object> listParrent;  ///< Its children are named after their languages.

    void OnSelect(const std::string& language);

private:
    void onEnable() override { MoveSelector(); }
    void MoveSelector();
};

}  // namespace umber
