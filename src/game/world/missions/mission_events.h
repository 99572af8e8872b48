#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"

namespace umber {

/// A list of handlers, each with an owner; one whose owner is gone is never called.
template <class F>
struct MissionEvent {
    struct Entry {
        Ref<Referable> owner;
        const Referable* key;
        F function;
    };
    std::shared_ptr<const std::vector<Entry>> entries = std::make_shared<std::vector<Entry>>();

    void add(Referable& owner, F function) {
        auto next = std::make_shared<std::vector<Entry>>(*entries);
        next->push_back({Ref<Referable>(&owner), &owner, std::move(function)});
        entries = std::move(next);
    }
    void remove(const Referable& owner) {
        auto next = std::make_shared<std::vector<Entry>>(*entries);
        std::erase_if(*next, [&](const Entry& entry) { return entry.key == &owner; });
        entries = std::move(next);
    }
    bool has(const Referable& owner) const {
        return std::ranges::any_of(*entries, [&](const Entry& entry) { return entry.key == &owner; });
    }
    bool empty() const { return entries->empty(); }
    void clear() { entries = std::make_shared<std::vector<Entry>>(); }
    /// Calls a snapshot, so that handlers may add or remove themselves meanwhile.
    void raise() const {
        const auto snapshot = entries;
        for (const Entry& entry : *snapshot)
            if (entry.owner) entry.function();
    }
};


/// The static events through which the steps of a mission tell each other that something is done. They outlive scenes.
/// A handler belongs to an owner, and one whose owner is gone is never called.
class DelegatesHandler {
public:
    using AnyTask = std::function<void()>;
    using StealTask = std::function<void()>;
    using IsIA = std::function<bool()>;
    using IsMissionComplete = std::function<void()>;

    static inline MissionEvent<AnyTask> TaskDone;
    static inline MissionEvent<StealTask> StealDone;
    static inline MissionEvent<IsIA> isAI;
    static inline MissionEvent<IsMissionComplete> MissionCompleted;

    static void OnTaskDid() { TaskDone.raise(); }
    static void OnStealDid() { StealDone.raise(); }
    static void OnIADid() { isAI.raise(); }
    /// Fires once per set of subscriptions: the handlers are dropped after the call.
    static void OnMissioncomplete() {
        if (MissionCompleted.empty()) return;
        MissionCompleted.raise();
        MissionCompleted.clear();
    }
};

}  // namespace umber
