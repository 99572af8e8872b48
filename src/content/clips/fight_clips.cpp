/*
 * Builds the clips for fist fighting, for being hit and dying, and for the zombies. Blows are
 * one-shot key clips that start and end in the boxing stance, close to where the guard loop
 * begins, and their poses are derived from one another so that each states just what changes. The
 * zombie clips lay undead over another stance, a gait for the walk and the chase and a standing
 * body for the idle and the attack. The root moves in hitFromBehind and in the two zombie gaits;
 * the other clips play on the spot.
 */
#include "content/clips/fight_clips.h"

#include "content/clips/gait.h"

namespace umber::content::clips {
namespace {

constexpr Vec3 kLeadFoot{-0.12f, 0, 0.2f};
constexpr Vec3 kRearFoot{0.17f, 0, -0.2f};

/// The guard with the hips at `shift` and turned by `yaw`; the shoulders go on by `twist`.
Stance boxing(Vec3 shift = {0, -0.07f, 0}, float yaw = 26, float twist = 0, float lean = 8) {
    // The feet come from constants and not from shift, so they stay planted while the hips move
    // over them. The shoulders end up turned by yaw plus twist: 26 in the plain guard and -12 - 32
    // = -44 in the cross, a swing of 70 degrees.
    return standing()
        .hips(shift, {3, yaw, 0})
        .chest(lean, twist)
        .look(6)
        .foot(kLeftSide, kLeadFoot, 10)
        .foot(kRightSide, kRearFoot, 40, 12)
        .arm(kLeftSide, 42, 10, 112, 12)
        .arm(kRightSide, 26, 10, 132, 22)
        .fists();
}

/// A zombie's lolling head and grasping arms, laid over any stance.
Stance undead(const Stance& stance, float phase) {
    // Adds 12 degrees to the chest's lean, halves its twist and replaces its roll. The look, arms
    // and fists are replaced outright, so a caller that wants other arms must set them afterwards,
    // as zombieIdle does.
    const float lurch = wave(phase);
    return stance.chest(stance.chestAngles.x + 12, stance.chestAngles.y * 0.5f, 7 + 5 * lurch)
        .look(2 + 4 * wave(2 * phase - 0.2f), 8 * wave(phase - 0.2f), 18 + 6 * wave(phase - 0.25f))
        .arm(kLeftSide, 78 + 7 * wave(phase - 0.1f), 6, 24)
        .arm(kRightSide, 92 - 8 * wave(phase - 0.15f), 8, 14)
        .wrist(kLeftSide, 80, 38)
        .wrist(kRightSide, 85, 22)
        .fists(0.35f);
}

Clip zombieGait(std::string name, const Gait& gait) {
    // Holding the gait by reference is enough, since cycleClip takes all its samples before it
    // returns.
    const auto stanceAt = [&](float phase) {
        Stance stance = gaitStance(gait, phase);
        // The right leg is lame: it drags, turned in, and the hips sag on to it.
        stance.legs[kRightSide].place.y *= 0.35f;
        // Turns the foot on from whatever angle the gait gave it, so the gait's own movement is
        // kept.
        stance.legs[kRightSide].angles.y -= 20;
        // The added term runs from 0 down to -0.03 m, lowest at phase 0.75, so it can lower the
        // hips but not raise them.
        stance.hipsShift.y += 0.015f * (wave(phase) - 1);
        return undead(stance, phase);
    };
    // The root must move at the speed that the gait was built for, or the planted feet would
    // slide.
    return cycleClip(std::move(name), gait.period, stanceAt, kForward * gait.speed);
}

}  // namespace

Clip guard() {
    return cycleClip("Guard", 1.2f, [](float phase) {
        // The hips bob twice for each sway, and the shoulders follow a tenth of a loop late. Whole
        // numbers of waves let the loop close.
        return boxing({0.008f * wave(phase), -0.075f + 0.014f * wave(2 * phase), 0.015f * wave(phase)}, 26,
                      3 * wave(phase - 0.1f));
    });
}

Clip punch() {
    // The reach comes last because it replaces the guard's left arm, which boxing has already set.
    // The other fist stays up.
    const Stance jab =
        boxing({0, -0.08f, 0.07f}, 34, 14).reach(kLeftSide, gripAt({-0.02f, 1.42f, 0.86f}, kForward, kRight));
    const Stance cross = boxing({-0.03f, -0.1f, 0.15f}, -12, -32, 14)
                             .foot(kRightSide, kRearFoot, 8, 42)
                             .reach(kRightSide, gripAt({0, 1.38f, 0.98f}, kForward, -kRight));
    // Winds up for the hook: the shoulders stay turned to the side where the cross left them, at
    // -6 - 30 = -36 degrees, and then swing to 40 + 26 = 66.
    const Stance loaded = boxing({-0.06f, -0.16f, 0.06f}, -6, -30, 16).arm(kLeftSide, 5, 45, 100, 35);
    const Stance hook =
        boxing({0.02f, -0.07f, 0.13f}, 40, 26, 8)
            .foot(kLeftSide, kLeadFoot, 40, 22)
            .reach(kLeftSide, gripAt({0.1f, 1.46f, 0.72f}, {0.8f, 0.1f, 0.6f}, {0.3f, 0.6f, -0.5f}), {1, 0.1f, 0.2f});
    // The blows land at 0.22, 0.6 and 1.18 s, on the Strike keys. The jab's second key holds the
    // fist out for 0.05 s, while the cross and the hook follow through instead: the chest turns on
    // from -32 to -36 and from 26 to 36 degrees.
    return keyedClip("Punch", {
                                  {0, boxing()},
                                  {0.1f, boxing({0, -0.09f, -0.02f}, 22, -6)},
                                  {0.22f, jab, Arrival::Strike},
                                  {0.27f, jab},
                                  {0.45f, boxing({0.02f, -0.1f, -0.03f}, 36, 16)},
                                  {0.6f, cross, Arrival::Strike},
                                  {0.7f, cross.chest(16, -36)},
                                  {1.02f, loaded},
                                  {1.18f, hook, Arrival::Strike},
                                  {1.25f, hook.chest(10, 36)},
                                  {1.4f, boxing()},
                              });
}

Clip frontKick() {
    const Stance raised = boxing().hips({-0.07f, -0.04f, 0.17f}, {-10, -5, 0}).chest(14, 8).look(8);
    // The hips go 9 cm further forward and tip back from -10 to -28 degrees, which sends the leg
    // out with the body behind it.
    const Stance thrust = raised.hips({-0.06f, -0.07f, 0.26f}, {-28, -14, 0})
                              .chest(16, 22)
                              .look(10)
                              .leg(kRightSide, 68, 8, 4, 10)
                              .arm(kRightSide, -40, 24, 35);
    // The knee opens from 120 degrees to 4 in the 0.12 s before impact, and folds again to 105
    // before the foot goes down. Without that key the leg would swing down straight.
    return keyedClip("Front kick", {
                                       {0, boxing()},
                                       {0.09f, boxing({-0.04f, -0.11f, 0.08f}, 15, 8, 14)},
                                       {0.23f, raised.leg(kRightSide, 98, 4, 120)},
                                       {0.35f, thrust, Arrival::Strike},
                                       {0.45f, thrust.leg(kRightSide, 72, 8, 2, 10)},
                                       {0.62f, raised.leg(kRightSide, 70, 6, 105)},
                                       {0.82f, boxing({0, -0.12f, -0.02f}, 28, 0, 13)},
                                       {1, boxing()},
                                   });
}

Clip roundKick() {
    // The standing foot turns by the same yaw as the hips, so that the leg does not twist. The
    // chest gives back 45 percent of the turn to keep facing the target: at a yaw of -78 it turns
    // 35, which leaves the shoulders at -43.
    const auto pivoted = [](float yaw, float roll) {
        return boxing()
            .hips({-0.1f, -0.04f, 0.2f}, {-8, yaw, roll})
            .chest(10, -yaw * 0.45f, -roll * 0.35f)
            .look(6)
            .foot(kLeftSide, kLeadFoot, yaw, 14);
    };
    // The hips go on from -78 to -102 degrees after the impact at 0.35 s, and then unwind through
    // -38 on the way back to the guard.
    return keyedClip(
        "Round kick",
        {
            {0, boxing()},
            {0.1f, boxing({-0.05f, -0.12f, 0.09f}, 30, 18, 10)},
            {0.24f, pivoted(-30, 22).leg(kRightSide, 50, 62, 115, 40).arm(kRightSide, 20, 40, 80)},
            {0.35f, pivoted(-78, 42).leg(kRightSide, 12, 68, 6, 50).arm(kRightSide, -45, 35, 20), Arrival::Strike},
            {0.47f, pivoted(-102, 40).leg(kRightSide, 18, 62, 18, 50).arm(kRightSide, -50, 40, 25)},
            {0.66f, pivoted(-38, 16).leg(kRightSide, 40, 35, 100, 35)},
            {0.85f, boxing({0, -0.12f, -0.01f}, 28, 0, 12)},
            {1, boxing()},
        });
}

Clip hitFromFront() {
    // Starts and ends standing, not in the guard. The hips give way by at most 8 cm and come back,
    // so the root can stay where it is.
    const Stance body = standing();
    return keyedClip(
        "Hit from front",
        {
            {0, body},
            {0.08f, body.hips({0, -0.04f, -0.07f}, {-4, 6, 0})
                        .chest(-16, 14, 4)
                        .head(-22, 16)
                        .bothArms(28, 26, 55)
                        .fists(0.1f)},
            {0.26f, body.hips({0, -0.08f, -0.08f}, {8, 3, 0}).chest(14, 4).head(12).bothArms(14, 14, 80, 40)},
            {0.55f, body},
        });
}

Clip hitFromBehind() {
    constexpr float kCarried = 0.53f;  ///< Metres.
    const Stance body = standing();
    // The pose he ends in, placed on the ground kCarried ahead. keyedTravel takes that distance
    // out of hips and feet alike and gives it to the root, so the clip closes on a standing pose.
    // Hips and feet must therefore change together with kCarried.
    const Stance arrived = body.hips({0, -0.012f, kCarried}).feet({0.13f, 0, kCarried - 0.01f}, 9);
    // The right foot is already at its final place while the left is still where it began. The
    // keys from 0.34 to 0.6 s build on this, so the right foot stays planted as the left comes
    // through.
    const Stance caught = body.foot(kRightSide, {0.13f, 0, kCarried - 0.01f}, 9);
    return keyedTravel(
        "Hit from behind",
        {
            {0, body},
            // The blow drives the hips on ahead of the trunk, and throws the head and the arms back.
            {0.07f, body.hips({0, -0.03f, 0.12f}, {6, 0, 0}).chest(-14).head(-26).bothArms(-38, 26, 40).fists(0.1f),
             Arrival::Strike},
            // He pitches forward and throws a foot out to catch himself,
            {0.2f, body.hips({0.01f, -0.07f, 0.27f}, {12, 4, 2})
                       .chest(26, -6, 3)
                       .head(8)
                       .arm(kLeftSide, 42, 58, 30)
                       .arm(kRightSide, 24, 66, 45)
                       .fists(0.1f)
                       .foot(kRightSide, {0.13f, 0.13f, 0.24f}, 9, 20)},
            {0.34f,
             caught.hips({0.02f, -0.12f, 0.43f}, {14, 6, 0}).chest(32, -4, -4).head(4).bothArms(36, 70, 25).fists(0.1f),
             Arrival::Strike},
            // brings the other through as he rights himself,
            {0.47f, caught.hips({0.01f, -0.1f, 0.5f}, {8, 2, -2})
                        .chest(16, 4, 3)
                        .head(0, 6)
                        .bothArms(26, 50, 40)
                        .foot(kLeftSide, {-0.13f, 0, -0.01f}, -9, 32)},
            {0.6f, caught.hips({0, -0.06f, 0.55f}, {4, 0, -1})
                       .chest(8, 6, 2)
                       .head(-2, 10)
                       .bothArms(14, 24, 50)
                       .foot(kLeftSide, {-0.13f, 0.08f, 0.3f}, -9, 15)},
            {0.74f, arrived.hips({0, -0.04f, 0.56f}).chest(2, 4).head(-4, 18).bothArms(4, 16, 40), Arrival::Settle},
            // and looks back over his shoulder for whoever did it.
            {0.95f, arrived.hips({0, -0.02f, kCarried}, {0, -8, 0}).chest(-2, -14).head(-4, -48)},
            {1.3f, arrived},
        });
}

Clip death() {
    const Stance limp = standing().fists(0.25f);
    const Stance stepped = limp.foot(kRightSide, {0.16f, 0, -0.3f}, 25);
    // hips takes a shift from the standing height, so the height above the ground is turned into
    // one by taking off 0.98: 0.125 gives -0.855.
    const auto lying = [&](float height, float arch) {
        return limp.hips({0.03f, height - 0.98f, -0.72f}, {-88, 0, 0})
            .chest(arch)
            .foot(kLeftSide, {-0.2f, 0.02f, 0.14f}, -15, -70)
            .foot(kRightSide, {0.22f, 0.01f, -0.04f}, 25, -45);
    };
    // Turns the knees up and a little outward, for a body whose hips have tipped on to its back.
    // It is wrapped round the finished stance because it writes to the legs directly.
    const auto kneesUp = [](Stance stance) {
        for (const Side side : kSides) stance.legs[side].kneeWay = {0.6f * outward(side), 1, 0.3f};
        return stance;
    };
    // The hips hit the ground at 0.74 s and the back at 0.92, both as strikes. A small bounce
    // follows, with the hips at 0.125, 0.14 and then 0.12 m. The hips end 0.72 m behind the start,
    // but the root does not follow them.
    return keyedClip(
        "Death",
        {
            {0, standing()},
            {0.12f, limp.hips({0, -0.03f, -0.08f}, {-6, 8, 0}).chest(-20, 12).head(-25).bothArms(35, 35, 50)},
            {0.27f, stepped.foot(kRightSide, {0.15f, 0.07f, -0.18f}, 18, 15)
                        .hips({0, -0.08f, -0.17f}, {-6, 10, 0})
                        .chest(-6, 8)
                        .bothArms(30, 28, 55)},
            {0.45f, stepped.hips({0.02f, -0.26f, -0.3f}, {-8, 10, 0}).chest(20, 4).head(22, 10).bothArms(25, 20, 45)},
            {0.74f, kneesUp(stepped.hips({0.03f, -0.83f, -0.66f}, {-48, 4, 0}).chest(24).head(20).bothArms(60, 35, 35)),
             Arrival::Strike},
            {0.92f, kneesUp(lying(0.125f, 0).head(2, 10).bothArms(25, 62, 40, -20)), Arrival::Strike},
            {1.04f, kneesUp(lying(0.14f, 6).head(12, 22).bothArms(-6, 68, 20, -50))},
            {1.3f,
             kneesUp(lying(0.12f, -2).head(-2, 42).arm(kLeftSide, -8, 50, 14, -60).arm(kRightSide, -8, 78, 45, -92))},
        });
}

Clip zombieIdle() {
    return cycleClip("Zombie idle", 3.2f, [](float phase) {
        const Stance body = standing()
                                .hips({0.04f * wave(phase), -0.06f, 0}, {8, 6 * wave(phase), 3})
                                .foot(kRightSide, {0.17f, 0, -0.12f}, -16);
        // Set after undead, whose own arms reach forward at about 78 and 92 degrees; in the other
        // order these lowered arms would be lost.
        return undead(body, phase)
            .arm(kLeftSide, 24 + 6 * wave(phase - 0.2f), 4, 12, 40)
            .arm(kRightSide, 30, 10, 30 + 8 * wave(phase), 40);
    });
}

Clip zombieWalk() {
    // With a contact above a half, both feet are down for a while in each step, which makes this a
    // walk. The fields must keep the order in which Gait declares them, and those left out take
    // its defaults.
    return zombieGait("Zombie walk", {.speed = kZombieWalkSpeed,
                                      .period = 1.35f,
                                      .contact = 0.62f,
                                      .heelStrike = 6,
                                      .toeOff = 30,
                                      .drop = 0.055f,
                                      .sway = 0.045f,
                                      .track = 0.12f,
                                      .lean = 8,
                                      .twist = 9});
}

Clip zombieChase() {
    // A contact of 0.38 is below a half, so there are moments with neither foot down: a run, in
    // little more than half the walk's period.
    return zombieGait("Zombie chase", {.speed = kZombieChaseSpeed,
                                       .period = 0.72f,
                                       .contact = 0.38f,
                                       .lead = 0.4f,
                                       .lift = 0.2f,
                                       .kneeDrive = 0.05f,
                                       .heelStrike = 6,
                                       .drop = 0.07f,
                                       .bob = 0.03f,
                                       .sway = 0.03f,
                                       .track = 0.11f,
                                       .lean = 15,
                                       .twist = 11});
}

Clip zombieAttack() {
    // The phase is fixed at 0, so the lolling stands still and the keys alone move the body. The
    // feet are placed evenly, which keeps them planted when the second half is mirrored.
    const Stance body = undead(standing(), 0).feet({0.19f, 0, 0}, 12);
    const Stance raised = body.hips({0.05f, -0.05f, -0.05f}, {0, 14, 0})
                              .chest(-6, 26, 8)
                              .look(0, 0, 12)
                              .arm(kRightSide, 140, 42, 55)
                              .wrist(kRightSide, 70, 20);
    const Stance struck =
        body.hips({-0.03f, -0.11f, 0.12f}, {14, -12, 0})
            .chest(16, -28)
            .look(8, 0, 8)
            .reach(kRightSide, gripAt({0, 1.22f, 0.92f}, {-0.3f, -0.2f, 1}, {-1, 0.5f, 0}), {1, -0.3f, 0})
            .arm(kLeftSide, 30, 30, 60);
    // Carries the blow on past its mark: the chest turns from -28 to -34 degrees and the striking
    // arm drops across the body.
    const Stance spent = struck.chest(24, -34).arm(kRightSide, 55, -12, 35, 30).wrist(kRightSide, 50, 40);
    // The right hand lands at 0.45 s and the left, through the mirrored keys, at 1.35 s. A single
    // loop therefore holds two blows.
    return keyedLoop(
        "Zombie attack", 1.8f,
        thenMirrored({{0, raised.chest(4, 14, 4)}, {0.26f, raised}, {0.45f, struck, Arrival::Strike}, {0.6f, spent}},
                     0.9f));
}

}  // namespace umber::content::clips
