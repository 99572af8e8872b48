#pragma once

#include "engine/render/particle_system.h"

// What the effects are put together from.
namespace umber::content::effects {

/// The pictures that particles wear. All are white or grey, to be coloured by their effect.
enum class Sprite { Glow, Puff, Flame, Flash, Star, Streak, Band, Ring, Drop, Shard, Plus, Hole };

/// Shared, unlit and two-sided.
MaterialPtr materialOf(Sprite sprite, Blend blend = Blend::Alpha);

/// Makes a child of `parent` with a particle system. Of those under one effect, the later is drawn over the earlier.
Object& addEmitter(Object& parent, std::string name, Sprite sprite, const ParticleStyle& style,
                   Blend blend = Blend::Alpha);

/// The colours of burning, from the hottest down; brighter than any paint.
inline constexpr Color kWhiteHot = Color::hex(0xfffbdc);
inline constexpr Color kFlameYellow = Color::hex(0xffd23c);
inline constexpr Color kFlameOrange = Color::hex(0xff8a1e);
inline constexpr Color kEmber = Color::hex(0xe03c14);

}  // namespace umber::content::effects
