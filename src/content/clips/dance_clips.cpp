/*
 * Builds four looping dances out of whole-body stances. Disco, the hip swing and the squat kick
 * write out half a loop in keys and have thenMirrored add the other half with the sides swapped;
 * hands up computes its stance from the phase. dance picks the builder by number and makes a new
 * clip at each call.
 */
#include "content/clips/dance_clips.h"

#include "content/clips/clip_maker.h"

namespace umber::content::clips {
namespace {

Stance handOnHip(const Stance& stance, Side side) {
    // Worked out from the hips as they are at the call, so the hips have to be set first.
    const Vec3 place = stance.hipsPose().transformPoint({0.18f * outward(side), 0.05f, 0.03f});
    return stance.reach(side, gripAt(place, {-0.5f * outward(side), -0.8f, 0.3f}, kForward), {1, 0, -0.4f})
        .curl(side, 0.9f);
}

Clip disco() {
    const Stance base = standing().feet({0.22f, 0, 0}, 18).curl(kRightSide, 0.05f);
    const Stance up = handOnHip(base.hips({-0.09f, -0.04f, 0}, {0, 10, -9})
                                    .chest(-8, 10, 16)
                                    .look(-22, 35)
                                    .foot(kRightSide, {0.22f, 0, 0}, 30, 28)
                                    .arm(kRightSide, 15, 140, 6),
                                kLeftSide);
    const Stance down = handOnHip(base.hips({0.08f, -0.1f, -0.03f}, {8, -14, 8})
                                      .chest(14, -20, -6)
                                      .look(25, -25)
                                      .foot(kLeftSide, {-0.22f, 0, 0}, -25, 22)
                                      .arm(kRightSide, 42, -28, 14, 20),
                                  kLeftSide);
    const Stance between =
        handOnHip(base.hips({0, -0.14f, 0}).chest(5).look(4).arm(kRightSide, 50, 30, 115, 20), kLeftSide);
    // The last key of the half takes both hands off their poses, because from 2 s on the mirrored
    // keys swap the hand on the hip with the one that points.
    return keyedLoop("Disco", 4,
                     thenMirrored({{0, down},
                                   {0.25f, between},
                                   {0.5f, up, Arrival::Settle},
                                   {0.75f, between},
                                   {1, down},
                                   {1.25f, between},
                                   {1.5f, up, Arrival::Settle},
                                   {1.78f, between.bothArms(35, 30, 100, 20)}},
                                  2));
}

/// Straight arms and hips swing against one another.
Clip hipSwing() {
    const Stance base = standing().feet({0.17f, 0, 0}, 8).fists();
    // Hips go to the side of way and the chest rolls against them. The chest also turns by a
    // quarter of the difference between the arms: 20 and -36 give 14 degrees.
    const auto swung = [&](float way, float leftForward, float rightForward) {
        return base.hips({-0.1f * way, -0.06f, 0}, {0, 0, -11 * way})
            .chest(4, (leftForward - rightForward) * 0.25f, 17 * way)
            .look(0, 0, 5 * way)
            .arm(kLeftSide, leftForward, -30 * way + 8, 8)
            .arm(kRightSide, rightForward, 30 * way + 8, 8);
    };
    // Three swings make a half, and the odd number matters: the mirrored half then starts on the
    // other side, so the sides alternate each quarter second, across the seam too.
    return keyedLoop(
        "Hip swing", 1.5f,
        thenMirrored({{0, swung(1, 36, 26)}, {0.25f, swung(-1, 20, -36)}, {0.5f, swung(1, 36, 26)}}, 0.75f));
}

Clip squatKick() {
    const auto folded = [](const Stance& stance) {
        return stance.look(-4).arm(kLeftSide, 80, 12, 100, 85).arm(kRightSide, 70, 12, 100, 85).fists(0.7f);
    };
    const Stance squat =
        folded(standing().hips({0, -0.46f, -0.03f}, {8, 0, 0}).chest(2).feet({0.1f, 0, -0.06f}, 25, 35));
    // The hips shift toward the left foot, which stays down, while the right leg kicks; the
    // mirrored half kicks with the left.
    const Stance kick =
        folded(squat.hips({-0.05f, -0.34f, -0.04f}, {-6, 0, 0}).chest(8, 6)).leg(kRightSide, 76, 12, 3, 5);
    const Stance rising = folded(squat.hips({-0.03f, -0.36f, -0.03f})).leg(kRightSide, 85, 12, 85);
    return keyedLoop(
        "Squat kick", 1,
        thenMirrored({{0, squat}, {0.12f, rising}, {0.25f, kick, Arrival::Settle}, {0.39f, rising}}, 0.5f));
}

Clip handsUp() {
    return cycleClip("Hands up", 2, [](float phase) {
        // The phase is multiplied by whole numbers, so each wave closes with the loop. Four
        // bounces in 2 s make 120 a minute, and trailing runs 0.16 s behind the sway.
        const float sway = wave(phase), bounce = wave(4 * phase + 0.25f), trailing = wave(phase - 0.08f);
        Stance stance = standing()
                            .hips({0.12f * sway, -0.09f + 0.04f * bounce, 0}, {0, 14 * sway, 5 * sway})
                            .chest(-3 - 4 * bounce, -6 * sway, -15 * trailing)
                            .look(-8 - 7 * wave(4 * phase + 0.15f), 12 * sway, -8 * trailing);
        for (const Side side : kSides) {
            const float toward = outward(side) * trailing;
            // The max tips just the foot that the hips have moved away from: at a sway of 1 the
            // left foot gets 36 degrees and the right 0.
            stance = stance
                         .foot(side, {0.21f * outward(side), 0, 0}, 16 * outward(side),
                               36 * std::max(-outward(side) * sway, 0.f))
                         .arm(side, 18, 142 - 20 * toward + 6 * bounce, 34 - 16 * bounce - 14 * toward, -80)
                         .curl(side, 0.08f);
        }
        return stance;
    });
}

}  // namespace

Clip dance(int number) {
    constexpr std::array<Clip (*)(), kDanceCount> kDances{disco, hipSwing, squatKick, handsUp};
    // at() throws for a number outside 0 to 3.
    return kDances.at(number)();
}

}  // namespace umber::content::clips
