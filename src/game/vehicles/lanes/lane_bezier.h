#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace umber {

/// Quadratic and cubic Bézier curves. Points clamp t to 0..1, and so does the cubic derivative.
namespace Bezier {
Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t);
Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t);
Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
/// Sums the chords between `accuracy` samples at t = i / accuracy, so the last stretch before the end is left out.
float GetLength(Vec3 p0, Vec3 p1, Vec3 p2, int accuracy);
float GetLength(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int accuracy);
}  // namespace Bezier

/// The curve of one traffic lane, on the lane's start object: straight, or pulled by one or two control points.
class LaneBezierHandler : public Component {
public:
    Ref<Object> EndPoint;
    bool IsStartPoint = true;
    std::vector<Ref<Object>> BezierPoints;  ///< Up to two are used.
    std::vector<Ref<Object>> JointLanes;    ///< The lanes that go on from this one's end.
    bool IsIntersection = false, WaitForClearIntersection = false, DontWaitForThisLane = false;
    float CachedLength = 0;
    std::array<Vec3, 4> CachedPoints{};
    std::array<Quat, 6> CachedDir{};  ///< Headings at t = 0, 0.2 ... 1, worked out when the lane is laid.

    Vec3 GetPoint(int i) const { return CachedPoints.at(std::size_t(i)); }
    void SetPoint(int i, Vec3 NewPos);
    void UpdateCachedPoints();
    Vec3 GetPosition(float t, bool UseBezierCurve) const;
    /// Worked out once, then kept whatever the accuracy asked for later.
    float GetLength(int Accuracy);
    Vec3 GetVelocity(float t) const;
    Quat GetDirection(float t) const;
    /// The headings for `CachedDir`, from the curve as it stands; for laying lanes out.
    void CacheDirections();

    // Tools for laying lanes out.
    void AddBezierPoint();
    void RemoveBezierPoint(int PointID);
    void SwapStartAndEndPositions();
    void SnapPointsToRoadSurface();

private:
    void onWake() override;

    int controlCount() const { return int(std::min<std::size_t>(BezierPoints.size(), 2)); }
};

/// A chain of cubic segments, three points to a segment, sharing their ends.
class BezierCurve : public Component {
public:
    std::vector<Vec3> Points;
    bool ScriptDisabled = false, IsPlayerPath = false;

    Vec3 GetPointPos(int i) const { return Points.at(std::size_t(i)); }
    bool IsTeleportPoint(int StartingPoint) const;
    Vec3 GetPoint(float t, int StartingPoint, bool InWorldSpace) const;
    float GetLength(int StartingPoint, int Accuracy) const;
    Vec3 GetVelocity(float t, int StartingPoint) const;
    Quat GetDirection(float t, int StartingPoint) const;

private:
    bool hasSegment(int StartingPoint) const;
};

}  // namespace umber
