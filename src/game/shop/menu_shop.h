#pragma once

#include "engine/ui/control.h"
#include "engine/ui/sprite.h"

namespace umber {

class Animator;
struct Item;
namespace ui {
class Button;
class Label;
class Picture;
}  // namespace ui

/// Takes 15 % off, rounding the saving down, so that a price below 7 stays as it is.
int discounted(int price);

/// One model on the preview stands.
class ItemModel : public Component {
public:
    /// For a gun, how the preview hero holds it: the number his animator takes as "Hold".
    int hold = 0;

    void OnSet() { object().show(); }
    void OnHide() { object().hide(); }
};

/// The area that turns the preview stand while a finger drags across it.
class InventoryPlayerRotate : public ui::Control {
public:
    Vec2 direction{};  ///< The last movement of the finger, in canvas units.
    bool IsDrag = false;

private:
    void onPress(const ui::Touch& touch) override;
    void onDrag(const ui::Touch& touch) override;
    void onRelease(const ui::Touch& touch) override;
};

/// The 3D preview beside the armoury: the chosen gun in the hero's hands, or a vehicle on its turntable.
class InventoryModel : public Component {
public:
    static inline Ref<InventoryModel> Instance;

    std::vector<Ref<ItemModel>> Weapons, Bikes, Cars, Tanks;
    Ref<Animator> character;
    Ref<Object> weaponParticle, vehicleParticle;
    Ref<ItemModel> currentModel, gunModel;
    bool IsVehicle = true;
    int weaponIndex = 0;
    int groupIndex = 0;  ///< 0 the hero's stand, 1 bikes, 2 cars, 3 tanks, 4 the helicopter.
    Ref<InventoryPlayerRotate> baseRotation;
    Quat startRotation{};

    void ShowWeapon(int id);
    void ShowCar(int id) { showVehicle(Cars, id, 2); }
    void ShowBike(int id) { showVehicle(Bikes, id, 1); }
    void ShowTank(int id) { showVehicle(Tanks, id, 3); }
    void ShowHeli(int id);
    void CurrentCharacter(Animator& animator);
    void DeActiveParticle();
    void SetVehicleParticle();

    /// The stand in use: the hero's, or that of the vehicle shown.
    Object* modelList() const;

private:
    void onWake() override { Instance = this; }
    void onStart() override;
    void onFrame() override;
    void showVehicle(const std::vector<Ref<ItemModel>>& models, int id, int group);
    void switchStand(bool on) const;
    /// The hero takes the grip that suits the gun shown.
    void holdGun() const;
};

/// The armoury: group tabs, the items of a group, their ratings, and buying for cash or a video discount.
class InventoryUI : public Component {
public:
    static inline Ref<InventoryUI> instance;

    Ref<ui::Button> purchaseButton, discountButton, playButton;
    std::vector<Ref<ui::Button>> buttons;  ///< Group tabs; child 0 of each is its highlight.
    std::vector<Ref<ui::Button>> items;    ///< Child 0 the highlight, 1 the icon, 2 the name.
    std::vector<Ref<Object>> stats;        ///< Child 0 the icon, child 1's child 0 the bar, child 2 the name.
    std::vector<ui::Sprite> statsIcons;
    std::vector<std::string> statsIconNames;  ///< The name of each of statsIcons.
    int groupId = 0;
    int itemId = 0;
    const Item* currentItem = nullptr;

    void OnButtonClick(int id);
    void SetGroup(int id);
    void OnItemClick(int id);
    void SetItem();
    void OnPurchase();
    void OnDiscount();
    void OnPlay();

private:
    void onEnable() override;
    void onStart() override;
    void showStats(const Item& item) const;

    bool started_ = false;
};

/// A showcase figure that strikes its pose a while after being asked, and makes the others stop theirs.
class ItemsAnimatorController : public Component {
public:
    Ref<Animator> anim;
    std::vector<Ref<Animator>> animxallchars;

    void CallItemAnim(float delay);

private:
    void onStart() override;
    Routine GetDanceOrBoxing(float delay);
};

}  // namespace umber
