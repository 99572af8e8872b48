/*
 * Carries the player from damage through death to revival, and handles the pick-ups and triggers
 * he runs into. TakeDamage kills him directly when a hit empties his health, while onFrame catches
 * a count that was lowered elsewhere; both go through OnDeath, and isDead keeps one death from
 * being handled twice. What follows depends on the game mode: either GameOverDalayCall or
 * DeathClipEnded carries the match on. RecoverPlayer resets the shared state as well as his
 * components, so that play can go on.
 */
#include "game/player/health/health_controller.h"

#include "engine/animation/animator.h"
#include "engine/animation/head_look_at.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/ui/graphics.h"
#include "game/core/host/game_controller.h"
#include "game/core/profile/data.h"
#include "game/core/profile/stats_manager.h"
#include "game/core/sound/sound_manger.h"
#include "game/core/state/global_constant.h"
#include "game/player/control/third_person_character.h"
#include "game/player/control/third_person_user_control.h"
#include "game/player/hud/game_ui.h"
#include "game/player/hud/message_handler.h"
#include "game/player/hud/screen_indicator.h"
#include "game/player/launchers/weapon_system.h"
#include "game/services/ads_manager.h"
#include "game/vehicles/boarding/bike_components.h"
#include "game/vehicles/boarding/drive_vehicle.h"
#include "game/world/ai/soldier/ai.h"
#include "game/world/modes/trigger.h"

namespace umber {
namespace {

using G = GlobalConstant;

constexpr float kFullHealth = 100;
// A hit worth 60 takes 3 points, so full health lasts for hits worth 2000 in all.
constexpr float kDamagePerHealth = 20;

}  // namespace

void HealthController::onStart() {
    animator = get<Animator>();
    controler = get<ThirdPersonUserControl>();
    // HP seeds the shared count only here; from then on onFrame copies the other way, so a later
    // write to HP is lost.
    G::playerHealth = HP;
    G::isFastRunnig = false;
    // Only the stall's trigger says that he stands at it, and the last match may have been left there.
    G::isOnGunShopingPoint = false;
}

void HealthController::onFrame() {
    HP = G::playerHealth;
    if (HP <= 0 && !isDead) OnDeath();
}

void HealthController::TakeDamage(const Bramoli::Damage& damage) {
    if (isDead) return;
    G::playerHealth -= damage.value / kDamagePerHealth;
    const Ref<Bramoli::ScreenIndicator>& arrows = Bramoli::ScreenIndicator::Instance;
    if (damage.enemy && arrows) arrows->ShowIndicator(damage.enemy->position());
    if (G::playerHealth > 0) return;
    // Stored before OnDeath, which reads it to announce the kill. When onFrame finds him dead
    // instead, no fatal hit has been stored and nothing is announced.
    Hit = damage;
    OnDeath();
    if (auto* bot = damage.enemy ? damage.enemy->get<AI>() : nullptr) bot->Target = bot->waypoint = nullptr;
}

void HealthController::OnDeath() {
    callLater("GameOverDalayCall", 1.5f, &HealthController::GameOverDalayCall);
    G::isRTCContoller = G::isHeliController = false;
    PlayerDead();
    isDead = true;
    if (auto* gaze = get<HeadLookAt>()) gaze->setEnabled(false);
    if (Hit) MessageHandler::Instance->ShowKill(Hit->info, StatsManager::Instance->playerInfo, Hit->weaponID);
}

void HealthController::PlayerDead() {
    animator->setBool("isDead", true);
    if (const auto* bike = object().getInParents<BikeComponents>()) {
        bike->require<BoxCollider>().setCenter(centre);
        bike->require<BoxCollider>().setSize(size);
    }
    if (auto* drive = get<DriveVehicle>()) drive->LeaveVehicleAtDeath();
    controler->setEnabled(false);
    for (const Ref<RigidBody>& body : object().getAllInChildren<RigidBody>()) {
        body->setKinematic(false);
        body->addForce(object().forward() * -0.0001f, ForceMode::VelocityChange);
    }
    for (const Ref<Collider>& collider : object().getAllInChildren<Collider>()) collider->setEnabled(true);
    AdsManager::Instance->CustomEvent("Failed", G::currentLevel);
}

void HealthController::GameOverDalayCall() {
    const GameMode mode = GameController::Instance->gameMode;
    // GameUI polls this flag in watchMatchEnd and takes over from there, while a death match hands
    // the death on directly. In the modes named in DeathClipEnded this call does nothing.
    if (mode == GameMode::Mission || mode == GameMode::BattleRoyale) G::isGameOver = true;
    if (mode == GameMode::DeathMatch) OnFinalDeath();
}

void HealthController::DeathClipEnded() {
    const GameMode mode = GameController::Instance->gameMode;
    if (isDead && (mode == GameMode::ZombiesWorld || mode == GameMode::FeatureHub))
        GameUI::Instance->GameOverFunction();
}

void HealthController::OnFinalDeath() {
    // A death without a stored hit, as when health was lowered directly, is passed on as a default
    // Damage.
    GameController::Instance->OnPlayerDeath(Hit.value_or(Bramoli::Damage{}));
}

void HealthController::RecoverPlayer() {
    G::isGameOver = false;
    animator->setEnabled(true);
    require<CapsuleCollider>().setEnabled(true);
    require<ThirdPersonCharacter>().setEnabled(true);
    controler->setEnabled(true);
    isDead = StatsManager::Instance->playerInfo->IsDied = false;
    // That hit is spent: a later death by water or fists would otherwise credit its attacker a second time.
    Hit.reset();
    // Must be above zero before the next onFrame, which would otherwise find him alive with no
    // health and kill him again.
    G::playerHealth = kFullHealth;
    animator->setBool("isDead", false);
    controler->BackToFightControl();
    // Still in his seat, as the sea leaves the driver of a car that it swallows: his legs, body and capsule stay off
    // while he drives, and getting out turns them on.
    if (auto* drive = get<DriveVehicle>(); drive && G::isOnVehicle) drive->ComponentsStatus(false);
    object().show();
    // Rearms GameUI::watchMatchEnd, which would otherwise ignore the next game over.
    GameUI::Instance->isRun = false;
}

void HealthController::onTriggerEnter(Collider& other) {
    // Passed on even for a dead player, so that entries stay paired with the exits reported in
    // onTriggerExit.
    Trigger::Enter(other);
    // His body, fallen and then spectated, picks nothing up: a health bag under him filled the bar of a dead man.
    if (isDead) return;
    Object& touched = other.object();
    if (touched.hasTag("EnemyfightingOrgan") && G::isEnemyFight) takePunch();
    if (touched.hasTag("healthBag")) collectHealth(touched);
    if (touched.hasTag("money")) collectCash(touched);
    if (touched.hasTag("Ammo")) collectAmmo(touched);
    if (touched.hasTag("JumpPad")) controler->Jump();
}

void HealthController::onTriggerStay(Collider& other) {
    if (other.object().hasTag("GunShopingPoint")) G::isOnGunShopingPoint = true;
}

void HealthController::onTriggerExit(Collider& other) {
    Trigger::Exit(other);
    // Leaving any trigger clears the flag, even one that is not the stall's; if he still stands
    // there, onTriggerStay sets it again.
    G::isOnGunShopingPoint = false;
}

void HealthController::takePunch() {
    SoundManger::instance->PlayerHitedSound();
    log::debug("istriggerCall");
    // The count is lowered without going through TakeDamage, so a fatal punch is noticed by the
    // next onFrame and names no attacker.
    G::playerHealth -= 1;
    if (WeaponSystem::Pool)
        WeaponSystem::Pool->Instantiate(bloodparticle, particlePos->position(), particlePos->rotation(), 1);
}

void HealthController::collectHealth(Object& bag) {
    // Fills up to 100 and never lowers: 35 becomes 100, while 130 stays 130.
    G::playerHealth = std::max(G::playerHealth, kFullHealth);
    consume(bag, "+100 health");
}

void HealthController::collectCash(Object& cash) {
    const int amount = rng().pick(coins);
    Data::Instance().SetCoins(amount);
    SoundManger::instance->MoneyPickSound();
    consume(cash, "+" + std::to_string(amount) + " Cash");
}

void HealthController::collectAmmo(Object& box) {
    const int amount = rng().pick(ammo);
    G::ammoCount += amount;
    Data::Instance().SetAmmo(G::ammoCount);
    SoundManger::instance->MoneyPickSound();
    consume(box, "+" + std::to_string(amount) + " Ammo");
}

// Hidden at once, so that a second collider of the player's cannot collect it again before the frame ends.
void HealthController::consume(Object& pickUp, const std::string& text) {
    // Hiding it first makes the text play from the start even if the last one is still up.
    animationText->object().hide();
    animationText->setText(text);
    animationText->object().show();
    pickUp.hide();
    destroy(pickUp);
}

}  // namespace umber
