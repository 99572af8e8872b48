#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace umber {

class MessageBox;
namespace ui {
class Label;
}

/// One offer of the pack store: a video for cash, rounds, or one pack of each kind.
class InAppItem : public Component {
public:
    enum class Type { Cash, Ammo, Health };
    static constexpr int kCash = 500;
    static constexpr int kAmmo = 100;

    Type typeOfReward = Type::Cash;

    /// The menu's dialog, else the HUD's.
    MessageBox* temp() const;
    void Buy();
};

/// The pack store, in the menu and in the match.
class InAppStore : public Component {
public:
    void OnBackButtonClick();
    void OnExitButtonClick();
};

/// Four offers that each pay once enough videos have been watched toward them.
class WatchVideoStore : public Component {
public:
    static inline Ref<WatchVideoStore> Instance;
    static constexpr int kOffers = 4;

    std::array<int, kOffers> numberOfvideo{};
    std::array<int, kOffers> reward{};
    std::vector<Ref<ui::Label>> watchvideoCount, TotalWatchVideoText, rewardText;
    Ref<ui::Label> money;
    Ref<Object> videoStore, mainPannel, erroPanel, gunStore;

    void BtnClick(std::string_view name);
    void WatchVideoBtn();
    void Watch1Success() { watched(1); }
    void Watch2Success() { watched(2); }
    void Watch3Success() { watched(3); }
    void Watch4Success() { watched(4); }
    /// Plays a video toward offer `offer`, 1..4, when online; what its button does.
    void watchFor(int offer);

    /// The stored counter of offer 1..4.
    static int counter(int offer);

private:
    void onWake() override { Instance = this; }
    void onStart() override;
    void watched(int offer);
    void showMoney() const;
    void whenOnline(int offer, bool thenWatch);
};

/// Counts a reward up in instalments, with a coin for each, then credits it.
class MoneyCounterAdd : public Component {
public:
    int numOfiteration = 1;
    float rate = 0.1f;  ///< Seconds between instalments.
    Ref<AudioSource> coinsSource;
    Ref<ui::Label> rewradMoneyText;
    int tempMoney = 0;
    Template moneyitem;
    Ref<Object> moneyItemPos, moneyItemParent;
    std::vector<Ref<Object>> button;
    /// Off when the reward has been paid already and the count only shows it.
    bool credit = true;

    Routine AddCoins(int moneyAdd);
};

}  // namespace umber
