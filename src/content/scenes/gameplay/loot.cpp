/*
 * Stocks the scene with two kinds of loot. A pool of hidden pick-ups, made row by row from a
 * table, is handed to one handler in every match; crates that open are set out only at the places
 * the match provides. Both get their trigger from the same helper, and both glow in the accent
 * colour when they ask for a video.
 */
#include "content/clips/node_clip.h"
#include "content/effects/effects.h"
#include "content/maps/city/city_layout.h"
#include "content/maps/docks/docks_layout.h"
#include "content/maps/island/island_layout.h"
#include "content/models/weapons/pickup_models.h"
#include "content/models/weapons/weapon_models.h"
#include "content/scenes/gameplay/features.h"
#include "content/theme/theme.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "game/core/layers.h"
#include "game/core/props/prop_motions.h"
#include "game/player/hud/map_marker.h"
#include "game/shop/loot/mestory.h"

namespace umber::content {
using namespace theme;
namespace {

// Radius of a pick-up's trigger; a box adds 0.3 to it and so reaches 1.2.
constexpr float kReach = 0.9f;  ///< Metres.

// The names are looked up by the enum's value, so they must stay in the order of MestoryType, and
// a new kind needs its name here.
std::string_view nameOfLoot(MestoryType type) {
    constexpr std::string_view kNames[] = {"Health", "Cash", "Ammo", "Shield", "Energy", "Weapon"};
    return kNames[std::size_t(type)];
}

/// The pool's pick-ups by kind: how many, how much each gives, and how many of them ask for a video.
struct ItemRow {
    MestoryType type;
    int copies;
    int count;  ///< Packs, coins or rounds; for a weapon, the gun's id.
    // How many of the copies ask for a video, counted from the first: of ten health packs with 2
    // here, the first two ask and the other eight don't.
    int onVideo;
};
const ItemRow kItems[] = {
    {MestoryType::Health, 10, 1, 2}, {MestoryType::Cash, 10, 50, 2}, {MestoryType::Ammo, 10, 60, 2},
    {MestoryType::Shield, 8, 1, 2},  {MestoryType::Energy, 4, 1, 1}, {MestoryType::Weapon, 2, 3, 0},
    {MestoryType::Weapon, 2, 4, 1},  {MestoryType::Weapon, 2, 5, 1},
};

/// What a box gives; every fourth box asks for a video.
const std::vector<MestoryType> kBoxes[] = {
    {MestoryType::Weapon, MestoryType::Ammo, MestoryType::Health},
    {MestoryType::Health, MestoryType::Shield, MestoryType::Cash},
    {MestoryType::Ammo, MestoryType::Energy, MestoryType::Cash, MestoryType::Health},
    {MestoryType::Weapon, MestoryType::Shield, MestoryType::Ammo, MestoryType::Cash, MestoryType::Health},
};

/// On the layer where hurt bots look for something to pick up.
void addTrigger(Object& object, float radius) {
    object.setLayer(layers::kPickUp);
    object.add<SphereCollider>(radius, Vec3(0, 0.5f, 0)).setTrigger(true);
}

// Not meant for weapons, which would fall through to the energy model; addItem takes their model
// from gunModel instead.
PickupModel modelOf(MestoryType type) {
    switch (type) {
        case MestoryType::Health: return PickupModel::Health;
        case MestoryType::Cash: return PickupModel::Cash;
        case MestoryType::Ammo: return PickupModel::Ammunition;
        case MestoryType::Shield: return PickupModel::Shield;
        default: return PickupModel::Energy;
    }
}

// Gun 3 has no case of its own and gets the default, as would an id not listed here.
WeaponModel gunModel(int id) {
    switch (id) {
        case 4: return WeaponModel::SniperRifle;
        case 5: return WeaponModel::Minigun;
        default: return WeaponModel::Bullpup;
    }
}

MestoryItem& addItem(Object& pool, const ItemRow& row, bool onVideo) {
    Object& root = pool.addChild(std::string("Loot") + std::string(nameOfLoot(row.type)));
    root.hide();
    addTrigger(root, kReach);
    // Only this child turns, so the trigger and the glow, which sit on the root, stay still.
    Object& spinner = root.addChild("Spinner", {0, 0.4f, 0});
    spinner.add<Fesk_rotate>(Vec3(0, 90, 0));
    // Stays yellow for a weapon, which has no pick-up model to take a signal colour from.
    Color glow = palette::kYellow;
    if (row.type == MestoryType::Weapon) {
        addWeapon(spinner, gunModel(row.count)).setLocalRotation(euler(0, 0, -30));
    } else {
        addPickup(spinner, modelOf(row.type)).setLocalScale(Vec3(1.25f));
        glow = signalColorOf(modelOf(row.type));
    }
    effects::addPickupGlow(root, onVideo ? kAccent : glow);
    auto& item = root.add<MestoryItem>();
    item.type = row.type;
    item.Count = row.count;
    item.IsOnVideo = onVideo;
    return item;
}

void addBox(Object& parent, Vec3 place, const std::vector<MestoryType>& types, bool onVideo, std::size_t number) {
    Object& root = parent.addChild("LootBox" + std::to_string(number + 1), place);
    addTrigger(root, kReach + 0.3f);
    Object& crate = addPickup(root, PickupModel::LootCrate);
    crate.setLocalScale(Vec3(1.2f));
    // The clip finds the lid by its node name, so the crate model must keep a node called Lid.
    // OutBack swings a little past 110 degrees before it settles.
    const Clip open = NodeClip("Open", 0.6f).turn("Lid", {{0, {}}, {0.6f, {-110, 0, 0}, Ease::OutBack}}).once();
    auto& box = root.add<MestoryBox>();
    box.anim = root.add<ClipPlayer>(open, false);
    box.types = types;
    box.IsOnVideo = onVideo;
    // The pick-ups come out in a ring about the crate.
    Object& spread = root.addChild("Spread");
    spread.hide();
    box.rootObject = spread;
    for (std::size_t i = 0; i < types.size(); ++i) {
        // Shares the full circle evenly: three kinds stand at 0, 120 and 240 degrees, five stand
        // 72 degrees apart. There is one slot for each entry of types, in the same order, and an
        // empty list makes none.
        const float angle = 360.f * float(i) / float(types.size());
        box.itemsView.push_back(root.addChild("Slot" + std::to_string(i + 1), euler(0, angle, 0) * Vec3(0, 0, 1.6f)));
    }
    effects::addPickupGlow(root, onVideo ? kAccent : palette::kYellow);
    // A present rather than a box: on the maps a box is a pick-up of ammunition, and the crates were lost among them.
    root.add<MapMarker>(Sprite::icon("gift", onVideo ? kAccent : palette::kYellow), 26);
}

std::vector<Vec3> boxPlaces(Match match) {
    switch (match) {
        case Match::Royale: {
            const auto& spots = islandLayout().lootSpots;
            // At most sixteen boxes; the smaller of the two numbers keeps the end of the range
            // inside a shorter list, so nine spots give nine boxes.
            return {spots.begin(), spots.begin() + std::ptrdiff_t(std::min<std::size_t>(16, spots.size()))};
        }
        case Match::Deathmatch: {
            const Vec3 deck = docksLayout().deck;
            return {deck + Vec3(-3, 0, 0), deck + Vec3(3, 0, 0)};
        }
        case Match::Arena: {
            const Vec3 centre = cityLayout().arena.center;
            return {centre + Vec3(0, 0, 6), centre + Vec3(0, 0, -6)};
        }
        case Match::Zombies: {
            const Vec2 middle = cityLayout().quarter.area.center();
            // The area is flat, so its y is the world's Z. A middle of (100, 50) puts the boxes at
            // (112, 0, 40) and (88, 0, 60), on opposite sides of it.
            return {Vec3(middle.x + 12, 0, middle.y - 10), Vec3(middle.x - 12, 0, middle.y + 10)};
        }
        // The hub and the missions get no boxes, though the pool is still filled for them.
        default: return {};
    }
}

}  // namespace

void addLoot(const Gameplay& scene) {
    Object& pool = Object::create("MestoryHandler");
    auto& handler = pool.add<MestoryHandler>();
    for (const ItemRow& row : kItems)
        for (int i = 0; i < row.copies; ++i) handler.items.push_back(addItem(pool, row, i < row.onVideo));

    const std::vector<Vec3> places = boxPlaces(scene.match);
    Object& boxes = Object::create("LootBoxes");
    // The contents repeat after four boxes, in step with the video rule. Boxes 4, 8, 12 and 16
    // therefore ask for a video and hold the longest list, while a match with two boxes never gets
    // one that asks.
    for (std::size_t i = 0; i < places.size(); ++i)
        addBox(boxes, places[i], kBoxes[i % std::size(kBoxes)], i % 4 == 3, i);
}

}  // namespace umber::content
