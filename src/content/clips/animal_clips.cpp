#include "content/clips/animal_clips.h"

#include <fmt/format.h>

#include "content/clips/gait.h"
#include "content/clips/node_clip.h"
#include "engine/animation/two_bone.h"

namespace umber::content::clips {
namespace {

using namespace quadruped;

struct Stride {
    float speed;    ///< Metres per second.
    float period;   ///< Seconds.
    float contact;  ///< The share of the period that a foot is down.
    float lift;     ///< Metres.
    float drop;     ///< Metres that the body rides low.
    float bob;      ///< Metres, each way.
    float rock;     ///< Degrees that the body pitches, each way.
    float neck;     ///< Degrees that the neck is stretched forward.
    float tail;     ///< Degrees that the tail is raised.
    float wags;     ///< Of the tail in a period.
};

/// By animal, then by pace.
constexpr Stride kStrides[][3] = {
    {{0, 3, 1, 0, 0.004f, 0.003f, 0.5f, 0, 10, 8},
     {1, 0.54f, 0.54f, 0.05f, 0.03f, 0.006f, 1, 14, 0, 1},
     {5, 0.38f, 0.2f, 0.14f, 0.05f, 0.035f, 9, 32, -35, 0}},
    {{0, 5, 1, 0, 0.004f, 0.003f, 0.3f, 4, 0, 2},
     {1.4f, 0.9f, 0.58f, 0.13f, 0.06f, 0.012f, 1, 10, 8, 1},
     {9, 0.52f, 0.2f, 0.42f, 0.1f, 0.055f, 6, 22, 55, 0}},
};

/// When each leg touches down: a four-beat walk, and a gallop that lands behind and then in front.
constexpr std::array kWalkBeats{0.25f, 0.75f, 0.f, 0.5f};
constexpr std::array kGallopBeats{0.38f, 0.52f, 0.f, 0.12f};

using Poses = std::array<Pose, kBoneCount>;

void poseLeg(Poses& poses, Animal kind, int leg, const Stride& stride, Footfall fall) {
    const int top = legBone(leg, 0);
    const Pose& body = poses[kBody];
    const float raised = std::sin(kPi * fall.swing);
    const Vec3 foot = joint(kind, top + 2) +
                      Vec3(0, stride.lift * raised, fall.ahead * stride.speed * stride.period * stride.contact);
    const Vec3 root = offset(kind, top), upper = offset(kind, top + 1), lower = offset(kind, top + 2);
    const auto solved = solveTwoBones(root, inverse(body.rotation) * (foot - body.position), length(upper),
                                      length(lower), leg < kLeftHind ? kForward : -kForward);
    const Quat first = fromToRotation(upper, solved.middle - root),
               second = fromToRotation(lower, solved.end - solved.middle);
    poses[top].rotation = first;
    poses[top + 1].rotation = inverse(first) * second;
    poses[top + 2].rotation = inverse(body.rotation * second) * euler(70 * raised, 0, 0);
}

Poses posesAt(Animal kind, Pace pace, float phase) {
    const Stride& stride = kStrides[int(kind)][int(pace)];
    const float beat = pace == Pace::Run ? phase : 2 * phase;
    const float rock = stride.rock * wave(beat - 0.25f);
    const float glance = pace == Pace::Idle ? 14 * wave(phase) : 0;
    Poses poses;
    for (int i = 0; i < kBoneCount; ++i) poses[i].position = offset(kind, i);
    poses[kBody] = {poses[kBody].position + kUp * (stride.bob * wave(beat - 0.6f) - stride.drop), euler(rock, 0, 0)};
    poses[kNeck].rotation = euler(stride.neck + 4 * wave(beat - 0.4f), glance, 0);
    poses[kHead].rotation = euler(-0.7f * stride.neck - rock, glance, 0);
    poses[kTail].rotation =
        euler(0, 24 * wave(stride.wags * phase), 0) * euler(stride.tail + 1.5f * stride.rock * wave(beat - 0.5f), 0, 0);
    for (int leg = 0; leg < kLegCount; ++leg) {
        const float touchDown = (pace == Pace::Run ? kGallopBeats : kWalkBeats)[leg];
        poseLeg(poses, kind, leg, stride, footfall(phase - touchDown, stride.contact));
    }
    return poses;
}

}  // namespace

Clip animal(Animal kind, Pace pace) {
    const Stride& stride = kStrides[int(kind)][int(pace)];
    NodeClip clip(std::array{"Idle", "Walk", "Run"}[int(pace)], stride.period);
    for (int i = 0; i < kBoneCount; ++i)
        clip.follow(boneName(i), [&](float phase) { return posesAt(kind, pace, phase)[i]; });
    return clip.travel(kForward * stride.speed).looped();
}

float animalSpeed(Animal kind, Pace pace) {
    return kStrides[int(kind)][int(pace)].speed;
}

Motion animalPaces(Animal kind, AnimationName speed) {
    std::vector<Motion::Point> points;
    for (const Pace pace : {Pace::Idle, Pace::Walk, Pace::Run})
        points.push_back({animalSpeed(kind, pace), animal(kind, pace)});
    return blend(speed, std::move(points));
}

Clip bird(Pace pace) {
    struct Beat {
        float period;  ///< Seconds.
        float fold;    ///< Degrees that the wings are swept back along the body.
        float flap;    ///< Degrees each way.
        float bob;     ///< Metres each way.
        float legs;    ///< Degrees of stride each way.
        float tuck;    ///< Degrees that the legs are drawn back.
    };
    constexpr Beat kBeats[] = {{2.4f, 82, 3, 0.015f, 0, 0}, {0.9f, 40, 22, 0.05f, 24, 0}, {0.5f, 4, 48, 0.09f, 0, 62}};
    const Beat beat = kBeats[int(pace)];
    NodeClip clip(std::array{"Idle", "Walk", "Run"}[int(pace)], beat.period);
    clip.follow("Body", [beat](float phase) {
        // It rises as the wings beat down.
        return Pose{{0, 1.45f + beat.bob * wave(phase + 0.25f), 0}, euler(-3 * beat.bob / 0.05f * wave(phase), 0, 0)};
    });
    clip.follow("Neck", [beat](float phase) {
        return Pose{{0, 0.2f, 0.78f}, euler(6 * wave(phase - 0.1f) - beat.tuck * 0.25f, 0, 0)};
    });
    for (const auto& [side, way] : {std::pair{"left", -1.f}, {"right", 1.f}}) {
        // Swept back, a wing also turns on edge, its feathers hanging down, so that it lies flat along the flank.
        clip.follow(fmt::format("Wing {}", side), [beat, way](float phase) {
            const float flap = beat.flap * wave(phase) + (beat.fold > 60 ? 0 : 8);
            return Pose{{way * 0.5f, 0.25f, 0.35f}, euler(-beat.fold, way * beat.fold, way * flap)};
        });
        // Folded, the hand lies back along the arm, on the outside of it.
        clip.follow(fmt::format("Wing hand {}", side), [beat, way](float phase) {
            const float folded = smoothStep(40, 80, beat.fold);
            return Pose{{way * 1.1f, -0.07f * folded, 0},
                        euler(0, 0, way * (170 * folded + 0.2f * beat.flap * wave(phase - 0.1f)))};
        });
        clip.follow(fmt::format("Leg {}", side), [beat, way](float phase) {
            return Pose{{way * 0.26f, -0.32f, -0.15f},
                        euler(beat.legs * wave(phase + (way > 0 ? 0.5f : 0)) - beat.tuck, 0, 0)};
        });
    }
    return clip.looped();
}

}  // namespace umber::content::clips
