#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace umber {

/// One bar of an item's properties in the shop.
struct Stats {
    std::string Name;
    float Value = 0;
    float maxValue = 100;
};

/// An entry of the catalogue.
struct Item {
    std::string Name;
    int Id = 0;  ///< Within its group.
    int LevelRequired = 0;
    int CashPrice = 0;
    std::string Sku;
    TexturePtr Icon;
    std::string GroupName = "IV";
    std::vector<Stats> stats;

    /// Free items count as owned.
    bool IsPurchased() const;
    void SetPurchased(bool owned) const;

protected:
    void joinGroup(const std::string& group, int id);
};

struct Weapon : Item {
    explicit Weapon(int id = 0) { joinGroup("Weapon", id); }
};
struct Car : Item {
    explicit Car(int id = 0) { joinGroup("Car", id); }
};
struct Bike : Item {
    explicit Bike(int id = 0) { joinGroup("Bike", id); }
};
struct Tank : Item {
    explicit Tank(int id = 0) { joinGroup("Tank", id); }
};

struct Skins {
    std::string Name;
    TexturePtr Icon;
    TexturePtr texture;  ///< Put on the character's model.
    int Price = 0;
    bool IsOnWatchVideo = false;

    /// `prefix` is the character's name.
    bool IsPurchased(const std::string& prefix) const;
    void Purchased(const std::string& prefix, bool owned) const;
};

struct Character : Item {
    explicit Character(int id = 0) { joinGroup("Character", id); }

    std::vector<umber::Skins> Skins;

    /// An index into Skins; 0 when the stored one is not.
    int SelectedSkin() const;
    void SetSelectedSkin(int index) const;
};

enum class PowerType { Glider, Skateboard, Gayro, Hoverboard, Roller, Crow, Wolf, Horse, Stag };

/// A gadget that is used up, and the stored count of it.
struct Power {
    std::string Name;
    TexturePtr Icon;
    PowerType Type = PowerType::Glider;
    int DefaultValue = 1;

    int Value() const;
    void SetValue(int count) const;
};

struct ivData {
    std::vector<Power> Powers;
};

/// The catalogue of what the player can own, and the free vehicle uses left in the feature hub.
class InventoryManager : public Component {
public:
    static inline Ref<InventoryManager> Instance;

    std::vector<Weapon> weapons;
    std::vector<Car> cars;
    std::vector<Bike> bikes;
    std::vector<Tank> tanks;
    std::vector<Character> characters;
    ivData data;
    int BikeCount = 0;
    int BicycleCount = 0;
    int CarCount = 0;
    int TankCount = 0;

    InventoryManager() : Component(priority::kService) {}

    /// Group 0 is the weapons, 1 the cars, 2 the bikes and 3 the tanks; any other is empty.
    std::vector<const Item*> GetItems(int group) const;
    /// The list's order is not that of the ids. Null for an id that no weapon has.
    const Weapon* weaponWithId(int id) const;
    /// The first power when none is of that type.
    const Power& GetPower(PowerType type) const;
    std::vector<int> unlockedWeapons() const;

    const Character& SelectedCharacter() const { return characters.at(0); }
    /// The index of the chosen character; 0 when the stored one is not in the catalogue.
    int isSelectedCharacter() const;
    void SetSelectedCharacter(int index);

    /// Leaves the tank's count alone.
    void ResetCount();

private:
    void onWake() override;
};

}  // namespace umber
