#pragma once

#include "engine/physics/body.h"
#include "engine/physics/wheel_collider.h"

// For the physics module's own sources.
namespace umber::physics {

/// One step of all the wheels of one body.
///
/// Springs, tyres and brakes are solved together as impulses, each only as large as it takes to cancel a sliding or
/// sinking speed and no larger than its limit. Nothing can overshoot, so no mass or stiffness makes it unstable.
class WheelSolver {
public:
    static constexpr int kMaxWheels = 8;

    WheelSolver(Body& body, float step) : body_(body), step_(step) {}

    /// Whether the wheels of a sleeping body have a reason to wake it.
    static bool isRestless(const Body& body);
    void solve();

private:
    /// A direction in which the ground pushes the body, and the impulse that it has given so far.
    struct Row {
        Vec3 point, direction;
        float groundSpeed = 0;
        float yield = 0;
        float impulse = 0;
    };

    struct Tyre {
        WheelCollider* wheel = nullptr;
        float inertia = 0;       ///< Kilogram square metres.
        float brakeImpulse = 0;  ///< Newton-metre-seconds.
        bool nearGround = false;
        float extension = 0;  ///< Metres from the top of the travel to the ground; it may lie outside the travel.
        float preload = 0;    ///< Newtons.
        float forwardGrip = 0, sidewaysGrip = 0;
        Row spring, stop, forward, sideways;
    };

    void findGround(Tyre& tyre) const;
    void shareWeight(std::span<Tyre> tyres) const;
    void warmStart(Tyre& tyre);
    void solveSuspension(Tyre& tyre);
    void solveGrip(Tyre& tyre);
    void solveBrake(Tyre& tyre) const;
    void finish(Tyre& tyre) const;

    Row makeRow(Vec3 point, Vec3 direction, Vec3 groundVelocity) const;
    float speedOf(const Row& row) const;
    /// Returns the change.
    float setImpulse(Row& row, float impulse);

    Body& body_;
    float step_;
    float largestChange_ = 0;  ///< Of an impulse in this iteration, in newton-seconds.
};

}  // namespace umber::physics
