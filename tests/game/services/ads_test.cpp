/*
 * Runs the ad service against a stage that plays pretend ads, and checks what callers are told,
 * how game time is held and when each kind of ad may appear. Callback answers and analytics events
 * are appended to one shared string, so a test can check their order as well as their presence.
 * Switches in ConfigData are changed directly on the running manager.
 */
#include "backends/ads/ad_stage.h"
#include "backends/analytics/analytics.h"
#include "content/screens/dialogs.h"
#include "engine/storage/files.h"
#include "engine/ui/builder.h"
#include "game/core/profile/inventory.h"
#include "game/core/profile/stats_manager.h"
#include "game/core/widgets/message_box.h"
#include "game/services/ads/ads_break_popup.h"
#include "game/services/ads_manager.h"
#include "support/services_test.h"

namespace umber {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using Stock = AdStage::VideoStock;

class Ads : public ServicesTest {
protected:
    Ads() {
        prefs::setInt("PersonalisedAds", 0);
        startServices();
        runFor(1);
        // Subscribed after the first second has run, so events from the start-up stay out of the
        // trace.
        AnalyticsFile::collected.subscribe(ads(), [this](const std::string& event) { trace += event + ' '; });
    }

    static AdsManager& ads() { return *AdsManager::Instance; }
    static AdStage& stage() { return ads().require<AdStage>(); }
    void askForVideo() {
        ads().Rewarded({ads(), [this](bool earned) { trace += earned ? "true " : "false "; }});
    }
    // Losing and regaining focus stands for leaving the app and returning to it; the two frames
    // let the return be handled.
    void comeBack() {
        engine.setFocused(false);
        engine.setFocused(true);
        runFrames(2);
    }
    /// Closes the ad that is up, if any, and says which it was.
    std::optional<AdFormat> closeAd() {
        // Read before closing, because afterwards nothing is playing. The result is empty if no ad
        // was up.
        const auto playing = stage().playing();
        stage().close();
        runFor(1);
        return playing;
    }

    std::string trace;
};

TEST_F(Ads, AVideoAnswersByHowItWent) {
    // atOnce is what the trace holds as soon as the request returns, later is what the next six
    // seconds add.
    struct Case {
        const char* name;
        Stock stock;
        bool blocked, closedEarly;
        const char* atOnce;
        const char* later;
    };
    // Each expected entry ends in the space that the trace appends. With nothing in stock the
    // refusal comes within the call, a broken video reports false only later, and one closed early
    // gives no answer at all.
    const Case cases[] = {
        {"watched", Stock::Playable, false, false, "", "true RV_Completed "},
        {"closed early", Stock::Playable, false, true, "", ""},
        {"broken", Stock::Broken, false, false, "", "false "},
        {"none in stock", Stock::Empty, false, false, "false ", ""},
        {"all ads blocked", Stock::Playable, true, false, "false ", ""},
    };
    for (const Case& c : cases) {
        stage().videoStock = c.stock;
        ads().ConfigData.blockAllAds = c.blocked;
        askForVideo();
        // The exchange empties the trace, so the second check sees only what came after this one.
        EXPECT_EQ(std::exchange(trace, {}), c.atOnce) << c.name;
        if (c.closedEarly) stage().close();
        runFor(6);
        EXPECT_EQ(std::exchange(trace, {}), c.later) << c.name;
    }
}

TEST_F(Ads, AFullScreenAdHoldsTimeAndSetsOffNoOther) {
    for (int round = 0; round < 3; ++round) {
        // Only the middle round blocks mediation, and an interstitial must still come. It takes
        // both blocks, set below, to stop it, and even they leave rewarded videos playing.
        ads().ConfigData.blockMediation = round == 1;
        ads().Intersitial();
        const float before = time::now();
        runFor(2);
        // Game time stands still although the scale remains 1, so the hold must not be made by
        // changing the scale.
        EXPECT_EQ(time::now(), before);
        EXPECT_EQ(time::scale(), 1);
        EXPECT_EQ(closeAd(), AdFormat::Interstitial);
        // closeAd has run a further second, in which the return from one ad must not bring up
        // another.
        EXPECT_FALSE(stage().playing());
    }
    ads().ConfigData.blockMediation = ads().ConfigData.blockAdmob = true;
    ads().Intersitial();
    EXPECT_FALSE(stage().playing());
    askForVideo();
    EXPECT_EQ(stage().playing(), AdFormat::Rewarded);
}

TEST_F(Ads, TheFirstReturnOnlyLoadsTheAppOpenAdWhichKeepsForFourHours) {
    comeBack();
    EXPECT_FALSE(closeAd());
    comeBack();
    EXPECT_EQ(closeAd(), AdFormat::AppOpen);
    EXPECT_FALSE(stage().playing());
    // Five hours is one past the limit, so no ad kept from before may be shown.
    wall_clock::set(wall_clock::utcNow() + 5h, wall_clock::utcOffset());
    comeBack();
    EXPECT_FALSE(closeAd());
    // The clock is shared by all tests and has to be handed back to the system.
    wall_clock::followSystem();
}

TEST_F(Ads, AMissingUnitIdIsAFailedLoad) {
    // An id of nothing but white space counts as missing.
    ads().ConfigData.rectID = " \t";
    ads().RectBanner(true);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("rect view failed to load")));
}

TEST_F(Ads, TheBreakComesThreeSecondsEarlyAndPaysThePowerThatWasChosen) {
    std::vector<Power>& powers = InventoryManager::Instance->data.Powers;
    const std::vector<Power> all = powers;
    // powers refers to the live inventory, while all is a copy. Leaving a single power in the
    // inventory makes the draw certain.
    powers = {all[0]};
    ads().ConfigData.autoAdTime = 5;
    Object& hud = build("Hud", [](Object& root) {
        root.add<ui::Canvas>();
        content::addAdBreak(root, content::addMessageBox(root, "Message"), root.addChild("Countdown"));
    });
    // With autoAdTime at 5 and the break three seconds early, it is due at 2 seconds: not yet at
    // 1.9, up by 2.1.
    runFor(1.9f);
    EXPECT_EQ(findFirst<AdsBreakPopup>(), nullptr);
    runFor(0.2f);
    EXPECT_EQ(time::scale(), 0);
    EXPECT_FALSE(findFirst<AdsBreakPopup>()->Items[1]->isActive());

    findFirst<AdsBreakPopup>()->OnItemClick(0);
    // Swapped after the choice, so that the second break offers something else while the first
    // video is still to be paid for. The payment must go to the power chosen, not to the one now
    // on offer.
    powers = {all[1]};
    runFor(8);
    ASSERT_NE(findFirst<AdsBreakPopup>(), nullptr) << "a second break has drawn another offer";
    hud.getInChildren<MessageBox>()->OnNoClick();
    EXPECT_EQ(all[0].Value(), 3);
    EXPECT_EQ(all[1].Value(), 1);
    EXPECT_THAT(trace, HasSubstr("Video_AdBreakPower_Cashs"));
}

TEST_F(Ads, TheAnalyticsFileStaysBounded) {
    ads().require<AnalyticsFile>().maxBytes = 1000;
    for (int level = 0; level < 100; ++level) ads().CustomEvent("Wave", level);
    const std::string lines = files::read(files::dataFolder() / AnalyticsFile::kFileName).value();
    // The file may run somewhat over its limit of 1000, but a hundred events must not pile up, and
    // the newest has to be kept.
    EXPECT_LT(lines.size(), 1500);
    EXPECT_THAT(lines, HasSubstr(R"({"event":"Wave_99",)"));
}

}  // namespace
}  // namespace umber
