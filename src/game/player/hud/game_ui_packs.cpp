/*
 * Runs the health, shield and energy packs and the sprint stamina. A pack button first tries to
 * use a pack; if that fails, offerPacks asks whether to watch a video, and grantPacks then adds
 * two to the stock and uses one when the notice is answered. The effects run on named timers: one
 * call starts the effect and a later one ends it. Stock lives in StatsManager, health and the
 * shield flag in GlobalConstant, and stamina in the fill of its bar.
 */
#include "engine/ui/graphics.h"
#include "game/core/profile/stats_manager.h"
#include "game/core/sound/sound_manger.h"
#include "game/core/state/global_constant.h"
#include "game/core/widgets/message_box.h"
#include "game/player/hud/game_ui.h"
#include "game/services/ads_manager.h"

namespace umber {
namespace {

using G = GlobalConstant;

constexpr float kSprintCost = 0.0002f;  ///< Share of the stamina bar, each frame.
constexpr float kWinded = 0.5f;         ///< Share of the bar below which the player is heard panting.
constexpr float kTick = 0.02f;          ///< Seconds between the steps of a refill.
constexpr float kRefillSeconds = 3;
constexpr float kShieldSeconds = 15;

}  // namespace

/// Two packs for a video.
struct GameUI::PackOffer {
    const char *title, *detail, *granted, *event;
    int (*count)();
    void (*setCount)(int);
    // Tries to use one pack at once and returns false, with the stock untouched, when it cannot.
    bool (GameUI::*use)();
    bool reportsOnClaim = false;  ///< The event waits for the player to answer the notice.
};

// Using or granting a pack changes only the stock, so the labels stay as they were until this
// runs.
void GameUI::showPacks() {
    healthPack->setText(std::to_string(StatsManager::HealthPack()));
    shieldPack->setText(std::to_string(StatsManager::ShieldPack()));
    energyPack->setText(std::to_string(StatsManager::EnergyPack()));
}

// A dead player has no use for a pack, and the buttons must not ask him to spend one.
bool GameUI::packsOfUse() {
    return G::playerHealth > 0;
}

// The limits are exclusive and independent: at a health of 60 only the shield is suggested, at 40
// both shield and health are, and at exactly 50 health is not.
void GameUI::markUsefulPacks() {
    const bool alive = packsOfUse();
    shieldBtnPopuper->setActive(alive && G::playerHealth < 90);
    healthBtnPopuper->setActive(alive && G::playerHealth < 50);
    staminaBtnPopuper->setActive(alive && G::playerStamina < 70);
}

void GameUI::drainStamina() {
    // The bar holds the real value and this is its copy on a scale of 0 to 100, taken before this
    // frame's sprint cost. A fill of 0.65 gives 65, which markUsefulPacks counts as low.
    G::playerStamina = staminaBar->fill() * 100;
    if (!G::isFastRunnig) return;
    staminaBar->setFill(staminaBar->fill() - kSprintCost);
    // The exchange clears isRecover, so the panting starts on the first frame below half and not
    // again on each frame after it.
    if (staminaBar->fill() < kWinded && std::exchange(isRecover, false)) SoundManger::instance->BreathingSoundPlay();
}

// Each call gives back a tenth of the bar, so how fast it recovers depends on how often this is
// called.
void GameUI::StaminaRecover() {
    if (G::isFastRunnig || staminaBar->fill() >= 1) return;
    staminaBar->setFill(staminaBar->fill() + 0.1f);
    float& breath = SoundManger::instance->BreathingSource->volume;
    // The panting fades only once the bar is past half: a volume of 1 goes to 0.7, 0.4, 0.1 and
    // then 0.
    if (staminaBar->fill() > kWinded) breath = std::max(breath - 0.3f, 0.f);
}

void GameUI::OnHealthPack() {
    // It must be static: the callbacks of offerPacks and grantPacks keep a reference to it long
    // after this method has returned.
    static constexpr PackOffer kOffer{"FREE HEALTH",
                                      "WATCH VIDEO TO GET TWO HEALTH PACKS ?",
                                      "YOU HAVE SUCCESSFULLY COLLECTED 2 HEALTH PACKS",
                                      "Health",
                                      StatsManager::HealthPack,
                                      StatsManager::SetHealthPack,
                                      &GameUI::useHealthPack};
    if (packsOfUse() && !useHealthPack()) offerPacks(kOffer, healthIcon);
}

void GameUI::OnShieldPack() {
    static constexpr PackOffer kOffer{"FREE SHIELD",
                                      "WATCH VIDEO TO GET TWO SHIELD PACKS ?",
                                      "YOU HAVE SUCCESSFULLY COLLECTED 2 SHIELD PACKS",
                                      "Shield",
                                      StatsManager::ShieldPack,
                                      StatsManager::SetShieldPack,
                                      &GameUI::useShieldPack,
                                      true};
    if (packsOfUse() && !useShieldPack()) offerPacks(kOffer, shieldIcon);
}

void GameUI::OnEnergyPack() {
    static constexpr PackOffer kOffer{"FREE STEMINA",
                                      "WATCH VIDEO TO GET TWO ENERGY PACKS ?",
                                      "YOU HAVE SUCCESSFULLY COLLECTED 2 Energy PACKS",
                                      "Energy",
                                      StatsManager::EnergyPack,
                                      StatsManager::SetEnergyPack,
                                      &GameUI::useEnergyPack};
    if (packsOfUse() && !useEnergyPack()) offerPacks(kOffer, steminaIcon);
}

bool GameUI::useHealthPack() {
    // Life is checked here as well as in OnHealthPack, because grantPacks comes here directly, and
    // the player may have died while the video or the notice was up.
    if (!packsOfUse() || StatsManager::HealthPack() <= 0 || G::playerHealth >= 100) return false;
    callRepeating("HealthGetFull", 0, kTick, [] {
        // Checked at each step, so that a player who dies during the refill is not raised from 0
        // by it. At 1 point each 0.02 s, the 3 s allow about 150 steps, enough to reach the cap of
        // 100 from any health.
        if (packsOfUse()) G::playerHealth = std::min(G::playerHealth + 1, 100.f);
    });
    G::isShiledActive = true;
    StatsManager::SetHealthPack(StatsManager::HealthPack() - 1);
    healthParticle->show();
    callLater("EndHealing", kRefillSeconds, [this] {
        healthParticle->hide();
        cancelCall("HealthGetFull");
        G::isShiledActive = false;
    });
    return true;
}

bool GameUI::useShieldPack() {
    // Healing raises the same flag, so a shield pack is also refused while a health pack is at
    // work.
    if (!packsOfUse() || StatsManager::ShieldPack() <= 0 || G::isShiledActive) return false;
    StatsManager::SetShieldPack(StatsManager::ShieldPack() - 1);
    shieldParticle->show();
    G::isShiledActive = true;
    callLater("EndShield", kShieldSeconds, [this] {
        shieldParticle->hide();
        G::isShiledActive = false;
    });
    return true;
}

bool GameUI::useEnergyPack() {
    if (!packsOfUse() || StatsManager::EnergyPack() <= 0 || staminaBar->fill() >= 1) return false;
    StatsManager::SetEnergyPack(StatsManager::EnergyPack() - 1);
    // At 0.01 each 0.02 s an empty bar needs about 100 steps, or 2 s, which fits within the 3 s
    // before EndEnergy stops the refill.
    callRepeating("StaminaGetFull", 0, kTick, [this] { staminaBar->setFill(staminaBar->fill() + 0.01f); });
    staminaParticle->show();
    SoundManger::instance->BreathingSource->volume = 0;
    callLater("EndEnergy", kRefillSeconds, [this] {
        staminaParticle->hide();
        cancelCall("StaminaGetFull");
    });
    return true;
}

void GameUI::offerPacks(const PackOffer& offer, const ui::Sprite& icon) {
    G::isPause = true;
    const auto answer = [this, &offer](bool yes) {
        // Either answer lifts the pause, so a refusal returns the player to the match too.
        G::isPause = false;
        if (yes) AdsManager::Instance->Rewarded(Callback<>(*this, [this, &offer] { grantPacks(offer); }));
    };
    Message->Show(offer.title, offer.detail, icon, "WATCH VIDEO AD", {*this, answer}, true);
}

void GameUI::grantPacks(const PackOffer& offer) {
    // The stock grows before the notice is shown. From 0 it becomes 2, and 1 is left once the
    // claim has used one; if none can be used then, both stay in stock.
    offer.setCount(offer.count() + 2);
    const auto claim = [this, &offer](bool) {
        (this->*offer.use)();
        if (offer.reportsOnClaim) AdsManager::Instance->RewardedEvent(offer.event);
    };
    congratulate(offer.granted, {*this, claim});
    // The event is reported once in either case: here at once, or in the claim for an offer with
    // reportsOnClaim.
    if (!offer.reportsOnClaim) AdsManager::Instance->RewardedEvent(offer.event);
}

}  // namespace umber
