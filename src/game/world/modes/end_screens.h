#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "game/core/state/combat_records.h"

namespace umber {

namespace ui {
class Button;
class Label;
class Picture;
}  // namespace ui

/// Has the main menu open on the choice of modes.
void openMenuOnModes();
/// Lets time run again and loads the main menu.
void returnToMenu();

/// What the screens at the end of a match share: the pay, the video that doubles it, and the way back to the menu.
class EndScreen : public Component {
public:
    Ref<ui::Button> Next;
    Ref<ui::Button> WatchVideo;

    /// Pays the reward once more, and takes its own button away.
    void OnWatchVideoClick();
    virtual void OnNextClick();

protected:
    /// Puts the player on the scoreboard and sorts it. Returns his place.
    static int rankPlayer();
    /// Pays once, however often the screen is shown, and binds the buttons. The labels that show the two are told
    /// of the video's doubling.
    void reward(int cash, int xp, Ref<ui::Label> cashShown, Ref<ui::Label> xpShown);
    bool isDoubled() const { return doubled_; }

private:
    void pay() const;
    void collectDouble();

    int cash_ = 0, xp_ = 0;
    Ref<ui::Label> cashShown_, xpShown_;
    bool paid_ = false, doubled_ = false;
};

class GameEndPlayer;

/// The end of a battle royale: the title, the place, the top three and the rewards, one after another.
class GameEnd : public EndScreen {
public:
    Ref<GameEndPlayer> playerRow;  ///< The player's own line under the top three.
    Ref<Object> titleView, rankView, scoreView, rewardView;
    Ref<ui::Label> title, currentRank, maxPlayers, matchXps, matchCoins, playerLevel, waitTime;
    Ref<Object> first, second, third;  ///< The children of each are the name, the flag and the kills.
    bool isWin = false;

    void Show(bool win);
    static void SetInfo(const Object& view, const Info& info);

private:
    void onEnable() override;
    Routine sequence();
    void fill();
    /// Also updates the countdown.
    bool IsTimeEnd();

    float tempTime = 0;  ///< When the top three came up.
};

/// A result row that fills itself.
class GameEndPlayer : public Component {
public:
    struct Detail {
        ui::Sprite flag;
        std::string name, status;
        int kill = 0, rank = 0, score = 0;
    };

    Ref<ui::Picture> Flag;
    Ref<ui::Label> Name, Kill, Rank, Score, Status, titleName, titleNo;

    void ShowDetail(const Detail& detail);
};

/// The score counters of a match between two sides, and its end: the scoreboard, then the rewards.
class TeamEndScreen : public EndScreen {
public:
    Ref<ui::Label> enemyTeam, playerTeam;  ///< The words beside the HUD's counters.
    Ref<ui::Label> scoreboardWait;
    bool isEnd = false;
    Ref<Object> endPanel, scoreBoard, rewardPanel;
    Ref<ui::Label> team1Score, team2Score, xpReward, cashReward, playerRank;
    /// The player's side and the enemy's. The children of a row are the rank, the flag, the name and the kills.
    std::vector<Ref<Object>> team1List, team2List;

    void ShowKill(int enemy, int player);
    void OnMatchEnd();
    static void SetInfo(std::string_view Rank, const Object& view, const Info& info);

private:
    void fillRows();
    Routine OnRewardScreen();
};

class DeathMatchUI : public TeamEndScreen {
public:
    static inline Ref<DeathMatchUI> Instance;

private:
    void onWake() override { Instance = this; }
};

/// A team end screen from which the menu opens on the choice of modes.
template <class Self>
class ModeEndScreen : public TeamEndScreen {
public:
    static inline Ref<Self> Instance;

    void OnNextClick() override {
        openMenuOnModes();
        TeamEndScreen::OnNextClick();
    }

private:
    void onWake() override { Instance = static_cast<Self*>(this); }
};

class ShootingArenaUI : public ModeEndScreen<ShootingArenaUI> {};
class ZombiesWorldUI : public ModeEndScreen<ZombiesWorldUI> {};

}  // namespace umber
