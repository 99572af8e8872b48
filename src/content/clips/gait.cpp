#include "content/clips/gait.h"

namespace umber::content {
namespace {

constexpr float kBackwardFrom = 100;  ///< Degrees of heading past which the legs back-pedal.
constexpr float kHipsFollow = 0.7f;   ///< How much of a sideways heading the hips turn into.

/// Rises from 0 to 1 at `peak` and falls back to 0 at 1.
float hump(float t, float peak) {
    return t < peak ? std::sin(kPi / 2 * t / peak) : smoothStep(1, peak, t);
}

float footPitch(const Gait& gait, Footfall fall) {
    if (fall.swing > 0) {
        const float trailing = gait.toeOff + gait.lift * 150 * hump(fall.swing, 0.3f);
        return lerp(trailing, -gait.heelStrike, smoothStep(0.2f, 0.95f, fall.swing));
    }
    const float rolled = 0.5f - fall.ahead;
    const float push = inverseLerp(0.5f, 1, rolled);
    return gait.toeOff * push * push - gait.heelStrike * smoothStep(0.22f, 0, rolled);
}

Stance placeFoot(const Stance& stance, const Gait& gait, Side side, float phase, float heading, float hipsYaw) {
    const bool backward = std::abs(heading) > kBackwardFrom;
    const Footfall fall = footfall(phase + 0.5f * float(side), gait.contact);
    // Going backward is the forward step run in reverse: the toes land first, behind the body.
    const Footfall shape = backward ? Footfall{-fall.ahead, fall.swing > 0 ? 1 - fall.swing : 0} : fall;
    const float travel = gait.speed * gait.period * gait.contact;
    const float ahead = (fall.ahead + (gait.lead - 0.5f) * (backward ? -1 : 1)) * travel;
    const float height =
        gait.lift * (backward ? 0.5f : 1) * hump(shape.swing, 0.33f) +
        (backward ? 0 : gait.kneeDrive * smoothStep(0.3f, 0.72f, shape.swing) * hump(shape.swing, 0.72f));
    const Vec3 place =
        euler(0, heading, 0) * Vec3(0, height, ahead) + euler(0, hipsYaw, 0) * Vec3(outward(side) * gait.track, 0, 0);
    return stance.foot(side, place, hipsYaw + outward(side) * 4, footPitch(gait, shape));
}

Stance swingArm(const Stance& stance, const Gait& gait, Side side, float swing) {
    const float bend = gait.elbow + gait.armSwing * 0.4f * swing;
    return stance.arm(side, gait.armSwing * (swing - 0.3f) + gait.lean * 0.6f, 11, bend, 14 + 10 * swing)
        .curl(side, gait.curl);
}

}  // namespace

Footfall footfall(float phase, float contact) {
    phase = wrap(phase, 1);
    if (phase <= contact) return {0.5f - phase / contact, 0};
    // The foot leaves and meets the ground still moving backward, which rounds off both ends of its swing.
    const float t = (phase - contact) / (1 - contact);
    const float carry = std::min((1 - contact) / contact, 1.7f);
    return {smoothStep(0, 1, t) - 0.5f - carry * t * (1 - t) * (1 - 2 * t), t};
}

Stance gaitStance(const Gait& gait, float phase, float heading) {
    const bool backward = std::abs(heading) > kBackwardFrom;
    const float hipsYaw = kHipsFollow * (backward ? deltaAngle(180, heading) : heading);
    const float midStance = phase - gait.contact / 2;
    // A walker vaults over the planted leg; a runner sinks into it.
    const float rise = wave(2 * midStance + 0.25f) * (gait.contact > 0.5f ? 1 : -1);
    const float onLeft = wave(midStance + 0.25f);
    const float leftAhead = -wave(midStance - (gait.contact > 0.5f ? 0.02f : -0.04f)) * (backward ? -1 : 1);
    const float lean = gait.lean * (backward ? 0.3f : 1);

    Stance stance =
        Stance{}
            .hips({-gait.sway * onLeft, gait.bob * rise - gait.drop, 0},
                  {lean * 0.6f, hipsYaw + gait.twist * leftAhead, -3 * onLeft})
            .chest(lean * 0.4f - gait.bob * 50 * rise, -hipsYaw * 0.85f - 2.2f * gait.twist * leftAhead, 4 * onLeft)
            .look(lean * 0.2f);
    for (const Side side : kSides) {
        stance =
            swingArm(placeFoot(stance, gait, side, phase, heading, hipsYaw), gait, side, outward(side) * leftAhead);
    }
    return stance;
}

Clip gaitClip(std::string name, const Gait& gait, float heading) {
    const auto stanceAt = [&](float phase) { return gaitStance(gait, phase, heading); };
    return cycleClip(std::move(name), gait.period, stanceAt, euler(0, heading, 0) * kForward * gait.speed);
}

}  // namespace umber::content
