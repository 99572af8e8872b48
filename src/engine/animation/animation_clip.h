#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/animation/animation_name.h"
#include "engine/math/geometry.h"
#include "engine/scene/object.h"

namespace umber {

/// Writes an animated number to an object: an opacity, a fill, a light's strength.
using ValueSetter = void (*)(Object&, float);

/// Motion as evenly spaced samples, the first at the start and the last at the end. A list with a single sample
/// holds still and an empty one leaves its property alone. Nodes are found by name below the playing object;
/// the empty name is that object itself.
struct AnimationClip {
    /// A node's local transform.
    struct NodeTrack {
        std::string node;
        std::vector<Vec3> positions;
        std::vector<Quat> rotations;
        std::vector<Vec3> scales;
    };
    struct ValueTrack {
        std::string node;
        ValueSetter setter = nullptr;
        std::vector<float> values;
    };
    /// Drives one of the animator's own float parameters, which is back at its initial value when no clip does.
    struct ParameterTrack {
        AnimationName parameter;
        std::vector<float> values;
    };
    struct Cue {
        float progress = 0;  ///< 0 at the clip's start, 1 at its end.
        std::function<void(Object&)> call;
    };

    std::string name;
    float duration = 1;  ///< Seconds.
    bool loops = false;
    std::vector<NodeTrack> nodes;
    std::vector<ValueTrack> values;
    std::vector<ParameterTrack> parameters;
    std::vector<Vec3> rootPath;  ///< Where the clip has carried its object so far, in the object's own space.
    std::vector<Cue> events;

    /// The place in the clip, 0..1, at a normalised time that may have run past 1.
    float progressAt(float normalizedTime) const;
    /// The root motion between two normalised times, whole loops included.
    Vec3 rootMotion(float from, float to) const;
    /// How often `event` falls due after `from` and up to `to`. Playing that has just begun includes `from`.
    int timesDue(const Cue& event, float from, float to, bool justBegun) const;
};

using Clip = std::shared_ptr<const AnimationClip>;

/// The value of a non-empty list of samples at `progress`, 0..1.
float sampleAt(const std::vector<float>& samples, float progress);
Vec3 sampleAt(const std::vector<Vec3>& samples, float progress);
Quat sampleAt(const std::vector<Quat>& samples, float progress);

/// A copy of `clip` that calls `call` with the playing object when it passes `progress`.
Clip withEvent(const Clip& clip, float progress, std::function<void(Object&)> call);

/// A copy of `clip` that calls a method of a component on the playing object, enabled or not:
/// `withEvent(swipe, 0.3f, &Zombie::showClaws, true)`. An object without that component ignores the event.
template <class Receiver, class Result, class... Parameters, class... Arguments>
Clip withEvent(const Clip& clip, float progress, Result (Receiver::*method)(Parameters...), Arguments... arguments) {
    return withEvent(clip, progress, [=](Object& player) {
        if (Receiver* receiver = player.get<Receiver>()) (receiver->*method)(arguments...);
    });
}

/// A copy of `clip` that also drives a float parameter through evenly spaced `values`.
Clip withParameter(const Clip& clip, AnimationName parameter, std::vector<float> values);

/// The node that a track of that name drives, hidden or not; null when there is none.
Object* findAnimatedNode(Object& root, std::string_view name);

}  // namespace umber
