/*
 * Answers what the player owns, has chosen and has left by combining the catalogue's entries with
 * values in prefs. The entries hold no such state themselves, which is why their setters are
 * const. The keys are built from group names, ids, Skus and skin names, so changing one of these
 * cuts an entry off from its stored value.
 */
#include "game/core/profile/inventory.h"

#include "engine/storage/prefs.h"
#include "game/core/profile/stored_values.h"
#include "game/core/state/persistent_service.h"

namespace umber {
namespace {

std::string ownedKey(const Item& item) {
    return item.GroupName + std::to_string(item.Id);
}

// The names stand in the order of PowerType, whose value is the index; at() throws for a type
// beyond the list.
std::string countKey(PowerType type) {
    constexpr std::array names{"Glider", "Skateboard", "Gayro", "Hoverboard", "Roller",
                               "Crow",   "Wolf",       "Horse", "Stag"};
    return std::string("Power_") + names.at(std::size_t(type));
}

// Also returns 0 for an empty list, so the result is a valid index only if count is above 0.
int storedIndex(std::string_view key, std::size_t count) {
    const int index = prefs::getInt(key);
    return index >= 0 && std::size_t(index) < count ? index : 0;
}

// The pointers lead into the group's own vector and hold only until it is resized or replaced.
template <class T>
std::vector<const Item*> asItems(const std::vector<T>& group) {
    std::vector<const Item*> items;
    for (const Item& item : group) items.push_back(&item);
    return items;
}

}  // namespace

void Item::joinGroup(const std::string& group, int id) {
    GroupName = group;
    Id = id;
    // Group "Weapon" with id 3 gives "weapon_3". The group must not be empty, as its first letter
    // is read.
    Sku = char(std::tolower(group.front())) + group.substr(1) + '_' + std::to_string(id);
}

bool Item::IsPurchased() const {
    // Clearing the stored flag has no effect on an item whose price is 0.
    return CashPrice == 0 || stored::getBool(ownedKey(*this));
}
void Item::SetPurchased(bool owned) const {
    stored::setBool(ownedKey(*this), owned);
}

bool Skins::IsPurchased(const std::string& prefix) const {
    // A skin priced 0 but offered for watching videos still needs its stored flag.
    return (Price <= 0 && !IsOnWatchVideo) || stored::getBool(prefix + Name);
}

void Skins::Purchased(const std::string& prefix, bool owned) const {
    stored::setBool(prefix + Name, owned);
}

int Character::SelectedSkin() const {
    return storedIndex(Sku + "CurrentSkin", Skins.size());
}
void Character::SetSelectedSkin(int index) const {
    prefs::setInt(Sku + "CurrentSkin", index);
}

int Power::Value() const {
    // The default holds only until a count is stored; a stored 0 stays 0.
    return prefs::getInt(countKey(Type), DefaultValue);
}
void Power::SetValue(int count) const {
    prefs::setInt(countKey(Type), count);
}

void InventoryManager::onWake() {
    if (becomePersistentInstance(Instance, *this, SecondCopy::RemovesComponent)) ResetCount();
}

std::vector<const Item*> InventoryManager::GetItems(int group) const {
    switch (group) {
        case 0: return asItems(weapons);
        case 1: return asItems(cars);
        case 2: return asItems(bikes);
        case 3: return asItems(tanks);
        default: return {};
    }
}

const Weapon* InventoryManager::weaponWithId(int id) const {
    const auto found = std::ranges::find(weapons, id, &Weapon::Id);
    return found != weapons.end() ? &*found : nullptr;
}

const Power& InventoryManager::GetPower(PowerType type) const {
    const auto found = std::ranges::find(data.Powers, type, &Power::Type);
    // Throws if the catalogue has no powers at all.
    return found != data.Powers.end() ? *found : data.Powers.at(0);
}

std::vector<int> InventoryManager::unlockedWeapons() const {
    std::vector<int> ids;
    for (const Weapon& weapon : weapons)
        if (weapon.IsPurchased()) ids.push_back(weapon.Id);
    return ids;
}

int InventoryManager::isSelectedCharacter() const {
    return storedIndex("CurrentCharacter", characters.size());
}
void InventoryManager::SetSelectedCharacter(int index) {
    prefs::setInt("CurrentCharacter", index);
}

void InventoryManager::ResetCount() {
    BikeCount = 2;
    BicycleCount = 2;
    CarCount = 1;
}

}  // namespace umber
