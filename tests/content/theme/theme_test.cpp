/*
 * Builds real screens from the theme's parts and checks them as a player would meet them: by size,
 * by what a touch at a point reaches, and by what a component finds when it binds to a part. The
 * parts are builders that are added under the fixture's root, and a builder converts to a
 * reference to the component inside it.
 */
#include "content/theme/theme.h"

#include "support/ui_test.h"

namespace umber::content::theme {
namespace {

using Theme = UiTest;

TEST_F(Theme, EveryControlIsBigEnoughAndReachableOnTheSquarestScreen) {
    screen::setSize({1024, 768});
    root.add(page("Page", "TITLE", backButton()))
        .asColumn()
        .with({
            row({button("a", "A"), videoButton("b", "B"), priceButton("c", "1"), iconButton("d", "cart"),
                 closeButton()}),
            row({tab("e", "E"), toggle("f"), slider("g", 0, 1, 0), menuButton("h", "cart", "H"),
                 hudButton("i", "pause")}),
            row({actionButton("j", "run"), tile("k", {}, "K")}),
            stick(),
        });
    const auto controls = ui::visibleControls();
    // Twelve controls from the rows, counting the close button, plus the back button and the
    // stick.
    EXPECT_EQ(controls.size(), 14u);
    for (const auto& [control, pixels] : controls) {
        // The shorter side must be at least 7% of the screen's height, here 53.76 pixels.
        EXPECT_GE(std::min(pixels.size().x, pixels.size().y), 0.07f * 768) << control->object().name();
        // A control covered at its centre by another would give the other one here.
        EXPECT_EQ(control, ui::controlAt(pixels.center())) << control->object().name();
    }
}

TEST_F(Theme, AModalShieldsWhatIsBehindItUntilEscapeClosesIt) {
    const Builder behind = root.add(button("btnOpen", "OPEN").at(kTopLeft)), close = closeButton();
    const Builder dialog = root.add(modal("Dialog", "TITLE", close).hidden());
    behind.shows(dialog);
    close.hides(dialog);
    tap(centerOf(behind));
    EXPECT_EQ(ui::controlAt(centerOf(behind)), nullptr);
    // The only hiding set up here is the one on the close button, so Escape has to act through
    // that button.
    tapKey("Escape");
    EXPECT_FALSE(dialog.object().isActive());
}

TEST_F(Theme, BindingFindsThePartThatAComponentWrites) {
    const Ref<ui::Picture> health = root.add(bar("Health", kBad));
    const Ref<ui::Label> cash = root.add(cashChip("5"));
    const Builder screen = root.add(page("Page", "TITLE", button("btnBack", "BACK")));
    EXPECT_EQ(health->object().name(), "Fill");
    EXPECT_EQ(cash->text(), "5");
    // The page also holds the label "BACK" inside its button, and the title must be found ahead of
    // it.
    EXPECT_EQ(screen.get<ui::Label>().text(), "TITLE");
    EXPECT_EQ(&screen.get<ui::Group>().object(), &screen.object());
}

}  // namespace
}  // namespace umber::content::theme
