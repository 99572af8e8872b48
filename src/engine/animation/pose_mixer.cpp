/*
 * Builds a figure's pose by summing the weighted clips of each layer and laying the result over
 * the layers before it, starting from the rest pose. After bind(), a pose goes through begin(),
 * mixLayer() for each layer from the bottom up, and write(); the channels take the same three
 * steps with their own methods. The working list is shared by all mixers, so one mixer's pose must
 * be written before another begins.
 */
#include "engine/animation/pose_mixer.h"

#include <utility>

#include "engine/animation/avatar.h"

namespace umber {
namespace {

// Weights that should add up to 1 can fall just short in floating point. From this share on, mix()
// takes the new rotation outright and leaves no trace of the old.
constexpr float kWhole = 0.9999f;

// A quaternion and its negative are the same rotation, but adding the two would cancel them out.
// Flipping one to the other's side keeps sums meaningful and blends the short way round.
Quat aligned(Quat rotation, Quat with) {
    return dot(rotation, with) < 0 ? -rotation : rotation;
}

Quat mix(Quat from, Quat to, float share) {
    return glm::normalize(share >= kWhole ? to : from * (1 - share) + aligned(to, from) * share);
}

}  // namespace

void PoseMixer::bind(const AnimatorController& controller, Object& root, const Avatar* avatar) {
    controller_ = &controller;
    channels_.assign(controller.channels.size(), {});
    nodes_.clear();
    for (const std::string& name : controller.nodes) {
        // A node is added even when no object is found for it, because clips refer to nodes by
        // their index in the controller's list.
        Node& node = nodes_.emplace_back();
        if (avatar) node.object = avatar->object().findDescendant(name);
        if (!node.object) node.object = findAnimatedNode(root, name);
        if (!node.object) continue;
        node.rest = {node.object->localPosition(), node.object->localRotation(), node.object->localScale()};
        if (!avatar) continue;
        const auto bone = std::ranges::find(avatar->bones, node.object, &Avatar::Bone::object);
        if (bone == avatar->bones.end()) continue;
        // The avatar's rest pose replaces the one just read from the object, which may be out of
        // place at this moment. Only the scale is kept from the object.
        node.rest = {bone->rest.position, bone->rest.rotation, node.rest.scale};
        // Bones are written in every pose, driven or not, which is what brings them back to rest.
        node.moves = node.turns = true;
    }
}

std::vector<PoseMixer::Mixing>& PoseMixer::mixing() {
    // Like every object, poses are mixed on the main thread only, and one at a time: nothing in a pose runs game code.
    static std::vector<Mixing> shared;
    return shared;
}

void PoseMixer::begin() {
    std::vector<Mixing>& mixed = mixing();
    // The list only grows, so it can be longer than this mixer's nodes. Just the first
    // nodes_.size() entries belong to the pose, and the next line resets their sums as well.
    if (mixed.size() < nodes_.size()) mixed.resize(nodes_.size());
    for (std::size_t i = 0; i < nodes_.size(); ++i) mixed[i] = {nodes_[i].rest};
}

void PoseMixer::mixLayer(const AnimatorController::Layer& layer, float weight, std::span<const ActiveClip> clips) {
    if (weight <= 0 || clips.empty()) return;
    for (const ActiveClip& active : clips) accumulate(active);
    // This has to come before resolve(), which would mix the parent's turn into the pose and clear
    // the sums that steady() reads.
    if (layer.steadyNode >= 0) steady(layer);
    Mixing* mixed = mixing().data();
    for (Node& node : nodes_) resolve(node, *mixed++, weight, layer.additive);
}

void PoseMixer::accumulate(const ActiveClip& active) {
    if (active.weight <= 0) return;
    const float progress = active.bound->clip->progressAt(active.to);
    const auto add = [&](auto& sum, auto value) {
        // Values 2 at weight 0.75 and 4 at weight 0.25 leave a total of 2.5 and a weight of 1.
        sum = {sum.total + value * active.weight, sum.weight + active.weight};
    };
    Mixing* mixed = mixing().data();
    for (const auto& [track, index] : active.bound->nodes) {
        Mixing& node = mixed[index];
        // Each rotation is flipped to the side of the running total. An empty total is all zeros,
        // so the first rotation is taken as it is.
        if (!track->rotations.empty())
            add(node.rotations, aligned(sampleAt(track->rotations, progress), node.rotations.total));
        if (!track->positions.empty()) add(node.positions, sampleAt(track->positions, progress));
        if (!track->scales.empty()) add(node.scales, sampleAt(track->scales, progress));
    }
}

void PoseMixer::steady(const AnimatorController::Layer& layer) {
    Mixing& parent = mixing()[layer.steadyParent];
    Quat& total = mixing()[layer.steadyNode].rotations.total;
    // The parent's mixed rotation still holds only what the layers below gave it. At steadiness 1
    // all of it is undone, so that parent times node comes out as this layer's clips have it; at 0
    // nothing is undone.
    const Quat cancelled = inverse(mix(Quat(), parent.mixed.rotation, layer.steadiness));
    if (parent.rotations.weight > 0) total = cancelled * glm::normalize(parent.rotations.total) * total;
    // With its sums emptied, the parent is passed over by resolve() and stays as the layers below
    // left it.
    parent.rotations = {};
    parent.positions = parent.scales = {};
}

void PoseMixer::resolve(Node& node, Mixing& mixing, float layerWeight, bool additive) {
    Transform& mixed = mixing.mixed;
    if (const auto& [total, weight] = mixing.rotations; weight > 0) {
        // Clips that reach only part of the layer's weight cover the pose only in part: 0.6 of
        // clips in a layer at 0.5 gives a share of 0.3.
        const float share = weight * layerWeight;
        const Quat mean = total / weight;
        mixed.rotation = additive ? mixed.rotation * mix(Quat(), mean, share) : mix(mixed.rotation, mean, share);
        // This flag is not cleared after the pose, so once driven, a node is also written in later
        // poses and returns to rest when its clip is gone.
        node.turns = true;
        mixing.rotations = {};
    }
    const auto resolveVector = [&](Sum<Vec3>& sum, Vec3& value, bool& driven) {
        if (sum.weight <= 0) return;
        // The total already carries the clips' weights. With a value of 10, a total of 3 at weight
        // 0.6 and a layer at 0.5, the result is 10 * 0.7 + 1.5 = 8.5, or 11.5 when additive.
        value = value * (additive ? 1 : 1 - sum.weight * layerWeight) + sum.total * layerWeight;
        driven = true;
        sum = {};
    };
    resolveVector(mixing.positions, mixed.position, node.moves);
    resolveVector(mixing.scales, mixed.scale, node.grows);
}

void PoseMixer::write() {
    // Each write reads and writes the bone's first line, the pose and flags, and its third, the children that hear
    // of the move; the bones lie apart on the heap, so they are sent for a few ahead.
    constexpr std::size_t kAhead = 4;
    const auto sendFor = [this](std::size_t i) {
        if (const Object* bone = i < nodes_.size() ? nodes_[i].object.get() : nullptr) {
            __builtin_prefetch(bone, 1);
            __builtin_prefetch(reinterpret_cast<const char*>(bone) + 128);
        }
    };
    for (std::size_t i = 0; i < kAhead; ++i) sendFor(i);
    const Mixing* mixing = PoseMixer::mixing().data();
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        sendFor(i + kAhead);
        const Node& node = nodes_[i];
        // The pointer moves on before the check for a missing object, or later nodes would get
        // their neighbours' poses.
        const Transform& mixed = mixing++->mixed;
        Object* object = node.object.get();
        if (!object) continue;
        if (node.moves || node.turns) {
            // Position and rotation are set together, so the half that no clip has driven is given
            // the object's own present value.
            object->setLocalPose(node.moves ? mixed.position : object->localPosition(),
                                 node.turns ? mixed.rotation : object->localRotation());
        }
        if (node.grows) object->setLocalScale(mixed.scale);
    }
}

void PoseMixer::beginChannels() {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        const auto& [target, setter] = controller_->channels[i];
        // A parameter starts from its present value and counts as driven, so clips blend away from
        // it. A channel with a setter has no known starting value.
        channels_[i] = setter ? Channel{} : Channel{controller_->parameters[target].value, true};
    }
}

void PoseMixer::mixChannels(float layerWeight, std::span<const ActiveClip> clips) {
    for (const ActiveClip& active : clips) {
        for (const auto& [samples, index] : active.bound->channels) {
            channels_[index].sum.total += sampleAt(*samples, active.bound->clip->progressAt(active.to)) * active.weight;
            channels_[index].sum.weight += active.weight;
        }
    }
    for (Channel& channel : channels_) {
        const auto [total, weight] = std::exchange(channel.sum, {});
        if (weight * layerWeight <= 0) continue;
        // The first layer to drive a setter's channel sets it outright: a mean of 8 at weight 0.5
        // gives 8. A parameter that stands at 2 would become 5.
        channel.value = lerp(channel.value, total / weight, channel.driven ? weight * layerWeight : 1);
        channel.driven = true;
    }
}

void PoseMixer::writeChannels(StateMachine::Parameters parameters) {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        const auto& [target, setter] = controller_->channels[i];
        if (!setter) parameters[target].value = channels_[i].value;
    }
    // Second, because a setter may run game code, and that may add a parameter.
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        const auto& [target, setter] = controller_->channels[i];
        if (setter && channels_[i].driven && nodes_[target].object) setter(*nodes_[target].object, channels_[i].value);
    }
}

}  // namespace umber
