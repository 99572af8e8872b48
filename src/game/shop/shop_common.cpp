/*
 * Gives the shop screens their common helpers for sounds, dialogs, catalogue lookup, ammo and
 * reward events, and keeps a cash label up to date. Most helpers check that the manager they need
 * exists, so they can be called in the menu and in a match.
 */
#include "game/shop/shop_common.h"

#include "game/core/menu/canvas_manager.h"
#include "game/core/profile/data.h"
#include "game/core/profile/inventory.h"
#include "game/core/sound/sound_manger.h"
#include "game/core/state/global_constant.h"
#include "game/core/widgets/message_box.h"
#include "game/player/hud/game_ui.h"
#include "game/services/ads_manager.h"

namespace umber::shop {

void clickSound() {
    if (SoundManger::instance) SoundManger::instance->BtnClickSound();
}

void buySound() {
    if (SoundManger::instance) SoundManger::instance->ItemBuySound();
}

bool inMenu() {
    return bool(CanvasManager::Instance);
}

// The menu's dialog wins when both exist.
MessageBox* dialog() {
    if (CanvasManager::Instance && CanvasManager::Instance->Message) return CanvasManager::Instance->Message.get();
    if (GameUI::Instance && GameUI::Instance->Message) return GameUI::Instance->Message.get();
    return nullptr;
}

// Groups 0 to 3 are weapons, cars, bikes and tanks. Any other group, or an index outside the list,
// gives null, which callers must check.
Item* catalogueItem(int group, int index) {
    InventoryManager& inventory = *InventoryManager::Instance;
    const auto pick = [index](auto& list) -> Item* {
        return index >= 0 && index < std::ssize(list) ? &list[std::size_t(index)] : nullptr;
    };
    switch (group) {
        case 0: return pick(inventory.weapons);
        case 1: return pick(inventory.cars);
        case 2: return pick(inventory.bikes);
        case 3: return pick(inventory.tanks);
        default: return nullptr;
    }
}

void rewardEvent(std::string_view tag) {
    if (AdsManager::Instance) AdsManager::Instance->RewardedEvent(std::string(tag));
}

void addAmmo(int rounds) {
    GlobalConstant::ammoCount += rounds;
    // SetAmmo gets the new total, not the rounds added.
    if (inMenu()) Data::Instance().SetAmmo(GlobalConstant::ammoCount);
}

void setShown(Object* object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace umber::shop

#include "engine/ui/graphics.h"
#include "game/core/profile/stats_manager.h"

namespace umber {

// The label is written once by hand, because the subscription reports only later changes and the
// cash may have changed while the label was disabled.
void CashLabel::onEnable() {
    require<ui::Label>().setText(std::to_string(StatsManager::Cash()));
    StatsManager::cashChanged.subscribe(*this,
                                        [this](int cash) { require<ui::Label>().setText(std::to_string(cash)); });
}

void CashLabel::onDisable() {
    StatsManager::cashChanged.unsubscribe(*this);
}

}  // namespace umber
