#include "content/gadgets/gadget_states.h"

#include "content/clips/clip_maker.h"
#include "content/clips/fight_clips.h"
#include "content/clips/locomotion.h"
#include "content/clips/movement_clips.h"
#include "content/clips/riding_clips.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "game/player/gadgets/rope_throw_controller.h"
#include "game/player/gadgets/stealth_and_swimming.h"

namespace umber::content {
namespace {

using locomotion::kGrounded;

Clip withSound(const Clip& clip, float progress, Sound which) {
    return withEvent(clip, progress,
                     [which](Object& player) { player.require<AudioSource>().playOneShot(sound(which)); });
}

/// Side-on with the left foot ahead, as the deck's marks have them: the knees well bent over the trucks, the trunk
/// leaning into the ride, the head turned to where the board goes and both arms out for balance; it bobs as it
/// pushes along.
Clip skate() {
    return cycleClip("Skate", 1.6f, [](float phase) {
        const float bob = 0.025f * wave(phase), sway = wave(phase + 0.2f);
        Stance stance = standing()
                            .hips({0.04f, -0.22f + bob, 0}, {10, 72, 0})
                            .chest(16, -28, 5 * sway)
                            .look(6, 0)
                            .foot(kLeftSide, {0, 0, 0.25f}, 62)
                            .foot(kRightSide, {0, 0, -0.27f}, 88)
                            .arm(kLeftSide, 24, 68 + 8 * sway, 28, 10)
                            .arm(kRightSide, -8, 62 - 8 * sway, 34, 10)
                            .wrist(kLeftSide, 60)
                            .wrist(kRightSide, 60)
                            .curl(kLeftSide, 0.15f)
                            .curl(kRightSide, 0.15f);
        // Both knees bend the way the chest faces, across the board.
        for (const Side side : kSides) stance.legs[side].kneeWay = {1, 0.15f, 0.2f};
        return stance;
    });
}

/// Upright, feet together on the deck, hands on the bar.
Clip gyro() {
    return cycleClip("Gyro", 2.f, [](float phase) {
        return standing()
            .hips({0, -0.02f + 0.01f * wave(phase), 0})
            .chest(4)
            .look(4)
            .feet({0.1f, 0, 0.02f})
            .reach(kLeftSide, gripAt({-0.22f, 1.05f, 0.42f}, kForward, kUp))
            .reach(kRightSide, gripAt({0.22f, 1.05f, 0.42f}, kForward, kUp));
    });
}

/// Carried along the rope: the leading arm up the line, legs trailing.
Clip ropeFly() {
    return cycleClip("RopeFly", 0.8f, [](float phase) {
        return standing()
            .hips({0, 0.05f, 0}, {-10, 0, 0})
            .chest(-12)
            .look(-20)
            .arm(kRightSide, 160, 10, 10)
            .arm(kLeftSide, 40 + 8 * wave(phase), 40, 40)
            .leg(kLeftSide, 20 + 6 * wave(phase), 4, 40)
            .leg(kRightSide, -10 - 6 * wave(phase), 4, 20);
    });
}

/// Flat to the wall, both hands up on it, one knee raised.
Clip onWall() {
    return cycleClip("OnWall", 2.4f, [](float phase) {
        return standing()
            .hips({0, 0.02f * wave(phase), 0.05f})
            .chest(-4)
            .look(-15)
            .arm(kLeftSide, 150, 25, 30)
            .arm(kRightSide, 140, 25, 35)
            .leg(kLeftSide, 35, 8, 60)
            .leg(kRightSide, 0, 8, 10);
    });
}

Stance throwing(float forward, float bend, float twist) {
    return standing().hips({0, -0.05f, 0}, {0, twist, 0}).chest(6, twist * 0.6f).look().arm(kRightSide, forward, 15, bend);
}

/// A wind-up, the cast, and a heave on the line.
Clip ropeThrow() {
    const Clip clip = keyedClip("RopeThrow", {
                                                 {0.f, throwing(10, 30, 0)},
                                                 {0.25f, throwing(-40, 100, -30), Arrival::Settle},
                                                 {0.45f, throwing(110, 10, 25), Arrival::Strike},
                                                 {0.8f, throwing(40, 120, -15)},
                                                 {1.1f, throwing(10, 30, 0), Arrival::Settle},
                                             });
    return withEvent(withEvent(withSound(clip, 0.35f, Sound::RopeThrow), 0.4f,
                               &RopeThrowController::StartRopeDrawPulling),
                     0.6f, &RopeThrowController::StartPulling);
}

/// Up on the toes, then down on one knee with both fists into the ground.
Clip slam() {
    const Stance rise = standing().hips({0, 0.05f, 0}).chest(-10).bothArms(160, 10, 20).fists();
    const Stance down =
        standing().hips({0, -0.45f, 0.1f}).chest(35).look(30).bothArms(80, 5, 10).fists().leg(kRightSide, -20, 5, 110);
    const Clip clip = keyedClip("Slam", {{0.f, standing()},
                                         {0.3f, rise, Arrival::Settle},
                                         {0.5f, down, Arrival::Strike},
                                         {1.1f, down, Arrival::Settle},
                                         {1.5f, standing()}});
    return withEvent(clip, 0.34f, &RopeThrowController::HitDownEffect);
}

/// An arm round the neck from behind; the second pose twists the victim down to the right.
Clip takedown(float twist) {
    const Stance grab = standing().hips({0, -0.05f, 0.05f}).chest(10).arm(kLeftSide, 80, -20, 100, 40).arm(
        kRightSide, 75, -15, 110, 40);
    const Stance wrench = standing()
                              .hips({0, -0.2f, 0.08f}, {0, twist, 0})
                              .chest(25, twist)
                              .arm(kLeftSide, 60, -25, 120, 45)
                              .arm(kRightSide, 55, -20, 125, 45);
    const Clip clip = keyedClip(twist > 0 ? "TakedownRight" : "TakedownLeft",
                                {{0.f, standing()},
                                 {0.3f, grab, Arrival::Settle},
                                 {1.2f, wrench, Arrival::Strike},
                                 {1.8f, wrench, Arrival::Settle},
                                 {2.2f, standing()}});
    return withEvent(withSound(clip, 0.55f, Sound::Punch), 0.95f, &StealthControler::EndOFStealth);
}

/// Both palms thrust at the target, or swept round and down for the area attacks.
Clip cast(bool area) {
    const Stance gather = standing().hips({0, -0.05f, 0}).chest(-5, 20).bothArms(30, 30, 90);
    const Stance release = area ? standing().hips({0, -0.3f, 0}).chest(20).bothArms(60, 60, 10)
                                : standing().hips({0, -0.05f, 0.1f}).chest(10, -10).bothArms(90, 5, 5);
    return keyedClip(area ? "AreaCast" : "Cast", {{0.f, standing()},
                                                   {0.4f, gather, Arrival::Settle},
                                                   {0.6f, release, Arrival::Strike},
                                                   {1.2f, release, Arrival::Settle},
                                                   {1.6f, standing()}});
}

/// The right hand flung up and forward, held there while the beam runs from its palm, the left drawn in to brace; high,
/// so that the camera behind him sees the beam leave the hand above his shoulder.
Clip beamCast() {
    const Stance gather =
        standing().hips({0, -0.05f, 0}).chest(-8, 15).arm(kRightSide, 160, 25, 70).arm(kLeftSide, 40, 20, 80);
    const Stance hold = standing()
                            .hips({0, -0.05f, 0.05f})
                            .chest(4, -8)
                            .reach(kRightSide, gripAt(kBeamHand, {0, 0.25f, 1}, kUp))
                            .arm(kLeftSide, 55, 25, 95, 30);
    return keyedClip("BeamCast", {{0.f, standing()},
                                  {0.12f, gather, Arrival::Settle},
                                  {0.25f, hold, Arrival::Strike},
                                  {3.6f, hold, Arrival::Settle},
                                  {4.f, standing()}});
}

/// Breaststroke, lying in the water.
Clip swim() {
    return cycleClip("Swim", 1.4f, [](float phase) {
        const float stroke = wave(phase);
        return standing()
            .hips({0, -0.6f, 0}, {70, 0, 0})
            .chest(5)
            .look(-60)
            .bothArms(120 - 40 * stroke, 30 + 30 * stroke, 20 + 30 * stroke)
            .leg(kLeftSide, -10 + 20 * stroke, 15, 30 + 30 * stroke)
            .leg(kRightSide, -10 + 20 * stroke, 15, 30 + 30 * stroke);
    });
}

Clip bicepCurl() {
    return cycleClip("BicepCurl", 1.6f, [](float phase) {
        const float lift = 0.5f + 0.5f * wave(phase);
        return standing().chest(3).look(5).bothArms(15 + 10 * lift, 8, 20 + 120 * lift).fists();
    });
}

Clip overheadPress() {
    return cycleClip("Press", 2.f, [](float phase) {
        const float lift = 0.5f + 0.5f * wave(phase);
        return standing().hips({0, -0.04f * (1 - lift), 0}).look(-10 * lift).bothArms(40 + 130 * lift, 40 - 25 * lift,
                                                                                         130 - 110 * lift).fists();
    });
}

/// Running on the spot, as on a treadmill.
Clip treadmill() {
    return cycleClip("Treadmill", 0.7f, [](float phase) {
        const float stride = wave(phase);
        return standing()
            .hips({0, 0.02f * std::abs(stride), 0})
            .chest(8)
            .arm(kLeftSide, -30 * stride, 10, 90)
            .arm(kRightSide, 30 * stride, 10, 90)
            .leg(kLeftSide, 35 * std::max(stride, 0.f), 3, 70 * std::max(stride, 0.f))
            .leg(kRightSide, 35 * std::max(-stride, 0.f), 3, 70 * std::max(-stride, 0.f))
            .fists(0.6f);
    });
}

void addRopeStates(AnimatorLayer& base) {
    base.fromAnyTo("RopeFly").on("Fly").fade(0.1f);
    AnimatorState& flying = base.add("RopeFly", ropeFly());
    flying.to("OnWall").on("IdleOnWall").fade(0.15f);
    flying.to(kGrounded).on("IsGrounding").fade(0.2f);
    AnimatorState& clinging = base.add("OnWall", onWall());
    clinging.to(kGrounded).on("IsGrounding").fade(0.2f);
    clinging.to("RopeFly").on("Fly").fade(0.1f);
    base.addOnce("RopeThrow", "RopeThrow", ropeThrow(), kGrounded);
    base.addOnce("StartJump", "LongJump", clips::jump(kRightSide), locomotion::kAirborne);
    base.addOnce("HitDown", "Slam", slam(), kGrounded);
    base.addOnce("GetHit", "RopeHit", clips::hitFromFront(), kGrounded);
    base.addOnce("IsThrowMagicLaser", "MagicLaser", beamCast(), kGrounded);
    base.addOnce("IsThrowMagicBall", "MagicBall", cast(false), kGrounded);
    base.addOnce("IsAreaMagicAttack_1", "MagicArea1", cast(true), kGrounded);
    base.addOnce("IsAreaMagicAttack_2", "MagicArea2", cast(true), kGrounded);
}

}  // namespace

void addGadgetStates(AnimatorLayer& base) {
    base.addWhile("IsGlider", "Glider", clips::skydive(0, 0.2f), kGrounded);
    base.addWhile("IsSkateBoard", "SkateBoard", skate(), kGrounded);
    base.addWhile("IsGayro", "Gyro", gyro(), kGrounded);
    base.addWhile("Animal", "Riding", clips::sitAstride(kHorseSeating), kGrounded);
    base.addWhile("isSwimming", "Swimming", swim(), kGrounded);
    // The gym puts the player at a station from wherever he was, landing included.
    for (const auto& [flag, state, clip] : {std::tuple{"exbicep", "BicepCurl", bicepCurl()},
                                           std::tuple{"exweight", "Weights", overheadPress()},
                                           std::tuple{"exrunning", "Treadmill", treadmill()}}) {
        base.fromAnyTo(state).when(flag).fade(0.2f);
        base.add(state, clip).to(kGrounded).unless(flag).fade(0.2f);
    }
    base.addOnce("Stealth", "Stealth", choice("Stealth Blend", {takedown(30), takedown(-30)}), kGrounded);
    addRopeStates(base);
}

}  // namespace umber::content
