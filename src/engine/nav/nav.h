#pragma once

#include <optional>
#include <vector>

#include "engine/nav/nav_mesh.h"
#include "engine/scene/component.h"

namespace umber {

enum class PathStatus {
    Complete,
    Partial,  ///< The goal cannot be reached; the path ends as near to it as it can.
    Invalid,
};

struct NavPath {
    std::vector<Vec3> corners;  ///< From the start to the end, both included.
    PathStatus status = PathStatus::Invalid;
};

/// Puts a navigation mesh to use, in world space. Of several that are enabled, the latest counts.
class NavSurface final : public Component {
public:
    explicit NavSurface(std::shared_ptr<const NavMesh> mesh) : Component(priority::kEngine), mesh_(std::move(mesh)) {}

    const std::shared_ptr<const NavMesh>& mesh() const { return mesh_; }

private:
    void onEnable() override;
    void onDisable() override;

    std::shared_ptr<const NavMesh> mesh_;
};

/// Something that moves about and that agents walk round. Lasting obstacles belong in the baked mesh.
class NavObstacle final : public Component {
public:
    float radius = 0.4f;  ///< Metres.

    NavObstacle() : Component(priority::kEngine) {}

private:
    void onEnable() override;
    void onDisable() override;
};

namespace nav {

/// The mesh in use, or null.
const NavMesh* mesh();
/// 0 when the mesh in use has no such area.
AreaMask areaMask(std::string_view name);
/// The nearest point of the given areas within `radius` metres.
std::optional<Vec3> sample(Vec3 position, float radius, AreaMask areas = kAllAreas);
/// Fills `path` anew, keeping its memory. False when either end is far from the given areas.
bool findPath(Vec3 from, Vec3 to, AreaMask areas, NavPath& path);

}  // namespace nav

}  // namespace umber
