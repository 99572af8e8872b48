#pragma once

#include "engine/scene/callback.h"
#include "engine/storage/prefs.h"
#include "game/core/profile/stored_values.h"

namespace umber {

/// The save data: one pair of accessors for each stored value. Nothing is cached, and no setter but SetCoins adds.
class Data {
public:
    static Data& Instance();

    /// The wallet, which is StatsManager::Cash.
    int GetCoins() const;
    /// Adds to the wallet; a negative amount spends. Callers check the balance first. The wallet tells its labels.
    void SetCoins(int delta);

    /// Spares the wallet and the owned lists.
    void DeleteData();

    /// The ammunition carried between matches.
    int getAmmo() const { return prefs::getInt("Ammo"); }
    void SetAmmo(int value) { prefs::setInt("Ammo", value); }

    // Ids of what is owned. Item 0 of each kind is owned from the start, except for the showroom's cars.
    std::vector<int> GetPurchaseGunsList() const { return stored::getList("PurchasedGuns", {0}); }
    void SetPurchaseGunsList(const std::vector<int>& ids) { stored::setList("PurchasedGuns", ids); }
    std::vector<int> GetPurchaseCharacterList() const { return stored::getList("PurchasedCharacter", {0}); }
    void SetPurchaseCharacterList(const std::vector<int>& ids) { stored::setList("PurchasedCharacter", ids); }
    std::vector<int> GetPurchaseVehicleList() const { return stored::getList("PurchasedVehicle", {0}); }
    void SetPurchaseVehicleList(const std::vector<int>& ids) { stored::setList("PurchasedVehicle", ids); }
    std::vector<int> GetPurchasePentList() const { return stored::getList("PurchasedPent", {0}); }
    void SetPurchasePentList(const std::vector<int>& ids) { stored::setList("PurchasedPent", ids); }
    std::vector<int> GetPurchaseCarList() const { return stored::getList("PurchasedCar", {}); }
    void SetPurchasedCarList(const std::vector<int>& ids) { stored::setList("PurchasedCar", ids); }

    // What is equipped and worn.
    int GetSelectedGun() const { return prefs::getInt("selectedGun"); }
    /// Also changes the gun in the player's hands.
    void SetSelectedGun(int id);
    int GetSelectedCharacter() const { return prefs::getInt("selectedCharacter"); }
    void SetSelectedCharacter(int value) { prefs::setInt("selectedCharacter", value); }
    int GetSelectedVehicle() const { return prefs::getInt("selectedVehicle"); }
    void SetSelectedVehicle(int value) { prefs::setInt("selectedVehicle", value); }
    int GetSelectedPent() const { return prefs::getInt("selectedPent"); }
    void SetSelectedPent(int value) { prefs::setInt("selectedPent", value); }
    int GetSelectedHead() const { return prefs::getInt("selectedHead"); }
    void SetSelectedHead(int value) { prefs::setInt("selectedHead", value); }
    int GetSelectedShoes() const { return prefs::getInt("selectedShoes"); }
    void SetSelectedShoes(int value) { prefs::setInt("selectedShoes", value); }
    int GetSelectedMask() const { return prefs::getInt("selectedMask"); }
    void SetSelectedMask(int value) { prefs::setInt("selectedMask", value); }
    int GetSelectedCap() const { return prefs::getInt("selectedCap"); }
    void SetSelectedCap(int value) { prefs::setInt("selectedCap", value); }
    int GetSelectedGlasses() const { return prefs::getInt("selectedGlasses"); }
    void SetSelectedGlasses(int value) { prefs::setInt("selectedGlasses", value); }
    int GetPlayer() const { return prefs::getInt("Player"); }
    void SetPlayer(int value) { prefs::setInt("Player", value); }
    int GetGuns() const { return prefs::getInt("Guns", -1); }
    void SetGuns(int value) { prefs::setInt("Guns", value); }

    // Videos watched toward the video store's four offers, and toward one item of the garage.
    int GetWatchVideo1() const { return prefs::getInt("GetWatchVideo1"); }
    void SetWatchVideo1(int value) { prefs::setInt("GetWatchVideo1", value); }
    int GetWatchVideo2() const { return prefs::getInt("GetWatchVideo2"); }
    void SetWatchVideo2(int value) { prefs::setInt("GetWatchVideo2", value); }
    int GetWatchVideo3() const { return prefs::getInt("GetWatchVideo3"); }
    void SetWatchVideo3(int value) { prefs::setInt("GetWatchVideo3", value); }
    int GetWatchVideo4() const { return prefs::getInt("GetWatchVideo4"); }
    void SetWatchVideo4(int value) { prefs::setInt("GetWatchVideo4", value); }
    int GetTotalWatchVideoGuns(int index) const { return prefs::getInt(keyOf("TotalWatchVideoGun", index)); }
    void SetTotalWatchVideoGuns(int index, int count) { prefs::setInt(keyOf("TotalWatchVideoGun", index), count); }
    int GetTotalWatchVideoCharacter(int index) const { return prefs::getInt(keyOf("TotalWatchVideoCharacter", index)); }
    void SetTotalWatchVideoCharacter(int index, int count) {
        prefs::setInt(keyOf("TotalWatchVideoCharacter", index), count);
    }
    int GetTotalWatchVideoVehicle(int index) const { return prefs::getInt(keyOf("TotalWatchVideoVehicle", index)); }
    void SetTotalWatchVideoVehicle(int index, int count) {
        prefs::setInt(keyOf("TotalWatchVideoVehicle", index), count);
    }

    // Not 0 once the intro, or the tutorial, has been seen.
    int GetFirestTimeRun() const { return prefs::getInt("isFirstTimeRun"); }
    void SetFirstTimeRun(int value) { prefs::setInt("isFirstTimeRun", value); }
    int GetToutial() const { return prefs::getInt("Toturial"); }
    void SetToutial(int value) { prefs::setInt("Toturial", value); }

    // Achievements: how many wait to be claimed, each one's progress and claim, and the mission points reached.
    int GetCalimAchivement() const { return prefs::getInt("claimAchivement"); }
    void SetCalimAchivement(int value) { prefs::setInt("claimAchivement", value); }
    float GetAchievementProgressData(std::string_view name) const { return prefs::getFloat(name); }
    void SetAchievementProgressData(std::string_view name, float progress) { prefs::setFloat(name, progress); }
    bool GetAchievemenClaim(std::string_view key) const { return stored::getBool(key); }
    void SetAchievemenClaim(std::string_view key, bool claimed) { stored::setBool(key, claimed); }
    bool GetAchivementPoint(int id) const { return stored::getBool(keyOf("pointAchivement", id)); }
    void SetAchivementPoint(int id, bool reached) { stored::setBool(keyOf("pointAchivement", id), reached); }

    // The classic menu's quality choice, and the highest level unlocked in each of its modes.
    int GetQuailty() const { return prefs::getInt("qualitySetting"); }
    void SetQuailty(int value) { prefs::setInt("qualitySetting", value); }
    int GetUnlockLevelModeChase() const { return prefs::getInt("UnlockLevelModeChase"); }
    void SetUnlockLevelModeChase(int value) { prefs::setInt("UnlockLevelModeChase", value); }
    int GetUnlockLevelModeRace() const { return prefs::getInt("UnlockLevelModeRace"); }
    void SetUnlockLevelModeRace(int value) { prefs::setInt("UnlockLevelModeRace", value); }
    int GetUnlockLevelModeFight() const { return prefs::getInt("UnlockLevelModFight"); }
    void SetUnlockLevelModeFight(int value) { prefs::setInt("UnlockLevelModFight", value); }
    int GetUnlockLevelModeShoot() const { return prefs::getInt("UnlockLevelModShoot"); }
    void SetUnlockLevelModeShoot(int value) { prefs::setInt("UnlockLevelModShoot", value); }
    int GetUnlockLevelModeStunt() const { return prefs::getInt("UnlockLevelModStunt"); }
    void SetUnlockLevelModeStunt(int value) { prefs::setInt("UnlockLevelModStunt", value); }

private:
    static std::string keyOf(const char* prefix, int index) { return prefix + std::to_string(index); }
};

}  // namespace umber
