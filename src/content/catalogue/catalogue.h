#pragma once

#include <functional>

#include "content/models/vehicles/vehicle_models.h"
#include "content/models/weapons/weapon_models.h"

namespace umber {
class InventoryManager;
}

namespace umber::content {

inline constexpr int kGunCount = 7;

/// The model of a gun id: 0 is the free rifle, 1 the carbine, 2 the pistol, 5 the minigun and 6 the launcher.
WeaponModel gunModel(int id);
/// The models of the catalogue's vehicles, by their ids.
CarKind shopCar(int id);
BikeKind shopBike(int id);

/// The picture on a shop card of a vehicle or a gadget: the model that `model` builds, turned three quarters away.
TexturePtr cardIcon(const char* name, std::function<void(Object&)> model);

/// Everything that can be owned, with its price, picture and properties.
void fillCatalogue(InventoryManager& inventory);

}  // namespace umber::content
