#pragma once

#include <deque>
#include <future>
#include <list>

#include "engine/scene/scenes.h"

namespace umber {

enum class LoadPacing {
    Background,  ///< Frames go on while a scene is prepared.
    Lockstep,    ///< The frame waits for it, so that a run repeats exactly.
};

/// Keeps the loaded scenes and works through the queue of loads and unloads.
class SceneLoader {
public:
    explicit SceneLoader(LoadPacing pacing);

    void define(SceneRecipe recipe) { recipes_.push_back(std::move(recipe)); }
    Operation requestLoad(std::string_view name, LoadMode mode);
    Operation requestLoad(int buildIndex, LoadMode mode);
    Operation requestUnload(std::string_view name);
    bool isBusy() const { return !queue_.empty(); }
    /// Advances the first request of the queue. True when that finished the last request queued: the moment to
    /// hand back what the old scenes held.
    bool update();
    void unloadEverything();

    std::list<Scene>& scenes() { return scenes_; }
    Scene& persistent() { return persistent_; }
    Scene* find(std::string_view name);
    Scene& active();
    void setActive(Scene& scene) { active_ = scene; }
    Scene& sceneForNewObjects() { return building_ ? *building_ : active(); }
    void merge(Scene& source, Scene& target);

private:
    struct Request {
        std::string name;
        const SceneRecipe* recipe = nullptr;  ///< None for an unload.
        LoadMode mode = LoadMode::Single;
        Operation operation;
        std::future<SceneRecipe::Builder> prepared;
        /// Milliseconds that the worker took to prepare it, written before `prepared` is ready.
        std::shared_ptr<double> preparing = std::make_shared<double>(0);
    };

    Operation enqueueLoad(const SceneRecipe* recipe, const std::string& asked, LoadMode mode);
    bool isReady(Request& request) const;
    void bringIn(Request& request);
    void empty(Scene& scene);
    void drop(Scene& scene);

    LoadPacing pacing_;
    std::deque<SceneRecipe> recipes_;
    std::deque<Request> queue_;
    std::list<Scene> scenes_;
    Scene persistent_{"Persistent", -1};
    Ref<Scene> active_;
    Ref<Scene> building_;
};

}  // namespace umber
