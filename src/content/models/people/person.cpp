/*
 * Turns a look into skinned meshes and builds the figures that wear them. A model runs the tailor
 * once per level of detail; a skeleton is a tree of bone objects, posed at ease and then described
 * to its avatar. `addPerson` does both jobs on the root, while `addSkeleton` followed by
 * `addPiece` hangs each garment on a child of its own. The bones must exist before anything is
 * worn, since the skin is bound to them.
 */
#include "content/models/people/person.h"

#include "content/clips/stance.h"
#include "content/models/people/tailor.h"
#include "content/models/skinned_model.h"
#include "engine/animation/avatar.h"

namespace umber::content {
namespace {

using namespace bone;

// Some pieces bring more than their name says: the head includes the hair, and the top includes
// arms and hands.
void modelPiece(Tailor& tailor, Piece piece) {
    const auto ownPen = tailor.scope();
    switch (piece) {
        case Piece::Head: modelHead(tailor); return modelHair(tailor);
        case Piece::Hat: return modelHat(tailor);
        case Piece::Mask: return modelMask(tailor);
        case Piece::Glasses: return modelGlasses(tailor);
        case Piece::Top: modelTrunk(tailor); return modelArms(tailor);
        case Piece::Bottom: modelPelvis(tailor); return modelLegs(tailor);
        case Piece::LeftShoe: return modelShoe(tailor, kLeftSide);
        case Piece::RightShoe: return modelShoe(tailor, kRightSide);
    }
}

/// Skins are bound to the unposed skeleton, so the figure straightens up for a moment.
void wear(const Person& person, Object& holder, const PersonModel& model) {
    // Whatever pose the figure had is lost: it ends up standing at ease, even when a piece is
    // added later.
    for (int i = 0; i < kCount; ++i) person.bones[i]->setLocalPose(offset(i), {});
    addSkin(holder, person.bones, model.meshes, model.material);
    setStance(person, standing());
}

void describeToAvatar(const Person& person) {
    Avatar& avatar = person.avatar;
    // Records the local poses as they are now, so the stance must be set first. Entries are
    // appended, so this runs once per figure.
    for (Object* object : person.bones)
        avatar.bones.push_back({object, {object->localPosition(), object->localRotation()}});
    avatar.neck = person[kNeck];
    avatar.head = person[kHead];
    for (const Side side : kSides) {
        // The last value differs because elbows point backward and knees forward.
        avatar.limb(side == kLeftSide ? IkGoal::LeftHand : IkGoal::RightHand) = {
            person.limb(side, kArm), person.limb(side, kForearm), person.limb(side, kHand), handGrip(side), -kForward};
        avatar.limb(side == kLeftSide ? IkGoal::LeftFoot : IkGoal::RightFoot) = {
            person.limb(side, kThigh), person.limb(side, kShin), person.limb(side, kFoot), {kSole}, kForward};
    }
}

}  // namespace

PersonModel::PersonModel(const Look& look, std::span<const Piece> pieces)
    : material(makeMaterial({.texture = skinTexture(look.dyes)})), build(look.build) {
    for (const Detail detail : {Detail::Fine, Detail::Medium, Detail::Coarse}) {
        Tailor tailor(look, detail);
        for (const Piece piece : pieces) modelPiece(tailor, piece);
        // The values of `Detail` double as indices, which puts the finest mesh first. All three
        // share the one material.
        meshes[int(detail)] = tailor.build();
    }
}

Person addPerson(Object& parent, const PersonModel& model, std::string name) {
    const Person person = addSkeleton(parent, std::move(name));
    wear(person, person.root, model);
    return person;
}

Person addSkeleton(Object& parent, std::string name) {
    Object& root = parent.addChild(std::move(name));
    Person person{root, root.add<Avatar>()};
    for (int i = 0; i < kCount; ++i) {
        // Parents have lower indices than their children, so the parent's object is there by the
        // time it is looked up.
        person.bones[i] = &(i == kHips ? root : *person.bones[bone::parent(i)]).addChild(bone::name(i), offset(i));
    }
    setStance(person, standing());
    describeToAvatar(person);
    return person;
}

Object& addPiece(const Person& person, const Look& look, Piece piece, std::string name) {
    Object& holder = person.root.addChild(std::move(name));
    // Models three meshes and makes a new texture on every call, so the cost is that of a small
    // model rather than of a lookup.
    wear(person, holder, PersonModel(look, {&piece, 1}));
    return holder;
}

void setStance(const Person& person, const Stance& stance) {
    const auto rotations = stance.boneRotations();
    for (int i = 0; i < kCount; ++i) person.bones[i]->setLocalRotation(rotations[i]);
    // Only the hips are moved; the other bones keep their offsets, and so their lengths, and are
    // merely turned.
    person[kHips].setLocalPosition(stance.hipsPose().position);
}

Object& addHandSocket(const Person& person, Side side, std::string name) {
    return person.limb(side, kHand).addChild(std::move(name), handGrip(side).position, handGrip(side).rotation);
}

}  // namespace umber::content
