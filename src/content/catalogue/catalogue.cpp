/*
 * Holds the price list of what can be owned and turns it into inventory entries. Each row of an
 * Offer table ties an id to a model, a price, a level and three ratings; entriesOf copies the rows
 * into the inventory's own types and renders an icon from the same model that gunModel, shopCar
 * and shopBike look up by id. A row's place decides the order in the inventory, its id decides the
 * lookup, and the two need not agree. Characters are put together from the cast's data and a price
 * list, gadgets from a table of builder functions.
 */
#include "content/catalogue/catalogue.h"

#include "content/kit/palette.h"
#include "content/models/animals/animal.h"
#include "content/models/gadgets/gadget_models.h"
#include "content/models/people/cast.h"
#include "engine/render/picture.h"
#include "game/core/profile/inventory.h"

namespace umber::content {
namespace {

using Ratings = std::array<float, 3>;  ///< 0..100.

template <class Model>
struct Offer {
    // Must be unique within its table: modelOf returns the first match, so a second row with the
    // same id could not be looked up.
    int id;
    const char* name;
    Model model;
    int price;
    int level;
    // Paired by index with the names that entriesOf is given: for the WASP, 35 is DAMAGE, 85 is
    // FIRE RATE and 45 is RANGE.
    Ratings ratings;
};

// The spin wheel pays weapons and cars by their place in these lists, and names them: the rifle is second, the machine gun
// third and the rocket launcher fourth, and the roadster is the fourth car. Everything else goes by id.
constexpr std::array kGunRatings{"DAMAGE", "FIRE RATE", "RANGE"};
// Ids do not follow the rows here: gunModel(2) finds the pistol in the fifth row, while the third
// row is id 5.
constexpr Offer<WeaponModel> kGuns[] = {
    {0, "RANGER AR", WeaponModel::AssaultRifle, 0, 1, {45, 60, 60}},
    {1, "WASP", WeaponModel::Carbine, 300, 1, {35, 85, 45}},
    {5, "HAILSTORM", WeaponModel::Minigun, 4500, 6, {50, 100, 50}},
    {6, "THUMPER", WeaponModel::RocketLauncher, 6000, 8, {100, 10, 70}},
    {2, "SIDEKICK", WeaponModel::Pistol, 600, 2, {55, 25, 40}},
    {3, "BULLDOG", WeaponModel::Bullpup, 1800, 3, {65, 55, 70}},
    {4, "LONGSHOT", WeaponModel::SniperRifle, 3000, 5, {95, 15, 100}},
};

constexpr std::array kVehicleRatings{"SPEED", "HANDLING", "TOUGHNESS"};
constexpr Offer<CarKind> kCars[] = {
    {0, "COMMUTER", CarKind::Sedan, 0, 1, {55, 60, 50}},
    {1, "PEBBLE", CarKind::Hatchback, 600, 1, {50, 80, 35}},
    {2, "MULE", CarKind::Pickup, 1400, 2, {55, 45, 75}},
    {3, "SUNCHASER", CarKind::Roadster, 5000, 6, {95, 90, 35}},
    {4, "RIDGEBACK", CarKind::OffRoader, 2400, 4, {65, 60, 85}},
};
constexpr Offer<BikeKind> kBikes[] = {
    {0, "PEDALLER", BikeKind::Bicycle, 0, 1, {25, 90, 15}},
    {1, "DRIFTER", BikeKind::Cruiser, 1200, 2, {70, 55, 50}},
    {2, "HORNET", BikeKind::SportsBike, 3200, 5, {100, 80, 30}},
};
// Tanks share CarKind but not the cars' ids: shopCar searches kCars alone, where id 0 is the
// COMMUTER.
constexpr Offer<CarKind> kTanks[] = {{0, "BASTION", CarKind::Tank, 9000, 10, {30, 35, 100}}};

// Indexed by hero. A hero added to the cast without a price here would get 0, and so be free.
constexpr int kHeroPrices[cast::kHeroCount] = {0, 1500, 3500};

struct Gadget {
    PowerType type;
    const char* name;
    // A plain function pointer, so the lambdas in the table may not capture anything.
    void (*model)(Object&);
};

/// Only the gadgets that the HUD's buttons start: the break offers its uses from this list, and uses of a power that
/// no button spends would be a reward that never reaches the player.
constexpr Gadget kGadgets[] = {
    {PowerType::Glider, "GLIDER", [](Object& o) { addGlider(o); }},
    {PowerType::Skateboard, "SKATEBOARD", [](Object& o) { addSkateboard(o); }},
    {PowerType::Gayro, "GYRO SCOOTER", [](Object& o) { addGyroScooter(o); }},
    {PowerType::Horse, "HORSE", [](Object& o) { addAnimal(o, Animal::Horse); }},
};

// The type of an offer's model picks the overload, which lets entriesOf serve guns, cars, bikes
// and tanks with one body.
TexturePtr iconOf(WeaponModel model) {
    return weaponIcon(model);
}
TexturePtr iconOf(CarKind kind) {
    return cardIcon("Car", [kind](Object& root) { addCar(root, kind); });
}
TexturePtr iconOf(BikeKind kind) {
    return cardIcon("Bike", [kind](Object& root) { addBike(root, kind); });
}

TexturePtr portrait(int hero, int skin) {
    const Template figure("Hero", [=](Object& root) { addPerson(root, cast::heroIn(hero, skin)); });
    return makeIcon(figure,
                    {.yaw = 200, .pitch = 4, .margin = 0, .frame = Bounds::around({0, 1.52f, 0}, {0.5f, 0.72f, 0.2f})});
}

template <class Entry, class Model, std::size_t count>
std::vector<Entry> entriesOf(const Offer<Model> (&offers)[count], const std::array<const char*, 3>& ratingNames) {
    std::vector<Entry> entries;
    for (const Offer<Model>& offer : offers) {
        // The reference is good until the next emplace_back, which may move the entries, so each
        // entry is filled before another is added.
        Item& item = entries.emplace_back(offer.id);
        item.Name = offer.name;
        item.CashPrice = offer.price;
        item.LevelRequired = offer.level;
        item.Icon = iconOf(offer.model);
        for (std::size_t i = 0; i < ratingNames.size(); ++i) item.stats.push_back({ratingNames[i], offer.ratings[i]});
    }
    return entries;
}

/// The first skin is free and a video unlocks each of the others.
Character characterOf(int hero) {
    Character character(hero);
    character.Name = cast::heroName(hero);
    character.CashPrice = kHeroPrices[hero];
    for (int skin = 0; skin < cast::kSkinsPerHero; ++skin) {
        const cast::HeroSkin& look = cast::heroSkin(hero, skin);
        character.Skins.push_back({.Name = std::string(look.name),
                                   .Icon = portrait(hero, skin),
                                   .texture = skinTexture(look.dyes),
                                   .IsOnWatchVideo = skin > 0});
    }
    // Has to follow the loop: the character's own icon is that of its first skin, and front()
    // needs at least one.
    character.Icon = character.Skins.front().Icon;
    return character;
}

template <class Model, std::size_t count>
Model modelOf(const Offer<Model> (&offers)[count], int id) {
    // An unknown id throws instead of falling back to some default model, and the test must come
    // before the pointer is read.
    const auto* offer = std::ranges::find(offers, id, &Offer<Model>::id);
    if (offer == std::end(offers)) throw std::out_of_range("the catalogue has no such id");
    return offer->model;
}

}  // namespace

TexturePtr cardIcon(const char* name, std::function<void(Object&)> model) {
    return makeIcon(Template(name, std::move(model)), {.size = {320, 220}, .yaw = 235, .outline = 2, .shadows = false});
}

WeaponModel gunModel(int id) {
    return modelOf(kGuns, id);
}
CarKind shopCar(int id) {
    return modelOf(kCars, id);
}
BikeKind shopBike(int id) {
    return modelOf(kBikes, id);
}

// The item lists are assigned, but characters and powers are appended, so a second call on the
// same inventory would list those twice.
void fillCatalogue(InventoryManager& inventory) {
    inventory.weapons = entriesOf<Weapon>(kGuns, kGunRatings);
    inventory.cars = entriesOf<Car>(kCars, kVehicleRatings);
    inventory.bikes = entriesOf<Bike>(kBikes, kVehicleRatings);
    inventory.tanks = entriesOf<Tank>(kTanks, kVehicleRatings);
    for (int hero = 0; hero < cast::kHeroCount; ++hero) inventory.characters.push_back(characterOf(hero));
    for (const Gadget& gadget : kGadgets)
        inventory.data.Powers.push_back(
            {.Name = gadget.name, .Icon = cardIcon(gadget.name, gadget.model), .Type = gadget.type});
}

}  // namespace umber::content
