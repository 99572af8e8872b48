/*
 * Gives mesh and sprite renderers their world bounds and the triangle lists to draw. A mesh brings
 * its own triangles, while all sprites share one unit square that is stretched and turned by a
 * matrix.
 */
#include "engine/render/renderer.h"

#include "engine/render/ribbon.h"
#include "engine/render/view.h"

namespace umber {
namespace {

const Mesh& unitSquare() {
    static const Mesh square = [] {
        Mesh mesh;
        addQuad(mesh, Vec3(0), kRight * 0.5f, kUp * 0.5f, kWhite);
        return mesh;
    }();
    return square;
}

}  // namespace

Material& Renderer::ownMaterial() {
    // A use count above 1 means that others hold the material too, so it is copied; a sole holder
    // keeps its own.
    if (!material || material.use_count() > 1) material = makeMaterial(material ? *material : Material{});
    return *material;
}

Bounds MeshRenderer::bounds() const {
    if (!mesh) return {};
    // The transformed box is kept until the mesh's revision or the object's pose version changes.
    if (boundsRevision_ != mesh->revision() || boundsPose_ != object().poseVersion()) {
        boundsRevision_ = mesh->revision();
        boundsPose_ = object().poseVersion();
        bounds_ = mesh->bounds().transformed(object().worldMatrix());
    }
    return bounds_;
}

SpriteRenderer::SpriteRenderer(TexturePtr picture, Vec2 size)
    : Renderer(makeMaterial(
          {.texture = std::move(picture), .shading = Shading::Unlit, .blend = Blend::Alpha, .doubleSided = true})),
      size(size) {}

Bounds SpriteRenderer::bounds() const {
    // The diagonal serves as the box's side, so the box holds at every angle: a 3 by 4 picture
    // gets a side of 5.
    if (facesCamera) return Bounds::around(position(), Vec3(length(size * Vec2(object().worldScale()))));
    return Bounds::around(Vec3(0), Vec3(size, 0)).transformed(object().worldMatrix());
}

PlacedMesh SpriteRenderer::geometry(const View& view) {
    const Quat rotation = facesCamera ? view.pose.rotation : object().rotation();
    return {&unitSquare(), composeMatrix(position(), rotation, object().worldScale() * Vec3(size, 1))};
}

}  // namespace umber
