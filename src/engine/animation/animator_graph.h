#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace umber {

/// What a state plays: nothing, a clip, or a blend of further motions along a float parameter.
/// The clips of a blend stay in step with one another.
struct Motion {
    struct Point;

    Motion() = default;
    Motion(Clip played) : clip(std::move(played)) {}

    Clip clip;
    AnimationName parameter;
    std::vector<Point> points;
};

struct Motion::Point {
    float value = 0;
    Motion motion;
};

/// Mixes the two points around the parameter's value: `blend("Speed", {{0, idle}, {1.5f, walk}, {4.5f, run}})`.
Motion blend(AnimationName parameter, std::vector<Motion::Point> points);
/// A blend with its points at 0, 1, 2 and so on, for a parameter that picks one of several motions.
Motion choice(AnimationName parameter, std::vector<Motion> motions);

struct Condition {
    enum class Test { Set, Clear, Trigger, Above, Below, Equal, Unequal };

    AnimationName parameter;
    Test test = Test::Set;
    float value = 0;
};

/// A way from one state to another, taken when all its conditions hold. The first that holds wins.
struct Transition {
    std::string target;
    std::vector<Condition> conditions;
    std::optional<float> exitTime;
    float fadeTime = 0.15f;  ///< Seconds.
    bool reenters = false;
    bool keepsPhase = false;

    Transition& when(AnimationName flag) { return require({flag, Condition::Test::Set}); }
    Transition& unless(AnimationName flag) { return require({flag, Condition::Test::Clear}); }
    /// Taking the transition consumes the trigger.
    Transition& on(AnimationName trigger) { return require({trigger, Condition::Test::Trigger}); }
    Transition& above(AnimationName number, float value) { return require({number, Condition::Test::Above, value}); }
    Transition& below(AnimationName number, float value) { return require({number, Condition::Test::Below, value}); }
    Transition& equals(AnimationName number, int value);
    Transition& differs(AnimationName number, int value);
    /// Not before the state being left has played to this normalised time.
    Transition& after(float normalizedTime = 1);
    Transition& fade(float seconds);
    /// Lets a transition from any state start its target again while that is playing.
    Transition& restarting();
    /// Starts the target at the point of its cycle that the state being left has reached: from one gait to another.
    Transition& inStep();

private:
    Transition& require(Condition condition);
};

struct AnimatorState {
    std::string name;
    Motion motion;
    float speed = 1;
    std::deque<Transition> transitions;

    Transition& to(std::string target) { return transitions.emplace_back(Transition{std::move(target)}); }
};

/// One state machine. It starts in its first state; a state without a motion lets the layers below show.
struct AnimatorLayer {
    std::string name;
    float weight = 1;
    bool additive = false;          ///< Its clips hold offsets, which are added to the layers below.
    std::vector<std::string> mask;  ///< The nodes it may move; all when empty.
    /// A masked node and its unmasked parent. The node keeps the facing that this layer's clips give it however the
    /// layers below turn the parent, so that a gun stays on target above running hips.
    std::string steadyNode, steadyParent;
    float steadiness =
        1;  ///< Below 1, that much of the parent's turn is cancelled and the rest carries the node along.
    std::deque<AnimatorState> states;
    std::deque<Transition> anyStateTransitions;

    AnimatorState& add(std::string state, Motion motion = {});
    /// A state added earlier.
    AnimatorState& state(std::string_view state);
    /// Checked before the playing state's own transitions.
    Transition& fromAnyTo(std::string target);
    /// Adds a state that is entered from `home` while `flag` is set and left for it when the flag is cleared.
    AnimatorState& addWhile(AnimationName flag, std::string state, Motion motion, const std::string& home);
    /// Adds a state that `trigger` starts from anywhere and that gives way to `home` as it ends.
    AnimatorState& addOnce(AnimationName trigger, std::string state, Motion motion, const std::string& home);
};

class AnimatorController;
using Controller = std::shared_ptr<const AnimatorController>;

/// Describes a controller. Parameters need no declaring, and states may be named before they are added:
///
///     AnimatorGraph graph;
///     auto& base = graph.addLayer("Base");
///     base.add("Move", blend("Speed", {{0, idle}, {4.5f, run}})).to("Fall").unless("OnGround");
///     base.add("Fall", fall).to("Move").when("OnGround").fade(0.1f);
///     animator.setController(graph.build());
struct AnimatorGraph {
    std::deque<AnimatorLayer> layers;
    std::vector<std::pair<AnimationName, float>> initialValues;

    AnimatorLayer& addLayer(std::string name) { return layers.emplace_back(AnimatorLayer{std::move(name)}); }
    /// Parameters start at 0, or false, unless given a value here.
    void startWith(AnimationName parameter, float value) { initialValues.emplace_back(parameter, value); }
    /// Throws when a layer has no state or a transition leads to an unknown one.
    Controller build() const;
};

/// A controller that does nothing but play `motion`.
Controller controllerPlaying(Motion motion);

}  // namespace umber
