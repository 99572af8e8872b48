#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/graphics.h"

namespace umber {

/// The classic garage: carousels of vehicles, guns and characters, to buy with coins or with videos, and to equip.
class ObjectSelection : public Component {
public:
    /// One carousel. Its models, prices, highlights and video targets run by item id.
    struct Carousel {
        std::vector<Ref<Object>> mesh;
        std::vector<int> price;
        Ref<Object> scrollView;
        std::vector<Ref<Object>> Glow;
        std::vector<int> targetWatch;
        Ref<ui::Button> leftBtn, rightBtn;
    };
    struct SpriteChnage {
        std::array<Ref<Object>, 3> highlitedBgBtn;  ///< Vehicles, guns, characters.
    };

    static inline Ref<ObjectSelection> Instance;

    SpriteChnage spriteChanger;
    Carousel vehicle, guns, charaters;
    Ref<Object> errorPannel;
    std::vector<int> purchasedGunsList, purchasedCharacterList, purchasedVehicleList;
    bool isVehiclePannel = false, isGunsPannel = false, isCharaterPannel = false;
    int lastGunIndex = 0;
    int buttonIndex = -1;
    Ref<ui::Label> g_priceText;
    Ref<Object> priceMark;  ///< The cash sign before the price; put away when the text says Selected or Unlocked.
    Ref<Object> pricePannel, buyPannel;
    Ref<ui::Label> moneyText;
    Ref<Object> equippedButton;
    Ref<Object> camera;
    Ref<Object> carCameraRot;  ///< The pose from which vehicles are seen.
    Ref<Object> gunCameraPose;  ///< And the guns on their board.
    Pose tempPose;
    Ref<Object> gunsBoard;
    int tempMoney = 0;
    int id = 0;
    int WatchVideoIndex = 0;

    void BtnClick(const std::string& name);
    /// 0 is the next item, anything else the one before.
    void VehicleSelectBtn(int direction);
    void GunSelectBtn(int direction);
    void CharaterSelectBtn(int direction);
    void Buy();
    void Equipped();
    /// Counts one watched video for the item shown.
    void UnlockItem();
    void WatchVideoBtn();
    void BtnWatchVideo();
    void CancelBtn();
    void SelectBtn();
    void BackButton();

private:
    enum class Kind { Vehicle, Gun, Character };

    void onWake() override;
    void onStart() override;
    void onEnable() override;
    void onFrame() override;

    Kind kind() const;
    Carousel& carouselOf(Kind kind);
    std::vector<int> ownedOf(Kind kind) const;
    void setOwnedOf(Kind kind, const std::vector<int>& ids);
    int selectedOf(Kind kind) const;
    void readLists();
    void step(Kind kind, int direction);
    void openTab(Kind kind);
    void showOwned();
    /// The price panel's text, with the cash sign before it only when it is a price.
    void showPriceText(const std::string& text, bool isPrice);
    void clickSound() const;
    void placeCamera(const Pose& pose);
};

}  // namespace umber
