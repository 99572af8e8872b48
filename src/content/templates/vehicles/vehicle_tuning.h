#pragma once

#include "content/models/vehicles/vehicle_models.h"
#include "game/vehicles/driving/drivetrain.h"

// The numbers that a designer tunes, per kind of vehicle.
namespace umber::content {

struct CarTuning {
    float mass = 0;            ///< Kilograms; 0 keeps the model's own.
    float wheelWeight = 1000;  ///< Kilograms: how slowly the wheels spin up.
    float travel = 0.2f;       ///< Metres of suspension.
    float power = 120;         ///< Newton-metres before the gears.
    float drag = 0.05f;        ///< Share of the speed lost each second to the air.
    DriveSetting drive;
};

struct BikeTuning {
    float mass = 0;
    float wheelWeight = 1000;
    float travel = 0.2f;
    float power = 120;
    float angularDrag = 4;  ///< While a wheel is on the ground.
    /// Degrees of lean per degree of steering at full speed. The player's bikes are held to a fifth of the dial, so a
    /// lean that shows there wants a few times the usual 1.5.
    float lean = 4;
    DriveSetting drive;
};

const CarTuning& carTuning(CarKind kind);
const BikeTuning& bikeTuning(BikeKind kind);

inline constexpr float kHelicopterMass = 1800;  ///< Kilograms.

}  // namespace umber::content
