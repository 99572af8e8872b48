#include "content/maps/mini_map.h"

#include <mutex>

namespace umber::content {
namespace {

constexpr int kSize = 1024;          ///< Pixels each way.
constexpr float kDecalLift = 0.02f;  ///< Metres that each decal layer counts as higher.

struct Layer {
    MeshPtr mesh;
    float lift = 0;
};

/// Keeps the colour and height of the highest face over each pixel.
class Overhead {
public:
    explicit Overhead(Rect area) : area_(area), image_(kSize, kSize), heights_(kSize * kSize, -kInfinity) {}

    void draw(const Layer& layer) {
        const MeshLists& mesh = layer.mesh->lists();
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) drawTriangle(mesh, &mesh.indices[i], layer.lift);
    }

    /// Darkens the pixels beside anything tall, which outlines buildings and trees.
    Image finish() {
        for (int y = 2; y < kSize - 1; ++y) {
            for (int x = 2; x < kSize - 1; ++x) {
                const float beside = std::max(
                    {height(x - 2, y - 2), height(x - 1, y), height(x, y - 1), height(x + 1, y), height(x, y + 1)});
                if (beside > height(x, y) + 2) image_.at(x, y) = image_.at(x, y).color().shaded(0.62f);
            }
        }
        return std::move(image_);
    }

private:
    float& height(int x, int y) { return heights_[y * kSize + x]; }
    Vec2 pixelOf(Vec3 point) const { return (Vec2(point.x, point.z) - area_.min) / area_.size() * float(kSize); }
    static float turn(Vec2 a, Vec2 b, Vec2 c) { return (c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x); }

    void drawTriangle(const MeshLists& mesh, const std::uint32_t* corners, float lift) {
        const Vec3 points[] = {mesh.positions[corners[0]], mesh.positions[corners[1]], mesh.positions[corners[2]]};
        const Vec2 a = pixelOf(points[0]), b = pixelOf(points[1]), c = pixelOf(points[2]);
        const float area = turn(a, b, c);
        if (area < 1e-3f) return;
        const float light = 0.72f + 0.34f * dot(mesh.normals[corners[0]], normalized(Vec3(-0.5f, 0.8f, -0.4f)));
        const auto colorOf = [&](int corner) { return mesh.colors[corners[corner]].color().shaded(light); };
        const IVec2 first(glm::max(glm::min(glm::min(a, b), c), 0.f));
        const IVec2 last(glm::min(glm::max(glm::max(a, b), c), kSize - 1.f));
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 p = Vec2(x, y) + 0.5f;
                const Vec3 share = Vec3(turn(p, b, c), turn(a, p, c), turn(a, b, p)) / area;
                const float top = dot(share, Vec3(points[0].y, points[1].y, points[2].y)) + lift;
                if (std::min({share.x, share.y, share.z}) < -1e-4f || top <= height(x, y)) continue;
                height(x, y) = top;
                image_.at(x, y) =
                    lerp(lerp(colorOf(0), colorOf(1), share.y / (share.x + share.y + 1e-6f)), colorOf(2), share.z);
            }
        }
    }

    Rect area_;
    Image image_;
    std::vector<float> heights_;
};

/// What a mini-map is painted from; the layers can be swapped for those of the same map generated again.
struct Source {
    std::mutex mutex;
    std::vector<Layer> layers;
};

/// The last mini-map drawn. Every match generates its map anew, and a new texture for the same picture each time left
/// the driver holding the storage of several dead ones, 5 MB each; a match on the same map now has the same texture.
struct Last {
    std::mutex mutex;
    std::string map;
    Rect area;
    std::shared_ptr<Source> source;
    TexturePtr picture;
};

Last last;

}  // namespace

MiniMap drawMiniMap(const MapData& map, Rect area) {
    std::vector<Layer> layers;
    for (const Prop& chunk : map.chunks) layers.insert(layers.end(), {{chunk.body}, {chunk.standIn}});
    for (const MapSheet& sheet : map.sheets)
        if (sheet.drawDistance == kInfinity) layers.push_back({sheet.mesh, sheet.material->decalLayer * kDecalLift});

    const std::scoped_lock lock(last.mutex);
    if (last.picture && last.map == map.name && last.area.min == area.min && last.area.max == area.max) {
        // The same map gives the same picture; painting it again after the driver has lost it must not keep the old
        // map's meshes alive.
        const std::scoped_lock swapping(last.source->mutex);
        last.source->layers = std::move(layers);
        return {last.picture, area};
    }
    auto source = std::make_shared<Source>();
    source->layers = std::move(layers);
    const auto paint = [source, area] {
        std::vector<Layer> layers;
        {
            const std::scoped_lock lock(source->mutex);
            layers = source->layers;
        }
        Overhead overhead(area);
        for (const Layer& layer : layers) overhead.draw(layer);
        return overhead.finish();
    };
    last.map = map.name;
    last.area = area;
    last.source = std::move(source);
    last.picture = makeLazyTexture(IVec2(kSize), paint, {.wrap = TextureWrap::Clamp});
    return {last.picture, area};
}

}  // namespace umber::content
