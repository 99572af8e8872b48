/*
 * Owns the objects and takes them through creation, activation, start and destruction. Creating or
 * instantiating ends in refreshActivity(), which settles the affected components; enlist() queues
 * those that have not started, and runStarts() starts them and passes them to the update lists.
 * Destruction first switches the trees off, then takes them apart and moves the dead into the
 * graveyard. Their memory lasts until runDestructions() or clear() empties it, so code further up
 * the call stack does not lose an object under its feet.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/frame_clock.h"

namespace umber {
namespace {

void sortInRunOrder(std::span<Ref<Component>> components) {
    std::ranges::sort(components, [](const auto& a, const auto& b) { return a->runsBefore(*b); });
}

}  // namespace

World::World(LoadPacing pacing) : loader_(pacing) {
    if (current_) throw std::logic_error("only one world can exist at a time");
    current_ = this;
    // The clock is static and outlives a world, so each new world resets it.
    frameClock() = {};
}

World::~World() {
    clear();
    // Emptied after clear(), since code that runs during the unloading may still ask for the
    // current world.
    current_ = nullptr;
}

void World::clear() {
    loader_.unloadEverything();
    scheduler_.clear();
    graveyard_.clear();
}

Object& World::createObject(std::string name, Object* parent) {
    Object& object = *objects_.emplace_back(new Object(std::move(name)));
    // An object's index must match its place in objects_, because dismantle() finds it there
    // without a search.
    object.storageIndex_ = objects_.size() - 1;
    object.link(parent, parent ? nullptr : &loader_.sceneForNewObjects());
    refreshActivity(object);
    return object;
}

Object& World::instantiate(const Template& source, Object* parent, const Pose* pose) {
    Object& root = createObject(std::string(source.name()), parent);
    // The flag stays set until the recipe has run and the pose is in place, so that nothing wakes
    // half wired.
    root.unfinished_ = true;
    refreshActivity(root);
    try {
        source.build(root);
    } catch (...) {
        umber::destroyNow(root);
        throw;
    }
    if (pose) root.setPose(*pose);
    root.unfinished_ = false;
    refreshActivity(root);
    return root;
}

void World::refreshActivity(Object& tree) {
    Object* const trees[] = {&tree};
    refreshActivity(trees);
}

// All flags change before any callback runs, so a callback may change the hierarchy as it likes: each component
// settles against the flags as they are when its turn comes.
void World::refreshActivity(std::span<Object* const> trees) {
    // Nested calls stack their batches. If a callback in a batch at 0 to 2 refreshes another tree,
    // that batch starts at 3 and is cut off again before the outer loop goes on.
    const std::size_t first = affected_.size();
    for (Object* tree : trees) tree->spreadActivity(affected_);
    const std::size_t end = affected_.size();
    if (first == end) return;

    const std::span batch = std::span(affected_).subspan(first);
    sortInRunOrder(batch);
    // Going down, game components are disabled while the engine's components beside them still work.
    if (!batch.front()->object().isActiveInScene()) std::ranges::reverse(batch);
    // Indexes the vector instead of the span, because a nested call may grow affected_ and move
    // its storage.
    for (std::size_t i = first; i < end; ++i)
        if (Component* component = affected_[i].get()) component->settle();
    affected_.resize(first);
}

void World::enlist(Component& component) {
    // A component can be queued here more than once; runStarts() skips it once it has started.
    if (component.life_ != Component::Life::Started) return pendingStarts_.push_back(component);
    for (UpdateList* list : {&steps_, &frames_, &lateFrames_}) list->add(component);
}

void World::runStarts() {
    while (!pendingStarts_.empty()) {
        // Empty references must go before the sort, which dereferences each one.
        std::erase(pendingStarts_, Ref<Component>());
        sortInRunOrder(pendingStarts_);
        // onStart() may queue more components behind these. They are left for the next pass of the
        // outer loop, where they are sorted among themselves.
        const std::size_t count = pendingStarts_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component* component = pendingStarts_[i].get();
            if (!component || !component->running_ || component->life_ == Component::Life::Started) continue;
            // Set before enlist(), which would otherwise put the component back into this queue.
            component->life_ = Component::Life::Started;
            enlist(*component);
            guarded(*component, [&] { component->onStart(); });
        }
        pendingStarts_.erase(pendingStarts_.begin(), pendingStarts_.begin() + count);
    }
}

void World::destroyLater(Referable& target, float delay) {
    destructions_.push_back({target, time::now() + delay});
}

void World::runDestructions() {
    // Walks by index up to the current size, since onDestroy() may add destructions. One added
    // with no delay is already due and is carried out in this same walk.
    for (std::size_t i = 0; i < destructions_.size(); ++i) {
        Referable* target = destructions_[i].target.get();
        if (!target || destructions_[i].time > time::now()) continue;
        // A target is either an Object or a Component, which the static_cast below relies on.
        if (auto* object = dynamic_cast<Object*>(target))
            umber::destroyNow(*object);
        else
            destroyNow(static_cast<Component&>(*target));
    }
    std::erase_if(destructions_, [](const Destruction& pending) { return !pending.target; });
    scheduler_.dropEnded();
    graveyard_.clear();
}

void World::destroyNow(std::span<Object* const> trees) {
    // All the trees are marked before the refresh, so callbacks in one already see the others as
    // dying.
    for (Object* tree : trees) tree->dying_ = true;
    refreshActivity(trees);
    for (Object* tree : trees) dismantle(*tree);
}

void World::dismantle(Object& object) {
    object.dying_ = true;
    // Looks at the back afresh each turn, as the callbacks may themselves remove components or
    // children.
    while (!object.components_.empty() || !object.children_.empty()) {
        if (object.components_.empty())
            dismantle(*object.children_.back());
        else
            destroyNow(*object.components_.back());
    }
    // A callback may have destroyed this object in a nested call, and it must not leave objects_
    // twice.
    if (!object.alive()) return;
    object.link(nullptr, nullptr);
    object.retire();

    // The last object fills the gap: with 5 objects and index 1 leaving, the one at 4 moves to 1
    // and has its index corrected.
    std::swap(objects_[object.storageIndex_], objects_.back());
    objects_[object.storageIndex_]->storageIndex_ = object.storageIndex_;
    graveyard_.push_back(std::move(objects_.back()));
    objects_.pop_back();
}

void World::destroyNow(Component& component) {
    // If onDestroy() destroys its own object, the nested call arrives here with the flag set,
    // skips the callback and finishes the removal. The outer call then finds the component no
    // longer alive and returns.
    if (!std::exchange(component.dying_, true)) {
        component.settle();
        if (component.hasWoken()) guarded(component, [&] { component.onDestroy(); });
    }
    if (!component.alive()) return;
    std::erase(component.object().components_, &component);
    ++Component::stayListenings_;
    component.retire();
    // The object's list holds plain pointers; ownership passes to the graveyard here.
    graveyard_.emplace_back(&component);
}

void Template::build(Object& root) const {
    if (!recipe_) throw std::logic_error("instantiated a template that is not set");
    recipe_->build(root);
}

Object& instantiate(const Template& source, Object* parent) {
    return World::current().instantiate(source, parent, nullptr);
}

Object& instantiate(const Template& source, Vec3 position, Quat rotation, Object* parent) {
    const Pose pose{position, rotation};
    return World::current().instantiate(source, parent, &pose);
}

// Even without a delay, the object lives on until the next runDestructions().
void destroy(Object& object, float delay) {
    World::current().destroyLater(object, delay);
}
void destroy(Component& component, float delay) {
    World::current().destroyLater(component, delay);
}
void destroyNow(Component& component) {
    World::current().destroyNow(component);
}

void destroyNow(Object& object) {
    Object* const trees[] = {&object};
    World::current().destroyNow(trees);
}

}  // namespace umber
