/*
 * Runs the main menu: which screen is up, the mode tiles, and the buttons for rewards, rating and
 * links. ShowScreen is the one place that changes currentScreen, which OnBack reads to decide
 * where to go. The chosen tile is kept in GlobalConstant::Mode, shared with the match. Starting a
 * mode first loads its map through SceneHandler, and the announcement that follows swaps the menu
 * for the gameplay scene.
 */
#include "game/core/menu/canvas_manager.h"

#include "backends/deployment.h"
#include "engine/device/device.h"
#include "engine/ui/graphics.h"
#include "game/core/flow/scene_handler.h"
#include "game/core/profile/stats_manager.h"
#include "game/core/settings/settings.h"
#include "game/core/state/global_constant.h"
#include "game/core/widgets/message_box.h"
#include "game/services/ads_manager.h"
#include "game/services/app_rating.h"
#include "game/services/links.h"
#include "game/services/prompts/prompts.h"

namespace umber {
namespace {

constexpr float kFadePerSecond = 3;
// The message in OnVideoReward spells this amount out, so the two must change together.
constexpr int kVideoCash = 500;

}  // namespace

void CanvasManager::onStart() {
    Instance = this;
    Settings::Apply();
    StatsManager::cashChanged.subscribe(*this, &CanvasManager::ShowCash);
    StatsManager::SetCash(StatsManager::Cash());

    if (AdsManager::Instance) {
        AdsManager::Instance->DesignEvent("Menu");
        // The answer arrives through a callback, and only a missing connection slows time and
        // brings up the dialog.
        AdsManager::Instance->InternetConnection({*this, [this](bool online) {
                                                      if (online) return;
                                                      time::setScale(InternetDialog::kFrozenScale);
                                                      internet->show();
                                                  }});
    }

    // menuStart holds a ScreenType as a number; GameController sets it to 0 when a match starts.
    ScreenType(StatsManager::Instance->menuStart) == ScreenType::Mode ? OnMode() : OnMain();
    layOutTiles();
}

void CanvasManager::ShowCash(int amount) {
    cash->setText(std::to_string(amount));
}

void CanvasManager::ShowScreen(ScreenType type, bool overlap) {
    currentScreen = type;
    for (const Screen& screen : screens) {
        // With overlap the other screens stay up beneath the new one; without it they vanish at
        // once while the new one fades in.
        if (screen.Type == type)
            startRoutine(fadeIn(screen.panel));
        else if (!overlap)
            screen.panel->object().hide();
    }
}

Routine CanvasManager::fadeIn(Ref<ui::Group> panel) {
    panel->object().show();
    for (float fade = 0; fade < 1;) {
        // A fade takes about a third of a second. Unscaled time keeps it going while the
        // connection dialog holds the time scale down.
        fade += kFadePerSecond * time::unscaledDelta();
        panel->opacity = clamp01(fade);
        co_await endOfFrame();
    }
}

void CanvasManager::OnMain() {
    ShowScreen(ScreenType::Main);
    returnedToMain();
}

void CanvasManager::OnExitClick(bool quit) {
    quit ? device::quit() : OnMain();
}

void CanvasManager::OnBack() {
    switch (currentScreen) {
        case ScreenType::Main: return OnExit();
        case ScreenType::Mode: return OnInventory();
        // Going back is ignored here, since the scene change under way would carry on regardless.
        case ScreenType::Loading: return;
        default: return OnMain();
    }
}

void CanvasManager::layOutTiles() {
    for (int tile = 0; tile < std::ssize(modes); ++tile) {
        const bool selected = tile == GlobalConstant::Mode;
        modes[tile]->child(0).setActive(selected);
        ui::tweenSize(modes[tile]->require<ui::Element>(), selected ? kSelectedTileSize : kTileSize,
                      {.duration = 0.2f});
    }
}

void CanvasManager::OnModeClick(int tile) {
    // The first tap selects and the second starts: with mode 1 chosen, tapping 3 stores 3 and
    // redraws the tiles, and tapping 3 again finds it unchanged and goes on.
    if (std::exchange(GlobalConstant::Mode, tile) != tile) return layOutTiles();
    // Tile 4 is played as mode 2; mapIdOf gives map 2 for either number.
    if (tile == 4) GlobalConstant::Mode = 2;
    startMode();
}

int CanvasManager::mapIdOf(int mode) {
    // The result indexes SceneHandler's mapsName through at(), so that list needs at least three
    // names.
    if (mode == 1 || mode == 3) return 1;
    return mode == 2 || mode == 4 ? 2 : 0;
}

void CanvasManager::startMode() {
    Bramoli::SceneHandler& handler = *Bramoli::SceneHandler::Instance;
    // Subscribed before LoadMap, because a map already on the handler's list is announced from
    // within that call, and a later listener would miss it.
    handler.OnLoadLevel.subscribe(*this, [&handler] { handler.LoadLevel("Mainmenu", "Gameplay", 0.2f); });
    handler.LoadMap(mapIdOf(GlobalConstant::Mode));
    ShowScreen(ScreenType::Loading);
}

void CanvasManager::OnVideoReward() {
    // The cash is added inside the callback, so asking for the video pays nothing by itself.
    AdsManager::Instance->Rewarded(Callback<>(*this, [this] {
        Message->Show("CONGRATULATION", "COLLECT 500 CASH YOUR VIDEO REWARD", nullptr, "COLLECT", {}, false);
        StatsManager::AddCash(kVideoCash);
        AdsManager::Instance->RewardedEvent("Bonus");
    }));
}

void CanvasManager::OnRateUs() {
    AppRating::Instance->RateAndReview();
}
void CanvasManager::OnMoreGames() {
    links::open(deployment().developerUrl);
}

void CanvasManager::OnPrivacyPolicy() {
    Message->Show("PRIVACY", "CLICK ON LINK AND READ GAME PRIVACY POLICY", "LINK",
                  {*this, [](bool yes) {
                       // Closing the message with any other answer leaves the player in the menu.
                       if (yes) links::open(deployment().privacyPolicyUrl);
                   }});
}

}  // namespace umber
