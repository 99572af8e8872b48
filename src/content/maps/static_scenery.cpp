#include "content/maps/static_scenery.h"

#include <mutex>
#include <optional>

#include "content/maps/city/city.h"
#include "content/maps/docks/docks.h"
#include "content/maps/island/island.h"
#include "engine/log/log.h"

namespace umber::content {
namespace {

MapData generateScenery(MapId id) {
    switch (id) {
        case MapId::Island: return generateIsland(MapExtent::Scenery);
        case MapId::Docks: return generateDocks(MapExtent::Scenery);
        case MapId::City: break;
    }
    return generateCity(MapExtent::Scenery);
}

/// Builds the lists of one map's scenery again. The city's meshes come to some 37 MB, which the driver holds as well;
/// generating its scenery again takes a few tenths of a second, which only a new context or a rare reader pays.
class SceneryRebuild {
public:
    SceneryRebuild(MapId id, const std::vector<MeshPtr>& meshes) : id_(id), meshes_(meshes.begin(), meshes.end()) {}

    /// The lists of mesh `index`. What wants one of them often wants them all (a new context, the mini-map), so
    /// every mesh of the map that has let its lists go is given them back along with it; each lets them go again at its
    /// next upload.
    Mesh lists(std::size_t index) {
        std::vector<MeshPtr> alongside;
        Mesh wanted;
        {
            const std::scoped_lock lock(mutex_);
            if (!remade_.empty() && remade_[index]) return *std::exchange(remade_[index], std::nullopt);
            log::debug("The scenery of map {} is generated again for a mesh that let its lists go", int(id_));
            std::vector<MeshPtr> again = sceneryMeshes(generateScenery(id_));
            if (again.size() != meshes_.size()) {
                log::error("The scenery of the {} map was generated again with {} meshes where it had {}", int(id_),
                           again.size(), meshes_.size());
                return {};
            }
            remade_.assign(again.size(), std::nullopt);
            for (std::size_t i = 0; i < again.size(); ++i) {
                const MeshPtr mesh = meshes_[i].lock();
                if (i == index || !mesh || mesh->holdsLists()) continue;
                remade_[i] = std::move(*again[i]);
                alongside.push_back(mesh);
            }
            wanted = std::move(*again[index]);
        }
        // Each of these takes its lists from `remade_`.
        for (const MeshPtr& mesh : alongside) mesh->lists();
        const std::scoped_lock lock(mutex_);
        remade_.clear();
        return wanted;
    }

private:
    std::mutex mutex_;
    MapId id_;
    std::vector<std::weak_ptr<Mesh>> meshes_;
    /// While meshes are being given the lists that were built with another's.
    std::vector<std::optional<Mesh>> remade_;
};

}  // namespace

std::vector<MeshPtr> sceneryMeshes(const MapData& map) {
    std::vector<MeshPtr> meshes;
    for (const Prop& chunk : map.chunks) meshes.insert(meshes.end(), {chunk.body, chunk.detail, chunk.standIn});
    for (const MapSheet& sheet : map.sheets) meshes.push_back(sheet.mesh);
    return meshes;
}

void makeSceneryStatic(const MapData& map, MapId id) {
    const std::vector<MeshPtr> meshes = sceneryMeshes(map);
    const auto rebuild = std::make_shared<SceneryRebuild>(id, meshes);
    for (std::size_t i = 0; i < meshes.size(); ++i) meshes[i]->makeStatic([rebuild, i] { return rebuild->lists(i); });
}

}  // namespace umber::content
