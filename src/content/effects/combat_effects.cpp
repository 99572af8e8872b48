#include "content/effects/effects.h"
#include "content/effects/emitters.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"

namespace umber::content::effects {
namespace {

using namespace palette;
using enum ParticleFacing;

constexpr float kGravity = -9.8f;

void addFlashOfLight(Object& effect, float range, float intensity, float seconds) {
    effect.add<Light>(kFlameYellow, range, intensity).fadeTime = seconds;
}

void addHitFlash(Object& effect, float size, Color color) {
    addEmitter(effect, "Flash", Sprite::Flash,
               {.burst = 1, .lifetime = 0.1f, .size = size, .growth = 1.5f, .spin = 1, .color = color});
}

ParticleStyle flyingBits(int count, Color color) {
    return {.burst = count,
            .axis = kUp,
            .lifetime = {0.35f, 0.6f},
            .speed = {1.5f, 4},
            .spread = 100,
            .rise = kGravity,
            .size = {0.05f, 0.11f},
            .spin = 500,
            .color = color,
            .fadeOut = 0.25f};
}

ParticleStyle sparkSpray(int count, Between speed, float size) {
    return {.burst = count,
            .axis = kUp,
            .lifetime = {0.2f, 0.5f},
            .speed = speed,
            .spread = 110,
            .rise = kGravity,
            .drag = 2,
            .size = size,
            .stretch = 0.045f,
            .facing = Velocity,
            .color = kWhiteHot,
            .endColor = kFlameOrange};
}

}  // namespace

Object& addMuzzleFlash(Object& parent) {
    Object& effect = addEmitter(parent, "MuzzleFlash", Sprite::Drop,
                                {.burst = 4,
                                 .lifetime = 0.07f,
                                 .speed = {1, 2},
                                 .spread = 14,
                                 .size = {0.07f, 0.11f},
                                 .stretch = 0.2f,
                                 .facing = Velocity,
                                 .color = kFlameYellow,
                                 .endColor = kFlameOrange,
                                 .followsEmitter = true});
    addEmitter(effect, "Burst", Sprite::Flash,
               {.burst = 1,
                .lifetime = 0.07f,
                .speed = 1.5f,
                .size = {0.42f, 0.55f},
                .spin = 1,
                .color = kFlameYellow,
                .endColor = kFlameOrange,
                .followsEmitter = true});
    addEmitter(effect, "Core", Sprite::Flash,
               {.burst = 1,
                .lifetime = 0.06f,
                .speed = 1.5f,
                .size = 0.27f,
                .spin = 1,
                .color = kWhiteHot,
                .followsEmitter = true});
    addFlashOfLight(effect, 3.5f, 1.5f, 0.07f);
    return effect;
}

Object& addTracer(Object& parent) {
    return addEmitter(parent, "Tracer", Sprite::Streak,
                      {.burst = 1,
                       .playOnEnable = false,
                       .lifetime = 0.45f,
                       .speed = 150,
                       .size = 0.09f,
                       .stretch = 0.03f,
                       .facing = Velocity,
                       .color = lerp(kWhiteHot, kFlameYellow, 0.6f),
                       .fadeOut = 0.2f});
}

Object& addBulletStreak(Object& parent) {
    Object& effect = parent.addChild("BulletStreak");
    const RibbonStyle style{0.08f, 0.08f, kFlameOrange, kWhiteHot};
    auto& line = effect.add<LineRenderer>(style, materialOf(Sprite::Streak));
    line.worldSpace = false;
    line.points = {-kForward * 1.6f, Vec3(0)};
    return effect;
}

Object& addLaserBeam(Object& parent, Color color) {
    Object& effect = parent.addChild("LaserBeam");
    effect.add<LineRenderer>(RibbonStyle{0.04f, 0.07f, color, color}, materialOf(Sprite::Band));
    return effect;
}

Object& addRocketTrail(Object& parent) {
    Object& effect = addEmitter(parent, "RocketTrail", Sprite::Puff,
                                {.rate = 60,
                                 .looping = true,
                                 .lifetime = {0.6f, 1},
                                 .speed = {0.3f, 1},
                                 .spread = 180,
                                 .rise = 0.6f,
                                 .size = 0.3f,
                                 .growth = 3.5f,
                                 .spin = 60,
                                 .color = kSnow.withAlpha(0.7f),
                                 .fadeOut = 0.9f});
    addEmitter(effect, "Flame", Sprite::Flash,
               {.rate = 60,
                .looping = true,
                .lifetime = 0.1f,
                .speed = 6,
                .spread = 6,
                .size = 0.45f,
                .growth = 0.4f,
                .spin = 1,
                .color = kWhiteHot,
                .endColor = kFlameOrange,
                .followsEmitter = true});
    return effect;
}

Object& addImpact(Object& parent) {
    Object& effect = addEmitter(parent, "Impact", Sprite::Puff,
                                {.burst = 4,
                                 .axis = kUp,
                                 .lifetime = {0.3f, 0.5f},
                                 .speed = {0.6f, 2},
                                 .spread = 70,
                                 .drag = 4,
                                 .size = {0.14f, 0.24f},
                                 .growth = 2.6f,
                                 .spin = 60,
                                 .color = kPaving.withAlpha(0.85f),
                                 .fadeOut = 0.8f});
    addEmitter(effect, "Chips", Sprite::Shard, flyingBits(6, kSlate));
    addHitFlash(effect, 0.25f, kWhiteHot);
    return effect;
}

Object& addSparks(Object& parent) {
    Object& effect = addEmitter(parent, "Sparks", Sprite::Streak, sparkSpray(14, {3, 8}, 0.045f));
    addHitFlash(effect, 0.4f, kWhiteHot);
    return effect;
}

Object& addBlood(Object& parent, Color color) {
    Object& effect = addEmitter(parent, "Blood", Sprite::Puff,
                                {.burst = 3,
                                 .lifetime = {0.2f, 0.35f},
                                 .speed = {0.4f, 1},
                                 .spread = 180,
                                 .size = 0.22f,
                                 .growth = 2.2f,
                                 .spin = 60,
                                 .color = color.shaded(0.85f),
                                 .fadeOut = 0.8f});
    addEmitter(effect, "Drops", Sprite::Drop,
               {.burst = 11,
                .axis = kUp,
                .lifetime = {0.3f, 0.5f},
                .speed = {1.2f, 3.2f},
                .spread = 110,
                .rise = kGravity,
                .size = {0.03f, 0.07f},
                .stretch = 0.02f,
                .facing = Velocity,
                .color = color.shaded(0.75f),
                .fadeOut = 0.25f});
    return effect;
}

Object& addMeleeHit(Object& parent) {
    Object& effect = addEmitter(parent, "MeleeHit", Sprite::Streak,
                                {.burst = 9,
                                 .lifetime = 0.22f,
                                 .speed = {4, 6},
                                 .spread = 180,
                                 .drag = 7,
                                 .size = 0.06f,
                                 .stretch = 0.07f,
                                 .facing = Velocity,
                                 .color = kWhiteHot});
    addHitFlash(effect, 0.7f, kFlameYellow);
    addHitFlash(effect, 0.4f, kWhite);
    return effect;
}

Object& addShatter(Object& parent, Color color) {
    ParticleStyle pieces = flyingBits(18, color);
    pieces.size = {0.1f, 0.26f};
    pieces.lifetime = {0.6f, 0.9f};
    Object& effect = addEmitter(parent, "Shatter", Sprite::Shard, pieces);
    addHitFlash(effect, 0.6f, kWhite);
    return effect;
}

Object& addBulletHole(Object& parent) {
    static const MaterialPtr stain = makeMaterial({.color = kInk,
                                                   .texture = materialOf(Sprite::Hole)->texture,
                                                   .shading = Shading::Unlit,
                                                   .blend = Blend::Alpha,
                                                   .decalLayer = 3});
    Object& effect = parent.addChild("BulletHole", kUp * 0.005f, euler(90, 0, 0));
    effect.add<SpriteRenderer>(nullptr, Vec2(0.16f)).material = stain;
    return effect;
}

Object& addExplosion(Object& parent) {
    Object& effect = addEmitter(parent, "Explosion", Sprite::Puff,
                                {.burst = 13,
                                 .delay = 0.1f,
                                 .axis = kUp,
                                 .lifetime = {1.4f, 2.3f},
                                 .speed = {3, 10},
                                 .spread = 70,
                                 .radius = 1,
                                 .rise = 3.5f,
                                 .drag = 2.8f,
                                 .size = {1.8f, 2.8f},
                                 .growth = 1.8f,
                                 .spin = 25,
                                 .color = kCharcoal,
                                 .endColor = kSteel,
                                 .fadeIn = 0.08f,
                                 .fadeOut = 0.65f});
    addEmitter(effect, "Wave", Sprite::Ring,
               {.burst = 1,
                .axis = kUp,
                .lifetime = 0.4f,
                .speed = 0.5f,
                .size = 2,
                .growth = 7,
                .facing = Emitter,
                .color = kWhiteHot,
                .fadeOut = 1});
    addEmitter(effect, "Fireball", Sprite::Puff,
               {.burst = 14,
                .axis = kUp,
                .lifetime = {0.55f, 0.95f},
                .speed = {6, 19},
                .spread = 70,
                .rise = 5,
                .drag = 5,
                .size = {1.8f, 2.6f},
                .growth = 1.8f,
                .spin = 60,
                .color = kFlameOrange,
                .endColor = kEmber,
                .fadeOut = 0.4f});
    addEmitter(effect, "Heart", Sprite::Puff,
               {.burst = 7,
                .axis = kUp,
                .lifetime = {0.4f, 0.7f},
                .speed = {4, 13},
                .spread = 75,
                .rise = 5,
                .drag = 5,
                .size = {1.6f, 2.2f},
                .growth = 1.7f,
                .spin = 60,
                .color = lerp(kWhiteHot, kFlameYellow, 0.6f),
                .endColor = kFlameYellow});
    ParticleStyle debris = flyingBits(14, kCharcoal), embers = sparkSpray(26, {10, 24}, 0.14f);
    debris.speed = {6, 13};
    debris.size = {0.2f, 0.5f};
    debris.spread = embers.spread = 75;
    debris.lifetime = embers.lifetime = {0.7f, 1.4f};
    addEmitter(effect, "Debris", Sprite::Shard, debris);
    addEmitter(effect, "Embers", Sprite::Streak, embers);
    addHitFlash(effect, 5.5f, kWhiteHot);
    addFlashOfLight(effect.addChild("Glare", kUp * 1.5f), 14, 3, 0.6f);
    return effect;
}

Object& addSmoke(Object& parent, Color color) {
    return addEmitter(parent, "Smoke", Sprite::Puff,
                      {.rate = 9,
                       .looping = true,
                       .axis = kUp,
                       .lifetime = {1.4f, 2.1f},
                       .speed = {1, 1.6f},
                       .spread = 16,
                       .radius = 0.2f,
                       .rise = 0.4f,
                       .size = {0.35f, 0.55f},
                       .growth = 3.4f,
                       .spin = 30,
                       .color = color.withAlpha(0.8f),
                       .endColor = lerp(color, kSilver, 0.4f).withAlpha(0.5f),
                       .fadeIn = 0.08f,
                       .fadeOut = 0.7f});
}

Object& addFire(Object& parent) {
    Object& effect = addSmoke(parent, kCharcoal);
    effect.setName("Fire");
    addEmitter(effect, "Flames", Sprite::Flame,
               {.rate = 34,
                .looping = true,
                .axis = kUp,
                .lifetime = {0.45f, 0.75f},
                .speed = {0.6f, 1.2f},
                .spread = 10,
                .radius = 0.35f,
                .rise = 3.5f,
                .size = {0.95f, 1.4f},
                .growth = 0.3f,
                .color = kFlameOrange,
                .endColor = kEmber,
                .fadeIn = 0.1f,
                .fadeOut = 0.25f,
                .followsEmitter = true});
    addEmitter(effect, "Heart", Sprite::Flame,
               {.rate = 22,
                .looping = true,
                .axis = kUp,
                .lifetime = {0.3f, 0.5f},
                .speed = {0.6f, 1.1f},
                .radius = 0.22f,
                .rise = 3.5f,
                .size = {0.65f, 0.95f},
                .growth = 0.3f,
                .color = lerp(kWhiteHot, kFlameYellow, 0.6f),
                .endColor = kFlameYellow,
                .fadeIn = 0.1f,
                .followsEmitter = true});
    addEmitter(effect, "Embers", Sprite::Drop,
               {.rate = 8,
                .looping = true,
                .axis = kUp,
                .lifetime = {0.7f, 1.2f},
                .speed = {1.5f, 3},
                .spread = 28,
                .size = 0.05f,
                .color = kFlameYellow,
                .endColor = kEmber});
    return effect;
}

}  // namespace umber::content::effects
