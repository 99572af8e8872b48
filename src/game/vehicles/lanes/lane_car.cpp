/*
 * Answers knocks on a lane car and flashes its hazard lights. Setup ties the handler to the car's
 * record in the lane traffic; without a record the handler runs its own timers from onFrame. A hit
 * by the player can clear IsOnRoad, which makes the lane traffic stop steering the car, while
 * other accepted knocks go to impact for sparks and sound.
 */
#include "game/vehicles/lanes/lane_car.h"

#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/vehicles/lanes/traffic_lane_manager.h"

namespace umber {
namespace {

constexpr float kSparkSpeed = 10;        ///< Metres a second of closing speed.
constexpr float kBigHitSpeed = 30;       ///< Metres a second.
constexpr float kImpactCooldown = 0.1f;  ///< Seconds.

}  // namespace

// HLOrigPos is read from the unlit lamp but used for both, so the two must share a local position.
// Call this before any flashing, or the hidden position would be taken as the rest position.
void AICarHandler::Setup(RigidBody& NewRigidbody, CarData& NewCarData, Object& InHazardLightsOff,
                         Object& InHazardLightsOn) {
    SelfRigidbody = NewRigidbody;
    SelfCarData = &NewCarData;
    HazardLights_Enabled = InHazardLightsOn;
    HazardLights_Disabled = InHazardLightsOff;
    HLOrigPos = InHazardLightsOff.localPosition();
    ImpactCooldown = 0;
}

// Lamps are swapped by moving one of them far away to HLMovedPos. IsHLEnabled is left alone here;
// UpdateHazardLights brings it into line.
void AICarHandler::SetHazardLights(bool DoEnable) {
    IsHazardLightsEnabled = DoEnable;
    if (!DoEnable) ImpactCooldown = 0;
    if (HazardLights_Enabled) HazardLights_Enabled->setLocalPosition(DoEnable ? HLOrigPos : HLMovedPos);
    if (HazardLights_Disabled) HazardLights_Disabled->setLocalPosition(DoEnable ? HLMovedPos : HLOrigPos);
}

void AICarHandler::onFrame() {
    // The lane traffic runs this for its own cars; a car that is not on a lane runs it itself.
    if (!SelfCarData) UpdateHazardLights(time::delta());
}

void AICarHandler::UpdateHazardLights(float deltaTime) {
    // Comes before the early return below, which would otherwise hold the cooldown still between
    // flashes.
    ImpactCooldown = std::max(0.f, ImpactCooldown - deltaTime);
    if (IsHazardLightsEnabled) {
        TimeSinceHLChange += deltaTime;
        if (TimeSinceHLChange < kFlashPeriod) return;
        TimeSinceHLChange = 0;
        IsHLEnabled = !IsHLEnabled;
        if (HazardLights_Enabled) HazardLights_Enabled->setLocalPosition(IsHLEnabled ? HLOrigPos : HLMovedPos);
        if (HazardLights_Disabled) HazardLights_Disabled->setLocalPosition(IsHLEnabled ? HLMovedPos : HLOrigPos);
    } else if (IsHLEnabled) {
        IsHLEnabled = false;
        if (HazardLights_Enabled) HazardLights_Enabled->setLocalPosition(HLMovedPos);
        if (HazardLights_Disabled) HazardLights_Disabled->setLocalPosition(HLOrigPos);
    }
}

void AICarHandler::onCollisionEnter(const Collision& collision) {
    TrafficLaneManager* traffic = TrafficLaneManager::Instance.get();
    if (ImpactCooldown > 0 || !traffic) return;
    const int layer = collision.object.layer();
    if (traffic->PlayerLayer.contains(layer)) {
        if (SelfCarData && SelfCarData->IsOnRoad &&
            traffic->TrafficActionWhenHit == TrafficLaneManager::ActionWhenHit::StopBecomePhysical) {
            // The lane traffic sets this again once the car's place on its lane is far from the
            // watched objects.
            SelfCarData->IsOnRoad = false;
            SetHazardLights(true);
            if (SelfRigidbody) {
                SelfRigidbody->setKinematic(false);
                SelfRigidbody->setUseGravity(true);
                SelfRigidbody->interpolate = true;
            }
            log::debug("Developer notice! Call RestoreLastPlayerVelocities in your vehicle script here!");
            return;
        }
        impact(collision);
    } else if (traffic->AILayer.contains(layer)) {
        impact(collision);
    }
}

void AICarHandler::impact(const Collision& collision) {
    TrafficLaneManager& traffic = *TrafficLaneManager::Instance;
    const float v = length(collision.relativeVelocity);
    if (v >= kSparkSpeed) traffic.ActivateSparkAt(collision.point);
    if (AudioSource* source = traffic.HitSource.get()) {
        // Volume follows speed within limits: 12 m/s gives 12 / 15 = 0.8 for the small sound, 60
        // m/s gives 60 / 40 = 1.5 for the big one.
        if (v >= kBigHitSpeed)
            source->playOneShot(traffic.BigHitSound, std::clamp(v / 40, 0.3f, 2.f));
        else
            source->playOneShot(traffic.SmallHitSound, std::clamp(v / 15, 0.3f, 1.f));
        source->pitch = rng().range(0.9f, 1.1f);
        source->object().setPosition(collision.point);
    }
    // Contacts in this time return early from onCollisionEnter, so a scrape does not restart the
    // effects at each touch.
    ImpactCooldown = kImpactCooldown;
}

}  // namespace umber
