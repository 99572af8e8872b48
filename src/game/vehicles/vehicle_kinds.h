#pragma once

#include <cstddef>

namespace umber {

/// Who drives. An EmptyOn vehicle has been left with its engine running.
enum class VehicleStatus { EmptyOff, EmptyOn, AI, Player, ChasePlayer };
enum class VehicleType { Car, Bike, Bicycle, Tank, Heli, Boat };
inline constexpr std::size_t kVehicleTypes = std::size_t(VehicleType::Boat) + 1;  ///< Boat is the last.

/// What an entry trigger leads into.
enum class TriggerType { None, Bicycle, Bike, Car, Tank, Heli, Boat };

}  // namespace umber
