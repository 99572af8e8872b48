#include "content/effects/effects.h"
#include "content/effects/emitters.h"
#include "engine/render/line_renderer.h"

namespace umber::content::effects {
namespace {

using namespace palette;
using enum ParticleFacing;

/// Puffs that run outward along the ground.
ParticleStyle dustRing(Between speed, float size) {
    return {.axis = kUp,
            .lifetime = {0.45f, 0.7f},
            .speed = speed,
            .spread = 82,
            .ring = true,
            .radius = 0.2f,
            .rise = 0.8f,
            .drag = 4,
            .size = {size * 0.8f, size * 1.2f},
            .growth = 2.2f,
            .spin = 60,
            .color = kCream.withAlpha(0.75f),
            .fadeOut = 0.8f};
}

ParticleStyle ripple(float size, float growth, float seconds) {
    return {.burst = 1,
            .axis = kUp,
            .lifetime = seconds,
            .speed = 0.1f,
            .size = size,
            .growth = growth,
            .facing = Emitter,
            .fadeOut = 1};
}

Image paintTread() {
    Image image(32, 4);
    for (int i = 0; i < 32 * 4; ++i) {
        const int across = i % 32;
        const float edge = clamp01(std::min(across, 31 - across) / 3.f);
        image.at(across, i / 32) = kWhite.withAlpha(edge * (across % 8 == 0 ? 0.45f : 0.8f));
    }
    return image;
}

}  // namespace

Object& addDustPuff(Object& parent) {
    ParticleStyle dust = dustRing({2, 3.5f}, 0.3f);
    dust.burst = 10;
    return addEmitter(parent, "DustPuff", Sprite::Puff, dust);
}

Object& addShockwave(Object& parent) {
    ParticleStyle dust = dustRing({14, 22}, 0.9f);
    dust.burst = 30;
    Object& effect = addEmitter(parent, "Shockwave", Sprite::Puff, dust);
    addEmitter(effect, "Wave", Sprite::Ring, ripple(1.5f, 8, 0.5f)).setLocalPosition(kUp * 0.1f);
    return effect;
}

Object& addRotorWash(Object& parent) {
    ParticleStyle dust = dustRing({8, 12}, 1);
    dust.rate = 26;
    dust.looping = true;
    dust.radius = 2.5f;
    dust.fadeIn = 0.2f;
    dust.color = dust.endColor = kCream.withAlpha(0.4f);
    return addEmitter(parent, "RotorWash", Sprite::Puff, dust);
}

Object& addPoof(Object& parent) {
    Object& effect = addEmitter(parent, "Poof", Sprite::Puff,
                                {.burst = 14,
                                 .axis = kUp,
                                 .lifetime = {0.5f, 0.8f},
                                 .speed = {1.5f, 8},
                                 .spread = 55,
                                 .radius = 0.4f,
                                 .drag = 5,
                                 .size = {0.6f, 0.9f},
                                 .growth = 1.7f,
                                 .spin = 50,
                                 .color = kWhite,
                                 .fadeOut = 0.6f});
    addSparkleBurst(effect).setLocalPosition(kUp);
    return effect;
}

Object& addWheelDust(Object& parent) {
    return addEmitter(parent, "WheelDust", Sprite::Puff,
                      {.rate = 22,
                       .looping = true,
                       .axis = kUp,
                       .lifetime = {0.5f, 0.9f},
                       .speed = {0.4f, 1.1f},
                       .spread = 60,
                       .size = {0.25f, 0.4f},
                       .growth = 3.2f,
                       .spin = 60,
                       .color = kWhite.withAlpha(0.55f),
                       .fadeOut = 0.9f});
}

Object& addNitroFlame(Object& parent) {
    return addEmitter(parent, "NitroFlame", Sprite::Drop,
                      {.rate = 50,
                       .looping = true,
                       .axis = -kForward,
                       .lifetime = {0.1f, 0.16f},
                       .speed = {5, 7},
                       .spread = 4,
                       .size = {0.17f, 0.23f},
                       .growth = 0.35f,
                       .stretch = 0.05f,
                       .facing = Velocity,
                       .color = Color::hex(0xc8f6ff),
                       .endColor = Color::hex(0x1450ff),
                       .fadeOut = 0.3f,
                       .followsEmitter = true});
}

Object& addSplash(Object& parent) {
    Object& effect = addEmitter(parent, "Splash", Sprite::Ring, ripple(0.8f, 5, 1));
    addEmitter(effect, "Spray", Sprite::Puff,
               {.burst = 12,
                .axis = kUp,
                .lifetime = {0.5f, 0.8f},
                .speed = {2, 5.5f},
                .spread = 22,
                .radius = 0.35f,
                .rise = -9.8f,
                .size = {0.35f, 0.55f},
                .growth = 1.8f,
                .spin = 60,
                .color = kWhite,
                .endColor = lerp(kWhite, kSky, 0.5f),
                .fadeOut = 0.7f});
    addEmitter(effect, "Drops", Sprite::Drop,
               {.burst = 22,
                .axis = kUp,
                .lifetime = {0.6f, 0.9f},
                .speed = {3, 6},
                .spread = 42,
                .rise = -9.8f,
                .size = {0.05f, 0.1f},
                .stretch = 0.025f,
                .facing = Velocity,
                .fadeOut = 0.3f});
    return effect;
}

Object& addWake(Object& parent) {
    return addEmitter(parent, "Wake", Sprite::Puff,
                      {.rate = 22,
                       .looping = true,
                       .axis = kUp,
                       .lifetime = {1, 1.6f},
                       .speed = {0.5f, 1.3f},
                       .spread = 87,
                       .ring = true,
                       .radius = 0.3f,
                       .size = {0.6f, 0.9f},
                       .growth = 2.4f,
                       .spin = 20,
                       .facing = Emitter,
                       .color = kWhite.withAlpha(0.65f),
                       .fadeOut = 1});
}

Object& addVapourTrail(Object& parent) {
    Object& effect = parent.addChild("VapourTrail");
    const RibbonStyle style{0.05f, 0.14f, kWhite.withAlpha(0.7f), kWhite.withAlpha(0)};
    effect.add<TrailRenderer>(style, materialOf(Sprite::Band)).lifetime = 0.3f;
    return effect;
}

Object& addFallingWind(Object& parent) {
    Object& effect = addEmitter(parent, "FallingWind", Sprite::Streak,
                                {.rate = 45,
                                 .looping = true,
                                 .axis = kUp,
                                 .lifetime = 0.45f,
                                 .speed = {24, 32},
                                 .radius = 5,
                                 .size = 0.04f,
                                 .stretch = 0.07f,
                                 .facing = Velocity,
                                 .color = kWhite.withAlpha(0.55f),
                                 .fadeIn = 0.3f,
                                 .followsEmitter = true});
    effect.setLocalPosition(-kUp * 8.f);
    return effect;
}

Object& addSpeedLines(Object& parent) {
    constexpr int kStreaks = 18;
    Object& effect = parent.addChild("SpeedLines", {0, 0, -8});
    Random random(7);
    for (int i = 0; i < kStreaks; ++i) {
        const float around = (i + random.value() * 0.7f) * 2 * kPi / kStreaks;
        const Vec2 place = Vec2(std::cos(around) * 4.2f, std::sin(around) * 2.3f) * random.range(0.95f, 1.15f);
        const RibbonStyle style{0.035f, 0.035f, kWhite.withAlpha(0.5f), kWhite.withAlpha(0)};
        auto& line = effect.addChild("Streak", {place, 10}).add<LineRenderer>(style, materialOf(Sprite::Band));
        line.worldSpace = false;
        line.points = {-kForward * 2.6f, kForward * random.range(0.2f, 1)};
    }
    return effect;
}

MaterialPtr skidMarkMaterial() {
    static const MaterialPtr tread = makeMaterial({.texture = makeLazyTexture({32, 4}, paintTread),
                                                   .shading = Shading::Unlit,
                                                   .blend = Blend::Alpha,
                                                   .doubleSided = true,
                                                   .decalLayer = 3});
    return tread;
}

}  // namespace umber::content::effects
