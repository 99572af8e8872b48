/*
 * Bends a private copy of a mesh on the processor to follow a list of bones. `bind` records where
 * the mesh lies relative to each bone; `geometry` combines that with the bones' present places and
 * lets `bend` rewrite the copy from the unbent source.
 */
#include "engine/render/skinned_renderer.h"

namespace umber {

void SkinnedRenderer::bind(std::vector<Ref<Object>> bones) {
    bones_ = std::move(bones);
    meshToBone_.clear();
    // Takes a point from the mesh to the bone's own space as they stand now. Each bone is
    // dereferenced, so all must exist here, though later they may vanish.
    for (const Ref<Object>& bone : bones_) meshToBone_.push_back(inverse(bone->worldMatrix()) * object().worldMatrix());
}

Bounds SkinnedRenderer::bounds() const {
    if (!mesh) return {};
    Bounds bones;
    for (const Ref<Object>& bone : bones_) {
        if (bone) bones.include(bone->position());
    }
    if (bones.empty()) return mesh->bounds().transformed(object().worldMatrix());
    // The margin grows with the object: 0.4 at a vertical scale of 2 gives 0.8.
    const float margin = boundsMargin * std::abs(object().worldScale().y);
    return {bones.min - margin, bones.max + margin};
}

PlacedMesh SkinnedRenderer::geometry(const View&) {
    const Mat4& world = object().worldMatrix();
    const MeshLists& source = mesh->lists();
    const bool canBend = !bones_.empty() && !source.skin.empty() && !source.normals.empty();
    if (!canBend) return {mesh.get(), world};

    if (sourceRevision_ != mesh->revision()) {
        // The bent copy is drawn, never bent itself: the weights stay with the source alone.
        posed_ = *mesh;
        posed_.edit().skin = {};
    }
    sourceRevision_ = mesh->revision();
    const Mat4 worldToMesh = inverse(world);
    meshToPosed_.clear();
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        // Read from right to left: mesh to bone as bound, bone to world as it stands now, world
        // back to mesh. If nothing has moved since `bind`, the product is the identity, which also
        // stands in for a vanished bone.
        meshToPosed_.push_back(bones_[i] ? worldToMesh * bones_[i]->worldMatrix() * meshToBone_[i] : Mat4(1));
    }
    bend(source);
    return {&posed_, world};
}

void SkinnedRenderer::bend(const MeshLists& source) {
    MeshLists& posed = posed_.edit();
    for (std::size_t vertex = 0; vertex < source.positions.size(); ++vertex) {
        const BoneWeights& skin = source.skin[vertex];
        const Vec3 rest = source.positions[vertex], restNormal = source.normals[vertex];
        Vec4 position(0), normal(0);
        for (int i = 0; i < 4; ++i) {
            // Skipping unused slots also spares their bone index from the range check of `at`.
            // Weights are taken to add up to 1 and are not normalised here.
            if (skin.weights[i] == 0) continue;
            const Mat4& bone = meshToPosed_.at(skin.bones[i]);
            position += (bone[0] * rest.x + bone[1] * rest.y + bone[2] * rest.z + bone[3]) * skin.weights[i];
            normal += (bone[0] * restNormal.x + bone[1] * restNormal.y + bone[2] * restNormal.z) * skin.weights[i];
        }
        posed.positions[vertex] = position;
        posed.normals[vertex] = normal;
    }
}

}  // namespace umber
