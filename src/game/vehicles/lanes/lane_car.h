#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace umber {

class AudioSource;
class RigidBody;
struct CarData;

/// The parts of a lane car, listed on its template.
class VehicleRefData : public Component {
public:
    std::vector<Ref<Object>> Wheels;
    Ref<AudioSource> HornAudio;
    Ref<class AICarHandler> CarHandlerScript;
    Ref<RigidBody> Rigidbody;
    Ref<Object> HazardLightsOff, HazardLightsOn;
};

/// A lane car's answer to knocks: the player's body throws it off its lane, other cars strike sparks and sound.
class AICarHandler : public Component {
public:
    Ref<RigidBody> SelfRigidbody;
    CarData* SelfCarData = nullptr;  ///< Owned by the lane traffic, which outlives its cars.
    bool IsHazardLightsEnabled = false;
    Ref<Object> HazardLights_Enabled, HazardLights_Disabled;
    bool IsHLEnabled = false;  ///< Which half of the flash shows.
    Vec3 HLMovedPos{0, -10000, 0};
    Vec3 HLOrigPos;
    float TimeSinceHLChange = 0;  ///< Seconds.
    float ImpactCooldown = 0;     ///< Seconds for which further knocks are ignored.

    static constexpr float kFlashPeriod = 0.5f;  ///< Seconds.

    void Setup(RigidBody& NewRigidbody, CarData& NewCarData, Object& InHazardLightsOff, Object& InHazardLightsOn);
    void SetHazardLights(bool DoEnable);
    /// Flashes the lights and runs the knock cooldown down by `deltaTime`.
    void UpdateHazardLights(float deltaTime);

    void onCollisionEnter(const Collision& collision) override;

private:
    void onFrame() override;
    void impact(const Collision& collision);
};

}  // namespace umber
