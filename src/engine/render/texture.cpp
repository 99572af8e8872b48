#include "engine/render/texture.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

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
    changedPart_.reset();
    return image_;
}

Image& Texture::edit(IVec2 corner, IVec2 size) {
    const bool wholeChanged = gpu_.stale && !changedPart_;
    image();
    painter_ = nullptr;
    gpu_.stale = true;
    if (wholeChanged) return image_;
    const IVec2 lower = glm::max(corner, 0), upper = glm::min(corner + size, size_);
    changedPart_ = changedPart_ ? std::pair(glm::min(changedPart_->first, lower), glm::max(changedPart_->second, upper))
                                : std::pair(lower, upper);
    return image_;
}

void Texture::setImage(Image image) {
    size_ = image.size();
    image_ = std::move(image);
    painter_ = nullptr;
    gpu_.stale = true;
    changedPart_.reset();
}

bool Texture::isPainted() const {
    const bool uploaded = !gpu_.stale && gpu_.resource && gpu_.resource->current();
    return uploaded || !image_.empty() || !painter_;
}

void Texture::paint() const {
    if (!isPainted()) image();
}

void Texture::uploaded() const {
    changedPart_.reset();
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

namespace {

std::mutex aheadMutex;
std::vector<std::weak_ptr<Texture>> ahead;

}  // namespace

void paintAhead(TexturePtr texture) {
    if (!texture || texture->isPainted()) return;
    const std::lock_guard lock(aheadMutex);
    const auto same = [&](const std::weak_ptr<Texture>& queued) { return queued.lock() == texture; };
    if (std::ranges::none_of(ahead, same)) ahead.emplace_back(std::move(texture));
}

void forgetPaintAhead(const Texture& texture) {
    const std::lock_guard lock(aheadMutex);
    std::erase_if(ahead, [&](const std::weak_ptr<Texture>& queued) { return queued.lock().get() == &texture; });
}

bool paintAheadUntil(std::chrono::steady_clock::time_point deadline) {
    while (std::chrono::steady_clock::now() < deadline) {
        TexturePtr next;
        {
            const std::lock_guard lock(aheadMutex);
            if (ahead.empty()) return true;
            next = ahead.back().lock();
            ahead.pop_back();
        }
        // Painted outside the lock: a picture builds its subject, which may ask for more.
        if (next) next->paint();
    }
    const std::lock_guard lock(aheadMutex);
    return ahead.empty();
}

TexturePtr makeRenderTexture(IVec2 size) {
    const auto blank = [size] { return Image(size.x, size.y, kClear); };
    return makeLazyTexture(size, blank, {TextureWrap::Clamp, TextureFilter::Linear});
}

}  // namespace umber
