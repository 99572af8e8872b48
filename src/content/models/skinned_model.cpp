#include "content/models/skinned_model.h"

#include "engine/render/detail_group.h"
#include "engine/render/skinned_renderer.h"

namespace umber::content {
namespace {

/// Shares of the picture's height down to which each level is used. For a person: about 10, 32 and 250 metres.
constexpr std::array kFinerLevelsEnd{0.25f, 0.08f};
constexpr float kLastLevelEnds = 0.01f;

}  // namespace

void addSkin(Object& root, std::span<Object* const> bones, std::span<const MeshPtr> meshes,
             const MaterialPtr& material) {
    std::vector<DetailGroup::Level> levels;
    for (const MeshPtr& mesh : meshes) {
        auto& renderer = root.add<SkinnedRenderer>(mesh, material);
        renderer.bind({bones.begin(), bones.end()});
        levels.push_back({&mesh == &meshes.back() ? kLastLevelEnds : kFinerLevelsEnd.at(levels.size()), {renderer}});
    }
    root.add<DetailGroup>(std::move(levels));
}

}  // namespace umber::content
