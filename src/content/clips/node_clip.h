#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/math/curve.h"

namespace umber::content {

template <class T>
struct Key {
    float time = 0;  ///< Seconds.
    T value;
    Ease ease = Ease::InOut;  ///< Of the way to this key.
};

/// Authors a clip for things other than people: doors, lids, cameras, labels. "" names the playing object itself.
///
///     Clip open = NodeClip("Open", 0.6f).turn("Lid", {{0, {}}, {0.6f, {-110, 0, 0}, Ease::OutBack}}).once();
class NodeClip {
public:
    NodeClip(std::string name, float duration) : clip_{std::move(name), duration} {}

    NodeClip& move(std::string_view node, const std::vector<Key<Vec3>>& positions);
    /// Blends the angles themselves, so it can turn more than once round.
    NodeClip& turn(std::string_view node, const std::vector<Key<Vec3>>& angles);
    NodeClip& scale(std::string_view node, const std::vector<Key<Vec3>>& scales);
    /// Moves and turns a node by a function of the progress, 0..1.
    NodeClip& follow(std::string_view node, const std::function<Pose(float)>& poseAt);
    /// Drives a number through `setter`, a lambda without captures.
    NodeClip& value(std::string node, ValueSetter setter, const std::vector<Key<float>>& values);
    /// Root motion, in metres per second.
    NodeClip& travel(Vec3 velocity);

    Clip once() const { return std::make_shared<AnimationClip>(clip_); }
    Clip looped() const;

private:
    AnimationClip::NodeTrack& track(std::string_view node);

    AnimationClip clip_;
};

}  // namespace umber::content
