/*
 * Sets up the player's identity and the graphics quality at start, hands out random names and
 * flags, and stores cash and pack counts. Each of those two setters writes the value first and
 * then raises its event, so a listener that reads the store gets the new value. A separate
 * component picks the quality from system memory instead.
 */
#include "game/core/profile/stats_manager.h"

#include <climits>

#include "engine/device/device.h"
#include "engine/math/random.h"
#include "engine/render/quality.h"
#include "game/core/state/persistent_service.h"

namespace umber {
namespace {

// clang-format off
constexpr std::string_view namesList[] = {
    "eNemYx", "PePperoni22", "suspekt28", "gabby14", "konkXx95", "pHOnY32", "sleezzX93", "wasteBASKET7", "tARGET32",
    "xxXXXx94", "geldiing2", "STORK420", "TOUCANxx", "spaRRow2", "oXx", "badg3r", "oyst3r93", "h0und8xxx", "doV3",
    "sh4rk", "r4v3n", "din0s4ur", "go0s3", "li0nXXx", "tuckerxOxo", "mimi", "sophieee", "h4rleyyy", "sim0n",
    "s4lem87", "soCKx", "MINKA54", "naLA92", "lafaYYette90", "loki", "chilliiZ", "precious1", "koda", "rocc00",
    "prince55", "aurora034", "spence085", "m0LLiee23", "coDy", "bandi2", "brunswick232", "tobiie", "sasss101",
    "rubben3", "hollieee574"};
// clang-format on

/// The megabytes from which quality levels 1, 2 and 3 are chosen.
using Thresholds = std::array<int, 3>;
constexpr Thresholds kGraphicsMemory{3072, 4096, 5120};
constexpr Thresholds kSystemMemory{2501, 3501, 4501};

// Counts the thresholds that are at or below the given size, so they must be in ascending order.
// For graphics memory, 3071 gives level 0, 3072 gives 1 and 5120 gives 3.
int levelFor(int megabytes, const Thresholds& thresholds) {
    return int(std::ranges::upper_bound(thresholds, megabytes) - thresholds.begin());
}

}  // namespace

int saturatedSum(int a, int b) {
    // Added in 64 bits, so the sum cannot overflow before it is clamped: INT_MAX plus 1 stays
    // INT_MAX.
    return int(std::clamp<std::int64_t>(std::int64_t(a) + b, INT_MIN, INT_MAX));
}

void StatsManager::onWake() {
    if (!becomePersistentInstance(Instance, *this)) return;
    QualityIndex = levelFor(device::graphicsMemoryMb(), kGraphicsMemory);
    quality::setLevel(QualityIndex);
    playerInfo = std::make_shared<Info>(Info{.name = "YOU", .flag = getRandomFlag(), .team = Team::Player});
}

InfoPtr StatsManager::getRandomInfo() {
    return std::make_shared<Info>(Info{.name = std::string(getRandomName()), .flag = getRandomFlag()});
}

std::string_view StatsManager::getRandomName() {
    // Starting over once every name is used leaves at least one free, without which the loop below
    // would never end.
    if (currentNameList.size() >= std::size(namesList)) currentNameList.clear();
    // The first name after a fresh start is therefore the list's first; later ones are drawn until
    // an unused one turns up.
    std::string_view name = namesList[0];
    while (std::ranges::count(currentNameList, name) > 0) name = rng().pick(namesList);
    return currentNameList.emplace_back(name);
}

std::shared_ptr<Texture> StatsManager::getRandomFlag() const {
    return rng().pick(flags);
}

void StatsManager::SetCash(int cash) {
    prefs::setInt("GameCash", cash);
    cashChanged(cash);
}

void StatsManager::setPack(std::string_view key, int count) {
    prefs::setInt(key, count);
    packsChanged();
}

void SystemMemoryManager::onStart() {
    // Leaves QualityIndex as it was.
    quality::setLevel(levelFor(device::systemMemoryMb(), kSystemMemory));
}

}  // namespace umber
