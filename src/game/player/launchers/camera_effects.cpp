#include "game/player/launchers/camera_effects.h"

#include <cmath>

namespace umber {

void CameraEffects::Shake(Vec3 power, Vec3 position) {
    if (Shaker) Shaker->Shake(power, position);
}

void CameraShaker::Shake(Vec3 power, Vec3 position) {
    PositionShaker = position;
    forcePower = -power;
}

void CameraShaker::onLateFrame() {
    forcePower = lerp(forcePower, Vec3(0), 5 * time::delta());
    const float wave = std::sin(80 * time::now());
    ShakeMagnitude = forcePower * wave;
    // The shaker sits on the lens, below the rig that places it, so its own offset is free to use.
    object().setLocalPosition(offset());
}

Vec3 CameraShaker::offset() const {
    const float away = distance(position(), PositionShaker);
    if (away >= MaxDistance) return {};
    return ShakeMagnitude * ShakeMult * (1 - away / MaxDistance);
}

}  // namespace umber
