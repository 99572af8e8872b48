/*
 * Answers for any bone what it is called, what it hangs from and where it begins, all from one
 * table. Limbs are listed once, for the right side; a bone's index is folded onto its row, and its
 * side then decides the sign of X, the prefix of its name and the side of its parent.
 */
#include "content/models/people/skeleton.h"

#include <fmt/format.h>

namespace umber::content {
namespace {

using namespace bone;

struct BoneRow {
    const char* name;
    int parent;
    Vec3 joint;  ///< For limbs, on the right side.
};

// Looked up by position, so the rows must keep the order of `bone::Index`.
constexpr BoneRow kRows[] = {
    {"Hips", -1, {0, 0.98f, 0}},
    {"Spine", kHips, {0, 1.07f, 0}},
    {"Spine1", kSpine, {0, 1.22f, 0}},
    {"Neck", kChest, {0, 1.47f, 0}},
    {"Head", kNeck, {0, 1.56f, 0}},
    {"Arm", kChest, {0.19f, 1.41f, 0}},
    {"ForeArm", kArm, {0.19f, 1.13f, 0}},
    {"Hand", kForearm, {0.19f, 0.875f, 0}},
    {"HandMiddle1", kHand, {0.19f, 0.78f, 0}},
    {"HandMiddle2", kFingers, {0.19f, 0.735f, 0}},
    {"UpLeg", kHips, {0.092f, 0.93f, 0}},
    {"Leg", kThigh, {0.092f, 0.51f, 0}},
    {"Foot", kShin, {0.092f, 0.09f, 0}},
    {"ToeBase", kFoot, {0.092f, 0.02f, 0.125f}},
};

// Bones of the body count as left, which is harmless: their index needs no folding and their X is
// 0. With nine bones per side, the right shin is 20 and folds to row 11.
Side sideOf(int bone) {
    return bone >= on(kRightSide, kArm) ? kRightSide : kLeftSide;
}

const BoneRow& rowOf(int bone) {
    return kRows[bone - sideOf(bone) * kPerSide];
}

bool hangsFrom(int bone, int ancestor) {
    // An ancestor never has the higher index, so the climb can stop once it passes below it,
    // before it runs off the hips.
    return bone == ancestor || (bone > ancestor && hangsFrom(parent(bone), ancestor));
}

}  // namespace

const std::string& bone::name(int bone) {
    static const auto names = [] {
        std::array<std::string, kCount> all;
        for (int i = 0; i < kCount; ++i) {
            const char* side = i < kArm ? "" : sideOf(i) == kLeftSide ? "Left" : "Right";
            all[i] = fmt::format("mixamorig:{}{}", side, rowOf(i).name);
        }
        return all;
    }();
    return names.at(bone);
}

int bone::parent(int bone) {
    const int listed = rowOf(bone).parent;
    return listed < kArm ? listed : on(sideOf(bone), Index(listed));
}

Vec3 bone::joint(int bone) {
    return rowOf(bone).joint * Vec3(outward(sideOf(bone)), 1, 1);
}

Vec3 bone::offset(int bone) {
    // A plain difference is enough because no bone is turned in the unposed figure: the hand lies
    // 0.875 - 1.13 = -0.255 below the elbow.
    return bone == kHips ? joint(bone) : joint(bone) - joint(parent(bone));
}

std::vector<std::string> bone::namesFrom(int bone) {
    std::vector<std::string> names;
    for (int i = 0; i < kCount; ++i) {
        if (hangsFrom(i, bone)) names.push_back(name(i));
    }
    return names;
}

Pose handGrip(Side side) {
    return {{-0.028f * outward(side), -0.085f, 0}, euler(90, 0, 0)};
}

}  // namespace umber::content
