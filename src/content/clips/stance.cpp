/*
 * Works out a person's pose from a few targets and turns it into bone rotations. The methods that
 * change a pose store trunk angles, wrists in the chest's space and feet in the figure's space;
 * swings of an arm or leg are converted to such targets at once. boneRotations then splits the
 * trunk's angles over its bones and solves each limb as two bones towards its target. Since look,
 * reach and leg use the trunk as it is when they are called, the hips and chest must be set first.
 */
#include "content/clips/stance.h"

#include "engine/animation/two_bone.h"

namespace umber::content {
namespace {

using namespace bone;
using Rotations = std::array<Quat, kCount>;

// The spine's part of the chest's angles; the chest bone adds the rest. Of a pitch of 20, the
// spine takes 9 and the chest 11.
constexpr float kLowerBackShare = 0.45f;
constexpr float kNeckShare = 0.4f;
constexpr Vec3 kMirror{-1, 1, 1};
// A mirror across the middle plane keeps pitch but reverses yaw and roll.
constexpr Vec3 kMirrorAngles{1, -1, -1};
constexpr Vec3 kHeel{0, 0, -0.055f};

// Needed because the head's angles are scaled for the neck: 350 * 0.4 would be 140 degrees, while
// the same angle as -10 gives -4.
Vec3 signedEuler(Quat rotation) {
    const Vec3 angles = toEuler(rotation);
    return {deltaAngle(0, angles.x), deltaAngle(0, angles.y), deltaAngle(0, angles.z)};
}

/// From a foot's place to its ankle, as the foot rocks about its ball or its heel.
Vec3 ankleOffset(Vec3 angles) {
    const Vec3 ankle(0, joint(kFoot).y, 0);
    // The pivot stays where it would be in a flat foot and the ankle swings about it. At a pitch
    // of 0 the pivot cancels out, so passing from heel to ball makes no jump.
    const Vec3 pivot = angles.x > 0 ? ankle + offset(kToes) : kHeel;
    return euler(0, angles.y, 0) * pivot + euler(angles) * (ankle - pivot);
}

/// The rotation of a bone that hangs along -Y when unposed and bends about its X axis.
Quat alongBone(Vec3 from, Vec3 to, Vec3 hinge) {
    // Up runs from the lower end to the upper, as the bone hangs along -Y. Crossing the hinge with
    // it gives the forward that puts the bone's X axis on the hinge.
    const Vec3 up = normalized(from - to);
    return lookRotation(cross(hinge, up), up);
}

/// Poses the three bones from `upper` on. `facing` is 1 if the middle joint points forward when unposed, else -1.
void poseLimb(Rotations& rotations, int upper, Pose end, Vec3 bend, float facing) {
    // Works in the space of the limb's parent. The three bones must have consecutive indices, each
    // the parent of the next.
    const Vec3 root = offset(upper);
    const auto solved = solveTwoBones(root, end.position, length(offset(upper + 1)), length(offset(upper + 2)), bend);
    // The hinge is square to the plane of the limb, so `bend` must not lie along the line from
    // root to end. For a hanging leg with the knee forward it is +X; an elbow that points back
    // gives -X, which a `facing` of -1 turns round to +X.
    const Vec3 hinge = normalized(cross(bend, solved.end - root)) * facing;
    const Quat lower = alongBone(solved.middle, solved.end, hinge);
    rotations[upper] = alongBone(root, solved.middle, hinge);
    // Takes the parent's rotation out of each bone. The hand or foot thus ends up at end.rotation
    // however the limb bends.
    rotations[upper + 1] = inverse(rotations[upper]) * lower;
    rotations[upper + 2] = inverse(lower) * end.rotation;
}

void poseArm(Rotations& rotations, Side side, const Stance::Arm& arm) {
    poseLimb(rotations, on(side, kArm), {arm.wrist, glm::normalize(arm.rotation)}, arm.elbowWay, -1);
    rotations[on(side, kFingers)] = euler(0, 0, -outward(side) * 85 * arm.curl);
    rotations[on(side, kFingertips)] = euler(0, 0, -outward(side) * 105 * arm.curl);
}

void poseLeg(Rotations& rotations, Side side, const Stance::Leg& leg, Pose hips) {
    const Quat toHips = inverse(hips.rotation);
    // Brings the foot from the figure's space into the hips', which is what keeps it planted when
    // the hips move.
    const Pose ankle{toHips * (leg.place + ankleOffset(leg.angles) - hips.position), toHips * euler(leg.angles)};
    poseLimb(rotations, on(side, kThigh), ankle, toHips * leg.kneeWay, 1);
    // Fades from 1 within 1 cm of the ground to 0 at 8 cm. Near the ground the toes bend back by
    // the foot's pitch, up to 60 degrees, and stay flat as the heel rises; in the air they follow
    // the foot.
    const float onGround = smoothStep(0.08f, 0.01f, std::abs(leg.place.y));
    rotations[on(side, kToes)] = euler(-std::clamp(leg.angles.x, 0.f, 60.f) * onGround, 0, 0);
}

}  // namespace

// Arms ride along and feet stay put. Results already worked out by look, reach or leg are not
// worked out again, so they no longer fit the new hips.
Stance Stance::hips(Vec3 shift, Vec3 angles) const {
    Stance next = *this;
    next.hipsShift = shift;
    next.hipsAngles = angles;
    return next;
}

Stance Stance::chest(float pitch, float yaw, float roll) const {
    Stance next = *this;
    next.chestAngles = {pitch, yaw, roll};
    return next;
}

Stance Stance::head(float pitch, float yaw, float roll) const {
    Stance next = *this;
    next.headAngles = {pitch, yaw, roll};
    return next;
}

Stance Stance::look(float pitch, float yaw, float roll) const {
    // The wanted facing relative to the chest: with the hips pitched by 22 and the chest by 16,
    // look(18) stores a head pitch of 18 - 38 = -20.
    const Vec3 angles = signedEuler(inverse(chestPose().rotation) * euler(pitch, yaw, roll));
    return head(angles.x, angles.y, angles.z);
}

Stance Stance::arm(Side side, float forward, float out, float bend, float inward) const {
    const Quat upper = euler(-forward, 0, outward(side) * out) * euler(0, -outward(side) * inward, 0);
    const Quat lower = upper * euler(-bend, 0, 0);
    const Vec3 wrist = offset(on(side, kArm)) + upper * offset(kForearm) + lower * offset(kHand);
    Stance next = *this;
    // The hand continues the line of the forearm. The elbow's way is taken at half the bend,
    // square to neither bone but in their plane, so that the solver finds the same elbow again.
    next.arms[side] = {wrist, lower, upper * euler(-bend / 2, 0, 0) * -kForward, arms[side].curl};
    return next;
}

Stance Stance::bothArms(float forward, float out, float bend, float inward) const {
    return arm(kLeftSide, forward, out, bend, inward).arm(kRightSide, forward, out, bend, inward);
}

Stance Stance::wrist(Side side, float roll, float flex) const {
    Stance next = *this;
    // Multiplied on the right, so it turns about the hand's own axes and adds to earlier calls.
    // arm and reach replace the rotation, so they go first.
    next.arms[side].rotation *= euler(0, -outward(side) * roll, -outward(side) * flex);
    return next;
}

Stance Stance::reach(Side side, Pose grip, Vec3 elbowWay) const {
    const Pose chest = chestPose();
    const Quat toChest = inverse(chest.rotation);
    // Works back from the grip to the wrist, so that the grip inside the hand, not the wrist,
    // lands on the pose asked for.
    const Quat hand = grip.rotation * inverse(handGrip(side).rotation);
    const Vec3 wrist = grip.position - hand * handGrip(side).position;
    elbowWay.x *= outward(side);
    Stance next = *this;
    next.arms[side] = {toChest * (wrist - chest.position), toChest * hand, toChest * normalized(elbowWay),
                       arms[side].curl};
    return next;
}

Stance Stance::curl(Side side, float amount) const {
    Stance next = *this;
    next.arms[side].curl = amount;
    return next;
}

Stance Stance::fists(float amount) const {
    return curl(kLeftSide, amount).curl(kRightSide, amount);
}

Stance Stance::foot(Side side, Vec3 place, float yaw, float pitch) const {
    Stance next = *this;
    // The knee follows the foot's yaw and points 15 degrees upward.
    next.legs[side] = {place, {pitch, yaw, 0}, euler(-15, yaw, 0) * kForward};
    return next;
}

Stance Stance::feet(Vec3 place, float yaw, float pitch) const {
    return foot(kLeftSide, place * kMirror, -yaw, pitch).foot(kRightSide, place, yaw, pitch);
}

Stance Stance::leg(Side side, float forward, float out, float bend, float point) const {
    const Pose hips = hipsPose();
    const Quat thigh = hips.rotation * euler(0, 0, outward(side) * out) * euler(-forward, 0, 0);
    const Quat shin = thigh * euler(bend, 0, 0);
    const Vec3 ankle = hips.transformPoint(offset(on(side, kThigh))) + thigh * offset(kShin) + shin * offset(kFoot);
    // Summed rather than read back from the rotation, which would flip over as the sole turns past the vertical.
    const Vec3 angles(hipsAngles.x - forward + bend + point, hipsAngles.y + outward(side) * out / 2, 0);
    Stance next = *this;
    // Subtracts the same ankleOffset that poseLeg adds, so the ankle returns to exactly this spot.
    next.legs[side] = {ankle - ankleOffset(angles), angles, thigh * euler(bend / 2, 0, 0) * kForward};
    return next;
}

Stance Stance::mirrored() const {
    Stance next{hipsShift * kMirror, hipsAngles * kMirrorAngles, chestAngles * kMirrorAngles,
                headAngles * kMirrorAngles};
    for (const Side side : kSides) {
        const Arm& arm = arms[1 - side];
        const Leg& leg = legs[1 - side];
        // Mirroring in X keeps a quaternion's w and x and negates y and z, matching kMirrorAngles.
        const Quat turn(arm.rotation.w, arm.rotation.x, -arm.rotation.y, -arm.rotation.z);
        next.arms[side] = {arm.wrist * kMirror, turn, arm.elbowWay * kMirror, arm.curl};
        next.legs[side] = {leg.place * kMirror, leg.angles * kMirrorAngles, leg.kneeWay * kMirror};
    }
    return next;
}

Pose Stance::hipsPose() const {
    return {joint(kHips) + hipsShift, euler(hipsAngles)};
}

// Must agree with the spine and chest in boneRotations, as look and reach rely on it to know where
// the chest will be.
Pose Stance::chestPose() const {
    const Pose hips = hipsPose();
    const Pose spine{hips.transformPoint(offset(kSpine)), hips.rotation * euler(chestAngles * kLowerBackShare)};
    return {spine.transformPoint(offset(kChest)), hips.rotation * euler(chestAngles)};
}

Rotations Stance::boneRotations() const {
    Rotations rotations;
    rotations[kHips] = euler(hipsAngles);
    rotations[kSpine] = euler(chestAngles * kLowerBackShare);
    // Undoes the spine's share, so both bones together come to exactly chestAngles.
    rotations[kChest] = inverse(rotations[kSpine]) * euler(chestAngles);
    rotations[kNeck] = euler(headAngles * kNeckShare);
    rotations[kHead] = inverse(rotations[kNeck]) * euler(headAngles);
    for (const Side side : kSides) {
        poseArm(rotations, side, arms[side]);
        poseLeg(rotations, side, legs[side], hipsPose());
    }
    return rotations;
}

Stance standing() {
    // Leaves the curl at Arm's default of 0.3, so the hands hang half open unless a clip sets
    // them.
    return Stance{}.hips({0, -0.012f, 0}).bothArms(-5, 10, 20, 15).feet({0.13f, 0, -0.01f}, 9);
}

}  // namespace umber::content
