/*
 * Works through queued loads and unloads one at a time, from the front, as update() is called. A
 * load is first prepared, on a worker if its recipe has a `prepare`, then its builder runs on the
 * calling thread with a newly listed scene as the home of new objects, and only then is its
 * operation finished. Requests behind the front wait untouched, so a held load stalls the whole
 * queue.
 */
#include "engine/scene/scene_loader.h"

#include <algorithm>
#include <chrono>

#include "engine/log/log.h"
#include "engine/scene/world.h"

namespace umber {
namespace {

constexpr float kReadyProgress = 0.9f;

template <class Range, class Value, class Projection>
auto* findIn(Range& range, const Value& value, Projection projection) {
    const auto found = std::ranges::find(range, value, projection);
    return found != range.end() ? &*found : nullptr;
}

}  // namespace

SceneLoader::SceneLoader(LoadPacing pacing) : pacing_(pacing) {}

Operation SceneLoader::requestLoad(std::string_view name, LoadMode mode) {
    return enqueueLoad(findIn(recipes_, name, &SceneRecipe::name), fmt::format("named \"{}\"", name), mode);
}

Operation SceneLoader::requestLoad(int buildIndex, LoadMode mode) {
    // Recipes without an index keep the default -1, so a negative request must match none of them.
    const SceneRecipe* recipe = buildIndex >= 0 ? findIn(recipes_, buildIndex, &SceneRecipe::buildIndex) : nullptr;
    return enqueueLoad(recipe, fmt::format("with build index {}", buildIndex), mode);
}

Operation SceneLoader::enqueueLoad(const SceneRecipe* recipe, const std::string& asked, LoadMode mode) {
    if (!recipe) throw std::out_of_range("no scene is defined " + asked);
    return queue_.emplace_back(Request{recipe->name, recipe, mode}).operation;
}

Operation SceneLoader::requestUnload(std::string_view name) {
    return queue_.emplace_back(Request{std::string(name)}).operation;
}

bool SceneLoader::update() {
    if (queue_.empty()) return false;
    // isReady() is asked first, so a held load is still prepared. An unload has no recipe and does
    // not wait here.
    if (queue_.front().recipe && (!isReady(queue_.front()) || queue_.front().operation.held())) return false;

    // Taken off the queue before its builder and listeners run, so a load they request is queued
    // as usual and makes the final empty() false.
    Request request = std::move(queue_.front());
    queue_.pop_front();
    if (request.recipe) {
        const auto began = std::chrono::steady_clock::now();
        bringIn(request);
        const std::chrono::duration<double, std::milli> placing = std::chrono::steady_clock::now() - began;
        log::debug("the scene {} is in: {:.0f} ms to prepare, {:.0f} ms to place", request.name, *request.preparing,
                   placing.count());
    } else if (Scene* scene = find(request.name))
        drop(*scene);
    request.operation.finish();
    return queue_.empty();
}

bool SceneLoader::isReady(Request& request) const {
    bool ready = true;
    if (request.recipe->prepare) {
        if (!request.prepared.valid()) {
            // The worker gets its own copy of the function and shares only the counter, so it does
            // not touch the request itself.
            request.prepared =
                std::async(std::launch::async, [prepare = request.recipe->prepare, took = request.preparing] {
                    const auto began = std::chrono::steady_clock::now();
                    SceneRecipe::Builder builder = prepare();
                    *took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
                    return builder;
                });
        }
        if (pacing_ == LoadPacing::Lockstep) request.prepared.wait();
        ready = request.prepared.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    // How long preparing takes is unknown, so the progress creeps toward its mark without reaching it.
    const float crept = lerp(request.operation.progress(), kReadyProgress - 0.05f, time::unscaledDelta());
    // Creeping aims at 0.85, so 0.9 shows only once preparation is over.
    request.operation.setProgress(ready ? kReadyProgress : crept);
    return ready;
}

void SceneLoader::bringIn(Request& request) {
    if (request.mode == LoadMode::Single)
        while (!scenes_.empty()) drop(scenes_.back());

    Scene& scene = scenes_.emplace_back(request.name, request.recipe->buildIndex);
    scene.unfinished_ = true;
    building_ = scene;
    // get() rethrows what `prepare` threw, so that fault too is logged against the scene, which
    // stays listed with whatever was built.
    guarded(scene, [&] { request.prepared.valid() ? request.prepared.get()() : request.recipe->build(); });
    building_ = {};
    scene.unfinished_ = false;
    World::current().refreshActivity(std::vector(scene.roots_));
}

void SceneLoader::empty(Scene& scene) {
    while (!scene.roots_.empty()) World::current().destroyNow(std::vector(scene.roots_));
}

void SceneLoader::drop(Scene& scene) {
    empty(scene);
    scenes_.remove_if([&](const Scene& listed) { return &listed == &scene; });
}

void SceneLoader::unloadEverything() {
    // Destroying a future from std::async blocks until its worker ends, so this can wait for a
    // running `prepare`.
    queue_.clear();
    while (!scenes_.empty() || !persistent_.roots_.empty()) {
        while (!scenes_.empty()) drop(scenes_.back());
        empty(persistent_);
    }
}

Scene* SceneLoader::find(std::string_view name) {
    return findIn(scenes_, name, &Scene::name_);
}

// active_ tests empty once its scene is dropped. The first scene in the list then takes over, or a
// new "Untitled" one if none is left.
Scene& SceneLoader::active() {
    if (!active_) active_ = scenes_.empty() ? scenes_.emplace_back("Untitled", -1) : scenes_.front();
    return *active_;
}

void SceneLoader::merge(Scene& source, Scene& target) {
    if (&source == &target) return;
    while (!source.roots_.empty()) target.take(*source.roots_.front());
    // Moved before the drop, which would empty active_ and let the first listed scene take over.
    if (active_ == &source) active_ = target;
    drop(source);
}

}  // namespace umber
