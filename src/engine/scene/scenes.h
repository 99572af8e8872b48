#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/operation.h"

namespace umber {

/// A list of root objects that are loaded and unloaded together.
class Scene final : public Referable {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    std::span<Object* const> roots() const { return roots_; }
    std::string describe() const override { return "scene \"" + name_ + '"'; }
    /// Makes `object` a root of this scene.
    void take(Object& object);

private:
    friend class Object;
    friend class SceneLoader;
    friend class World;

    std::string name_;
    int buildIndex_;
    bool unfinished_ = false;  ///< Its builder is still wiring it.
    std::vector<Object*> roots_;
};

struct SceneRecipe {
    /// Makes the scene's objects with Object::create and instantiate. Nothing wakes until it returns.
    using Builder = std::function<void()>;

    std::string name;
    int buildIndex = -1;
    Builder build;
    /// In place of `build`, for a scene that is slow to make: runs on a worker thread, touches no object,
    /// and returns the builder that places what it made.
    std::function<Builder()> prepare;
};

enum class LoadMode { Single, Additive };

namespace scenes {

void define(SceneRecipe recipe);

/// Loads and unloads are queued in order and end at the start of a later frame: after the new scene's wakes and
/// before its starts. A single load replaces everything but the persistent objects.
Operation load(std::string_view name, LoadMode mode = LoadMode::Single);
Operation load(int buildIndex, LoadMode mode = LoadMode::Single);
Operation unload(std::string_view name);
bool isBusy();

/// The scene that new objects join.
Scene& active();
void setActive(Scene& scene);
Scene* find(std::string_view name);
/// In order of loading.
std::vector<Scene*> loaded();
/// Moves every root of `source` into `target` without any callback, and drops `source`.
void merge(Scene& source, Scene& target);

/// Calls `visit` for every object, the persistent ones last. It must not change the hierarchy.
void visitObjects(Search search, const std::function<void(Object&)>& visit);

}  // namespace scenes

// These walk every active object, so keep what they find.
Object* findByName(std::string_view name);
Object* findByTag(std::string_view tag);
std::vector<Ref<Object>> findAllByTag(std::string_view tag);

/// Disabled components are found too.
template <class T>
std::vector<Ref<T>> findAll(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> matches;
    scenes::visitObjects(search, [&](Object& object) {
        for (Component* component : object.components())
            if (T* match = componentCast<T>(component)) matches.emplace_back(match);
    });
    return matches;
}

template <class T>
T* findFirst(Search search = Search::ActiveOnly) {
    T* match = nullptr;
    scenes::visitObjects(search, [&](Object& object) { match = match ? match : object.get<T>(); });
    return match;
}

}  // namespace umber
