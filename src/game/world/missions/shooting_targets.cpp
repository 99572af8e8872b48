#include "game/world/missions/shooting_targets.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "game/core/state/global_constant.h"
#include "game/world/ai/city/status_in_game.h"

namespace umber {

void activateOBjects::onStart() {
    callLater("ActivateStart", 2, [this] { startRoutine(ActivateObj()); });
}

Routine activateOBjects::ActivateObj() {
    co_await seconds(1);
    for (const Ref<Object>& puff : effect) puff->show();
    co_await seconds(0.5f);
    for (const Ref<Object>& melon : WatermelonObjects) melon->show();
}

void activateOBjects::onFrame() {
    if (GlobalConstant::isGameSuccess && !std::exchange(isclapping, true)) man->setBool("clap", true);
    if (isAlive) return;
    dropMelons();
    if (!isCallPending("FailPopUp")) callLater("FailPopUp", 4, [this] { Missionfail->show(); });
}

void activateOBjects::dropMelons() {
    for (const Ref<Object>& melon : WatermelonObjects) {
        if (!melon) continue;
        if (!melon->get<RigidBody>()) melon->add<RigidBody>();
        if (melon->parent()) melon->setParent(nullptr);
    }
}

void BikeRiderDeathController::onFrame() {
    if (std::exchange(isDead, false)) status->hp = 0;
}

void BottleEffectController::BottleBlast() {
    if (++GlobalConstant::totalKill >= GlobalConstant::targetKill) GlobalConstant::isGameSuccess = true;
    paticleEffect->show();
    paticleEffect->setParent(nullptr);
    destroy(*paticleEffect, 4);
    destroy(object());
}

}  // namespace umber
