#pragma once

#include <array>
#include <string>

#include "engine/math/math.h"
#include "engine/render/mesh.h"

namespace umber {
class Object;
}

namespace umber::content {

enum class Animal { Dog, Horse };

/// Builds the animal, facing +Z, as a new child of `parent`. The horse has a "Saddle" for a rider's root, and
/// below that "Stirrup left", "Stirrup right", "Rein left" and "Rein right" for a rider's feet and hands.
Object& addAnimal(Object& parent, Animal animal);
/// A bird big enough to ride, standing on its two legs and facing +Z, as a new child of `parent`. Its parts are
/// plain nodes: "Body" carries "Neck" (with "Head"), "Wing left", "Wing right" (each folding at a "Wing hand", which
/// holds a "Wing tip"), "Leg left", "Leg right" and the rider's "Saddle", which holds "Stirrup left",
/// "Stirrup right", "Rein left" and "Rein right".
Object& addRidingBird(Object& parent);

/// The skeleton that all four-legged animals share.
namespace quadruped {

/// Each leg is three bones, from the body down.
enum Bone { kBody, kNeck, kHead, kTail, kFirstLeg };
enum Leg { kLeftFore, kRightFore, kLeftHind, kRightHind, kLegCount };
inline constexpr int kBoneCount = kFirstLeg + 3 * kLegCount;

constexpr int legBone(int leg, int part) {
    return kFirstLeg + 3 * leg + part;
}

std::string boneName(int bone);
/// Where the bone begins in the standing animal.
Vec3 joint(Animal animal, int bone);
/// The same, measured from its parent's joint.
Vec3 offset(Animal animal, int bone);

MeshPtr modelDog();
MeshPtr modelHorse();

}  // namespace quadruped
}  // namespace umber::content
