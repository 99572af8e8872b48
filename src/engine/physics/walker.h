#pragma once

#include "engine/physics/body.h"

// For the physics module's own sources.
//
// A capsule whose velocity is written every frame would be thrown up by each kerb, seam and crest if its contacts were
// solved like any other. So what a walker can stand on pushes straight up and never adds speed, and after each step
// the walker is set down on the ground under it, which brakes it once nobody steers it.
namespace umber::physics {

/// The capsule that makes a body a walker, or null.
Proxy* findFeet(const Body& body);

struct WalkerContact {
    Vec3 point;   ///< On the other shape.
    Vec3 normal;  ///< Towards the walker.
    float gap;    ///< Metres; negative when they overlap.
};

/// Turns a contact with something immovable into the one that the solver should see.
WalkerContact adaptContact(const Body& walker, const Solid& other, WalkerContact contact);
void settleOnGround(Body& walker, float step);

}  // namespace umber::physics
