/*
 * Puts the preference store through restarts, damaged files, failed writes and sudden kills, and
 * checks what is on disk afterwards. A test opens a StorageSystem on a temporary folder, changes
 * values through prefs, and reads them back through a second system or straight from the file.
 * Warnings are collected, since how often the store warns is part of what is tested.
 */
#include <csignal>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>

#include "engine/math/random.h"
#include "engine/storage/storage_system.h"
#include "support/engine_test.h"

namespace umber {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Storage : public testing::Test {
protected:
    TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "preferences.db";
    std::vector<std::string> warnings;
    // Declared after the warnings it writes to, so it is destroyed before them.
    log::Listener listener{[this](log::Level level, std::string_view text) {
        if (level == log::Level::Warning) warnings.emplace_back(text);
    }};
};

TEST_F(Storage, ValuesKeepTheirKindAcrossARestart) {
    // The length is given because the text has a zero byte in it, where a plain C string would
    // end.
    const std::string awkward("it's \0 \"text\"", 13);
    {
        StorageSystem storage(folder.path());
        prefs::setInt("int", -7);
        prefs::setFloat("float", 2);
        prefs::setString("'; DROP TABLE preferences", awkward);
        prefs::setInt("gone", 1);
        storage.commit();
        // Not committed: closing the system at the end of this block must save the removal.
        prefs::remove("gone");
    }
    StorageSystem storage(folder.path());
    EXPECT_EQ(prefs::all(), (prefs::Values{{"int", -7}, {"float", 2.f}, {"'; DROP TABLE preferences", awkward}}));
    // A value of another kind is not converted; the caller's fallback comes back.
    EXPECT_EQ(prefs::getInt("float", 5), 5);
    EXPECT_EQ(prefs::getString("int", "none"), "none");
}

TEST_F(Storage, ADamagedSaveIsMovedAsideAndNeverOverwritten) {
    for (const std::string garbage : {"the first damaged save", "the second damaged save"}) {
        // The second round writes over the good save of the first, so the next damaged file needs
        // a new number to leave the earlier one alone.
        files::write(file, garbage);
        StorageSystem storage(folder.path());
        prefs::setInt("cash", 1);
    }
    EXPECT_EQ(files::read(file.string() + ".damaged-1"), "the first damaged save");
    EXPECT_EQ(files::read(file.string() + ".damaged-2"), "the second damaged save");
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("damaged"), HasSubstr("damaged")));
    EXPECT_EQ(PreferenceFile(file).load(), (prefs::Values{{"cash", 1}}));
}

TEST_F(Storage, AFullDiskWarnsOnceKeepsTheLastSaveAndCatchesUpLater) {
    StorageSystem storage(folder.path());
    prefs::setInt("cash", 1);
    storage.commit();
    files::write(folder.path() / "list", "old");

    // Going over the file size limit raises this signal, which by default ends the process.
    // Ignored, it lets the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // One byte per file stands in for a full disk. The hard limit is kept, so that the soft one
    // can be raised again.
    const rlimit full{1, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    for (int cash = 2; cash <= 4; ++cash) {
        prefs::setInt("cash", cash);
        storage.commit();
    }
    const bool written = files::write(folder.path() / "list", "new and longer");
    // The limit holds for the whole process, so it is lifted before anything else is checked.
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_FALSE(written);
    EXPECT_EQ(files::read(folder.path() / "list"), "old");
    // Three failed commits give one warning; the other comes from the list file.
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot be saved"), HasSubstr("Could not save")));
    EXPECT_EQ(PreferenceFile(file).load().at("cash"), prefs::Value(1));
    storage.commit();
    EXPECT_EQ(PreferenceFile(file).load().at("cash"), prefs::Value(4));
}

TEST_F(Storage, AFolderThatCannotBeMadeWarnsAndPlayGoesOn) {
    // A plain file where a parent folder is needed makes creating the folder fail.
    files::write(folder.path() / "file", "");
    StorageSystem storage(folder.path() / "file" / "saves");
    prefs::setInt("cash", 1);
    storage.commit();
    EXPECT_EQ(prefs::getInt("cash"), 1);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot be saved")));
}

/// Every frame trades cash for goods, in several writes.
[[noreturn]] void tradeForEver(const std::filesystem::path& folder) {
    for (StorageSystem storage(folder);; storage.endFrame(0.1f)) {
        prefs::setInt("cash", prefs::getInt("cash") - 10);
        prefs::setInt("goods", prefs::getInt("goods") + 1);
        // The size follows the goods just counted, so a receipt from another frame can be told
        // apart.
        prefs::setString("receipt", std::string(5000 + prefs::getInt("goods") % 1000, 'x'));
    }
}

TEST_F(Storage, AProcessKilledAtAnyMomentReopensToAWholeFrame) {
    Random random;
    int goods = 0;
    // Goes on past 60 rounds if no trade has reached the disk yet, as the checks would prove
    // nothing.
    for (int round = 0; round < 60 || goods == 0; ++round) {
        const pid_t trader = fork();
        if (trader == 0) tradeForEver(folder.path());
        // Up to 40 ms, so the kill can land while the store is opening, between frames or in the
        // middle of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(random.intBelow(0, 40'000)));
        kill(trader, SIGKILL);
        // Waits until the trader is really gone, so that two processes do not have the store open
        // at once.
        waitpid(trader, nullptr, 0);

        const StorageSystem storage(folder.path());
        ASSERT_GE(prefs::getInt("goods"), goods);
        goods = prefs::getInt("goods");
        // With 3 goods the cash must be -30 and the receipt 5003 long; any other mix would be part
        // of a frame.
        ASSERT_EQ(prefs::getInt("cash"), -10 * goods);
        ASSERT_EQ(prefs::getString("receipt").size(), goods ? 5000 + goods % 1000 : 0);
        ASSERT_THAT(warnings, testing::IsEmpty());
    }
}

using Saving = EngineTest;

TEST_F(Saving, ChangesReachTheDiskWithinAQuarterSecondAndOnLosingFocus) {
    const auto saved = [] { return PreferenceFile(files::dataFolder() / "preferences.db").load().size(); };
    // The game is paused, so the save must not wait on scaled time.
    time::setScale(0);
    prefs::setInt("first", 1);
    runFor(0.25f);
    EXPECT_EQ(saved(), 1);
    prefs::setInt("second", 1);
    engine.setFocused(false);
    EXPECT_EQ(saved(), 2);
}

}  // namespace
}  // namespace umber
