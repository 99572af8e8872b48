/*
 * Passes coin reads and changes on to StatsManager, and keeps the selected gun the same in
 * GlobalConstant and in the stored settings.
 */
#include "game/core/profile/data.h"

#include "game/core/profile/stats_manager.h"
#include "game/core/state/global_constant.h"

namespace umber {

Data& Data::Instance() {
    static Data data;
    return data;
}

int Data::GetCoins() const {
    return StatsManager::Cash();
}

void Data::SetCoins(int delta) {
    StatsManager::AddCash(delta);
}

void Data::DeleteData() {
    // With its key removed, GetGuns returns -1 again.
    for (const char* key : {"coins", "Guns", "PurchasedItem", "Ammo"}) prefs::remove(key);
}

void Data::SetSelectedGun(int id) {
    GlobalConstant::CurrrentGun = id;
    prefs::setInt("selectedGun", id);
}

}  // namespace umber
