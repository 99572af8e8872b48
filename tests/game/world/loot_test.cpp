/*
 * Runs a real City match in mode 5 and calls the triggers of pick-ups and of a loot box by hand,
 * with no walking into them. Everything goes through the pool of MestoryHandler::Instance: a test
 * takes a hidden item from it, shows it and triggers it, or has the handler drop some. The
 * fixture's SetUp must have started the match first, since that pool comes with the scene.
 */
#include "game/core/state/global_constant.h"
#include "game/core/widgets/message_box.h"
#include "game/player/control/third_person_user_control.h"
#include "game/player/hud/game_ui.h"
#include "game/shop/loot/mestory.h"
#include "match_test.h"

namespace umber {
namespace {

/// The loot of the zombie quarter, which has boxes, the pick-ups' pool and a player on foot.
class Loot : public MatchTest {
protected:
    void SetUp() override {
        startMatch(5, "City");
        runFor(2.5f);  // the gun comes out
    }

    static MestoryHandler& handler() { return *MestoryHandler::Instance; }
    // Does not reserve what it returns: until the item is shown, a second call with the same
    // arguments finds the same one.
    MestoryItem& freeItem(MestoryType type, bool onVideo) const {
        for (const Ref<MestoryItem>& item : handler().items)
            if (item->type == type && item->IsOnVideo == onVideo && !item->object().isActive()) return *item;
        throw std::runtime_error("no such item in the pool");
    }
};

TEST_F(Loot, AGunPickedUpRightAfterASwitchIsTheOneInHand) {
    auto& control = host().MainPlayer->require<ThirdPersonUserControl>();
    control.SwitchInventory(1, false);
    runFrames();
    MestoryItem& gun = freeItem(MestoryType::Weapon, false);
    gun.object().show();
    gun.OnTriggerAction();
    EXPECT_EQ(GlobalConstant::CurrrentGun, gun.Count) << "the switch guard must not swallow a pick-up";
    EXPECT_TRUE(runUntil([&] { return !gun.object().isActive(); }, 2)) << "it vanishes and goes back to the pool";
}

TEST_F(Loot, AVideoPickUpIsOfferedOnceInTenSeconds) {
    MessageBox& offer = *GameUI::Instance->Video;
    MestoryItem& item = freeItem(MestoryType::Health, true);
    item.object().show();
    item.OnTriggerAction();
    ASSERT_TRUE(offer.object().isActiveInScene());
    offer.object().hide();
    runFor(2);
    item.OnTriggerAction();
    EXPECT_FALSE(offer.object().isActiveInScene());
    // The refused try at 2 s must not restart the wait: this one comes 2 + 8.5 = 10.5 s after the
    // first offer, but 8.5 s after the refusal.
    runFor(8.5f);
    item.OnTriggerAction();
    EXPECT_TRUE(offer.object().isActiveInScene());
}

TEST_F(Loot, FallenBotsDropOnlyHealthCashAmmoOrShields) {
    for (int drop = 0; drop < 60; ++drop) handler().ShowRandomItem(host().MainPlayer->position() + Vec3(30, 0, 0));
    int dropped = 0;
    for (const Ref<MestoryItem>& item : handler().items) {
        if (!item->object().isActive()) continue;
        ++dropped;
        EXPECT_NE(item->type, MestoryType::Energy);
        EXPECT_NE(item->type, MestoryType::Weapon);
    }
    // The type checks pass on an empty loop, so enough items must have been shown.
    EXPECT_GT(dropped, 20);
}

TEST_F(Loot, ABoxLaysOutItsLootAndGoes) {
    MestoryBox& box = *findFirst<MestoryBox>();
    ASSERT_FALSE(box.IsOnVideo);
    box.OnTriggerAction();
    runFor(1.1f);
    EXPECT_TRUE(box.rootObject->isActiveInScene());
    for (std::size_t i = 0; i < box.types.size(); ++i) {
        ASSERT_EQ(box.itemsView[i]->childCount(), 1);
        EXPECT_EQ(box.itemsView[i]->child(0).require<MestoryItem>().type, box.types[i]);
    }
    // A fifth of a second for each item and half a second to spare: four items would give 1.3 s.
    runFor(box.types.size() / 5.f + 0.5f);
    EXPECT_FALSE(box.object().isActive());
    for (const Ref<Object>& slot : box.itemsView)
        EXPECT_EQ(slot->childCount(), 0) << "the pick-ups stay where they lie";
}

}  // namespace
}  // namespace umber
