/*
 * Drives the match screen by polling shared state every frame and by listening for changes of the
 * wallet and the packs. onWake adds the match's rounds and stores the sum, which onStart then
 * reads back, so they have to run in this order. From there onFrame keeps the figures and bars
 * current and starts the end of the match. Control panels are swapped as whole sets, while the
 * countdown runs as a routine of its own.
 */
#include "game/player/hud/game_ui.h"

#include <fmt/core.h>

#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/ui/button.h"
#include "engine/ui/graphics.h"
#include "game/core/flow/scene_handler.h"
#include "game/core/host/game_controller.h"
#include "game/core/profile/data.h"
#include "game/core/profile/inventory.h"
#include "game/core/profile/stats_manager.h"
#include "game/core/sound/sound_manger.h"
#include "game/core/state/global_constant.h"
#include "game/player/hud/inventery_button.h"
#include "game/vehicles/input/game_control.h"

namespace umber {
namespace {

using G = GlobalConstant;

constexpr int kRoundsPerMatch = 64;

// Hides before it shows, so a part listed in both ends up visible. A control without a set changes
// nothing and gives false.
template <class Kind>
bool switchTo(const std::vector<GameUI::PanelSet<Kind>>& sets, Kind control) {
    const auto set = std::ranges::find(sets, control, &GameUI::PanelSet<Kind>::Control);
    if (set == sets.end()) return false;
    for (const Ref<Object>& part : set->DeActive) part->hide();
    for (const Ref<Object>& part : set->Active) part->show();
    return true;
}

}  // namespace

void GameUI::onWake() {
    Instance = this;
    G::ammoCount += kRoundsPerMatch;
    Data::Instance().SetAmmo(G::ammoCount);
    triggerButton->clicked.subscribe(*this, &GameUI::OnTriggerClick);
    // Every change of the wallet, whoever makes it, as the stores of a match pay in cash too.
    StatsManager::cashChanged.subscribe(*this, &GameUI::showCoins);
    StatsManager::packsChanged.subscribe(*this, &GameUI::showPacks);
    SoundManger::radioSwitchedOn.subscribe(*this, [this](int station) { temp = station; });
}

void GameUI::onStart() {
    Data& data = Data::Instance();
    // Set first so that showCoins sees no rise and prints the sum at once.
    coinsShown_ = data.GetCoins();
    showCoins(coinsShown_);
    if (data.GetToutial() > 0) toturailImg->hide();
    G::ammoCount = data.getAmmo();
    showAmmo();
    // The stored count stays at zero while the rounds are in play; a pick-up or a game over writes
    // the current count back.
    data.SetAmmo(0);
    G::isGameOver = G::isShootControlOn = false;
    player = GameController::Instance->MainPlayer;
    callRepeating("StaminaRecover", 5, 5, &GameUI::StaminaRecover);
    time::setScale(1);
    SetPurchaseWeapon();
    showPacks();
    PlayerControlUI(PlayerControls::Melee);
    Bramoli::SceneHandler::Instance->SetAcive();
}

void GameUI::onFrame() {
    if (G::ammoCount != tempAmmo) showAmmo();
    countCoins();
    markUsefulPacks();
    watchMatchEnd();
    healthBar->setFill(G::playerHealth / 100);
    drainStamina();
    if (std::exchange(G::isAmmoOut, false)) openAmmoOut();
}

void GameUI::watchMatchEnd() {
    if (isRun || !(G::isGameOver || G::isGameSuccess)) return;
    // The end flags stay set over many frames, so isRun lets only the first one through.
    // RecoverPlayer clears it after a revive.
    isRun = true;
    GameControl::accelFwd = GameControl::steerAmount = 0;
    if (G::isGameOver) {
        callLater("OnPlayerRevive", 0.5f, &GameUI::OnPlayerRevive);
        SoundManger::instance->GameOverSoundPlay();
        Data::Instance().SetAmmo(G::ammoCount);
    } else {
        panels.mainPannel->hide();
        callLater("GameSuccessFunction", 3, &GameUI::GameSuccessFunction);
    }
}

void GameUI::showAmmo() {
    tempAmmo = G::ammoCount;
    panels.AmmoText->setText(std::to_string(tempAmmo));
}

void GameUI::showCoins(int coins) {
    constexpr float kRiseSeconds = 1.2f;
    coinsWanted_ = coins;
    // Spending and the first sight of the wallet are shown at once; only earnings count up.
    if (coins <= coinsShown_) {
        coinsShown_ = coins;
        coinsRise_ = 0;
        panels.money->setText(std::to_string(coins));
        return;
    }
    // Going from 500 to 800 gives 250 coins a second. A further rise is measured from the figure
    // on screen.
    coinsRise_ = std::max(1.f, float(coins - coinsShown_) / kRiseSeconds);
}

void GameUI::countCoins() {
    if (coinsShown_ == coinsWanted_ || !panels.money->object().isActiveInScene()) return;
    // At 250 a second, a frame of 0.03 seconds adds 7 coins. Short frames could round down to 0
    // and stall the count, hence the minimum of 1. Unscaled time lets it go on while the game is
    // slowed or stopped.
    const int step = std::max(1, int(coinsRise_ * time::unscaledDelta()));
    coinsShown_ = std::min(coinsWanted_, coinsShown_ + step);
    panels.money->setText(std::to_string(coinsShown_));
}

void GameUI::MyControlUI(MainControls control) {
    if (!switchTo(UIPanels, control)) return;
    // None is not remembered, so the last real set can still be put back after a revive.
    if (control != MainControls::None) playControl_ = control;
    if (control == MainControls::Car && G::inCar) vehicleUI.musicPannel->show();
}

void GameUI::PlayerControlUI(PlayerControls control) {
    switchTo(PlayerPanels, control);
}

void GameUI::OnTriggerAction(bool active, Callback<> action) {
    triggerButton->object().setActive(active);
    triggerAction = std::move(action);
    log::debug("Trigger:{}", active ? "True" : "False");
}

void GameUI::ShowKill(int kill, int alive, bool visible) {
    killAndAlive->setActive(visible);
    killCount->setText(std::to_string(kill));
    aliveCount->setText(std::to_string(alive));
}

void GameUI::OnTime(float maxTime, Callback<> onTimeEnd) {
    totalSeconds = maxTime;
    OnTimeEnd = std::move(onTimeEnd);
    timerText->object().show();
    startRoutine(countDown());
}

Routine GameUI::countDown() {
    while (totalSeconds > 0) {
        // Counts down before showing: 3 gives 00:02, 00:01 and 00:00, a second each, and the
        // callback runs after the third. A start of zero or less calls back at once.
        const int left = std::max(int(--totalSeconds), 0);
        timerText->setText(fmt::format("{:02}:{:02}", left / 60, left % 60));
        co_await seconds(1);
    }
    OnTimeEnd();
}

void GameUI::OnDamage(int damage) {
    hitTextParent->show();
    const auto numbers = hitTextParent->children();
    const auto free = std::ranges::find(numbers, false, &Object::isActive);
    // The hidden children serve as the pool, so when all are in use the number is dropped.
    if (free == numbers.end()) return;
    auto& number = (*free)->require<ui::Label>();
    number.object().show();
    number.setText("-" + std::to_string(damage));
    number.color = rng().pick(hitColor);
}

void GameUI::SetCurrentIcon(ui::Sprite icon) {
    ivCurrentIcon->sprite = std::move(icon);
}

void GameUI::SetPurchaseWeapon() {
    const InventoryManager& inventory = *InventoryManager::Instance;
    const std::vector<int> owned = inventory.unlockedWeapons();
    // The last weapons in the list fill the first slots: with 2, 5 and 9 unlocked and two buttons,
    // they get 9 and 5. Spare buttons are left as they are.
    for (std::size_t k = 0; k < std::min(owned.size(), ivButtons.size()); ++k) {
        const Weapon& weapon = *inventory.weaponWithId(owned[owned.size() - 1 - k]);
        InventeryButton& slot = *ivButtons[k];
        slot.index = weapon.Id;
        slot.icon = weapon.Icon;
        slot.level = weapon.LevelRequired;
    }
}

}  // namespace umber
