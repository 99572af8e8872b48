/*
 * Builds the pause panel and the help and settings that open from it, all in the HUD's top layer.
 * Most buttons send their own name to GameUI::btnClick. Some also send the name of another button,
 * to have what that one does done too. The help and settings are made before the pause panel is
 * filled, as its settings button needs the screen that it shows.
 */
#include "content/screens/hud/hud_parts.h"
#include "content/screens/settings_screen.h"
#include "game/core/host/game_controller.h"
#include "game/core/settings/custom_ui.h"
#include "game/core/settings/settings_ui.h"

namespace umber::content {
using namespace theme;
namespace {

Builder entry(std::string name, std::string_view text, std::string_view iconName, Style style = Style::Secondary) {
    return button(std::move(name), text, style, iconName).fillWidth();
}

}  // namespace

void addPausePanels(const Hud& hud) {
    GameUI& ui = hud.ui;
    const Builder pause = hud.top.add(modal("PausePanel", "PAUSED", 980)).hidden().bind(ui.panels.pausePannel);

    // The help takes the place of the pause panel, and goes back to it.
    const Builder gotIt = sendsName(hud, button("btnGotIt", "GOT IT", Style::Primary).wayBack());
    // A click here sends two names, "btnGotIt" and then "btnPause", which is the name of the HUD's
    // own pause button.
    hud.top.add(helpPanel(gotIt.onClick(ui, &GameUI::btnClick, "btnPause"))).hidden().bind(ui.panels.helpPannel);

    SettingsUI& settings = addSettingsScreen(hud.top);
    // The lambda refers to GameUI and the layout component themselves and not to `hud`, which is a
    // mere bundle of handles that may be gone by the time of a click. The custom positions are
    // applied before the name is passed on.
    settings.hudButton = {ui, [&ui, &layout = hud.layout](const char* name) {
                              layout.OnSetCustomPosition();
                              ui.btnClick(name);
                          }};

    // Adds "btnResume" to what the button does. For the achievements it is registered ahead of the
    // button's own name, and for the reset ahead of the move.
    const auto resuming = [&ui](Builder button) { return button.onClick(ui, &GameUI::btnClick, "btnResume"); };
    pause.gap(22).with({
        sendsName(hud, entry("btnResume", "RESUME", "play", Style::Primary)).wayBack().key(Key::P),
        grid(2,
             {
                 entry("btnSettings", "SETTINGS", "settings").shows(settings.object()),
                 sendsName(hud, entry("btnHelp", "HOW TO PLAY", "help-circle")).hides(pause),
                 sendsName(hud, resuming(entry("btnAchivementBtn", "ACHIEVEMENTS", "trophy"))).sound(nullptr),
                 // A pin, for the place he is put back at: it wore the question mark of the help beside it.
                 resuming(entry("btnResetPosition", "I'M STUCK", "map-marker-radius"))
                     .onClick(ui,
                              [] {
                                  // The player is put back only while on foot; in a vehicle or any
                                  // other state the click just resumes.
                                  if (GameController& host = *GameController::Instance;
                                      host.currentControl == MainControls::Player)
                                      host.ResetPlayerPos();
                              }),
             })
            .gap(22)
            .fillWidth(),
        sendsName(hud, entry("btnMainMenu", "MAIN MENU", "home", Style::Danger)),
    });
}

}  // namespace umber::content
