/*
 * Checks the conversion between calendar dates and 100-nanosecond ticks, and that a clock set by
 * hand advances with the frames.
 */
#include "engine/device/wall_clock.h"

#include "support/engine_test.h"

namespace umber {
namespace {

using namespace std::chrono_literals;
using WallClock = EngineTest;

TEST_F(WallClock, CountsTicksFromYearOneAndRunsWithTheFrames) {
    EXPECT_EQ(DateTime::from({1970, 1, 1})->sinceYearOne.count(), 621'355'968'000'000'000);
    // Month 257 would pass for January if it were cut to eight bits.
    for (const CivilTime& bad : {CivilTime{2023, 2, 29}, {2024, 257, 1}, {2024, 1, 1, 24}, {0, 1, 1}})
        EXPECT_FALSE(DateTime::from(bad));

    // The hour's offset makes it 23:59:59 local time, so 1.5 seconds lead into 29 February, even
    // with the game's time stopped.
    wall_clock::set(*DateTime::from({2024, 2, 28, 22, 59, 59}), 1h);
    time::setScale(0);
    runFor(1.5f);
    const CivilTime local = wall_clock::localNow().civil();
    EXPECT_EQ(std::tuple(local.month, local.day, local.hour, local.second), std::tuple(2, 29, 0, 0));

    wall_clock::followSystem();
    EXPECT_GE(wall_clock::utcNow().civil().year, 2024);
    EXPECT_LT(wall_clock::utcNow().civil().year, 2200);
}

}  // namespace
}  // namespace umber
