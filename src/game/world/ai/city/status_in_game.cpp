#include "game/world/ai/city/status_in_game.h"

#include "engine/physics/collider.h"
#include "game/core/host/game_controller.h"
#include "game/core/state/global_constant.h"
#include "game/world/ai/city/ai_character_control.h"

namespace umber {
namespace {

constexpr float kAlarmHp = 20;  ///< Hit points at which somebody calls the police.
constexpr float kHeliBulletDamage = 55;
constexpr int kKillsForChaseCars = 5;
constexpr int kChaseCarsForReset = 2;  ///< More destroyed chase cars than this start the wanted level afresh.

}  // namespace

void StatusInGame::onStart() {
    GlobalConstant::enemyHealth = hp;
}

void StatusInGame::onCollisionEnter(const Collision& collision) {
    if (collision.object.hasTag("HeliBullet")) hp -= kHeliBulletDamage;
}

void StatusInGame::onTriggerEnter(Collider& other) {
    if (other.object().hasTag("HeliBullet")) hp -= kHeliBulletDamage;
}

bool StatusInGame::countsAsCrime() const {
    if (isPoliceman) return false;
    const auto* person = get<AICharacterControl>();
    return !person || (!person->isBatGangster && !person->isIaKill);
}

void StatusInGame::onFrame() {
    if (isonceCall || hp > kAlarmHp) return;
    isonceCall = true;
    // Before a match there is nobody to send; the count still goes up.
    GameController* host =
        GameController::Instance && GameController::Instance->tPSCamera ? GameController::Instance.get() : nullptr;
    if (countsAsCrime()) {
        if (host) host->CreatePoliceMan();
        ++GlobalConstant::currentKilledEnemy;
    }
    if (GlobalConstant::currentKilledEnemy >= kKillsForChaseCars) {
        if (host) host->CreatePoliceCar();
        if (GlobalConstant::policeCarKillCount > kChaseCarsForReset) {
            GlobalConstant::currentKilledEnemy = 0;
            GlobalConstant::policeCarKillCount = 0;
        }
    }
}

}  // namespace umber
