#include "content/models/people/person.h"

#include "content/clips/stance.h"
#include "content/models/people/tailor.h"
#include "content/models/skinned_model.h"
#include "engine/animation/avatar.h"

namespace umber::content {
namespace {

using namespace bone;

MeshPtr modelPerson(const Look& look, Detail detail) {
    Tailor tailor(look, detail);
    for (const auto modelPart : {modelHead, modelHair, modelTrunk, modelLimbs}) modelPart(tailor);
    return tailor.build();
}

void describeToAvatar(const Person& person) {
    Avatar& avatar = person.avatar;
    for (Object* object : person.bones)
        avatar.bones.push_back({object, {object->localPosition(), object->localRotation()}});
    avatar.neck = person[kNeck];
    avatar.head = person[kHead];
    for (const Side side : kSides) {
        avatar.limb(side == kLeftSide ? IkGoal::LeftHand : IkGoal::RightHand) = {
            person.limb(side, kArm), person.limb(side, kForearm), person.limb(side, kHand), handGrip(side), -kForward};
        avatar.limb(side == kLeftSide ? IkGoal::LeftFoot : IkGoal::RightFoot) = {
            person.limb(side, kThigh), person.limb(side, kShin), person.limb(side, kFoot), {kSole}, kForward};
    }
}

}  // namespace

PersonModel::PersonModel(const Look& look)
    : meshes{modelPerson(look, Detail::Fine), modelPerson(look, Detail::Medium), modelPerson(look, Detail::Coarse)},
      material(makeMaterial({.texture = skinTexture(look.dyes)})) {}

Person addPerson(Object& parent, const PersonModel& model, std::string name) {
    Object& root = parent.addChild(std::move(name));
    Person person{root, root.add<Avatar>()};
    for (int i = 0; i < kCount; ++i) {
        person.bones[i] = &(i == kHips ? root : *person.bones[bone::parent(i)]).addChild(bone::name(i), offset(i));
    }
    addSkin(root, person.bones, model.meshes, model.material);

    const Stance stance = standing();
    const auto rotations = stance.boneRotations();
    for (int i = 0; i < kCount; ++i) person.bones[i]->setLocalRotation(rotations[i]);
    person[kHips].setLocalPosition(stance.hipsPose().position);
    describeToAvatar(person);
    return person;
}

Object& addHandSocket(const Person& person, Side side, std::string name) {
    return person.limb(side, kHand).addChild(std::move(name), handGrip(side).position, handGrip(side).rotation);
}

}  // namespace umber::content
