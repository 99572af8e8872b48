/*
 * Holds what the guns share: the checks before a shot, the clip and its display, the kick, and the
 * effect of a hit on the people and fighters in the world. The derived guns decide when to fire
 * and call these steps. Ammunition and the player's state are in GlobalConstant, so the guns draw
 * on one reserve.
 */
#include "game/player/guns/player_gun.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/ui/graphics.h"
#include "game/core/host/game_controller.h"
#include "game/core/profile/stats_manager.h"
#include "game/core/state/global_constant.h"
#include "game/player/camera/player_camera.h"
#include "game/player/control/third_person_user_control.h"
#include "game/player/hud/game_ui.h"
#include "game/world/ai/city/ai_character_control.h"
#include "game/world/ai/soldier/ai.h"
#include "game/world/ai/zombie/ai_custom_control.h"

namespace umber {

void PlayerGun::onEnable() {
    PlayerCamera::Instance->weaponFOV = FOV;
    GlobalConstant::isAim = false;
    showClip();
}

bool PlayerGun::canShoot() {
    return GlobalConstant::playerHealth > 0 && !GlobalConstant::isOnVehicle;
}

bool PlayerGun::isOnTheMove() {
    return GlobalConstant::isFastRunnig || GlobalConstant::isMoving;
}

void PlayerGun::raiseAlarms() {
    GlobalConstant::policeManActive = GlobalConstant::runOnFire = true;
}

// Overwrites the clip without touching the reserve: 5 in reserve and a clip size of 12 give 5.
void PlayerGun::loadClip() {
    clipBullet = std::min(GlobalConstant::ammoCount, clipSize);
    showClip();
}

void PlayerGun::showClip() const {
    GameUI::Instance->panels.clipText->setText(fmt::format("{}/", clipBullet));
}

// Clearing isFire as well as the animation flag stops onStep from pulling the trigger again. The
// animator must be set by then.
void PlayerGun::runDry(std::string_view fireFlag) {
    GlobalConstant::isAmmoOut = true;
    isFire = false;
    anim->setBool(fireFlag, false);
}

Vec3 PlayerGun::strayingDirection() const {
    const float up = rng().range(-inaccuracy, inaccuracy);
    const float right = rng().range(-inaccuracy, inaccuracy);
    // The offsets are measured against 1 forward, so an inaccuracy of 0.1 strays up to about 5.7
    // degrees on each axis.
    return normalized(mainCamera->toWorldDirection({right, up, 1}));
}

void PlayerGun::kick() const {
    // Hidden first, so that a flash still showing from the last shot is switched on afresh.
    muzzleFlash->hide();
    muzzleFlash->show();
    anim->setTrigger("Recoil");
    if (auto* camera = mainCamera->get<Animator>()) camera->setTrigger("IsFire");
}

void PlayerGun::regrip() const {
    // A reload may end after the shooting controls have gone, and then the hands stay free.
    if (GlobalConstant::isShootControlOn) parent->ikActive = true;
}

bool isCombatant(const Object& object) {
    return object.get<AI>() || object.get<AICustomControl>();
}

void hurtCombatant(Object& victim, float value) {
    if (!isCombatant(victim)) return;
    // The fraction is dropped for the display only: 22.7 shows as 22, and the victim takes 22.7.
    GameUI::Instance->OnDamage(int(value));
    if (auto* soldier = victim.get<AI>()) {
        soldier->TakeDamage({.value = value,
                             .info = StatsManager::Instance->playerInfo,
                             .enemy = GameController::Instance->MainPlayer});
    } else {
        // The check at the top makes this require sound: a combatant without AI has
        // AICustomControl.
        victim.require<AICustomControl>().OnDamage(value);
    }
}

void scare(Object& victim) {
    auto* person = victim.get<AICharacterControl>();
    if (!person) return;
    person->RunOnFire();
    // A fighter turns into a runner; other actions are kept.
    if (person->charaterAction == CharacterAction::Fighter) person->charaterAction = CharacterAction::Runner;
}

}  // namespace umber
