/*
 * Turns a Shape function into an object whose mesh is built once, cached by function pointer and
 * shared by later copies. Size decides how far away it is still drawn.
 */
#include "content/models/weapons/small_model.h"

#include "content/kit/mesh_builder.h"
#include "engine/render/renderer.h"

namespace umber::content {
namespace {

constexpr float kDrawDistancePerMetre = 65;  // By then a thing is about a dozen pixels long.
constexpr float kLeastDrawDistance = 25;     // Metres.

MeshPtr meshOf(Shape shape) {
    static std::unordered_map<Shape, MeshPtr> meshes;
    MeshPtr& mesh = meshes[shape];
    if (!mesh) {
        MeshBuilder builder;
        shape(builder);
        mesh = builder.build();
    }
    return mesh;
}

}  // namespace

Object& addSmallModel(Object& parent, std::string_view name, Shape shape) {
    static const MaterialPtr sheen = makeMaterial({.gloss = 0.25f});
    Object& object = parent.addChild(std::string(name));
    auto& renderer = object.add<MeshRenderer>(meshOf(shape), sheen);
    // The bounds' diagonal sets the distance: 1 m gives 65 m, while things under about 0.38 m get
    // the least distance, 25 m.
    renderer.drawDistance =
        std::max(length(renderer.mesh->bounds().size()) * kDrawDistancePerMetre, kLeastDrawDistance);
    return object;
}

}  // namespace umber::content
