/*
 * Builds one row of the results table from bound labels and a picture, fills it with ShowDetail
 * and reads the texts back. The row must be bound and have had its first frames before it is
 * filled.
 */
#include "engine/ui/builder.h"
#include "engine/ui/graphics.h"
#include "game/world/modes/end_screens.h"
#include "support/engine_test.h"

namespace umber {
namespace {

using ResultRow = EngineTest;

TEST_F(ResultRow, FillsItselfWithTwoDigitNumbers) {
    // Set inside the build callback, where the row is made, and used once build has returned.
    GameEndPlayer* row = nullptr;
    build("Results", [&](Object& root) {
        const ui::Builder canvas = ui::canvas("Canvas", 0, &root);
        const ui::Builder line = canvas.add(ui::row().named("Row"));
        auto& player = line.attach<GameEndPlayer>();
        line.with({ui::picture().bind(player.Flag), ui::label("").bind(player.Name), ui::label("").bind(player.Kill),
                   ui::label("").bind(player.Rank), ui::label("").bind(player.Score), ui::label("").bind(player.Status),
                   ui::label("").bind(player.titleName), ui::label("").bind(player.titleNo)});
        row = &player;
    });
    runFrames();
    const ui::Sprite flag = ui::Sprite::icon("flag");
    row->ShowDetail({.flag = flag, .name = "Rover", .status = "ALIVE", .kill = 3, .rank = 2, .score = 145});
    EXPECT_EQ(row->Name->text(), "Rover");
    EXPECT_EQ(row->titleName->text(), "Rover");
    // Single digits get a leading zero, so 3 reads 03 and rank 2 reads 02, with "# " before it in
    // titleNo. The score of 145 has three digits and is shown whole.
    EXPECT_EQ(row->Kill->text(), "03");
    EXPECT_EQ(row->Rank->text(), "02");
    EXPECT_EQ(row->Score->text(), "145");
    EXPECT_EQ(row->Status->text(), "ALIVE");
    EXPECT_EQ(row->titleNo->text(), "# 02");
    EXPECT_EQ(row->Flag->sprite, flag);
}

}  // namespace
}  // namespace umber
