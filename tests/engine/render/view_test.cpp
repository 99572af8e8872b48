#include "engine/render/view.h"

#include <gtest/gtest.h>

namespace umber {
namespace {

// A view framed beside a screen's panels keeps its width on a taller screen, where the panels keep theirs, and opens
// upward and downward instead; a wider screen shows more across as any view does.
TEST(View, BelowItsLeastAspectAViewKeepsItsWidthAndOpensUpAndDown) {
    constexpr float kDepth = 10;
    const Lens lens{.fieldOfView = 40, .leastAspect = 16.f / 9};
    const View wide({}, lens, {1600, 900}), tall({}, lens, {1200, 900}), wider({}, lens, {2100, 900});
    EXPECT_NEAR(tall.halfExtent(kDepth).x, wide.halfExtent(kDepth).x, 1e-4f);
    EXPECT_NEAR(tall.halfExtent(kDepth).y, wide.halfExtent(kDepth).y * 4 / 3, 1e-4f);
    EXPECT_NEAR(wider.halfExtent(kDepth).y, wide.halfExtent(kDepth).y, 1e-4f);
    // The picture agrees: a point at the wide view's right edge is at the tall one's too.
    const Vec3 edge{wide.halfExtent(kDepth).x, 0, kDepth};
    const Vec4 clip = tall.viewProjection * Vec4(edge, 1);
    EXPECT_NEAR(clip.x / clip.w, 1, 1e-4f);
    const View plain({}, Lens{.fieldOfView = 40}, {1200, 900});
    EXPECT_LT(plain.halfExtent(kDepth).x, tall.halfExtent(kDepth).x);
}

}  // namespace
}  // namespace umber
