#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/geometry.h"

// The one skeleton that every person shares: 1.8 m tall and facing +Z. With no bone turned it stands straight with
// its arms hanging, palms inward and thumbs forward.
namespace umber::content {

enum Side { kLeftSide, kRightSide };
inline constexpr std::array kSides{kLeftSide, kRightSide};

/// -1 on the left and 1 on the right, for X coordinates.
constexpr float outward(Side side) {
    return side == kLeftSide ? -1.f : 1.f;
}

namespace bone {

/// Parents come before their children. Limbs are listed for the left side; `on` gives either.
enum Index {
    kHips,
    kSpine,
    kChest,
    kNeck,
    kHead,
    kArm,
    kForearm,
    kHand,
    kFingers,
    kFingertips,
    kThigh,
    kShin,
    kFoot,
    kToes
};

inline constexpr int kPerSide = kToes - kArm + 1;
inline constexpr int kCount = kArm + 2 * kPerSide;

constexpr int on(Side side, Index limbBone) {
    return limbBone + side * kPerSide;
}

const std::string& name(int bone);
/// -1 for the hips.
int parent(int bone);
/// Where the bone begins in the unposed figure.
Vec3 joint(int bone);
/// The same, measured from its parent's joint.
Vec3 offset(int bone);
/// The names of a bone and everything that hangs from it, for a layer's mask.
std::vector<std::string> namesFrom(int bone);

}  // namespace bone

/// The middle of the closed hand, in the hand bone's space: +Z runs along the knuckles' way, +Y toward the thumb.
/// A weapon, whose origin is its grip and whose barrel is +Z, takes this local pose under the hand in every hold.
Pose handGrip(Side side);
/// The middle of the sole, in the foot bone's space.
inline constexpr Vec3 kSole{0, -0.09f, 0.07f};

}  // namespace umber::content
