/*
 * Pins down the conventions of the math helpers that callers depend on: the handedness of
 * rotations, exact landing on a target, the rounding of number text and the bounds of random
 * ranges.
 */
#include "engine/math/math.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/math/curve.h"
#include "engine/math/number_text.h"
#include "engine/math/random.h"

namespace umber {
namespace {

TEST(Math, RotationsAreLeftHandedAndReadBack) {
    EXPECT_LT(distance(euler(0, 90, 0) * kForward, kRight), 1e-6f);
    EXPECT_LT(distance(euler(90, 0, 0) * kForward, -kUp), 1e-6f);
    EXPECT_NEAR(signedAngle(kForward, kRight, kUp), 90, 1e-4f);
    // Angles come back between 0 and 360, so 350 is not read as -10. The last case looks straight
    // down, where yaw and roll turn about the same axis.
    for (const Vec3 angles : {Vec3(10, 200, 30), Vec3(350, 0, 0), Vec3(0, 359, 181), Vec3(90, 40, 0)})
        EXPECT_LT(distance(toEuler(euler(angles)), angles), 0.05f) << angles.x << ' ' << angles.y;
    for (const Vec3 direction : {kUp, -kUp, -kForward, normalized(Vec3(1, 2, 3))}) {
        EXPECT_LT(distance(lookRotation(direction) * kForward, direction), 1e-5f);
        EXPECT_LT(distance(fromToRotation(kForward, direction) * kForward, direction), 1e-5f);
    }
    EXPECT_EQ(lookRotation(Vec3(0)), Quat());
}

TEST(Math, ApproachesLandAndNeverOvershoot) {
    // The target is about 0.37 away and the step is 1, so the result must be the target itself.
    EXPECT_EQ(moveTowards(Vec3(0), Vec3(0.1f, 0.2f, 0.3f), 1), Vec3(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(rotateTowards(Quat(), euler(0, 20, 0), 21), euler(0, 20, 0));
    EXPECT_EQ(normalized(Vec3(1e-6f, 0, 0)), Vec3(0));
    float value = 0, velocity = 0;
    // The value is updated inside the check. 120 steps make two seconds, ten times the smoothing
    // time.
    for (int i = 0; i < 120; ++i) EXPECT_LE(value = smoothDamp(value, 1, velocity, 0.2f, 1 / 60.f), 1);
    EXPECT_NEAR(value, 1, 1e-4f);

    const Curve curve{{0, 0}, {1, 10}, {2, 10.5f}, {3, 0}};
    // A smooth curve through 10 and 10.5 could easily swing above its highest key. The range also
    // covers times before the first key and after the last.
    for (float t = -1; t < 4; t += 0.05f) EXPECT_LE(curve.evaluate(t), 10.5f);
    EXPECT_FLOAT_EQ((Curve{{0, 0}, {2, 4}}).evaluate(0.5f), 1);
}

TEST(Math, NumbersRoundHalvesAwayFromZero) {
    EXPECT_EQ(numberText(2.5), "3");
    EXPECT_EQ(numberText(-0.4), "0");
    // -4.5 rounds to -5, and the two digits are counted without the sign.
    EXPECT_EQ(numberText(-4.5, 2), "-05");
    EXPECT_EQ(numberText(100, 2), "100");
    EXPECT_EQ(numberText(5, 2, 2), "05.00");
}

TEST(Math, TheTwoIntegerRangesDifferInTheirUpperBound) {
    Random random;
    std::set<int> below, through;
    // With four values at most, 200 draws leave practically no chance of missing one.
    for (int i = 0; i < 200; ++i) {
        below.insert(random.intBelow(-1, 2));
        through.insert(random.intThrough(-1, 2));
    }
    EXPECT_EQ(below, (std::set{-1, 0, 1}));
    EXPECT_EQ(through, (std::set{-1, 0, 1, 2}));
}

}  // namespace
}  // namespace umber
