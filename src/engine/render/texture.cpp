/*
 * Keeps a picture's pixels, its painter and what the driver still lacks in step. Pixels come from
 * a given image or, on demand, from the painter; `uploaded` drops those that can be painted again,
 * while an edit drops the painter, whose picture would no longer match. Two lists of weak
 * references under one mutex queue lazy textures: `paintAheadUntil` works through one up to a
 * deadline, `paintSoonStep` does at most one piece of the other per call.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace umber {

// `size_` is read from the image before `image_` takes it over, which holds only while `size_` is
// declared first.
Texture::Texture(Image image, Sampling sampling) : size_(image.size()), sampling_(sampling), image_(std::move(image)) {}

namespace {

/// A painting that is all done in its one piece.
class PaintedAtOnce final : public PaintingInSteps {
public:
    explicit PaintedAtOnce(std::shared_ptr<const Texture::Painter> painter) : painter_(std::move(painter)) {}
    bool step() override {
        // Exchanging the painter for null makes a second call do nothing but return true.
        if (painter_) image_ = (*std::exchange(painter_, nullptr))();
        return true;
    }
    Image take() override { return std::move(image_); }

private:
    std::shared_ptr<const Texture::Painter> painter_;  ///< Until it has painted.
    Image image_;
};

Texture::StepPainter inOnePiece(Texture::Painter painter) {
    // A null painter must stay null: wrapped in the lambda it would test as present, and `image`
    // would try to paint with it.
    if (!painter) return nullptr;
    return [painter = std::make_shared<const Texture::Painter>(std::move(painter))] {
        return std::make_unique<PaintedAtOnce>(painter);
    };
}

}  // namespace

Texture::Texture(IVec2 size, Painter painter, Sampling sampling)
    : Texture(size, inOnePiece(std::move(painter)), sampling) {}

Texture::Texture(IVec2 size, StepPainter painter, Sampling sampling)
    : size_(size), sampling_(sampling), painter_(std::move(painter)) {}

Texture::Texture(Image image, Painter painter, Sampling sampling)
    : size_(image.size()), sampling_(sampling), image_(std::move(image)), painter_(inOnePiece(std::move(painter))) {}

const Image& Texture::image() const {
    if (!image_.empty()) return image_;
    if (painter_) {
        // A painting begun by `paintStep` is carried on here, not started afresh.
        if (!painting_) painting_ = painter_();
        image_ = painting_->finish();
        painting_.reset();
    }
    return image_;
}

bool Texture::paintStep() const {
    if (isPainted()) return true;
    if (!painting_) painting_ = painter_();
    if (!painting_->step()) return false;
    image_ = painting_->take();
    painting_.reset();
    return true;
}

Image& Texture::edit() {
    // Done while the painter is still there; once it is cleared, nothing could bring back pixels
    // let go after an upload.
    image();
    painter_ = nullptr;
    gpu_.stale = true;
    changedPart_.reset();
    return image_;
}

Image& Texture::edit(IVec2 corner, IVec2 size) {
    image();
    painter_ = nullptr;
    markChanged(corner, size);
    return image_;
}

void Texture::repainted(IVec2 corner, IVec2 size) {
    markChanged(corner, size);
    if (!painter_) return;
    // A half-done painting may hold the old content, so it starts over along with the pixels.
    painting_.reset();
    image_ = Image();
}

void Texture::markChanged(IVec2 corner, IVec2 size) {
    // Stale with no part set means the whole picture. This is read before `stale` is set, or a
    // first partial change would pass for a whole one.
    const bool wholeChanged = gpu_.stale && !changedPart_;
    gpu_.stale = true;
    if (wholeChanged) return;
    const IVec2 lower = glm::max(corner, 0), upper = glm::min(corner + size, size_);
    // Parts grow into one box around both: (0, 0)-(4, 4) and (10, 2)-(12, 6) become (0, 0)-(12,
    // 6).
    changedPart_ = changedPart_ ? std::pair(glm::min(changedPart_->first, lower), glm::max(changedPart_->second, upper))
                                : std::pair(lower, upper);
}

void Texture::setImage(Image image) {
    size_ = image.size();
    image_ = std::move(image);
    painter_ = nullptr;
    painting_.reset();
    gpu_.stale = true;
    changedPart_.reset();
}

bool Texture::isPainted() const {
    const bool uploaded = !gpu_.stale && gpu_.resource && gpu_.resource->current();
    // Without a painter there is nothing to wait for, so even an empty picture counts as painted.
    // `paintStep` relies on this to call `painter_` unchecked.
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

TexturePtr makeLazyTexture(IVec2 size, Texture::StepPainter painter, Sampling sampling) {
    return std::make_shared<Texture>(size, std::move(painter), sampling);
}

TexturePtr makePaintedTexture(Texture::Painter painter, Sampling sampling) {
    // A statement of its own: as arguments of one call, the move of `painter` could come before
    // its use.
    Image image = painter();
    return std::make_shared<Texture>(std::move(image), std::move(painter), sampling);
}

namespace {

std::mutex aheadMutex;

struct Wanted {
    // Weak, so that waiting in a list keeps no texture alive.
    std::weak_ptr<Texture> texture;
    std::uint64_t round = 0;  ///< Of `paintSoonStep`, when it was asked for.
};

std::vector<Wanted> ahead, soon;
std::uint64_t soonRound = 0;

void addTo(std::vector<Wanted>& list, TexturePtr texture) {
    if (!texture || texture->isPainted()) return;
    const std::lock_guard lock(aheadMutex);
    const auto same = [&](const Wanted& queued) { return queued.texture.lock() == texture; };
    // A texture asked for again keeps its first place and round.
    if (std::ranges::none_of(list, same)) list.push_back({std::move(texture), soonRound});
}

/// The last texture on the list that is still wanted and was asked for before `round`, left on it; or nothing.
TexturePtr lastOf(std::vector<Wanted>& list, std::uint64_t round = UINT64_MAX) {
    const std::lock_guard lock(aheadMutex);
    std::erase_if(list, [](const Wanted& queued) { return queued.texture.expired(); });
    for (auto queued = list.rbegin(); queued != list.rend(); ++queued) {
        if (queued->round >= round) continue;
        if (TexturePtr texture = queued->texture.lock()) return texture;
    }
    return nullptr;
}

void take(std::vector<Wanted>& list, const Texture& texture) {
    const std::lock_guard lock(aheadMutex);
    // Found by identity, as the list may have changed while the picture was painted outside the
    // lock.
    std::erase_if(list, [&](const Wanted& queued) {
        const TexturePtr held = queued.texture.lock();
        return !held || held.get() == &texture;
    });
}

}  // namespace

void paintAhead(TexturePtr texture) {
    addTo(ahead, std::move(texture));
}

void paintSoon(TexturePtr texture) {
    addTo(soon, std::move(texture));
}

void forgetPaintAhead(const Texture& texture) {
    take(ahead, texture);
    take(soon, texture);
}

void forgetAllPaintAhead() {
    const std::lock_guard lock(aheadMutex);
    ahead.clear();
    soon.clear();
}

// Painted outside the lock: a picture builds its subject, which may ask for more.
bool paintAheadUntil(std::chrono::steady_clock::time_point deadline,
                     const std::function<void(const Texture&)>& painted) {
    while (std::chrono::steady_clock::now() < deadline) {
        const TexturePtr next = lastOf(ahead);
        if (!next) return true;
        // An unfinished texture stays listed. The deadline is checked only between pieces, so a
        // long piece can overrun it.
        if (!next->paintStep()) continue;
        take(ahead, *next);
        if (painted) painted(*next);
    }
    const std::lock_guard lock(aheadMutex);
    return ahead.empty();
}

TexturePtr paintSoonStep() {
    // What was asked for since the last round is left to the next: it is often asked for by a screen that has just
    // come in, whose own first frames cost the most.
    std::uint64_t round = 0;
    {
        const std::lock_guard lock(aheadMutex);
        // With the counter at 5, a request is marked 5; the next call takes 5 and passes it over,
        // the one after takes 6 and may paint it.
        round = soonRound++;
    }
    const TexturePtr next = lastOf(soon, round);
    if (!next || !next->paintStep()) return nullptr;
    take(soon, *next);
    return next;
}

TexturePtr makeRenderTexture(IVec2 size) {
    const auto blank = [size] { return Image(size.x, size.y, kClear); };
    return makeLazyTexture(size, blank, {TextureWrap::Clamp, TextureFilter::Linear});
}

}  // namespace umber
