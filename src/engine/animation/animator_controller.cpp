/*
 * Compiles an AnimatorGraph into index-based tables when the controller is constructed. Layers,
 * states, blends, clips and transitions are compiled from the outside in, and each name met on the
 * way is looked up in the shared node, channel and parameter lists or appended to them. Entries
 * are never removed or reordered, so an index handed out early stays valid. A layer without states
 * or a transition to an unknown state throws, and no controller comes into being.
 */
#include "engine/animation/animator_controller.h"

#include <stdexcept>

#include <fmt/format.h>

namespace umber {
namespace {

template <class T>
int findOrAppend(std::vector<T>& list, const T& item) {
    // When nothing is found the index equals the old size, which is where push_back then puts the
    // item.
    const auto index = std::size_t(std::ranges::find(list, item) - list.begin());
    if (index == list.size()) list.push_back(item);
    return int(index);
}

bool mayRead(const AnimatorLayer& layer, const std::string& node) {
    // An empty mask admits every node. The steady parent is admitted even when masked out, but
    // only if a steady node is named: otherwise an empty steadyParent would match tracks of the
    // playing object itself.
    return layer.mask.empty() || std::ranges::count(layer.mask, node) > 0 ||
           (!layer.steadyNode.empty() && node == layer.steadyParent);
}

}  // namespace

AnimatorController::AnimatorController(const AnimatorGraph& graph) {
    // These come first in the list, in the graph's order; a name given twice keeps the last value.
    // Parameters met only later, in motions, tracks or conditions, start at 0.
    for (const auto& [name, value] : graph.initialValues) parameters[parameterIndex(name)].value = value;
    for (const AnimatorLayer& layer : graph.layers) layers.push_back(compile(layer));
}

AnimatorController::Layer AnimatorController::compile(const AnimatorLayer& layer) {
    if (layer.states.empty()) throw std::invalid_argument(fmt::format("Layer '{}' needs a state", layer.name));
    Layer compiled{layer.weight, layer.additive, layer.steadiness};
    if (!layer.steadyNode.empty()) {
        compiled.steadyNode = findOrAppend(nodes, layer.steadyNode);
        compiled.steadyParent = findOrAppend(nodes, layer.steadyParent);
    }
    for (const AnimatorState& state : layer.states) {
        compiled.states.push_back({state.name, state.name, compile(state.motion, layer), state.speed});
        for (const Transition& way : state.transitions) compiled.states.back().exits.push_back(compile(way, layer));
    }
    for (const Transition& way : layer.anyStateTransitions) compiled.anyStateExits.push_back(compile(way, layer));
    return compiled;
}

AnimatorController::Blend AnimatorController::compile(const Motion& motion, const AnimatorLayer& layer) {
    Blend compiled;
    if (motion.clip) compiled.bound = compile(motion.clip, layer);
    // Stays -1 for a motion without points.
    if (!motion.points.empty()) compiled.parameter = parameterIndex(motion.parameter);
    for (const Motion::Point& point : motion.points) {
        // Recursive, so a point may itself be a blend. Its value is filled in afterwards, because
        // the compiled motion does not know its place in the parent.
        compiled.points.push_back(compile(point.motion, layer));
        compiled.points.back().value = point.value;
    }
    return compiled;
}

AnimatorController::BoundClip AnimatorController::compile(const Clip& clip, const AnimatorLayer& layer) {
    // Holding the clip keeps the track pointers below valid for as long as the controller lives.
    BoundClip bound{clip};
    for (const auto& track : clip->nodes) {
        if (mayRead(layer, track.node)) bound.nodes.emplace_back(&track, findOrAppend(nodes, track.node));
    }
    for (const auto& track : clip->values) {
        // The mask is not applied to value tracks. Equal node and setter pairs share one channel,
        // so different clips can drive the same number.
        const Channel channel{findOrAppend(nodes, track.node), track.setter};
        bound.channels.emplace_back(&track.values, findOrAppend(channels, channel));
    }
    for (const auto& track : clip->parameters) {
        bound.channels.emplace_back(&track.values, findOrAppend(channels, Channel{parameterIndex(track.parameter)}));
    }
    return bound;
}

AnimatorController::Exit AnimatorController::compile(const Transition& transition, const AnimatorLayer& layer) {
    // Searches the source layer, not the compiled one, so a transition may lead to a state further
    // down. Both lists have the same order, which makes the position valid in either; of two
    // states with one name the first is found.
    const auto target = std::ranges::find(layer.states, transition.target, &AnimatorState::name);
    if (target == layer.states.end()) {
        throw std::invalid_argument(
            fmt::format("Layer '{}' has no state '{}' to go to", layer.name, transition.target));
    }
    Exit exit{int(target - layer.states.begin()),
              {},
              transition.exitTime,
              transition.fadeTime,
              transition.reenters,
              transition.keepsPhase};
    for (const Condition& condition : transition.conditions) {
        exit.checks.push_back({parameterIndex(condition.parameter), condition.test, condition.value});
    }
    return exit;
}

int AnimatorController::parameterIndex(AnimationName name) {
    const auto index = std::size_t(std::ranges::find(parameters, name, &Parameter::name) - parameters.begin());
    if (index == parameters.size()) parameters.push_back({name});
    return int(index);
}

}  // namespace umber
