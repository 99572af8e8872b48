/*
 * Holds the handling figures that the vehicle builders look up by kind. Each table is a static
 * built on the first call, so the returned references stay good for the whole run. A kind outside
 * its table makes at() throw std::out_of_range.
 */
#include "content/templates/vehicles/vehicle_tuning.h"

namespace umber::content {
namespace {

DriveSetting carDrive(float maxSteer = 25) {
    DriveSetting drive{.springs = 25000,
                       .dampers = 1500,
                       .shiftCentre = {0, 0.35f, 0},
                       .maxSteerAngle = maxSteer,
                       .shiftUpRPM = 2500,
                       .idleRPM = 500,
                       .stiffness = 2};
    return drive;
}

DriveSetting bikeDrive(float centre) {
    DriveSetting drive;
    drive.shiftCentre = {0, centre, 0};
    return drive;
}

}  // namespace

const CarTuning& carTuning(CarKind kind) {
    static const std::array<CarTuning, 9> kTunings = [] {
        std::array<CarTuning, 9> tunings;
        // Every kind starts from the same drive, and the lines below change just what differs.
        tunings.fill({.drive = carDrive()});
        tunings[int(CarKind::OffRoader)].travel = 0.3f;
        tunings[int(CarKind::Pickup)].travel = 0.28f;
        // A sports car's tyres: on the everyday ones its light body spun the wheels off the line, and any sedan
        // out-ran it down a straight.
        tunings[int(CarKind::Roadster)].power = 150;
        tunings[int(CarKind::Roadster)].drive.stiffness = 2.6f;
        tunings[int(CarKind::Van)].power = 110;
        CarTuning& tank = tunings[int(CarKind::Tank)];
        tank.power = 400;
        tank.travel = 0.25f;
        tank.drag = 0.2f;
        // Replaces the whole drive, so the two speed limits must be set after it.
        tank.drive = carDrive(20);
        tank.drive.LimitForwardSpeed = 60;
        tank.drive.LimitBackwardSpeed = 25;
        return tunings;
    }();
    return kTunings.at(int(kind));
}

const BikeTuning& bikeTuning(BikeKind kind) {
    // Rows go by the numeric value of BikeKind, so reordering either one alone gives bikes each
    // other's handling.
    static const std::array<BikeTuning, 4> kTunings{{
        {.drive = bikeDrive(0.45f)},
        {.power = 140, .drive = bikeDrive(0.45f)},
        {.wheelWeight = 400, .power = 60, .drive = bikeDrive(0.5f)},
        {.travel = 0.15f, .power = 140, .angularDrag = 6, .lean = 2, .drive = bikeDrive(0.6f)},
    }};
    return kTunings.at(int(kind));
}

}  // namespace umber::content
