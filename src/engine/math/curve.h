#pragma once

#include <initializer_list>
#include <vector>

namespace umber {

enum class Ease { Linear, In, Out, InOut, OutBack, OutBounce, OutElastic };

/// Maps 0..1 to the eased progress. OutBack and OutElastic overshoot 1 on the way.
float eased(Ease ease, float t);

/// A smooth line through keys, level before the first and after the last. It never overshoots a key.
class Curve {
public:
    struct Key {
        float time, value;
    };

    Curve() = default;
    /// The keys must be in order of time.
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}

    /// 0 for a curve without keys.
    float evaluate(float time) const;
    float duration() const { return keys_.empty() ? 0 : keys_.back().time; }

private:
    float slopeAt(std::size_t index) const;

    std::vector<Key> keys_;
};

}  // namespace umber
