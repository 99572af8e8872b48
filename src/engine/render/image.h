#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace umber {

/// A picture in memory. Like the UI and texture coordinates it has its origin at the lower left: row 0 is the bottom.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = kWhite);

    /// Reads the bytes of a PNG or JPEG file; nothing if they are neither, are damaged or the picture is absurdly large.
    static std::optional<Image> decode(std::string_view bytes);
    static std::optional<Image> load(const std::filesystem::path& file);
    /// False if the file could not be written.
    [[nodiscard]] bool savePng(const std::filesystem::path& file) const;

    int width() const { return width_; }
    int height() const { return height_; }
    IVec2 size() const { return {width_, height_}; }
    bool empty() const { return pixels_.empty(); }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    /// Unchecked.
    Rgba8& at(int x, int y) { return pixels_[std::size_t(y) * width_ + x]; }
    Rgba8 at(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
    Rgba8* data() { return pixels_.data(); }
    const Rgba8* data() const { return pixels_.data(); }

    /// Copies `source` in with its lower left corner at `corner`; what falls outside is dropped.
    void paste(const Image& source, IVec2 corner);
    /// Half as wide and as high, rounded down but at least one texel: each texel the mean of the two by two it
    /// covers. An odd last row or column is left out; a side of one texel stays one.
    Image halved() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba8> pixels_;
};

}  // namespace umber
