#include "game/world/modes/end_screens.h"

#include "engine/math/number_text.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/graphics.h"
#include "game/core/flow/scene_handler.h"
#include "game/core/host/game_controller.h"
#include "game/core/host/mode.h"
#include "game/core/menu/canvas_manager.h"
#include "game/core/profile/data.h"
#include "game/core/profile/stats_manager.h"
#include "game/player/camera/player_camera.h"
#include "game/player/health/health_controller.h"
#include "game/player/hud/game_ui.h"
#include "game/player/hud/video_reward.h"
#include "game/services/ads_manager.h"
#include "game/services/app_rating.h"
#include "game/world/modes/spectate_ui.h"

namespace umber {
namespace {

constexpr int kScoreboardTime = 5;  ///< Seconds.

void write(const Object& row, int cell, std::string_view text) {
    row.child(cell).require<ui::Label>().setText(text);
}

void showFlag(const Object& row, const Info& info) {
    row.child(1).require<ui::Picture>().sprite = info.flag;
}

}  // namespace

void openMenuOnModes() {
    StatsManager::Instance->menuStart = int(CanvasManager::ScreenType::Mode);
}

void returnToMenu() {
    time::setScale(1);
    Bramoli::SceneHandler::Instance->LoadLevel("Mainmenu", 0);
}

int EndScreen::rankPlayer() {
    GameController& host = *GameController::Instance;
    const InfoPtr& player = StatsManager::Instance->playerInfo;
    if (std::ranges::find(host.Info_AI, player) == host.Info_AI.end()) host.Info_AI.push_back(player);
    host.SortListByKill();
    return host.GetRankBuyKill(player->name);
}

void EndScreen::reward(int cash, int xp, Ref<ui::Label> cashShown, Ref<ui::Label> xpShown) {
    if (std::exchange(paid_, true)) return;
    cash_ = cash;
    xp_ = xp;
    cashShown_ = cashShown;
    xpShown_ = xpShown;
    pay();
    Next->clicked.subscribe(*this, &EndScreen::OnNextClick);
    WatchVideo->clicked.subscribe(*this, &EndScreen::OnWatchVideoClick);
}

void EndScreen::pay() const {
    Data::Instance().SetCoins(cash_);
    StatsManager::AddXp(xp_);
}

void EndScreen::OnWatchVideoClick() {
    collectAfterVideo({*this, &EndScreen::collectDouble});
}

void EndScreen::collectDouble() {
    if (std::exchange(doubled_, true)) return;
    pay();
    // The amounts shown are what he now has from the match: after the video they went on reading the single pay.
    if (cashShown_) cashShown_->setText(std::to_string(cash_ * 2));
    if (xpShown_) xpShown_->setText(std::to_string(xp_ * 2));
    WatchVideo->object().hide();
    AdsManager::Instance->RewardedEvent("DoubleReward");
}

void EndScreen::OnNextClick() {
    returnToMenu();
    object().hide();
}

void GameEnd::onEnable() {
    Show(GameController::Instance->IsGameWin);
    AdsManager::Instance->DesignEvent("End");
}

void GameEnd::Show(bool win) {
    object().show();
    isWin = win;
    stopRoutines();
    startRoutine(sequence());
}

void GameEnd::fill() {
    title->setText(isWin ? "CHAMPION" : "ELIMINATED");
    const int place = rankPlayer();
    currentRank->setText("#" + std::to_string(place));
    const auto& board = GameController::Instance->Info_AI;
    maxPlayers->setText("/" + std::to_string(board.size()));
    std::size_t shown = 0;
    for (const Ref<Object>& row : {first, second, third}) {
        row->setActive(shown < board.size());
        if (shown < board.size()) SetInfo(*row, *board[shown++]);
    }

    const Info& player = *StatsManager::Instance->playerInfo;
    const int kills = player.Kill, coins = kills * 20 + 50, xp = kills * 5 + 10;
    if (playerRow)
        playerRow->ShowDetail({.flag = player.flag,
                               .name = player.name,
                               .status = isWin ? "LAST ONE STANDING" : "KNOCKED OUT",
                               .kill = kills,
                               .rank = place,
                               .score = xp});
    matchXps->setText(std::to_string(xp));
    matchCoins->setText(std::to_string(coins));
    playerLevel->setText(std::to_string(StatsManager::Level()));
    reward(coins, xp, matchCoins, matchXps);
}

void GameEnd::SetInfo(const Object& view, const Info& info) {
    write(view, 0, info.name);
    showFlag(view, info);
    write(view, 2, std::to_string(info.Kill));
}

Routine GameEnd::sequence() {
    fill();
    titleView->show();
    for (const Ref<Object>& later : {scoreView, rankView, rewardView}) later->hide();
    Next->object().hide();
    WatchVideo->object().hide();
    co_await seconds(1);

    rankView->show();
    co_await seconds(1);

    scoreView->show();
    titleView->hide();
    tempTime = time::now();
    while (!IsTimeEnd()) co_await nextFrame();

    scoreView->hide();
    rewardView->show();
    titleView->show();
    Next->object().show();
    WatchVideo->object().setActive(!isDoubled());
    if (AppRating::Instance) AppRating::Instance->OnTimeReview(&object());
    time::setScale(0);
}

bool GameEnd::IsTimeEnd() {
    const float currentTime = time::now() - tempTime;
    waitTime->setText(numberText(kScoreboardTime - currentTime));
    return currentTime >= kScoreboardTime;
}

void GameEndPlayer::ShowDetail(const Detail& detail) {
    Flag->sprite = detail.flag;
    Name->setText(detail.name);
    titleName->setText(detail.name);
    Kill->setText(numberText(detail.kill, 2));
    Rank->setText(numberText(detail.rank, 2));
    Score->setText(numberText(detail.score, 2));
    Status->setText(detail.status);
    titleNo->setText("# " + numberText(detail.rank, 2));
}

void TeamEndScreen::ShowKill(int enemy, int player) {
    enemyTeam->setText("ENEMY:");
    playerTeam->setText("YOU:");
    GameUI::Instance->ShowKill(enemy, player, true);
}

void TeamEndScreen::OnMatchEnd() {
    if (std::exchange(isEnd, true)) return;
    GameController& host = *GameController::Instance;
    // Down and waiting to come back, he watched a bot, whom the end takes away with the rest of the mode: the panel
    // stood over the empty spot where that one had been. He comes back now instead, to be seen behind it.
    SpectateUI* spectate = GameUI::Instance->spectateUI.get();
    if (host.IsSpectate && spectate && spectate->isReset) spectate->ResetPlayer();
    // Felled in the second and a half before his death reaches the mode, he lay dead under the panel, and the death
    // would still come to the mode, after its end. He comes back as one who waits to come back does.
    auto* health = host.MainPlayer ? host.MainPlayer->get<HealthController>() : nullptr;
    if (!host.IsSpectate && spectate && health && health->isDead && host.gameMode == GameMode::DeathMatch) {
        health->cancelCall("GameOverDalayCall");
        spectate->ResetPlayer();
    }
    const Mode& mode = *host.currentMode;
    mode.object().hide();
    GameUI::Instance->putPlayAway();
    // The world stops behind the panel, so the last frame of the fight is what stays: a camera pulled in by someone
    // now gone, or turned down to a body, would leave only his feet in view.
    // The panel fills the top half of the picture: from a little further off, looking at a point over his head, he
    // stands whole in the lower half, where at the usual framing the panel hid his head.
    constexpr float kFartherAtRest = 1.4f;  ///< Times the preset's distance.
    constexpr float kLookOverHim = 0.7f;    ///< Metres.
    if (PlayerCamera::Instance) PlayerCamera::Instance->FrameAtRest(kFartherAtRest, kLookOverHim);
    endPanel->show();
    scoreBoard->show();
    rewardPanel->hide();

    const int kills = StatsManager::Instance->playerInfo->Kill, cash = kills * 10;
    team1Score->setText(numberText(mode.Count1, 2));
    team2Score->setText(numberText(mode.Count2, 2));
    xpReward->setText(std::to_string(kills));
    playerRank->setText(std::to_string(rankPlayer()));
    cashReward->setText(std::to_string(cash));
    reward(cash, kills, cashReward, xpReward);
    fillRows();
    startRoutine(OnRewardScreen());
}

void TeamEndScreen::fillRows() {
    // Rows with nobody to show are left out: alone in the arena, he stood over four empty plates of his side.
    for (const auto* rows : {&team1List, &team2List})
        for (const Ref<Object>& row : *rows) row->hide();
    std::size_t ours = 0, theirs = 0;
    for (const InfoPtr& entry : GameController::Instance->Info_AI) {
        const bool isOurs = entry->team == Team::Player && ours < team1List.size();
        const auto& rows = isOurs ? team1List : team2List;
        std::size_t& filled = isOurs ? ours : theirs;
        if (filled == rows.size()) continue;
        Object& row = *rows[filled++];
        SetInfo("#" + std::to_string(filled), row, *entry);
        row.show();
    }
}

void TeamEndScreen::SetInfo(std::string_view Rank, const Object& view, const Info& info) {
    write(view, 0, Rank);
    showFlag(view, info);
    write(view, 2, info.name);
    write(view, 3, std::to_string(info.Kill));
}

Routine TeamEndScreen::OnRewardScreen() {
    time::setScale(0);
    for (int left = kScoreboardTime - 1; left >= 0; --left) {
        scoreboardWait->setText(std::to_string(left));
        co_await realSeconds(1);
    }
    scoreBoard->hide();
    rewardPanel->show();
}

}  // namespace umber
