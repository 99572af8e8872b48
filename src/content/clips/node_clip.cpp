/*
 * Turns keyed values into evenly spaced samples for the tracks of an AnimationClip. Each builder
 * call samples its keys over the whole duration, writes the result into the clip held by the
 * builder and returns the builder for chaining. Node tracks are found by name or added, so move,
 * turn and scale on one node fill one track.
 */
#include "content/clips/node_clip.h"

namespace umber::content {
namespace {

constexpr float kSampleRate = 60;  ///< Per second.

// Samples both ends: 0.5 s gives 30 steps and 31 samples. The steps are rounded up and spread
// evenly, so they never lie further apart than 1/60 s. The duration must be above zero, since
// progress divides by the steps.
template <class F>
auto sampleOver(float duration, F valueAt) {
    const int steps = int(std::ceil(duration * kSampleRate));
    std::vector<decltype(valueAt(0.f))> samples;
    for (int step = 0; step <= steps; ++step) samples.push_back(valueAt(float(step) / float(steps)));
    return samples;
}

// Keys must be sorted by time. Before the first key its value holds, after the last key that one's
// does, and an empty list throws from at(0). Of two keys at the same time the later in the list
// wins from that moment on, which makes a jump. The first key's ease is never read.
template <class T>
T valueAt(const std::vector<Key<T>>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key<T>::time);
    if (next == keys.begin()) return keys.at(0).value;
    const Key<T>& last = next[-1];
    if (next == keys.end()) return last.value;
    return last.value + (next->value - last.value) * eased(next->ease, inverseLerp(last.time, next->time, time));
}

template <class T>
std::vector<T> sampleKeys(float duration, const std::vector<Key<T>>& keys) {
    return sampleOver(duration, [&](float progress) { return valueAt(keys, progress * duration); });
}

}  // namespace

NodeClip& NodeClip::move(std::string_view node, const std::vector<Key<Vec3>>& positions) {
    track(node).positions = sampleKeys(clip_.duration, positions);
    return *this;
}

NodeClip& NodeClip::turn(std::string_view node, const std::vector<Key<Vec3>>& angles) {
    // Angles become a rotation only after blending, because a quaternion cannot tell 360 degrees
    // from 0.
    const auto rotationAt = [&](float progress) { return euler(valueAt(angles, progress * clip_.duration)); };
    track(node).rotations = sampleOver(clip_.duration, rotationAt);
    return *this;
}

NodeClip& NodeClip::scale(std::string_view node, const std::vector<Key<Vec3>>& scales) {
    track(node).scales = sampleKeys(clip_.duration, scales);
    return *this;
}

NodeClip& NodeClip::follow(std::string_view node, const std::function<Pose(float)>& poseAt) {
    AnimationClip::NodeTrack& followed = track(node);
    for (const Pose& pose : sampleOver(clip_.duration, poseAt)) {
        // Appends, where move and turn replace, so the node should have no positions or rotations
        // yet.
        followed.positions.push_back(pose.position);
        followed.rotations.push_back(pose.rotation);
    }
    return *this;
}

NodeClip& NodeClip::value(std::string node, ValueSetter setter, const std::vector<Key<float>>& values) {
    clip_.values.push_back({std::move(node), setter, sampleKeys(clip_.duration, values)});
    return *this;
}

NodeClip& NodeClip::travel(Vec3 velocity) {
    // Two points, start and end, describe steady travel: 1.5 m/s for 2 s ends 3 m away.
    clip_.rootPath = {Vec3(0), velocity * clip_.duration};
    return *this;
}

Clip NodeClip::looped() const {
    // Works on a copy, so the builder's own clip stays unlooped and can still be used.
    auto clip = std::make_shared<AnimationClip>(clip_);
    clip->loops = true;
    return clip;
}

// The reference holds only until the next call, as adding a node may reallocate the vector.
AnimationClip::NodeTrack& NodeClip::track(std::string_view node) {
    const auto found = std::ranges::find(clip_.nodes, node, &AnimationClip::NodeTrack::node);
    return found != clip_.nodes.end() ? *found : clip_.nodes.emplace_back(AnimationClip::NodeTrack{std::string(node)});
}

}  // namespace umber::content
