/*
 * Drives traffic cars along lanes as records of progress from 0 to 1, and keeps their scene
 * objects in step. Each frame UpdateAIMovement advances the records, checks for blockages and lets
 * AlignToRoad turn the cars and store a target; each physics step PlaceBodies moves the bodies
 * towards those targets. The distance to the nearest monitored object sorts a car into calculation
 * modes 0 (near) to 3 (far), which decide how much work it gets. Records find their car by its
 * index in CarObjects, so that list and the lanes' records must change together. GameManager picks
 * the map and fills it with cars over several frames.
 */
#include "game/vehicles/lanes/traffic_lane_manager.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/device/device.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "game/vehicles/lanes/lane_bezier.h"
#include "game/vehicles/lanes/lane_car.h"

namespace umber {
namespace {

using BlockageType = TrafficLaneManager::BlockageType;

// A new car starts at lane speed 1, so 15 m/s; kCreepSpeed comes to 0.2 * 15 = 3 m/s.
constexpr float kLaneSpeedScale = 15;  ///< Metres a second for a lane speed of 1.
constexpr float kCreepSpeed = 0.2f;    ///< The lane speed that a car that once stopped gets back to.
constexpr int kLengthAccuracy = 10;
constexpr float kSpawnClearance = 100;  ///< Metres between the player and the start of a lane that gets a car.
constexpr int kSparkCount = 5;
constexpr float kRayLift = 10, kRayReach = 30;  ///< Metres.
constexpr int kAttemptsPerFrame = 20;
constexpr int kLowTierMemoryMb = 3000;  ///< Phones with less than this are the lowest graphics tier.

// Brings an angle into the range above -180 up to 180, so a turn takes the short way round: 340
// becomes -20 and -190 becomes 170. fmod keeps the sign of its input, hence the extra 360 for
// negatives.
float wrap180(float degrees) {
    degrees = std::fmod(degrees, 360.f);
    if (degrees < 0) degrees += 360;
    return degrees > 180 ? degrees - 360 : degrees;
}

/// A flat direction of unit length, or zero when too short to tell.
Vec3 flatNormal(Vec3 v) {
    return normalized(Vec3{v.x, 0, v.z});
}

}  // namespace

void TrafficLaneManager::onWake() {
    if (!Instance) Instance = this;
    CachedGraphicsTier = device::systemMemoryMb() < kLowTierMemoryMb ? 0 : 1;
    // Lane cars are placed in the physics step, which must be fine enough for their bodies to look smooth.
    replacedStep = time::step();
    // Gives 40 steps a second on the lowest tier and about 83 on the others. The old step has to
    // be read before this, as onDestroy puts it back.
    time::setStep(CachedGraphicsTier == 0 ? 0.025f : 0.012f);
    CreateSparkPool();
}

// The step is the traffic's need, not the game's: kept after the map was left, it changed the cars, the weapons' rate
// of fire and the race results of every scene played after a mission.
void TrafficLaneManager::onDestroy() {
    time::setStep(replacedStep);
}

void TrafficLaneManager::SetActiveMap(int MapID) {
    // The id is set first because the reset works on the active map.
    CachedActiveMap = MapID;
    ResetAllClosedRoads();
}

void TrafficLaneManager::AddMonitoredTransform(Object& transform) {
    TrafficMonitoredTransforms.emplace_back(transform);
    ++CachedTrafficMonitoredTransformCount;
}

// Removes each entry for the object, so one added twice is gone after a single call. The count is
// lowered with each erase to stay equal to the list's size.
void TrafficLaneManager::RemoveMonitoredTransform(Object& transform) {
    for (auto it = TrafficMonitoredTransforms.begin(); it != TrafficMonitoredTransforms.end();) {
        if (it->get() == &transform) {
            it = TrafficMonitoredTransforms.erase(it);
            --CachedTrafficMonitoredTransformCount;
        } else {
            ++it;
        }
    }
}

void TrafficLaneManager::ClearMonitoredTransforms() {
    TrafficMonitoredTransforms.clear();
    CachedTrafficMonitoredTransformCount = 0;
}

// Needs an active map. Ids out of range throw from at() instead of reading past the lists.
TrafficLaneManager::Lane& TrafficLaneManager::GetLane(const JointLaneData& joint) {
    return ActiveMapTrafficData()->RoadData.at(std::size_t(joint.RoadID)).Lanes.at(std::size_t(joint.LaneID));
}

float TrafficLaneManager::laneLength(Lane& lane) {
    return lane.Bezier->GetLength(kLengthAccuracy);
}

void TrafficLaneManager::onFrame() {
    if (!isRunning()) return;
    // The ray budget is per frame and shared by the cars of all roads, so it is reset before the
    // first road is updated.
    RaycastsThisFrame = 0;
    MapTrafficData& map = *ActiveMapTrafficData();
    const float dt = time::delta();
    for (int road = 0; road < map.RoadCount; ++road) UpdateAIMovement(map.RoadData.at(std::size_t(road)), dt);
    for (CarData& car : CarObjects)
        if (car.CarHandler) car.CarHandler->UpdateHazardLights(dt);
}

// Moves the cars of one road. For each car the order is: distance band, blockage, alignment,
// progress, then the change of lane at the end.
void TrafficLaneManager::UpdateAIMovement(Road& CurRoad, float DeltaTime) {
    const float dt = DeltaTime;
    for (int laneIndex = 0; laneIndex < CurRoad.LaneCount; ++laneIndex) {
        Lane& lane = CurRoad.Lanes.at(std::size_t(laneIndex));
        if (lane.TotalActiveAIVehicles <= 0) continue;
        const float L = laneLength(lane);
        // Runs backwards because moveToJointLane erases the current record; the records still to
        // be visited keep their indices.
        for (int index = lane.TotalActiveAIVehicles - 1; index >= 0; --index) {
            AIVehicleLaneData& r = lane.ActiveAIVehicles.at(std::size_t(index));
            CarData& c = CarObjects.at(std::size_t(r.VehicleID));
            const auto pointOf = [&] { return lane.Bezier->GetPosition(r.VehicleProgress, r.CalculationMode < 3); };

            // A car knocked off its lane keeps its record, frozen at the place where it left. The
            // band is measured from that place, not from the body, and only band 3 puts the car
            // back on the lane, when the jump is far from the watched objects.
            if (!c.IsOnRoad) {
                if (r.TimeUntilNextDistanceCheck > 0) {
                    r.TimeUntilNextDistanceCheck -= dt;
                    continue;
                }
                const float wait = UpdateAICalculationMode(r, lane, pointOf());
                if (r.CalculationMode == 3) {
                    c.IsOnRoad = true;
                    c.IsAllowedOffRoadMovement = false;
                    if (c.CarHandler) c.CarHandler->SetHazardLights(false);
                    setBodyMode(c, true, false);
                } else {
                    r.TimeUntilNextDistanceCheck = wait;
                }
                continue;
            }

            c.Speed = r.VehicleSpeed;
            Vec3 P{};
            // The curve is evaluated only when needed. In mode 3 between checks P stays zero,
            // which does no harm because AlignToRoad is not called for that mode below.
            const bool checkDue = r.TimeUntilNextDistanceCheck <= 0;
            if (r.CalculationMode < 3 || checkDue) P = pointOf();
            if (checkDue) r.TimeUntilNextDistanceCheck = UpdateAICalculationMode(r, lane, P);

            // The timer is set above zero only for waiting cars, so a moving car looks ahead every
            // frame.
            if (r.TimeUntilNextProgressCheck <= 0) {
                const BlockageType R = IsVehicleInProgress(lane, r.VehicleProgress, r.CalculationMode, 1);
                if (R == BlockageType::None && r.VehicleProgress < 1) {
                    // Climbs by one a second, so a stopped car is back at 0.2 after about a fifth
                    // of a second. A car still above that keeps its speed.
                    if (r.VehicleSpeed < kCreepSpeed) r.VehicleSpeed += dt;
                } else {
                    // The horn sounds only for the player, from nearby cars, and then rests for a
                    // random time so that a queue does not hoot in unison.
                    if (r.CalculationMode <= 1 && R == BlockageType::Player && r.TimeUntilHornCanBeUsedAgain <= 0) {
                        r.TimeUntilHornCanBeUsedAgain = rng().range(1, 5);
                        if (c.HornAudio) {
                            c.HornAudio->pitch = rng().range(0.9f, 1.1f);
                            c.HornAudio->play();
                        }
                    }
                    // A car waiting at the end of its lane looks ahead less often the farther away
                    // it is.
                    if (r.VehicleProgress >= 1 && r.VehicleSpeed <= 0) {
                        constexpr float kRetry[] = {0.1f, 0.25f, 0.5f, 1.5f};
                        if (r.CalculationMode < 4) r.TimeUntilNextProgressCheck = kRetry[r.CalculationMode];
                    } else if (r.VehicleProgress < 1) {
                        r.VehicleSpeed = 0;
                    }
                }
                r.LastBlockageReason = R;
            }

            if (r.CalculationMode <= 2 && r.VehicleSpeed > 0) AlignToRoad(c, lane, r, P, dt, false);
            // Speed in metres is divided by the lane length to give a share of the lane: speed 1
            // on a 150 m lane over 0.02 s adds 1 / 150 * 0.02 * 15 = 0.002, or 0.3 m.
            r.VehicleProgress += r.VehicleSpeed / L * dt * kLaneSpeedScale;

            // Does not depend on the progress timer, so a car held at the end tries its joint
            // lanes again on each frame.
            if (r.VehicleProgress >= 1) {
                r.VehicleProgress = 1;
                if (lane.JointLaneCount < 1) {
                    // A dead end: it waits there until the traffic is cleared away.
                    r.VehicleSpeed = 0;
                    r.TimeUntilNextProgressCheck = 10;
                } else {
                    bool refused = false;
                    // The next lane is drawn at random afterwards, so all joint lanes must be free
                    // to join; a single refusal holds the car.
                    for (const JointLaneData& joint : lane.JointLanes) {
                        Lane& next = GetLane(joint);
                        if (CanJoinLane(next, r, DistanceBetweenVehicles / laneLength(next), true)) continue;
                        refused = true;
                        r.VehicleSpeed = 0;
                        if (r.CalculationMode == 3) r.TimeUntilNextProgressCheck = 1;
                        if (r.CalculationMode == 2) r.TimeUntilNextProgressCheck = 0.5f;
                        break;
                    }
                    if (!refused) {
                        moveToJointLane(lane, index);
                        // The record behind r has just been erased, so nothing below may touch it.
                        continue;
                    }
                }
            }
            r.TimeUntilNextProgressCheck -= dt;
            r.TimeUntilNextDistanceCheck -= dt;
            r.TimeUntilHornCanBeUsedAgain -= dt;
        }
    }
}

// Hands the car to a random joint lane with its speed kept and its progress back at 0. The old
// record is copied first, since erasing it would leave a reference dangling. Fields not named in
// the new record, timers and mode among them, start at their defaults.
void TrafficLaneManager::moveToJointLane(Lane& lane, int index) {
    const AIVehicleLaneData leaving = lane.ActiveAIVehicles.at(std::size_t(index));
    const int pick = rng().intBelow(0, std::min(lane.JointLaneCount, int(lane.JointLanes.size())));
    Lane& next = GetLane(lane.JointLanes.at(std::size_t(pick)));
    lane.ActiveAIVehicles.erase(lane.ActiveAIVehicles.begin() + index);
    --lane.TotalActiveAIVehicles;
    next.ActiveAIVehicles.push_back(
        {.VehicleID = leaving.VehicleID, .VehicleProgress = 0, .VehicleSpeed = leaving.VehicleSpeed});
    ++next.TotalActiveAIVehicles;
}

// Gravity is on exactly when the body is not kinematic. Interpolation is cleared because a knock
// may have switched it on. Cars without a body are left alone.
void TrafficLaneManager::setBodyMode(CarData& car, bool kinematic, bool collides) {
    RigidBody* body = car.VehicleRigidbody.get();
    if (!body) return;
    body->interpolate = false;
    body->setKinematic(kinematic);
    body->setUseGravity(!kinematic);
    body->setDetectCollisions(collides);
}

// Picks the band from the nearest monitored object, switches the body to suit it and returns the
// seconds until the next check. With nothing monitored the distance stays at its maximum and the
// car falls into band 3.
float TrafficLaneManager::UpdateAICalculationMode(AIVehicleLaneData& record, Lane& lane, Vec3 Position) {
    float nearest = std::numeric_limits<float>::max();
    for (const Ref<Object>& watched : TrafficMonitoredTransforms)
        if (watched)
            nearest = std::min(nearest, glm::dot(watched->position() - Position, watched->position() - Position));
    const float m = CachedGraphicsTier == 0 ? 0.333f : 1;
    // These limits are squared distances: 40000 is 200 m, 20000 about 141 m and 1000 about 32 m.
    // On the lowest tier the factor 0.333 shrinks them to about 115, 82 and 18 m.
    const int band = nearest >= 40000 * m ? 3 : nearest >= 20000 * m ? 2 : nearest >= 1000 * m ? 1 : 0;
    CarData& car = CarObjects.at(std::size_t(record.VehicleID));
    // Compared before the mode is overwritten, because body changes are made only on entering a
    // band. AlignToRoad reads the new mode, so a car coming from band 3 is aligned again.
    const bool entering = record.CalculationMode != band;
    record.CalculationMode = band;
    const bool onRoad = car.IsOnRoad;
    switch (band) {
        case 3:
            if (entering) {
                setBodyMode(car, true, false);
                // A far car is parked here rather than destroyed; PlaceBodies knows it by this
                // position when it comes back.
                if (car.VehicleObj) car.VehicleObj->setPosition(DespawnCarPosition);
            }
            return 0.5f;
        case 2:
            if (entering && onRoad) {
                setBodyMode(car, true, false);
                // A time of 1 makes the turn complete, and force casts a ray at once and takes its
                // height unblended, so a returning car appears already standing on the road.
                AlignToRoad(car, lane, record, Position, 1, true);
            } else if (entering) {
                setBodyMode(car, false, true);
            } else if (onRoad) {
                AlignToRoad(car, lane, record, Position, 1, false);
            }
            return onRoad ? 0.2f : 3;
        case 1:
            if (entering && onRoad) {
                setBodyMode(car, true, true);
                AlignToRoad(car, lane, record, Position, 1, true);
            } else if (entering) {
                setBodyMode(car, false, true);
            }
            return onRoad ? 0.05f : 3;
        default:
            if (entering && onRoad) {
                AlignToRoad(car, lane, record, Position, 1, true);
                setBodyMode(car, true, true);
            } else if (entering) {
                // A car that is off the lane stays under physics, with gravity and collisions, in
                // every band but 3.
                setBodyMode(car, false, true);
            }
            // The longest wait: a car that has come near keeps its full detail for up to 5 s, even
            // if the watched object has moved off.
            return 5;
    }
}

// Turns the car to the lane and the road surface at W, but does not move it: the position goes
// into LastTargetPosition for PlaceBodies. Expects VehicleObj to be set unless the mode is 3.
void TrafficLaneManager::AlignToRoad(CarData& car, Lane& lane, AIVehicleLaneData& record, Vec3 W, float dt,
                                     bool force) {
    if (record.CalculationMode >= 3) {
        car.LastTargetPosition = W;
        return;
    }
    Object& body = *car.VehicleObj;
    const float yawLane = yawOf(lane.Bezier->GetDirection(record.VehicleProgress) * kForward);
    const float yawCar = yawOf(body.forward());
    const float f = wrap180(yawLane - yawCar);
    // The share of the remaining angle turned now: at 0.02 s it is 0.2, so an error of 20 degrees
    // shrinks by 4. From 0.1 s up the whole turn is made.
    const float turn = clamp01(dt * 10);

    float y = W.y;
    Vec3 up = body.up();
    if (!NeverRaycast) {
        car.LastYBezierPos = W.y;
        bool cast = force;
        // Farther modes wait longer between rays. A hit resets the time to 0, so at a steady frame
        // rate mode 0 waits one frame in between, mode 1 two and mode 2 three.
        if (!force && !OnlyRaycastWhenActivated &&
            car.TimeSinceLastValidRaycast >= float(record.CalculationMode + 1) * dt) {
            // Within the budget any car that is due may cast. Beyond it near cars get up to twice
            // the budget, and the rest must be more than 6 frames overdue, so that none is starved
            // for good. The 5 applies only when the budget itself is 0.
            if (RaycastsThisFrame < MaxRaycastsPerFrame)
                cast = true;
            else if (record.CalculationMode == 0 && RaycastsThisFrame < 2 * MaxRaycastsPerFrame)
                cast = true;
            else
                cast = car.TimeSinceLastValidRaycast > (RaycastsThisFrame == 0 ? 5 : 6) * dt;
        }
        std::optional<RayHit> hit;
        if (cast) {
            ++RaycastsThisFrame;
            // Starts 10 m above the lane point and reaches 20 m below it, so the road may lie some
            // way off the curve's height.
            hit = physics::raycast(W + kUp * kRayLift, -kUp, kRayReach, RoadLayer, Triggers::Ignore);
        }
        const float blend = clamp01(dt * 30);
        if (hit) {
            up = hit->normal;
            // Height is blended to smooth out steps in the road: at 0.02 s the car covers 0.6 of
            // the difference, and from about 0.033 s all of it.
            y = force ? hit->point.y : car.LastYPoint + blend * (hit->point.y - car.LastYPoint);
            car.TimeSinceLastValidRaycast = 0;
            car.RaycastUpVector = hit->normal;
            car.LastYPoint = y;
            car.RaycastYPoint = hit->point.y;
        } else {
            // Reached without a ray and after a miss alike. The car goes on settling towards the
            // last height and normal found, and the growing time soon makes it due for another
            // ray.
            car.TimeSinceLastValidRaycast += dt;
            up = car.RaycastUpVector;
            y = car.LastYPoint + blend * (car.RaycastYPoint - car.LastYPoint);
            car.LastYPoint = y;
        }
    }
    // Stand it on the road's normal, then turn it part of the way round to the lane's heading.
    const Vec3 heading = euler(0, yawCar + turn * f, 0) * kForward;
    // Takes out the part of the heading that points along the normal, so the car lies flat on a
    // slope. If nothing is left, the plain heading is used.
    const Vec3 forward = normalized(heading - up * glm::dot(heading, up));
    body.setRotation(lookRotation(forward == Vec3{} ? heading : forward, up));
    if (record.CalculationMode == 0)
        for (const Ref<Object>& wheel : car.Wheels)
            if (wheel) wheel->rotateBy({dt * 360 * record.VehicleSpeed * 5, 0, 0});
    car.LastTargetPosition = {W.x, y, W.z};
}

void TrafficLaneManager::onStep() {
    PlaceBodies(time::step());
}

// Moves the bodies towards the targets that AlignToRoad left. It works on positions only and does
// not advance progress.
void TrafficLaneManager::PlaceBodies(float step) {
    if (!isRunning()) return;
    MapTrafficData& map = *ActiveMapTrafficData();
    for (int roadIndex = 0; roadIndex < map.RoadCount; ++roadIndex) {
        Road& road = map.RoadData.at(std::size_t(roadIndex));
        bool skipRoad = false;
        for (Lane& lane : road.Lanes) {
            for (const AIVehicleLaneData& record : lane.ActiveAIVehicles) {
                if (record.CalculationMode >= 3) {
                    // With this option one far car ends the work for its whole road, including
                    // lanes not yet visited, on the footing that a short road is far away as a
                    // whole.
                    if (ShortRoadOptimization) {
                        skipRoad = true;
                        break;
                    }
                    continue;
                }
                CarData& car = CarObjects.at(std::size_t(record.VehicleID));
                // Cars thrown off the lane belong to physics; placing them here would drag them
                // back.
                if (!car.IsOnRoad && !car.IsAllowedOffRoadMovement) continue;
                if (!car.VehicleObj) continue;
                Object& body = *car.VehicleObj;
                const Vec3 at = body.position();
                // A car still at the parking place is put straight on its target. Easing would
                // pull it across the map.
                if (glm::dot(at - DespawnCarPosition, at - DespawnCarPosition) < 1e-10f) {
                    body.setPosition(car.LastTargetPosition);
                    continue;
                }
                // Closes a fixed share of the gap per step: 0.012 * 15 = 0.18, or 0.375 with the
                // coarser step. The body therefore trails its target a little while moving.
                Vec3 next = lerp(at, car.LastTargetPosition, step * kLaneSpeedScale);
                if (car.IsAllowedOffRoadMovement || car.IsChangingLane) next += car.LaneChangePositionOffset;
                body.setPosition(next);
            }
            if (skipRoad) break;
        }
    }
}

// Reports the first car found strictly between the two limits, in list order. The strict lower
// limit keeps a car from blocking itself when its own progress is passed as MinProgress.
TrafficLaneManager::BlockageType TrafficLaneManager::GetTrafficBlockState(Lane& SelectedLane, float MinProgress,
                                                                          float MaxProgress) {
    for (const AIVehicleLaneData& record : SelectedLane.ActiveAIVehicles) {
        const float p = record.VehicleProgress;
        if (p <= MinProgress || p >= MaxProgress) continue;
        // A car knocked off the lane no longer holds up those behind it.
        if (!CarObjects.at(std::size_t(record.VehicleID)).IsOnRoad) continue;
        // A car that was stopped by the player passes that reason back, so the queue behind it
        // also counts as blocked by the player.
        return record.LastBlockageReason == BlockageType::Player ? BlockageType::Player : BlockageType::AI;
    }
    return BlockageType::None;
}

TrafficLaneManager::BlockageType TrafficLaneManager::IsVehicleInProgress(Lane& SelectedLane, float MinProgress,
                                                                         int CalculationMode,
                                                                         float DistanceMultiplier) {
    // The gap is turned into a share of the lane: a gap of 10 m on a 200 m lane looks 0.05 ahead.
    // The result may pass 1, which is the sign to look into the joint lanes.
    const float maxProgress = MinProgress + DistanceBetweenVehicles / laneLength(SelectedLane) * DistanceMultiplier;
    if (const BlockageType ahead = GetTrafficBlockState(SelectedLane, MinProgress, maxProgress);
        ahead != BlockageType::None)
        return ahead;
    // Cars in modes 2 and 3 heed only other cars on their own lane; the tests below cost too much
    // for distant traffic.
    if (CalculationMode > 1) return BlockageType::None;
    for (const Ref<Object>& watched : TrafficMonitoredTransforms) {
        if (maxProgress >= 1) {
            const int count = std::min(SelectedLane.JointLaneCount, int(SelectedLane.JointLanes.size()));
            for (int j = 0; j < count; ++j) {
                Lane& joint = GetLane(SelectedLane.JointLanes[std::size_t(j)]);
                // The lower limit of -1 takes in cars that have just joined at progress 0, which a
                // limit of 0 would miss.
                const BlockageType there = GetTrafficBlockState(joint, -1, DistanceBetweenVehicles / laneLength(joint));
                if (there != BlockageType::None) return there;
            }
        }
        // Mode 1 looks into joint lanes but leaves out the test against the watched object itself.
        if (CalculationMode == 1 || !watched) continue;
        const Vec3 T = watched->position();
        const LaneBezierHandler& curve = *SelectedLane.Bezier;
        const Vec3 A = curve.GetPosition(MinProgress, true), B = curve.GetPosition(maxProgress, true);
        const Vec3 forwardA = flatNormal(curve.GetDirection(MinProgress) * kForward);
        const Vec3 forwardB = flatNormal(curve.GetDirection(maxProgress) * kForward);
        // Keeps only objects that are ahead of the near point A and not yet past the far point B.
        if (glm::dot(forwardA, flatNormal(T - A)) < 0 || glm::dot(forwardB, flatNormal(T - B)) > 0) continue;
        // Tests whether the object lies within LaneWidth to either side of the point. Only the
        // signs of the dot products count, so the normalizing does not matter. It is tried at both
        // ends, since on a bend the object may line up with just one of them.
        const auto inside = [&](Vec3 at, Vec3 forward) {
            const Vec3 right{forward.z, 0, -forward.x};
            return glm::dot(flatNormal(T - (at - right * LaneWidth)), right) >= 0 &&
                   glm::dot(flatNormal(T - (at + right * LaneWidth)), right) <= 0;
        };
        if (inside(A, forwardA) || inside(B, forwardB)) return BlockageType::Player;
    }
    return BlockageType::None;
}

// Says whether a car may enter a lane. Without a road change it looks for a gap around the car's
// own progress; with one CarDistance is not used, and the answer depends on whether the road is
// part of an intersection.
bool TrafficLaneManager::CanJoinLane(Lane& NewLane, const AIVehicleLaneData& record, float CarDistance,
                                     bool IsRoadChange) {
    if (!IsRoadChange)
        return IsVehicleInProgress(NewLane, record.VehicleProgress - 2 * CarDistance, record.CalculationMode, 1) ==
               BlockageType::None;
    Road& road = ActiveMapTrafficData()->RoadData.at(std::size_t(NewLane.RoadID));
    if (road.RoadClosed) return false;
    // A negative IntersectionID marks an ordinary road. Mode 0 is passed whatever the car's own
    // mode, so the full test is made, watched objects included.
    if (road.IntersectionID < 0) {
        const BlockageType answer = IsVehicleInProgress(NewLane, 0, 0, 1);
        return answer == BlockageType::PlayerSiren || answer == BlockageType::None;
    }
    for (int i = 0; i < road.LaneCount; ++i) {
        const Lane& other = road.Lanes.at(std::size_t(i));
        if (other.TotalActiveAIVehicles <= 0) continue;
        // A waiting lane needs the other lanes of the intersection empty, apart from those marked
        // DontWaitForThisLane. Other lanes yield only to a busy waiting lane, and not even then if
        // they carry that mark. Cars may follow each other into the same lane.
        if (NewLane.WaitForClearIntersection) {
            if (&other != &NewLane && !other.DontWaitForThisLane) return false;
        } else if (!NewLane.DontWaitForThisLane && other.WaitForClearIntersection) {
            return false;
        }
    }
    return true;
}

// Only CanJoinLane reads the flag, so cars already on the road drive on and leave it normally.
void TrafficLaneManager::CloseRoad(int RoadID) {
    if (MapTrafficData* map = ActiveMapTrafficData()) map->RoadData.at(std::size_t(RoadID)).RoadClosed = true;
}

void TrafficLaneManager::CloseIntersection(int IntersectionID) {
    if (MapTrafficData* map = ActiveMapTrafficData())
        for (Road& road : map->RoadData)
            if (road.IntersectionID == IntersectionID) road.RoadClosed = true;
}

void TrafficLaneManager::ResetAllClosedRoads() {
    if (MapTrafficData* map = ActiveMapTrafficData())
        for (Road& road : map->RoadData) road.RoadClosed = false;
}

// Makes one attempt to add a car and may give up without one, so callers have to look at
// TotalAIVehicles. A negative road or lane means a random one; roads of intersections are refused.
void TrafficLaneManager::SpawnRandomTrafficVehicle(int ForceRoad, int ForceLane) {
    MapTrafficData* map = ActiveMapTrafficData();
    if (!map || map->RoadCount <= 0 || CarTemplates.empty()) return;
    const int roadIndex = ForceRoad >= 0 ? ForceRoad : rng().intBelow(0, map->RoadCount);
    Road& road = map->RoadData.at(std::size_t(roadIndex));
    if (road.IntersectionID >= 0 || road.LaneCount <= 0) return;
    const int laneIndex = ForceLane >= 0 ? ForceLane : rng().intBelow(0, road.LaneCount);
    Lane& lane = road.Lanes.at(std::size_t(laneIndex));
    const auto updateBudget = [this] {
        const float share = float(TotalAIVehicles) / 100.f * (CachedGraphicsTier == 0 ? 1.75f : 2.f);
        // Two rays a frame per hundred cars, or 1.75 on the lowest tier, rounded up: 120 cars give
        // 2.4 and so 3.
        MaxRaycastsPerFrame = int(std::ceil(share));
    };

    const float p = rng().value();
    // Starting one gap back with a multiplier of 2 covers one gap on either side of p.
    if (IsVehicleInProgress(lane, p - DistanceBetweenVehicles / laneLength(lane), 0, 2) != BlockageType::None) {
        updateBudget();
        return;
    }
    const Vec3 start = lane.Bezier->GetPosition(0, true);
    for (const Ref<Object>& watched : TrafficMonitoredTransforms)
        if (watched && distance(watched->position(), start) < kSpawnClearance) return;

    // The id is the index that the emplace_back below will fill, so nothing may be added to
    // CarObjects in between.
    lane.ActiveAIVehicles.push_back({.VehicleID = int(CarObjects.size()), .VehicleProgress = p, .VehicleSpeed = 1});
    ++lane.TotalActiveAIVehicles;
    ++TotalAIVehicles;

    // The object appears at the start of the lane although its record begins at p; later updates
    // bring it to its place.
    Object& carObject = instantiate(rng().pick(CarTemplates), start, lane.Bezier->GetDirection(0));
    CarData& car = CarObjects.emplace_back();
    car.VehicleObj = carObject;
    if (const auto* parts = carObject.get<VehicleRefData>()) {
        car.Wheels = parts->Wheels;
        car.HornAudio = parts->HornAudio;
        car.VehicleRigidbody = parts->Rigidbody;
        car.CarHandler = parts->CarHandlerScript;
    }
    car.LastYPoint = car.RaycastYPoint = start.y;
    if (car.VehicleRigidbody) car.VehicleRigidbody->setDetectCollisions(false);
    // parts is not null whenever CarHandler is set, as that came from the same component; the
    // order of the tests relies on it. Setup keeps the address of car, so the record must not move
    // while the handler lives.
    if (const auto* parts = carObject.get<VehicleRefData>();
        car.CarHandler && car.VehicleRigidbody && parts->HazardLightsOff && parts->HazardLightsOn)
        car.CarHandler->Setup(*car.VehicleRigidbody, car, *parts->HazardLightsOff, *parts->HazardLightsOn);
    UpdateAICalculationMode(lane.ActiveAIVehicles.back(), lane, start);
    updateBudget();
}

void TrafficLaneManager::DespawnAllTraffic() {
    if (!CarObjects.empty() && ActiveMapTrafficData()) startRoutine(DoDespawnAllTraffic());
}

Routine TrafficLaneManager::DoDespawnAllTraffic() {
    TotalAIVehicles = 0;
    for (std::size_t i = 0; i < CarObjects.size(); ++i) {
        if (CarObjects[i].VehicleObj) destroy(*CarObjects[i].VehicleObj);
        // Spreads the destruction over frames, pausing after cars 0, 20, 40 and so on.
        if (i % kAttemptsPerFrame == 0) co_await nextFrame();
    }
    // The cars and the lanes' records are cleared without a pause between them, so no frame sees a
    // record whose VehicleID points past the list.
    CarObjects.clear();
    if (MapTrafficData* map = ActiveMapTrafficData())
        for (Road& road : map->RoadData)
            for (Lane& lane : road.Lanes) {
                lane.ActiveAIVehicles.clear();
                lane.TotalActiveAIVehicles = lane.TotalInactiveAIVehicles = 0;
            }
}

void TrafficLaneManager::CreateSparkPool() {
    SparkPool.clear();
    if (!HitParticle) return;
    for (int i = 0; i < kSparkCount; ++i) {
        Object& spark = instantiate(HitParticle, Vec3{}, Quat{});
        SparkData data{.Obj = spark, .Particle = spark.getInChildren<ParticleSystem>()};
        // Stopped at once, or the new effects could play at the origin before any hit.
        for (const Ref<ParticleSystem>& system : spark.getAllInChildren<ParticleSystem>()) system->stop();
        SparkPool.push_back(data);
    }
}

// Uses the pool as a ring, so a sixth spark takes over the oldest of the five. The remainder keeps
// the index valid should the pool be shorter.
void TrafficLaneManager::ActivateSparkAt(Vec3 InPos) {
    if (SparkPool.empty()) return;
    SparkData& spark = SparkPool.at(std::size_t(SparkID) % SparkPool.size());
    if (spark.Obj) {
        spark.Obj->setPosition(InPos);
        for (const Ref<ParticleSystem>& system : spark.Obj->getAllInChildren<ParticleSystem>()) system->play();
    }
    SparkID = SparkID >= kSparkCount - 1 ? 0 : SparkID + 1;
}

void GameManager::onWake() {
    if (!Instance) Instance = this;
}

void GameManager::onStart() {
    if (SelectedMapId < 0 || SelectedMapId >= int(Maps.size())) {
        log::error("Invalid selected map id! {} is out of the range of total maps!", SelectedMapId);
        return;
    }
    TrafficLaneManager* traffic = TrafficLaneManager::Instance.get();
    if (!traffic) return;
    if (Maps[std::size_t(SelectedMapId)].Object) Maps[std::size_t(SelectedMapId)].Object->show();
    // Must come before the spawning, which measures its clearance from the monitored objects.
    if (PlayerTransform) traffic->AddMonitoredTransform(*PlayerTransform);
    traffic->SetActiveMap(SelectedMapId);
    startRoutine(SpawnTrafficVehicles(SelectedMapId));
}

// Keeps trying until the quota is met, since an attempt can fail on a crowded lane or too near the
// player. There is no limit on attempts, only a pause after every 20, and it does not top up the
// traffic once it has ended.
Routine GameManager::SpawnTrafficVehicles(int MapId) {
    const int quota = Maps.at(std::size_t(MapId)).TotalTrafficVehicles;
    for (int attempt = 0;; ++attempt) {
        // Fetched anew each time round, because the manager may have gone during the pause.
        TrafficLaneManager* traffic = TrafficLaneManager::Instance.get();
        if (!traffic || traffic->TotalAIVehicles >= quota) co_return;
        traffic->SpawnRandomTrafficVehicle(-1, -1);
        if (attempt > 0 && attempt % kAttemptsPerFrame == 0) co_await nextFrame();
    }
}

}  // namespace umber
