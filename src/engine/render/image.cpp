/*
 * Converts between encoded files and rows of four-byte texels, and makes smaller or combined
 * pictures from them. Files store the top row first while an Image starts at the bottom, so both
 * decoding and saving turn the rows over. Loading goes through the same checks as decoding from
 * memory, and failures come back as an empty optional or false.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include <stb_image.h>
#include <stb_image_write.h>

namespace umber {
namespace {

constexpr int kChannels = 4;
constexpr int kLargestSide = 8192;

/// The decoder knows more formats, but pictures also come from the web, so only these two are let near it.
bool isPngOrJpeg(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8\xff");
}

void writeToStream(void* stream, void* bytes, int count) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
}

}  // namespace

// Negative sides become 0. The pixel count uses the clamped members, which are declared, and so
// initialised, before the pixels.
Image::Image(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(std::size_t(width_) * height_, fill) {}

std::optional<Image> Image::decode(std::string_view bytes) {
    if (!isPngOrJpeg(bytes)) return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    int width = 0, height = 0;
    // Reads only the header, so that an oversized picture is refused before memory is spent on its
    // pixels.
    if (!stbi_info_from_memory(data, int(bytes.size()), &width, &height, nullptr)) return std::nullopt;
    if (width > kLargestSide || height > kLargestSide) return std::nullopt;

    // Asking for four channels whatever the file holds is what lets the rows be read as Rgba8
    // below.
    const std::unique_ptr<stbi_uc, void (*)(void*)> rows(
        stbi_load_from_memory(data, int(bytes.size()), &width, &height, nullptr, kChannels), stbi_image_free);
    if (!rows) return std::nullopt;
    Image image(width, height);
    const auto* topRow = reinterpret_cast<const Rgba8*>(rows.get());
    for (int y = 0; y < height; ++y) std::copy_n(topRow + y * width, width, &image.at(0, height - 1 - y));
    return image;
}

std::optional<Image> Image::load(const std::filesystem::path& file) {
    std::ostringstream bytes;
    // A file that cannot be opened adds no bytes, and decode then refuses the empty text.
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return decode(bytes.view());
}

bool Image::savePng(const std::filesystem::path& file) const {
    if (empty()) return false;
    std::ofstream stream(file, std::ios::binary);
    // Starts at the last row in memory and steps back by a negative stride, which needs at least
    // one row.
    const Rgba8* topRow = data() + std::size_t(height_ - 1) * width_;
    const bool encoded =
        stbi_write_png_to_func(writeToStream, &stream, width_, height_, kChannels, topRow, -width_ * kChannels);
    // Flushing here brings out write errors that would otherwise surface only in the destructor,
    // unreported.
    return encoded && stream.flush();
}

void Image::paste(const Image& source, IVec2 corner) {
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            if (contains(corner.x + x, corner.y + y)) at(corner.x + x, corner.y + y) = source.at(x, y);
        }
    }
}

Image Image::halved() const {
    Image half(std::max(width_ / 2, 1), std::max(height_ / 2, 1));
    if (empty()) return half;
    // Clamping matters for a side of one texel: column 1 of a picture one wide reads column 0
    // again.
    const auto texel = [&](int x, int y) { return at(std::min(x, width_ - 1), std::min(y, height_ - 1)); };
    // Adding 2 rounds to nearest: 0, 0, 1, 1 gives 4 / 4 = 1, not 0.
    const auto mean = [](int p, int q, int r, int s) { return std::uint8_t((p + q + r + s + 2) / 4); };
    for (int y = 0; y < half.height_; ++y) {
        for (int x = 0; x < half.width_; ++x) {
            const Rgba8 a = texel(2 * x, 2 * y), b = texel(2 * x + 1, 2 * y), c = texel(2 * x, 2 * y + 1),
                        d = texel(2 * x + 1, 2 * y + 1);
            Rgba8& made = half.at(x, y);
            made.r = mean(a.r, b.r, c.r, d.r);
            made.g = mean(a.g, b.g, c.g, d.g);
            made.b = mean(a.b, b.b, c.b, d.b);
            made.a = mean(a.a, b.a, c.a, d.a);
        }
    }
    return half;
}

}  // namespace umber
