#pragma once

#include "content/models/vehicles/fittings.h"
#include "content/models/vehicles/vehicle_models.h"

namespace umber::content {

/// A vehicle as it is modelled once; vehicle_models.cpp makes the copies and finds their nodes by name.
struct Design {
    Assembly parts;
    Color paint;
    float mass = 0;         ///< Kilograms.
    float wheelRadius = 0;  ///< Metres.
    Vec3 centerOfMass;
    std::vector<Bounds> hull;
};

Design designCar(CarKind kind);
Design designTank();
Design designSportsBike();
Design designCruiser();
Design designBicycle();
Design designBoat();
Design designHelicopter();
Design designAeroplane();

}  // namespace umber::content
