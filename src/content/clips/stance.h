#pragma once

#include <array>

#include "content/models/people/skeleton.h"

namespace umber::content {

/// One key pose of a person, in metres and degrees. Feet are placed on the ground and the legs follow, so they stay
/// planted whatever the hips do; arms are carried by the chest. Each method answers a changed copy. Pose the trunk
/// first:
///
///     const Stance lunge = standing().hips({0, -0.1f, 0.1f}).chest(10, -30).look().foot(kLeftSide, {-0.12f, 0, 0.4f});
struct Stance {
    /// In the chest's space.
    struct Arm {
        Vec3 wrist;
        Quat rotation;
        Vec3 elbowWay = -kForward;
        float curl = 0.3f;  ///< 0 flat hand, 1 fist.
    };
    /// In the figure's space.
    struct Leg {
        Vec3 place;   ///< The point of the sole under the ankle, were the foot flat.
        Vec3 angles;  ///< Positive pitch rolls on to the toes, negative on to the heel.
        Vec3 kneeWay = kForward;
    };

    Vec3 hipsShift, hipsAngles;
    Vec3 chestAngles;  ///< From the hips.
    Vec3 headAngles;   ///< From the chest.
    std::array<Arm, 2> arms;
    std::array<Leg, 2> legs;

    /// Moves and turns the hips from where they are when standing straight.
    [[nodiscard]] Stance hips(Vec3 shift, Vec3 angles = {}) const;
    [[nodiscard]] Stance chest(float pitch, float yaw = 0, float roll = 0) const;
    [[nodiscard]] Stance head(float pitch, float yaw = 0, float roll = 0) const;
    /// Turns the head to face this way whatever the trunk does.
    [[nodiscard]] Stance look(float pitch = 0, float yaw = 0, float roll = 0) const;

    /// Swings the arm `forward` and `out`, bends the elbow, and turns the forearm `inward` across the body.
    [[nodiscard]] Stance arm(Side side, float forward, float out, float bend, float inward = 0) const;
    [[nodiscard]] Stance bothArms(float forward, float out, float bend, float inward = 0) const;
    /// Turns the hand from where it is: `roll` brings the palm down when the arm points ahead, `flex` folds it inward.
    [[nodiscard]] Stance wrist(Side side, float roll, float flex = 0) const;
    /// Puts the hand's grip at a pose in the figure's space. The elbow's way is given as for the right arm.
    [[nodiscard]] Stance reach(Side side, Pose grip, Vec3 elbowWay = {0.6f, -1, -0.3f}) const;
    [[nodiscard]] Stance curl(Side side, float amount) const;
    [[nodiscard]] Stance fists(float amount = 1) const;

    [[nodiscard]] Stance foot(Side side, Vec3 place, float yaw = 0, float pitch = 0) const;
    /// Places both feet alike; the values are the right foot's.
    [[nodiscard]] Stance feet(Vec3 place, float yaw = 0, float pitch = 0) const;
    /// For a leg off the ground: swings it from the hip, bends the knee and points the toes.
    [[nodiscard]] Stance leg(Side side, float forward, float out, float bend, float point = 20) const;

    [[nodiscard]] Stance mirrored() const;

    Pose hipsPose() const;
    Pose chestPose() const;
    /// The local rotation of every bone.
    std::array<Quat, bone::kCount> boneRotations() const;
};

/// At ease, with the feet a little apart.
Stance standing();

/// A grip at `place` whose knuckles point along `way`, with the thumb toward `thumb`.
inline Pose gripAt(Vec3 place, Vec3 way = kForward, Vec3 thumb = kUp) {
    return {place, lookRotation(way, thumb)};
}

}  // namespace umber::content
