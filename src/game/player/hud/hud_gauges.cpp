#include "game/player/hud/hud_gauges.h"

#include "engine/render/texture.h"
#include "engine/ui/graphics.h"
#include "game/core/profile/inventory.h"
#include "game/core/state/global_constant.h"
#include "game/player/hud/game_ui.h"

namespace umber {

// Any weapon may come to hand in a match, and painting its icon at that moment would stall the frame.
void HudGauges::onStart() {
    paintAhead(fistIcon.texture);
    if (InventoryManager::Instance)
        for (const Weapon& weapon : InventoryManager::Instance->weapons) paintAhead(weapon.Icon);
}

void HudGauges::onLateFrame() {
    GameUI& ui = require<GameUI>();
    ui.ShowMiniMapUI();
    ui.curPosBigMap = ui.mapUI.playerIcon->position();
    if (ui.vehicleUI.speedText->isRunning()) ui.ShowVehicleUI();
    showWeaponInHand();
    gunShopButton->setActive(GlobalConstant::isOnGunShopingPoint);
    aimMark->setActive(GlobalConstant::isAim);
}

// Modes, loot and vehicles change the weapon too, and not through the weapon menu. And a slot of the menu that is
// tapped too soon after the last switch shows its own icon, though the hands keep what they hold.
void HudGauges::showWeaponInHand() {
    GameUI& ui = require<GameUI>();
    const auto gun = GlobalConstant::isShootControlOn ? std::optional(GlobalConstant::CurrrentGun) : std::nullopt;
    if (std::exchange(gunInHand_, gun) != gun || !iconInHand_) {
        const Weapon* weapon = gun ? InventoryManager::Instance->weaponWithId(*gun) : nullptr;
        iconInHand_ = weapon ? ui::Sprite(weapon->Icon) : fistIcon;
    }
    if (!(ui.ivCurrentIcon->sprite == *iconInHand_)) ui.SetCurrentIcon(*iconInHand_);
}

}  // namespace umber
