/*
 * Decides when a suspended coroutine goes on. The pause helpers fill a Wait, awaiting stores it in
 * the promise, and advance() resumes the routine once that Wait is over or its nested routine has
 * ended.
 */
#include "engine/scene/routine.h"

#include "engine/scene/operation.h"
#include "engine/scene/time.h"

namespace umber {
namespace {

Pause pauseOn(float (*clock)(), float duration) {
    Pause pause = nextFrame();
    pause.wait.clock = clock;
    pause.wait.deadline = clock() + duration;
    return pause;
}

}  // namespace

bool Wait::isOver(RoutinePhase now) const {
    return now == phase && time::frameCount() >= firstFrame && (!clock || clock() >= deadline) &&
           (!test || test(subject));
}

bool Routine::resume() {
    handle_.resume();
    return handle_.done();
}

bool Routine::advance(RoutinePhase phase, const bool& stopped) {
    promise_type& state = handle_.promise();
    const bool ready = state.nested ? state.nested->advance(phase, stopped) : state.wait.isOver(phase);
    // Running the nested routine or the test may set `stopped`, so it is read only afterwards, and
    // the routine then stays suspended.
    if (!ready || stopped) return false;
    // Cleared before resuming, because the routine may await another one and set it again.
    state.nested = nullptr;
    return resume();
}

// The inner routine starts at once. If it ends without waiting, the outer one still goes on only
// in the next frame.
void Routine::await_suspend(Handle outer) {
    if (resume())
        outer.promise().wait = nextFrame().wait;
    else
        outer.promise().nested = this;
}

Pause nextFrame() {
    return {{.firstFrame = time::frameCount() + 1}};
}
Pause endOfFrame() {
    return {{.phase = RoutinePhase::EndOfFrame}};
}
Pause seconds(float scaledSeconds) {
    return pauseOn(time::now, scaledSeconds);
}
Pause realSeconds(float unscaledSeconds) {
    return pauseOn(time::unscaledNow, unscaledSeconds);
}

Pause operator co_await(const Operation& operation) {
    Pause pause = nextFrame();
    pause.wait.test = [](const void* subject) { return static_cast<const Operation*>(subject)->done(); };
    pause.wait.subject = &operation;
    return pause;
}

}  // namespace umber
