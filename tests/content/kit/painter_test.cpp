/*
 * Checks that painting through a part scales and clips to its area, and that soft edges keep their
 * colour.
 */
#include "content/kit/painter.h"

#include <gtest/gtest.h>

namespace umber::content {
namespace {

TEST(Painter, APartHasItsOwnUnitsAndKeepsToItsArea) {
    Image image(8, 8, kBlack);
    // Two units span eight pixels, so the right edge falls at 4 + 0.625 * 4 = 6.5 and half covers
    // pixel 6.
    Painter(image).part({{4, 4}, {12, 12}}, {2, 2}).rect({{-5, -5}, {0.625f, 5}}, kWhite);
    EXPECT_EQ(image.at(3, 5), Rgba8(kBlack));
    EXPECT_EQ(image.at(5, 7), Rgba8(kWhite));
    EXPECT_NEAR(image.at(6, 5).r, 128, 1);
    EXPECT_EQ(image.at(7, 5), Rgba8(kBlack));
}

TEST(Painter, EdgesOnAClearImageKeepTheirColour) {
    Image image(8, 8, kClear);
    Painter(image).circle({4, 4}, 2.5f, kWhite);
    const Rgba8 edge = image.at(6, 4);
    EXPECT_EQ(edge.r, 255);
    EXPECT_GT(edge.a, 0);
    EXPECT_LT(edge.a, 255);
}

}  // namespace
}  // namespace umber::content
