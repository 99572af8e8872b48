#include "game/player/gadgets/stealth_and_swimming.h"

#include "engine/animation/animator.h"
#include "engine/animation/head_look_at.h"
#include "engine/math/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/state/global_constant.h"
#include "game/player/control/third_person_user_control.h"
#include "game/player/health/health_controller.h"
#include "game/vehicles/traffic/ai_vehicle.h"
#include "game/world/ai/city/ai_character_control.h"
#include "game/world/ai/city/status_in_game.h"

namespace umber {
namespace {

using G = GlobalConstant;

bool dead(const Component& on) {
    const auto* health = on.get<HealthController>();
    return (health && health->isDead) || G::playerHealth <= 0;
}

/// A gadget or the rope carries him: its end would switch his legs back on under the takedown, or the takedown's end
/// under the gadget.
bool carried() {
    return G::isGlider || G::isSkating || G::isAnimal || G::isFlying || G::onThaWall;
}

}  // namespace

void StealthControler::onStart() {
    if (!anim) anim = get<Animator>();
    if (stealthBtn) stealthBtn->hide();
}

void StealthControler::onTriggerEnter(Collider& other) {
    if (!other.object().hasTag("StealthBack") || G::isFastRunnig || isStealthStarted || carried()) return;
    if (stealthBtn) stealthBtn->show();
    victam = other.object().root();
    colObj = other.object();
}

void StealthControler::onTriggerExit(Collider&) {
    if (stealthBtn) stealthBtn->hide();
}

void StealthControler::StealthBtnClick() {
    if (victamPos.empty() || !victam || isStealthStarted || dead(*this) || carried()) return;
    blendIndex = rng().intBelow(0, int(victamPos.size()));
    anim->setTrigger("Stealth");
    anim->setFloat("Stealth Blend", float(blendIndex));
    if (stealthBtn) stealthBtn->hide();
    if (auto* foot = get<ThirdPersonUserControl>()) foot->setEnabled(false);
    if (colObj) colObj->hide();
    Object& victim = *victam;
    if (auto* agent = victim.getInChildren<NavAgent>()) agent->setEnabled(false);
    if (auto* brain = victim.getInChildren<AICharacterControl>()) brain->setEnabled(false);
    if (auto* body = victim.get<RigidBody>()) body->setUseGravity(false);
    if (auto* capsule = victim.get<CapsuleCollider>()) capsule->setEnabled(false);
    victim.setParent(&object());
    isStealthStarted = true;
    if (auto* victimAnim = victim.getInChildren<Animator>()) {
        victimAnim->setTrigger("Stealth");
        victimAnim->setFloat("Stealth Blend", float(blendIndex));
    }
    G::isStealthAttack = true;
}

void StealthControler::onLateFrame() {
    if (!isStealthStarted || !victam) return;
    // Killed in the middle of it, he lets go: the end of the clip, which would have, never comes once he falls, and
    // the one held hung on him for good, through the revive.
    if (dead(*this)) return EndOFStealth();
    victam->setPose(victamPos.at(blendIndex)->pose());
}

void StealthControler::EndOFStealth() {
    if (!isStealthStarted) return;
    isStealthStarted = false;
    // A player who died meanwhile stays without control until the revive.
    if (!dead(*this))
        if (auto* foot = get<ThirdPersonUserControl>()) foot->setEnabled(true);
    if (!victam) return;
    victam->setParent(nullptr);
    if (auto* status = victam->get<StatusInGame>()) status->hp = 0;
    // His brain is what lets him fall, so it comes back for that.
    if (auto* brain = victam->getInChildren<AICharacterControl>(Search::WithInactive)) brain->setEnabled(true);
    if (auto* body = victam->get<RigidBody>()) body->setUseGravity(true);
}

void SwimmingController::onWake() {
    defaultFog = false;
    G::isSwmming = false;
}

void SwimmingController::onTriggerStay(Collider& other) {
    if (!other.object().hasTag("pool") || G::playerHealth <= 0 || isCallPending("DecreaseHp")) return;
    callRepeating("DecreaseHp", 0.2f, 0.1f, &SwimmingController::DecreaseHp);
}

void SwimmingController::DecreaseHp() {
    G::playerHealth -= 1;
    if (G::playerHealth <= 0) stopDrain();
}

void SwimmingController::stopDrain() {
    cancelCall("DecreaseHp");
}

void SwimmingController::SwimngOnVehicle() {
    if (animator) animator->setBool("isSwimming", true);
    if (auto* look = get<HeadLookAt>()) look->setEnabled(false);
    isSwimming = G::isSwmming = true;
}

void SwimmingController::onTriggerExit(Collider& other) {
    if (!other.object().hasTag("pool")) return;
    // Out of the water nothing drains the player any more.
    stopDrain();
    isSwimming = false;
    if (animator) animator->setBool("isSwimming", false);
    if (auto* body = get<RigidBody>()) body->setUseGravity(true);
    G::isSwmming = false;
    if (auto* look = get<HeadLookAt>()) look->setEnabled(true);
}

void SwimmingController::GameOver() {
    G::isGameOver = true;
}

void WaterDeath::onTriggerEnter(Collider& other) {
    Object& touched = other.object();
    if (touched.hasTag("Player")) {
        GameOver();
        return;
    }
    if (!touched.hasTag("Vehicle") && !touched.hasTag("P_Vehicle") && !touched.hasTag("vehicle_collider")) return;
    auto* brain = touched.getInParents<AIVehicle>();
    if (!brain) return;
    aiVehicle = brain;
    if (brain->vehicleStatus == VehicleStatus::Player) GameOver();
}

void WaterDeath::GameOver() {
    G::isGameOver = true;
}

}  // namespace umber
