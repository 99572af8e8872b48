#pragma once

#include <vector>

#include "content/kit/mesh_builder.h"
#include "engine/physics/solid.h"
#include "engine/render/material.h"
#include "game/player/camera/crown.h"

namespace umber {
class Object;
}

namespace umber::content {

/// What a piece of scenery is to the game; it decides the collider's tag and layer.
enum class SolidKind {
    Street,    ///< Tagged "street".
    Ground,    ///< Tagged "ground".
    Stone,     ///< Tagged "Stone".
    Building,  ///< Tagged "building"; the rope can reach it.
    Fixture,   ///< Furniture, trees and fences.
    Boundary,  ///< The unseen wall round a map.
};

struct PropSolid {
    Solid shape;  ///< A box, an upright capsule or a collision mesh.
    SolidKind kind = SolidKind::Fixture;
};

/// A piece of scenery as plain data, from a bollard to a tower. It stands on its origin and faces +Z.
struct Prop {
    MeshPtr body;     ///< Drawn at any distance.
    MeshPtr detail;   ///< Added close by.
    MeshPtr standIn;  ///< Takes the detail's place farther off.
    std::vector<PropSolid> solids;
    std::vector<Crown> crowns;  ///< Of its trees.
};

struct Placement {
    Vec3 position;
    float yaw = 0;  ///< Degrees.
    float scale = 1;
    Color tint = kWhite;
};

class PropBuilder {
public:
    MeshBuilder body, detail, standIn;

    /// An unseen box that stands on `base`.
    PropBuilder& solid(Vec3 base, Vec3 size, SolidKind kind = SolidKind::Fixture, float yaw = 0);
    /// An unseen round post on `base`.
    PropBuilder& post(Vec3 base, float radius, float height);
    /// An unseen slab whose top runs from `foot` to `head`.
    PropBuilder& slope(Vec3 foot, Vec3 head, float width, SolidKind kind = SolidKind::Ground);
    /// A box of the body that is solid too.
    PropBuilder& solidBlock(Color color, Vec3 base, Vec3 size, SolidKind kind = SolidKind::Fixture);
    /// The leaves of a tree, which the camera keeps out of.
    PropBuilder& crown(Vec3 center, float across, float tall);
    PropBuilder& put(const Prop& prop, const Placement& where);

    Prop build();

private:
    std::vector<PropSolid> solids_;
    std::vector<Crown> crowns_;
};

/// Makes a child of `parent` that shows the prop close up and has its colliders.
/// A prop with pictures on it needs `sceneryMaterial()` or its map's material; any other is fine with the default.
Object& addProp(Object& parent, std::string_view name, const Prop& prop, MaterialPtr material = nullptr);
/// Gives `parent` children that hold the colliders, with their tags and layers.
void addSolids(Object& parent, const std::vector<PropSolid>& solids);

}  // namespace umber::content
