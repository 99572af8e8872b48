/*
 * Collects the meshes, solids and crowns of a prop, and turns finished props into scene objects.
 * PropBuilder methods append and return the builder, `put` merges a finished prop into another,
 * and `build` hands over the result. addProp then makes one object with the renderers and lets
 * addSolids hang a child under it for each solid, with the tag and layer that its SolidKind
 * selects.
 */
#include "content/models/props/prop.h"

#include <utility>

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/core/layers.h"

namespace umber::content {
namespace {

// Rows of kRoles are picked by the number of the SolidKind, so both must keep the same order.
struct SolidRole {
    const char* name;
    std::string_view tag;
    int layer;
};

/// By SolidKind.
constexpr SolidRole kRoles[] = {
    {"Street", "street", layers::kDefault},    {"Ground", "ground", layers::kDefault},
    {"Stone", "Stone", layers::kDefault},      {"Building", "building", layers::kBuilding},
    {"Fixture", "Untagged", layers::kFixture}, {"Boundary", "Untagged", layers::kBoundary},
};

// A surface wins over a radius, and a box is what remains. `core` holds half sizes for a box; for
// a capsule, core.y is half the length between the cap centres, hence the added radius.
void addCollider(Object& object, const Solid& shape) {
    if (shape.surface)
        object.add<MeshCollider>(std::static_pointer_cast<const CollisionMesh>(shape.surface));
    else if (shape.radius > 0)
        object.add<CapsuleCollider>(shape.radius, 2 * (shape.core.y + shape.radius));
    else
        object.add<BoxCollider>(shape.core * 2.f);
}

}  // namespace

PropBuilder& PropBuilder::solid(Vec3 base, Vec3 size, SolidKind kind, float yaw) {
    solids_.push_back({Solid::box({base + kUp * size.y / 2.f, euler(0, yaw, 0)}, size), kind});
    return *this;
}

// The capsule runs from `radius` below the base up to `height`: radius 0.25 and height 4 give a
// centre at 1.875 and a length of 4.25, so from -0.25 to 4.
PropBuilder& PropBuilder::post(Vec3 base, float radius, float height) {
    // The lower cap is sunk, or wheels would climb it.
    solids_.push_back({Solid::capsule({base + kUp * (height - radius) / 2.f}, radius, height + radius)});
    return *this;
}

PropBuilder& PropBuilder::slope(Vec3 foot, Vec3 head, float width, SolidKind kind) {
    constexpr float kThickness = 1;
    const Quat rotation = lookRotation(head - foot);
    // Moves the centre half a thickness down along the slab's own up, so that the top face, not
    // the middle, passes through both ends. They must differ, or there is no direction to look
    // along.
    const Vec3 center = (foot + head - rotation * kUp * kThickness) / 2.f;
    solids_.push_back({Solid::box({center, rotation}, {width, kThickness, distance(foot, head)}), kind});
    return *this;
}

PropBuilder& PropBuilder::solidBlock(Color color, Vec3 base, Vec3 size, SolidKind kind) {
    body.color(color).block(base, size);
    return solid(base, size, kind);
}

PropBuilder& PropBuilder::crown(Vec3 center, float across, float tall) {
    crowns_.push_back({center, across, tall});
    return *this;
}

// Needs all three meshes to be set, even if they are empty, since each is dereferenced. Pose
// carries no scale, so positions are scaled before they are transformed.
PropBuilder& PropBuilder::put(const Prop& prop, const Placement& where) {
    const Pose pose{where.position, euler(0, where.yaw, 0)};
    const auto copy = [&](MeshBuilder& into, const Mesh& mesh) {
        if (mesh.triangleCount() == 0) return;
        const auto placed = into.at(composeMatrix(pose.position, pose.rotation, Vec3(where.scale)));
        into.add(mesh, where.tint);
    };
    copy(body, *prop.body);
    copy(detail, *prop.detail);
    copy(standIn, *prop.standIn);
    for (PropSolid part : prop.solids) {
        Solid& shape = part.shape;
        shape.pose = {pose.transformPoint(shape.pose.position * where.scale), pose.rotation * shape.pose.rotation};
        shape.core *= where.scale;
        shape.radius *= where.scale;
        solids_.push_back(std::move(part));
    }
    for (const Crown& crown : prop.crowns)
        crowns_.push_back(
            {pose.transformPoint(crown.center * where.scale), crown.across * where.scale, crown.tall * where.scale});
    return *this;
}

// Solids and crowns move out with the prop, which leaves both lists empty in the builder.
Prop PropBuilder::build() {
    return {body.build(), detail.build(), standIn.build(), std::exchange(solids_, {}), std::exchange(crowns_, {})};
}

Object& addProp(Object& parent, std::string_view name, const Prop& prop, MaterialPtr material) {
    Object& object = parent.addChild(std::string(name));
    for (const MeshPtr& mesh : {prop.body, prop.detail})
        if (mesh->triangleCount() > 0) object.add<MeshRenderer>(mesh, material).isStatic = true;
    addSolids(object, prop.solids);
    return object;
}

void addSolids(Object& parent, const std::vector<PropSolid>& solids) {
    for (const auto& [shape, kind] : solids) {
        const SolidRole& role = kRoles[int(kind)];
        Object& object = parent.addChild(role.name, shape.pose.position, shape.pose.rotation);
        object.setTag(role.tag);
        object.setLayer(role.layer);
        addCollider(object, shape);
    }
}

}  // namespace umber::content
