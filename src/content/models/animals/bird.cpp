#include <fmt/format.h>

#include "content/clips/riding_clips.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/models/animals/animal.h"
#include "content/models/vehicles/vehicle_models.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace umber::content {
namespace {

using namespace palette;

constexpr Color kPlumage = kBrown, kPlumageDark = kBrown.shaded(0.7f), kPale = kCream, kHorn = kGold;
constexpr Vec3 kShoulder{0.5f, 0.25f, 0.35f};  ///< From the body's middle, on the right.
constexpr Vec3 kHip{0.26f, -0.32f, -0.15f};
constexpr float kSpan = 2.2f;  ///< Metres from shoulder to wing tip.
constexpr float kWrist = 1.1f;  ///< Metres from shoulder to the joint at which the wing folds.

Object& part(Object& parent, std::string name, Vec3 at, MeshBuilder& b) {
    Object& node = parent.addChild(std::move(name), at);
    node.add<MeshRenderer>(b.build(), makeMaterial({.gloss = 0.15f}));
    return node;
}

/// Long feathers fanned along the arm, the flight feathers growing toward the tip; `way` is +1 for the right wing.
/// The arm runs to the wrist; the hand, the outer flight feathers, is built about the wrist so that it can fold back.
MeshBuilder wingMesh(float way, bool hand) {
    MeshBuilder b;
    b.smooth();
    const float from = hand ? way * kWrist : 0;
    if (!hand) b.color(kPlumage).ellipsoid({way * 0.55f, 0, -0.05f}, {0.62f, 0.09f, 0.34f}, 10);
    constexpr int kFeathers = 7;
    for (int i = 0; i < kFeathers; ++i) {
        const float t = float(i) / (kFeathers - 1);
        const float x = 0.75f + t * (kSpan - 0.95f), length = 0.55f + 0.35f * t;
        if ((x > kWrist) != hand) continue;
        b.color(i % 2 ? kPlumageDark : kPlumage.shaded(0.85f))
            .ellipsoid({way * x - from, -0.01f * i, -0.2f - length * 0.5f + 0.15f * t}, {0.16f, 0.035f, length * 0.5f},
                       8);
    }
    if (hand) b.color(kPlumageDark).ellipsoid({way * (kSpan - 0.15f) - from, 0, -0.05f}, {0.25f, 0.04f, 0.22f}, 8);
    return b;
}

MeshBuilder legMesh() {
    MeshBuilder b;
    b.smooth();
    b.color(kPlumage).ellipsoid({0, -0.12f, 0}, {0.16f, 0.26f, 0.18f}, 10);  // The feathered thigh.
    b.color(kHorn).cylinder({0, -0.3f, 0}, {0, -1.02f, 0.04f}, 0.055f, 8);
    for (const float yaw : {-28.f, 0.f, 28.f}) {
        const Vec3 tip = euler(0, yaw, 0) * Vec3(0, 0, 0.26f);
        b.color(kHorn).cone({0, -1.04f, 0.04f}, Vec3(0, -1.08f, 0.04f) + tip, 0.045f, 0.015f, 6);
    }
    b.color(kHorn).cone({0, -1.04f, 0.02f}, {0, -1.08f, -0.16f}, 0.04f, 0.015f, 6);
    return b;
}

}  // namespace

Object& addRidingBird(Object& parent) {
    Object& root = parent.addChild("RiddenBird");
    // The body is the part that bobs; everything else, the rider's seat included, hangs from it.
    MeshBuilder body;
    body.smooth();
    body.color(kPlumage).ellipsoid({0, 0, 0}, {0.56f, 0.48f, 0.95f}, 14);
    body.color(kPale).ellipsoid({0, -0.12f, 0.42f}, {0.44f, 0.36f, 0.5f}, 12);  // The breast.
    for (int i = -2; i <= 2; ++i)
        body.color(i % 2 ? kPlumageDark : kPlumage)
            .ellipsoid(euler(0, 14.f * i, 0) * Vec3(0, 0.05f, -1.25f) + Vec3(0, 0.02f * std::abs(i), 0),
                       {0.14f, 0.04f, 0.5f}, 8);
    // A riding pad of red leather with a gold trim.
    body.color(kMaroon).ellipsoid({0, 0.43f, -0.02f}, {0.42f, 0.08f, 0.5f}, 12);
    body.color(kGold).torus({0, 0.45f, -0.02f}, kUp, 0.4f, 0.025f, 16, 5);
    Object& trunk = part(root, "Body", {0, 1.45f, 0}, body);

    MeshBuilder neck;
    neck.smooth();
    neck.color(kPale).cone({0, 0, 0}, {0, 0.55f, 0.3f}, 0.3f, 0.2f, 10);
    Object& neckNode = part(trunk, "Neck", {0, 0.2f, 0.78f}, neck);
    MeshBuilder head;
    head.smooth();
    head.color(kSnow).ellipsoid({0, 0, 0.05f}, {0.22f, 0.22f, 0.28f}, 12);
    head.color(kYellow).cone({0, -0.02f, 0.26f}, {0, -0.12f, 0.6f}, 0.1f, 0.015f, 8);  // The hooked beak.
    head.mirrored([&head] {
        head.color(kInk).sphere({0.15f, 0.06f, 0.14f}, 0.045f, 8);
        head.color(kPlumageDark).box({0.12f, 0.13f, 0.16f}, {0.1f, 0.03f, 0.14f}, 0.01f);  // A stern brow.
    });
    part(neckNode, "Head", {0, 0.62f, 0.34f}, head);

    for (const auto& [side, way] : {std::pair{"left", -1.f}, {"right", 1.f}}) {
        const Vec3 mirror(way, 1, 1);
        MeshBuilder arm = wingMesh(way, false), hand = wingMesh(way, true);
        Object& shoulder = part(trunk, fmt::format("Wing {}", side), kShoulder * mirror, arm);
        Object& wrist = part(shoulder, fmt::format("Wing hand {}", side), {way * kWrist, 0, 0}, hand);
        wrist.addChild(fmt::format("Wing tip {}", side), {way * (kSpan - kWrist), 0, -0.3f});
        MeshBuilder leg = legMesh();
        part(trunk, fmt::format("Leg {}", side), kHip * mirror, leg);
    }

    // The rider kneels forward on the pad, hands in the neck feathers and knees gripping the sides.
    Object& seat = trunk.addChild("Saddle", Vec3(0, 0.44f, -0.05f) - euler(14, 0, 0) * kSeatedHips, euler(14, 0, 0));
    for (const auto& [side, way] : {std::pair{"left", -1.f}, {"right", 1.f}}) {
        const Vec3 mirror(way, 1, 1);
        seat.addChild(fmt::format("Stirrup {}", side), kSeatedHips + kBirdSeating.foot * mirror);
        seat.addChild(fmt::format("Rein {}", side), kSeatedHips + kBirdSeating.hand * mirror);
    }
    return root;
}

}  // namespace umber::content
