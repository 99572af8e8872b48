/*
 * Runs one layer's states as a stack, with the newest on top fading in over the older ones. Each
 * advance() takes at most one transition, moves the fades on, drops the states that are fully
 * covered, and appends the clips of the rest to the caller's list with their weights and time
 * spans. At least one state must be playing, since the top of the stack is read without a check.
 */
#include "engine/animation/state_machine.h"

namespace umber {
namespace {

using Blend = AnimatorController::Blend;

/// A damped parameter never quite arrives, and the clip that it is leaving should stop costing time.
constexpr float kNegligibleShare = 0.002f;

bool holds(const AnimatorController::Check& check, float value) {
    switch (check.test) {
        case Condition::Test::Set:
        // A trigger is only read here. tryExit() clears it once the whole transition is certain.
        case Condition::Test::Trigger: return value != 0;
        case Condition::Test::Clear: return value == 0;
        case Condition::Test::Above: return value > check.value;
        case Condition::Test::Below: return value < check.value;
        case Condition::Test::Equal: return value == check.value;
        case Condition::Test::Unequal: return value != check.value;
    }
    return false;
}

void gather(const Blend& blend, float weight, StateMachine::Parameters parameters, std::vector<ActiveClip>& clips) {
    if (blend.bound.clip) clips.push_back({&blend.bound, weight});
    if (blend.points.empty()) return;

    const float value = parameters[blend.parameter].value;
    // Finds the first point above the value. With points at 0, 1.5 and 4.5, a value of 3 lies
    // between 1.5 and 4.5 and gives each half the weight. Beyond either end, both neighbours are
    // the same end point.
    const auto upper = std::ranges::upper_bound(blend.points, value, {}, &Blend::value);
    const Blend& below = upper == blend.points.begin() ? *upper : upper[-1];
    const Blend& above = upper == blend.points.end() ? below : *upper;
    const float share = inverseLerp(below.value, above.value, value);
    if (share < kNegligibleShare) return gather(below, weight, parameters, clips);
    if (share > 1 - kNegligibleShare) return gather(above, weight, parameters, clips);
    gather(below, weight * (1 - share), parameters, clips);
    gather(above, weight * share, parameters, clips);
}

/// Cycles per second. Mixing rates rather than lengths keeps a long idle from dragging down the walk beside it.
float cycleRate(std::span<const ActiveClip> clips) {
    // A 4 s idle and a 1 s walk at equal weight give (0.25 + 1) / 2 = 0.625 cycles per second, a
    // cycle of 1.6 s, where averaging the lengths would give 2.5 s.
    float rate = 0, total = 0;
    for (const ActiveClip& active : clips) {
        rate += active.weight / active.bound->clip->duration;
        total += active.weight;
    }
    // Without clips the rate is 1, so at speed 1 the time of a state that has no motion counts
    // seconds.
    return total > 0 ? rate / total : 1;
}

}  // namespace

void StateMachine::advance(float deltaTime, Parameters parameters, std::vector<ActiveClip>& clips) {
    followTransition(parameters);
    // Searches from the top for a state that has finished fading in. It hides all those beneath
    // it, so they are dropped together and their own fades no longer matter.
    for (int i = count_ - 1; i > 0; --i) {
        playing_[i].fade += playing_[i].fadeRate * deltaTime;
        if (playing_[i].fade < 1) continue;
        dropOldest(i);
        break;
    }
    float remaining = 1;
    // Each state takes its eased fade out of what the newer ones have left over. With the upper
    // two of three states at fade 0.5, the shares are 0.5, 0.25 and 0.25 from the top down, which
    // add up to 1.
    for (int i = count_ - 1; i >= 0; --i) {
        const float share = remaining * smoothStep(0, 1, playing_[i].fade);
        play(playing_[i], share, deltaTime, parameters, clips);
        remaining -= share;
    }
}

bool StateMachine::enter(AnimationName state, float fadeTime, float normalizedTime) {
    const auto found = std::ranges::find(layer_->states, state, &AnimatorController::State::name);
    if (found == layer_->states.end()) return false;
    push(int(found - layer_->states.begin()), fadeTime, normalizedTime);
    return true;
}

void StateMachine::restart() {
    Playing& current = playing_[std::max(count_ - 2, 0)];
    current.time = 0;
    current.justBegun = true;
}

void StateMachine::followTransition(Parameters parameters) {
    const int newest = playing_[count_ - 1].state;
    for (const auto& exit : layer_->anyStateExits) {
        // Without `reenters`, a transition to the state already on top is skipped, or a flag that
        // stays set would start it again on every call.
        if ((exit.target != newest || exit.reenters) && tryExit(exit, parameters)) return;
    }
    for (const auto& exit : layer_->states[newest].exits) {
        if (tryExit(exit, parameters)) return;
    }
}

bool StateMachine::tryExit(const AnimatorController::Exit& exit, Parameters parameters) {
    // The time is not wrapped at the end of a cycle, so an exit time of 2 waits for two full
    // cycles.
    if (exit.exitTime && playing_[count_ - 1].time < *exit.exitTime) return false;
    for (const auto& check : exit.checks) {
        if (!holds(check, parameters[check.parameter].value)) return false;
    }
    // Triggers are cleared in a second pass, after all checks have held, so that a transition that
    // fails leaves them set for another.
    for (const auto& check : exit.checks) {
        if (check.test == Condition::Test::Trigger) parameters[check.parameter].value = 0;
    }
    // The phase is read before push() changes which state is on top. A state at time 2.25 hands on
    // 0.25.
    push(exit.target, exit.fadeTime, exit.keepsPhase ? wrap(playing_[count_ - 1].time, 1) : 0);
    return true;
}

void StateMachine::push(int state, float fadeTime, float normalizedTime) {
    // With no fade the new state replaces the whole stack at once, which also keeps the division
    // below from meeting zero.
    if (fadeTime <= 0) {
        playing_[0] = {state, normalizedTime};
        count_ = 1;
        return;
    }
    // A full stack gives up its bottom state to make room, even if that state can still be seen.
    if (count_ == int(playing_.size())) dropOldest(1);
    // The fade starts at 0 and rises at 1 / fadeTime: a fade of 0.25 s gains 4 per second.
    playing_[count_++] = {state, normalizedTime, 0, 1 / fadeTime};
}

void StateMachine::dropOldest(int count) {
    std::shift_left(playing_.begin(), playing_.begin() + count_, count);
    count_ -= count;
    // The state now at the bottom has nothing left to fade in over, so it must count as complete.
    // `count` has to be less than count_, or no state would remain.
    playing_[0].fade = 1;
}

void StateMachine::play(Playing& playing, float share, float deltaTime, Parameters parameters,
                        std::vector<ActiveClip>& clips) {
    const AnimatorController::State& state = layer_->states[playing.state];
    const std::size_t first = clips.size();
    gather(state.motion, 1, parameters, clips);
    // The span is taken after gather() has finished, because appending to the vector can move its
    // elements. It covers only this state's clips, not those that other states have added before.
    const std::span<ActiveClip> own = std::span(clips).subspan(first);

    const float from = playing.time;
    playing.time += deltaTime * state.speed * cycleRate(own);
    // A blend speaks through its heaviest clip only, or a footfall would sound once for each of its gaits.
    if (!own.empty()) std::ranges::max_element(own, {}, &ActiveClip::weight)->raisesEvents = true;
    for (ActiveClip& active : own) {
        // The clips share one time span, which keeps a blend in step. Their weights, which split 1
        // within the state, are scaled down here to the state's share.
        active = {active.bound, active.weight * share, from, playing.time, active.raisesEvents, playing.justBegun};
    }
    playing.justBegun = false;
}

}  // namespace umber
