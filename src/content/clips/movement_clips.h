#pragma once

#include "content/clips/stance.h"
#include "engine/animation/animation_clip.h"

// Each call authors its clip afresh, in about half a millisecond; it is controllers that are kept and shared.
namespace umber::content::clips {

/// Metres per second of the gaits' root motion.
inline constexpr float kWalkSpeed = 1.5f;
inline constexpr float kRunSpeed = 4.5f;
inline constexpr float kSprintSpeed = 7;
inline constexpr float kCrouchSpeed = 1.3f;

Clip idle();
/// A show-off's stand with a hand on the hip, for menus.
Clip idleProud();

/// `heading` is the way of travel in degrees to the right of the facing: 90 strafes, 180 backs away.
Clip walk(float heading = 0);
Clip run(float heading = 0);
Clip sprint();
/// Steps round on the spot, while something else turns the figure.
Clip turn(Side toward);
Clip crouch();
Clip crouchWalk(float heading = 0);

/// From take-off with `leading` knee raised, to the top of the jump, where it holds.
Clip jump(Side leading);
Clip fall();
Clip land();
Clip pickUp();

}  // namespace umber::content::clips
