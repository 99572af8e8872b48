/*
 * Builds the main menu's canvas: a CanvasManager on the root, a layer for the screens, and the
 * builders called in turn to fill it. MainMenu::add lists each screen's ui::Group with the manager
 * and leaves the screen hidden, so the manager decides what shows. The message box and the
 * no-connection panel hang on the canvas itself and reach the manager through fields of their own.
 */
#include "content/scenes/menu/main_menu.h"

#include "content/screens/dialogs.h"
#include "content/screens/loading_screens.h"
#include "content/screens/settings_screen.h"
#include "content/screens/shop/shop_screens.h"
#include "content/theme/theme.h"
#include "game/core/flow/loading.h"
#include "game/core/settings/settings_ui.h"
#include "game/core/sound/sound_manger.h"
#include "game/core/widgets/message_box.h"
#include "game/services/app_rating.h"
#include "game/services/prompts/prompts.h"

namespace umber::content {
using namespace theme;
using ScreenType = CanvasManager::ScreenType;
namespace {

Builder noInternetPanel() {
    const Builder panel = modal("NoInternet", "NO CONNECTION").hidden();
    return panel.with({
        icon("wifi-off", 140, kBad),
        paragraph("The game could not reach the internet. Check your connection and try again."),
        row({button("btnPlayOffline", "PLAY OFFLINE").wayBack().hides(panel),
             button("btnTryAgain", "TRY AGAIN", Style::Primary)
                 .onClick(panel.attach<InternetDialog>(), &InternetDialog::OnTryAgain)}),
    });
}

bool hasScreen(const CanvasManager& manager, ScreenType type) {
    return std::ranges::any_of(manager.screens, [type](const CanvasManager::Screen& screen) { return screen.Type == type; });
}

}  // namespace

Builder MainMenu::add(ScreenType type, Builder screen) const {
    // The manager's list holds groups, so a screen without one is given it through opacity(); one
    // that has a group keeps it.
    if (!screen.object().get<ui::Group>()) screen.opacity();
    manager.screens.push_back({type, screen.object().require<ui::Group>()});
    return screens.add(screen.hidden());
}

Builder MainMenu::back() const {
    return backButton().onClick(manager, &CanvasManager::OnBack);
}

// Back from the modes goes to the armoury; without one it goes home rather than to an empty menu.
Builder MainMenu::backFromModes() const {
    // Captures the manager and not this, because the MainMenu is a local of buildMainMenu and is
    // gone by the time of a press. The list is also searched at the press: the mode screen is
    // built before the armoury, so a search while building could miss screens added later.
    return backButton().onClick(manager, [&manager = manager] {
        hasScreen(manager, ScreenType::Inventory) ? manager.OnBack() : manager.OnMain();
    });
}

void buildMainMenu() {
    const Builder root = canvas("Menu", kMenuOrder);
    root.attach<AppRating>();
    MainMenu menu{root.attach<CanvasManager>(), root.add(layer("Screens"))};

    // Goes first and takes the menu non-const, since it fills in the camera and the podium for the
    // builders after it.
    addMenuSet(menu);
    addHomeScreen(menu);
    addModeScreen(menu);
    addStatsScreen(menu);
    addArmoryScreens(menu);
    addRewardScreens(menu);
    addExitScreen(menu);
    // Listed by hand, because addSettingsScreen is given the layer itself and MainMenu::add would
    // add the screen to it again.
    menu.manager.screens.push_back({ScreenType::Setting, addSettingsScreen(menu.screens).require<ui::Group>()});
    menu.add(ScreenType::Loading, loadingScreen("MapLoading")).get<Bramoli::Loading>().isDummy = true;

    menu.manager.Message = addMessageBox(root, "MessageBox");
    menu.manager.internet = root.add(noInternetPanel());
    SoundManger::instance->MainMenuSound();
}

}  // namespace umber::content
