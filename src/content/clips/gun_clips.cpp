/*
 * Builds the clips for a figure with a gun from computed whole-body stances, using a table with
 * one row of measurements per hold. A stance starts from the legs and trunk behind the gun, then
 * the gun is placed in front of that body, and finally both hands are reached to it, so the arms
 * follow from where the gun is. The looping clips sample a stance by phase, while reloading,
 * drawing and putting back are lists of timed keys. Those keyed clips begin and end on the level
 * aiming stance or on plain standing, which lets them join up with the clips before and after.
 */
#include "content/clips/gun_clips.h"

#include "content/clips/clip_maker.h"

namespace umber::content {
namespace {

struct HoldRow {
    WeaponModel weapon;
    Vec3 grip;       ///< The gun's origin in the figure's space when aiming level.
    float blade;     ///< Degrees that the shoulders are turned to bring the left one forward.
    float lean;      ///< Degrees.
    float headTilt;  ///< Degrees toward the gun.
    Vec3 elbowWay;   ///< Of the right arm.
    Vec3 feed;       ///< Where a reload goes in, in the gun's space.
    // These replace `grip` and the level barrel when the gun is carried at ease. The angles are in
    // degrees with positive pitch downward, so the rifle's 20 dips the muzzle and the launcher's
    // -18 raises it.
    Vec3 restingGrip, restingAngles;
    float shotTime;  ///< Seconds.
    float kick;      ///< Metres.
    float climb;     ///< Degrees.
};

// The rows must stand in the order of the Hold enumerators, because rowOf() uses the enumerator's
// value as an index: Hold::Launcher is 3 and so reads the RocketLauncher row. A new hold needs its
// row at the matching place.
constexpr HoldRow kRows[] = {
    {.weapon = WeaponModel::Pistol,
     .grip = {0.07f, 1.42f, 0.56f},
     .blade = 6,
     .lean = 6,
     .headTilt = 3,
     .elbowWay = {0.7f, -1, 0},
     .feed = {0, -0.1f, -0.01f},
     .restingGrip = {0.05f, 1.08f, 0.36f},
     .restingAngles = {42, -8, 0},
     .shotTime = 0.3f,
     .kick = 0.05f,
     .climb = 13},
    {.weapon = WeaponModel::AssaultRifle,
     .grip = {0.15f, 1.34f, 0.28f},
     .blade = 40,
     .lean = 8,
     .headTilt = 9,
     .elbowWay = {1, -0.9f, -0.3f},
     .feed = {0, -0.08f, 0.13f},
     .restingGrip = {0.12f, 1.12f, 0.23f},
     .restingAngles = {20, -48, 0},
     .shotTime = 0.12f,
     .kick = 0.028f,
     .climb = 1.6f},
    {.weapon = WeaponModel::Minigun,
     .grip = {0.24f, 1.06f, 0.04f},
     .blade = 42,
     .lean = 1,
     .headTilt = 0,
     .elbowWay = {0.6f, 0, -1},
     .feed = {-0.1f, -0.04f, 0.2f},
     .restingGrip = {0.23f, 1.05f, 0.1f},
     .restingAngles = {10, -28, 0},
     .shotTime = 0.1f,
     .kick = 0.018f,
     .climb = 0.8f},
    {.weapon = WeaponModel::RocketLauncher,
     .grip = {0.215f, 1.38f, 0.22f},
     .blade = 32,
     .lean = 3,
     .headTilt = -3,
     .elbowWay = {0.5f, -1, 0},
     .feed = {-0.02f, 0.1f, 0.42f},
     .restingGrip = {0.215f, 1.42f, 0.22f},
     .restingAngles = {-18, 0, 0},
     .shotTime = 0.7f,
     .kick = 0.1f,
     .climb = 9},
};

constexpr Vec3 kAimPivot{0, 1.36f, 0};
// The trunk takes this share of the aiming pitch, while the gun and the look take all of it:
// aiming 30 degrees down tips the trunk by 18 more.
constexpr float kChestPitchShare = 0.6f;

const HoldRow& rowOf(Hold hold) {
    return kRows[int(hold)];
}

/// The body behind the gun, without the arms. `recoil` is 0..1.
Stance braced(const HoldRow& row, float pitch, float recoil = 0) {
    // The hips make 60% of the turn and the chest the rest; for the rifle's blade of 40 that is 24
    // and 16 degrees.
    const float hipsYaw = row.blade * 0.6f;
    const Stance legs = standing()
                            .hips({0, -0.04f, -row.kick * recoil * 0.3f}, {0, hipsYaw, 0})
                            .foot(kLeftSide, {-0.14f, 0, 0.15f}, hipsYaw * 0.3f)
                            .foot(kRightSide, {0.17f, 0, -0.16f}, 18 + hipsYaw);
    // The trunk tips along the line of fire, which is askew to the hips.
    const float tip = row.lean + pitch * kChestPitchShare - row.kick * recoil * 70;
    // Read from right to left: turn the shoulders by the full blade, tip them along the line of
    // fire, then take away the hips' yaw, which the chest already inherits. Tipping before the
    // blade turn would lean the trunk toward where the shoulders face instead of where the gun
    // points.
    const Vec3 angles = toEuler(euler(0, -hipsYaw, 0) * euler(tip, 0, 0) * euler(0, row.blade, 0));
    return legs.chest(deltaAngle(0, angles.x), deltaAngle(0, angles.y), deltaAngle(0, angles.z))
        .look(pitch + 3, 0, -row.headTilt)
        .curl(kRightSide, 0.8f)
        .curl(kLeftSide, 0.6f);
}

// `grip` is in the gun's space, so the left hand follows the gun through pitch, recoil and reload
// without keys of its own.
Stance leftHandAt(const Stance& stance, Pose gun, Pose grip) {
    return stance.reach(kLeftSide, {gun.transformPoint(grip.position), gun.rotation * grip.rotation},
                        {0.5f, -1, -0.1f});
}

Stance holding(const Stance& body, Hold hold, Pose gun) {
    return leftHandAt(body.reach(kRightSide, gun, rowOf(hold).elbowWay), gun, leftGripOf(usualWeapon(hold)));
}

// `pitch` and `breath` are in degrees and `recoil` runs from 0 to 1. Breath moves the trunk and
// head, and shifts the gun along with them, but leaves the barrel's angle alone.
Stance aiming(Hold hold, float pitch = 0, float recoil = 0, float breath = 0) {
    const HoldRow& row = rowOf(hold);
    const Stance body = braced(row, pitch + breath, recoil);
    // How far a point 15 cm up from the chest's origin has moved from its place in the level,
    // unfired stance. Adding it keeps the gun with the shoulders; with no pitch, breath or recoil
    // it is zero and the gun sits exactly at `row.grip`.
    const Vec3 carried =
        body.chestPose().transformPoint(kUp * 0.15f) - braced(row, 0).chestPose().transformPoint(kUp * 0.15f);
    const Vec3 grip =
        kAimPivot + carried + euler(pitch, 0, 0) * (row.grip - kAimPivot - kForward * row.kick * recoil * 0.5f);
    // Climb is subtracted because positive pitch is down: a level pistol at full recoil points 13
    // degrees up.
    return holding(body, hold, {grip, euler(pitch - row.climb * recoil, 0, 0)});
}

/// The right hand where the gun is kept.
Stance stowing(Hold hold) {
    if (hold == Hold::Pistol) {
        return standing().chest(4, 12, -5).look(12, 15).reach(
            kRightSide, gripAt({0.23f, 0.98f, 0}, {0, -1, 0.2f}, kForward), {0.5f, 0, -1});
    }
    return standing()
        .chest(2, 16, 5)
        .look(6, 18)
        .reach(kRightSide, gripAt({0.2f, 1.58f, -0.17f}, {-0.2f, -0.55f, -0.8f}, {-0.4f, -0.7f, 0.5f}),
               {0.6f, 0.6f, 0.8f})
        .arm(kLeftSide, 12, 12, 50, 25);
}

/// Between stowing and aiming, with the muzzle to the sky.
Stance swinging(Hold hold) {
    // The pistol passes low in front of the body, pitched 25 degrees down, while the longer guns
    // go up past the shoulder at -75.
    const bool low = hold == Hold::Pistol;
    return braced(rowOf(hold), 0)
        .reach(kRightSide,
               low ? Pose{{0.2f, 1.17f, 0.25f}, euler(25, 0, 0)} : Pose{{0.27f, 1.55f, 0.2f}, euler(-75, 0, 0)},
               {0.7f, -0.6f, low ? -0.6f : 0.5f})
        .arm(kLeftSide, 25, 8, 75, 30);
}

}  // namespace

Hold holdOf(WeaponModel weapon) {
    for (const Hold hold : kHolds) {
        if (usualWeapon(hold) == weapon) return hold;
    }
    // A weapon that is in no row is held like a rifle.
    return Hold::Rifle;
}

WeaponModel usualWeapon(Hold hold) {
    return rowOf(hold).weapon;
}

Clip clips::aim(Hold hold, float pitch) {
    return cycleClip("Aim", 2, [=](float phase) { return aiming(hold, pitch, 0, wave(phase)); });
}

Clip clips::carry(Hold hold) {
    const HoldRow& row = rowOf(hold);
    return cycleClip("Carry", 2, [&](float phase) {
        const Stance body =
            braced(row, 0).chest(2 + wave(phase), hold == Hold::Launcher ? row.blade * 0.4f : -row.blade * 0.2f).look();
        // The gun sinks by up to 4 mm as the same wave leans the chest forward, so both breathe
        // together.
        return holding(body, hold, {row.restingGrip - kUp * 0.004f * wave(phase), euler(row.restingAngles)});
    });
}

Clip clips::fire(Hold hold, float pitch) {
    // Recoil climbs in a straight line over the first 15% of the shot, then eases back to 0 at
    // phase 1, where the loop restarts without a jump. For the pistol's 0.3 s the peak comes at
    // 0.045 s.
    return cycleClip("Fire", rowOf(hold).shotTime, [=](float phase) {
        return aiming(hold, pitch, phase < 0.15f ? phase / 0.15f : smoothStep(1, 0.15f, phase));
    });
}

Clip clips::reload(Hold hold) {
    const HoldRow& row = rowOf(hold);
    const bool heavy = hold == Hold::Minigun;
    const Pose gun = heavy                    ? Pose{row.grip + kUp * 0.03f, euler(-14, -22, 0)}
                     : hold == Hold::Launcher ? Pose{{0.2f, 1.08f, 0.08f}, euler(-24, -26, 0)}
                                              : Pose{{0.13f, 1.22f, 0.3f}, euler(-24, -28, -22)};
    const Pose jolted{gun.position + kUp * 0.025f, gun.rotation * euler(-5, 0, 0)};
    // `hand` is an offset from the feed point along the gun's own axes, so a negative y draws the
    // hand out below the gun however it is tilted.
    const auto working = [&](Pose at, Vec3 hand) {
        const Stance body = braced(row, 4).look(heavy ? 35 : 20, 4).reach(kRightSide, at, row.elbowWay);
        return leftHandAt(body, at, gripAt(row.feed + hand, {0.6f, 0.1f, 0.8f}));
    };
    // Only the left hand leaves; the body and the right hand stay as they are while working. The
    // two belt keys differ just in the curl, so the hand stays put from 0.66 s to 0.78 s while it
    // closes.
    const Stance atBelt =
        working(gun, {}).reach(kLeftSide, gripAt({-0.17f, 1, 0.14f}, {0.3f, -1, 0.2f}, kForward), {1, 0, -0.8f});
    return keyedClip("Reload", {
                                   {0, aiming(hold)},
                                   {0.25f, working(gun, {})},
                                   {0.42f, working(gun, {-0.04f, -0.14f, 0})},
                                   {0.66f, atBelt.curl(kLeftSide, 0.2f)},
                                   {0.78f, atBelt.curl(kLeftSide, 0.8f)},
                                   {1.08f, working(gun, {-0.02f, -0.11f, 0})},
                                   {1.2f, working(jolted, {}), Arrival::Strike},
                                   {1.45f, holding(braced(row, 2).look(10), hold, gun)},
                                   {1.8f, aiming(hold)},
                               });
}

Clip clips::draw(Hold hold) {
    const Stance raised =
        standing().arm(kRightSide, hold == Hold::Pistol ? -15 : 70, 25, hold == Hold::Pistol ? 50 : 115);
    // The two stowing keys hold the hand still while it closes, and 0.55 s, when it is at the gun,
    // falls between them. The gun then arrives 4 degrees low and rises to level in the last 0.1 s.
    return keyedClip("Draw", {
                                 {0, standing()},
                                 {0.24f, raised.fists(0.1f)},
                                 {0.46f, stowing(hold)},
                                 {0.56f, stowing(hold).curl(kRightSide, 0.8f)},
                                 {0.76f, swinging(hold)},
                                 {0.95f, aiming(hold, 4)},
                                 {1.05f, aiming(hold)},
                             });
}

Clip clips::putBack(Hold hold) {
    // Here the closed hand comes before the open one, so the grip loosens between 0.52 s and 0.62
    // s, around the same 0.55 s as in the draw.
    return keyedClip(
        "Put back",
        {
            {0, aiming(hold)},
            {0.27f, swinging(hold)},
            {0.52f, stowing(hold).curl(kRightSide, 0.8f)},
            {0.62f, stowing(hold)},
            {0.82f, standing().arm(kRightSide, hold == Hold::Pistol ? -10 : 45, 22, hold == Hold::Pistol ? 40 : 105)},
            {1.05f, standing()},
        });
}

}  // namespace umber::content
