/*
 * Turns the present state of a component into callbacks: settle() compares what it has already
 * been told with what enabled_, dying_ and the object's activity call for, and delivers the
 * difference. Routines and delayed calls go to the current world's scheduler under this component.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace umber {
namespace {

// Priority 10 and serial 3 give 10 * 2^48 + 3, so the serial decides only between equal priorities
// while it stays below 2^48.
constexpr std::int64_t kSerialsPerPriority = std::int64_t(1) << 48;
std::int64_t componentsMade = 0;

Scheduler& scheduler() {
    return World::current().scheduler();
}

}  // namespace

Component::Component(int priority) : order_(priority * kSerialsPerPriority + ++componentsMade) {}

std::string Component::describe() const {
    return Referable::describe() + " on " + object_->describe();
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (hasWoken()) settle();
}

void Component::settle() {
    // A setEnabled() inside onWake comes back here; returning keeps onEnable from running before
    // onWake ends, and the outer call then reads the flags afresh.
    if (life_ == Life::Waking) return;
    if (life_ == Life::Asleep && object_->isActiveInScene() && !dying_) {
        life_ = Life::Waking;
        World::current().componentWoke(*this);
        guarded(*this, [this] { onWake(); });
        life_ = Life::Awake;
    }

    const bool shouldRun = enabled_ && object_->isActiveInScene() && !dying_;
    if (shouldRun == running_) return;
    // Set before the callback, so that setEnabled(false) inside onEnable finds a running component
    // and delivers onDisable.
    running_ = shouldRun;
    if (running_)
        World::current().enlist(*this);
    else
        ++idlings_;
    guarded(*this, [this] { running_ ? onEnable() : onDisable(); });
}

RoutineId Component::startRoutine(Routine routine) {
    if (!object_->isActiveInScene()) return RoutineId::None;
    hasRoutines_ = true;
    return scheduler().startRoutine(*this, std::move(routine));
}

void Component::stopRoutine(RoutineId id) {
    scheduler().stopRoutine(id);
}

void Component::stopRoutines() {
    if (std::exchange(hasRoutines_, false)) scheduler().stopRoutines(*this);
}

void Component::schedule(CallName name, float delay, float interval, std::function<void()> function) {
    scheduler().addCall(*this, name.text, delay, interval, std::move(function));
}

void Component::cancelCall(CallName name) {
    scheduler().cancelCalls(*this, name.text);
}
void Component::cancelCalls() {
    scheduler().cancelCalls(*this, std::nullopt);
}
bool Component::isCallPending(CallName name) const {
    return scheduler().isCallPending(*this, name.text);
}

}  // namespace umber
