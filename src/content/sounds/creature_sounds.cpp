/*
 * Builds voices of people and animals, and the sounds of bodies moving on ground and in water, as
 * recipes that add layers to a Track. Most human and monster voices go through cry(), which turns
 * a vowel, a pitch and a roughness into a tone and a matching breath; growl() doubles it and
 * distorts the result. Steps and water share footstep() and splash() in the same way.
 * creatureRecipes() hands out the table that ties these functions to their sounds.
 */
#include "content/sounds/recipes.h"

namespace umber::content {
namespace {

using namespace layers;

// A vowel is a set of resonances, and the fall may exceed 1: the zombie attack starts at 115 Hz
// and heads up to 172.5 Hz with 1.5.
struct Cry {
    Vowel vowel;
    float pitch;  ///< Hz at the start.
    float fall;   ///< The pitch at the end as a fraction of that.
    float seconds;
    float roughness;  ///< 0 is sung and 1 is a growl.
    float at = 0;
};

/// Vocal cords and breath through the same throat.
void cry(Track& t, Cry cry) {
    // The throat size is drawn apart from the pitch, so repeated cries differ in timbre as well as
    // in height.
    const float pitch = t.vary(cry.pitch, 0.15f), size = t.vary(1, 0.07f);
    // One factor for all resonances keeps their ratios, and with them the vowel. The parameter is
    // a copy, so the caller's shape is unchanged.
    for (float& resonance : cry.vowel) resonance *= size;
    // Attack, hold and decay add up to 1.2 times the given seconds, and the glide runs for 1.4
    // times, so the pitch is still moving as the voice fades. A man's hurt cry of 0.26 s lasts
    // about 0.31 s and heads from about 175 Hz towards 55 percent of that.
    Voice voice{.wave = Wave::Saw,
                .pitch = {pitch, pitch * cry.fall, cry.seconds * 1.4f},
                .at = cry.at,
                .attack = cry.seconds * 0.1f,
                .hold = cry.seconds * 0.3f,
                .decay = cry.seconds * 0.8f,
                .vibrato = {t.vary(7), 0.015f + 0.04f * cry.roughness},
                .tremolo = {t.vary(33, 0.2f), cry.roughness},
                .vowel = cry.vowel};
    t.add(voice);
    voice.wave = Wave::Noise;
    // Breath grows with roughness, from a gain of 0.25 for a sung cry to 0.75 for a full growl.
    voice.gain = 0.25f + 0.5f * cry.roughness;
    t.add(voice);
}

void growl(Track& t, const Cry& shape) {
    cry(t, shape);
    // A second, fully rough voice at 0.6 of the pitch, about 55 Hz under a groan of 92 Hz. It
    // starts at 0 whatever the shape says, so shapes passed here leave `at` at its default.
    cry(t, {kVowelOh, shape.pitch * 0.6f, shape.fall, shape.seconds, 1});
    t.overdrive(1.8f);
    t.reverb(0.5f, 0.25f);
}

void crowdScream(Track& t) {
    // Four high and four low voices with random starts, so that the eight cries blur into a crowd.
    // The reverb is called once, after the loop, for them all.
    for (int i = 0; i < 4; ++i) {
        cry(t, {kVowelHighAh, 640, 0.75f, t.vary(0.9f), 0.2f, t.random().range(0, 0.6f)});
        cry(t, {kVowelAh, 270, 0.7f, t.vary(0.7f), 0.3f, t.random().range(0, 0.7f)});
    }
    t.reverb(0.8f, 0.4f);
}

// Vibrato and tremolo share the rate 11, so pitch and loudness shake together; the snort of breath
// comes at 0.8 s, while the voice is fading.
void neigh(Track& t) {
    t.add({.wave = Wave::Saw,
           .pitch = {1050, 380, 1.1f},
           .attack = 0.06f,
           .hold = 0.5f,
           .decay = 0.7f,
           .vibrato = {11, 0.1f},
           .tremolo = {11, 0.6f},
           .vowel = kVowelEh});
    t.add(whoosh(0.8f, 600, 0.4f, 0.3f));
}

/// A big bird's cry, falling away at the end, over two beats of its wings.
void screech(Track& t) {
    t.add({.wave = Wave::Saw,
           .pitch = {t.vary(2300, 0.05f), 1500, 0.8f},
           .attack = 0.03f,
           .hold = 0.35f,
           .decay = 0.45f,
           .gain = 0.7f,
           .vibrato = {24, 0.03f},
           .vowel = kVowelHighAh});
    for (float at : {0.05f, 0.55f}) t.add(whoosh(at, 380, 0.3f, 0.5f));
}

void bark(Track& t) {
    // Each bark lasts about 0.18 s, so the first has ended before the second starts at 0.24 s.
    // Both draw their own pitch.
    for (float at : {0.f, 0.24f}) cry(t, {kVowelAh, 430, 0.4f, 0.15f, 0.6f, at});
    t.overdrive(2);
}

void breathing(Track& t) {
    for (float at : {0.f, 1.f}) {
        t.add({.wave = Wave::Noise, .at = at, .attack = 0.25f, .decay = 0.3f, .gain = 0.5f, .vowel = kVowelEh});
        // The breath out starts 0.42 s after the breath in, with a quicker attack, a longer decay
        // and a darker vowel.
        t.add({.wave = Wave::Noise, .at = at + 0.42f, .attack = 0.06f, .hold = 0.1f, .decay = 0.7f, .vowel = kVowelUh});
    }
}

void footstep(Track& t) {
    t.add(thump(0, t.vary(85), 0.08f, 0.6f));
    t.add(hiss(0, t.vary(950, 0.25f), 0.07f, 0.7f));
    t.add(hiss(t.vary(0.04f), t.vary(2400, 0.25f), 0.09f, 0.25f));
}

// The length also sets the weight: the rumble lasts half of it and takes twice its value as gain,
// 0.6 for a step of 0.3 s and 2.2 for a splash of 1.1 s. With no bubbles the loop is simply
// skipped.
void splash(Track& t, float at, float seconds, int bubbles) {
    Voice spray = hiss(at, {t.vary(1100), 3400, seconds}, seconds);
    spray.attack = 0.025f;
    t.add(spray);
    t.add(rumble(at, 420, seconds * 0.5f, seconds * 2));
    for (int i = 0; i < bubbles; ++i) {
        // Kept in a variable because the bubble must rise to exactly twice the pitch it was drawn
        // with.
        const float pitch = t.vary(650, 0.5f);
        t.add({.pitch = {pitch, pitch * 2, 0.1f},
               .at = at + t.random().range(0, seconds * 0.6f),
               .decay = 0.08f,
               .gain = 0.13f});
    }
}

void swimming(Track& t) {
    // A bed of water that swells once a second, in step with the strokes at 0.1 s and 1.1 s, so
    // the two halves of the 2 seconds match.
    t.sustain({.wave = Wave::Noise, .gain = 0.2f, .filter = Filter::LowPass, .cutoff = 700, .tremolo = {1, 0.5f}});
    for (float at : {0.1f, 1.1f}) splash(t, at, 0.8f, 8);
}

void jump(Track& t) {
    footstep(t);
    t.add(whoosh(0, {500, 1400, 0.2f}, 0.28f, 0.5f));
}

void land(Track& t) {
    t.add(thump(0, 60, 0.22f));
    t.add(rumble(0, {2400, 400, 0.08f}, 0.25f));
    t.add(hiss(0.05f, 1800, 0.15f, 0.2f));
}

constexpr SoundRecipe kRecipes[] = {
    {Sound::Footstep, "footstep", 0.17f, kFaint, footstep, 5},
    {Sound::WaterStep, "water step", 0.35f, kFaint, [](Track& t) { splash(t, 0, 0.3f, 3); }, 4},
    {Sound::Jump, "jump", 0.3f, kFaint, jump},
    {Sound::Land, "land", 0.3f, kSoft, land},
    {Sound::Splash, "splash", 1.1f, kNormal, [](Track& t) { splash(t, 0, 1.1f, 16); }},
    {Sound::Swimming, "swimming", 2, kSoft, swimming, 1, true},
    {Sound::Breathing, "breathing", 2, kFaint, breathing, 1, true},
    {Sound::ManHurt, "man hurt", 0.32f, kNormal,
     [](Track& t) {
         cry(t, {kVowelUh, 175, 0.55f, 0.26f, 0.4f});
     },
     4},
    {Sound::WomanHurt, "woman hurt", 0.32f, kNormal,
     [](Track& t) {
         cry(t, {kVowelHighAh, 400, 0.65f, 0.26f, 0.15f});
     },
     3},
    {Sound::ManDeath, "man death", 0.95f, kNormal,
     [](Track& t) {
         cry(t, {kVowelAh, 220, 0.35f, 0.8f, 0.5f});
     },
     3},
    {Sound::WomanDeath, "woman death", 1, kNormal,
     [](Track& t) {
         cry(t, {kVowelHighAh, 620, 0.45f, 0.85f, 0.2f});
     },
     2},
    {Sound::Shout, "shout", 0.45f, kNormal,
     [](Track& t) {
         cry(t, {kVowelEh, 235, 0.7f, 0.38f, 0.25f});
     },
     3},
    {Sound::CrowdScream, "crowd scream", 1.9f, kNormal, crowdScream},
    {Sound::ZombieGroan, "zombie groan", 1.8f, kSoft,
     [](Track& t) {
         growl(t, {kVowelUh, 92, 0.7f, 1.5f, 0.8f});
     },
     3},
    {Sound::ZombieAttack, "zombie attack", 0.75f, kNormal,
     [](Track& t) {
         growl(t, {kVowelAh, 115, 1.5f, 0.55f, 1});
     },
     3},
    {Sound::ZombieDeath, "zombie death", 1.3f, kNormal,
     [](Track& t) {
         growl(t, {kVowelAh, 170, 0.25f, 1.05f, 0.9f});
     },
     2},
    {Sound::Bark, "bark", 0.48f, kNormal, bark},
    {Sound::Neigh, "neigh", 1.3f, kNormal, neigh},
    {Sound::Screech, "screech", 1.1f, kNormal, screech},
};

}  // namespace

// The other recipe sources also name their table kRecipes; the unnamed namespace keeps the names
// from clashing.
std::span<const SoundRecipe> creatureRecipes() {
    return kRecipes;
}

}  // namespace umber::content
