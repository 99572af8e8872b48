/*
 * Collects a character model's bones and hangs the anchors for guns, bag and hand grip on them,
 * shows or hides single back weapons by id, and draws the left hand to its grip whenever the
 * animator runs its IK pass.
 */
#include "game/player/control/character_info.h"

#include "engine/animation/animator.h"

namespace umber {

void CharacterInfo::SetPositon() {
    const auto bone = [this](std::string_view name) { return Ref<Object>(object().findDescendant(name)); };
    avatar = get<Avatar>();
    rightHand = bone("mixamorig:RightHand");
    leftHand = bone("mixamorig:LeftHand");
    // The anchors become children of the hands, so both bones have to be found first.
    weaponsPositions = rightHand->addChild("WeaponPosition_Right");
    weaponPositionLeft = leftHand->addChild("WeaponPosition_Left");
    lefthandIk = rightHand->addChild("HandIK_Left");
    parachuteParent = bone("mixamorig:Hips");
    bagParent = bone("mixamorig:Spine1");
    bagPosition = bagParent->addChild("BagPositon");
    trailsParents = {leftHand, rightHand, bone("mixamorig:LeftFoot"), bone("mixamorig:RightFoot")};
}

void DummyBackWeapons::onWake() {
    if (!instance) instance = this;
}

void DummyBackWeapons::Active(bool enable, int index) {
    if (index < 0 || index >= std::ssize(dummyWeapons)) return;
    // Hiding a model also makes it the current one.
    currentDummy = dummyWeapons[index];
    currentDummy->setActive(enable);
}

void LeftHandIkController::onAnimatorIk() {
    require<Animator>().reach(IkGoal::LeftHand, leftIk.get());
}

}  // namespace umber
