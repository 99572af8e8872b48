/*
 * Runs the armoury screen and the 3D preview beside it. A tab click goes through OnButtonClick,
 * SetGroup, OnItemClick and SetItem in turn, so a change of group ends with its first item chosen,
 * its price and ratings filled in and the matching preview method called. The preview works on
 * whichever stand groupIndex points to, turning it by drag or letting it swing back on each frame.
 * Purchases and video discounts write to the shared catalogue, then refresh what is shown.
 */
#include "game/shop/menu_shop.h"

#include "engine/animation/animator.h"
#include "engine/log/log.h"
#include "engine/ui/button.h"
#include "engine/ui/graphics.h"
#include "game/core/menu/canvas_manager.h"
#include "game/core/profile/inventory.h"
#include "game/core/profile/stats_manager.h"
#include "game/core/widgets/message_box.h"
#include "game/services/ads_manager.h"
#include "game/shop/shop_common.h"

namespace umber {
namespace {

constexpr float kEffectSeconds = 2;
constexpr float kDragDegreesPerUnit = 10;
constexpr float kSwingBack = 2;  ///< Of the way home per second.

ui::Label* labelIn(Object& object) {
    return object.getInChildren<ui::Label>(Search::WithInactive);
}

}  // namespace

// The saving is worked out in whole numbers: 99 * 15 / 100 is 14, which leaves 85. Multiplying
// first matters, as 15 / 100 alone would be 0. Repeated discounts compound: 1000 goes to 850 and
// then to 723.
int discounted(int price) {
    return price - price * 15 / 100;
}

void InventoryPlayerRotate::onPress(const ui::Touch& touch) {
    IsDrag = true;
    direction = touch.delta;
}
void InventoryPlayerRotate::onDrag(const ui::Touch& touch) {
    direction = touch.delta;
}
void InventoryPlayerRotate::onRelease(const ui::Touch&) {
    IsDrag = false;
}

// The rotation of the hero's stand at the start becomes the rest position to which onFrame returns
// every stand, vehicles included.
void InventoryModel::onStart() {
    groupIndex = 0;
    if (const Object* stand = modelList()) startRotation = stand->localRotation();
}

// A stand is the parent of the model on it, so the answer changes with groupIndex, character and
// currentModel. Null means that no such model is set, and the callers then leave the stands alone.
Object* InventoryModel::modelList() const {
    if (groupIndex == 0) return character ? character->object().parent() : nullptr;
    return currentModel ? currentModel->object().parent() : nullptr;
}

void InventoryModel::switchStand(bool on) const {
    if (Object* stand = modelList()) stand->setActive(on);
}

void InventoryModel::ShowWeapon(int id) {
    // The gun already on show is skipped only while the hero's stand is up; on the way back from a
    // vehicle the stands still have to be swapped.
    if (gunModel && id == weaponIndex && groupIndex == 0) return;
    weaponIndex = id >= 0 && id < std::ssize(Weapons) ? id : 0;
    DeActiveParticle();
    if (gunModel) gunModel->OnHide();
    gunModel = Weapons.empty() ? Ref<ItemModel>() : Weapons[std::size_t(weaponIndex)];
    if (gunModel) gunModel->OnSet();
    // modelList follows groupIndex, so the old stand must go off before the index changes and the
    // new one come on after it.
    switchStand(false);
    groupIndex = 0;
    switchStand(true);
    if (character) {
        holdGun();
        character->setTrigger("Take");
        character->setFloat("Idle_ID", 4);
    }
    shop::setShown(weaponParticle.get(), true);
    // Both effects end through this one named call. Dropping the pending one gives the newest
    // effect its full two seconds.
    cancelCall("DeActiveParticle");
    callLater("DeActiveParticle", kEffectSeconds, &InventoryModel::DeActiveParticle);
}

// An id outside the list falls back to model 0, and an empty list leaves currentModel empty. The
// group is a stand number, not a tab number: tab 1 of InventoryUI holds the cars, yet ShowCar
// passes 2.
void InventoryModel::showVehicle(const std::vector<Ref<ItemModel>>& models, int id, int group) {
    if (currentModel) currentModel->OnHide();
    currentModel = models.empty() ? Ref<ItemModel>() : models[std::size_t(id >= 0 && id < std::ssize(models) ? id : 0)];
    if (currentModel) currentModel->OnSet();
    switchStand(false);
    if (group == 2)
        if (Object* old = modelList()) old->setLocalRotation(euler(0, 50, 0));
    groupIndex = group;
    switchStand(true);
    SetVehicleParticle();
}

void InventoryModel::ShowHeli(int) {
    if (currentModel) {
        currentModel->OnHide();
        currentModel->OnSet();
    }
    // The helicopter shares the vehicles' stand, which has to come up in place of the hero's as for any vehicle.
    switchStand(false);
    groupIndex = 4;
    switchStand(true);
}

// Another hero brings another animator, so the grip of the current gun has to be sent again.
void InventoryModel::CurrentCharacter(Animator& animator) {
    character = &animator;
    holdGun();
}

void InventoryModel::holdGun() const {
    if (character) character->setFloat("Hold", gunModel ? float(gunModel->hold) : 0.f);
}

void InventoryModel::DeActiveParticle() {
    if (!weaponParticle) return;
    weaponParticle->hide();
    shop::setShown(vehicleParticle.get(), false);
}

void InventoryModel::SetVehicleParticle() {
    if (!IsVehicle || !vehicleParticle) return;
    // Hiding first gives show() a fresh start when the previous vehicle's effect is still up.
    vehicleParticle->hide();
    vehicleParticle->show();
    cancelCall("DeActiveParticle");
    callLater("DeActiveParticle", kEffectSeconds, &InventoryModel::DeActiveParticle);
}

void InventoryModel::onFrame() {
    Object* stand = modelList();
    if (!stand) return;
    const float delta = time::delta();
    if (baseRotation && baseRotation->IsDrag) {
        // Degrees for this frame: a movement of 30 units at 1/60 s gives 30 / 60 * 10 = 5. The
        // axis below points down, so positive x turns the stand the negative way about Y.
        const float angle = baseRotation->direction.x * delta * kDragDegreesPerUnit;
        stand->setLocalRotation(
            glm::normalize(stand->localRotation() * glm::angleAxis(glm::radians(angle), Vec3(0, -1, 0))));
    } else {
        // Each frame covers a share of the angle that is left, a tenth for a frame of 0.05 s, so
        // the stand slows as it nears rest. The cap of 1 keeps a frame longer than half a second
        // from overshooting.
        stand->setLocalRotation(slerp(stand->localRotation(), startRotation, std::min(1.f, kSwingBack * delta)));
    }
}

void InventoryUI::onStart() {
    instance = this;
    started_ = true;
    purchaseButton->clicked.subscribe(*this, &InventoryUI::OnPurchase);
    discountButton->clicked.subscribe(*this, &InventoryUI::OnDiscount);
    playButton->clicked.subscribe(*this, &InventoryUI::OnPlay);
    OnButtonClick(groupId);
}

// Refreshes the choice when the screen comes back; started_ holds this off until onStart has made
// the first one.
void InventoryUI::onEnable() {
    if (started_ && currentItem) OnItemClick(itemId);
}

void InventoryUI::OnButtonClick(int id) {
    for (int tab = 0; tab < std::ssize(buttons); ++tab) {
        buttons[std::size_t(tab)]->object().child(0).setActive(tab == id);
        buttons[std::size_t(tab)]->setInteractable(tab != id);
    }
    SetGroup(id);
    shop::clickSound();
}

void InventoryUI::SetGroup(int id) {
    groupId = id;
    for (const Ref<ui::Button>& button : items) button->object().hide();
    const std::vector<const Item*> group = InventoryManager::Instance->GetItems(id);
    for (std::size_t i = 0; i < group.size() && i < items.size(); ++i) {
        Object& button = items[i]->object();
        button.show();
        button.child(1).require<ui::Picture>().sprite = group[i]->Icon;
        if (ui::Label* name = labelIn(button.child(2))) name->setText(group[i]->Name);
    }
    OnItemClick(0);
}

void InventoryUI::OnItemClick(int id) {
    itemId = id;
    for (int i = 0; i < std::ssize(items); ++i) {
        items[std::size_t(i)]->object().child(0).setActive(i == id);
        items[std::size_t(i)]->setInteractable(i != id);
    }
    SetItem();
    shop::clickSound();
}

// An unknown group or index gives a null item: both buying buttons go away and the rating rows are
// hidden.
void InventoryUI::SetItem() {
    currentItem = shop::catalogueItem(groupId, itemId);
    const bool forSale = currentItem && !currentItem->IsPurchased();
    purchaseButton->object().setActive(forSale);
    discountButton->object().setActive(forSale);
    if (currentItem)
        if (ui::Label* price = labelIn(purchaseButton->object()))
            price->setText(std::to_string(currentItem->CashPrice));
    InventoryModel* preview = InventoryModel::Instance.get();
    if (!currentItem || groupId < 0 || groupId > 4) {
        for (const Ref<Object>& row : stats) row->hide();
        return;
    }
    showStats(*currentItem);
    if (!preview) return;
    switch (groupId) {
        case 0: return preview->ShowWeapon(itemId);
        case 1: return preview->ShowCar(itemId);
        case 2: return preview->ShowBike(itemId);
        case 3: return preview->ShowTank(itemId);
        default: return;
    }
}

void InventoryUI::showStats(const Item& item) const {
    for (std::size_t i = 0; i < stats.size(); ++i) {
        Object& row = *stats[i];
        row.setActive(i < item.stats.size());
        if (i >= item.stats.size()) continue;
        const Stats& stat = item.stats[i];
        const auto named = std::ranges::find(statsIconNames, stat.Name);
        const std::size_t iconIndex = named == statsIconNames.end() ? 0 : std::size_t(named - statsIconNames.begin());
        if (iconIndex < statsIcons.size()) row.child(0).require<ui::Picture>().sprite = statsIcons[iconIndex];
        // A maximum of zero or less gives an empty bar instead of a division by zero.
        row.child(1).child(0).require<ui::Picture>().setFill(stat.maxValue > 0 ? stat.Value / stat.maxValue : 0);
        if (ui::Label* name = labelIn(row.child(2))) name->setText(stat.Name);
    }
}

// Cash equal to the price is enough; with less, the store opens and nothing is spent. The closing
// SetItem reads ownership again, which takes the buying buttons away.
void InventoryUI::OnPurchase() {
    shop::clickSound();
    if (!currentItem || currentItem->IsPurchased()) return;
    if (StatsManager::Cash() < currentItem->CashPrice) {
        if (CanvasManager::Instance) CanvasManager::Instance->ShowScreen(CanvasManager::ScreenType::Store);
        return;
    }
    // Both stores are committed in the same frame, so the cash never goes without the item.
    StatsManager::SetCash(StatsManager::Cash() - currentItem->CashPrice);
    currentItem->SetPurchased(true);
    shop::buySound();
    SetItem();
}

void InventoryUI::OnDiscount() {
    // Fixed at the tap, because another item may be on show by the time the video ends; the
    // discount still goes to the item it was asked for.
    const int group = groupId, index = itemId;
    AdsManager::Instance->Rewarded(Callback<bool>(*this, [this, group, index](bool watched) {
        if (!watched) return;
        log::debug("On Video Completed");
        Item* item = shop::catalogueItem(group, index);
        if (!item) return;
        item->CashPrice = discounted(item->CashPrice);
        if (item == currentItem)
            if (ui::Label* price = labelIn(purchaseButton->object())) price->setText(std::to_string(item->CashPrice));
        shop::clickSound();
        if (MessageBox* box = shop::dialog())
            box->Show("CONGRATULATION", "YOU HAS BEEN REWARDED DISCOUNT", nullptr, "COLLECT", {}, false);
        shop::rewardEvent("Discount");
    }));
}

void InventoryUI::OnPlay() {
    if (CanvasManager::Instance) CanvasManager::Instance->ShowScreen(CanvasManager::ScreenType::Mode);
    shop::clickSound();
}

void ItemsAnimatorController::onStart() {
    if (!anim) anim = get<Animator>();
}

// The listed figures lose "Reached" without waiting, while this one gains it only when the
// routine's delay has passed.
void ItemsAnimatorController::CallItemAnim(float delay) {
    startRoutine(GetDanceOrBoxing(delay));
    for (const Ref<Animator>& other : animxallchars)
        if (other) other->setBool("Reached", false);
}

Routine ItemsAnimatorController::GetDanceOrBoxing(float delay) {
    co_await seconds(delay);
    if (anim) anim->setBool("Reached", true);
}

}  // namespace umber
