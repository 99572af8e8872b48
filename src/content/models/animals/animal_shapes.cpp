/*
 * Models the dog and the horse, each as one skinned mesh, mostly by sweeping ellipses along paths
 * in the side view. Builder state carries over from call to call: a bone, weighting rule or colour
 * applies to the shapes that follow it, so the order of calls decides what moves with which bone
 * and how it is painted. The trunk comes first, then neck, head and tail, and the legs last.
 * Separate shapes overlap instead of sharing edges, which helps to hide the seams.
 */
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/models/animals/animal.h"

namespace umber::content::quadruped {
namespace {

using namespace palette;

/// A cross-section of a part that lies in the animal's side view.
struct Slice {
    float z, y;
    float halfWidth, halfDepth;
    std::optional<Color> color = {};  ///< From here on.
};

/// Skins the slices, each square to the line through them, `x` metres to the side.
void sweep(MeshBuilder& b, float x, int sides, const std::vector<Slice>& slices) {
    const auto centre = [&](std::size_t i) { return Vec3(x, slices[i].y, slices[i].z); };
    std::vector<Ring> rings;
    for (std::size_t i = 0; i < slices.size(); ++i) {
        // The direction at a slice runs from the previous slice to the next, clamped at both ends,
        // so a ring at a bend tilts between the two stretches. It takes at least two slices, and
        // they must not coincide, or there is no length to normalise.
        const Vec3 along = centre(std::min(i + 1, slices.size() - 1)) - centre(i > 0 ? i - 1 : 0);
        // The ring turns the same way round the direction of travel whether a list runs forwards,
        // like the trunks, or backwards, like the tails. A path toward +Z gives +Y here.
        const Vec3 across = normalized(cross(along, kRight));
        Ring& ring = rings.emplace_back(Ring{{}, slices[i].color});
        for (const Vec2 point : outline::ellipse({slices[i].halfWidth, slices[i].halfDepth}, sides)) {
            ring.points.push_back(centre(i) + kRight * point.x + across * point.y);
        }
    }
    b.loft(rings);
}

/// Models a pair of legs from the slices of the right one.
void addLegs(MeshBuilder& b, Animal animal, Leg left, const std::vector<Slice>& slices,
             const std::function<void(Vec3)>& addFoot) {
    b.mirrored([&] {
        // `left` must be kLeftFore or kLeftHind. The plain pass uses the right leg's bones and the
        // mirrored pass the left's: for kLeftHind, 2 + 1 picks leg 3 and 2 + 0 picks leg 2.
        const int top = legBone(left + !b.isMirrored(), 0);
        // Positions are the right leg's in both passes, because the builder does the mirroring; a
        // left ankle would be mirrored twice. Only the knee's height is used, which is the same on
        // both sides.
        const Vec3 knee = joint(animal, top + 1), ankle = joint(animal, legBone(left + 1, 2));
        // The edges descend, so the weight moves to the shank as y falls: the dog's fore knee at
        // 0.2 belongs to the leg above 0.23, to the shank below 0.17 and to both in between.
        b.bonesBy([=](Vec3 at) { return blendBones(top, top + 1, smoothStep(knee.y * 1.15f, knee.y * 0.85f, at.y)); });
        sweep(b, ankle.x, 6, slices);
        b.bone(top + 2);
        addFoot(ankle);
    });
}

// Blends the base of the neck into the trunk. For the dog, with joints at 0.54 and 0.72, the body
// holds what lies below 0.504 and the neck what lies above 0.63. The rule stays in force until the
// next bone() call, so the horse's mane, swept after the neck, bends with it.
void weighNeck(MeshBuilder& b, Animal animal) {
    const float from = joint(animal, kNeck).y, to = joint(animal, kHead).y;
    b.bonesBy([=](Vec3 at) {
        return blendBones(kBody, kNeck, smoothStep(from - 0.2f * (to - from), lerp(from, to, 0.5f), at.y));
    });
}

constexpr Color kTan = Color::hex(0xc98d4b);
constexpr Color kBay = Color::hex(0x9b5a31);

void addDogHead(MeshBuilder& b) {
    b.bone(kHead).color(kTan);
    sweep(b, 0, 8,
          {{0.32f, 0.745f, 0.03f, 0.03f},
           {0.36f, 0.745f, 0.078f, 0.078f},
           {0.44f, 0.74f, 0.082f, 0.08f},
           {0.5f, 0.715f, 0.047f, 0.047f, kBrown},
           {0.595f, 0.705f, 0.032f, 0.032f}});
    b.color(kInk).ellipsoid({0, 0.72f, 0.598f}, {0.021f, 0.016f, 0.016f}, 5);
    b.color(kPink).beam({0, 0.68f, 0.53f}, {0, 0.648f, 0.58f}, {0.03f, 0.007f});
    b.mirrored([&] {
        b.color(kInk).sphere({0.042f, 0.768f, 0.474f}, 0.014f, 5);
        // `ear` keeps the local frame in force until the callback ends. The eye is drawn before it
        // because its position is in the animal's own coordinates.
        const auto ear = b.at({0.05f, 0.79f, 0.385f}, {0, 20, -14}, {1, 1, 0.5f});
        b.color(kBrown).cone({}, kUp * 0.115f, 0.042f, 0.004f, 5);
    });
}

void addHorseHead(MeshBuilder& b) {
    b.bone(kHead).color(kBay);
    // Charcoal starts at one slice and bay resumes at the next, which leaves a noseband just under
    // 3 cm wide.
    sweep(b, 0, 8,
          {{0.94f, 1.98f, 0.04f, 0.05f},
           {1.01f, 1.92f, 0.105f, 0.125f},
           {1.12f, 1.8f, 0.11f, 0.15f},
           {1.2f, 1.73f, 0.09f, 0.112f, kCharcoal},
           {1.22f, 1.71f, 0.086f, 0.105f, kBay},
           {1.3f, 1.62f, 0.07f, 0.082f, kBrown},
           {1.37f, 1.55f, 0.07f, 0.08f},
           {1.4f, 1.52f, 0.04f, 0.05f}});
    b.color(kSnow).beam({0, 1.93f, 1.185f}, {0, 1.69f, 1.345f}, {0.05f, 0.014f});
    b.color(kCharcoal).cone({0, 2.03f, 0.99f}, {0, 1.97f, 1.17f}, 0.055f, 0.01f, 5);
    b.mirrored([&] {
        b.color(kInk).sphere({0.09f, 1.875f, 1.14f}, 0.024f, 5);
        b.color(kBay).cone({0.06f, 1.99f, 0.98f}, {0.085f, 2.16f, 1}, 0.04f, 0.005f, 5);
    });
}

void addTack(MeshBuilder& b) {
    b.bone(kBody);
    const Outline blanket =
        outline::mirrored({{0.2f, 0}, {0.325f, -0.02f}, {0.31f, 0.14f}, {0.23f, 0.26f}, {0.1f, 0.32f}});
    b.color(kRed).extrudeZ({0, 1.18f, 0.05f}, blanket, 0.56f);
    b.color(kBrown.shaded(0.7f));
    sweep(b, 0, 8,
          {{-0.22f, 1.6f, 0.1f, 0.02f},
           {-0.15f, 1.5f, 0.19f, 0.07f},
           {0.05f, 1.45f, 0.22f, 0.09f},
           {0.24f, 1.5f, 0.14f, 0.07f},
           {0.3f, 1.61f, 0.03f, 0.03f}});
    b.mirrored([&] {
        b.tube({{0.19f, 1.47f, 0.12f}, {0.32f, 1.31f, 0.15f}, {0.35f, 1.06f, 0.2f}}, 0.018f, 4);
        // The strap ends at y = 1.06, just inside the top of this ring at 1.01 + 0.055, so the two
        // meet.
        b.color(kSilver).torus({0.355f, 1.01f, 0.21f}, kForward, 0.055f, 0.01f, 6, 3);
    });
}

}  // namespace

MeshPtr modelDog() {
    MeshBuilder b;
    b.smooth().bone(kBody);
    // The dark back stops at z = 0.2: a normal with y = 0.8 at z = 0.3 fails the first test by its
    // place and the second by its sign, and stays tan.
    b.colorBy([](Vec3 at, Vec3 normal) {
        return normal.y > 0.5f && at.z < 0.2f ? kCharcoal : normal.y < -0.6f ? kCream : kTan;
    });
    sweep(b, 0, 10,
          {{-0.38f, 0.51f, 0.04f, 0.05f},
           {-0.29f, 0.5f, 0.1f, 0.105f},
           {-0.1f, 0.51f, 0.09f, 0.092f},
           {0.12f, 0.475f, 0.118f, 0.14f},
           {0.27f, 0.48f, 0.108f, 0.13f},
           {0.35f, 0.49f, 0.05f, 0.07f}});
    weighNeck(b, Animal::Dog);
    // The first slice names tan because the trunk's colour rule was the last one set. Red then
    // runs only from the second slice to the third, a collar about 3.4 cm wide.
    sweep(b, 0, 8,
          {{0.22f, 0.5f, 0.095f, 0.115f, kTan},
           {0.325f, 0.62f, 0.08f, 0.088f, kRed},
           {0.345f, 0.648f, 0.076f, 0.083f, kTan},
           {0.39f, 0.74f, 0.06f, 0.065f}});
    addDogHead(b);
    b.bone(kTail).color(kCharcoal);
    sweep(b, 0, 5,
          {{-0.33f, 0.55f, 0.025f, 0.025f},
           {-0.45f, 0.58f, 0.036f, 0.04f},
           {-0.55f, 0.65f, 0.034f, 0.04f, kTan},
           {-0.59f, 0.76f, 0.006f, 0.006f}});

    const auto addPaw = [&](Vec3 ankle) {
        b.color(kCream).ellipsoid({ankle.x, 0.03f, ankle.z + 0.018f}, {0.036f, 0.032f, 0.052f}, 6);
    };
    b.color(kTan);
    addLegs(b, Animal::Dog, kLeftFore,
            {{0.22f, 0.55f, 0.02f, 0.04f},
             {0.22f, 0.45f, 0.05f, 0.07f},
             {0.225f, 0.31f, 0.034f, 0.04f},
             {0.245f, 0.2f, 0.027f, 0.03f},
             {0.22f, 0.04f, 0.025f, 0.026f}},
            addPaw);
    addLegs(b, Animal::Dog, kLeftHind,
            {{-0.26f, 0.57f, 0.02f, 0.05f},
             {-0.26f, 0.47f, 0.055f, 0.1f},
             {-0.27f, 0.34f, 0.04f, 0.066f},
             {-0.365f, 0.2f, 0.025f, 0.03f},
             {-0.31f, 0.04f, 0.024f, 0.025f}},
            addPaw);
    return b.build();
}

MeshPtr modelHorse() {
    MeshBuilder b;
    b.smooth().bone(kBody).color(kBay);
    sweep(b, 0, 10,
          {{-0.87f, 1.27f, 0.1f, 0.12f},
           {-0.76f, 1.25f, 0.24f, 0.24f},
           {-0.5f, 1.24f, 0.3f, 0.3f},
           {-0.15f, 1.18f, 0.3f, 0.3f},
           {0.2f, 1.17f, 0.3f, 0.32f},
           {0.52f, 1.21f, 0.265f, 0.33f},
           {0.72f, 1.2f, 0.19f, 0.23f},
           {0.79f, 1.2f, 0.08f, 0.1f}});
    weighNeck(b, Animal::Horse);
    sweep(b, 0, 8,
          {{0.5f, 1.25f, 0.19f, 0.29f},
           {0.7f, 1.53f, 0.135f, 0.215f},
           {0.87f, 1.77f, 0.1f, 0.15f},
           {1.02f, 1.92f, 0.085f, 0.11f}});
    b.color(kCharcoal);
    sweep(b, 0, 4,
          {{0.36f, 1.52f, 0.02f, 0.02f},
           {0.52f, 1.68f, 0.055f, 0.08f},
           {0.75f, 1.89f, 0.06f, 0.09f},
           {0.97f, 2.03f, 0.04f, 0.05f}});
    addHorseHead(b);
    b.bone(kTail).color(kCharcoal);
    sweep(b, 0, 6,
          {{-0.8f, 1.42f, 0.035f, 0.035f},
           {-0.96f, 1.38f, 0.06f, 0.07f},
           {-1.06f, 1.1f, 0.095f, 0.11f},
           {-1.05f, 0.8f, 0.07f, 0.08f},
           {-1.02f, 0.58f, 0.01f, 0.01f}});
    addTack(b);

    // The ball at the ankle covers the joint between shank and hoof as the foot bone turns. The
    // hoof widens downwards and ends at y = 0, the ground.
    const auto addHoof = [&](Vec3 ankle) {
        b.color(kSnow).sphere(ankle, 0.06f, 6);
        b.color(kGunmetal).cone({ankle.x, 0.1f, ankle.z + 0.015f}, {ankle.x, 0, ankle.z + 0.015f}, 0.058f, 0.078f, 7);
    };
    b.color(kBay);
    // The slices at y = 0.55 and 0.13 sit on the knee and ankle joints of kHorse. They have to
    // move together with those joints, or the leg bends beside its knee.
    addLegs(b, Animal::Horse, kLeftFore,
            {{0.5f, 1.36f, 0.04f, 0.08f},
             {0.5f, 1.14f, 0.125f, 0.18f},
             {0.51f, 0.86f, 0.082f, 0.1f},
             {0.54f, 0.63f, 0.05f, 0.055f},
             {0.55f, 0.55f, 0.058f, 0.064f},
             {0.54f, 0.45f, 0.04f, 0.044f},
             {0.52f, 0.3f, 0.038f, 0.042f, kSnow},
             {0.5f, 0.13f, 0.044f, 0.048f}},
            addHoof);
    addLegs(b, Animal::Horse, kLeftHind,
            {{-0.55f, 1.44f, 0.05f, 0.12f},
             {-0.55f, 1.2f, 0.15f, 0.27f},
             {-0.58f, 0.92f, 0.105f, 0.17f},
             {-0.72f, 0.69f, 0.055f, 0.07f},
             {-0.76f, 0.6f, 0.058f, 0.074f},
             {-0.74f, 0.48f, 0.042f, 0.048f},
             {-0.7f, 0.3f, 0.04f, 0.044f, kSnow},
             {-0.66f, 0.13f, 0.045f, 0.05f}},
            addHoof);
    return b.build();
}

}  // namespace umber::content::quadruped
