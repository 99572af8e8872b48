#pragma once

#include "engine/animation/animation_clip.h"

namespace umber::content::clips {

/// Fists up, bouncing on the balls of the feet.
Clip guard();
/// 1.4 s: a jab, a cross that lands at 0.6 s and a hook that lands at 1.2 s.
Clip punch();
/// 1 s each, with the right foot, landing at 0.35 s.
Clip frontKick();
Clip roundKick();

Clip hitFromFront();
/// 1.3 s: a stagger forward from a blow in the back, two steps and a look round; its root motion carries the figure
/// the 0.53 m that the steps cover.
Clip hitFromBehind();
/// Ends lying on the back, a metre behind where it stood.
Clip death();

inline constexpr float kZombieWalkSpeed = 0.75f;  ///< Metres per second.
inline constexpr float kZombieChaseSpeed = 3;     ///< Metres per second.
Clip zombieIdle();
Clip zombieWalk();
Clip zombieChase();
/// A loop of two swipes, which land at 0.25 (right) and 0.75 (left) of its length.
Clip zombieAttack();

}  // namespace umber::content::clips
