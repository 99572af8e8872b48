/*
 * Puts two kinds of notice on the HUD: activity lines, spawned from a pool and added to the end of
 * a container, and a single kill row that each new kill refills. ShowKill updates the combat
 * records first, then fills the row and schedules HideKilled to take it down. An activity line
 * draws its colour when it is enabled and goes back to the pool through OnTrigger.
 */
#include "game/player/hud/message_handler.h"

#include "engine/math/random.h"
#include "engine/ui/graphics.h"
#include "game/core/pools/pool.h"
#include "game/core/profile/inventory.h"
#include "game/core/profile/stats_manager.h"
#include "game/core/state/global_constant.h"

namespace umber {
namespace {

/// What the killer had in his hands. The player's hits all carry weapon 0, whatever he holds, and a soldier's
/// weapon index counts his own guns, which are not the shop's.
ui::Sprite weaponPicture(const MessageHandler& feed, const InfoPtr& killer, int weaponID) {
    const InventoryManager& inventory = *InventoryManager::Instance;
    if (killer == StatsManager::Instance->playerInfo) {
        if (!GlobalConstant::isShootControlOn && feed.fistIcon) return feed.fistIcon;
        if (const Weapon* weapon = inventory.weaponWithId(GlobalConstant::CurrrentGun)) return weapon->Icon;
    } else if (weaponID >= 0 && weaponID < std::ssize(feed.soldierWeaponIcons) && feed.soldierWeaponIcons[weaponID]) {
        return feed.soldierWeaponIcons[weaponID];
    }
    // Reached when the player's current gun is not in the inventory, or when a soldier's index has
    // no icon: with three icons listed, index 3 ends here.
    return inventory.weapons.at(0).Icon;
}

void showFlag(ui::Picture& picture, const ui::Sprite& flag) {
    picture.sprite = flag;
    picture.object().setActive(bool(flag));
}

}  // namespace

void Bramoli::pvpKilled::Show(const Data& data) {
    killer->setText(data.killer);
    killed->setText(data.killed);
    showFlag(*killerFlag, data.killerFlag);
    showFlag(*killedFlag, data.killedFlag);
    weapon->sprite = data.weapon;
}

void MessageHandler::ShowActivity(std::string_view msg) {
    Object* line = PoolManager::Spawn(activityTemplate, {});
    if (!line) return;
    line->setParent(activityViewContainer.get(), Keep::LocalPose);
    // The line is already a child by now and is counted itself, so among four children it takes
    // index 3, the last.
    line->setSiblingIndex(activityViewContainer->childCount() - 1);
    line->setLocalScale(Vec3(1));
    line->require<ui::Element>().setAnchoredPosition({});
    line->require<ui::Label>().setText(msg);
    line->show();
}

void MessageHandler::ShowKill(const InfoPtr& killer, const InfoPtr& killed, int weaponID) {
    // `killed` must not be null. The mark comes before the killer is checked, so a death without a
    // killer is still recorded.
    killed->IsDied = true;
    if (!killer) return;
    ++killer->Kill;
    // Cancels the hide still pending from the previous kill. Otherwise a kill shown 2 seconds
    // after another would vanish after 1 second instead of 3.
    HideKilled();
    pvpKilled->Show({killer->name, killer->flag, weaponPicture(*this, killer, weaponID), killed->name, killed->flag});
    pvpKilled->object().show();
    callLater("HideKilled", 3, &MessageHandler::HideKilled);
}

void MessageHandler::HideKilled() {
    cancelCall("HideKilled");
    pvpKilled->object().hide();
}

void Bramoli::MessageEvent::onEnable() {
    require<ui::Label>().color = rng().pick(textColors);
}

void Bramoli::MessageEvent::OnTrigger() {
    PoolManager::Despawn(object());
}

}  // namespace umber
