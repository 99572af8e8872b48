#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace umber {

/// Takes up the ammunition left from the last run, and sends the game from the boot scene to the main menu.
class StartUp : public Component {
    void onStart() override;
};

namespace Bramoli {

/// Moves the game between scenes: loads a map beside the menu, and puts up the loading screen for every full change.
class SceneHandler : public Component {
public:
    static inline Ref<SceneHandler> Instance;

    std::vector<std::string> mapsName;  ///< By map id.
    Template loadingPefab;              ///< Hidden, with a Loading below its root.
    Event<> OnLoadLevel;                ///< Raised once and cleared when a requested map is ready.

    SceneHandler() : Component(priority::kService) {}

    /// Replaces every scene with `target`, beginning after `wait` seconds. Ignored while a change is under way.
    void LoadLevel(const std::string& target, float wait);
    /// Unloads `current` and loads `target` beside what stays.
    void LoadLevel(const std::string& current, const std::string& target, float wait);

    void LoadMap(int mapId);
    void OnLoadScene(const std::string& name);
    void OnUnloadScene(const std::string& name);
    /// Merges "Gameplay" into the map that was loaded for it, and forgets that map.
    void SetAcive();

private:
    void onWake() override;
    void announceMap() { std::exchange(OnLoadLevel, {})(); }

    std::vector<std::string> LoadedScenes;  ///< Maps that are loaded and not yet merged.
    std::string prevMap;
    Ref<Object> loadingScreen_;
};

}  // namespace Bramoli
}  // namespace umber
