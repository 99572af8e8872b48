/*
 * Evaluates quadratic and cubic Bezier curves and uses them for lanes and for chains of segments.
 * A LaneBezierHandler reads its curve from CachedPoints, so UpdateCachedPoints must run after
 * points are moved directly and before positions, lengths or velocities are asked for.
 * CacheDirections then samples the velocity into a table, and GetDirection looks headings up
 * there. A BezierCurve reads its list of points directly and checks the segment number before
 * evaluating.
 */
#include "game/vehicles/lanes/lane_bezier.h"

#include <cfenv>
#include <cmath>

#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "game/core/layers.h"

namespace umber {

namespace Bezier {

Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    // Clamped, so a t outside 0 to 1 stays at an end instead of running on past the curve. At 0.5
    // the three weights are 0.25, 0.5 and 0.25.
    t = clamp01(t);
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    // Change of position per unit of t, not a unit vector: at t = 0 it is twice the way from p0 to
    // p1.
    return 2 * (1 - t) * (p1 - p0) + 2 * t * (p2 - p1);
}

Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = clamp01(t);
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = clamp01(t);
    const float u = 1 - t;
    // At t = 0 only the first term is left, so a control point lying on p0 gives zero velocity
    // there and with it no heading.
    return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

namespace {

template <class F>
float chordLength(int accuracy, F&& point) {
    // Adds up straight chords between samples, so a bent curve measures shorter than it is and
    // more samples narrow the gap. An accuracy of 1 or less is logged and gives 0.
    if (accuracy <= 1) {
        log::error("GetLength accuracy must be higher than 1!");
        return 0;
    }
    float length = 0;
    Vec3 last = point(0.f);
    for (int i = 1; i < accuracy; ++i) {
        const Vec3 next = point(float(i) / float(accuracy));
        length += distance(last, next);
        last = next;
    }
    return length;
}

}  // namespace

float GetLength(Vec3 p0, Vec3 p1, Vec3 p2, int accuracy) {
    return chordLength(accuracy, [&](float t) { return GetPoint(p0, p1, p2, t); });
}

float GetLength(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int accuracy) {
    return chordLength(accuracy, [&](float t) { return GetPoint(p0, p1, p2, p3, t); });
}

}  // namespace Bezier

void LaneBezierHandler::onWake() {
    if (IsStartPoint && EndPoint) UpdateCachedPoints();
}

void LaneBezierHandler::UpdateCachedPoints() {
    // An end point, or a start without an end, leaves the cache untouched.
    if (!IsStartPoint || !EndPoint) return;
    CachedPoints[0] = position();
    // A slot without a control point is filled with zero; the readers go by controlCount() to
    // decide whether the slot takes part.
    CachedPoints[1] = controlCount() > 0 && BezierPoints[0] ? BezierPoints[0]->position() : Vec3{};
    CachedPoints[2] = controlCount() > 1 && BezierPoints[1] ? BezierPoints[1]->position() : Vec3{};
    CachedPoints[3] = EndPoint->position();
}

void LaneBezierHandler::SetPoint(int i, Vec3 NewPos) {
    if (i == 0)
        object().setPosition(NewPos);
    else if (i == 1 && controlCount() > 0)
        BezierPoints[0]->setPosition(NewPos);
    else if (i == 2 && controlCount() > 1)
        BezierPoints[1]->setPosition(NewPos);
    else if (i == 3 && EndPoint)
        EndPoint->setPosition(NewPos);
    // Rereads all four places, so points parented to the start that moved along with it are picked
    // up too. An index that matches nothing moves nothing but still refreshes.
    UpdateCachedPoints();
}

Vec3 LaneBezierHandler::GetPosition(float t, bool UseBezierCurve) const {
    const auto& [p0, p1, p2, p3] = CachedPoints;
    // The ends are returned exactly, free of rounding, whatever the shape of the lane.
    if (t == 0) return p0;
    if (t == 1) return p3;
    if (UseBezierCurve && controlCount() >= 2) return Bezier::GetPoint(p0, p1, p2, p3, t);
    // With one control point the end still sits in the last slot, so p2 is passed over.
    if (UseBezierCurve && controlCount() == 1) return Bezier::GetPoint(p0, p1, p3, t);
    return p0 + (p3 - p0) * t;
}

float LaneBezierHandler::GetLength(int Accuracy) {
    // The first positive result is kept, and the Accuracy of later calls has no effect on it.
    if (CachedLength > 0) return CachedLength;
    const auto& [p0, p1, p2, p3] = CachedPoints;
    if (controlCount() >= 2)
        CachedLength = Bezier::GetLength(p0, p1, p2, p3, Accuracy);
    else if (controlCount() == 1)
        CachedLength = Bezier::GetLength(p0, p1, p3, Accuracy);
    else
        CachedLength = distance(p0, p3);
    return CachedLength;
}

Vec3 LaneBezierHandler::GetVelocity(float t) const {
    const auto& [p0, p1, p2, p3] = CachedPoints;
    if (controlCount() >= 2) return Bezier::GetFirstDerivative(p0, p1, p2, p3, t);
    if (controlCount() == 1) return Bezier::GetFirstDerivative(p0, p1, p3, t);
    return p3 - p0;
}

// Looks up the nearest of six headings kept at steps of 0.2, so CacheDirections must have run. For
// t = 0.33, 1.65 rounds to 2, the heading at 0.4.
Quat LaneBezierHandler::GetDirection(float t) const {
    // Halves go to the even neighbour, so 0.5 uses the heading kept for 0.4.
    const int k = int(std::nearbyint(clamp01(t) * 5));
    return CachedDir[std::size_t(std::clamp(k, 0, 5))];
}

void LaneBezierHandler::CacheDirections() {
    for (int k = 0; k < 6; ++k) {
        const Vec3 velocity = GetVelocity(float(k) / 5);
        CachedDir[std::size_t(k)] = lookRotation(velocity);
    }
}

void LaneBezierHandler::AddBezierPoint() {
    const int index = int(BezierPoints.size());
    Object& point = object().addChild(fmt::format("Bezier {}", index + 1));
    // The first point lands at 0.333 of the present curve and the second at 0.666, so a straight
    // lane stays straight when its first point is added. The cache is not refreshed here.
    point.setPosition(GetPosition(float(index + 1) * 0.333f, true));
    BezierPoints.emplace_back(point);
}

void LaneBezierHandler::RemoveBezierPoint(int PointID) {
    if (PointID < 0 || PointID >= int(BezierPoints.size())) return;
    if (BezierPoints[std::size_t(PointID)]) destroyNow(*BezierPoints[std::size_t(PointID)]);
    // Later points move down one place, so after removing 0 the former point 1 answers to 0.
    BezierPoints.erase(BezierPoints.begin() + PointID);
}

void LaneBezierHandler::SwapStartAndEndPositions() {
    if (!EndPoint) return;
    // Detached first, because moving the start would carry its children along and spoil the
    // positions being exchanged.
    EndPoint->setParent(nullptr);
    for (const Ref<Object>& point : BezierPoints)
        if (point) point->setParent(nullptr);
    // Saved before the start is moved, since the next line overwrites it.
    const Vec3 start = position();
    object().setPosition(EndPoint->position());
    EndPoint->setPosition(start);
    EndPoint->setParent(&object());
    for (const Ref<Object>& point : BezierPoints)
        if (point) point->setParent(&object());
}

void LaneBezierHandler::SnapPointsToRoadSurface() {
    // The start is snapped first: points parented to it move with it and are then snapped from
    // where that leaves them.
    std::vector<Object*> points{&object()};
    if (EndPoint) points.push_back(EndPoint.get());
    if (BezierPoints.size() >= 2 && BezierPoints[1]) points.push_back(BezierPoints[1].get());
    if (!BezierPoints.empty() && BezierPoints[0]) points.push_back(BezierPoints[0].get());
    for (Object* point : points) {
        // Starting 10 units up also finds a road lying a little above the point; the ray reaches
        // 990 units below it.
        const auto hit =
            physics::raycast(point->position() + kUp * 10.f, -kUp, 1000, layers::kScenery, Triggers::Ignore);
        if (hit) {
            point->setPosition(hit->point);
            log::debug("{} snapped to road surface!", point->name());
        } else {
            log::debug("Could not find any valid surfaces below {} to snap to!", point->name());
        }
    }
}

bool BezierCurve::hasSegment(int StartingPoint) const {
    // Neighbouring segments share an end point, so segment s uses points 3s to 3s + 3: 7 points
    // hold segments 0 and 1.
    if (StartingPoint >= 0 && 3 * StartingPoint + 3 < int(Points.size())) return true;
    log::error("Invalid wanted point, there isn't enough points available!");
    return false;
}

// A segment after the first whose two inner points are both practically zero counts as a teleport.
// The test is on squared length, so the limit is a length of 0.00001.
bool BezierCurve::IsTeleportPoint(int StartingPoint) const {
    if (StartingPoint < 1 || 3 * StartingPoint + 2 >= int(Points.size())) return false;
    const auto isZero = [](Vec3 v) { return glm::dot(v, v) < 1e-10f; };
    return isZero(Points[std::size_t(3 * StartingPoint + 1)]) && isZero(Points[std::size_t(3 * StartingPoint + 2)]);
}

Vec3 BezierCurve::GetPoint(float t, int StartingPoint, bool InWorldSpace) const {
    if (!hasSegment(StartingPoint)) return {};
    const std::size_t s = std::size_t(3 * StartingPoint);
    const Vec3 point = Bezier::GetPoint(Points[s], Points[s + 1], Points[s + 2], Points[s + 3], t);
    // Points are offsets from the object's position; its rotation and scale are not applied.
    return InWorldSpace ? point + position() : point;
}

float BezierCurve::GetLength(int StartingPoint, int Accuracy) const {
    if (!hasSegment(StartingPoint)) return 0;
    const std::size_t s = std::size_t(3 * StartingPoint);
    return Bezier::GetLength(Points[s], Points[s + 1], Points[s + 2], Points[s + 3], Accuracy);
}

Vec3 BezierCurve::GetVelocity(float t, int StartingPoint) const {
    if (!hasSegment(StartingPoint)) return {};
    const std::size_t s = std::size_t(3 * StartingPoint);
    return Bezier::GetFirstDerivative(Points[s], Points[s + 1], Points[s + 2], Points[s + 3], t);
}

Quat BezierCurve::GetDirection(float t, int StartingPoint) const {
    const Vec3 velocity = normalized(GetVelocity(t, StartingPoint));
    // Zero velocity, which GetVelocity also returns for an invalid segment, has no heading and
    // gives the identity rotation.
    return velocity == Vec3{} ? Quat{} : lookRotation(velocity);
}

}  // namespace umber
