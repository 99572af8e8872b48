/*
 * Starts the game off and directs its scene changes. A full change goes through LoadLevel, which
 * creates a loading screen and leaves the work to it. A map is loaded beside the current scenes by
 * LoadMap, and OnLoadLevel then tells whoever waits for it. LoadedScenes and prevMap record such
 * maps until SetAcive merges them away.
 */
#include "game/core/flow/scene_handler.h"

#include "engine/log/log.h"
#include "engine/scene/scenes.h"
#include "game/core/flow/loading.h"
#include "game/core/profile/data.h"
#include "game/core/state/global_constant.h"
#include "game/core/state/persistent_service.h"

namespace umber {

void StartUp::onStart() {
    // A stored count of 0 or less leaves ammoCount as it is.
    if (const int stored = Data::Instance().getAmmo(); stored > 0) GlobalConstant::ammoCount = stored;
    GlobalConstant::Mode = 1;
    Bramoli::SceneHandler::Instance->LoadLevel("Mainmenu", 0);
}

namespace Bramoli {

void SceneHandler::onWake() {
    becomePersistentInstance(Instance, *this);
}
void SceneHandler::LoadLevel(const std::string& target, float wait) {
    LoadLevel({}, target, wait);
}

// The match runs on beneath the loading screen, and one of its timers may well ask for the menu a second time.
void SceneHandler::LoadLevel(const std::string& current, const std::string& target, float wait) {
    if (loadingScreen_) return;
    loadingScreen_ = instantiate(loadingPefab, Vec3(0));
    loadingScreen_->setName("Loading");
    // The copy is still hidden, so a search of active objects alone would miss the component.
    const Ref<Loading> loading = loadingScreen_->getInChildren<Loading>(Search::WithInactive);
    current.empty() ? loading->SetScreen(target, wait) : loading->SetScreen(current, target, wait);
    loadingScreen_->makePersistent();
    // Shown last, because Loading begins on its own once active and must already know its scenes.
    loadingScreen_->show();
}

void SceneHandler::LoadMap(int mapId) {
    const std::string& name = mapsName.at(mapId);
    // Before the first map prevMap is empty; that name is not in LoadedScenes, so nothing is
    // unloaded.
    if (prevMap != name) OnUnloadScene(prevMap);
    OnLoadScene(name);
}

void SceneHandler::OnLoadScene(const std::string& name) {
    if (std::ranges::count(LoadedScenes, name) > 0) return announceMap();
    LoadedScenes.push_back(name);
    prevMap = name;
    log::debug("Loading ..");
    scenes::load(name, LoadMode::Additive).onDone({*this, &SceneHandler::announceMap});
}

void SceneHandler::OnUnloadScene(const std::string& name) {
    // Only maps recorded here are unloaded, and a second request for the same one does nothing.
    if (std::erase(LoadedScenes, name) > 0) scenes::unload(name);
}

void SceneHandler::SetAcive() {
    Scene* gameplay = scenes::find("Gameplay");
    Scene* map = LoadedScenes.empty() ? nullptr : scenes::find(LoadedScenes.front());
    if (gameplay && map) scenes::merge(*gameplay, *map);
    // Once forgotten, the merged map is no longer unloaded by name, and asking for it again loads
    // it afresh.
    LoadedScenes.clear();
    prevMap.clear();
}

}  // namespace Bramoli
}  // namespace umber
