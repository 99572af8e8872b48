/*
 * Keeps three lists of waiting work and walks one of them each time its run method is called. An
 * entry ends by a mark, an emptied reference or the stopped flag, and stays in its list until
 * dropEnded() erases it, so a callback may add or end entries during a walk. Neither dropEnded()
 * nor clear() may run from inside such a callback, because the walk still uses the entry and the
 * iterator past it.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace umber {
namespace {

/// Visits the entries that are there now, and none that the visits add.
template <class T, class F>
void visitPresent(std::list<T>& entries, F&& visit) {
    // List iterators survive additions, and the count is taken before the first visit. With 3
    // entries and a visit that appends one, 3 visits are made and the fourth entry waits for the
    // next walk.
    auto entry = entries.begin();
    for (std::size_t left = entries.size(); left > 0; --left) visit(*entry++);
}

}  // namespace

void Scheduler::addCall(Component& owner, std::string_view name, float delay, float interval,
                        std::function<void()> function) {
    // The name is kept as a view, so its characters must outlive the call.
    calls_.push_back({owner, name, time::now() + delay, interval, std::move(function)});
}

void Scheduler::cancelCalls(const Component& owner, std::optional<std::string_view> name) {
    for (Call& call : calls_)
        if (call.owner == &owner && (!name || call.name == name)) call.owner = {};
}

bool Scheduler::isCallPending(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(calls_, [&](const Call& call) { return call.owner == &owner && call.name == name; });
}

void Scheduler::runCalls() {
    visitPresent(calls_, [](Call& call) {
        // A late repeat catches up: with a deadline of 1.0, an interval of 0.25 and the time at
        // 1.6, it runs for 1.0, 1.25 and 1.5, and 1.75 is left for later. The owner is tested
        // again each turn, so a function that cancels its own call ends the loop.
        while (call.owner && call.deadline <= time::now()) {
            Component& owner = *call.owner;
            // The entry is updated before its function runs, so a one-shot no longer counts as
            // pending inside it. An interval too small to change a large float deadline would loop
            // forever; nextafter moves it on by at least one float.
            if (call.interval > 0)
                call.deadline = std::max(call.deadline + call.interval, std::nextafter(call.deadline, kInfinity));
            else
                call.owner = {};
            guarded(owner, call.function);
        }
    });
}

template <class F>
void Scheduler::proceed(Task& task, F&& run) {
    bool ended = true;  // A fault ends the routine.
    guarded(*task.owner, [&] { ended = run(); });
    // Or-ed in, so that a stop requested from inside the routine holds even when run() reports
    // that it goes on.
    task.stopped |= ended;
}

RoutineId Scheduler::startRoutine(Component& owner, Routine routine) {
    Task& task = tasks_.emplace_back(Task{owner, RoutineId(++routinesStarted_), std::move(routine)});
    // The routine's first stretch runs here, before the caller has its id. The reference outlasts
    // any routines started meanwhile, as list elements do not move.
    proceed(task, [&] { return task.routine.resume(); });
    return task.id;
}

void Scheduler::stopRoutine(RoutineId id) {
    for (Task& task : tasks_) task.stopped |= task.id == id;
}

void Scheduler::stopRoutines(const Component& owner) {
    for (Task& task : tasks_) task.stopped |= task.owner == &owner;
}

void Scheduler::runRoutines(RoutinePhase phase) {
    visitPresent(tasks_, [phase](Task& task) {
        if (task.owner && !task.stopped) proceed(task, [&] { return task.routine.advance(phase, task.stopped); });
    });
}

void Scheduler::addTween(Object& target, Tween how, std::function<void(float)> apply, const char* channel) {
    // Channels are compared by their text. A tween without one is stored with an empty name and
    // replaces nothing.
    for (RunningTween& earlier : tweens_)
        if (channel && earlier.target == &target && earlier.channel == channel) earlier.target = {};
    tweens_.push_back({target, std::move(how), std::move(apply), channel ? channel : ""});
}

void Scheduler::cancelTweens(const Object& target) {
    for (RunningTween& tween : tweens_)
        if (tween.target == &target) tween.target = {};
}

void Scheduler::runTweens() {
    visitPresent(tweens_, advance);
}

void Scheduler::advance(RunningTween& tween) {
    Object* target = tween.target.get();
    if (!target) return;
    const Tween& how = tween.how;
    tween.elapsed += how.unscaled ? time::unscaledDelta() : time::delta();
    if (tween.elapsed < how.delay) return;

    // The elapsed time includes the delay: with a delay of 1, a duration of 2 and 2 seconds
    // elapsed, this is 0.5. A duration of zero counts as one finished trip.
    const float trips = how.duration > 0 ? (tween.elapsed - how.delay) / how.duration : 1;
    const bool ends = trips >= 1 && !how.pingPong;
    // Ended before apply runs, so a tween that apply starts on the same channel finds this one
    // already over. The entry itself stays in the list, which keeps `how` valid for then().
    if (ends) tween.target = {};
    guarded(*target, [&] { tween.apply(eased(how.ease, how.pingPong ? pingPong(trips, 1) : trips)); });
    if (ends) how.then();
}

void Scheduler::dropEnded() {
    calls_.remove_if([](const Call& call) { return !call.owner; });
    tasks_.remove_if([](const Task& task) { return !task.owner || task.stopped; });
    tweens_.remove_if([](const RunningTween& tween) { return !tween.target; });
}

void Scheduler::clear() {
    calls_.clear();
    tasks_.clear();
    tweens_.clear();
}

}  // namespace umber
