#pragma once

#include "engine/scene/scene_loader.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/template.h"
#include "engine/scene/update_list.h"

namespace umber {

/// Owns every scene, object and component, and runs their callbacks. There is one at a time; the Engine drives it.
class World {
public:
    explicit World(LoadPacing pacing);
    ~World();
    static World& current() { return *current_; }

    void runStarts();
    void runSteps() { steps_.run(); }
    void runFrames() { frames_.run(); }
    void runLateFrames() { lateFrames_.run(); }
    /// Carries out the destructions that are due and frees the memory of everything destroyed.
    void runDestructions();
    /// Disables and destroys everything, as at quit.
    void clear();

    Scheduler& scheduler() { return scheduler_; }
    SceneLoader& loader() { return loader_; }

    Object& createObject(std::string name, Object* parent);
    Object& instantiate(const Template& source, Object* parent, const Pose* pose);
    /// Brings the trees' activity, and so their components, in line with their flags.
    void refreshActivity(std::span<Object* const> trees);
    void refreshActivity(Object& tree);
    void enlist(Component& component);

    void destroyLater(Referable& target, float delay);
    void destroyNow(std::span<Object* const> trees);
    void destroyNow(Component& component);

    /// Raised as each component wakes.
    Event<const Component&> componentWoke;

private:
    struct Destruction {
        Ref<Referable> target;
        float time;
    };

    void dismantle(Object& object);

    static inline World* current_ = nullptr;

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<std::unique_ptr<Referable>> graveyard_;
    std::vector<Destruction> destructions_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Component>> affected_;  ///< A stack, shared by nested activations so that they do not allocate.
    UpdateList steps_{Component::kStep, &Component::onStep};
    UpdateList frames_{Component::kFrame, &Component::onFrame};
    UpdateList lateFrames_{Component::kLateFrame, &Component::onLateFrame};
    Scheduler scheduler_;
    SceneLoader loader_;
};

}  // namespace umber
