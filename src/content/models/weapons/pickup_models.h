#pragma once

#include <array>
#include <string_view>

#include "engine/render/texture.h"

namespace umber {
class Object;
}

namespace umber::content {

enum class PickupModel { Health, Shield, Energy, Ammunition, MoneyBag, Cash, Coin, Nitro, LootCrate };

inline constexpr std::array kPickupModels{PickupModel::Health,     PickupModel::Shield,   PickupModel::Energy,
                                          PickupModel::Ammunition, PickupModel::MoneyBag, PickupModel::Cash,
                                          PickupModel::Coin,       PickupModel::Nitro,    PickupModel::LootCrate};

/// The name of the model's object, such as "MoneyBag".
std::string_view nameOf(PickupModel model);
/// The colour by which a player knows it from afar, for its glow and its marker.
Color signalColorOf(PickupModel model);

/// Makes the pick-up as a child of `parent`. It stands on its origin, faces +Z and is about half a metre high.
/// The crate has a child "Lid" on its hinge, which a pitch of -110 degrees opens.
Object& addPickup(Object& parent, PickupModel model);
/// A square picture of it.
TexturePtr pickupIcon(PickupModel model);

}  // namespace umber::content
