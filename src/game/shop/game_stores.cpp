/*
 * Sells guns, ammunition and health for coins, with a watched video as the other way to pay for
 * some ammunition. Coins are read from and charged to Data, while rounds and health are running
 * values in GlobalConstant. SetCoins takes a change, not a new balance, so charges are negative,
 * and GlobalConstant::money is refreshed after them. In the gun display one index picks the model,
 * name, price and picture, and GunsResetPostion and Close form a pair that swaps the cameras and
 * controls.
 */
#include "game/shop/game_stores.h"

#include "engine/log/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics.h"
#include "engine/ui/touch_kit.h"
#include "game/core/menu/canvas_manager.h"
#include "game/core/profile/data.h"
#include "game/core/state/global_constant.h"
#include "game/core/widgets/message_box.h"
#include "game/player/hud/game_ui.h"
#include "game/player/launchers/weapon_controller.h"
#include "game/services/ads_manager.h"
#include "game/shop/shop_common.h"
#include "game/world/missions/mission_events.h"

namespace umber {
namespace {

using G = GlobalConstant;
constexpr int kTouchZone = 2;
// Indexed by the shop index less Store::kFirstPack: item 5 gives 100 rounds, 6 gives 500 and 7
// gives 1000.
constexpr int kPackRounds[] = {100, 500, 1000};
constexpr int kGunRounds = 50;

int coins() {
    return Data::Instance().GetCoins();
}

void setText(const Ref<ui::Label>& label, const std::string& text) {
    if (label) label->setText(text);
}

void switchZone(const Ref<ui::TouchLayout>& touch, bool on) {
    if (touch) touch->switchZones({kTouchZone}, on);
}

}  // namespace

void Store::onEnable() {
    setText(totalCoins, std::to_string(coins()));
}

void Store::onStart() {
    if (!ItemName.empty()) setText(item_name, ItemName[0]);
    if (imageDetail && !sprit_Detail.empty()) imageDetail->sprite = sprit_Detail[0];
    G::isbuyItem = false;
    purcaseItemindexList = Data::Instance().GetPurchaseGunsList();
    setText(totalCoins, std::to_string(coins()));
}

// Undoes the turning and drifting that onFrame applies to the shown model. The shorter list sets
// the end, so a model without a stored pose is left as it is.
void Store::restPoses() const {
    for (std::size_t i = 0; i < Items.size() && i < ItemsPos.size(); ++i)
        if (Items[i]) Items[i]->setLocalPose(ItemsPos[i].position, ItemsPos[i].rotation);
}

// Reads purchasedItemList as it stands, so callers refresh it from Data first, as GunsResetPostion
// and browse do. Buy adds only indexes below kFirstPack to the list, which keeps packs on sale
// after a purchase.
void Store::showOffer() {
    const bool forSale = !contains(purchasedItemList, index);
    shop::setShown(buyButton.get(), forSale);
    shop::setShown(pricePannel.get(), forSale);
    if (forSale && index < std::ssize(price)) setText(priceText, std::to_string(price[std::size_t(index)]));
    for (int i = 0; i < std::ssize(Items); ++i) shop::setShown(Items[std::size_t(i)].get(), i == index);
}

void Store::GunsResetPostion() {
    // The tag search may come back with the shop's own camera, which is refused: kept as
    // MainCamera, it would be turned on again by Close right after being turned off.
    if (!MainCamera)
        if (Object* camera = findByTag("MainCamera"); camera && camera != weaponCamera.get()) MainCamera = camera;
    shop::setShown(MainCamera.get(), false);
    shop::setShown(MainControl.get(), false);
    shop::setShown(weaponCamera.get(), true);
    purchasedItemList = Data::Instance().GetPurchaseGunsList();
    index = 0;
    // The picture of the item browsed last would otherwise stay up.
    if (imageDetail && !sprit_Detail.empty()) imageDetail->sprite = sprit_Detail[0];
    showOffer();
    restPoses();
}

void Store::browse(int step) {
    const int next = index + step;
    // Stops at both ends instead of wrapping: with 8 items, a step of 1 from index 7 gives 8 and
    // leaves everything as it was, without a click.
    if (next < 0 || next >= std::ssize(Items)) return;
    index = next;
    if (imageDetail && index < std::ssize(sprit_Detail)) imageDetail->sprite = sprit_Detail[std::size_t(index)];
    log::debug("gun shop item {}", index);
    restPoses();
    purchasedItemList = Data::Instance().GetPurchaseGunsList();
    showOffer();
    shop::clickSound();
}

void Store::nextButton() {
    browse(1);
}

void Store::PreviousButton() {
    browse(-1);
}

void Store::onFrame() {
    if (index < std::ssize(Items) && Items[std::size_t(index)]) {
        Object& model = *Items[std::size_t(index)];
        const float delta = time::delta();
        model.setRotation(glm::normalize(glm::angleAxis(glm::radians(20 * delta), Vec3(0, -1, 0)) * model.rotation()));
        // Covers a share of the remaining distance each frame: 0.02 seconds moves the model 10
        // percent of the way. A frame of 0.3 seconds would give 1.5, so the cap at 1 keeps it from
        // passing the target.
        if (targetPos) model.setPosition(lerp(model.position(), targetPos->position(), std::min(1.f, 5 * delta)));
    }
    setText(totalCoins, std::to_string(coins()));
    if (index < std::ssize(ItemName)) setText(item_name, ItemName[std::size_t(index)]);
    setText(ammo, std::to_string(G::ammoCount));
}

// The price is checked before ownership, so an owned gun that costs more than the balance brings
// up the error panel. Nothing is charged until both checks have passed.
void Store::Buy() {
    if (index >= std::ssize(price)) return;
    const int cost = price[std::size_t(index)];
    if (coins() < cost) return shop::setShown(errorPannel.get(), true);
    // Asks Data rather than the cached lists, so the answer does not depend on when those were
    // last refreshed. Packs skip the test because they can be bought repeatedly.
    if (index < kFirstPack && contains(Data::Instance().GetPurchaseGunsList(), index)) return;
    Data::Instance().SetCoins(-cost);
    if (index >= kFirstPack) {
        if (index < kFirstPack + 3) G::ammoCount += kPackRounds[index - kFirstPack];
        if (purcaseItemindexList.empty()) switchZone(touchControl, true);
    } else {
        shop::setShown(buyButton.get(), false);
        shop::setShown(pricePannel.get(), false);
        Data::Instance().SetGuns(index);
        switchZone(touchControl, true);
        std::vector<int> owned = Data::Instance().GetPurchaseGunsList();
        owned.push_back(index);
        Data::Instance().SetPurchaseGunsList(owned);
        purcaseItemindexList = purchasedItemList = owned;
        G::isbuyItem = true;
        // The list cannot be empty here, since the index was appended just above, so front() is
        // valid.
        if (weaponController) {
            weaponController->purchaseWeaponList = owned;
            weaponController->CurrentWeapon = owned.front();
        }
        G::ammoCount += kGunRounds;
    }
    G::money = coins();
    shop::buySound();
    shop::clickSound();
}

void Store::CancelBtn() {
    shop::setShown(errorPannel.get(), false);
    shop::clickSound();
}

void Store::WatchVideo() {
    shop::setShown(WatchVideoPannel.get(), true);
    G::isGunStor = true;
    shop::setShown(gunStor.get(), false);
}

void Store::Close() {
    shop::setShown(weaponCamera.get(), false);
    shop::setShown(MainCamera.get(), true);
    shop::setShown(weaponMenu.get(), false);
    shop::setShown(MainControl.get(), true);
    G::isOnGunShopingPoint = false;
    restPoses();
    shop::clickSound();
}

void AmmoStore::onEnable() {
    shop::setShown(highlighter.get(), G::isAmmoPurchasedAllow);
}

void AmmoStore::OnExitButtonClick() {
    if (GameUI::Instance) GameUI::Instance->btnClick("btnCloseStore");
    object().hide();
}

void AmmoStore::OnBackButtonClick() {
    if (CanvasManager::Instance) CanvasManager::Instance->OnMain();
}

void AmmoItem::onStart() {
    if (!myData) return;
    setText(NameText, myData->Name);
    setText(rewardText, fmt::format("{:02}", myData->reward));
    setText(priceText, std::to_string(myData->defaultPrice));
}

// The object can be enabled many times. The has() test keeps it to one handler per item, and
// onDisable takes that off by the same key.
void AmmoItem::onEnable() {
    if (!DelegatesHandler::MissionCompleted.has(*this))
        DelegatesHandler::MissionCompleted.add(*this, [this] { showMissionComplete(); });
}

void AmmoItem::onDisable() {
    DelegatesHandler::MissionCompleted.remove(*this);
}

void AmmoItem::showMissionComplete() {
    if (GameUI::Instance && GameUI::Instance->panels.MissionCompletePanel)
        GameUI::Instance->panels.MissionCompletePanel->show();
}

// Climbs from the parent upwards and closes the nearest AmmoStore; with none above, nothing
// happens.
void AmmoItem::closeStore() const {
    for (Object* up = object().parent(); up; up = up->parent())
        if (auto* store = up->get<AmmoStore>()) return store->OnExitButtonClick();
}

void AmmoItem::Buy() {
    if (!myData) return;
    if (myData->typeOfReward == AmmoStore::Type::Video) {
        // Copied out so that the callback pays what was offered at the press, even if myData has
        // changed by the time the video ends.
        const int reward = myData->reward;
        AdsManager::Instance->Rewarded(Callback<bool>(*this, [this, reward](bool watched) {
            if (!watched) return;
            if (GameUI::Instance && GameUI::Instance->Message)
                GameUI::Instance->Message->Show("CONGRATULATION", "YOU HAVE SUCCESFULLY COMPLETED VIDEO REWARD",
                                                nullptr, "COLLECT", {}, false);
            G::ammoCount += reward;
            shop::rewardEvent("Ammo");
            closeStore();
        }));
        return;
    }
    if (coins() < myData->defaultPrice) {
        shop::setShown(myData->cashStore.get(), true);
    } else {
        G::ammoCount += myData->reward;
        Data::Instance().SetCoins(-myData->defaultPrice);
        G::money = coins();
        shop::buySound();
        // Only a purchase for coins counts for the mission, and only the first while it is
        // allowed. The flag goes up before the call, so later purchases do not report it again
        // until GamePlayStore::onWake lowers it.
        if (!G::isAmmoPurchased && G::isAmmoPurchasedAllow) {
            G::isAmmoPurchased = true;
            DelegatesHandler::OnMissioncomplete();
        }
    }
    closeStore();
}

void GamePlayStore::onWake() {
    // A mission left half done must not answer a purchase in the next match.
    G::isAmmoPurchasedAllow = G::isAmmoPurchased = false;
}

void GamePlayStore::onStart() {
    money = coins();
    for (std::size_t pack = 0; pack < priceItem.size(); ++pack) {
        if (pack < priceText.size()) setText(priceText[pack], std::to_string(priceItem[pack]));
        if (pack < strenthTextList.size() && pack < itemStrength.size())
            setText(strenthTextList[pack], "Bullet " + std::to_string(itemStrength[pack]));
    }
}

void GamePlayStore::onEnable() {
    showFigures();
}

void GamePlayStore::showFigures() const {
    setText(ammoText, std::to_string(G::ammoCount));
    setText(moneyText, std::to_string(coins()));
}

void GamePlayStore::itemBtnClick(int item) {
    money = coins();
    // A negative item turns into a huge unsigned number, so the upper bound check rejects it too.
    const auto pack = std::size_t(item);
    if (pack >= priceItem.size() || pack >= itemStrength.size()) return;
    if (money < priceItem[pack]) {
        shop::setShown(notEnoghMoneyPannel.get(), true);
    } else {
        Data::Instance().SetCoins(-priceItem[pack]);
        G::ammoCount += itemStrength[pack];
        Data::Instance().SetAmmo(G::ammoCount);
        showFigures();
        G::money = coins();
        shop::setShown(purchaseMsg.get(), true);
        shop::buySound();
    }
    shop::clickSound();
}

// A refill raises health to its level instead of adding to it: at health 30, "Half" gives 50 for
// 900 coins, and at 60 it is refused. Coins are tested first, so a player short of them sees the
// money panel even at full health. An unknown name does nothing.
void GamePlayStore::HealthitemBtnClick(std::string_view name) {
    struct Refill {
        std::string_view name;
        float level;
        int price;
    };
    constexpr Refill kRefills[] = {{"Quater", 25, 500}, {"Half", 50, 900}, {"Full", 100, 1500}};
    const auto* refill = std::ranges::find(kRefills, name, &Refill::name);
    if (refill == std::end(kRefills)) return;
    if (coins() < refill->price) {
        shop::setShown(notEnoghMoneyPannel.get(), true);
    } else if (G::playerHealth < refill->level) {
        Data::Instance().SetCoins(-refill->price);
        G::playerHealth = refill->level;
        showFigures();
        G::money = coins();
        shop::setShown(purchaseMsg.get(), true);
    } else {
        shop::setShown(playerHeatlhNofiy.get(), true);
    }
    shop::clickSound();
}

void GamePlayStore::BtnClick(std::string_view name) {
    // Undoes the steps of btnInGamePannel. Without the time scale going back to 1, the match would
    // stay frozen after the store has closed.
    const auto resume = [this] {
        G::isPause = false;
        time::setScale(1);
        shop::setShown(gameplayStore.get(), false);
        shop::setShown(mainPannel.get(), true);
    };
    if (name == "btnInGamePannel") {
        time::setScale(0);
        G::isPause = true;
        shop::setShown(gameplayStore.get(), true);
        shop::setShown(mainPannel.get(), false);
    } else if (name == "btnCancel") {
        shop::setShown(purchaseMsg.get(), false);
        resume();
    } else if (name == "btnClose") {
        resume();
    } else if (name == "btnHealth") {
        // Health is tested before coins here, the reverse of HealthitemBtnClick, so a player at
        // full health gets the health notice whatever the balance.
        if (G::playerHealth >= 100) {
            shop::setShown(playerHeatlhNofiy.get(), true);
        } else if (coins() < kRefillPrice) {
            shop::setShown(notEnoghMoneyPannel.get(), true);
        } else {
            G::playerHealth = 100;
            Data::Instance().SetCoins(-kRefillPrice);
            G::money = coins();
            showFigures();
            shop::setShown(purchaseMsg.get(), true);
        }
    } else if (name == "btnContinue") {
        shop::setShown(purchaseMsg.get(), false);
    } else if (name == "btnNotNow") {
        shop::setShown(notEnoghMoneyPannel.get(), false);
    } else if (name == "btnOk") {
        shop::setShown(playerHeatlhNofiy.get(), false);
    } else if (name != "btnWatchVideo") {
        // An unlisted name ends here without a sound, while btnWatchVideo goes on to the click and
        // does nothing else.
        return;
    }
    shop::clickSound();
}

// Runs both when focus is lost and when it returns. Store::Buy and AmmoItem::Buy raise only the
// running count, so this is a point where their rounds get saved.
void GamePlayStore::onAppFocus(bool) {
    Data::Instance().SetAmmo(G::ammoCount);
}

}  // namespace umber
