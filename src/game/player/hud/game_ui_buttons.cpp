/*
 * Turns the names of HUD buttons into actions: btnClick finds a name in a constant table and runs
 * its entry on this GameUI. Entries share a few helpers that keep a panel, the time scale and the
 * global pause flag in step. Two entries ask for a rewarded video, whose callback grants
 * ammunition or coins and raises a notice.
 */
#include "game/core/flow/scene_handler.h"
#include "game/core/profile/data.h"
#include "game/core/sound/sound_manger.h"
#include "game/core/state/global_constant.h"
#include "game/core/widgets/message_box.h"
#include "game/player/hud/game_ui.h"
#include "game/services/ads_manager.h"

namespace umber {
namespace {

using G = GlobalConstant;

constexpr float kCrawl = 0.01f;  ///< A time scale that looks frozen but lets scaled waits end.

void storeAmmo() {
    Data::Instance().SetAmmo(G::ammoCount);
}

// A scale of 0 stops scaled time altogether, while kCrawl lets it creep on. Pair this with
// closePanel or resume, or play stays frozen after the panel has gone.
void openPanel(Object& panel, float timeScale) {
    time::setScale(timeScale);
    G::isPause = true;
    panel.show();
}

void resume() {
    time::setScale(1);
    G::isPause = false;
}

void closePanel(Object& panel) {
    resume();
    panel.hide();
}

// The time scale and the pause flag are global and would outlast the level, so both are reset
// before the menu is loaded.
void leaveMatch() {
    resume();
    Bramoli::SceneHandler::Instance->LoadLevel("Mainmenu", 0.2f);
}

// Sets the pause flag but leaves the time scale as it is, unlike openPanel.
void showHelp(Object& panel, bool shown) {
    panel.setActive(shown);
    G::isPause = shown;
}

}  // namespace

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr. Being written inside a member, they may call private methods such as closeAmmoOut.
void GameUI::btnClick(std::string_view name) {
    struct Button {
        std::string_view name;
        void (*run)(GameUI&);
        bool clicks = false;
    };
    // clang-format off
    static constexpr Button kButtons[] = {
        {"btnPause", [](GameUI& ui) { openPanel(*ui.panels.pausePannel, 0); storeAmmo(); }},
        {"btnResume", [](GameUI& ui) { closePanel(*ui.panels.pausePannel); }},
        {"btnMainMenu", [](GameUI& ui) { storeAmmo(); ui.panels.pausePannel->hide(); leaveMatch(); }},
        {"btnRestart", [](GameUI&) { G::isRTCContoller = false; leaveMatch(); }},
        {"btnNext", [](GameUI&) { leaveMatch(); }, true},
        {"btnHelp", [](GameUI& ui) { showHelp(*ui.panels.helpPannel, true); }},
        {"btnGotIt", [](GameUI& ui) { showHelp(*ui.panels.helpPannel, false); }},
        {"btnGunShop", [](GameUI& ui) { ui.panels.GunShopPannel->show(); ui.openGunShop(); }},
        {"btnInGamePannel", [](GameUI& ui) { openPanel(*ui.panels.gameplayStore, 0); }, true},
        {"btnCloseStore", [](GameUI& ui) { closePanel(*ui.panels.gameplayStore); }, true},
        {"btnAmmoStorePannel", [](GameUI& ui) { openPanel(*ui.panels.AmmoStorePanel, kCrawl); }, true},
        {"btnCancel", [](GameUI& ui) { ui.closeAmmoOut(); }},
        {"btnAchivementBtn", [](GameUI& ui) { openPanel(*ui.panels.AchivementPannel, 0); }, true},
        {"btnAchivementClose", [](GameUI& ui) { closePanel(*ui.panels.AchivementPannel); }, true},
        {"btnChangeMusic", [](GameUI&) { SoundManger::instance->MusicChange(); }},
        {"btnChangeMusicOff", [](GameUI&) { SoundManger::instance->MusicOff(); }},
        {"btnToturail", [](GameUI& ui) { Data::Instance().SetToutial(1); ui.toturailImg->hide(); }},
        {"btnWatchVideo", [](GameUI& ui) { AdsManager::Instance->Rewarded(Callback<>(ui, [&] { ui.grantAmmo(); })); }},
        {"btnWatchVideoCash", [](GameUI& ui) { AdsManager::Instance->Rewarded(Callback<>(ui, [&] { ui.grantCash(); })); }},
    };
    // clang-format on
    const auto* button = std::ranges::find(kButtons, name, &Button::name);
    // A name is matched whole and with its case.
    if (button == std::end(kButtons)) return;
    button->run(*this);
    if (button->clicks) SoundManger::instance->BtnClickSound();
}

void GameUI::OnAimButton() {
    G::isAim = !G::isAim;
}

void GameUI::openAmmoOut() {
    openPanel(*panels.AmmoOutPannel, kCrawl);
    // With |= a second opening, which finds the crosshair already hidden, does not forget that it
    // is owed back.
    crosshairPutAway_ |= pointCanvas->isActive();
    pointCanvas->hide();
}

void GameUI::closeAmmoOut() {
    closePanel(*panels.AmmoOutPannel);
    // Shown only if the panel took it away. The debt is cleared at once, so a further close does
    // not bring back a crosshair that something else has hidden.
    if (std::exchange(crosshairPutAway_, false)) pointCanvas->show();
}

void GameUI::grantAmmo() {
    G::ammoCount += 30;
    congratulate("YOU HAVE SUCCESSFULLY COLLECTED 30 AMMO");
    closeAmmoOut();
    AdsManager::Instance->RewardedEvent("Coin");
}

void GameUI::grantCash() {
    Data::Instance().SetCoins(1000);
    congratulate("YOU HAVE SUCCESSFULLY COLLECTED 1000 COINS");
    time::setScale(1);
    AdsManager::Instance->RewardedEvent("Coin");
}

void GameUI::congratulate(std::string_view text, Callback<bool> then) {
    Message->Show("CONGRATULATION", text, {}, "CLAIM", std::move(then), false);
}

}  // namespace umber
