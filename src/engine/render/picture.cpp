#include "engine/render/picture.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "engine/math/random.h"
#include "engine/render/light.h"
#include "engine/render/quality.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_painter.h"
#include "engine/render/shadow_atlas.h"
#include "engine/render/surface_pass.h"

namespace umber {
namespace {

constexpr float kFinestDetail = 1e6f;
constexpr float kStreetShadowRange = 45;  // Metres.

template <class T>
std::vector<T*> enabledIn(Object& root) {
    std::vector<T*> found;
    for (const Ref<T>& component : root.getAllInChildren<T>()) {
        if (component->isEnabled()) found.push_back(component.get());
    }
    return found;
}

/// The points that have to be in the picture.
std::vector<Vec3> outlineOf(std::span<Renderer* const> renderers, const PictureOptions& options) {
    std::vector<Vec3> points;
    if (options.frame) {
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 side(corner & 1, corner >> 1 & 1, corner >> 2);
            points.push_back(options.frame->min + options.frame->size() * side);
        }
        return points;
    }
    const View anyView({}, {}, options.size);
    for (Renderer* renderer : renderers) {
        if (renderer->bounds().empty() || !options.layers.contains(renderer->object().layer())) continue;
        const PlacedMesh placed = renderer->geometry(anyView);
        for (Vec3 position : placed.mesh->positions()) points.emplace_back(placed.transform * Vec4(position, 1));
    }
    return points;
}

/// Pushes the four side planes of the view in until each touches a point; where they meet is the eye.
View viewFitting(std::span<const Vec3> points, const PictureOptions& options, IVec2 size) {
    const Quat rotation = euler(options.pitch, options.yaw, options.roll);
    const Vec2 usable = Vec2(float(size.x) / size.y, 1) * (1 - 2 * options.margin);
    const Vec2 slope = usable * std::tan(radians(options.fieldOfView) / 2);
    Vec2 high(-kInfinity), low(-kInfinity);
    Bounds box;
    for (Vec3 point : points) {
        const Vec3 turned = glm::conjugate(rotation) * point;
        high = glm::max(high, Vec2(turned) - slope * turned.z);
        low = glm::max(low, -Vec2(turned) - slope * turned.z);
        box.include(turned);
    }
    const Vec2 half = (high + low) / 2.f;
    const float back = -std::max(half.x / slope.x, half.y / slope.y);
    const Lens lens{
        .fieldOfView = options.fieldOfView,
        .nearClip = (box.min.z - back) / 8,
        .farClip = (box.max.z - back) * 60,
    };
    return {{rotation * Vec3((high - low) / 2.f, back), rotation}, lens, size};
}

/// Averages blocks of the lowest `rows` rows of `large` into the rows of `image` from `firstRow` on, and takes out the alpha that drawing over a
/// clear background has multiplied in. The sums are whole numbers, so adding them as integers gives what adding
/// colours did; and most blocks are wholly clear or wholly covered, whose colours are looked up rather than divided.
void shrinkInto(Image& image, int firstRow, const Image& large, int rows, int factor) {
    const int covered = 255 * factor * factor;
    std::vector<std::uint8_t> ofCovered(std::size_t(covered) + 1);
    for (int sum = 0; sum <= covered; ++sum) ofCovered[std::size_t(sum)] = Rgba8(Color{float(sum) / float(covered)}).r;

    for (int y = 0; y < rows / factor && firstRow + y < image.height(); ++y) {
        const Rgba8* block = large.data() + std::size_t(y) * factor * large.width();
        Rgba8* pixel = image.data() + std::size_t(firstRow + y) * image.width();
        for (int x = 0; x < image.width(); ++x, block += factor, ++pixel) {
            std::uint32_t r = 0, g = 0, b = 0, a = 0;
            for (int row = 0; row < factor; ++row) {
                for (const Rgba8& sample : std::span(block + std::size_t(row) * large.width(), std::size_t(factor)))
                    r += sample.r, g += sample.g, b += sample.b, a += sample.a;
            }
            if (a == std::uint32_t(covered)) {
                pixel->r = ofCovered[r], pixel->g = ofCovered[g], pixel->b = ofCovered[b], pixel->a = 255;
            } else if ((r | g | b | a) == 0) {
                *pixel = kClear;
            } else {
                const float alpha = float(a), over = std::max(alpha, 1.f);
                *pixel = Color{float(r) / over, float(g) / over, float(b) / over, alpha / float(covered)};
            }
        }
    }
}

/// The subject with a pale edge `width` pixels wide round it: each pixel is as opaque as the most of the subject
/// within that reach, faded over its last half pixel.
Image outlined(const Image& subject, int width) {
    constexpr Color kEdge = Color::hex(0xe4ebf5);
    struct Near {
        int x, y;
        float reach;
    };
    std::vector<Near> around;
    for (int y = -width; y <= width; ++y) {
        for (int x = -width; x <= width; ++x) {
            const float reach = clamp01(float(width) + 0.5f - length(Vec2(x, y)));
            if (reach > 0) around.push_back({x, y, reach});
        }
    }
    Image image = subject;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Color color = subject.at(x, y).color();
            float most = color.a;  // Its own pixel is within full reach.
            for (const Near& near : around) {
                if (most >= 1) break;
                if (image.contains(x + near.x, y + near.y))
                    most = std::max(most, near.reach * float(subject.at(x + near.x, y + near.y).a) / 255);
            }
            image.at(x, y) = lerp(kEdge, color, color.a).withAlpha(most);
        }
    }
    return image;
}

/// A picture of a tree drawn a band of rows at a time into a framebuffer one band high, each band read back and shrunk
/// into the picture before the next is drawn over it. A full-screen picture so holds a quarter of the memory at once,
/// and can be spread over several frames: a band drawn in one is read in the next, once the rasteriser is done with it.
class BandedPhoto {
public:
    BandedPhoto(Object& root, const PictureOptions& options) : options_(options) {
        graphics().surfaces();  // Which makes the driver's context, if there is none yet.
        const std::vector<Vec3> outline = options.eye ? std::vector<Vec3>() : outlineOf(renderersIn(root), options);
        if (!options.eye && outline.empty()) return;
        const IVec2 size = options.size * options.supersampling;
        view_ = options.eye ? View(*options.eye, {.fieldOfView = options.fieldOfView}, size)
                            : viewFitting(outline, options, size);
        if (options.shadows) {
            Bounds subject;
            for (Vec3 point : outline) subject.include(point);
            const Vec3 sun = options.atmosphere.towardSun();
            const gl::SavedState saved;
            shadows_.emplace(std::clamp(std::max(size.x, size.y), 512, 2048), true);
            options.eye ? shadows_->follow(*view_, sun, kStreetShadowRange) : shadows_->fit(subject, sun);
        }
        const int factor = options.supersampling;
        const int bands = (size.x * size.y + kBandPixels - 1) / kBandPixels;
        bandRows_ = ((options.size.y + bands - 1) / bands) * factor;
        image_ = Image(options.size.x, options.size.y, options.background);
        // A picture small enough for one band is drawn in one piece anyway, and builds its programs as it draws.
        phase_ = shadows_ ? Phase::Shadows : bands > 1 ? Phase::Programs : Phase::Bands;
        programsFirst_ = bands > 1;
    }

    /// Whether the picture shows nothing but its background.
    bool empty() const { return !view_; }
    bool allDrawn() const { return empty() || drawnRows_ >= view_->size.y; }
    bool finished() const { return allDrawn() && !unread_; }
    /// Whether the driver's context has gone since the photo was begun, and with it what had been drawn.
    bool lost() const { return (shadows_ && !shadows_->current()) || (band_ && !band_->valid()); }

    /// Does the next piece of drawing `root`, the tree that the photo was aimed at or a copy of it: the shadows; the
    /// driver's programs for this light, a few until `deadline`, which a picture in another light than the world's
    /// needs for itself and which take tens of milliseconds each to build on a software rasteriser; then a band.
    void drawNext(Object& root, std::chrono::steady_clock::time_point deadline = {}) {
        if (allDrawn() || unread_) return;
        const gl::SavedState saved;
        const std::vector<Renderer*> renderers = renderersIn(root);
        const std::vector<Light*> lights = enabledIn<Light>(root);
        // The band's framebuffer is made only once the shadows are in: the two are the largest parts of a large photo.
        if (phase_ != Phase::Shadows && !band_) band_.emplace(IVec2(view_->size.x, bandRows_));
        const gl::Framebuffer none;
        const Shot shot{
            .view = *view_,
            .target = band_ ? *band_ : none,
            .corner = {0, -drawnRows_},
            .atmosphere = options_.atmosphere,
            .layers = options_.layers,
            .backdrop = options_.sky ? Backdrop::Sky : Backdrop::Color,
            .backdropColor = options_.background.shaded(options_.background.a),
            .shadows = shadows_ ? &*shadows_ : nullptr,
            .shadowsDrawn = phase_ != Phase::Shadows,
            .softShadows = quality::current().softShadows,
            .detailReach = kFinestDetail,
            .lights = lights,
        };
        switch (phase_) {
            case Phase::Shadows:
                ScenePainter(graphics().surfaces()).paintShadows(renderers, shot);
                phase_ = programsFirst_ ? Phase::Programs : Phase::Bands;
                return;
            case Phase::Programs:
                if (prepare(renderers, shot, deadline)) phase_ = Phase::Bands;
                return;
            case Phase::Bands:
                ScenePainter(graphics().surfaces()).paint(renderers, shot);
                unread_ = std::min(bandRows_, view_->size.y - drawnRows_);
                drawnRows_ += unread_;
        }
    }

    /// Draws and reads what is left, at once.
    void drawAll(Object& root) {
        while (!finished()) {
            drawNext(root);
            readBand();
        }
    }

    /// Reads back the band drawn last, if it has not been.
    void readBand() {
        if (!unread_) return;
        const gl::SavedState saved;
        const int factor = options_.supersampling;
        // One buffer for every band: a new one for each came to a few megabytes more on the heap for good.
        if (bandPixels_.empty()) bandPixels_ = Image(view_->size.x, bandRows_);
        band_->read(bandPixels_, unread_);
        shrinkInto(image_, (drawnRows_ - unread_) / factor, bandPixels_, unread_, factor);
        unread_ = 0;
    }

    Image take() {
        band_.reset();
        bandPixels_ = Image();
        shadows_.reset();
        if (options_.outline > 0) return outlined(image_, options_.outline);
        return std::move(image_);
    }

private:
    static constexpr int kBandPixels = 1 << 20;  ///< At most, in each band: 4 MB of colour and as much of depth.

    enum class Phase { Shadows, Programs, Bands };

    /// Builds the programs of the renderers from the first not yet seen: those of one renderer that needs any built,
    /// or of more until `deadline`, which is seldom reached by one and may be by several. True once done.
    bool prepare(std::span<Renderer* const> renderers, const Shot& shot,
                 std::chrono::steady_clock::time_point deadline) {
        band_->bind();
        gl::setViewport({0, 0}, {1, 1});
        const Lighting lighting{shot.view, shot.atmosphere, shot.shadows, {}, shot.softShadows, time::now()};
        if (shot.backdrop == Backdrop::Sky && !std::exchange(skyPrepared_, true) &&
            graphics().surfaces().prepareSky(lighting))
            return false;
        while (prepared_ < std::ssize(renderers)) {
            Renderer& renderer = *renderers[std::size_t(prepared_++)];
            if (!shot.layers.contains(renderer.object().layer())) continue;
            bool built = false;
            guarded(renderer, [&] {
                static const Material kPlain;
                const Material& material = renderer.material ? *renderer.material : kPlain;
                const PlacedMesh geometry = renderer.geometry(shot.view);
                if (geometry.mesh && geometry.mesh->triangleCount() > 0)
                    built = graphics().surfaces().prepare({geometry, &material, renderer.tint, renderer.bounds()},
                                                          lighting, !shot.lights.empty());
            });
            if (built || std::chrono::steady_clock::now() >= deadline) return prepared_ == std::ssize(renderers);
        }
        return true;
    }

    std::vector<Renderer*> renderersIn(Object& root) const { return enabledIn<Renderer>(root); }

    PictureOptions options_;
    std::optional<View> view_;
    std::optional<ShadowAtlas> shadows_;
    std::optional<gl::Framebuffer> band_;
    Phase phase_ = Phase::Shadows;
    bool programsFirst_ = false;
    int bandRows_ = 0, drawnRows_ = 0, unread_ = 0;
    std::ptrdiff_t prepared_ = 0;  ///< Renderers whose programs have been built.
    bool skyPrepared_ = false;
    Image bandPixels_, image_;
};

/// A photograph of a template taken a piece at a time: its shadows, the programs it needs, then a band at a time.
/// Between pieces the set waits hidden among the persistent objects, which no scene's loading takes down; built anew
/// for each piece, its meshes came and went on the heap while the game's own allocations went on between them, and
/// left it megabytes larger.
class Photograph final : public PaintingInSteps {
public:
    Photograph(Template subject, PictureOptions options) : subject_(std::move(subject)), options_(options) {}
    ~Photograph() override {
        if (Object* stage = stage_.get()) destroy(*stage);
    }

    bool step() override {
        resume();
        const auto deadline = std::chrono::steady_clock::now() + kProgramsInAPiece;
        if (!photo_ || !photo_->allDrawn()) withSet([&](Object& set) { photo_->drawNext(set, deadline); });
        return !photo_ || photo_->finished();
    }

    Image finish() override {
        resume();
        if (!photo_ || !photo_->allDrawn()) withSet([&](Object& set) { photo_->drawAll(set); });
        return take();
    }

    Image take() override {
        Image image = photo_ ? photo_->take() : Image(options_.size.x, options_.size.y, options_.background);
        photo_.reset();
        takeDown();
        // The framebuffers and shadow maps of a large picture come to tens of megabytes. Deleted only at the next
        // frame, those of every picture painted in one frame were held at once, and the heap kept that high-water mark.
        gl::collectGarbage();
        return image;
    }

private:
    /// What one piece may spend in building programs, give or take one.
    static constexpr auto kProgramsInAPiece = std::chrono::milliseconds(4);

    /// Begins again if the driver's context has gone since the last piece, and otherwise reads back that piece's band.
    void resume() {
        if (photo_ && photo_->lost()) photo_.reset();
        if (photo_) photo_->readBand();
    }

    /// Hands the set to `use`, first building it if need be, and aiming the photo at it if this is the first piece.
    void withSet(const std::function<void(Object&)>& use) {
        // Whether a picture is ever taken must not change the run, so the template may not use up its random numbers,
        // nor the serials of the objects made after it.
        const Random before = rng();
        const Object::SerialsApart apart;
        if (!set_) {
            takeDown();
            Object& stage = Object::create("PictureStage");
            stage.hide();
            stage.makePersistent();
            stage_ = stage;
            guarded(stage, [&] { set_ = instantiate(subject_, &stage); });
        }
        if (Object* set = set_.get()) {
            guarded(*set, [&] {
                if (!photo_) photo_.emplace(*set, options_);
                use(*set);
            });
        }
        rng() = before;
    }

    void takeDown() {
        if (Object* stage = stage_.get()) destroyNow(*stage);
        stage_ = set_ = nullptr;
    }

    Template subject_;
    PictureOptions options_;
    std::optional<BandedPhoto> photo_;
    Ref<Object> stage_, set_;
};

}  // namespace

Image takePicture(Object& root, const PictureOptions& options) {
    BandedPhoto photo(root, options);
    photo.drawAll(root);
    Image image = photo.take();
    gl::collectGarbage();
    return image;
}

Image takePicture(const Template& subject, const PictureOptions& options) {
    return Photograph(subject, options).finish();
}

TexturePtr makeIcon(Template subject, const PictureOptions& options, TextureFilter filter) {
    const Texture::StepPainter painter = [subject = std::move(subject), options] {
        return std::make_unique<Photograph>(subject, options);
    };
    return makeLazyTexture(options.size, painter, {.wrap = TextureWrap::Clamp, .filter = filter});
}

}  // namespace umber
