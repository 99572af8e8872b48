/*
 * Runs a prize wheel, from deciding whether the day's spin is free to paying the prize.
 * DailySpinManager keeps the day number and the time of the last spin in the preferences;
 * initialize must run before checkForDay, which uses the date and claim it loads. The screen
 * starts a spin, DailyBonusController draws the prize first and then turns the arrow to it, and
 * EndRandomChoice reports back to spinComplete. That closes the day where needed and pays. Leaving
 * the screen in mid-spin takes the same ending through finishNow.
 */
#include "game/shop/daily_spin.h"

#include <charconv>

#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/graphics.h"
#include "game/core/menu/canvas_manager.h"
#include "game/core/profile/inventory.h"
#include "game/core/profile/stats_manager.h"
#include "game/core/state/global_constant.h"
#include "game/core/widgets/message_box.h"
#include "game/services/ads_manager.h"
#include "game/shop/shop_common.h"

namespace umber {
namespace {

constexpr const char* kStarted = "DailyLoginStarted";
constexpr const char* kTime = "DailyLoginTime";
constexpr const char* kDay = "DailyLoginDay";
// Chances that should add up to 1 can come out slightly above it in float, as ten times 0.1f does.
constexpr float kRounding = 0.0001f;
// The top bit of the stored number. storeNow sets it, which makes the saved text negative, and
// readStoredTime clears it again with kTickMask to get the plain tick count.
constexpr std::int64_t kLocalMark = std::int64_t(std::uint64_t(1) << 63);
constexpr std::int64_t kTickMask = ~kLocalMark;

std::string claimedKey(int day) {
    // The day number sits in the middle: day 2 gives "DailyLoginDay2isClaimed". The bare prefix is
    // itself the key of the current day.
    return kDay + std::to_string(day) + "isClaimed";
}

std::optional<DateTime> readStoredTime() {
    const std::string text = prefs::getString(kTime);
    std::int64_t raw = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), raw);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    const DateTime moment{Ticks(raw & kTickMask)};
    // Clearing the top bit rules out negative counts, so only the upper end needs a test, made
    // before the offset is added.
    if (moment > *DateTime::from({9999, 12, 31, 23, 59, 59})) return std::nullopt;
    // The stored moment is UTC, while initialize takes currentDate from the local clock; the
    // offset makes the two comparable.
    return moment + wall_clock::utcOffset();
}

}  // namespace

std::optional<int> ProbabilityController::GetRandom(std::span<const float> probabilities, float r) {
    float total = 0;
    for (const float chance : probabilities) total += chance;
    if (total > 1 + kRounding) {
        log::error("Overall probability is greater than 1");
        return std::nullopt;
    }
    // Scaling by the total lets chances that sum to less than 1 still share the whole range. With
    // 0.5, 0.2 and 0.1 and r at 0.75, left starts at 0.6; the first chance leaves 0.1, which the
    // second covers, so the result is 1.
    float left = r * total;
    for (int i = 0; i < std::ssize(probabilities); ++i) {
        if (probabilities[std::size_t(i)] >= left) return i;
        left -= probabilities[std::size_t(i)];
    }
    // Rounding left something over: one of the likelier prizes.
    const int pool = std::max(1, int(probabilities.size()) - 3);
    return rng().intBelow(0, pool);
}

std::optional<int> ProbabilityController::ChoiceRandom(std::vector<BonusItem>& items) {
    // This reorders the caller's own list, so the returned index is valid for it only in the new
    // order. Having the likeliest first is also what GetRandom's fallback relies on.
    std::ranges::stable_sort(items, std::greater{}, &BonusItem::Percent);
    std::vector<float> chances;
    for (const BonusItem& item : items) chances.push_back(item.Percent());
    return GetRandom(chances, rng().value());
}

bool DailyBonusController::ChoiceRandom(bool isRegular) {
    const std::optional<int> drawn = ProbabilityController::ChoiceRandom(BonusItems);
    if (!drawn) return false;
    BonusGanado = *drawn;
    if (BonusGanado < 8) log::debug("prize {}", BonusGanado);
    isRegularSpin = isRegular;
    const BonusItem& prize = BonusItems[std::size_t(BonusGanado)];
    // BonusGanado is a position in the freshly sorted list and can mean another prize after the
    // next draw; the ID stays with the prize and is what the payout goes by.
    id = prize.ID;
    float start = Arrow ? Arrow->localEulerAngles().z : 0;
    const int turns = rng().intThrough(3, 4);
    // An absolute angle, from which the routine subtracts the start. From 90 with 3 turns and a
    // prize at 135, the target is 1215: the arrow travels 1125 degrees and stops at 135.
    target_ = float(turns) * 360 + prize.Angle;
    spinning_ = true;
    startRoutine(RotateToAngle({0, 0, 1}, start, target_, 2));
    return true;
}

Routine DailyBonusController::RotateToAngle(Vec3 axis, float currentAngle, float targetAngleValue, float speed) {
    // Whole degrees between two ticks of the sound: 40 for nine prizes, 51 for seven. The max
    // avoids a division by zero on an empty list.
    const float sector = float(360 / std::max<int>(1, int(BonusItems.size())));
    float tick = currentAngle + sector;
    while (true) {
        co_await endOfFrame();
        // finishNow may have settled the spin during the wait; going on would end it a second
        // time.
        if (!spinning_) co_return;
        // The step shrinks with the distance left, so the arrow slows down, and the added speed
        // keeps it from creeping forever. With 1000 degrees left, speed 2 and a frame of 0.02, it
        // is about 16 degrees.
        const float step = (targetAngleValue - currentAngle + speed) * time::delta() * 0.8f;
        if (currentAngle + step > targetAngleValue) {
            // The last step would overshoot, so only the remainder is turned and the arrow stops
            // on the prize.
            if (Arrow) Arrow->rotateBy(axis * (targetAngleValue - currentAngle));
            EndRandomChoice();
            co_return;
        }
        currentAngle += step;
        if (currentAngle >= tick) {
            if (audioSource && SpineSound) audioSource->playOneShot(SpineSound);
            // Counted from the angle reached, so a step across several sectors plays a single
            // tick.
            tick = currentAngle + sector;
        }
        if (Arrow) Arrow->rotateBy(axis * step);
    }
}

void DailyBonusController::finishNow() {
    if (!spinning_) return;
    if (Arrow) Arrow->setLocalRotation(euler(0, 0, BonusItems[std::size_t(BonusGanado)].Angle));
    EndRandomChoice();
}

void DailyBonusController::EndRandomChoice() {
    // Cleared before the report, so that finishNow and the waiting routine both find the spin over
    // and the prize is paid once.
    spinning_ = false;
    if (audioSource && ChoiceEndedSound) audioSource->playOneShot(ChoiceEndedSound);
    // Inactive objects are searched as well because finishNow is called while the screen is being
    // disabled.
    if (auto* screen = findFirst<DailySpinUIController>(Search::WithInactive)) screen->spinComplete(id, isRegularSpin);
}

void DailySpinManager::storeNow() {
    const DateTime utc = wall_clock::utcNow();
    prefs::setString(kTime, std::to_string(utc.sinceYearOne.count() | kLocalMark));
}

void DailySpinManager::initialize() {
    currentDay = prefs::getInt(kDay, 1);
    isClaimed = prefs::getInt(claimedKey(currentDay)) == 1;
    currentDate = wall_clock::localNow();
}

void DailySpinManager::checkForDay() {
    std::optional<DateTime> stored = prefs::getInt(kStarted) ? readStoredTime() : std::nullopt;
    if (prefs::getInt(kStarted) && !stored)
        log::warning("The spin wheel's stored date could not be read; the day starts again from now");
    // A first run and an unreadable date are treated alike: the time is stamped now and a spin is
    // open at once.
    if (!stored) {
        storeNow();
        prefs::setInt(kStarted, 1);
        log::debug("started {}", 1);
        isSpinAvailable = true;
        return;
    }
    oldDate = *stored;
    difference = currentDate - oldDate;
    log::debug("last spin day {} ({} s)", oldDate.text(),
               std::chrono::duration_cast<std::chrono::seconds>(difference).count() % 60);
    // The cast drops part days, so 23 hours count as 0 and close the spin, while 24 count as 1.
    if (std::chrono::duration_cast<std::chrono::days>(difference).count() <= 0) {
        isSpinAvailable = false;
    } else if (isClaimed) {
        isSpinAvailable = false;
        UpdateNextDay();
    } else {
        isSpinAvailable = true;
    }
}

void DailySpinManager::consumeTodaysBonus() {
    prefs::setInt(claimedKey(currentDay), 1);
    isClaimed = true;
    isSpinAvailable = false;
}

void DailySpinManager::UpdateNextDay() {
    // The claim must be written before currentDay moves on. On day 3 this marks day 3 as claimed,
    // then stores 4 and restarts the wait.
    consumeTodaysBonus();
    currentDay = prefs::getInt(kDay, 1) + 1;
    prefs::setInt(kDay, currentDay);
    storeNow();
}

void DailySpinUIController::onWake() {
    if (!manager) manager = findFirst<DailySpinManager>(Search::WithInactive);
}

void DailySpinUIController::onEnable() {
    spinsAvailable = StatsManager::SpinPack();
    showFreeSpin();
    // showFreeSpin has just set the button by the day's spin alone; a spin in the pack enables it
    // even when that one is used.
    playBtn->setInteractable(playBtn->isInteractable() || spinsAvailable > 0);
    buyspinBtn->setInteractable(true);
}

// With the day's spin used the button only greyed, under a note that still offered one.
void DailySpinUIController::showFreeSpin() {
    const bool available = manager && manager->isSpinAvailable;
    playBtn->setInteractable(available);
    if (freeSpinNote) freeSpinNote->setText(available ? freeSpinText : usedSpinText);
}

void DailySpinUIController::onDisable() {
    // A spin that has been earned is paid even when the player leaves before the wheel stops.
    if (refBonus && refBonus->isSpinning()) refBonus->finishNow();
}

void DailySpinUIController::spin(bool regular) {
    // Both buttons are shut before the draw to keep a second spin from starting over a running
    // one; spinComplete sets them again.
    playBtn->setInteractable(false);
    buyspinBtn->setInteractable(false);
    refBonus->ChoiceRandom(regular);
}

void DailySpinUIController::ButtonPressed(std::string_view action) {
    if (action == "Play") {
        if (!playBtn->isInteractable()) return;
        spin(true);
    } else if (action == "buySpin") {
        checkAndSpin();
    }
}

void DailySpinUIController::checkAndSpin() {
    AdsManager::Instance->Rewarded(Callback<bool>(*this, [this](bool watched) {
        if (!watched) return;
        // Runs from the dialog's callback if there is a dialog, otherwise at once. The spin is not
        // regular, so it leaves the day's own spin unused.
        const auto start = [this](bool) {
            spin(false);
            shop::rewardEvent("Spin");
        };
        if (MessageBox* box = shop::dialog())
            return box->Show("CONGRATULATION", "COLLECT YOUR VIDEO REWARD", nullptr, "COLLECT",
                             Callback<bool>(*this, start), false);
        start(true);
    }));
}

void DailySpinUIController::spinComplete(int choice, bool regular) {
    // Done before showFreeSpin, which reads the availability this changes. A regular spin closes
    // the day only when the pack was empty on enabling the screen.
    if (regular && spinsAvailable <= 0 && manager) manager->UpdateNextDay();
    showFreeSpin();
    buyspinBtn->setInteractable(true);
    showRewardPopUp(choice);
}

void DailySpinUIController::showRewardPopUp(int id) {
    log::debug("spin prize {}", id);
    InventoryManager& inventory = *InventoryManager::Instance;
    // The index counts from 0, so 3 is the fourth entry; a list too short for it is left alone.
    const auto own = [](const auto& list, std::size_t index) {
        if (index < list.size()) list[index].SetPurchased(true);
    };
    const auto say = [this](const char* label, int amount, std::string_view text) {
        log::debug("{} {}", label, amount);
        if (rewardText) rewardText->setText(text);
    };
    // The prize is paid here, before the panel opens, so rewardOK only has to close it. An unknown
    // id pays nothing.
    switch (id) {
        case 1:
            StatsManager::AddCash(100);
            say("Cash :", 100, "you have got 100 cash");
            break;
        case 2:
            StatsManager::SetShieldPack(StatsManager::ShieldPack() + 1);
            say("SHIELD :", 1, "You have got 1 (One) SHIELD");
            break;
        case 3:
            StatsManager::SetEnergyPack(StatsManager::EnergyPack() + 1);
            say("ENERGY :", 1, "You have got 1 (One) ENERGY DRINK");
            break;
        case 4:
            StatsManager::SetHealthPack(StatsManager::HealthPack() + 1);
            say("HEALTH :", 1, "You have got 1 (One) HEALTH PACK");
            break;
        case 5:
            shop::addAmmo(100);
            say("AMMO :", 100, "You have got 100 AMMO ");
            break;
        case 6:
            own(inventory.cars, 3);
            say("CAR :", 4, "You have got ROADSTER CAR");
            break;
        case 7:
            own(inventory.weapons, 3);
            say("RPG :", 3, "You have got ROCKET LAUNCHER");
            break;
        case 8:
            own(inventory.weapons, 2);
            say("MG :", 2, "You have got MACHINE GUN");
            break;
        case 9:
            own(inventory.weapons, 1);
            say("RIFLE :", 1, "You have got RIFLE GUN");
            break;
        default: break;
    }
    for (const auto& [prize, view] : prizeViews) shop::setShown(view.get(), prize == id);
    shop::setShown(rewardPanel.get(), true);
}

void DailySpinUIController::rewardOK() {
    shop::setShown(rewardPanel.get(), false);
    if (CanvasManager::Instance) CanvasManager::Instance->OnMain();
}

}  // namespace umber
