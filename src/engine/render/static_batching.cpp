/*
 * Merges static mesh renderers into fewer, larger ones. Each is sorted by a key into a batch, its
 * geometry is appended in the root's space and it is destroyed; then each batch becomes a new
 * child of the root.
 */
#include "engine/render/static_batching.h"

#include "engine/render/renderer.h"

namespace umber {
namespace {

/// What renderers must have in common to be drawn as one.
struct BatchKey {
    IVec2 cell;
    MaterialPtr material;
    int layer;
    bool castShadows;
    float drawDistance;

    // Compares all fields, so a property that must keep renderers apart has to be added above, and
    // also copied to the new renderer in `batchStatic`.
    friend bool operator==(const BatchKey&, const BatchKey&) = default;
};

struct Batch {
    BatchKey key;
    Mesh mesh;
};

BatchKey keyOf(const MeshRenderer& renderer, float cellSize) {
    // Flooring keeps the squares equal across zero: with 48 m squares, a centre at x -10, z 50
    // falls in (-1, 1). The centre alone decides, so a mesh may stick out of its square.
    const Vec3 cell = glm::floor(renderer.bounds().center() / cellSize);
    return {IVec2(cell.x, cell.z), renderer.material, renderer.object().layer(), renderer.castShadows,
            renderer.drawDistance};
}

}  // namespace

void batchStatic(Object& root, float cellSize) {
    const Mat4 worldToRoot = inverse(root.worldMatrix());
    std::vector<Batch> batches;
    for (const Ref<MeshRenderer>& renderer : root.getAllInChildren<MeshRenderer>()) {
        if (!renderer->isStatic || !renderer->isEnabled() || renderer->detailGroup()) continue;
        if (renderer->bounds().empty()) continue;
        const BatchKey key = keyOf(*renderer, cellSize);
        auto batch = std::ranges::find(batches, key, &Batch::key);
        if (batch == batches.end()) batch = batches.insert(batch, {key, {}});
        // The tint goes in with the geometry and is not part of the key, so differently tinted
        // renderers can share a batch.
        batch->mesh.append(*renderer->mesh, worldToRoot * renderer->object().worldMatrix(), renderer->tint);
        destroyNow(*renderer);
    }
    for (Batch& batch : batches) {
        Object& object = root.addChild("StaticBatch");
        object.setLayer(batch.key.layer);
        auto& renderer = object.add<MeshRenderer>(makeMesh(std::move(batch.mesh)), batch.key.material);
        renderer.isStatic = true;
        renderer.castShadows = batch.key.castShadows;
        renderer.drawDistance = batch.key.drawDistance;
    }
}

}  // namespace umber
