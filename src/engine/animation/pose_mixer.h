#pragma once

#include <span>
#include <vector>

#include "engine/animation/state_machine.h"
#include "engine/scene/ref.h"

namespace umber {

class Avatar;

/// Ties a controller's nodes to objects, and lays the clips of its layers over one another on them.
class PoseMixer {
public:
    void bind(const AnimatorController& controller, Object& root, const Avatar* avatar);

    /// Starts again from the rest pose.
    void begin();
    void mixLayer(const AnimatorController::Layer& layer, float weight, std::span<const ActiveClip> clips);
    void write();
    /// Works out the numbers that the clips drive, and writes them to their nodes and parameters.
    void beginChannels();
    void mixChannels(float layerWeight, std::span<const ActiveClip> clips);
    void writeChannels(StateMachine::Parameters parameters);

private:
    template <class T>
    struct Sum {
        T total = T() * 0.f;
        float weight = 0;
    };
    struct Transform {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
    };
    /// What a node keeps from one pose to the next: kept small, since every figure's pose walks all of its nodes.
    struct Node {
        Ref<Object> object;
        Transform rest;
        // What no clip has ever driven is left to others: a spinning pick-up can still be carried about.
        bool moves = false, turns = false, grows = false;
    };
    /// What a node needs only while one pose is mixed. All mixers share one list of these, which stays in the
    /// processor's caches from one figure to the next.
    struct Mixing {
        Transform mixed;
        Sum<Vec3> positions, scales;
        Sum<Quat> rotations;
    };
    struct Channel {
        float value = 0;
        bool driven = false;
        Sum<float> sum;
    };

    void accumulate(const ActiveClip& active);
    void steady(const AnimatorController::Layer& layer);
    static void resolve(Node& node, Mixing& mixing, float layerWeight, bool additive);
    /// The mixing of this mixer's nodes, in step with nodes_, from begin() to write().
    static std::vector<Mixing>& mixing();

    const AnimatorController* controller_ = nullptr;
    std::vector<Node> nodes_;
    std::vector<Channel> channels_;
};

}  // namespace umber
