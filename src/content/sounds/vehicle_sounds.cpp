/*
 * Composes the sounds of vehicles, and of wind and fire, as functions that layer voices on a
 * Track. Loops rest mostly on `sustain`, which fits a steady voice to the length of the track,
 * with separate blows spaced by equal parts of that length. Single sounds place fading voices by
 * hand. Overdrive and reverb change only what is already on the Track, so the order of the layers
 * matters. The table at the end sets the lengths that the rates and spacings rely on.
 */
#include "content/sounds/recipes.h"

namespace umber::content {
namespace {

using namespace layers;

// Made for `sustain`, which takes no notice of start, attack, hold or decay, so these keep their
// defaults.
Voice steadyNoise(Filter filter, float cutoff, float gain, Wobble tremolo = {}, float resonance = 0.7f) {
    return {.wave = Wave::Noise,
            .gain = gain,
            .filter = filter,
            .cutoff = cutoff,
            .resonance = resonance,
            .tremolo = tremolo};
}

Voice drone(float pitch, float cutoff, float gain = 1) {
    return {.wave = Wave::Saw,
            .pitch = pitch,
            .gain = gain,
            .filter = Filter::LowPass,
            .cutoff = cutoff,
            .resonance = 1.2f};
}

struct Motor {
    int firings;    ///< Per second.
    int cylinders;  ///< The first of each round fires harder, which gives the beat.
    float exhaust;  ///< Hz at which the pipe rings.
    float rasp;
};

void run(Track& t, const Motor& motor) {
    const float gap = 1.f / motor.firings;
    // The firings in the track should be a multiple of the cylinders, or the hard beat stumbles at
    // the seam. The car engine has 56 * 2 = 112, which is 28 rounds of 4.
    for (int i = 0; i < int(motor.firings * t.seconds()); ++i) {
        const float at = i * gap, force = t.vary(i % motor.cylinders == 0 ? 1 : 0.65f, 0.15f);
        // Each blow lasts 2.5 gaps, so the blows overlap into one note, and on a loop the last
        // ones ring over the start.
        t.add({.pitch = motor.exhaust, .at = at, .decay = gap * 2.5f, .gain = force});
        t.add(hiss(at, motor.exhaust * 6, gap * 1.5f, force * motor.rasp));
    }
    // Pitched at the firing rate, so that the drone and the blows are heard as one engine.
    t.sustain(drone(float(motor.firings), motor.exhaust * 4, 0.45f));
    // Comes after all the layers, so that they distort as one; what callers add after `run` stays
    // undistorted.
    t.overdrive(1.7f);
}

void heavyEngine(Track& t) {
    run(t, {30, 3, 70, 0.6f});
    // Sixteen equal parts of two seconds put a clack every 0.125 seconds, with the same gap across
    // the seam.
    for (int i = 0; i < 16; ++i) clack(t, i * t.seconds() / 16, t.vary(700), 0.12f);
}

void boatEngine(Track& t) {
    run(t, {36, 2, 130, 0.3f});
    t.sustain(steadyNoise(Filter::BandPass, 1700, 0.5f, {2, 0.5f}));
}

void bicycleChain(Track& t) {
    // 24 clicks in 1.5 seconds make 16 a second. Only pitch and gain vary, so the rhythm stays
    // even.
    for (int i = 0; i < 24; ++i) t.add(clang(i * t.seconds() / 24, t.vary(2900, 0.03f), 0.025f, t.vary(0.5f, 0.3f)));
    t.sustain(steadyNoise(Filter::LowPass, 400, 0.5f));
}

void skid(Track& t) {
    for (float pitch : {930.f, 1240.f, 1890.f}) {
        // Dividing by the pitch makes the higher squeals softer: 0.17 at 930 Hz and 0.08 at 1890.
        // The varied wobbles keep the three from moving in step.
        t.sustain({.wave = Wave::Triangle,
                   .pitch = pitch,
                   .gain = 160 / pitch,
                   .vibrato = {t.vary(17, 0.4f), 0.025f},
                   .tremolo = {t.vary(6, 0.5f), 0.5f}});
        // A Q of 12 narrows the noise to a band around the squeal, which roughens it without
        // hiding its pitch.
        t.sustain(steadyNoise(Filter::BandPass, pitch, 1.6f, {}, 12));
    }
    t.sustain(steadyNoise(Filter::LowPass, 500, 0.6f));
}

void nitro(Track& t) {
    t.sustain(steadyNoise(Filter::BandPass, 3200, 0.5f));
    t.sustain(steadyNoise(Filter::LowPass, 320, 3, {27, 0.4f}));
}

void siren(Track& t) {
    // A vibrato of 0.5 Hz makes one cycle in the two-second loop. With a depth of 0.33 it is the
    // whole wail, from about 643 to 1277 Hz.
    t.sustain(
        {.wave = Wave::Square, .pitch = 960, .filter = Filter::LowPass, .cutoff = 2300, .vibrato = {0.5f, 0.33f}});
    t.reverb(0.6f, 0.25f);
}

void rotor(Track& t) {
    // Has to be even, because every other blow is harder; an odd count would put two hard ones
    // together at the seam. Over two seconds it gives 13 a second.
    constexpr int kBladePasses = 26;
    for (int i = 0; i < kBladePasses; ++i) {
        const float at = i * t.seconds() / kBladePasses;
        t.add(rumble(at, {1500, 260, 0.04f}, 0.13f, i % 2 ? 1 : 1.3f));
        t.add(thump(at, 52, 0.11f, 0.6f));
    }
    t.sustain(drone(1180, 2400, 0.02f));
    t.sustain(steadyNoise(Filter::BandPass, 900, 0.15f));
}

// The drones at 82 and 83 Hz drift in and out of step once a second, so three throbs fit the
// three-second loop.
void aeroplane(Track& t) {
    // Propellers that are not quite in step make the throb.
    for (float pitch : {82.f, 83.f, 124.f}) t.sustain(drone(pitch, 620, 40 / pitch));
    t.sustain(steadyNoise(Filter::LowPass, 800, 1));
}

void wind(Track& t) {
    // Over four seconds the three tremolos make 1, 2 and 3 cycles, so the gusts shift against each
    // other and still meet at the seam. A rate below 0.125 Hz would be rounded to none.
    t.sustain(steadyNoise(Filter::LowPass, 260, 3, {0.25f, 0.4f}));
    t.sustain(steadyNoise(Filter::BandPass, 620, 1.4f, {0.5f, 0.7f}, 3));
    t.sustain(steadyNoise(Filter::BandPass, 1500, 0.4f, {0.75f, 0.6f}, 1.5f));
}

void fire(Track& t) {
    t.sustain(steadyNoise(Filter::LowPass, 340, 2, {3, 0.35f}));
    // A crackle that starts near the end carries on at the start of the loop, so any moment will
    // do.
    for (int i = 0; i < 60; ++i)
        t.add(hiss(t.random().range(0, t.seconds()), t.vary(2800, 0.6f), 0.02f, t.vary(0.3f, 0.9f)));
}

void horn(Track& t) {
    for (float pitch : {405.f, 508.f}) {
        t.add({.wave = Wave::Saw,
               .pitch = {pitch * 0.92f, pitch, 0.03f},
               .attack = 0.015f,
               .hold = 0.42f,
               .decay = 0.12f,
               .filter = Filter::LowPass,
               .cutoff = 2200,
               .resonance = 2});
    }
    // Distorting the sum adds tones from the interplay of the two notes, which distorting each
    // alone would not.
    t.overdrive(1.3f);
}

void doorOpen(Track& t) {
    clack(t, 0, 950, 0.6f);
    clack(t, 0.07f, 560);
    // Ends at 0.38 seconds, just inside the 0.4 of the recipe.
    t.add(whoosh(0.08f, {400, 800, 0.2f}, 0.3f, 0.25f));
}

void doorClose(Track& t) {
    t.add(thump(0, 66, 0.24f));
    t.add(rumble(0, {2000, 300, 0.06f}, 0.22f));
    clack(t, 0.025f, 720, 0.4f);
}

void gearShift(Track& t) {
    clack(t, 0, 480);
    t.add(whoosh(0.03f, 4200, 0.18f, 0.15f));
}

void brake(Track& t) {
    // The stages add up to 0.8 seconds, as long as the whoosh below, and fit the 0.82 of the
    // recipe.
    t.add({.wave = Wave::Triangle,
           .pitch = {1500, 1050, 0.7f},
           .attack = 0.05f,
           .hold = 0.3f,
           .decay = 0.45f,
           .gain = 0.4f,
           .vibrato = {23, 0.02f}});
    t.add(whoosh(0, {1900, 900, 0.6f}, 0.8f));
}

/// `size` is about the seconds that the metal rings.
void crash(Track& t, float size) {
    t.add(thump(0, 58, size * 0.6f));
    t.add(rumble(0, {5000, 600, size * 0.3f}, size * 0.8f));
    // All six start within the first fifth of `size`, so they blend into one impact.
    for (int i = 0; i < 6; ++i) t.add(clang(t.random().range(0, size * 0.2f), t.vary(380, 0.6f), size * 0.6f, 0.22f));
    t.overdrive(2);
    // The count grows with the square of `size`: 0.4 gives 3 pieces and 1.1 gives 29. They come
    // after the overdrive, which would smear them into the blow.
    debris(t, int(size * size * 24), size, 3800, 0.1f);
}

// A new length for a loop also moves its evenly spaced blows and changes how `sustain` rounds its
// rates. Entries that leave out the last fields get one take and no loop, so `master` fades their
// last eighth. The two takes of a crash differ through their seeds.
constexpr SoundRecipe kRecipes[] = {
    {Sound::CarEngine, "car engine", 2, kSoft + 2,
     [](Track& t) {
         run(t, {56, 4, 112, 0.3f});
     },
     1, true},
    {Sound::BikeEngine, "bike engine", 2, kSoft + 2,
     [](Track& t) {
         run(t, {42, 2, 165, 0.7f});
     },
     1, true},
    {Sound::BikeEngineHigh, "bike engine high", 2, kSoft + 2,
     [](Track& t) {
         run(t, {112, 4, 290, 0.5f});
     },
     1, true},
    {Sound::HeavyEngine, "heavy engine", 2, kSoft + 3, heavyEngine, 1, true},
    {Sound::BoatEngine, "boat engine", 2, kSoft + 2, boatEngine, 1, true},
    {Sound::BicycleChain, "bicycle chain", 1.5f, kFaint, bicycleChain, 1, true},
    {Sound::Skid, "skid", 2, kSoft, skid, 1, true},
    {Sound::Rolling, "rolling", 2, kFaint,
     [](Track& t) {
         t.sustain(steadyNoise(Filter::LowPass, 520, 1, {9, 0.3f}));
     },
     1, true},
    {Sound::Nitro, "nitro", 2, kNormal, nitro, 1, true},
    {Sound::Siren, "siren", 2, kSoft, siren, 1, true},
    {Sound::Rotor, "rotor", 2, kNormal, rotor, 1, true},
    {Sound::Aeroplane, "aeroplane", 3, kSoft + 2, aeroplane, 1, true},
    {Sound::Wind, "wind", 4, kSoft, wind, 1, true},
    {Sound::Fire, "fire", 3, kSoft, fire, 1, true},
    {Sound::Horn, "horn", 0.62f, kNormal, horn},
    {Sound::DoorOpen, "door open", 0.4f, kSoft, doorOpen},
    {Sound::DoorClose, "door close", 0.3f, kNormal, doorClose},
    {Sound::GearShift, "gear shift", 0.22f, kFaint, gearShift},
    {Sound::Brake, "brake", 0.82f, kSoft, brake},
    {Sound::SmallCrash, "small crash", 0.5f, kNormal, [](Track& t) { crash(t, 0.4f); }, 2},
    {Sound::BigCrash, "big crash", 1.3f, kLoud, [](Track& t) { crash(t, 1.1f); }, 2},
};

}  // namespace

std::span<const SoundRecipe> vehicleRecipes() {
    return kRecipes;
}

}  // namespace umber::content
