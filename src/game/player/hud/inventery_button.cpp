/*
 * Handles a slot of the weapon menu: a tap on an unlocked one switches the weapon, and a tap on a
 * locked one offers a video that unlocks it. Whether a gun is locked rests on its icon being
 * empty.
 */
#include "game/player/hud/inventery_button.h"

#include "engine/ui/button.h"
#include "engine/ui/graphics.h"
#include "game/core/host/game_controller.h"
#include "game/core/widgets/message_box.h"
#include "game/player/hud/game_ui.h"
#include "game/services/ads_manager.h"

namespace umber {

void InventeryButton::onStart() {
    require<ui::Button>().clicked.subscribe(*this, &InventeryButton::OnClick);
    if (icon && !IsMeele) showUnlocked();
    // Half-transparent black darkens the picture of a locked gun without hiding it.
    if (!isUnlocked()) picture().color = kBlack.withAlpha(0.5f);
}

ui::Picture& InventeryButton::picture() const {
    return object().child(0).require<ui::Picture>();
}

void InventeryButton::showUnlocked() {
    picture().sprite = icon;
    picture().color = kWhite;
    require<ui::Button>().keepPressedShape();
    if (lockMark) lockMark->hide();
}

void InventeryButton::OnClick() {
    GameUI& ui = *GameUI::Instance;
    if (!isUnlocked()) {
        const auto answer = [this](bool yes) {
            if (yes) AdsManager::Instance->Rewarded(Callback<>(*this, [this] { unlock(); }));
        };
        return ui.Video->Show("GET WEAPON", "WATCH VIDEO TO GET WEAPON FOR ONE SESSION !", "WATCH VIDEO AD",
                              {*this, answer});
    }
    GameController::Instance->SwitchInventory(index, IsMeele);
    // A plain switch may have no menu above it or picture of its own, so it stops here.
    if (IsOnlyClick) return;
    object().parent()->parent()->hide();
    ui.SetCurrentIcon(picture().sprite);
}

void InventeryButton::unlock() {
    // This assignment is what unlocks the slot, so it must come before OnClick, which would
    // otherwise offer the video again.
    icon = picture().sprite;
    showUnlocked();
    OnClick();
    AdsManager::Instance->RewardedEvent("WeaponBuy");
}

}  // namespace umber
