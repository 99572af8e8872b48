/*
 * Builds the clips of a person on foot, from idling and walking to jumping, landing and picking
 * things up. Gaits pass a table of constants and a heading to gaitClip; idling, turning and
 * falling compute a Stance from a phase through cycleClip; crouching still and the one-off actions
 * list stances at key times. The stances written out here start from standing() and are changed
 * trunk first, because look, reach and leg work from the hips and chest set so far.
 */
#include "content/clips/movement_clips.h"

#include "content/clips/gait.h"

namespace umber::content::clips {
namespace {

// Only the speed is given, so the rest of the walk is Gait's defaults, and changing those changes
// the walk.
constexpr Gait kWalk{.speed = kWalkSpeed};
constexpr Gait kRun{.speed = kRunSpeed,
                    .period = 0.68f,
                    .contact = 0.28f,
                    .lead = 0.38f,
                    .lift = 0.3f,
                    .kneeDrive = 0.13f,
                    .heelStrike = 8,
                    .toeOff = 50,
                    .drop = 0.05f,
                    .bob = 0.035f,
                    .sway = 0.012f,
                    .track = 0.065f,
                    .lean = 14,
                    .twist = 9,
                    .armSwing = 42,
                    .elbow = 94,
                    .curl = 0.8f};
constexpr Gait kSprint{.speed = kSprintSpeed,
                       .period = 0.56f,
                       .contact = 0.225f,
                       .lead = 0.34f,
                       .lift = 0.42f,
                       .kneeDrive = 0.25f,
                       .heelStrike = 0,
                       .toeOff = 56,
                       .drop = 0.065f,
                       .bob = 0.03f,
                       .sway = 0.008f,
                       .track = 0.06f,
                       .lean = 25,
                       .twist = 11,
                       .armSwing = 62,
                       .elbow = 85,
                       .curl = 0.25f};
// kneeDrive, sway and twist are left out and keep Gait's defaults. Designated initialisers must
// stay in the order in which Gait declares its members.
constexpr Gait kCrouchWalk{.speed = kCrouchSpeed,
                           .period = 0.9f,
                           .contact = 0.58f,
                           .lead = 0.56f,
                           .lift = 0.07f,
                           .heelStrike = 10,
                           .toeOff = 45,
                           .drop = 0.36f,
                           .bob = 0.012f,
                           .track = 0.13f,
                           .lean = 42,
                           .armSwing = 12,
                           .elbow = 85,
                           .curl = 0.6f};

// The left foot is 14 cm ahead and the right 24 cm behind, up on its toes at a pitch of 38, which
// lets the hips sink 44 cm between them.
Stance crouched() {
    return standing()
        .hips({0, -0.44f, -0.1f}, {24, 10, 0})
        .chest(16, -6)
        .look(4)
        .foot(kLeftSide, {-0.16f, 0, 0.14f}, -10)
        .foot(kRightSide, {0.15f, 0, -0.24f}, 18, 38)
        .bothArms(35, 14, 70, 25)
        .fists(0.5f);
}

}  // namespace

Clip idle() {
    return cycleClip("Idle", 4, [](float phase) {
        // Breath runs through the phase twice as fast as the shift of weight. Only the trunk, head
        // and arms use them; the feet stay where standing() put them and the legs make up the
        // difference.
        const float shift = wave(phase), breath = wave(2 * phase);
        return standing()
            .hips({0.018f * shift, -0.016f + 0.003f * breath, 0}, {0, 2 * shift, 2 * shift})
            .chest(-1.2f * breath, -3 * shift, -3 * shift)
            .look(1, 4 * wave(phase - 0.15f))
            .bothArms(-5, 10 + breath, 22 + 2 * wave(2 * phase - 0.1f), 15)
            .fists(0.4f);
    });
}

Clip idleProud() {
    return cycleClip("Idle proud", 4, [](float phase) {
        const float breath = wave(2 * phase);
        // Kept in a variable because the left hand's grip is measured from it too: the hand rides
        // along with the sway instead of sliding over the hip.
        const Vec3 hips(-0.045f + 0.008f * wave(phase), -0.016f, 0);
        return standing()
            .hips(hips, {0, 8, -5})
            .chest(-4 - 1.2f * breath, -4, 8)
            .look(0, 5 * wave(phase), -2)
            .foot(kLeftSide, {-0.11f, 0, -0.02f}, -8)
            .foot(kRightSide, {0.2f, 0, 0.07f}, 26)
            .reach(kLeftSide, gripAt(hips + Vec3(-0.2f, 1.02f, 0.03f), {0.5f, -0.8f, 0.3f}, kForward), {1, 0, -0.5f})
            .arm(kRightSide, -6, 9 + breath, 22, 12)
            .fists(0.8f);
    });
}

Clip walk(float heading) {
    return gaitClip("Walk", kWalk, heading);
}

Clip run(float heading) {
    return gaitClip("Run", kRun, heading);
}

Clip sprint() {
    return gaitClip("Sprint", kSprint);
}

Clip turn(Side toward) {
    constexpr float kContact = 0.6f, kSweep = 50;
    return cycleClip("Turn", 0.7f, [way = outward(toward)](float phase) {
        Stance stance = standing().hips({-0.025f * wave(phase), -0.035f, 0}).chest(2, 12 * way).look(0, 28 * way);
        for (const Side side : kSides) {
            // The sides are half a cycle apart, so one foot steps while the other carries.
            const Footfall fall = footfall(phase + 0.5f * float(side), kContact);
            const float yaw = kSweep * way * fall.ahead;
            // The sine is 0 at a swing of 0 or 1 and peaks halfway, where the foot is 6 cm up and
            // pitched by 15 degrees.
            const Vec3 place(0.13f * outward(side), 0.06f * std::sin(kPi * fall.swing), 0);
            // Rotating the place as well as the foot moves it along a circle of 13 cm about the
            // figure's axis, so the feet step round the body rather than twist under it.
            stance =
                stance.foot(side, euler(0, yaw, 0) * place, yaw + 9 * outward(side), 15 * std::sin(kPi * fall.swing));
        }
        return stance;
    });
}

Clip crouch() {
    // The second key lies halfway through the loop. It calls look again because the head is stored
    // relative to the chest: the angles found for chest(16, -6) would tip the face once the chest
    // changes.
    return keyedLoop("Crouch", 2.4f, {{0, crouched()}, {1.2f, crouched().chest(13, -4).look(4, 4)}});
}

Clip crouchWalk(float heading) {
    return gaitClip("Crouch walk", kCrouchWalk, heading);
}

Clip jump(Side leading) {
    // The keys are written for a leading left knee, with the right arm swung forward against it.
    const Stance body = standing().fists(0.7f);
    std::vector<StanceKey> keys{
        {0, body.hips({0, -0.1f, 0}, {12, 0, 0}).chest(8).look().bothArms(-30, 14, 40)},
        {0.12f, body.hips({}, {4, 6, 0})
                    .chest(-4, -14)
                    .look(-5)
                    .leg(kLeftSide, 55, 3, 80)
                    .leg(kRightSide, -12, 3, 10, 45)
                    .arm(kLeftSide, -35, 22, 60)
                    .arm(kRightSide, 65, 14, 85, 15)},
        {0.42f, body.hips({0, 0.03f, 0}, {6, 6, 0})
                    .chest(8, -10)
                    .look(6)
                    .leg(kLeftSide, 78, 6, 105)
                    .leg(kRightSide, 5, 5, 85, 35)
                    .arm(kLeftSide, -25, 45, 55)
                    .arm(kRightSide, 40, 38, 75, 10)},
        {0.8f, body.hips({}, {5, 3, 0})
                   .chest(6, -4)
                   .look(14)
                   .leg(kLeftSide, 42, 6, 48, 8)
                   .leg(kRightSide, 8, 6, 52)
                   .arm(kLeftSide, -5, 55, 40)
                   .arm(kRightSide, 20, 52, 48)
                   .fists(0.3f)},
    };
    // Mirrors whole stances, so the arms change over with the legs and the counter-swing is kept.
    if (leading == kRightSide) {
        for (StanceKey& key : keys) key.stance = key.stance.mirrored();
    }
    return keyedClip("Jump", std::move(keys));
}

Clip fall() {
    return cycleClip("Fall", 0.9f, [](float phase) {
        Stance stance = standing().hips({}, {8, 5 * wave(phase), 0}).chest(6, -8 * wave(phase)).look(22).fists(0.15f);
        for (const Side side : kSides) {
            const float own = phase + 0.5f * float(side);
            // Arm and leg of one side use the same wave with opposite signs: where wave(own) is 1,
            // the leg is 48 degrees forward and the arm 13 back. The offsets of 0.2 and 0.25 make
            // the knee and the spread of the arm run out of step with that swing.
            stance = stance.leg(side, 30 + 18 * wave(own), 8, 52 + 20 * wave(own + 0.2f))
                         .arm(side, 12 - 25 * wave(own), 82 + 16 * wave(own + 0.25f), 38, -30);
        }
        return stance;
    });
}

Clip land() {
    const Stance body = standing();
    // No key moves the feet from where standing() has them, so the drop of the hips to 30 cm at
    // 0.1 s is taken up by the knees. The last key is standing() itself, ready to pass into an
    // idle.
    return keyedClip("Land",
                     {
                         {0, body.hips({0, -0.06f, 0}, {6, 0, 0}).look(12).bothArms(10, 50, 40)},
                         {0.1f, body.hips({0, -0.3f, -0.08f}, {22, 0, 0}).chest(16).look(18).bothArms(38, 26, 50, 15)},
                         {0.3f, body.hips({0, -0.08f, -0.02f}, {8, 0, 0}).chest(7).look(5).bothArms(6, 14, 35, 15)},
                         {0.48f, body},
                     });
}

Clip pickUp() {
    const Stance low =
        standing().hips({0, -0.42f, -0.17f}, {42, -8, 0}).chest(30, -14).look(42).arm(kLeftSide, 20, 22, 70, 25);
    // A fixed point in the figure's space, 20 cm up and 42 cm ahead, shared by the two keys that
    // grasp.
    const Pose ground = gripAt({0.1f, 0.2f, 0.42f}, {0, -1, 0.4f}, -kRight);
    // Between 0.32 s and 0.44 s the hand closes from 0.05 to 0.9. The second of these keys reaches
    // again after changing the chest, as the wrist is stored in the chest's space and would
    // otherwise move off the point. The hand is still closed at 0.75 s and relaxes on the way back
    // to standing().
    return keyedClip("Pick up",
                     {
                         {0, standing()},
                         {0.32f, low.reach(kRightSide, ground, {1, 0, -1}).curl(kRightSide, 0.05f)},
                         {0.44f, low.chest(32, -16).reach(kRightSide, ground, {1, 0, -1}).curl(kRightSide, 0.9f)},
                         {0.75f, standing()
                                     .hips({0, -0.05f, 0}, {5, 0, 0})
                                     .look(14, 8)
                                     .arm(kRightSide, 10, 12, 100, 25)
                                     .curl(kRightSide, 0.9f)},
                         {1, standing()},
                     });
}

}  // namespace umber::content::clips
