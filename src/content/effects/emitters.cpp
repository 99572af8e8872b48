#include "content/effects/emitters.h"

#include "content/kit/noise.h"

namespace umber::content::effects {
namespace {

constexpr int kSpriteSide = 96;

Color white(float alpha) {
    return kWhite.withAlpha(clamp01(alpha));
}

/// 1 inside a shape and 0 outside, from the distance to its edge.
float inside(float distance, float softness = 0.04f) {
    return 1 - smoothStep(-softness, 0, distance);
}

/// A cluster of balls, each lit from above and shading the ones behind it.
Color puff(Vec2 p) {
    constexpr std::array<Vec3, 6> kBalls{{{0.05f, 0.42f, 0.48f},
                                          {-0.46f, 0.16f, 0.44f},
                                          {0.5f, 0.08f, 0.42f},
                                          {0, 0, 0.55f},
                                          {-0.26f, -0.42f, 0.44f},
                                          {0.3f, -0.4f, 0.4f}}};
    float shade = 0.85f, alpha = 0;
    for (Vec3 ball : kBalls) {
        const Vec2 within = (p - Vec2(ball)) / ball.z;
        const float cover = inside(length(within) - 1, 0.3f);
        shade = lerp(shade, 0.9f + 0.09f * within.y + 0.06f * p.y, alpha == 0 ? 1 : cover);
        alpha += (1 - alpha) * cover;
    }
    return kWhite.shaded(shade).withAlpha(alpha);
}

/// A tongue that is round below and licks up to a point.
Color flame(Vec2 p) {
    const float height = (p.y + 1) / 2;
    const float width = 1.75f * std::sqrt(height) * std::pow(1 - height, 1.15f);
    return white(inside(std::abs(p.x - 0.22f * height * std::sin(height * 8)) - width, 0.16f));
}

Color flash(Vec2 p) {
    const float turn = (std::atan2(p.y, p.x) / (2 * kPi) + 0.5f) * 7;
    const float spike = 1 - std::abs(2 * wrap(turn, 1) - 1);
    const float reach = 0.36f + spike * spike * (0.3f + 0.34f * noise::hash(int(turn), 3));
    return white(inside(length(p) - reach, 0.14f));
}

Color colorAt(Sprite sprite, Vec2 p) {
    const float radius = length(p), fall = clamp01(1 - radius);
    const Vec2 q = glm::abs(p);
    switch (sprite) {
        case Sprite::Glow: return white(smoothStep(0, 1, fall));
        case Sprite::Puff: return puff(p);
        case Sprite::Flame: return flame(p);
        case Sprite::Flash: return flash(p);
        case Sprite::Star: return white(inside(std::sqrt(q.x) + std::sqrt(q.y) - 1.05f, 0.15f) + fall * fall * 0.5f);
        case Sprite::Streak: return white(inside(q.y - 0.6f - 0.4f * p.x, 0.4f) * inside(p.x - 1, 0.15f) * (p.x + 1));
        case Sprite::Band: return white(inside(q.y - 1, 0.7f));
        case Sprite::Ring: return white(inside(radius - 0.98f) * std::pow(inverseLerp(0.55f, 0.92f, radius), 3.f));
        case Sprite::Drop: return white(inside(radius - 0.95f, 0.2f));
        case Sprite::Shard: return white(inside(std::max(q.x * 1.3f + p.y * 0.6f, -p.y + p.x * 0.3f) - 0.55f));
        case Sprite::Plus: return white(inside(std::max(std::min(q.x, q.y) - 0.32f, std::max(q.x, q.y) - 0.92f)));
        case Sprite::Hole: return white(inside(radius - 0.35f) + flash(p).a * 0.5f);
    }
    return kClear;
}

Image paintSprite(Sprite sprite) {
    Image image(kSpriteSide, kSpriteSide);
    for (int y = 0; y < kSpriteSide; ++y) {
        for (int x = 0; x < kSpriteSide; ++x)
            image.at(x, y) = colorAt(sprite, (Vec2(x, y) + 0.5f) * (2.f / kSpriteSide) - 1.f);
    }
    return image;
}

int layerWithinEffect(const Object& object) {
    const Object* parent = object.parent();
    return parent && parent->get<ParticleSystem>() ? parent->childCount() : 0;
}

}  // namespace

MaterialPtr materialOf(Sprite sprite, Blend blend) {
    static std::map<std::pair<Sprite, Blend>, MaterialPtr> materials;
    MaterialPtr& material = materials[{sprite, blend}];
    if (material) return material;
    const auto painter = [sprite] { return paintSprite(sprite); };
    return material = makeMaterial({
               .texture = makeLazyTexture(IVec2(kSpriteSide), painter, {.wrap = TextureWrap::Clamp}),
               .shading = Shading::Unlit,
               .blend = blend,
               .doubleSided = true,
           });
}

Object& addEmitter(Object& parent, std::string name, Sprite sprite, const ParticleStyle& style, Blend blend) {
    Object& object = parent.addChild(std::move(name));
    object.add<ParticleSystem>(style, materialOf(sprite, blend)).sortOrder = layerWithinEffect(object);
    return object;
}

}  // namespace umber::content::effects
