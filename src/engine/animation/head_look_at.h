#pragma once

#include "engine/scene/component.h"

namespace umber {

class Animator;

/// Turns the head of the figure that the animator beside it moves, on top of whatever the clips do.
class HeadLookAt final : public Component {
public:
    Ref<Object> target;       ///< Left empty, the head looks the way the main camera does.
    float weight = 0.7f;      ///< 0..1.
    float giveUpAngle = 100;  ///< Degrees from straight ahead past which it loses interest.
    float smoothTime = 0.2f;  ///< Seconds.

    HeadLookAt() : Component(priority::kEngine) {}

private:
    void onEnable() override;
    void onAnimatorIk() override;
    /// In the object's space; zero when there is nothing to look at.
    Vec3 wantedDirection(Vec3 eyes) const;

    Ref<Animator> animator_;
    Vec3 direction_;  ///< Shrinks to zero as interest fades.
    Vec3 velocity_;
};

}  // namespace umber
