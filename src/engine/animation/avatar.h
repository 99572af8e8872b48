#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace umber {

/// In the order they are solved.
enum class IkGoal { LeftFoot, RightFoot, RightHand, LeftHand };
inline constexpr std::array kIkGoals{IkGoal::LeftFoot, IkGoal::RightFoot, IkGoal::RightHand, IkGoal::LeftHand};

/// Marks its object as the root of a figure, and says which bones are its limbs and its head.
/// An animator with an avatar looks for its clips' nodes there first.
class Avatar final : public Component {
public:
    struct Bone {
        Ref<Object> object;
        Pose rest;  ///< Local; what it returns to in whatever no clip drives, however a ragdoll has left it.
    };
    struct Limb {
        Ref<Object> upper, lower, end;
        Pose effector;  ///< What is brought to a goal, in the end bone's space: the grip of a hand, the sole of a foot.
        Vec3 bendWay = kForward;  ///< Where the middle joint points, in the upper bone's space.
    };

    std::vector<Bone> bones;
    std::array<Limb, kIkGoals.size()> limbs;
    Ref<Object> neck, head;   ///< The face is on the head's +Z side.
    float maxLookAngle = 65;  ///< Degrees that the head turns from where the clips point it.

    Avatar() : Component(priority::kEngine) {}

    Limb& limb(IkGoal goal) { return limbs[int(goal)]; }
    /// Bends a limb from its present pose toward a pose in the world. Elbows and knees keep to their side.
    void reach(IkGoal goal, const Pose& target, float positionWeight, float rotationWeight);
    void lookAt(Vec3 point, float weight);
};

}  // namespace umber
