/*
 * Turns evenly spaced samples into a value at a place from 0 to 1, and a stretch of playing time
 * into the root motion and cue calls that fall inside it. Looping times count whole laps, so 2.25
 * is a quarter into the third; progressAt folds them for sampling, while rootMotion and timesDue
 * also count the laps. Shared clips are const, so additions go into a copy.
 */
#include "engine/animation/animation_clip.h"

namespace umber {
namespace {

template <class T, class Mix>
T interpolate(const std::vector<T>& samples, float progress, Mix mix) {
    // Needs at least one sample, as size() - 1 wraps on an empty list. Five samples at 0.6 give
    // place 2.4, which mixes samples 2 and 3 with weight 0.4.
    const float place = progress * float(samples.size() - 1);
    const auto index = std::size_t(place);
    if (index + 1 >= samples.size()) return samples.back();
    return mix(samples[index], samples[index + 1], place - float(index));
}

}  // namespace

float sampleAt(const std::vector<float>& samples, float progress) {
    return interpolate(samples, progress, [](float a, float b, float t) { return lerp(a, b, t); });
}

Vec3 sampleAt(const std::vector<Vec3>& samples, float progress) {
    return interpolate(samples, progress, [](Vec3 a, Vec3 b, float t) { return lerp(a, b, t); });
}

Quat sampleAt(const std::vector<Quat>& samples, float progress) {
    return interpolate(samples, progress, [](Quat a, Quat b, float t) {
        // q and -q are the same rotation, so b is negated when the dot product is below zero, to
        // turn the shorter way.
        return glm::normalize(a * (1 - t) + b * (dot(a, b) < 0 ? -t : t));
    });
}

float AnimationClip::progressAt(float normalizedTime) const {
    return loops ? normalizedTime - std::floor(normalizedTime) : clamp01(normalizedTime);
}

Vec3 AnimationClip::rootMotion(float from, float to) const {
    if (rootPath.empty()) return {};
    // From 0.75 to 1 the end folds back to 0; the one lap counted here adds the whole path, which
    // leaves its last quarter.
    const float laps = loops ? std::floor(to) - std::floor(from) : 0;
    return sampleAt(rootPath, progressAt(to)) - sampleAt(rootPath, progressAt(from)) +
           (rootPath.back() - rootPath.front()) * laps;
}

int AnimationClip::timesDue(const Cue& event, float from, float to, bool justBegun) const {
    const int atStart = justBegun && progressAt(from) == event.progress;
    if (!loops) return atStart || (from < event.progress && event.progress <= to);
    // A cue at 0.25 played from 0.9 to 2.3 gives floor(2.05) - floor(0.65) = 2 calls. The floor of
    // -1 leaves out laps before time zero.
    const float firstLap = std::max(std::floor(from - event.progress), -1.f);
    return atStart + int(std::floor(to - event.progress) - firstLap);
}

Clip withEvent(const Clip& clip, float progress, std::function<void(Object&)> call) {
    auto copy = std::make_shared<AnimationClip>(*clip);
    // Keeps events sorted by progress, and puts a new one behind those at the same progress.
    const auto later = std::ranges::upper_bound(copy->events, progress, {}, &AnimationClip::Cue::progress);
    copy->events.insert(later, {progress, std::move(call)});
    return copy;
}

Clip withParameter(const Clip& clip, AnimationName parameter, std::vector<float> values) {
    auto copy = std::make_shared<AnimationClip>(*clip);
    copy->parameters.push_back({parameter, std::move(values)});
    return copy;
}

Object* findAnimatedNode(Object& root, std::string_view name) {
    return name.empty() ? &root : root.findDescendant(name);
}

}  // namespace umber
