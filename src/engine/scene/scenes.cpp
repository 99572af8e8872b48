/*
 * Offers the current World's SceneLoader as free functions, and searches the objects of its
 * scenes. Loading, scene lookup and merging are passed straight on, while the object searches go
 * through visitObjects(), which takes the loaded scenes in list order and the persistent one last.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/world.h"

namespace umber {
namespace {

SceneLoader& loader() {
    return World::current().loader();
}

// visitObjects() has no way to stop early, so the walk runs to its end and only the first match is
// kept: one in a loaded scene beats one in the persistent scene. Null when nothing matches.
template <class Predicate>
Object* findObject(Predicate matches) {
    Object* found = nullptr;
    scenes::visitObjects(Search::ActiveOnly, [&](Object& object) {
        if (!found && matches(object)) found = &object;
    });
    return found;
}

}  // namespace

void Scene::take(Object& object) {
    object.setParent(nullptr);
    // With its parent gone, the object is linked as a root. Activity is refreshed last, so that it
    // follows from the new place.
    object.link(nullptr, this);
    World::current().refreshActivity(object);
}

namespace scenes {

void define(SceneRecipe recipe) {
    loader().define(std::move(recipe));
}
Operation load(std::string_view name, LoadMode mode) {
    return loader().requestLoad(name, mode);
}
Operation load(int buildIndex, LoadMode mode) {
    return loader().requestLoad(buildIndex, mode);
}
Operation unload(std::string_view name) {
    return loader().requestUnload(name);
}
bool isBusy() {
    return loader().isBusy();
}
Scene& active() {
    return loader().active();
}
void setActive(Scene& scene) {
    loader().setActive(scene);
}
Scene* find(std::string_view name) {
    return loader().find(name);
}
void merge(Scene& source, Scene& target) {
    loader().merge(source, target);
}

// The pointers lead into the loader's own list, so they dangle once their scene is unloaded. The
// persistent scene is left out.
std::vector<Scene*> loaded() {
    std::vector<Scene*> all;
    for (Scene& scene : loader().scenes()) all.push_back(&scene);
    return all;
}

void visitObjects(Search search, const std::function<void(Object&)>& visit) {
    const auto visitScene = [&](const Scene& scene) {
        // For ActiveOnly, an inactive root is skipped with its whole tree.
        for (Object* root : scene.roots())
            if (root->isActive() || search == Search::WithInactive) root->visitTree(search, visit);
    };
    for (const Scene& scene : loader().scenes()) visitScene(scene);
    visitScene(loader().persistent());
}

}  // namespace scenes

Object* findByName(std::string_view name) {
    return findObject([name](const Object& object) { return object.name() == name; });
}

Object* findByTag(std::string_view tag) {
    return findObject([tag](const Object& object) { return object.hasTag(tag); });
}

std::vector<Ref<Object>> findAllByTag(std::string_view tag) {
    std::vector<Ref<Object>> matches;
    scenes::visitObjects(Search::ActiveOnly, [&](Object& object) {
        if (object.hasTag(tag)) matches.emplace_back(object);
    });
    return matches;
}

}  // namespace umber
