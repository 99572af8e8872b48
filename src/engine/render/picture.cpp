#include "engine/render/picture.h"

#include <cstdint>

#include "engine/math/random.h"
#include "engine/render/light.h"
#include "engine/render/quality.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_painter.h"
#include "engine/render/shadow_atlas.h"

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
        for (Vec3 position : placed.mesh->positions) points.emplace_back(placed.transform * Vec4(position, 1));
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

/// Averages blocks of pixels, and takes out the alpha that drawing over a clear background has multiplied in. The
/// sums are whole numbers, so adding them as integers gives what adding colours did; and most blocks are wholly clear
/// or wholly covered, whose colours are looked up rather than divided.
Image shrunk(const Image& large, int factor) {
    Image image(large.width() / factor, large.height() / factor);
    const int covered = 255 * factor * factor;
    std::vector<std::uint8_t> ofCovered(std::size_t(covered) + 1);
    for (int sum = 0; sum <= covered; ++sum) ofCovered[std::size_t(sum)] = Rgba8(Color{float(sum) / float(covered)}).r;

    for (int y = 0; y < image.height(); ++y) {
        const Rgba8* block = large.data() + std::size_t(y) * factor * large.width();
        Rgba8* pixel = image.data() + std::size_t(y) * image.width();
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
    return image;
}

/// How much of the subject lies within `width` pixels of a point, as 0..1.
float coverageNear(const Image& image, IVec2 point, int width) {
    float most = 0;
    for (int y = -width; y <= width; ++y) {
        for (int x = -width; x <= width; ++x) {
            if (!image.contains(point.x + x, point.y + y)) continue;
            const float reach = clamp01(width + 0.5f - length(Vec2(x, y)));
            most = std::max(most, reach * image.at(point.x + x, point.y + y).a / 255);
        }
    }
    return most;
}

Image outlined(const Image& subject, int width) {
    constexpr Color kEdge = Color::hex(0xe4ebf5);
    Image image = subject;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Color color = subject.at(x, y).color();
            image.at(x, y) = lerp(kEdge, color, color.a).withAlpha(coverageNear(subject, {x, y}, width));
        }
    }
    return image;
}

Image photograph(Object& root, const PictureOptions& options) {
    const std::vector<Renderer*> renderers = enabledIn<Renderer>(root);
    const std::vector<Light*> lights = enabledIn<Light>(root);
    const std::vector<Vec3> outline = options.eye ? std::vector<Vec3>() : outlineOf(renderers, options);
    if (!options.eye && outline.empty()) return Image(options.size.x, options.size.y, options.background);
    const IVec2 size = options.size * options.supersampling;
    const View view = options.eye ? View(*options.eye, {.fieldOfView = options.fieldOfView}, size)
                                  : viewFitting(outline, options, size);

    ScenePainter painter(graphics().surfaces());
    const gl::SavedState saved;
    std::optional<ShadowAtlas> shadows;
    if (options.shadows) {
        Bounds subject;
        for (Vec3 point : outline) subject.include(point);
        const Vec3 sun = options.atmosphere.towardSun();
        shadows.emplace(std::clamp(std::max(size.x, size.y), 512, 2048));
        options.eye ? shadows->follow(view, sun, kStreetShadowRange) : shadows->fit(subject, sun);
    }
    const gl::Framebuffer target(size);
    const Shot shot{
        .view = view,
        .target = target,
        .atmosphere = options.atmosphere,
        .layers = options.layers,
        .backdrop = options.sky ? Backdrop::Sky : Backdrop::Color,
        .backdropColor = options.background.shaded(options.background.a),
        .shadows = shadows ? &*shadows : nullptr,
        .softShadows = quality::current().softShadows,
        .detailReach = kFinestDetail,
        .lights = lights,
    };
    painter.paint(renderers, shot);
    Image image = shrunk(target.read(size), options.supersampling);
    if (options.outline > 0) return outlined(image, options.outline);
    return image;
}

}  // namespace

Image takePicture(Object& root, const PictureOptions& options) {
    Image image = photograph(root, options);
    // The framebuffer and shadow maps of a large picture come to tens of megabytes. Deleted only at the next frame,
    // those of every picture painted in one frame were held at once, and the heap kept that high-water mark.
    gl::collectGarbage();
    return image;
}

Image takePicture(const Template& subject, const PictureOptions& options) {
    // Whether a picture is ever taken must not change the run, so the template may not use up its random numbers.
    const Random before = rng();
    Object& stage = Object::create("PictureStage");
    stage.hide();
    Image image(options.size.x, options.size.y, options.background);
    guarded(stage, [&] { image = takePicture(instantiate(subject, &stage), options); });
    destroyNow(stage);
    rng() = before;
    return image;
}

TexturePtr makeIcon(Template subject, const PictureOptions& options) {
    const auto painter = [subject = std::move(subject), options] { return takePicture(subject, options); };
    return makeLazyTexture(options.size, painter, {.wrap = TextureWrap::Clamp});
}

}  // namespace umber
