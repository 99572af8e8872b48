#pragma once

#include <memory>

namespace umber {

namespace physics {
class Space;
}

/// Owns the physical world. One exists at a time, and outlives every collider, body and joint.
class PhysicsSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem();

    /// Before the step callbacks: puts interpolated objects back at their solved poses.
    void beginStep();
    /// After them: solves, moves the objects and delivers the contacts.
    void step(float seconds);
    /// After a frame's steps, also when it had none. `blend` is the share of a step by which the frame is ahead.
    void interpolate(float blend);

private:
    std::unique_ptr<physics::Space> space_;
};

}  // namespace umber
