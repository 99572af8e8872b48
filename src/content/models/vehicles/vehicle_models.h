#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/scene/object.h"

// Each function makes a model as a child of `parent`: in metres, facing +Z, with its origin on the ground in the
// middle. They are looks and named nodes only; a template adds the body, the colliders and the components.
namespace umber::content {

/// A seat's node is where a person's root goes. The seats fit when his pose holds the hips here, above that root.
inline constexpr Vec3 kSeatedHips{0, 0.55f, 0};

/// What every vehicle has.
struct VehicleModel {
    Ref<Object> root;
    Ref<Object> body;  ///< Under the root; holds every other node, so turning it leans the whole vehicle.
    Ref<Object> seat;
    Ref<Object> entry;  ///< On the ground at the left: where one stands to get in, and the way one faces.
    /// One box collider for each. They keep clear of kerbs.
    std::vector<Bounds> hull;
    Vec3 centerOfMass;
    float mass = 0;  ///< Kilograms.
};

struct WheeledModel : VehicleModel {
    /// Metres. The wheel nodes stand where they rest; a wheel collider is hung from the top of its travel, so raise
    /// the nodes by half of that travel before colliders are made from them.
    float wheelRadius = 0;
    /// Where the middle of each closed hand and of each sole goes. The tank has none.
    Ref<Object> rightHand, leftHand, rightFoot, leftFoot;
    std::vector<Ref<Object>> brakeLights;
    std::array<Ref<Object>, 2> exhausts;  ///< Facing backwards, for flames.
};

enum class CarKind { Sedan, Hatchback, OffRoader, Pickup, Taxi, Police, Van, Roadster, Tank };
/// Without the tank.
inline constexpr std::array kCarKinds{CarKind::Sedan, CarKind::Hatchback, CarKind::OffRoader, CarKind::Pickup,
                                      CarKind::Taxi,  CarKind::Police,    CarKind::Van,       CarKind::Roadster};

struct CarModel : WheeledModel {
    Ref<Object> frontRight, frontLeft, backRight, backLeft;  ///< They spin by their pitch and steer by their yaw.
    Ref<Object> door, secondDoor;                            ///< Both open with a positive local yaw, and shut at 0.
    Ref<Object> secondSeat, secondEntry;                     ///< On the right; the tank has none.
    Ref<Object> steeringWheel;                               ///< Turns by its roll.
    Ref<Object> bonnet;                                      ///< Over the engine, for smoke and fire.
    std::vector<Ref<Object>> reverseLights;
    std::vector<Ref<Object>> beacons;  ///< The police car's red and blue lamps; hide them in turn to flash.
    Ref<Object> turret, muzzle;        ///< The tank's.
};

enum class BikeKind { SportsBike, Cruiser, Bicycle, Boat };
inline constexpr std::array kBikeKinds{BikeKind::SportsBike, BikeKind::Cruiser, BikeKind::Bicycle, BikeKind::Boat};

/// The boat's origin is the bed that it runs on, this many metres under the water. Its wheels show nothing.
inline constexpr float kBoatDraught = 0.55f;

struct BikeModel : WheeledModel {
    Ref<Object> handlebar;                     ///< Steers by a yaw after its own rotation.
    Ref<Object> frontAxle, backAxle;           ///< They ride the suspension by their local height.
    Ref<Object> frontWheel, backWheel;         ///< Under the axles; they spin by their pitch.
    Ref<Object> swingArm;                      ///< A motorbike's; it points from the back axle to its own pivot.
    Ref<Object> crank, rightPedal, leftPedal;  ///< The bicycle's; they turn by their pitch.
};

struct HelicopterModel : VehicleModel {
    Ref<Object> mainRotor, tailRotor;    ///< They turn about their Y and their X.
    Ref<Object> door;                    ///< Lifts with a negative local pitch, and shuts at 0.
    std::array<Ref<Object>, 3> barrels;  ///< The ends of the left gun, the nose gun and the right gun.
    std::vector<Ref<Object>> exits;      ///< On the ground round it, facing it: other places than `entry` to get out.
};

/// Its origin is the middle of the fuselage, and it has no hull or mass: it only ever flies by script.
struct AeroplaneModel {
    Ref<Object> root;
    Ref<Object> seat;                     ///< On the open ramp at the back.
    std::vector<Ref<Object>> propellers;  ///< They turn about their Z.
};

std::string_view nameOf(CarKind kind);
std::string_view nameOf(BikeKind kind);

/// Without a paint, each has a colour of its own.
CarModel addCar(Object& parent, CarKind kind, std::optional<Color> paint = {});
BikeModel addBike(Object& parent, BikeKind kind, std::optional<Color> paint = {});
HelicopterModel addHelicopter(Object& parent, std::optional<Color> paint = {});
AeroplaneModel addAeroplane(Object& parent, std::optional<Color> paint = {});

}  // namespace umber::content
