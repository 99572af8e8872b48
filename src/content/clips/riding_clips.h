#pragma once

#include "content/clips/stance.h"
#include "engine/animation/animation_clip.h"

namespace umber::content {

/// Where a rider is held, in his own space. Hand and foot are the right ones; the left mirror them.
struct Seating {
    Vec3 seat;  ///< The top of the cushion.
    Vec3 hand;
    Vec3 foot;  ///< The sole, under the ankle.
};

inline constexpr Seating kCarSeating{{0, 0, 0}, {0.16f, 0.42f, 0.42f}, {0.14f, -0.17f, 0.68f}};
inline constexpr Seating kBikeSeating{{0, 0, 0}, {0.32f, 0.26f, 0.62f}, {0.24f, -0.52f, 0.02f}};

/// The poses themselves, as keys for getting in and out.
Stance atWheel(const Seating& seating = kCarSeating);
Stance astride(const Seating& seating = kBikeSeating);

namespace clips {

/// `steer` is -1..1.
Clip sitAtWheel(float steer = 0, const Seating& seating = kCarSeating);
Clip sitAstride(const Seating& seating = kBikeSeating);

/// Face down and spread out, about the hips' standing place. `bank` and `dive` are -1..1.
Clip skydive(float bank = 0, float dive = 0);
/// Hanging upright with the hands on the lines; `pull` -1..1 hauls on the left or the right one.
Clip parachute(float pull = 0);

}  // namespace clips
}  // namespace umber::content
