#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/clips/stance.h"
#include "engine/animation/animation_clip.h"

namespace umber::content {

/// How the motion arrives at a key.
enum class Arrival {
    Flow,    ///< Passes through smoothly, resting only in what turns round there.
    Settle,  ///< Comes to rest.
    Strike,  ///< At full speed, stopping dead: a blow or an impact.
};

struct StanceKey {
    float time = 0;  ///< Seconds.
    Stance stance;
    Arrival arrival = Arrival::Flow;
};

/// A clip from key poses, the first at time 0. It ends at the last key. The head trails the body a little.
Clip keyedClip(std::string name, std::vector<StanceKey> keys);
/// Like keyedClip, but with the keys placed on the ground where the figure began: the clip's root follows the hips
/// forward, so that a foot that the keys plant stays planted however far the figure is carried.
Clip keyedTravel(std::string name, std::vector<StanceKey> keys);
/// Like keyedClip, but flows from the last key back to the first, which it reaches at `duration`.
Clip keyedLoop(std::string name, float duration, std::vector<StanceKey> keys);
/// The keys, followed `halfway` seconds later by their mirror images: the other half of a dance step.
std::vector<StanceKey> thenMirrored(std::vector<StanceKey> keys, float halfway);

/// A loop whose pose is a function of its phase, 0..1, and whose root moves at `velocity`.
Clip cycleClip(std::string name, float duration, const std::function<Stance(float)>& stanceAt, Vec3 velocity = {});
Clip stillClip(std::string name, const Stance& stance);

/// A sine that runs through one period as `phase` goes from 0 to 1.
inline float wave(float phase) {
    return std::sin(2 * kPi * phase);
}

}  // namespace umber::content
