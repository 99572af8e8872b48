/*
 * Shows weapons and pickups, in each case as models on one sheet and as icons on another. Both
 * loops fill models and icons side by side, so the two follow the order of the same list; the
 * rocket and the open crate are added afterwards and have no icon here.
 */
#include "content/models/weapons/pickup_models.h"
#include "content/models/weapons/weapon_models.h"
#include "gallery.h"

namespace umber::gallery {
namespace {

using namespace content;

const Subject weapons("weapons", [](Studio& studio) {
    std::vector<Template> models;
    std::vector<Image> icons;
    for (WeaponModel model : kWeaponModels) {
        models.emplace_back(std::string(nameOf(model)), [model](Object& root) { addWeapon(root, model); });
        icons.push_back(weaponIcon(model)->image());
    }
    models.emplace_back("Rocket", addRocket);
    studio.turnarounds("weapons", models, {400, 200});
    studio.saveSheet("weapon_icons", icons, 4);
});

const Subject pickups("pickups", [](Studio& studio) {
    std::vector<Template> models;
    std::vector<Image> icons;
    for (PickupModel model : kPickupModels) {
        models.emplace_back(std::string(nameOf(model)), [model](Object& root) { addPickup(root, model); });
        icons.push_back(pickupIcon(model)->image());
    }
    // The lid is found by its child name "Lid", so the crate model has to keep that name.
    models.emplace_back("OpenCrate", [](Object& root) {
        addPickup(root, PickupModel::LootCrate).findChild("Lid")->setLocalRotation(euler(-110, 0, 0));
    });
    studio.contactSheet("pickups", models, 5, {.size = {300, 300}});
    studio.saveSheet("pickup_icons", icons, 5);
});

}  // namespace
}  // namespace umber::gallery
