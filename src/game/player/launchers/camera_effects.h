#pragma once

#include "engine/scene/component.h"

namespace umber {

class CameraShaker;

/// Where guns and blasts send their jolts.
struct CameraEffects {
    static inline Ref<CameraShaker> Shaker;

    /// Nothing without a shaker.
    static void Shake(Vec3 power, Vec3 position);
};

/// Turns the jolts it is sent into a shaking that dies away.
class CameraShaker : public Component {
public:
    float ShakeMult = 0.1f;
    float MaxDistance = 100;  ///< Metres beyond which a jolt is not felt.
    Vec3 PositionShaker;      ///< Where the last jolt came from.
    Vec3 ShakeMagnitude;
    Vec3 forcePower;

    void Shake(Vec3 power, Vec3 position);
    /// What to add to the camera's position this frame: the magnitude, scaled down with distance from the jolt.
    Vec3 offset() const;

private:
    void onStart() override { CameraEffects::Shaker = this; }
    /// After the animators, which pose the lens too.
    void onLateFrame() override;
};

}  // namespace umber
