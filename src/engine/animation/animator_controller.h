#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator_graph.h"

namespace umber {

/// An AnimatorGraph with every name turned into an index. Immutable, and shared by all the animators that play it.
class AnimatorController {
public:
    struct Parameter {
        AnimationName name;
        float value = 0;
    };
    /// A number that clips drive: a node's value or, without a setter, a parameter.
    struct Channel {
        int target = 0;
        ValueSetter setter = nullptr;

        friend bool operator==(const Channel&, const Channel&) = default;
    };
    /// A clip with the node and channel of each track. Masked-out nodes are left out of the list.
    struct BoundClip {
        Clip clip;
        std::vector<std::pair<const AnimationClip::NodeTrack*, int>> nodes;
        std::vector<std::pair<const std::vector<float>*, int>> channels;
    };
    struct Blend {
        float value = 0;  ///< Its place in the blend that holds it.
        BoundClip bound;
        int parameter = -1;
        std::vector<Blend> points;
    };
    struct Check {
        int parameter = 0;
        Condition::Test test = Condition::Test::Set;
        float value = 0;
    };
    struct Exit {
        int target = 0;
        std::vector<Check> checks;
        std::optional<float> exitTime;
        float fadeTime = 0;
        bool reenters = false;
        bool keepsPhase = false;
    };
    struct State {
        std::string label;
        AnimationName name;
        Blend motion;
        float speed = 1;
        std::vector<Exit> exits;
    };
    struct Layer {
        float weight = 1;
        bool additive = false;
        float steadiness = 1;
        int steadyNode = -1, steadyParent = -1;
        std::vector<State> states;
        std::vector<Exit> anyStateExits;
    };

    explicit AnimatorController(const AnimatorGraph& graph);

    std::vector<Parameter> parameters;
    std::vector<std::string> nodes;
    std::vector<Channel> channels;
    std::vector<Layer> layers;

private:
    Layer compile(const AnimatorLayer& layer);
    Blend compile(const Motion& motion, const AnimatorLayer& layer);
    BoundClip compile(const Clip& clip, const AnimatorLayer& layer);
    Exit compile(const Transition& transition, const AnimatorLayer& layer);
    int parameterIndex(AnimationName name);
};

}  // namespace umber
