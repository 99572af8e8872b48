/*
 * Reacts to what bodies and vehicles touch. A touch can show the button for entering a vehicle or,
 * during an attack, become a blow with effect, cry and a rest for the struck boxes. A tank's
 * trigger drains the health of those inside it, but only while `TankDriverFlag` reports through
 * `GlobalConstant` that a tank is being driven. The footstep part keeps a similar shared flag for
 * water.
 */
#include "game/player/melee/contacts.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "game/core/host/game_controller.h"
#include "game/core/pools/pool.h"
#include "game/core/state/global_constant.h"
#include "game/player/camera/player_camera.h"
#include "game/player/hud/game_ui.h"
#include "game/world/ai/city/status_in_game.h"

namespace umber {
namespace {

constexpr float kBoxRestTime = 3;  ///< Seconds.
constexpr float kCrushPerStep = 50;

}  // namespace

void TriggerContoller::onTriggerEnter(Collider& other) {
    Object& touched = other.object();
    showOffer(touched, true);
    if (touched.hasTag("DancingZoon")) {
        GameUI::Instance->panels.dancingPanel->show();
        // The zone goes away with its use, so it cannot open the panel again until something shows
        // it.
        touched.hide();
    }

    // The whole body reports here, and brushing past somebody is no blow.
    if (!GlobalConstant::isAttack || !other.isEnabled()) return;
    // Nor does a body that lies in the street flinch or cry out.
    if (const auto* status = touched.getInParents<StatusInGame>(); status && status->hp <= 0) return;
    if (touched.hasTag("FrontHit")) strike(other, frontClips);
    if (touched.hasTag("BackHit")) {
        strike(other, clips);
        if (auto* animator = touched.getInParents<Animator>()) animator->setTrigger("BackHit");
    }
}

void TriggerContoller::onTriggerExit(Collider& other) {
    showOffer(other.object(), false);
}

void TriggerContoller::strike(Collider& box, const std::vector<AudioClipPtr>& sounds) {
    if (hitEffect) PoolManager::Spawn(hitEffect, box.bounds().center());
    auto* boxes = box.object().getInParents<HitBoxes>();
    // A person's own voice goes before the clips of the side that was hit.
    const std::vector<AudioClipPtr>& cries = boxes && !boxes->voice.empty() ? boxes->voice : sounds;
    if (auto* voice = box.object().getInParents<AudioSource>(); voice && !cries.empty())
        voice->playOneShot(rng().pick(cries));
    // All boxes of the person rest together, so one swing that passes through front and back lands
    // once. A collider without `HitBoxes` rests alone.
    if (boxes) return boxes->rest(kBoxRestTime);
    box.setEnabled(false);
    // Held as a reference, because the collider may be destroyed before the three seconds are
    // over.
    callLater("ActiveCollider", kBoxRestTime, [struck = Ref<Collider>(box)] {
        if (struck) struck->setEnabled(true);
    });
}

void HitBoxes::onEnable() {
    // An object hidden during a rest comes back with its boxes on, whatever became of the pending
    // call.
    ActiveCollider();
}

void HitBoxes::rest(float seconds) {
    for (const Ref<Collider>& box : boxes) box->setEnabled(false);
    callLater("ActiveCollider", seconds, &HitBoxes::ActiveCollider);
}

void HitBoxes::ActiveCollider() {
    // Otherwise a leftover call would cut the next rest short: struck at 0, shown again at 1 and
    // struck at 2, the boxes would be on at 3 instead of 5.
    cancelCall("ActiveCollider");
    for (const Ref<Collider>& box : boxes) box->setEnabled(true);
}

void TriggerContoller::showOffer(const Object& place, bool shown) const {
    if (rTCSwitchBtn && place.hasTag("TankEnter")) rTCSwitchBtn->setActive(shown);
    if (heliSwitchBtn && place.hasTag("HeliEnter")) heliSwitchBtn->setActive(shown);
}

void TriggerEnterStay::onTriggerStay(Collider& other) {
    auto* status = other.get<StatusInGame>();
    // The tank's own hull is in its trigger too.
    if (!status || object().isInside(status->object())) return;
    // Taken at every call while contact lasts: 100 health is gone after two.
    if (GlobalConstant::isRTCContoller) status->hp -= kCrushPerStep;
}

void TankDriverFlag::onFrame() {
    const auto* host = GameController::Instance.get();
    const auto* camera = PlayerCamera::Instance.get();
    // Driving means that the car controls are on and the camera's target is this object or holds
    // it.
    const bool driven = host && camera && host->currentControl == MainControls::Car && camera->target &&
                        object().isInside(*camera->target);
    // Writes only on a change, so an idle tank does not clear the flag that the driven one has
    // set.
    if (driven == driven_) return;
    driven_ = driven;
    GlobalConstant::isRTCContoller = driven;
}

void TankDriverFlag::onDisable() {
    // `onFrame` no longer runs once this is disabled, so the flag is withdrawn here, and only by
    // the tank that raised it.
    if (std::exchange(driven_, false)) GlobalConstant::isRTCContoller = false;
}

void FootStepController::onStart() {
    // The flag is global and could still be set from an earlier scene.
    GlobalConstant::isWalkOnWater = false;
}

void FootStepController::onTriggerEnter(Collider& other) {
    if (other.object().hasTag("water")) GlobalConstant::isWalkOnWater = true;
}

void FootStepController::onTriggerExit(Collider& other) {
    if (other.object().hasTag("water")) GlobalConstant::isWalkOnWater = false;
}

}  // namespace umber
