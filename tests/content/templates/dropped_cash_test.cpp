#include "content/templates/city/city_people.h"

#include "game/world/ai/city/ai_character_control.h"
#include "support/engine_test.h"

namespace umber {
namespace {

using DroppedCash = EngineTest;

// Cash that a beaten fighter leaves lies about for most of a minute, then shrinks away and is gone.
TEST_F(DroppedCash, ShrinksAwayWhenNobodyPicksItUp) {
    Object& fighter = instantiate(content::fighterTemplate(0));
    const Template bag = fighter.require<AICharacterControl>().moneyBag;
    destroyNow(fighter);
    Ref<Object> cash = instantiate(bag, Vec3(0, 0, 0), Quat(1, 0, 0, 0));
    Object& spinner = *cash->findDescendant("Spinner");
    runFor(40);
    ASSERT_TRUE(cash);
    EXPECT_GT(spinner.localScale().x, 0.99f);
    runFor(4);
    ASSERT_TRUE(cash);
    EXPECT_LT(spinner.localScale().x, 0.9f) << "it shrinks before it goes";
    runFor(2);
    EXPECT_FALSE(cash);
}

}  // namespace
}  // namespace umber
