#include "engine/storage/prefs.h"
#include "game/core/settings/custom_ui.h"
#include "support/engine_test.h"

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

}  // namespace
}  // namespace umber
