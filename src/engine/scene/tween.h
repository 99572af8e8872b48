#pragma once

#include "engine/math/curve.h"
#include "engine/scene/callback.h"
#include "engine/scene/object.h"

namespace umber {

struct Tween {
    float duration = 0;  ///< Seconds, one way.
    Ease ease = Ease::Linear;
    float delay = 0;        ///< Seconds before it begins.
    bool pingPong = false;  ///< Goes back and forth until cancelled.
    bool unscaled = false;  ///< Goes on while the game is paused.
    Callback<> then;
};

/// Calls `apply` each frame with the eased progress, ending on exactly 1. It goes on while `target` is hidden and dies
/// with it. A tween with a `channel` replaces the target's earlier one on that channel.
void tween(Object& target, Tween how, std::function<void(float)> apply, const char* channel = nullptr);
void tweenLocalPosition(Object& target, Vec3 to, Tween how);
void tweenLocalScale(Object& target, Vec3 to, Tween how);
/// Blends the angles themselves, so it can turn more than once round.
void tweenLocalEuler(Object& target, Vec3 from, Vec3 to, Tween how);
void cancelTweens(const Object& target);

}  // namespace umber
