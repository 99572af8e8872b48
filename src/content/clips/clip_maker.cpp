/*
 * Turns key poses, or a function of phase, into sampled animation clips. The builders all end in
 * sample, which asks for a whole-body Stance at evenly spaced steps and stores the bone rotations
 * and hip positions it gives. Keyed clips get their stances from StanceCurve, which flattens each
 * key into a row of numbers and runs a curve through each number separately; cycleClip hands its
 * caller's function straight on. Movement of the root is added after the sampling, by keyedTravel
 * and cycleClip.
 */
#include "content/clips/clip_maker.h"

namespace umber::content {
namespace {

constexpr float kSampleRate = 60;    ///< Per second; any fewer and a sprinter's planted foot swims between samples.
constexpr float kMostSamples = 120;  ///< Long clips are slow ones.
constexpr float kHeadLag = 0.04f;    ///< Seconds.

/// Every number of a stance, always in the same order.
std::vector<float*> numbersOf(Stance& stance) {
    // The pointers lead into the caller's stance and last no longer than it does. StanceCurve
    // reads keys and writes mixed stances by position in this list, so a number added to Stance is
    // left out of the blend until it is listed here.
    std::vector<float*> numbers;
    const auto list = [&](auto& vector) {
        for (int i = 0; i < vector.length(); ++i) numbers.push_back(&vector[i]);
    };
    const auto listAll = [&](auto&... vectors) { (list(vectors), ...); };
    listAll(stance.hipsShift, stance.hipsAngles, stance.chestAngles, stance.headAngles);
    for (Stance::Leg& leg : stance.legs) listAll(leg.place, leg.angles, leg.kneeWay);
    for (Stance::Arm& arm : stance.arms) {
        listAll(arm.wrist, arm.rotation, arm.elbowWay);
        numbers.push_back(&arm.curl);
    }
    return numbers;
}

/// Runs a curve through every number of the keys. It never overshoots a key, so a foot that two keys agree on stays
/// put.
class StanceCurve {
public:
    StanceCurve(std::vector<StanceKey> keys, bool loops) : keys_(std::move(keys)), loops_(loops) {
        // A quaternion and its negative are the same turn, but the four numbers are mixed
        // separately, and between opposite signs they would pass close to zero. Each key is
        // flipped to match the one before it, so this runs front to back and before the values are
        // copied out.
        for (std::size_t i = 1; i < keys_.size(); ++i) {
            for (const Side side : kSides) {
                Quat& turn = keys_[i].stance.arms[side].rotation;
                if (dot(turn, keys_[i - 1].stance.arms[side].rotation) < 0) turn = -turn;
            }
        }
        for (StanceKey& key : keys_) {
            values_.emplace_back();
            for (const float* number : numbersOf(key.stance)) values_.back().push_back(*number);
        }
    }

    Stance operator()(float progress) const {
        const float duration = keys_.back().time;
        const float time = progress * duration;
        Stance stance = at(time);
        // Just the head's angles come from the earlier moment. In a loop of 1.5 s the head at time
        // 0 is read at 1.46 s, which keeps the seam smooth.
        stance.headAngles = at(loops_ ? wrap(time - kHeadLag, duration) : time - kHeadLag).headAngles;
        return stance;
    }

private:
    // Needs two keys or more, at strictly rising times: the search stops at the last but one so
    // that key + 1 exists, and the slopes divide by the time between keys.
    Stance at(float time) const {
        int key = 0;
        while (key + 1 < lastKey() && time > keys_[key + 1].time) ++key;
        const float t = inverseLerp(keys_[key].time, keys_[key + 1].time, time);
        const float span = keys_[key + 1].time - keys_[key].time;
        const bool strikes = keys_[key + 1].arrival == Arrival::Strike;
        Stance stance;
        const std::vector<float*> mixed = numbersOf(stance);
        for (std::size_t c = 0; c < mixed.size(); ++c) {
            const float rise = values_[key + 1][c] - values_[key][c];
            const float leaving = slopeAt(key, c) * span;
            // Slopes are per second and t runs from 0 to 1, hence the factor span. An end slope of
            // twice the rise makes a strike that starts from rest follow rise * t * t: a quarter
            // of the way at half time, and fastest at the key.
            const float arriving = strikes ? 2 * rise : slopeAt(key + 1, c) * span;
            *mixed[c] = values_[key][c] + rise * t * t * (3 - 2 * t) + t * (1 - t) * (leaving * (1 - t) - arriving * t);
        }
        return stance;
    }

    // The harmonic mean of the slopes on both sides, or 0 where the number turns round or rests.
    // Slopes of 1 and 3 give 1.5, leaning to the gentler one, which is what prevents overshoot.
    // Keys that settle or strike are also left from rest.
    float slopeAt(int key, std::size_t channel) const {
        const bool atAnEnd = key == 0 || key == lastKey();
        if (keys_[key].arrival != Arrival::Flow || (atAnEnd && !loops_)) return 0;
        // In a loop the first and last keys are the same pose, so each borrows the span on the
        // other side of the seam.
        const float before = slopeAfter(key == 0 ? lastKey() - 1 : key - 1, channel);
        const float after = slopeAfter(key == lastKey() ? 0 : key, channel);
        return before * after > 0 ? 2 * before * after / (before + after) : 0;
    }

    float slopeAfter(int key, std::size_t channel) const {
        return (values_[key + 1][channel] - values_[key][channel]) / (keys_[key + 1].time - keys_[key].time);
    }

    int lastKey() const { return int(keys_.size()) - 1; }

    std::vector<StanceKey> keys_;
    std::vector<std::vector<float>> values_;
    bool loops_;
};

std::shared_ptr<AnimationClip> sample(std::string name, float duration, bool loops,
                                      const std::function<Stance(float)>& stanceAt) {
    auto clip = std::make_shared<AnimationClip>(AnimationClip{std::move(name), duration, loops});
    for (int i = 0; i < bone::kCount; ++i) clip->nodes.push_back({bone::name(i)});
    // A clip of 0.5 s gets 30 steps, and one of 4 s gets 120, or 30 a second. The duration must be
    // above 0, or progress would be 0 / 0.
    const int steps = int(std::min(std::ceil(duration * kSampleRate), kMostSamples));
    for (int step = 0; step <= steps; ++step) {
        const Stance stance = stanceAt(float(step) / float(steps));
        const auto rotations = stance.boneRotations();
        for (int i = 0; i < bone::kCount; ++i) clip->nodes[i].rotations.push_back(rotations[i]);
        clip->nodes[bone::kHips].positions.push_back(stance.hipsPose().position);
    }
    for (auto& track : clip->nodes) {
        // With steps + 1 samples, a count above steps means that all are equal, and one rotation
        // then stands for the whole track.
        if (std::ranges::count(track.rotations, track.rotations[0]) > steps) track.rotations.resize(1);
    }
    return clip;
}

}  // namespace

Clip keyedClip(std::string name, std::vector<StanceKey> keys) {
    // Read before the keys are moved into the curve.
    const float duration = keys.back().time;
    return sample(std::move(name), duration, false, StanceCurve(std::move(keys), false));
}

Clip keyedTravel(std::string name, std::vector<StanceKey> keys) {
    const float duration = keys.back().time, start = keys.front().stance.hipsShift.z;
    const StanceCurve curve(std::move(keys), false);
    const auto carried = [&](const Stance& stance) { return stance.hipsShift.z - start; };
    // Hips and feet are pulled back by the same distance, which leaves the pose unchanged but in
    // place; rootPath then carries that distance, with one point for each sample.
    auto clip = sample(std::move(name), duration, false, [&](float progress) {
        Stance stance = curve(progress);
        const float travel = carried(stance);
        stance.hipsShift.z -= travel;
        for (Stance::Leg& leg : stance.legs) leg.place.z -= travel;
        return stance;
    });
    const std::size_t steps = clip->nodes[bone::kHips].positions.size() - 1;
    for (std::size_t step = 0; step <= steps; ++step)
        clip->rootPath.push_back(kForward * carried(curve(float(step) / float(steps))));
    return clip;
}

Clip keyedLoop(std::string name, float duration, std::vector<StanceKey> keys) {
    // The closing copy of the first key sits at duration, so the given keys must all come earlier.
    keys.push_back({duration, keys.front().stance, keys.front().arrival});
    return sample(std::move(name), duration, true, StanceCurve(std::move(keys), true));
}

std::vector<StanceKey> thenMirrored(std::vector<StanceKey> keys, float halfway) {
    // Walks a copy, because push_back may move the vector's elements. The keys must span less than
    // halfway, or the mirrored ones would overlap them in time.
    for (const StanceKey& key : std::vector(keys))
        keys.push_back({key.time + halfway, key.stance.mirrored(), key.arrival});
    return keys;
}

Clip cycleClip(std::string name, float duration, const std::function<Stance(float)>& stanceAt, Vec3 velocity) {
    const auto clip = sample(std::move(name), duration, true, stanceAt);
    if (velocity != Vec3(0)) clip->rootPath = {Vec3(0), velocity * duration};
    return clip;
}

Clip stillClip(std::string name, const Stance& stance) {
    return cycleClip(std::move(name), 1, [&](float) { return stance; });
}

}  // namespace umber::content
