#include "engine/render/texture.h"

#include <utility>

namespace umber {

Texture::Texture(Image image, Sampling sampling) : size_(image.size()), sampling_(sampling), image_(std::move(image)) {}

Texture::Texture(IVec2 size, Painter painter, Sampling sampling)
    : size_(size), sampling_(sampling), painter_(std::move(painter)) {}

Texture::Texture(Image image, Painter painter, Sampling sampling)
    : size_(image.size()), sampling_(sampling), image_(std::move(image)), painter_(std::move(painter)) {}

const Image& Texture::image() const {
    if (image_.empty() && painter_) image_ = painter_();
    return image_;
}

Image& Texture::edit() {
    image();
    painter_ = nullptr;
    gpu_.stale = true;
    return image_;
}

void Texture::setImage(Image image) {
    size_ = image.size();
    image_ = std::move(image);
    painter_ = nullptr;
    gpu_.stale = true;
}

void Texture::paint() const {
    const bool uploaded = !gpu_.stale && gpu_.resource && gpu_.resource->current();
    if (!uploaded) image();
}

void Texture::uploaded() const {
    if (painter_) image_ = Image();
}

TexturePtr makeTexture(Image image, Sampling sampling) {
    return std::make_shared<Texture>(std::move(image), sampling);
}

TexturePtr makeLazyTexture(IVec2 size, Texture::Painter painter, Sampling sampling) {
    return std::make_shared<Texture>(size, std::move(painter), sampling);
}

TexturePtr makePaintedTexture(Texture::Painter painter, Sampling sampling) {
    Image image = painter();
    return std::make_shared<Texture>(std::move(image), std::move(painter), sampling);
}

TexturePtr makeRenderTexture(IVec2 size) {
    const auto blank = [size] { return Image(size.x, size.y, kClear); };
    return makeLazyTexture(size, blank, {TextureWrap::Clamp, TextureFilter::Linear});
}

}  // namespace umber
