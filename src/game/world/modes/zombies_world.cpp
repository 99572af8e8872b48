/*
 * Runs the zombie mode as a loop: a wave is picked, it starts at once or when its trigger is
 * touched, zombies come out as places fall free, and the last kill brings up the pay panel, whose
 * continue button asks for the next wave. ZombiesWave only holds the settings and starts itself;
 * the counts live in ZombiesWorld. LevelEnd is driven by being shown, since its pay hangs on
 * onEnable.
 */
#include "game/world/modes/zombies_world.h"

#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/ui/graphics.h"
#include "game/core/host/game_controller.h"
#include "game/core/profile/data.h"
#include "game/core/profile/stats_manager.h"
#include "game/core/state/global_constant.h"
#include "game/core/widgets/message_box.h"
#include "game/player/hud/game_ui.h"
#include "game/services/ads_manager.h"
#include "game/services/app_rating.h"
#include "game/world/ai/zombie/ai_custom_control.h"
#include "game/world/modes/end_screens.h"
#include "game/world/modes/match_steps.h"

namespace umber {
namespace {

constexpr float kLull = 2;  ///< Seconds before the first wave, and after the last zombie of each.

}  // namespace

void ZombiesWave::OnSet() {
    if (Trigger)
        arm(true);
    else
        OnTriggerAction();
    object().show();
}

void ZombiesWave::OnTriggerAction() {
    // Disarmed before the wave starts, since a second contact would zero the counts in the middle
    // of it.
    arm(false);
    ShowWave();
}

void ZombiesWave::ShowWave() {
    GameController::Instance->currentMode->require<ZombiesWorld>().ShowWave(Count, Points);
}

void ZombiesWave::arm(bool armed) {
    require<Collider>().setEnabled(armed);
    object().child(0).setActive(armed);
}

void ZombiesWorld::OnStart() {
    Mode::OnStart();
    match::clearScoreboard();
    showCounters();
    match::placePlayer(*getPlayerStart());
    match::emptyStreets();
    GameController::Instance->startWeapon = 0;
    // ShowZombies passes over a zombie that is still active, so a death alone may not refill its
    // place; it is run again at each wasReset.
    for (Object* zombie : Zombies->children())
        zombie->require<AICustomControl>().wasReset.subscribe(*this, &ZombiesWorld::ShowZombies);
    callLater("OnNextWave", kLull, &ZombiesWorld::OnNextWave);
}

void ZombiesWorld::OnNextWave() {
    for (const Ref<ZombiesWave>& wave : Waves) wave->object().hide();
    // With three waves, a `current` of 3 picks index 0 again. The list must not be empty, as the
    // remainder divides by its size.
    Waves.at(current % Waves.size())->OnSet();
    AdsManager::Instance->CustomEvent("Wave", ++current);
}

void ZombiesWorld::ShowWave(int total, std::vector<Ref<Object>> points) {
    Count1 = Count2 = 0;
    totalSpwan = total;
    SpwanPoints = std::move(points);
    ShowZombies();
}

void ZombiesWorld::ShowZombies() {
    // Points and children both limit how many are out. With 5 zombies and 3 points, three come out
    // first; after a kill the sum of alive and killed is still 3, so one more may come, until the
    // sum reaches 5.
    const int places = std::min(Zombies->childCount(), int(SpwanPoints.size()));
    for (int i = 0; i < places && !IsWaveCompleted(); ++i) {
        Object& zombie = Zombies->child(i);
        if (zombie.isActiveInScene()) continue;
        const Object& point = *SpwanPoints.at(Count1++ % SpwanPoints.size());
        zombie.setPose(point.position(), point.localRotation());
        zombie.show();
    }
    showCounters();
}

void ZombiesWorld::OnDeath(Team team) {
    if (team == Team::AI) {
        // A death moves one from alive to killed and leaves their sum alone, so a completed wave
        // stays completed and ends when nobody is left alive.
        --Count1;
        ++Count2;
        if (!IsWaveCompleted())
            ShowZombies();
        else if (Count1 == 0)
            callLater("OnEnd", kLull, &ZombiesWorld::OnEnd);
    }
    showCounters();
}

void ZombiesWorld::showCounters() const {
    DeathMatchUI::Instance->ShowKill(Count2, Count1);
}

void ZombiesWorld::OnEnd() {
    AdsManager::Instance->CustomEvent("Completed", current);
    levelEnd->show();
}

namespace {
/// The stick, the trigger and the rest of the play HUD are put away while the wave's pay is up, as at the end of a
/// mission: they showed through the panel's shade, and the next wave gives them back.
void showPlayHud(bool shown) {
    if (GameUI::Instance && GameUI::Instance->panels.mainPannel) GameUI::Instance->panels.mainPannel->setActive(shown);
}
}  // namespace

void LevelEnd::onEnable() {
    showPlayHud(false);
    // Rolled before paying and showing, which both read these fields.
    tempRewardcash = rng().intThrough(100, 199);
    tempRewardAmmo = rng().intThrough(70, 219);
    pay();
    showAmounts();
}

void LevelEnd::pay() const {
    Data::Instance().SetCoins(tempRewardcash);
    GlobalConstant::ammoCount = saturatedSum(GlobalConstant::ammoCount, tempRewardAmmo);
}

void LevelEnd::showAmounts() {
    cashReward->setText("Cash +" + std::to_string(tempRewardcash));
    ammoReward->setText("Ammo +" + std::to_string(tempRewardAmmo));
}

void LevelEnd::OnDoubleReward() {
    AdsManager::Instance->Rewarded(Callback<>(*this, [this] { grantDouble(); }));
}

void LevelEnd::grantDouble() {
    if (GameUI::Instance) {
        GameUI::Instance->Video->Show("CONGRATULATION", "YOU HAVE SUCCESFULLY COMPLETED DOUBLE REWARD", {}, "COLLECT",
                                      {}, false);
    }
    // Paid before the doubling: 100 ammo given at first and 100 now make the 200 then shown.
    // Doubled first, it would come to 300.
    pay();
    tempRewardcash = saturatedSum(tempRewardcash, tempRewardcash);
    tempRewardAmmo = saturatedSum(tempRewardAmmo, tempRewardAmmo);
    showAmounts();
    AdsManager::Instance->RewardedEvent("Double");
}

void LevelEnd::OnContinueButton() {
    showPlayHud(true);
    GameController::Instance->currentMode->NextLevel();
    // Must be hidden here, or showing it after the next wave would not enable it anew and pay.
    object().hide();
    if (AppRating::Instance) AppRating::Instance->OnTimeReview();
}

void LevelEnd::OnHomeButton() {
    openMenuOnModes();
    returnToMenu();
}

}  // namespace umber
