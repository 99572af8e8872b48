#include "game/player/health/going_to_die.h"

#include <fmt/core.h>

#include "engine/math/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/graphics.h"
#include "game/core/host/game_controller.h"
#include "game/core/profile/stats_manager.h"
#include "game/core/widgets/message_box.h"
#include "game/player/camera/player_camera.h"
#include "game/player/health/health_controller.h"
#include "game/player/hud/game_ui.h"
#include "game/services/ads_manager.h"

namespace umber {
namespace {

HealthController& playerHealth() {
    return GameController::Instance->MainPlayer->require<HealthController>();
}

}  // namespace

namespace Velmora {

// A dead man's stick, trigger and packs showed dimmed through the panel's shade, as they did under the game over,
// and the pause button, which the shade covers; they come back with him.
void GoingToDie::onEnable() {
    GameUI::Instance->putPlayAway();
    const int packs = StatsManager::RevivePack();
    const bool hasPack = packs > 0;
    watchVideo->object().setActive(!hasPack);
    reviveBtn->object().setActive(hasPack);
    Event<>& clicked = (hasPack ? reviveBtn : watchVideo)->clicked;
    clicked.clear();
    clicked.subscribe(*this, hasPack ? &GoingToDie::OnReviveButtonClick : &GoingToDie::OnWatchVideo);
    descriptionText->setText(
        hasPack ? fmt::format("Click on revive button before time ends. {} Revive Pack Available ", packs)
                : "Click on watch video button before time ends.");
    IsRevived = false;
    startRoutine(Counter());
    AdsManager::Instance->DesignEvent("GotoRevive");
}

Routine GoingToDie::Counter() {
    tempTime = time::now();
    IsWatchVideo = false;
    while (!IsTimeEnd() && !IsWatchVideo) co_await nextFrame();
    if (!IsWatchVideo) GameOver();
}

bool GoingToDie::IsTimeEnd() {
    const float left = EndTime - (time::now() - tempTime);
    Timer->setText(numberText(left));
    timeLeft->setFill(left / EndTime);
    return left <= 0;
}

void GoingToDie::GameOver() {
    stopRoutines();
    playerHealth().OnFinalDeath();
    object().hide();
}

void GoingToDie::OnReviveButtonClick() {
    if (std::exchange(IsRevived, true)) return;
    StatsManager::SetRevivePack(StatsManager::RevivePack() - 1);
    ResetPlayer();
}

void GoingToDie::ResetPlayer() {
    IsWatchVideo = true;
    playerHealth().RecoverPlayer();
    // The set that was up when he fell: the modes and the dive switch sets of their own, which the host never
    // hears of, and a royale player revived on the ground was given the aeroplane's.
    const MainControls control = GameUI::Instance->playControl();
    GameUI::Instance->MyControlUI(control);
    // On his feet, the view, which looked down on where he lay and went on looking down on the grass at his feet, is
    // put behind him at once.
    if (control == MainControls::Player) PlayerCamera::Instance->FrameAtRest();
    object().hide();
}

void GoingToDie::OnWatchVideo() {
    afterVideo(&GoingToDie::ResetPlayer);
}

void GoingToDie::GetRevivePack() {
    afterVideo(&GoingToDie::collectPacks);
}

void GoingToDie::collectPacks() {
    StatsManager::SetRevivePack(StatsManager::RevivePack() + 2);
    OnReviveButtonClick();
}

void GoingToDie::afterVideo(void (GoingToDie::*reward)()) {
    const auto collect = [this, reward](bool) {
        (this->*reward)();
        AdsManager::Instance->RewardedEvent("Revive");
    };
    AdsManager::Instance->Rewarded(Callback<>(*this, [this, collect] {
        IsWatchVideo = true;
        GameUI::Instance->Message->Show("CONGRATULATION", "COLLECT YOUR VIDEO REWARD", {}, "COLLECT", {*this, collect},
                                        false);
    }));
}

}  // namespace Velmora
}  // namespace umber
