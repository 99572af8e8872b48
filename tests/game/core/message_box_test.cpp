/*
 * Drives the message box as a player would: show it with a caption and a callback, let frames run,
 * tap the centre of a button, then read the letters the callback left in one shared string. That
 * string tells both how often an answer was given and which one. Frames run between a show and the
 * tap that answers it.
 */
#include "game/core/widgets/message_box.h"

#include "content/screens/dialogs.h"
#include "engine/ui/button.h"
#include "engine/ui/graphics.h"
#include "support/ui_test.h"

namespace umber {
namespace {

class Box : public UiTest {
protected:
    MessageBox& box = content::addMessageBox(root, "MessageBox");
    std::string answers;

    // Appends rather than overwrites, so a callback run twice would leave "YY" instead of passing
    // as "Y".
    Callback<bool> noting() {
        return {box, [this](bool yes) { answers += yes ? 'Y' : 'N'; }};
    }
    void tapYes() { tap(centerOf(box.yesButton->object())); }
    void tapNo() { tap(centerOf(box.noButton->object())); }
    std::string yesLabel() const { return Ref<ui::Label>(box.yesButton->object().getInChildren<ui::Label>())->text(); }
};

TEST_F(Box, EachShowIsAnsweredOnceByEitherButton) {
    runFrames();
    box.Show("TITLE", "DETAIL", nullptr, "COLLECT", noting(), false);
    runFrames();
    EXPECT_EQ(yesLabel(), "COLLECT");
    tapNo();
    EXPECT_EQ(answers, "N");
    EXPECT_FALSE(box.object().isActive());
    // A box shown again without an answer to give only hides.
    box.Show("TITLE", "DETAIL", nullptr);
    runFrames();
    EXPECT_EQ(yesLabel(), "OK");
    tapYes();
    EXPECT_EQ(answers, "N");
    EXPECT_FALSE(box.object().isActive());
}

TEST_F(Box, ASecondShowDropsTheFirstAnswerAndOneFromInsideTheAnswerIsUndone) {
    runFrames();
    box.Show("FIRST", "", nullptr, "YES", {box, [this](bool) { answers += "first "; }}, false);
    // No frame runs between the two shows, so this one replaces a question still waiting; "first "
    // in the string would mean the old callback survived.
    box.Show("SECOND", "", nullptr, "YES", noting(), false);
    runFrames();
    tapYes();
    EXPECT_EQ(answers, "Y");

    box.Show("OFFER", "", nullptr, "YES", {box, [this](bool) { box.Show("REWARD", "", nullptr, noting()); }}, false);
    runFrames();
    tapYes();
    EXPECT_FALSE(box.object().isActive());
    // Called directly, as a hidden box has no button to tap. The callback given by the inner show
    // must be gone too, or a second "Y" would appear.
    box.OnYesClick();
    EXPECT_EQ(answers, "Y");
}

TEST_F(Box, ThePictureAndTheAdMarkShowOnlyWhenAsked) {
    runFrames();
    const ui::Sprite icon = ui::Sprite::icon("star");
    box.Show("VIDEO", "", "WATCH", noting());
    runFrames();
    EXPECT_FALSE(box.iconImage->object().isActive());
    EXPECT_TRUE(box.adsIcon->isActive());
    box.Show("PRIZE", "", icon, noting());
    runFrames();
    EXPECT_TRUE(box.iconImage->object().isActive());
    EXPECT_FALSE(box.adsIcon->isActive());
}

}  // namespace
}  // namespace umber
