/*
 * Exercises the shop's payouts and the state they leave behind in prefs and files: discounts,
 * weighted draws, daily rewards, achievements, the cash counter and video offers. Most tests build
 * a host object around one component, call it directly or let frames run, and compare cash, stored
 * values and logged messages. Time is set by hand where days matter, and only the world clock test
 * waits for real network answers, from a loopback server. Prefs and static members are shared
 * state, so the order of steps inside a test matters.
 */
#include "engine/net/web_system.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/ui/builder.h"
#include "engine/ui/graphics.h"
#include "game/core/profile/stats_manager.h"
#include "game/shop/achievements.h"
#include "game/shop/daily_spin.h"
#include "game/shop/menu_shop.h"
#include "game/shop/timed_rewards.h"
#include "game/shop/video_stores.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace umber {
namespace {

using Shop = EngineTest;
namespace A = Bramoli::Achievements;

// It is the amount taken off that is truncated, not the price left: 15% of 999 is 149.85, so 149
// comes off and 850 remains. Applied again, 127.5 becomes 127 and leaves 723. At 6 the cut is 0.9,
// which truncates to nothing.
TEST_F(Shop, DiscountsTruncateAndStack) {
    EXPECT_EQ(discounted(999), 850);
    EXPECT_EQ(discounted(850), 723);
    EXPECT_EQ(discounted(100), 85);
    EXPECT_EQ(discounted(85), 73);
    EXPECT_EQ(discounted(6), 6);
}

TEST_F(Shop, TheDrawWalksTheChancesAndToleratesRounding) {
    const float chances[] = {0.5f, 0.3f, 0.2f};
    // The chances are added up until they pass the draw: 0.6 lies beyond 0.5 but within 0.5 + 0.3,
    // hence index 1.
    EXPECT_EQ(ProbabilityController::GetRandom(chances, 0.6f), 1);
    EXPECT_EQ(ProbabilityController::GetRandom(chances, 0.1f), 0);
    // With no chance anywhere the answer is still the first index, not an empty result.
    const float none[] = {0, 0, 0, 0};
    EXPECT_EQ(ProbabilityController::GetRandom(none, 0.5f), 0);
    std::vector<float> tenths(10, 0.1f);  // Sums to just above 1 in single precision.
    EXPECT_TRUE(ProbabilityController::GetRandom(tenths, 0.99f).has_value());
    // A sum of 1.2 is far beyond rounding, so no index comes back and the error is logged.
    const float tooMuch[] = {0.6f, 0.6f};
    EXPECT_FALSE(ProbabilityController::GetRandom(tooMuch, 0.5f).has_value());
    EXPECT_THAT(takeErrors(), testing::ElementsAre("Overall probability is greater than 1"));

    // ChoiceRandom reorders the list it is given by the third value, largest first: 60, 30, 10
    // puts the IDs in the order 2, 3, 1.
    std::vector<BonusItem> prizes{{"a", 1, 10, 0}, {"b", 2, 60, 40}, {"c", 3, 30, 80}};
    ProbabilityController::ChoiceRandom(prizes);
    EXPECT_EQ(prizes[0].ID, 2);
    EXPECT_EQ(prizes[2].ID, 1);
}

TEST_F(Shop, TheSpinDayStartsAgainFromAGarbledDate) {
    // Four ways for a stored number to be unreadable: empty, plain text, digits with a tail, and
    // twenty digits, which do not fit in 64 bits. Each has to leave a spin available and be
    // overwritten, or the next start would trip over it again.
    for (const char* stored : {"", "garbage", "12x", "99999999999999999999"}) {
        prefs::setInt("DailyLoginStarted", 1);
        prefs::setString("DailyLoginTime", stored);
        Object& host = build("Spin", [](Object& root) { root.add<DailySpinManager>(); });
        EXPECT_TRUE(host.require<DailySpinManager>().isSpinAvailable) << stored;
        EXPECT_NE(prefs::getString("DailyLoginTime"), stored);
        destroyNow(host);
        takeWarnings();
    }
}

TEST_F(Shop, StoredMomentsReadBackAndGarbleReadsAsMissing) {
    const DateTime moment = *DateTime::from({2026, 3, 4, 5, 6, 7});
    EXPECT_EQ(readRoundTrip(roundTripText(moment)), moment);
    // Refused are an empty text, a date without a time, month 13, and a fraction of three digits
    // where the month 13 sample shows the seven of the stored form.
    for (const char* bad : {"", "2026-03-04", "2026-13-04T05:06:07.0000000+00:00", "2026-03-04T05:06:07.000+00:00"})
        EXPECT_FALSE(readRoundTrip(bad)) << bad;
    // The clock time is taken as written: 05:06+01:00 reads as 05:06 and is not shifted to 04:06.
    // Seconds may be absent and count as 0.
    EXPECT_EQ(parseWorldClock(R"({"currentDateTime":"2026-03-04T05:06+01:00","utcOffset":"01:00"})"),
              DateTime::from({2026, 3, 4, 5, 6, 0}));
    // A body that is not JSON, a number in place of the text, a text that is no date and an array
    // at the top all give an empty result, as does no body.
    for (const char* bad : {"", "<html>", R"({"currentDateTime":5})", R"({"currentDateTime":"tomorrow"})", "[]"})
        EXPECT_FALSE(parseWorldClock(bad)) << bad;
}

TEST_F(Shop, ConsecutiveDaysMoveOnAndAMissedOneStartsAgain) {
    Object& host = build("Daily", [](Object& root) {
        auto& daily = root.add<DailyRewards>();
        daily.rewards = {{"CASH", 10, {}}, {"CASH", 20, {}}, {"CASH", 30, {}}};
    });
    DailyRewards& daily = host.require<DailyRewards>();
    ASSERT_TRUE(runUntil([&] { return daily.isInitialized; }, 1));
    // Sets the component's clock to so many hours after the start of 1 January 2026 and checks
    // again. The result is the number of the reward on offer, counted from 1, or 0 when there is
    // none.
    const auto at = [&](int hours) {
        daily.now = *DateTime::from({2026, 1, 1}) + std::chrono::hours(hours);
        daily.CheckRewards();
        return daily.availableReward;
    };
    EXPECT_EQ(at(0), 1);
    daily.ClaimPrize();
    // The claim made at hour 0 blocks the next reward at hour 23 and frees it at hour 24.
    EXPECT_EQ(at(23), 0);
    EXPECT_EQ(at(24), 2);
    daily.ClaimPrize();
    // The second claim was at hour 24. Reward 3 is still on offer 47 hours later, but at 48 hours
    // the run is broken and the list begins again at 1.
    EXPECT_EQ(at(24 + 47), 3);
    EXPECT_EQ(at(24 + 48), 1);
    // Missing a day alone does not set CashMode. It is set by the check made 100 hours after the
    // last claim.
    EXPECT_FALSE(prefs::has("CashMode"));
    EXPECT_EQ(at(24 + 100), 1);
    EXPECT_EQ(prefs::getString("CashMode"), "On");

    // The whole list claimed: it shows so for the rest of that day, and the next day starts it again.
    for (const int day : {1, 2, 3}) {
        ASSERT_EQ(at(200 + 24 * day), day);
        daily.ClaimPrize();
    }
    EXPECT_EQ(at(200 + 24 * 3 + 5), 0);
    EXPECT_EQ(daily.lastReward, 3);
    EXPECT_EQ(at(200 + 24 * 4), 1);
    EXPECT_EQ(daily.lastReward, 0);

    prefs::setInt("LastReward", 7);  // Past the list.
    EXPECT_EQ(at(48), 1);
    prefs::setString("LastRewardTime", "not a date");
    EXPECT_EQ(at(0), 1);
    // Emptied by hand so that the claim has nothing to give. The list of errors must hold this one
    // message only, which also shows that the earlier claims were accepted.
    daily.availableReward = 0;
    daily.ClaimPrize();
    EXPECT_THAT(takeErrors(), testing::ElementsAre("Error! The player is trying to claim the same reward twice."));
}

TEST_F(Shop, TheWorldClockIsRetriedThenReported) {
    LoopbackServer server;
    std::vector<std::pair<bool, std::string>> reports;
    Object& listener = Object::create("Listener");
    // The event is static and subscribed to before any DailyRewards is built, so even a report
    // made during the build would be caught.
    DailyRewards::onInitialize.subscribe(
        listener, [&](bool error, std::string message) { reports.emplace_back(error, message); });
    const auto start = [&](const std::string& url) {
        // Reports of the previous host must go first, or answered() would return at once with an
        // old one.
        reports.clear();
        return &build("Daily", [&](Object& root) {
            auto& daily = root.add<DailyRewards>();
            daily.rewards = {{"CASH", 10, {}}};
            daily.useWorldClockApi = true;
            daily.worldClockUrl = url;
        });
    };
    // Web answers take real time, whatever the frames.
    const auto answered = [&] {
        // The frame count bounds the wait if no report ever comes. Sleeping only while a request
        // is out gives the server real time and lets the frames in between run at full speed.
        for (int frame = 0; frame < 100000 && reports.empty(); ++frame) {
            runFrames();
            if (WebSystem::current().isBusy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return !reports.empty();
    };
    Object* good = start(server.serve("/clock", R"({"currentDateTime":"2026-05-06T07:08+00:00"})"));
    ASSERT_TRUE(answered());
    EXPECT_FALSE(reports[0].first);
    EXPECT_EQ(good->require<DailyRewards>().now.civil().hour, 7);
    destroyNow(*good);

    // An answer that cannot be parsed and an address where nothing is served must end alike: three
    // retries, then one report with the error flag, and the component left uninitialized.
    for (const std::string& url : {server.serve("/garbled", "<html>busy</html>"), server.url("/missing")}) {
        Object* bad = start(url);
        ASSERT_TRUE(answered()) << url;
        EXPECT_TRUE(reports[0].first);
        EXPECT_FALSE(bad->require<DailyRewards>().isInitialized);
        EXPECT_EQ(bad->require<DailyRewards>().connectrionRetries, 3);
        destroyNow(*bad);
    }
    takeWarnings();
}

TEST_F(Shop, TheAchievementsFileSurvivesDamageAndExtraEntries) {
    TemporaryFolder folder;
    const std::vector<A::ItemValue> values{{3, false, false}, {10, true, true}};
    EXPECT_EQ(A::decodeValues(A::encodeValues(values)), values);
    const std::string bytes = A::encodeValues(values);
    // One byte short is enough for the whole file to be refused, so a cut-off write is not read as
    // a shorter list.
    EXPECT_FALSE(A::decodeValues(bytes.substr(0, bytes.size() - 1)));
    EXPECT_FALSE(A::decodeValues("junk"));

    const auto manager = [&](std::string file) {
        return &build("Achievements", [file](Object& root) {
            auto& keeper = root.add<A::AchievementsManager>();
            keeper.fileName = file;
            keeper.data.gameAchievements = {{"ONE", "", 2, 100, {}, A::Type::EnemyKill, {}},
                                            {"TWO", "", 2, 100, {}, A::Type::EnemyKill, {}}};
        });
    };
    const std::filesystem::path path = files::dataFolder() / "test_achievements.bin";
    // Three saved entries for a manager that knows two: the third must do no harm. The first
    // starts one short of its target of 2.
    files::write(path, A::encodeValues({{1, false, false}, {0, false, false}, {9, true, true}}));
    Object* first = manager("test_achievements.bin");
    auto& keeper = first->require<A::AchievementsManager>();
    EXPECT_EQ(keeper.data.gameAchievements[0].values.current, 1);
    keeper.UpdateAchievements(A::Type::EnemyKill, 1);
    keeper.UpdateAchievements(A::Type::EnemyKill, 5);  // Steps over the target of the second.
    EXPECT_TRUE(keeper.data.gameAchievements[0].values.isCompleted);
    EXPECT_TRUE(keeper.data.gameAchievements[1].values.isCompleted);
    EXPECT_EQ(keeper.CompletedCount(), 2);
    // Read from the file while the manager is still alive, so progress is saved as it is made, not
    // on destruction. The second entry keeps its 5 and is not cut down to its target of 2.
    EXPECT_EQ(A::decodeValues(*files::read(path))->at(1).current, 5);
    destroyNow(*first);
    // Instance is static, so it is cleared before a second manager is built.
    A::AchievementsManager::Instance = {};

    // An unreadable file means starting from 0, but it is kept under a .damaged name. Either
    // number will do, as the test does not fix which one is picked.
    files::write(path, "truncated");
    Object* second = manager("test_achievements.bin");
    EXPECT_EQ(second->require<A::AchievementsManager>().data.gameAchievements[0].values.current, 0);
    EXPECT_TRUE(std::filesystem::exists(path.string() + ".damaged-1") ||
                std::filesystem::exists(path.string() + ".damaged-0"));
    std::filesystem::remove(path);
    takeWarnings();
}

TEST_F(Shop, TheCounterCountsInInstalmentsThenCredits) {
    Object& host = build("Counter", [](Object& root) {
        auto& counter = root.add<MoneyCounterAdd>();
        counter.numOfiteration = 3;
        counter.rate = 0.1f;
        const ui::Builder text = ui::label("");
        ui::canvas("Canvas", 0, &root).with({text});
        counter.rewradMoneyText = text;
    });
    auto& counter = host.require<MoneyCounterAdd>();
    const int before = StatsManager::Cash();
    counter.startRoutine(counter.AddCoins(1000));
    // Read before a frame has run: the first instalment shows as soon as the routine starts.
    std::vector<std::string> shown{counter.rewradMoneyText->text()};
    for (int frame = 0; frame < 60; ++frame) {
        runFrames();
        // Only changes are noted, so the list does not depend on how many frames an instalment
        // stays up.
        if (counter.rewradMoneyText->text() != shown.back()) shown.push_back(counter.rewradMoneyText->text());
    }
    // 1000 in 3 instalments is 333 each after truncation. They reach 999, and a last step shows
    // the full sum, so the missing 1 is not lost.
    EXPECT_THAT(shown, testing::ElementsAre("333", "666", "999", "1000"));
    EXPECT_EQ(StatsManager::Cash(), before + 1000);
}

TEST_F(Shop, AVideoOfferPaysExactlyAtItsTarget) {
    Object& host = build("Videos", [](Object& root) {
        auto& store = root.add<WatchVideoStore>();
        store.numberOfvideo = {2, 3, 5, 8};
        store.reward = {100, 200, 300, 400};
    });
    auto& store = host.require<WatchVideoStore>();
    const int before = StatsManager::Cash();
    // Offer 2 uses the second entry of both lists: a target of 3 videos and a reward of 200. Two
    // views pay nothing; the third pays and sets the count back to 0.
    store.Watch2Success();
    store.Watch2Success();
    EXPECT_EQ(StatsManager::Cash(), before);
    store.Watch2Success();
    EXPECT_EQ(StatsManager::Cash(), before + 200);
    EXPECT_EQ(WatchVideoStore::counter(2), 0);
    // The target of offer 4 is 8. A count that already stands at 9 does not meet it with one more
    // view, so the 400 is not paid.
    prefs::setInt("GetWatchVideo4", 9);  // Above a target lowered since.
    store.Watch4Success();
    EXPECT_EQ(StatsManager::Cash(), before + 200);
}

}  // namespace
}  // namespace umber
