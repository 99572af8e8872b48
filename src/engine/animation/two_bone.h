#pragma once

#include "engine/math/math.h"

namespace umber {

/// Where the joints of an arm or a leg lie once it reaches for a target.
struct TwoBoneSolution {
    Vec3 middle, end;
};

/// The middle joint points toward `bend`. A target out of reach leaves the limb stretched toward it.
inline TwoBoneSolution solveTwoBones(Vec3 root, Vec3 target, float upperLength, float lowerLength, Vec3 bend) {
    constexpr float kSlack = 0.0005f;  // A limb that is never quite straight or folded keeps its plane.
    const Vec3 along = nearlyEqual(root, target) ? -kUp : glm::normalize(target - root);
    const float reach = std::max(std::min(distance(root, target), upperLength + lowerLength - kSlack),
                                 std::abs(upperLength - lowerLength) + kSlack);
    const float ahead = (upperLength * upperLength - lowerLength * lowerLength + reach * reach) / (2 * reach);
    const float aside = std::sqrt(std::max(upperLength * upperLength - ahead * ahead, 0.f));
    return {root + along * ahead + normalized(projectOnPlane(bend, along)) * aside, root + along * reach};
}

}  // namespace umber
