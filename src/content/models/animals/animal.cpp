/*
 * Turns two tables of standing joint positions into a tree of named bones and hangs a skinned mesh
 * on it. The tables use whole-animal coordinates; joint() mirrors them for the left legs and
 * offset() makes them relative to the parent bone, as the scene tree needs. The meshes are
 * modelled around the same joints, so moving a joint also means reshaping the matching slices.
 */
#include "content/models/animals/animal.h"

#include <fmt/format.h>

#include "content/clips/riding_clips.h"
#include "content/models/skinned_model.h"

namespace umber::content {
namespace {

using namespace quadruped;

struct Anatomy {
    std::array<Vec3, kFirstLeg> trunk;
    std::array<Vec3, 3> fore, hind;  ///< On the right side.
};

constexpr Anatomy kDog{{{{0, 0.5f, 0}, {0, 0.54f, 0.25f}, {0, 0.72f, 0.39f}, {0, 0.56f, -0.35f}}},
                       {{{0.08f, 0.48f, 0.22f}, {0.08f, 0.2f, 0.245f}, {0.08f, 0.045f, 0.22f}}},
                       {{{0.08f, 0.5f, -0.26f}, {0.08f, 0.2f, -0.37f}, {0.08f, 0.045f, -0.31f}}}};
constexpr Anatomy kHorse{{{{0, 1.2f, 0}, {0, 1.32f, 0.55f}, {0, 1.9f, 1}, {0, 1.42f, -0.82f}}},
                         {{{0.17f, 1.15f, 0.5f}, {0.17f, 0.55f, 0.55f}, {0.17f, 0.13f, 0.5f}}},
                         {{{0.17f, 1.22f, -0.55f}, {0.17f, 0.6f, -0.76f}, {0.17f, 0.13f, -0.66f}}}};

// Apart from the body, which returns itself and is handled by the callers, a bone's parent has a
// lower index, so addAnimal can build the tree in one pass. Bone 9 gives (9 - 4) % 3 = 2 and hangs
// from 8; bone 7 starts a leg and hangs from the body.
int parentOf(int bone) {
    if (bone == kHead) return kNeck;
    return bone > kFirstLeg && (bone - kFirstLeg) % 3 > 0 ? bone - 1 : kBody;
}

void addSaddle(Object& body) {
    // Subtracting kSeatedHips puts the rider's hips, not the rider's root, 0.45 above the body
    // joint: 1.2 + 0.45 = 1.65 m up.
    Object& saddle = body.addChild("Saddle", Vec3(0, 0.45f, 0.03f) - kSeatedHips);
    for (const auto& [side, way] : {std::pair{"left", -1.f}, {"right", 1.f}}) {
        const Vec3 mirror(way, 1, 1);
        saddle.addChild(fmt::format("Stirrup {}", side), kSeatedHips + kHorseSeating.foot * mirror);
        saddle.addChild(fmt::format("Rein {}", side), kSeatedHips + kHorseSeating.hand * mirror);
    }
}

}  // namespace

std::string quadruped::boneName(int bone) {
    constexpr std::array kTrunk{"Body", "Neck", "Head", "Tail"};
    constexpr std::array kLegs{"Left fore", "Right fore", "Left hind", "Right hind"};
    constexpr std::array kParts{"leg", "shank", "foot"};
    if (bone < kFirstLeg) return kTrunk.at(bone);
    return fmt::format("{} {}", kLegs.at((bone - kFirstLeg) / 3), kParts.at((bone - kFirstLeg) % 3));
}

Vec3 quadruped::joint(Animal animal, int bone) {
    const Anatomy& anatomy = animal == Animal::Dog ? kDog : kHorse;
    if (bone < kFirstLeg) return anatomy.trunk.at(bone);
    const int leg = (bone - kFirstLeg) / 3;
    // Odd legs are the right ones and keep the table's x: bone 9 is leg 1, part 2, the right fore
    // foot.
    return (leg < kLeftHind ? anatomy.fore : anatomy.hind).at((bone - kFirstLeg) % 3) * Vec3(leg % 2 ? 1 : -1, 1, 1);
}

Vec3 quadruped::offset(Animal animal, int bone) {
    return joint(animal, bone) - (bone == kBody ? Vec3() : joint(animal, parentOf(bone)));
}

Object& addAnimal(Object& parent, Animal animal) {
    // The order must follow the Animal enum, which indexes this array.
    static const std::array meshes{modelDog(), modelHorse()};
    Object& root = parent.addChild(animal == Animal::Dog ? "Dog" : "Horse");
    std::array<Object*, kBoneCount> bones{};
    for (int i = 0; i < kBoneCount; ++i)
        bones[i] = &(i == kBody ? root : *bones[parentOf(i)]).addChild(boneName(i), offset(animal, i));
    addSkin(root, bones, {&meshes.at(int(animal)), 1}, nullptr);
    if (animal == Animal::Horse) addSaddle(*bones[kBody]);
    return root;
}

}  // namespace umber::content
