/*
 * Poses people who ride, drive, skydive or hang from a parachute. A Seating gives the right hand
 * and foot relative to the hips; the seated stances mirror it to the left, place the feet, set the
 * trunk and then reach for the wheel or bars. The clips vary those stances, or ones built from
 * standing(), by a wave of the phase.
 */
#include "content/clips/riding_clips.h"

#include "content/clips/clip_maker.h"

namespace umber::content {
namespace {

constexpr Vec3 kParachuteGrip{0.255f, 1.83f, 0};

// hips() takes a shift from the standing position, hence the subtraction of the hips' joint. The
// foot moves back by kSole.z because a Seating gives the middle of the sole, while a Stance places
// the point under the ankle.
Stance seated(const Seating& seating, float lean, float footPitch) {
    const Vec3 foot = kSeatedHips + seating.foot - kForward * kSole.z;
    return standing().hips(kSeatedHips - bone::joint(bone::kHips), {lean, 0, 0}).feet(foot, 8, footPitch).fists(0.8f);
}

Vec3 onSide(Side side, Vec3 point) {
    return {point.x * outward(side), point.y, point.z};
}

// Turns both hands about a hub on the centre line, at the height and depth of the hands. With
// kCarSeating and a steer of 1, the right hand goes from 17 cm beside the hub to 11 cm beside and
// 13 cm below it, and the left rises as much. The trunk must be final by now, since reach depends
// on it.
Stance steering(const Stance& stance, const Seating& seating, float steer) {
    const Vec3 hub(0, seating.hand.y, seating.hand.z);
    const Quat turn = euler(0, 0, -50 * steer);
    Stance next = stance;
    for (const Side side : kSides) {
        const Vec3 place = kSeatedHips + hub + turn * (onSide(side, seating.hand) - hub);
        next = next.reach(side, gripAt(place, {0, 0.3f, 1}, turn * Vec3(-0.4f * outward(side), 1, 0)));
    }
    return next;
}

}  // namespace

Seating seatingOf(const WheeledModel& vehicle) {
    // Reads the seat, hand and foot nodes without a check, so the vehicle must have all three.
    const auto fromHips = [&](const Object& node) { return vehicle.seat->toLocalPoint(node.position()) - kSeatedHips; };
    return {fromHips(*vehicle.rightHand), fromHips(*vehicle.rightFoot)};
}

Stance atWheel(const Seating& seating) {
    Stance stance = seated(seating, -18, -35).chest(10).look();
    // Points the knees up, as the feet are far ahead. It has to follow seated(), because placing
    // the feet sets kneeWay afresh.
    for (const Side side : kSides) stance.legs[side].kneeWay = {0.15f * outward(side), 1, 0.3f};
    return steering(stance, seating, 0);
}

// The lean grows with how far ahead the hands are: kBikeSeating's 0.62 gives (0.62 - 0.34) * 130 =
// 36.4 degrees, of which the hips take 21.8 and the chest 18.2. It stays at 0 up to 0.34 m and at
// 55 from about 0.76 m.
Stance astride(const Seating& seating) {
    // The rider leans as far as the handlebar asks.
    const float lean = std::clamp((seating.hand.z - 0.34f) * 130, 0.f, 55.f);
    Stance stance = seated(seating, lean * 0.6f, 5).chest(lean * 0.5f).look(3);
    for (const Side side : kSides) {
        stance.legs[side].kneeWay = {0.35f * outward(side), 0.4f, 1};
        stance = stance.reach(side,
                              gripAt(kSeatedHips + onSide(side, seating.hand), {0, -0.35f, 1}, -kRight * outward(side)),
                              {1, -0.5f, -0.4f});
    }
    return stance;
}

Clip clips::sitAtWheel(float steer, const Seating& seating) {
    return cycleClip("Sit at wheel", 3, [&](float phase) {
        const Stance body =
            atWheel(seating).chest(10 + wave(phase), 0, -4 * steer).look(0, 18 * steer + 3 * wave(phase));
        // Steers again because the chest has moved since atWheel placed the hands. The wave of
        // 0.06 turns the wheel by 3 degrees at its full value of 1, like small corrections.
        return steering(body, seating, steer + 0.06f * wave(phase));
    });
}

Clip clips::sitAstride(const Seating& seating) {
    // Only the head moves, so the hands that astride() placed stay right without another reach.
    return cycleClip("Sit astride", 3,
                     [&](float phase) { return astride(seating).look(3 + wave(2 * phase), 3 * wave(phase)); });
}

Clip clips::skydive(float bank, float dive) {
    // Only a positive dive draws the limbs in. A negative one just raises the trunk: the hips'
    // pitch is 60 at -1, 84 at 0 and 108 at 1.
    const float tuck = std::max(dive, 0.f);
    return cycleClip("Skydive", 1.6f, [=](float phase) {
        Stance stance = standing()
                            .hips({0, 0.02f * wave(phase), 0}, {84 + 24 * dive, 0, 0})
                            .chest(-20 + 14 * tuck, 26 * bank + 3 * wave(phase), -10 * bank)
                            .head(-42, 0, -10 * bank)
                            .fists(0.05f);
        for (const Side side : kSides) {
            // dip has opposite signs on the two sides: with a bank of 1 the right arm drops and
            // the right knee bends 18 degrees more, while the left side does the reverse.
            const float flutter = wave(3 * phase + 0.4f * float(side)), dip = bank * outward(side);
            stance =
                stance
                    .arm(side, -8 + 3 * flutter - 16 * dip, lerp(88, 24, tuck) - 18 * dip,
                         lerp(62, 10, tuck) + 4 * flutter, -80 * (1 - tuck))
                    .wrist(side, 80 * (1 - tuck))
                    .leg(side, -8, 0, lerp(58, 12, tuck) + 6 * wave(2 * phase + 0.3f * float(side)) + 18 * dip, 40);
            // Spreads the feet sideways. It has to come after leg(), which overwrites the place.
            stance.legs[side].place.x += outward(side) * lerp(0.26f, 0.05f, tuck);
        }
        return stance;
    });
}

Clip clips::parachute(float pull) {
    return cycleClip("Parachute", 2.4f, [=](float phase) {
        Stance stance = standing()
                            .hips({}, {-6 + 2 * wave(phase), 0, -6 * pull})
                            .chest(4, 0, 3 * pull)
                            .look(14, 14 * pull)
                            .fists(0.9f);
        for (const Side side : kSides) {
            // Only the side pulled on gets a value above 0: a pull of 1 brings the right hand from
            // 1.83 m down to 1.49 m and leaves the left up. Reaching in the figure's space keeps
            // the hands on the lines while the hips sway.
            const float hauled = std::max(pull * outward(side), 0.f), own = phase + 0.3f * float(side);
            stance = stance.leg(side, 26 + 6 * wave(own), 3, 34 + 9 * wave(own - 0.15f), 35)
                         .reach(side,
                                gripAt(onSide(side, kParachuteGrip) - kUp * 0.34f * hauled, {0, 0.6f, 0.8f},
                                       {0, 0.8f, -0.6f}),
                                {1, -0.6f, 0.5f});
        }
        return stance;
    });
}

}  // namespace umber::content
