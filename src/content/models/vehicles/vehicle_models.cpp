/*
 * Turns a design into a vehicle in the scene and returns references to its named nodes. Each
 * kind's design is built once, on first request, and kept for the rest of the program; the `add`
 * functions then make a `Copy` from it and look up nodes by name. A name that the design lacks
 * gives an empty reference, so the names here must match those that the design functions set.
 */
#include "content/models/vehicles/vehicle_models.h"

#include <map>

#include "content/models/vehicles/designs.h"

namespace umber::content {
namespace {

/// A copy of a design, and the way to its nodes.
class Copy {
public:
    // A given paint goes to this copy only; the design keeps its own colour for the next one.
    Copy(Design& design, Object& parent, std::optional<Color> paint)
        : design_(design), root_(design.parts.addTo(parent, paint.value_or(design.paint))) {}

    Object& root() const { return root_; }
    /// Empty when this vehicle has no such node.
    Ref<Object> operator[](std::string_view name) const { return root_.findDescendant(name); }

    VehicleModel vehicle() const {
        const Copy& node = *this;
        return {root_,        node[Assembly::kBody], node["Seat"], node["Entry"],
                design_.hull, design_.centerOfMass,  design_.mass};
    }

    WheeledModel wheeled() const {
        const Copy& node = *this;
        WheeledModel model{vehicle(),        design_.wheelRadius, node["GripRight"],
                           node["GripLeft"], node["FootRight"],   node["FootLeft"]};
        // The names cover both habits: the tank marks a pair of lights and the bicycle a single
        // one.
        model.brakeLights = nodesNamed(root_, {"BrakeLight", "BrakeLightRight", "BrakeLightLeft"});
        model.exhausts = {node["ExhaustRight"], node["ExhaustLeft"]};
        return model;
    }

private:
    // Only a reference, so the design has to outlive the copy; the ones passed in here are all
    // static.
    const Design& design_;
    Object& root_;
};

Design& designOf(CarKind kind) {
    static std::map<CarKind, Design> designs;
    // Checked first because the argument of `emplace`, a whole new design, would be built even for
    // a kind already there. A map never moves its entries, so references handed out earlier stay
    // good.
    if (!designs.contains(kind)) designs.emplace(kind, kind == CarKind::Tank ? designTank() : designCar(kind));
    return designs.at(kind);
}

Design& designOf(BikeKind kind) {
    // In the order of `BikeKind`, whose value is the index; `at` throws for a value outside the
    // list. Only the chosen function is called.
    constexpr std::array kDesigners{designSportsBike, designCruiser, designBicycle, designBoat};
    static std::map<BikeKind, Design> designs;
    if (!designs.contains(kind)) designs.emplace(kind, kDesigners.at(int(kind))());
    return designs.at(kind);
}

}  // namespace

std::string_view nameOf(CarKind kind) {
    // Must keep the order of `CarKind`: Tank is 8, the last entry.
    constexpr std::array kNames{"Sedan",  "Hatchback", "OffRoader", "Pickup", "Taxi",
                                "Police", "Van",       "Roadster",  "Tank"};
    return kNames.at(int(kind));
}

std::string_view nameOf(BikeKind kind) {
    constexpr std::array kNames{"SportsBike", "Cruiser", "Bicycle", "Boat"};
    return kNames.at(int(kind));
}

CarModel addCar(Object& parent, CarKind kind, std::optional<Color> paint) {
    const Copy node(designOf(kind), parent, paint);
    CarModel car{node.wheeled()};
    car.frontRight = node["WheelFrontRight"];
    car.frontLeft = node["WheelFrontLeft"];
    car.backRight = node["WheelBackRight"];
    car.backLeft = node["WheelBackLeft"];
    car.door = node["Door"];
    // The tank has none of these three nodes, so they stay empty for it.
    car.secondDoor = node["SecondDoor"];
    car.secondSeat = node["SecondSeat"];
    car.secondEntry = node["SecondEntry"];
    car.steeringWheel = node["SteeringWheel"];
    car.bonnet = node["Bonnet"];
    car.reverseLights = nodesNamed(node.root(), {"ReverseLightRight", "ReverseLightLeft"});
    car.beacons = nodesNamed(node.root(), {"BeaconRed", "BeaconBlue"});
    car.turret = node["Turret"];
    car.muzzle = node["Muzzle"];
    return car;
}

BikeModel addBike(Object& parent, BikeKind kind, std::optional<Color> paint) {
    const Copy node(designOf(kind), parent, paint);
    BikeModel bike{node.wheeled()};
    bike.handlebar = node["Handlebar"];
    bike.frontAxle = node["AxleFront"];
    bike.backAxle = node["AxleBack"];
    bike.frontWheel = node["WheelFront"];
    bike.backWheel = node["WheelBack"];
    bike.swingArm = node["SwingArm"];
    bike.crank = node["Crank"];
    bike.rightPedal = node["PedalRight"];
    bike.leftPedal = node["PedalLeft"];
    return bike;
}

HelicopterModel addHelicopter(Object& parent, std::optional<Color> paint) {
    static Design design = designHelicopter();
    const Copy node(design, parent, paint);
    return {node.vehicle(),
            node["MainRotor"],
            node["TailRotor"],
            node["Door"],
            {node["BarrelLeft"], node["BarrelNose"], node["BarrelRight"]},
            nodesNamed(node.root(), {"ExitRight", "ExitFront", "ExitBackLeft", "ExitBackRight"})};
}

AeroplaneModel addAeroplane(Object& parent, std::optional<Color> paint) {
    static Design design = designAeroplane();
    const Copy node(design, parent, paint);
    // Doesn't go through `vehicle()`, as this model has no place for a hull, a mass or an entry.
    return {node.root(), node["Seat"],
            nodesNamed(node.root(), {"Propeller1", "Propeller2", "Propeller3", "Propeller4"})};
}

}  // namespace umber::content
