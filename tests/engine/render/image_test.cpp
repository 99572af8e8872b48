#include "engine/render/image.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace umber {
namespace {

TEST(Image, SurvivesAPngFileTheRightWayUpButNotACutOne) {
    const std::filesystem::path file = testing::TempDir() + "image" + std::to_string(getpid()) + ".png";
    Image image(3, 2, kBlack);
    image.at(2, 0) = Color{1, 0, 0, 0.5f};
    ASSERT_TRUE(image.savePng(file));
    const std::optional<Image> loaded = Image::load(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->size(), image.size());
    EXPECT_EQ(loaded->at(2, 0), image.at(2, 0));

    std::filesystem::resize_file(file, 45);
    EXPECT_FALSE(Image::load(file));
    std::filesystem::remove(file);
    EXPECT_FALSE(Image::load(file));
}

TEST(Image, RefusesOtherFormatsAndReportsAFailedWrite) {
    for (const char* bytes : {"", "<html>", "P5 1 1 255 x", "\xff\xd8\xff junk"})
        EXPECT_FALSE(Image::decode(bytes)) << bytes;
    EXPECT_FALSE(Image(2, 2).savePng("/dev/full"));
}

}  // namespace
}  // namespace umber
