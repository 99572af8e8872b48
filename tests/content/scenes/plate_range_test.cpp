#include "content/scenes/classic/classic_scenes.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace umber::content {
namespace {

using PlateRange = EngineTest;

// The booth gun is held low on the right: it points down the range, and it flashes at its own muzzle, small enough
// to be seen from the shooter's eyes.
TEST_F(PlateRange, TheGunPointsDownTheRangeAndFlashesAtItsMuzzle) {
    scenes::define({.name = "Range", .build = buildPlateRange});
    scenes::load("Range");
    runFrames(2);
    const Object* eye = findByName("Shooter");
    ASSERT_TRUE(eye);
    const Object* muzzle = eye->findDescendant("Muzzle");
    ASSERT_TRUE(muzzle);
    EXPECT_GT(dot(muzzle->forward(), eye->forward()), 0.99f) << "points away from the range";
    const Object* flash = muzzle->findDescendant("MuzzleFlash");
    ASSERT_TRUE(flash) << "does not flash at the muzzle";
    EXPECT_LT(flash->worldScale().x, 0.5f) << "flashes at the size seen from across a street";
}

}  // namespace
}  // namespace umber::content
