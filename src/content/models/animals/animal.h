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
