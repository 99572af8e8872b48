#include "engine/ui/graphics.h"
#include "game/core/profile/stats_manager.h"
#include "game/core/state/global_constant.h"
#include "game/core/widgets/message_box.h"
#include "game/player/hud/game_ui.h"
#include "game/world/match_test.h"
#include "game/world/missions/mission_utilities.h"

namespace umber {
namespace {

class MissionReward : public MatchTest {
protected:
    void SetUp() override { startMatch(0, "City"); }
};

// Every video doubles what the panel shows and pays the doubled amount again, as often as the player watches one. The
// doubling must stop at the largest amount there is rather than wrap round into a debt.
TEST_F(MissionReward, DoublingAgainAndAgainNeverTurnsTheRewardOrTheWalletNegative) {
    Object& panel = *GameUI::Instance->panels.MissionCompletePanel;
    panel.show();
    auto& complete = panel.require<MissionComplete>();
    ASSERT_GE(complete.tempRewardcash, 300);
    ASSERT_LE(complete.tempRewardcash, 499);
    for (int video = 0; video < 26; ++video) {
        runFor(0.1f);  // The box of the last one closes, as the player's tap on it would.
        const int cash = StatsManager::Cash();
        complete.OnDoubleReward();
        ASSERT_TRUE(runUntil([&] { return count("Video_Double") == video + 1; }, 60)) << "video " << video;
        GameUI::Instance->Video->object().hide();
        EXPECT_GT(complete.tempRewardcash, 0) << "video " << video;
        EXPECT_GT(complete.tempRewardAmmo, 0) << "video " << video;
        EXPECT_GE(StatsManager::Cash(), cash) << "video " << video;
        EXPECT_GT(GlobalConstant::ammoCount, 0) << "video " << video;
    }
    EXPECT_EQ(complete.tempRewardcash, std::numeric_limits<int>::max());
    EXPECT_EQ(complete.cashReward->text(), "Cash +" + std::to_string(std::numeric_limits<int>::max()));
}

}  // namespace
}  // namespace umber
