#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/solid.h"

class dtNavMesh;

namespace umber {

/// One bit for each navigation area.
using AreaMask = std::uint16_t;
inline constexpr AreaMask kAllAreas = 0xffff;

/// An upright prism that gives the ground inside it an area.
struct NavVolume {
    /// Ground that no volume covers; its mask is 1.
    static constexpr std::string_view kPlain = "Walkable";
    /// Cut out of the mesh, with room for an agent's radius round it.
    static constexpr std::string_view kBlocked = "Blocked";

    std::string area;
    std::vector<Vec3> outline;  ///< Corners of a convex polygon; their heights are not used.
    float bottom = -1000;       ///< Metres.
    float top = 1000;           ///< Metres.

    /// A box that may be turned about the vertical.
    static NavVolume box(std::string_view area, Vec3 center, Vec3 size, float yaw = 0);
};

/// Everything that a navigation mesh is baked from.
struct NavSource {
    /// The inside of a box or a round shape is never walkable. A closed mesh is hollow: cover it with a blocked volume.
    std::vector<Solid> solids;
    /// Where they overlap the later one holds, except that blocked ground stays blocked.
    std::vector<NavVolume> volumes;
    /// Only this region is baked; when it is empty, all the solids are.
    Bounds region;

    float agentRadius = 0.4f;  ///< Metres kept from walls.
    float agentHeight = 1.8f;  ///< Metres of headroom needed.
    float maxClimb = 0.45f;    ///< Metres of the highest step.
    float maxSlope = 45;       ///< Degrees.
    float cellSize = 0.4f;     ///< Metres. The time taken grows with its inverse square.
    float cellHeight = 0.15f;  ///< Metres.
};

/// Where agents can walk. Plain data that never changes; a NavSurface puts it to use.
class NavMesh {
public:
    /// Bakes the tiles on several threads. Can be called from any thread, and always gives the same mesh.
    static std::shared_ptr<const NavMesh> bake(const NavSource& source);

    explicit NavMesh(std::vector<std::string> areas);
    ~NavMesh();

    /// 0 for a name that no volume had.
    AreaMask areaMask(std::string_view name) const;
    /// The box around all its vertices.
    const Bounds& bounds() const { return bounds_; }
    /// The walkable ground of the given areas.
    std::vector<Triangle> triangles(AreaMask areas = kAllAreas) const;
    const dtNavMesh& tiles() const { return *tiles_; }

private:
    std::vector<std::string> areas_;
    std::unique_ptr<dtNavMesh> tiles_;
    Bounds bounds_;
};

}  // namespace umber
