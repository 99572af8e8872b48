#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace umber {

class WeaponController;
namespace ui {
class Label;
class Picture;
class TouchLayout;
}  // namespace ui

/// The gun shop of a shopping point: five guns and three ammunition packs on a turning display.
class Store : public Component {
public:
    static constexpr int kFirstPack = 5;

    std::vector<Ref<Object>> Items;
    std::vector<std::string> ItemName;
    std::vector<int> price;
    std::vector<Pose> ItemsPos;  ///< Each model's rest pose.
    std::vector<ui::Sprite> sprit_Detail;
    int index = 0;
    Ref<Object> BtnNext, BtnPrevious, errorPannel, buyButton, pricePannel;
    Ref<ui::Label> totalCoins, priceText, item_name, ammo;
    Ref<ui::Picture> imageDetail;
    float frontGunrange = 10;
    Ref<Object> targetPos;
    Ref<Object> MainCamera, weaponCamera, weaponMenu, MainControl;
    Ref<ui::TouchLayout> touchControl;
    std::vector<int> purcaseItemindexList;
    Ref<WeaponController> weaponController;
    std::vector<int> purchasedItemList;
    Ref<Object> WatchVideoPannel, gunStor;

    void GunsResetPostion();
    void nextButton();
    void PreviousButton();
    void Buy();
    void CancelBtn();
    void WatchVideo();
    void Close();

private:
    void onEnable() override;
    void onStart() override;
    void onFrame() override;
    void browse(int step);
    void restPoses() const;
    void showOffer();
    static bool contains(const std::vector<int>& list, int id) { return std::ranges::find(list, id) != list.end(); }
};

/// One ammunition offer, for coins or for a video.
class AmmoItem;
class AmmoStore : public Component {
public:
    enum class Type { Ammo, Video };
    struct Data {
        std::string Name;
        int index = 0;
        int defaultPrice = 0;
        int reward = 0;
        Type typeOfReward = Type::Ammo;
        Ref<Object> cashStore;  ///< Shown when the coins are short; it lies outside the store, which closes.
    };

    Ref<Object> highlighter;

    void OnExitButtonClick();
    void OnBackButtonClick();

private:
    void onEnable() override;
};

class AmmoItem : public Component {
public:
    Ref<ui::Label> NameText, priceText, rewardText;
    std::optional<AmmoStore::Data> myData;

    void Buy();

private:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void closeStore() const;
    void showMissionComplete();
};

/// The pause store of the match: ammunition packs and health for coins.
class GamePlayStore : public Component {
public:
    static constexpr int kRefillPrice = 50;

    int money = 0;
    std::vector<int> priceItem, itemStrength;
    std::vector<Ref<ui::Label>> priceText, strenthTextList;
    Ref<Object> notEnoghMoneyPannel, gameplayStore, mainPannel, playerHeatlhNofiy, purchaseMsg;
    Ref<ui::Label> ammoText, moneyText;

    void itemBtnClick(int item);
    void HealthitemBtnClick(std::string_view name);
    void BtnClick(std::string_view name);

private:
    void onWake() override;
    void onStart() override;
    void onEnable() override;
    void onAppFocus(bool focused) override;
    void showFigures() const;
};

}  // namespace umber
