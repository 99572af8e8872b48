#include "engine/storage/prefs.h"
#include "game/core/settings/custom_ui.h"
#include "game/core/widgets/widgets.h"
#include "support/ui_test.h"

namespace umber {
namespace {

using Layout = EngineTest;

TEST_F(Layout, AControlPutBackWhereItBeganForgetsWhereItWasStored) {
    prefs::setFloat("CustomPositionXFire", -300);
    prefs::setFloat("CustomPositionYFire", 80);
    prefs::setFloat("CustomPositionXJump", 0);  // (0, 0) stands for "where it began"
    prefs::setFloat("CustomPositionYJump", 0);
    build("Layout", [](Object& root) {
        root.add<CustomUI>().defaultPosition = {{ElementType::Fire, {-200, 150}}, {ElementType::Jump, {-90, 300}}};
    });
    CustomUI& layout = *CustomUI::Instance;
    EXPECT_EQ(layout.GetPosition(ElementType::Fire), Vec2(-300, 80));
    EXPECT_EQ(layout.GetPosition(ElementType::Jump), Vec2(-90, 300));
    EXPECT_EQ(layout.GetPosition(ElementType::Pause), Vec2(0));

    layout.SetPosition(ElementType::Fire, {-200, 150});
    layout.SetPosition(ElementType::Jump, {-95, 300});
    layout.CurrentSave();
    EXPECT_FALSE(prefs::has("CustomPositionXFire"));
    EXPECT_FALSE(prefs::has("CustomPositionYFire"));
    EXPECT_EQ(prefs::getFloat("CustomPositionXJump"), -95);
}

using StoredLayout = UiTest;

bool within(const Rect& pixels, Vec2 screen) {
    constexpr float kSlack = 0.5f;  // Pixels.
    return pixels.min.x >= -kSlack && pixels.min.y >= -kSlack && pixels.max.x <= screen.x + kSlack &&
           pixels.max.y <= screen.y + kSlack;
}

// Saved on a wide window, the stick sits far to the right and the fire button high up; on a squarer window the stick
// would be off its right edge and, on a wider one, the button off the top. Each comes back just inside, and goes
// back to where it was saved when the window does.
TEST_F(StoredLayout, KeepsEveryControlOnAScreenOfAnotherShape) {
    prefs::setFloat("CustomPositionXJoystick", 2400);
    prefs::setFloat("CustomPositionYJoystick", 200);
    prefs::setFloat("CustomPositionXFire", -200);
    prefs::setFloat("CustomPositionYFire", 1300);
    build("Layout", [](Object& root) {
        root.add<CustomUI>().defaultPosition = {{ElementType::Joystick, {290, 270}}, {ElementType::Fire, {-330, 290}}};
    });
    const ui::Builder stick = root.add(ui::box({}).size(300).centeredAt(ui::kBottomLeft, {}));
    const ui::Builder fire = root.add(ui::box({}).size(200).centeredAt(ui::kBottomRight, {}));
    auto& layout = root.attach<CustomUIRef>();
    layout.elements = {{ElementType::Joystick, stick.element()}, {ElementType::Fire, fire.element()}};

    screen::setSize({2560, 1080});
    layout.OnSetCustomPosition();
    EXPECT_EQ(stick.element().anchoredPosition(), Vec2(2400, 200)) << "moved though it was on the screen";
    EXPECT_TRUE(within(pixelsOf(stick), {2560, 1080}));
    EXPECT_EQ(pixelsOf(fire).max.y, 1080) << "the fire button should be moved down to the top edge";

    screen::setSize({1440, 1080});
    runFrames(2);
    for (const ui::Builder& control : {stick, fire})
        EXPECT_TRUE(within(pixelsOf(control), {1440, 1080})) << control.object().name();
    EXPECT_NEAR(pixelsOf(stick).max.x, 1440, 1) << "moved more than it had to";

    screen::setSize({2560, 1080});
    runFrames(2);
    EXPECT_EQ(stick.element().anchoredPosition(), Vec2(2400, 200));
}

// A centred line typed out letter by letter slid left as it grew; the letters shown stay where they are.
using TypedLine = UiTest;

TEST_F(TypedLine, FillsThePlaceOfTheWholeLineFromItsLeft) {
    const std::string line = "Tap a mode to choose it.";
    const ui::Builder hint = root.add(ui::label(line, {}).at(ui::kBottom, {0, 50}));
    const Rect whole = pixelsOf(hint);
    hint.attach<TypeWriter>().speed = 0.1f;
    runFor(0.35f);
    auto& shown = hint.object().require<ui::Label>();
    ASSERT_LT(shown.text().size(), line.size());
    ASSERT_GT(shown.text().size(), 1u);
    EXPECT_EQ(pixelsOf(hint).min, whole.min);
    EXPECT_EQ(pixelsOf(hint).max, whole.max);
    EXPECT_EQ(shown.align(), Align::Start);
    runFor(3);
    EXPECT_EQ(shown.text(), line);
    EXPECT_EQ(pixelsOf(hint).min, whole.min);
    EXPECT_EQ(pixelsOf(hint).max, whole.max);
}

}  // namespace
}  // namespace umber
