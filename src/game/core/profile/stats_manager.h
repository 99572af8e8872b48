#pragma once

#include "engine/scene/component.h"
#include "engine/storage/prefs.h"
#include "game/core/state/combat_records.h"

namespace umber {

/// A sum that stops at the ends of the integer range instead of wrapping.
int saturatedSum(int a, int b);

/// The player's profile: wallet, packs and statistics, read and written in the store at each access. The component
/// holds what lasts only for the run: the player's scoreboard entry and the names and flags dealt to bots.
class StatsManager : public Component {
public:
    static inline Ref<StatsManager> Instance;

    std::vector<std::shared_ptr<Texture>> flags;
    int QualityIndex = 0;
    int menuStart = 0;  ///< The CanvasManager::ScreenType that the menu opens on.
    InfoPtr playerInfo;
    std::vector<std::string_view> currentNameList;  ///< The bot names in use.

    StatsManager() : Component(priority::kService) {}

    /// A scoreboard entry for a new bot.
    InfoPtr getRandomInfo();
    /// No name repeats until all have been dealt.
    std::string_view getRandomName();
    std::shared_ptr<Texture> getRandomFlag() const;

    static int Cash() { return prefs::getInt("GameCash", 100); }
    static void SetCash(int cash);
    static void AddCash(int amount) { SetCash(saturatedSum(Cash(), amount)); }
    /// Raised by every SetCash, for the labels that show the wallet in the menu and in a match.
    static inline Event<int> cashChanged;

    static int HealthPack() { return prefs::getInt("HealthPack"); }
    static int ShieldPack() { return prefs::getInt("ShieldPack"); }
    static int EnergyPack() { return prefs::getInt("EnergyPack"); }
    static void SetHealthPack(int count) { setPack("HealthPack", count); }
    static void SetShieldPack(int count) { setPack("ShieldPack", count); }
    static void SetEnergyPack(int count) { setPack("EnergyPack", count); }
    /// Raised by those three setters, for the HUD's counters.
    static inline Event<> packsChanged;

    static int RevivePack() { return prefs::getInt("RevivePack"); }
    static void SetRevivePack(int count) { prefs::setInt("RevivePack", count); }
    static int SpinPack() { return prefs::getInt("SpinPack"); }
    static void SetSpinPack(int count) { prefs::setInt("SpinPack", count); }

    static int Xp() { return prefs::getInt("GameXP", 5); }
    static void AddXp(int amount) { prefs::setInt("GameXP", saturatedSum(Xp(), amount)); }
    static int Level() { return prefs::getInt("GameLevel", 1); }
    static void SetLevel(int level) { prefs::setInt("GameLevel", level); }
    static int Rank() { return prefs::getInt("WorldRank", 1); }
    static void SetRank(int rank) { prefs::setInt("WorldRank", rank); }
    static int Kill() { return prefs::getInt("Kill"); }
    static void SetKill(int kills) { prefs::setInt("Kill", kills); }
    static int Death() { return prefs::getInt("Death"); }
    static void AddDeath(int count) { addTo("Death", count); }
    static int Headshot() { return prefs::getInt("Headshot"); }
    static void AddHeadshot(int count) { addTo("Headshot", count); }
    static int MatchPlay() { return prefs::getInt("MatchPlay"); }
    static void AddMatchPlay(int count) { addTo("MatchPlay", count); }
    static int MatchWin() { return prefs::getInt("MatchWin"); }
    static void AddMatchWin(int count) { addTo("MatchWin", count); }
    static int MatchLoss() { return prefs::getInt("MatchLoss"); }
    static void AddMatchLoss(int count) { addTo("MatchLoss", count); }

    static int CurrentWeaponId() { return prefs::getInt("CurrentWeaponId"); }
    static void SetCurrentWeaponId(int id) { prefs::setInt("CurrentWeaponId", id); }
    static std::string Clan() { return prefs::getString("Clan", "DEFUALT"); }
    /// The profile has neither a name nor a flag of its own.
    static std::string Name() { return {}; }
    static std::shared_ptr<Texture> Flag() { return nullptr; }

    /// 1 for an unlocked emote.
    static int EmotesIdGet(int index) { return prefs::getInt("EmotesId" + std::to_string(index)); }
    static void EmotesIdSet(int index) { prefs::setInt("EmotesId" + std::to_string(index), 1); }

private:
    void onWake() override;
    static void setPack(std::string_view key, int count);
    static void addTo(std::string_view key, int amount) {
        prefs::setInt(key, saturatedSum(prefs::getInt(key), amount));
    }
};

/// Chooses the quality level from the system's memory, overriding the profile's choice from graphics memory.
class SystemMemoryManager : public Component {
    void onStart() override;
};

}  // namespace umber
