#pragma once

#include <memory>

#include "engine/nav/nav.h"

namespace umber {

namespace nav {
class Route;
class Crowd;
}  // namespace nav
namespace physics {
class GroundCache;
}  // namespace physics

/// Walks its object over the navigation mesh, round other agents and obstacles, with its feet on the real ground.
/// It snaps to the mesh when it is enabled and follows when something else moves its object.
class NavAgent final : public Component {
public:
    float speed = 3.5f;          ///< Metres per second.
    float acceleration = 8;      ///< Metres per second squared.
    float angularSpeed = 120;    ///< Degrees per second; 0 leaves the rotation alone.
    float stoppingDistance = 0;  ///< Metres short of the destination.
    float radius = 0.4f;         ///< Metres kept from other agents.
    /// Metres between centres that it keeps from other agents where it can, drifting slowly apart from those nearer;
    /// 0 for none. A crowd sent to one place spreads out round it rather than standing shoulder to shoulder.
    float personalSpace = 0;
    AreaMask areas = kAllAreas;  ///< Where it may walk.
    bool isStopped = false;      ///< Halts it without dropping its path. Cleared when it is enabled.

    NavAgent();
    ~NavAgent() override;

    bool isOnMesh() const;
    /// Heads for the nearest walkable point; false when off the mesh. Cheap enough to call every frame, also with
    /// a goal that moves. The path is usually known at once, but in a busy frame it is pending for a few more.
    bool setDestination(Vec3 destination);
    Vec3 destination() const { return destination_; }
    void resetPath();
    /// Jumps to the mesh near a position and drops the path; false when there is none.
    bool warp(Vec3 position);

    /// The path is dropped on reaching its very end, but kept while waiting at a stopping distance.
    bool hasPath() const;
    bool isPathPending() const { return pending_; }
    PathStatus pathStatus() const { return status_; }
    /// Metres along the path: 0 with none, and infinite while it is unknown.
    float remainingDistance() const;
    Vec3 velocity() const { return velocity_; }
    /// The velocity that the path asks for, also while it is stopped.
    Vec3 desiredVelocity() const { return desiredVelocity_; }

private:
    friend class nav::Crowd;

    void onEnable() override;
    void onDisable() override;

    /// Catches up with whatever else has moved the object.
    void followObject();
    bool snapTo(Vec3 position);
    void plan();
    void steer();
    void advance(Vec3 wanted, Vec3 shove, Vec3 drift, float deltaTime);
    void placeObject(float maxRise);

    std::unique_ptr<nav::Route> route_;
    std::unique_ptr<physics::GroundCache> ground_;  ///< For the ray under its feet, which it casts every frame.
    Vec3 destination_, velocity_, desiredVelocity_;
    Vec3 placedAt_;  ///< Where this last left the object.
    Vec3 arrivedAt_{kInfinity};
    PathStatus status_ = PathStatus::Complete;
    bool pending_ = false;
    bool asked_ = false;    ///< The destination is one that was set, not merely where it stood.
    bool planned_ = false;  ///< It has had a complete path since it was enabled.
    bool grounded_ = false;
    float restUntil_ = 0;  ///< Game time before which it does not search again for an unreachable goal.
};

}  // namespace umber
