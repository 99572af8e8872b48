#pragma once

#include <list>
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/tween.h"

namespace umber {

/// Runs everything that waits on time: delayed calls, routines and tweens, each in the order it was added.
/// Entries are only marked when they end and are dropped between frames, so any of them may add or stop any other.
class Scheduler {
public:
    void addCall(Component& owner, std::string_view name, float delay, float interval, std::function<void()> function);
    void cancelCalls(const Component& owner, std::optional<std::string_view> name);
    bool isCallPending(const Component& owner, std::string_view name) const;
    void runCalls();

    RoutineId startRoutine(Component& owner, Routine routine);
    void stopRoutine(RoutineId id);
    void stopRoutines(const Component& owner);
    void runRoutines(RoutinePhase phase);

    void addTween(Object& target, Tween how, std::function<void(float)> apply, const char* channel);
    void cancelTweens(const Object& target);
    void runTweens();

    void dropEnded();
    void clear();

private:
    struct Call {
        Ref<Component> owner;  ///< Emptied when the call has ended.
        std::string_view name;
        float deadline;
        float interval;
        std::function<void()> function;
    };
    struct Task {
        Ref<Component> owner;
        RoutineId id;
        Routine routine;
        bool stopped = false;
    };
    struct RunningTween {
        Ref<Object> target;  ///< Emptied when the tween has ended.
        Tween how;
        std::function<void(float)> apply;
        std::string_view channel;
        float elapsed = 0;
    };

    template <class F>
    static void proceed(Task& task, F&& run);
    static void advance(RunningTween& tween);

    std::list<Call> calls_;
    std::list<Task> tasks_;
    std::list<RunningTween> tweens_;
    std::uint64_t routinesStarted_ = 0;
};

}  // namespace umber
