#pragma once

#include "content/clips/stance.h"
#include "content/models/vehicles/vehicle_models.h"
#include "engine/animation/animation_clip.h"

namespace umber::content {

/// Where a rider's right hand and foot go, measured from his hips, which are at kSeatedHips. The left mirror them.
struct Seating {
    Vec3 hand;
    Vec3 foot;  ///< The middle of the sole.
};

inline constexpr Seating kCarSeating{{0.17f, 0.36f, 0.44f}, {0.12f, -0.16f, 0.76f}};
inline constexpr Seating kBikeSeating{{0.32f, 0.12f, 0.62f}, {0.24f, -0.58f, 0.08f}};

inline constexpr Seating kHorseSeating{{0.1f, 0.16f, 0.38f}, {0.36f, -0.68f, 0.16f}};
/// Kneeling forward on a great bird's back: hands in the feathers of its neck, knees gripping its sides.
inline constexpr Seating kBirdSeating{{0.15f, 0.02f, 0.52f}, {0.4f, -0.4f, -0.22f}};

/// The seating of one particular vehicle. The tank has none.
Seating seatingOf(const WheeledModel& vehicle);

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
