/*
 * Shapes progress and time into smooth values. The easing formulas keep no state and share one
 * guard that pins both ends to 0 and 1. A curve finds the two keys around a time and joins them
 * with a cubic Hermite piece, smoothStep plus a bend term, whose slopes at both ends come from the
 * neighbouring keys.
 */
#include "engine/math/curve.h"

#include "engine/math/math.h"

namespace umber {
namespace {

float bounce(float t) {
    // Neighbouring arcs meet at height 1: at 4/11 the first gives 7.5625 * 16/121 = 1 and the
    // second 0.25 + 0.75 = 1.
    const auto arc = [t](float middle, float floor) { return 7.5625f * (t - middle) * (t - middle) + floor; };
    if (t < 4 / 11.f) return arc(0, 0);
    if (t < 8 / 11.f) return arc(6 / 11.f, 0.75f);
    if (t < 10 / 11.f) return arc(9 / 11.f, 0.9375f);
    return arc(21 / 22.f, 0.984375f);
}

}  // namespace

float eased(Ease ease, float t) {
    if (t <= 0 || t >= 1) return clamp01(t);
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left;
        case Ease::InOut: return smoothStep(0, 1, t);
        case Ease::OutBack: return 1 - left * left * (2.70158f * left - 1.70158f);
        case Ease::OutBounce: return bounce(t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 20 * kPi / 3);
    }
    return t;
}

float Curve::evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Finds the first key strictly later than the time, so span stays above zero even where keys
    // share a time.
    const auto after = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (after == keys_.begin()) return keys_.front().value;
    if (after == keys_.end()) return keys_.back().value;

    const std::size_t index = after - keys_.begin();
    const Key& from = keys_[index - 1];
    const float span = after->time - from.time;
    const float t = (time - from.time) / span;
    const float bend = t * (1 - t) * span * ((1 - t) * slopeAt(index - 1) - t * slopeAt(index));
    return lerp(from.value, after->value, smoothStep(0, 1, t)) + bend;
}

// The harmonic mean of the two neighbouring slopes keeps each stretch monotonic.
float Curve::slopeAt(std::size_t index) const {
    const auto slopeFrom = [this](std::size_t i) {
        const float span = keys_[i + 1].time - keys_[i].time;
        return span > 0 ? (keys_[i + 1].value - keys_[i].value) / span : 0;
    };
    // An end key uses its only stretch for both slopes. A single key never gets here, so size() -
    // 2 cannot wrap.
    const float before = slopeFrom(index == 0 ? 0 : index - 1);
    const float after = slopeFrom(std::min(index, keys_.size() - 2));
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace umber
