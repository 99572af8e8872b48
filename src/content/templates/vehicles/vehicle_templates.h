#pragma once

#include "content/models/vehicles/vehicle_models.h"
#include "engine/scene/template.h"
#include "game/vehicles/vehicle_kinds.h"

// Each `build` function makes `root` a whole vehicle that the player can take: model, body, wheels, physics, brain, hit
// points, door handles, sounds and effects. Call it from a template and add to what it made.
namespace umber::content {

enum class CarPhysics {
    Gearbox,  ///< VehicleControl: fast, and deaf to the brain's brake. For parked cars, chase cars and racers.
    Direct,   ///< VehicleController: gentle, and stops when the brain says so. For traffic.
};

struct CarOptions {
    CarPhysics physics = CarPhysics::Gearbox;
    VehicleStatus status = VehicleStatus::EmptyOff;
    std::optional<Color> paint = {};
};

struct BikeOptions {
    VehicleStatus status = VehicleStatus::EmptyOff;  ///< With AI it gets a rider.
    std::optional<Color> paint = {};
};

CarModel buildCar(Object& root, CarKind kind, const CarOptions& options = {});
BikeModel buildBike(Object& root, BikeKind kind, const BikeOptions& options = {});
HelicopterModel buildHelicopter(Object& root);

/// Each is named after its kind, such as "Sedan" or "Helicopter".
Template carTemplate(CarKind kind, const CarOptions& options = {});
Template bikeTemplate(BikeKind kind, const BikeOptions& options = {});
Template helicopterTemplate();
/// A can of nitro for the gentle cars, which comes back a little after it is taken. Tagged "AutoNitro" or "Nitor".
Template nitroTemplate(bool automatic = false);

}  // namespace umber::content
