#include "content/models/people/person.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"

namespace umber::content {
namespace {

using namespace bone;

struct Part {
    Index bone, attachedTo;
    float mass;                            ///< Kilograms.
    float radius;                          ///< Metres.
    float from, to;                        ///< Metres above the bone's joint between which its capsule lies.
    float minBend, maxBend, swing, twist;  ///< Degrees from standing at ease; a positive bend is a nod.
};

constexpr Part kParts[] = {
    {kHips, kHips, 14, 0.13f, -0.14f, 0.14f},
    {kChest, kHips, 18, 0.135f, -0.08f, 0.27f, -20, 45, 20, 25},
    {kHead, kChest, 5, 0.11f, -0.01f, 0.24f, -35, 40, 25, 45},
    {kArm, kChest, 3, 0.055f, -0.28f, -0.02f, -140, 45, 70, 35},
    {kForearm, kArm, 2.5f, 0.045f, -0.38f, 0, -115, 15, 3, 10},
    {kThigh, kHips, 8, 0.08f, -0.42f, -0.05f, -55, 25, 30, 15},
    {kShin, kThigh, 5, 0.06f, -0.5f, 0, -12, 80, 2, 4},
};

void addPart(Object& object, const Part& part, Object& attachedTo, int layer) {
    object.setLayer(layer);
    auto& body = object.add<RigidBody>(part.mass);
    body.setKinematic(true);
    body.angularDrag = 0.8f;
    auto& collider = object.add<CapsuleCollider>(part.radius, part.to - part.from, kUp * (part.from + part.to) / 2.f);
    collider.setEnabled(false);
    // The feet slip away, so that a body goes down at once instead of balancing in a squat.
    if (part.bone == kShin || part.bone == kThigh) collider.friction = 0.01f;
    if (&attachedTo == &object) return;

    auto& joint = object.add<RagdollJoint>();
    joint.connectedBody = attachedTo.require<RigidBody>();
    joint.minBend = part.minBend;
    joint.maxBend = part.maxBend;
    joint.swing = part.swing;
    joint.twist = part.twist;
}

}  // namespace

void addRagdoll(const Person& person, int layer) {
    for (const Part& part : kParts) {
        if (part.bone < kArm) {
            addPart(person[part.bone], part, person[part.attachedTo], layer);
            continue;
        }
        for (const Side side : kSides) {
            Object& attachedTo = part.attachedTo < kArm ? person[part.attachedTo] : person.limb(side, part.attachedTo);
            addPart(person.limb(side, part.bone), part, attachedTo, layer);
        }
    }
}

}  // namespace umber::content
