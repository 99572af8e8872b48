#include "engine/animation/avatar.h"

#include "engine/animation/two_bone.h"

namespace umber {
namespace {

constexpr float kNeckShare = 0.4f;

/// Turns a bone so that its child, now at `from`, comes to lie toward `to`.
void swing(Object& bone, Vec3 from, Vec3 to) {
    bone.setRotation(fromToRotation(from - bone.position(), to - bone.position()) * bone.rotation());
}

}  // namespace

void Avatar::reach(IkGoal goal, const Pose& target, float positionWeight, float rotationWeight) {
    const Limb& chain = limb(goal);
    if (!chain.end) return;
    Object &upper = *chain.upper, &lower = *chain.lower, &end = *chain.end;
    const Vec3 root = upper.position(), middle = lower.position(), tip = end.position();

    const Quat rotation = slerp(end.rotation(), target.rotation * inverse(chain.effector.rotation), rotationWeight);
    const Vec3 wanted =
        lerp(tip, target.position - rotation * (chain.effector.position * end.worldScale()), positionWeight);
    // A straight limb shows no side to bend to, so the joint's own way tips the balance.
    const Vec3 bent =
        projectOnPlane(middle - root, normalized(tip - root)) + upper.toWorldDirection(chain.bendWay) * 0.01f;
    const auto solved = solveTwoBones(root, wanted, distance(root, middle), distance(middle, tip),
                                      fromToRotation(tip - root, wanted - root) * bent);
    swing(upper, tip, wanted);
    swing(upper, lower.position(), solved.middle);
    swing(lower, end.position(), solved.end);
    end.setRotation(rotation);
}

void Avatar::lookAt(Vec3 point, float weight) {
    if (!head) return;
    const Quat full = fromToRotation(head->forward(), point - head->position());
    const Quat turn = slerp(Quat(), rotateTowards(Quat(), full, maxLookAngle), weight);
    const Quat facing = turn * head->rotation();
    if (neck) neck->setRotation(slerp(Quat(), turn, kNeckShare) * neck->rotation());
    head->setRotation(facing);
}

}  // namespace umber
