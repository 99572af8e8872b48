#pragma once

#include <optional>

#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourPathCorridor.h>

#include "engine/nav/nav.h"

// For the navigation module's own sources.
namespace umber::nav {

/// A point on the mesh, with the polygon that holds it.
struct Spot {
    dtPolyRef polygon = 0;
    Vec3 position;
};

/// Searches over one mesh.
class Finder {
public:
    static constexpr int kMaxPolygons = 1024;

    explicit Finder(std::shared_ptr<const NavMesh> mesh);

    const NavMesh& mesh() const { return *mesh_; }
    dtNavMeshQuery& query() { return query_; }

    std::optional<Spot> nearest(Vec3 position, float radius, AreaMask areas) const;
    /// The polygons between two spots; good until the next search.
    std::span<const dtPolyRef> search(const Spot& from, const Spot& to, AreaMask areas);
    /// The corners of the shortest way through a row of polygons; good until the next call.
    std::span<const Vec3> straighten(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons);
    /// How many polygons the searches have opened since this was last reset.
    int effort = 0;

private:
    std::shared_ptr<const NavMesh> mesh_;
    dtNavMeshQuery query_;
    std::array<dtPolyRef, kMaxPolygons> polygons_;
    std::array<Vec3, 256> corners_;
};

/// One agent's place on the mesh and the way ahead of it.
class Route {
public:
    Route();

    bool isPlaced() const { return finder_ != nullptr; }
    bool hasPath() const { return hasPath_; }
    Vec3 position() const;
    Vec3 nextCorner() const { return corner_; }
    float remainingDistance() const;

    void place(Finder& finder, const Spot& spot);
    void leaveMesh();
    void dropPath();
    PathStatus plan(const Spot& goal, AreaMask areas);
    /// Bends the end of the path to a goal that has moved a little, without a search. False if that will not do.
    bool followGoal(const Spot& goal, AreaMask areas);
    /// Goes as far towards `target` as the walls allow.
    void moveTo(Vec3 target, AreaMask areas);

private:
    Vec3 end() const;
    void findCorner(const dtQueryFilter& filter);
    /// Whether the straight way from here to `to` stays on the mesh.
    bool isOpen(Vec3 to, const dtQueryFilter& filter) const;

    Finder* finder_ = nullptr;
    dtPathCorridor corridor_;
    bool hasPath_ = false;
    Vec3 plannedGoal_, corner_;
    Vec3 straightenedAt_;
    mutable std::optional<float> beyondCorner_;  ///< Metres from the next corner to the end.
};

}  // namespace umber::nav
