/*
 * Checks everything the game fetches over the network, namely remote switches, the connection
 * probe and the list of other games, against a local server that can answer well, answer badly or
 * hang. Addresses are set before the component that uses them starts its request, then frames are
 * run until the web system is idle. Expected warnings are taken and compared, so a bad answer must
 * be reported as well as survived.
 */
#include "backends/remote/remote_values.h"
#include "engine/device/device.h"
#include "engine/net/web_system.h"
#include "engine/storage/files.h"
#include "engine/ui/graphics.h"
#include "game/services/ads_manager.h"
#include "game/services/more_games.h"
#include "game/services/trimmed.h"
#include "support/loopback_server.h"
#include "support/services_test.h"

namespace umber {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Downloads : public ServicesTest {
protected:
    // The loop has no limit of its own, so a test with a hanging address relies on the request's
    // timeout to end it. The three extra frames let the receivers act on the answer.
    void finishDownloads() {
        while (WebSystem::current().isBusy()) runFrames();
        runFrames(3);
    }
    // The spaces around the icon address are deliberate: every game listed by these tests also
    // shows that they are tolerated.
    static std::string game(const std::string& name, const std::string& icon,
                            const std::string& package = "org.other") {
        return fmt::format("<Game><Name>{}</Name><Icon> {} </Icon><PackageName>{}</PackageName></Game>", name, icon,
                           package);
    }
    // The picture goes through a file because the server needs encoded PNG bytes.
    std::string goodIcon() {
        const auto file = files::dataFolder() / "icon.png";
        EXPECT_TRUE(Image(4, 4).savePng(file));
        return server.serve("/icon", files::read(file).value());
    }

    LoopbackServer server;
};

TEST_F(Downloads, GoodSwitchesReplaceTheBlockAndFeedBothReaders) {
    // The value of All_Config_Data is itself JSON inside a string, hence the escaped quotes. One
    // field is meant for AdsManager and the other for RemoteConfig.
    deployment().remoteConfigUrl =
        server.serve("/good", R"({"All_Config_Data": "{\"blockRect\": true, \"isRectRun\": true}"})");
    startServices();
    finishDownloads();
    EXPECT_TRUE(AdsManager::Instance->ConfigData.blockRect);
    // The answer does not mention this field, so it holds its default.
    EXPECT_EQ(AdsManager::Instance->ConfigData.autoAdTime, 75);
    EXPECT_TRUE(RemoteConfig::instance->HasRect());
    EXPECT_THAT(takeWarnings(), IsEmpty());
}

TEST_F(Downloads, AnAnswerWithoutTheSwitchesKeepsTheBlock) {
    deployment().remoteConfigUrl = server.serve("/other", R"({"Something_Else": "1"})");
    startServices();
    // Changed before any frame can deliver the answer. A block replaced by defaults would read 75
    // again, so 40 proves that it was left alone.
    AdsManager::Instance->ConfigData.autoAdTime = 40;
    finishDownloads();
    EXPECT_EQ(AdsManager::Instance->ConfigData.autoAdTime, 40);
    EXPECT_THAT(takeWarnings(), IsEmpty());
}

// One faulty reply of the server, with a part of the single warning it must cause.
struct BadAnswer {
    const char* name;
    std::string body;
    const char* warning;
    int status = 200;
};

// GoogleTest finds this function by argument-dependent lookup and prints the case's name in place
// of the raw bytes of the struct.
void PrintTo(const BadAnswer& answer, std::ostream* out) {
    *out << answer.name;
}

struct BadSwitches : Downloads, testing::WithParamInterface<BadAnswer> {};

TEST_P(BadSwitches, KeepTheBlockInForceWithOneWarning) {
    deployment().remoteConfigUrl = server.serve("/switches", GetParam().body, GetParam().status);
    startServices();
    // Taken as text after the start but before the answer arrives, so that a change to any field
    // written to JSON would show.
    const std::string before = AdsManager::Instance->ConfigData.toJson();
    finishDownloads();
    EXPECT_EQ(AdsManager::Instance->ConfigData.toJson(), before);
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr(GetParam().warning)));
}

// The oversized body is 2 MiB of spaces. The nested one is 100,000 brackets deep, which could
// exhaust the stack of a parser that recurses without limit. In the mistyped one blockAllAds is
// valid and only autoAdTime has the wrong type, yet neither may be applied: the block changes as a
// whole or not at all.
INSTANTIATE_TEST_SUITE_P(
    Downloads, BadSwitches,
    testing::Values(
        BadAnswer{"error", "{}", "status 503", 503}, BadAnswer{"oversized", std::string(2 << 20, ' '), "larger than"},
        BadAnswer{"malformed", "{", "not a JSON object"},
        BadAnswer{"nested", R"({"All_Config_Data":)" + std::string(100'000, '[') + std::string(100'000, ']') + '}',
                  "not a JSON object"},
        BadAnswer{"mistyped", R"({"All_Config_Data": {"blockAllAds": true, "autoAdTime": "9"}})", "autoAdTime"}));

TEST_F(Downloads, FramesGoOnWhileAServerHangs) {
    auto& values = Object::create("values").add<WebRemoteValues>();
    values.url = server.url("/hang");
    values.timeout = 0.5f;
    bool answered = false;
    // The callback has to come after a failure too, here after the half-second timeout, or whoever
    // waits for the values would wait for ever.
    values.fetch({values, [&] { answered = true; }});
    runFrames(3);
    EXPECT_FALSE(answered);
    finishDownloads();
    EXPECT_TRUE(answered);
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("Timeout")));
}

TEST_F(Downloads, TheProbeAnswersByTheServerAndTheDevicesNetwork) {
    startServices();
    // A page that comes counts only when the device also says that a network is up, as it does on most machines.
    const std::pair<std::string, bool> cases[] = {
        {"", true}, {server.serve("/up", "ok"), device::hasNetwork()}, {server.url("/missing"), false}};
    for (const auto& [url, online] : cases) {
        deployment().probeUrl = url;
        std::optional<bool> answer;
        AdsManager::Instance->InternetConnection({*AdsManager::Instance, [&](bool value) { answer = value; }});
        // This tests whether the optional holds a value, not whether the value is false: even for
        // an empty address the answer must not come within the call.
        EXPECT_FALSE(answer);
        finishDownloads();
        EXPECT_EQ(answer, online) << url;
    }
}

TEST_F(Downloads, AProbeThatAnswersOnceItsAskerIsGoneChangesNothing) {
    deployment().probeUrl = server.url("/missing");
    startServices();
    Object& menu = Object::create("Menu");
    bool answered = false;
    // The callback is bound to the menu, which is destroyed while the request is under way. Were
    // it still called, it would slow the whole game, which the check of the scale below would
    // notice.
    AdsManager::Instance->InternetConnection({menu, [&](bool) {
                                                  answered = true;
                                                  time::setScale(0.01f);
                                              }});
    destroyNow(menu);
    finishDownloads();
    EXPECT_FALSE(answered);
    EXPECT_EQ(time::scale(), 1);
    // The request itself runs on without its asker, so its failure is still reported.
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("probe failed")));
}

TEST_F(Downloads, TheListKeepsOtherGamesWhoseIconsArrive) {
    // Of the five games, Broken sends no picture and Local points to a file instead of a web
    // address; both are dropped with a warning. Ours is left out by its package, without one.
    const std::string feed = game("Broken", server.serve("/junk", "no picture")) + game("First", goodIcon()) +
                             game("Ours", goodIcon(), "org.umber.game.lite") + game("Local", "file:///etc/hostname") +
                             game("Second", goodIcon());
    deployment().moreGamesUrl = server.serve("/feed", "<MoreGames>" + feed + "</MoreGames>");
    startServices();
    Object& panel = build("List", [](Object& root) {
        auto& list = root.add<MoreGamesList>();
        list.viewContainer = root;
        list.buttons = Template("Button", [](Object& button) {
            button.add<ui::Element>();
            button.add<MoreGamesButton>().icon = button.addChild("Icon").add<ui::Picture>();
        });
    });
    finishDownloads();
    ASSERT_EQ(panel.childCount(), 2);
    EXPECT_EQ(panel.child(0).name() + panel.child(1).name(), "FirstSecond");
    // Of the two buttons exactly one is showing.
    EXPECT_NE(panel.child(0).isActive(), panel.child(1).isActive());
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("Broken"), HasSubstr("Local")));
}

TEST_F(Downloads, AGameWhoseIconHangsOrIsRedirectedIsDroppedAndTheRestGoOn) {
    // Hung ends by the timeout set below. Kept comes last, so it is reached only if the two
    // failures before it do not stop the list.
    const std::string feed = game("Hung", server.url("/hang")) + game("Moved", server.url("/to-file")) +
                             game("Kept", goodIcon());
    Object& root = build("MoreGames", [&](Object& o) {
        auto& games = o.add<MoreGames>();
        games.URL = server.serve("/feed", "<MoreGames>" + feed + "</MoreGames>");
        games.timeout = 0.5f;
    });
    runFrames(3);
    EXPECT_FALSE(MoreGames::Instance->isFinished()) << "the frames go on while an icon is awaited";
    finishDownloads();
    ASSERT_TRUE(MoreGames::Instance->IsReady());
    EXPECT_EQ(MoreGames::Instance->GetGame(0).Name, "Kept");
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("Hung"), HasSubstr("Moved")));
    destroyNow(root);
}

TEST_F(Downloads, AFeedCannotMakeTheParserReadAFile) {
    // The name refers to an external entity. A parser that resolved it would put the text of the
    // file into the name, where the check below would find it.
    const std::string feed = R"(<?xml version="1.0"?><!DOCTYPE MoreGames [<!ENTITY secret SYSTEM "file:///etc/hostname">]>)"
                             "<MoreGames>" +
                             game("&secret;Tagged", goodIcon()) + "</MoreGames>";
    Object& root = build("MoreGames", [&](Object& o) { o.add<MoreGames>().URL = server.serve("/feed", feed); });
    finishDownloads();
    ASSERT_TRUE(MoreGames::Instance->IsReady());
    // The fallback gives the comparison a text to look for on machines without this file. Trimming
    // removes the line end, which a name might not keep.
    const std::string hostname = files::read("/etc/hostname").value_or("no such file");
    EXPECT_THAT(MoreGames::Instance->GetGame(0).Name, testing::Not(HasSubstr(trimmed(hostname))));
    // What the parser says about such a feed is not part of this test.
    takeWarnings();
    destroyNow(root);
}

TEST_F(Downloads, AFaultyFeedGivesNoList) {
    // The first feed is cut off in the middle; the second is well formed, but its game has neither
    // icon nor package.
    for (const char* feed : {"<MoreGames><Game>", "<MoreGames><Game><Name>A</Name></Game></MoreGames>"}) {
        Object& root = build("MoreGames", [&](Object& o) { o.add<MoreGames>().URL = server.serve("/feed", feed); });
        finishDownloads();
        // Finished means that the work is over, ready that there is a list to show. A faulty feed
        // must reach the first without the second, so that nobody goes on waiting.
        EXPECT_TRUE(MoreGames::Instance->isFinished());
        EXPECT_FALSE(MoreGames::Instance->IsReady());
        EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("is ignored")));
        destroyNow(root);
    }
}

}  // namespace
}  // namespace umber
