/*
 * Takes images to a PNG file and back, feeds the decoder input it must refuse, and halves images
 * whose sides are odd or one texel long.
 */
#include "engine/render/image.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace umber {
namespace {

TEST(Image, SurvivesAPngFileTheRightWayUpButNotACutOne) {
    const std::filesystem::path file = testing::TempDir() + "image" + std::to_string(getpid()) + ".png";
    Image image(3, 2, kBlack);
    // The marked texel is off centre both ways, so a flipped or mirrored picture would fail.
    image.at(2, 0) = Color{1, 0, 0, 0.5f};
    ASSERT_TRUE(image.savePng(file));
    const std::optional<Image> loaded = Image::load(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->size(), image.size());
    EXPECT_EQ(loaded->at(2, 0), image.at(2, 0));

    // PNG's signature and header chunk take 33 bytes, so they outlast the cut; a loader that
    // trusted them alone would accept the file.
    std::filesystem::resize_file(file, 45);
    EXPECT_FALSE(Image::load(file));
    std::filesystem::remove(file);
    EXPECT_FALSE(Image::load(file));
}

TEST(Image, RefusesOtherFormatsAndReportsAFailedWrite) {
    for (const char* bytes : {"", "<html>", "P5 1 1 255 x", "\xff\xd8\xff junk"})
        EXPECT_FALSE(Image::decode(bytes)) << bytes;
    // On Linux this device can be opened, but writes to it fail as on a full disk.
    EXPECT_FALSE(Image(2, 2).savePng("/dev/full"));
}

TEST(Image, HalvingAveragesEachTwoByTwoAndKeepsASideOfOne) {
    // Three by three: the odd last column and row are left out.
    Image image(3, 3, kBlack);
    image.at(1, 0) = Rgba8(kWhite);
    image.at(2, 2) = Rgba8(kWhite);
    const Image half = image.halved();
    EXPECT_EQ(half.size(), IVec2(1, 1));
    EXPECT_EQ(half.at(0, 0).r, 64);  // One white texel of four, rounded to the nearest.

    // Five halves to two, while the side of one stays one instead of reaching zero.
    const Image line = Image(5, 1, kWhite).halved();
    EXPECT_EQ(line.size(), IVec2(2, 1));
    EXPECT_EQ(line.at(1, 0), Rgba8(kWhite));
    EXPECT_EQ(Image(1, 1).halved().size(), IVec2(1, 1));
}

}  // namespace
}  // namespace umber
