/*
 * Pays the player for watching videos. InAppItem rewards a single finished video directly, while
 * WatchVideoStore keeps a stored counter for each offer and pays when its target is reached. There
 * a request goes from watchFor through an online check to the video, and only a granted video
 * reaches watched(). Offers are numbered 1 to 4, but their arrays and labels are indexed from 0.
 * MoneyCounterAdd is a routine that counts an amount up on screen and can credit it at the end.
 */
#include "game/shop/video_stores.h"

#include "engine/ui/graphics.h"
#include "game/core/menu/canvas_manager.h"
#include "game/core/profile/data.h"
#include "game/core/profile/stats_manager.h"
#include "game/core/state/global_constant.h"
#include "game/core/widgets/message_box.h"
#include "game/player/hud/game_ui.h"
#include "game/services/ads_manager.h"
#include "game/shop/shop_common.h"

namespace umber {
namespace {

void setCounter(int offer, int count) {
    Data& data = Data::Instance();
    // Must match the cases in WatchVideoStore::counter, or an offer would read one counter and
    // write another.
    switch (offer) {
        case 1: return data.SetWatchVideo1(count);
        case 2: return data.SetWatchVideo2(count);
        case 3: return data.SetWatchVideo3(count);
        default: return data.SetWatchVideo4(count);
    }
}

void setText(const std::vector<Ref<ui::Label>>& labels, std::size_t index, const std::string& text) {
    // A label list may be shorter than the offers or have empty entries; those are skipped.
    if (index < labels.size() && labels[index]) labels[index]->setText(text);
}

}  // namespace

MessageBox* InAppItem::temp() const {
    return shop::dialog();
}

void InAppItem::Buy() {
    AdsManager::Instance->Rewarded(Callback<bool>(*this, [this](bool watched) {
        // Nothing is given until the callback reports a watched video.
        if (!watched) return;
        switch (typeOfReward) {
            case Type::Cash: StatsManager::AddCash(kCash); break;
            case Type::Ammo: shop::addAmmo(kAmmo); break;
            case Type::Health:
                StatsManager::SetHealthPack(StatsManager::HealthPack() + 1);
                StatsManager::SetShieldPack(StatsManager::ShieldPack() + 1);
                StatsManager::SetEnergyPack(StatsManager::EnergyPack() + 1);
                break;
        }
        // The reward has been given by now, so having no dialog costs only the message.
        if (MessageBox* box = temp())
            box->Show("CONGRATULATION", "COLLECT CASH YOUR VIDEO REWARD", nullptr, "COLLECT", {}, false);
        shop::rewardEvent("Store");
    }));
}

void InAppStore::OnBackButtonClick() {
    if (CanvasManager::Instance) CanvasManager::Instance->OnMain();
}

void InAppStore::OnExitButtonClick() {
    // Time runs again whether or not there is a HUD to tell.
    time::setScale(1);
    if (GameUI::Instance) GameUI::Instance->btnClick("btnCloseStore");
    object().hide();
}

int WatchVideoStore::counter(int offer) {
    const Data& data = Data::Instance();
    switch (offer) {
        case 1: return data.GetWatchVideo1();
        case 2: return data.GetWatchVideo2();
        case 3: return data.GetWatchVideo3();
        default: return data.GetWatchVideo4();
    }
}

void WatchVideoStore::onStart() {
    for (std::size_t k = 0; k < kOffers; ++k) {
        setText(watchvideoCount, k, std::to_string(counter(int(k) + 1)));
        setText(TotalWatchVideoText, k, std::to_string(numberOfvideo[k]));
        setText(rewardText, k, "$" + std::to_string(reward[k]));
    }
    // Makes btnCancel lead back to the main panel until something marks the gun store as the way
    // in.
    GlobalConstant::isGunStor = false;
}

void WatchVideoStore::showMoney() const {
    if (money) money->setText(std::to_string(Data::Instance().GetCoins()));
}

void WatchVideoStore::watched(int offer) {
    // The arrays are not range checked, so `offer` has to be 1 to 4.
    const auto k = std::size_t(offer - 1);
    int count = counter(offer) + 1;
    setCounter(offer, count);
    // With a target of 3 and a stored count of 2, this video makes 3: the reward is paid, the
    // stored counter returns to 0 and the label shows 0. Otherwise the new count just stays
    // stored.
    if (count == numberOfvideo[k]) {
        Data::Instance().SetCoins(reward[k]);
        setCounter(offer, count = 0);
    }
    showMoney();
    setText(watchvideoCount, k, std::to_string(count));
}

void WatchVideoStore::whenOnline(int offer, bool thenWatch) {
    // The answer may come after this call has returned, so the offer and the flag are captured by
    // value.
    AdsManager::Instance->InternetConnection(Callback<bool>(*this, [this, offer, thenWatch](bool online) {
        // Offline, just the error panel appears, and the chosen offer and the flags stay as they
        // were.
        if (!online) return shop::setShown(erroPanel.get(), true);
        GlobalConstant::isStoreWatch = false;
        GlobalConstant::watchVideo = offer;
        // Without `thenWatch` the offer is only recorded as the chosen one and no video starts
        // here.
        if (thenWatch)
            AdsManager::Instance->Rewarded(Callback<bool>(*this, [this, offer](bool granted) {
                if (granted) watched(offer);
            }));
    }));
}

void WatchVideoStore::watchFor(int offer) {
    shop::clickSound();
    whenOnline(offer, true);
}

void WatchVideoStore::WatchVideoBtn() {
    AdsManager::Instance->InternetConnection(Callback<bool>(*this, [](bool online) {
        // The opposite of whenOnline, which clears this flag. Being offline changes nothing and
        // shows no panel.
        if (online) GlobalConstant::isStoreWatch = true;
    }));
}

void WatchVideoStore::BtnClick(std::string_view name) {
    if (name == "BtnWatchVideoPannel") {
        showMoney();
        // The time scale and the pause flag are set together here and undone together by
        // btnCancel.
        time::setScale(0);
        GlobalConstant::isPause = true;
        shop::setShown(videoStore.get(), true);
        shop::setShown(mainPannel.get(), false);
    } else if (name.size() == 5 && name.starts_with("watc") && name[4] >= '1' && name[4] <= '4') {
        whenOnline(name[4] - '0', false);
    } else if (name == "btnCancel") {
        // Back to the gun store the game stays paused; only the way back to the main panel sets
        // time running.
        if (GlobalConstant::isGunStor) {
            GlobalConstant::isGunStor = false;
            shop::setShown(videoStore.get(), false);
            shop::setShown(gunStore.get(), true);
        } else {
            GlobalConstant::isPause = false;
            time::setScale(1);
            shop::setShown(videoStore.get(), false);
            shop::setShown(mainPannel.get(), true);
        }
    } else if (name == "btnErrorOk") {
        shop::setShown(erroPanel.get(), false);
    } else {
        // An unknown name leaves before the click sound.
        return;
    }
    shop::clickSound();
}

Routine MoneyCounterAdd::AddCoins(int moneyAdd) {
    // At least one instalment, which also keeps the divisions below from dividing by zero.
    const int count = std::max(1, numOfiteration);
    // 500 in 3 instalments is 166 each with 2 left over: the label shows 166, 332, 498 and, after
    // the loop, 500.
    const int instalment = moneyAdd / count, remainder = moneyAdd % count;
    if (coinsSource) coinsSource->play();
    for (int i = 0; i < count; ++i) {
        // Adds to whatever tempMoney holds, so whoever starts a new count sets it to 0 first, as
        // IntegrationTimedRewards does.
        tempMoney += instalment;
        if (rewradMoneyText) rewradMoneyText->setText(std::to_string(tempMoney));
        if (moneyitem && moneyItemPos && moneyItemParent) {
            Object& coin = instantiate(moneyitem, moneyItemPos->position(), Quat{});
            coin.setParent(moneyItemParent.get());
        }
        co_await seconds(rate);
    }
    tempMoney += remainder;
    if (rewradMoneyText) rewradMoneyText->setText(std::to_string(tempMoney));
    if (coinsSource) coinsSource->stop();
    for (const Ref<Object>& shown : button) shop::setShown(shown.get(), true);
    if (!credit) co_return;
    // The credit comes only after the last instalment, so a count stopped on the way credits
    // nothing.
    GlobalConstant::money += tempMoney;
    Data::Instance().SetCoins(tempMoney);
}

}  // namespace umber
