/*
 * Builds small widget trees on a canvas and checks the rectangles, text sizes and waking that
 * result. Widgets are made first and get their place when they go under a canvas; pixelsOf then
 * gives the rectangle to compare. Pixels count from the lower left corner with y upwards. The
 * expected numbers rest on a 1920 by 1080 screen, where one layout unit is one pixel, unless a
 * test sets another size, and then units are scaled.
 */
#include "support/ui_test.h"

namespace umber::ui {
namespace {

using UiLayout = UiTest;

// The four edges are compared as one vector, so their combined error, not that of each edge, has
// to stay under 0.1 pixel. The listener prints the actual edges when a match fails.
MATCHER_P4(Spans, left, bottom, right, top, "") {
    *result_listener << arg.min.x << ' ' << arg.min.y << ' ' << arg.max.x << ' ' << arg.max.y;
    return distance(Vec4(arg.min, arg.max), Vec4(left, bottom, right, top)) < 0.1f;
}

Builder block(float width = 100, float height = 50) {
    return box({}).size(width, height);
}

TEST_F(UiLayout, AnchorsMarginsAndFilling) {
    // With no anchor given, a block sits in the middle: (1920 - 100) / 2 = 910 and (1080 - 50) / 2
    // = 515.
    EXPECT_THAT(pixelsOf(root.add(block())), Spans(910, 515, 1010, 565));
    // at() pins the block's own matching corner to the anchor, so its right edge is 1920 - 20 =
    // 1900 and its top 1080 - 10 = 1070. centeredAt() in the next check puts the block's centre on
    // the point instead: 200 - 50 = 150.
    EXPECT_THAT(pixelsOf(root.add(block().at(kTopRight, {-20, -10}))), Spans(1800, 1020, 1900, 1070));
    EXPECT_THAT(pixelsOf(root.add(block().centeredAt(kBottomLeft, {200, 100}))), Spans(150, 75, 250, 125));
    // Margins run left, top, right, bottom: the left edge is 10, the right 1920 - 30 = 1890, and
    // the last number lifts the block by 5. The height stays 50 because just the width is filled.
    EXPECT_THAT(pixelsOf(root.add(block().at(kBottom).fillWidth().margin({10, 0, 30, 5}))), Spans(10, 5, 1890, 55));
}

TEST_F(UiLayout, TheReferenceAlwaysFitsInsideWhatIsUsable) {
    const Builder reference = root.add(block(1920, 1080)),
                  backdrop = root.add(layer("Page").margin({90, 0, 0, 0})).add(block().fullScreen());
    setUnsafeEdges({60, 0, 0, 20});
    reserveForBanner({0, 90, 0, 0});
    for (IVec2 size : {IVec2(1024, 768), IVec2(1280, 720), IVec2(2520, 1080)}) {
        screen::setSize(size);
        EXPECT_THAT(pixelsOf(root), Spans(60, 20, size.x, size.y - 90));
        // The scale is the smaller of the two ratios, so one direction has nothing to spare. At
        // 1024 by 768 the usable area is 964 by 658; 964 / 1920 = 0.502 is below 658 / 1080 =
        // 0.609, so the width fits exactly and about 116 pixels of height are left.
        const Vec2 spare = pixelsOf(root).size() - pixelsOf(reference).size();
        EXPECT_NEAR(std::min(spare.x, spare.y), 0, 0.1f);
        // A full-screen block ignores the page's margin of 90 as well as the unsafe edges and the
        // banner.
        EXPECT_THAT(pixelsOf(backdrop), Spans(0, 0, size.x, size.y));
    }
}

TEST_F(UiLayout, RowsColumnsAndGrids) {
    const Builder first = block(), hidden = block().hidden(), last = block(60, 20);
    const Builder stack = root.column({first, hidden, last}).gap(10).padding(5).gravity(kTopLeft).at(kBottomLeft);
    // The hidden block takes neither room nor a gap: 5 + 50 + 10 + 20 + 5 = 90 high, and 5 + 100 +
    // 5 = 110 wide.
    EXPECT_THAT(pixelsOf(stack), Spans(0, 0, 110, 90));
    EXPECT_THAT(pixelsOf(last), Spans(5, 5, 65, 25));
    hidden.object().show();
    // Showing the middle block adds its 50 and one more gap of 10, which pushes the first block up
    // by 60.
    EXPECT_THAT(pixelsOf(first), Spans(5, 95, 105, 145));

    const Builder filler = block().fill();
    root.row({block(), filler, spacer()}).gap(0).size(500, 80).at(kBottomLeft);
    // The filler and the spacer share what the plain block leaves, (500 - 100) / 2 = 200 each, and
    // the filler also takes the row's full height of 80.
    EXPECT_THAT(pixelsOf(filler), Spans(100, 0, 300, 80));

    const Builder third = block();
    root.grid(2, {block(), block(), third}).gap(10).at(kBottomLeft);
    EXPECT_THAT(pixelsOf(third), Spans(0, 0, 100, 50));
}

TEST_F(UiLayout, AMoveThroughTheObjectSurvivesLayoutAndAnUntouchedPositionStaysExact) {
    const Builder moved = root.add(block().at(kTopRight, {-20.1f, -10.3f}));
    screen::setSize({960, 720});
    runFrames();
    // Exact equality is intended: a layout must not write back a position that went through pixels
    // and picked up rounding.
    EXPECT_EQ(moved.element().anchoredPosition(), Vec2(-20.1f, -10.3f));
    // The move is in pixels. At 960 by 720 the scale is 960 / 1920 = 0.5, so -50 pixels are -100
    // units, and -20.1 becomes -120.1 once the screen is large again.
    moved.object().moveBy({-50, 0, 0});
    screen::setSize({1920, 1080});
    runFrames();
    EXPECT_NEAR(moved.element().anchoredPosition().x, -120.1f, 0.01f);
}

TEST_F(UiLayout, TextWrapsAndThenShrinksToStayInside) {
    const Builder text = label("one two three four five six");
    const Builder holder = root.column({text});
    const Vec2 natural = pixelsOf(text).size();
    // At 60 percent of its natural width the text breaks into two lines, hence twice the height.
    holder.width(natural.x * 0.6f);
    EXPECT_NEAR(pixelsOf(text).size().y, natural.y * 2, 0.1f);

    Label& shown = text.get<Label>();
    EXPECT_EQ(shown.fittedSize(natural), shown.textSize());
    // With the height of a single line there is no room to wrap, so the letters have to shrink by
    // about the same 60 percent.
    EXPECT_LT(shown.fittedSize({natural.x * 0.6f, natural.y}), shown.textSize() * 0.61f);
    shown.setText("one");
    EXPECT_NEAR(pixelsOf(text).size().y, natural.y, 0.1f);
}

TEST_F(UiLayout, AWidgetWakesOnlyWhenPlacedAndLeavesNoScaffolding) {
    Ref<Label> text;
    // This column is built without a parent, so its label exists but must not wake before the
    // panel is added to root.
    const Builder panel = column({label("a").bind(text)});
    EXPECT_FALSE(text->hasWoken());
    root.add(panel);
    EXPECT_TRUE(text->isRunning());
    EXPECT_EQ(scenes::active().roots().size(), 1u);
}

// A canvas lays itself out again only when something that the layout reads has changed; after each change, what it
// shows must be what a layout from scratch gives.
TEST_F(UiLayout, AKeptLayoutFollowsEveryChange) {
    const Builder other = canvas("Other");
    const Builder text = label("short"), first = block(), second = block(80, 30), floating = block(40, 40);
    const Builder row = root.row({text, first, second}).gap(10).at(kBottomLeft, {20, 20});
    const Builder panel = root.add(layer("Panel").margin(100));
    const Builder backdrop = panel.add(block().fullScreen()), corner = panel.add(floating.at(kTopLeft));
    const Builder shelf = other.row({block(30, 30)}).at(kTop);
    const Builder all[] = {text, first, second, floating, row, panel, backdrop, corner, shelf};

    // The changes run in this order and build on one another: "shown" undoes "hidden", and "a
    // child gone" must not destroy a widget listed in all, since those are still measured
    // afterwards.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"longer text", [&] { text.get<Label>().setText("a good deal longer"); }},
        {"larger text", [&] { text.get<Label>().setTextSize(60); }},
        {"reordered", [&] { second.object().setSiblingIndex(0); }},
        {"hidden", [&] { first.object().hide(); }},
        {"shown", [&] { first.object().show(); }},
        {"margin", [&] { second.element().setMargin({0, 0, 25, 0}); }},
        {"anchor and pivot", [&] { corner.element().setAnchor(kBottomRight); corner.element().setPivot(kTopLeft); }},
        {"gap", [&] { row.gap(40); }},
        {"resized", [&] { second.size(120, 60); }},
        {"moved to the other canvas", [&] { first.object().setParent(&shelf.object(), Keep::LocalPose); }},
        {"a new child", [&] { shelf.add(block(50, 50)); }},
        {"a child gone", [&] { destroyNow(shelf.object().child(0)); }},
        {"label gone", [&] { destroyNow(text.get<Label>()); }},
        {"panel moved through its object", [&] { panel.object().moveBy({30, 40, 0}); }},
        {"another screen", [&] { screen::setSize({1280, 720}); }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        make();
        // These rectangles have to be read before layOut is forced; read later, they would come
        // from the fresh layout and be compared with themselves. Both canvases are laid out
        // because one change moves a block between them.
        std::vector<Rect> kept;
        for (const Builder& widget : all) kept.push_back(pixelsOf(widget));
        for (const Builder& canvas : {root, other}) canvas.element().layOut();
        for (std::size_t i = 0; i < std::size(all); ++i) {
            const Rect fresh = all[i].element().pixelRect();
            EXPECT_THAT(kept[i], Spans(fresh.min.x, fresh.min.y, fresh.max.x, fresh.max.y)) << "widget " << i;
        }
    }
}

}  // namespace
}  // namespace umber::ui
