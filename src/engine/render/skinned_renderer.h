#pragma once

#include "engine/render/renderer.h"

namespace umber {

/// A mesh that bends with a list of objects, wherever in the hierarchy they are.
///
/// The bending is done on the processor, once for the shadow and the picture together, and only when it is drawn.
class SkinnedRenderer : public Renderer {
public:
    explicit SkinnedRenderer(MeshPtr mesh = nullptr, MaterialPtr material = nullptr)
        : Renderer(std::move(material)), mesh(std::move(mesh)) {}

    MeshPtr mesh;               ///< Needs normals and bone weights.
    float boundsMargin = 0.4f;  ///< Metres that the skin may stand out from the nearest bone.

    /// Ties the mesh to `bones`, in the order of its bone indices. Call it while they stand as the mesh was modelled,
    /// relative to this object.
    void bind(std::vector<Ref<Object>> bones);

    Bounds bounds() const override;
    PlacedMesh geometry(const View& view) override;

private:
    void bend(const MeshLists& source);

    std::vector<Ref<Object>> bones_;
    std::vector<Mat4> meshToBone_;
    std::vector<Mat4> meshToPosed_;
    Mesh posed_;
    std::uint64_t sourceRevision_ = 0;
};

}  // namespace umber
