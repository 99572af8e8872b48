/*
 * Builds the settings page and the editor for moving the controls, side by side under one hidden
 * screen. A single `SettingsUI` on that screen runs both. It is attached first, because the
 * helpers bind their widgets to its fields and send clicks and slider changes to its methods. The
 * helpers keep no state of their own.
 */
#include "content/screens/settings_screen.h"

#include "content/screens/hud_layout.h"
#include "content/sounds/sounds.h"
#include "content/theme/theme.h"
#include "game/core/menu/canvas_manager.h"
#include "game/core/profile/stats_manager.h"
#include "game/core/settings/settings.h"
#include "game/core/settings/settings_ui.h"
#include "game/core/widgets/widgets.h"
#include "game/services/ads/mobile_ads_controller.h"
#include "game/services/ads_manager.h"

namespace umber::content {
using namespace theme;
namespace {

// Starts empty for `SettingsUI` to fill. The fixed width keeps the slider beside it in place when
// the number gets longer.
Builder valueLabel(Ref<ui::Label>& field) {
    return heading("").textSize(42).width(130).color(kAccent).bind(field);
}

// The toggle's own sound is taken away, as `SettingsUI` is given a click sound of its own. Each
// tap passes `true` to `flip`, whatever the toggle shows, so the handler can't read the new state
// from its argument.
Builder toggleRow(SettingsUI& ui, std::string_view text, std::string name, Ref<Object>& field,
                  void (SettingsUI::*flip)(bool)) {
    return namedRow(text, {toggle(std::move(name)).sound(nullptr).bind(field).onClick(ui, flip, true)});
}

Builder controlsPanel(SettingsUI& ui) {
    // Both axes share one range and one step, so the same number means the same on either slider.
    const auto sensitivity = [](std::string name) {
        return slider(std::move(name), Settings::kLeastSensitivity, Settings::kMostSensitivity, 1, 0.1f).width(330);
    };
    return panel(
        "Controls",
        {
            heading("CONTROLS"),
            namedRow(
                "Look sideways",
                {sensitivity("xSensitivity").bind(ui.xSensitivity).onChange(ui, &SettingsUI::OnValueChangeXSensitivity),
                 valueLabel(ui.xSensitivityValue)}),
            namedRow(
                "Look up, down",
                {sensitivity("ySensitivity").bind(ui.ySensitivity).onChange(ui, &SettingsUI::OnValueChangeYSensitivity),
                 valueLabel(ui.ySensitivityValue)}),
            toggleRow(ui, "Auto fire", "autoFire", ui.autoFire, &SettingsUI::OnAutoFire),
            toggleRow(ui, "Aim assist", "aimAssist", ui.aimAssist, &SettingsUI::OnAimAssist),
        });
}

Builder languagePicker() {
    const Builder list = row().named("Languages").gap(12);
    auto& picker = list.attach<SelectLanguage>();
    picker.listParrent = list;
    // The text serves as label, object name and the value passed to `OnSelect`, so the three have
    // to stay alike.
    for (const std::string language : {"ENGLISH US", "ENGLISH UK"})
        list.add(box(kRowShape)
                     .named(language)
                     .size(230, kTouchSize)
                     .with({heading(language).textSize(38)})
                     .onClick(picker, &SelectLanguage::OnSelect, language));
    // The first button's name is taken as the current language and the highlight is laid over that
    // button. This needs the loop to have run, as child 0 is one of the buttons it adds.
    picker._Language = list.object().child(0).name();
    Builder(list.object().child(0)).overlay(highlight(16).bind(picker.selector));
    return list;
}

Builder gamePanel(SettingsUI& ui) {
    return panel("Game", {
                             heading("GAME"),
                             namedRow("Graphics", {slider("graphicsQuality", 0, Settings::kBestGraphics, 0, 1)
                                                       .width(330)
                                                       .bind(ui.graphicsQuality)
                                                       .onChange(ui, &SettingsUI::OnValueChangeGraphicsQuality),
                                                   valueLabel(ui.graphicsQualityValue)}),
                             toggleRow(ui, "Music", "music", ui.music, &SettingsUI::OnMusic),
                             toggleRow(ui, "Sound", "sound", ui.sound, &SettingsUI::OnSound),
                             namedRow("Language", {languagePicker()}),
                         });
}

Builder buttonBar(SettingsUI& ui) {
    // The controller is looked up at the tap, so it need not exist yet when the screen is built.
    const auto openPrivacyOptions = [] { AdsManager::Instance->require<MobileAdsController>().OpenPrivacyOptions(); };
    // As the end screens' Next buttons do, it brings the menu up on the modes, where the next match is chosen.
    const auto toModes = [] { StatsManager::Instance->menuStart = int(CanvasManager::ScreenType::Mode); };
    // The two inner rows are bound to `mainMenu` and `gameplay`, so that each can be shown where
    // it applies. NEXT MATCH has two listeners, and `toModes` is added first: `menuStart` should
    // be set before `OnNextButton` leaves the match.
    return row({
        button("btnCustomUI", "MOVE CONTROLS", Style::Primary, "arrow-all").onClick(ui, &SettingsUI::OnCustomUI),
        button("btnAdPrivacy", "AD PRIVACY", Style::Secondary, "shield").onClick(ui, openPrivacyOptions),
        row({button("btnRateUs", "RATE US", Style::Secondary, "star").onClick(ui, &SettingsUI::OnRateUsButton),
             button("btnMoreGames", "MORE GAMES", Style::Secondary, "apps").onClick(ui, &SettingsUI::OnMoreGameButton)})
            .bind(ui.mainMenu),
        row({button("btnSettingsHome", "HOME", Style::Secondary, "home").onClick(ui, &SettingsUI::OnHomeButton),
             button("btnSettingsNext", "NEXT MATCH", Style::Secondary, "skip-next")
                 .onClick(ui, toModes)
                 .onClick(ui, &SettingsUI::OnNextButton)})
            .bind(ui.gameplay),
    });
}

Builder layoutEditor(SettingsUI& ui) {
    const Builder editor = layer("LayoutEditor", {backdrop()}).hidden();
    // Attached before the loop, since `movable` is handed this component for every control.
    ui.customUIRef = editor.attach<CustomUIRef>();
    const Shape disc{.fill = kSteel, .radius = kFullyRound, .border = 4, .borderColor = kAccent, .shadow = 14};
    for (const ControlPlace& place : controlPlaces()) {
        // Each copy has the size of the control it represents, so the player sees how much room it
        // takes. The icon scales with it: a size of 200 gives an icon of 84.
        const Builder copy = box(disc).named(std::string("Drag") + place.name).size(place.size).asColumn(0);
        copy.with({icon(place.icon, place.size * 0.42f), heading(place.name).textSize(30)}).attach<UIElementDragger>();
        editor.add(movable(copy, place.type, *ui.customUIRef));
    }
    return editor.with(
        {column({
                    title("DRAG THE CONTROLS WHERE YOU LIKE").textSize(64),
                    row({button("btnLayoutCancel", "CANCEL").wayBack().onClick(ui, &SettingsUI::OnCustomUIExit),
                         button("btnLayoutDefault", "DEFAULT").onClick(ui, &SettingsUI::OnCustomUIDefault),
                         button("btnLayoutSave", "SAVE", Style::Primary).onClick(ui, &SettingsUI::OnCustomUISave)}),
                })
             .at(kTop, {0, -kEdge})});
}

}  // namespace

SettingsUI& addSettingsScreen(Builder parent) {
    const Builder screen = parent.add(layer("SettingsScreen").opacity().hidden());
    screen.attach<AudioSource>();
    auto& ui = screen.attach<SettingsUI>();
    // These clips are what the player hears, now that the toggles are silent themselves.
    ui.toggleClick = sound(Sound::Toggle);
    ui.sliderFill = sound(Sound::Tick);

    const Builder back = backButton("btnSettingsBack").onClick(ui, &SettingsUI::OnExitButton);
    // `settingPanel` is the page and not the whole screen. The editor is added beside it below, so
    // hiding the page does not hide the editor.
    screen.add(page("SettingsPage", "SETTINGS", back))
        .bind(ui.settingPanel)
        .asColumn(28)
        .with({
            row({controlsPanel(ui).width(905).gap(12), gamePanel(ui).width(905).gap(12)}),
            buttonBar(ui),
        });
    screen.add(layoutEditor(ui));
    return ui;
}

}  // namespace umber::content
