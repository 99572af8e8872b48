/*
 * Hands out pick-ups when the player touches them, at once or after an offer to watch a video.
 * Items and boxes both go through Loot::touch, passing it the action that does the giving. Items
 * are pooled: MestoryHandler::GetItem finds a hidden one, a box or ShowRandomItem places and shows
 * it, and vanish hides it after payment so that it can be used again.
 */
#include "game/shop/loot/mestory.h"

#include "engine/animation/clip_player.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "game/core/host/game_controller.h"
#include "game/core/profile/data.h"
#include "game/core/profile/stats_manager.h"
#include "game/core/sound/sound_manger.h"
#include "game/core/state/global_constant.h"
#include "game/core/widgets/message_box.h"
#include "game/player/control/third_person_user_control.h"
#include "game/player/hud/game_ui.h"
#include "game/player/hud/message_handler.h"
#include "game/player/hud/video_reward.h"
#include "game/services/ads_manager.h"

namespace umber {
namespace {

constexpr float kOfferPause = 10;  ///< Seconds.

struct Wording {
    std::string_view name;
    const char* added;
};

/// In the order of MestoryType.
constexpr std::array<Wording, 6> kWordings{{
    {"Health", " Health Pack Added"},
    {"Cash", " Coins Added"},
    {"Ammo", " Ammo Added"},
    {"Shield", " Shield Pack Added"},
    {"Energy", " Energy Pack Added"},
    {"Weapon", " Weapon Added"},
}};

ThirdPersonUserControl& playerControl() {
    return GameController::Instance->MainPlayer->require<ThirdPersonUserControl>();
}

}  // namespace

void Loot::touch(const Offer& offer, Callback<> take) {
    if (!IsOnVideo) return take();
    // prevTrigger holds the end of the wait: an offer made at 42 seconds sets it to 52, so a touch
    // at 45 does nothing and one at 52 asks again. It is set before the answer, so a refusal waits
    // just as long.
    if (time::now() < prevTrigger) return;
    prevTrigger = time::now() + kOfferPause;
    // The callback can outlive the offer, so it copies the event pointer. The text behind it must
    // last until the video ends, as a string literal does.
    const Callback<> collect(*this, [take, event = offer.event] {
        take();
        AdsManager::Instance->RewardedEvent(event);
    });
    const auto answer = [collect](bool yes) {
        if (yes) collectAfterVideo(collect);
    };
    GameUI::Instance->Video->Show(offer.title, offer.text, "WATCH VIDEO AD", {*this, answer});
}

// Restores what vanish changed; without this, a reused item would come back shrunken and with its
// collider off.
void MestoryItem::onEnable() {
    prevTrigger = 0;
    require<Collider>().setEnabled(true);
    object().setLocalScale(Vec3(1));
}

void MestoryItem::OnTriggerAction() {
    touch({kWordings.at(std::size_t(type)).name, "WATCH VIDEO TO GET ITEM !", "MestoryItem"},
          {*this, &MestoryItem::OnAction});
}

void MestoryItem::OnAction() {
    pay();
    MessageHandler::Instance->ShowActivity(std::to_string(Count) + kWordings.at(std::size_t(type)).added);
    playerControl().OnPickAnimation();
    startRoutine(vanish());
}

void MestoryItem::pay() const {
    switch (type) {
        case MestoryType::Health: return StatsManager::SetHealthPack(saturatedSum(StatsManager::HealthPack(), Count));
        case MestoryType::Shield: return StatsManager::SetShieldPack(saturatedSum(StatsManager::ShieldPack(), Count));
        case MestoryType::Energy: return StatsManager::SetEnergyPack(saturatedSum(StatsManager::EnergyPack(), Count));
        case MestoryType::Cash: return Data::Instance().SetCoins(Count);
        case MestoryType::Ammo:
            GlobalConstant::ammoCount = saturatedSum(GlobalConstant::ammoCount, Count);
            return Data::Instance().SetAmmo(GlobalConstant::ammoCount);
        case MestoryType::Weapon:
            playerControl().liftSwitchGuard();
            return playerControl().SwitchInventory(Count, false);
    }
}

Routine MestoryItem::vanish() {
    require<Collider>().setEnabled(false);
    SoundManger::instance->LootBoxSound();
    for (float t = 0; t < 1;) {
        t += 5 * time::delta();
        object().setLocalScale(Vec3(lerp(1, 2, t)));
        co_await endOfFrame();
    }
    for (float t = 0; t < 1;) {
        t += 3 * time::delta();
        object().setLocalScale(Vec3(lerp(2, 0, t)));
        co_await endOfFrame();
    }
    object().hide();
}

void MestoryBox::OnTriggerAction() {
    touch({"OPEN BOX", "WATCH VIDEO AD TO GET LOOT BOX ITEM !", "MestoryBox"},
          {*this, [this] { startRoutine(open()); }});
}

Routine MestoryBox::open() {
    SoundManger::instance->LootBoxSound();
    require<Collider>().setEnabled(false);
    anim->speed = 2;
    anim->play("Open");
    co_await seconds(1);

    rootObject->show();
    for (std::size_t i = 0; i < types.size(); ++i) {
        MestoryItem* item = MestoryHandler::Instance->GetItem(types[i]);
        if (!item) continue;
        item->object().setParent(itemsView.at(i).get(), Keep::LocalPose);
        item->object().setLocalPosition({});
        // Once active in the scene, the item is passed over by GetItem, so a second entry of the
        // same type gets another one.
        item->object().show();
    }
    // Three types give 3 / 5 + 0.5 = 1.1 seconds.
    co_await seconds(types.size() / 5.f + 0.5f);

    // Items go back to the handler before the box is hidden, so that any slot beneath the box does
    // not hide its item too. A slot is empty when its type had run out.
    for (const Ref<Object>& slot : itemsView)
        if (slot->childCount() > 0) slot->child(0).setParent(&MestoryHandler::Instance->object());
    object().hide();
}

void MestoryHandler::ShowRandomItem(Vec3 position) {
    // Relies on the enum order: the draw ends at Shield, which leaves out Energy and Weapon.
    MestoryItem* item = GetItem(MestoryType(rng().intThrough(0, int(MestoryType::Shield))));
    if (!item) return;
    item->object().setParent(&object());
    item->object().setPosition(position);
    item->object().show();
}

// Does not reserve the item: until the caller shows it, another call returns the same one.
MestoryItem* MestoryHandler::GetItem(MestoryType type) const {
    for (const Ref<MestoryItem>& item : items)
        if (item->type == type && !item->object().isActiveInScene()) return item.get();
    return nullptr;
}

}  // namespace umber
