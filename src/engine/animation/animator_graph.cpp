/*
 * Fills in the plain data that describes an animator: motions, and layers that hold states and the
 * transitions between them. The transition setters return their own object so that calls chain,
 * and the adding methods return references into deques, which stay valid while more is appended.
 * Targets are stored as names, and build() hands the finished description to AnimatorController.
 */
#include "engine/animation/animator_graph.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/animation/animator_controller.h"

namespace umber {

Motion blend(AnimationName parameter, std::vector<Motion::Point> points) {
    Motion motion;
    motion.parameter = parameter;
    motion.points = std::move(points);
    // The state machine finds a value's neighbours by binary search, so the points must ascend.
    // Points given as 4.5, 0, 1.5 become 0, 1.5, 4.5, and equal values keep their given order.
    std::ranges::stable_sort(motion.points, {}, &Motion::Point::value);
    return motion;
}

Motion choice(AnimationName parameter, std::vector<Motion> motions) {
    std::vector<Motion::Point> points;
    for (Motion& motion : motions) points.push_back({float(points.size()), std::move(motion)});
    return blend(parameter, std::move(points));
}

Transition& Transition::equals(AnimationName number, int value) {
    return require({number, Condition::Test::Equal, float(value)});
}

Transition& Transition::differs(AnimationName number, int value) {
    return require({number, Condition::Test::Unequal, float(value)});
}

Transition& Transition::after(float normalizedTime) {
    exitTime = normalizedTime;
    return *this;
}

Transition& Transition::fade(float seconds) {
    fadeTime = seconds;
    return *this;
}

Transition& Transition::restarting() {
    reenters = true;
    return *this;
}

Transition& Transition::inStep() {
    keepsPhase = true;
    return *this;
}

Transition& Transition::require(Condition condition) {
    conditions.push_back(condition);
    return *this;
}

AnimatorState& AnimatorLayer::add(std::string state, Motion motion) {
    return states.emplace_back(AnimatorState{std::move(state), std::move(motion)});
}

AnimatorState& AnimatorLayer::state(std::string_view state) {
    const auto found = std::ranges::find(states, state, &AnimatorState::name);
    if (found == states.end()) throw std::out_of_range(fmt::format("Layer '{}' has no state '{}'", name, state));
    return *found;
}

Transition& AnimatorLayer::fromAnyTo(std::string target) {
    return anyStateTransitions.emplace_back(Transition{std::move(target)});
}

AnimatorState& AnimatorLayer::addWhile(AnimationName flag, std::string state, Motion motion, const std::string& home) {
    // `home` must have been added already, or state() throws here before anything has changed. The
    // transition takes its copy of the name first, because the next line moves it away.
    this->state(home).to(state).when(flag);
    AnimatorState& added = add(std::move(state), std::move(motion));
    added.to(home).unless(flag);
    return added;
}

AnimatorState& AnimatorLayer::addOnce(AnimationName trigger, std::string state, Motion motion,
                                      const std::string& home) {
    // The name is copied here, so this has to precede the move below. Unlike in addWhile(), `home`
    // is only named, not looked up, and may be added later.
    fromAnyTo(state).on(trigger).fade(0.1f).restarting();
    AnimatorState& added = add(std::move(state), std::move(motion));
    added.to(home).after();
    return added;
}

Controller AnimatorGraph::build() const {
    return std::make_shared<const AnimatorController>(*this);
}

Controller controllerPlaying(Motion motion) {
    AnimatorGraph graph;
    graph.addLayer("Base").add("Play", std::move(motion));
    return graph.build();
}

}  // namespace umber
