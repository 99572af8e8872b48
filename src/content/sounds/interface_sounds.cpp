/*
 * Builds the sounds of menus, rewards and match results from tuned notes, with a few noises for
 * texture. Three helpers carry the melodies: chimes() plays bell notes one after another, brass()
 * plays a chord at once, and beep() plays a single held tone. chimes() adds its own reverb while
 * brass() leaves that to its caller, which decides how they can be combined. interfaceRecipes()
 * returns the finished table.
 */
#include "content/sounds/recipes.h"

namespace umber::content {
namespace {

using namespace layers;

// Meant to be called once and last, as it ends with the reverb; purchase(), lootBox() and
// powerUp() add their other layers first.
void chimes(Track& t, std::initializer_list<int> notes, float gap, float ring, float at = 0) {
    for (int note : notes) {
        t.add({.pitch = noteFrequency(note), .at = at, .decay = ring, .bellRatio = 2});
        // `at` is a local copy used as the running start time. The two notes of a purchase fall at
        // 0.08 s and 0.15 s.
        at += gap;
    }
    t.reverb(ring, 0.25f);
}

void brass(Track& t, std::initializer_list<int> chord, float at, float hold) {
    for (int note : chord) {
        // Two copies about 0.6 percent apart beat slowly against each other, which makes the chord
        // broad. Around 440 Hz that is some 2.6 beats a second. A chord of three notes therefore
        // costs six voices, hence the lowered gain.
        for (float detune : {0.997f, 1.003f}) {
            t.add({.wave = Wave::Saw,
                   .pitch = noteFrequency(note) * detune,
                   .at = at,
                   .attack = 0.02f,
                   .hold = hold,
                   .decay = 0.2f + hold,
                   .gain = 0.4f,
                   .filter = Filter::LowPass,
                   .cutoff = {700, 2800, 0.08f}});
        }
    }
}

// The noise of 12 ms gives the tone a hard edge, like a key being struck. A plain number also
// works as the pitch, as the tick shows.
void blip(Track& t, Glide pitch, float decay) {
    t.add({.pitch = pitch, .decay = decay});
    t.add(hiss(0, 4000, 0.012f, 0.25f));
}

// The low-pass filter takes the harshness off the square wave. The countdown and the go signal use
// notes 12 apart, with the second held longer.
void beep(Track& t, int note, float hold) {
    t.add({.wave = Wave::Square,
           .pitch = noteFrequency(note),
           .attack = 0.005f,
           .hold = hold,
           .decay = 0.15f,
           .filter = Filter::LowPass,
           .cutoff = 2600});
}

void purchase(Track& t) {
    clack(t, 0, 900);
    debris(t, 8, 0.3f, 4200, 0.25f);
    chimes(t, {91, 96}, 0.07f, 0.7f, 0.08f);
}

void lootBox(Track& t) {
    clack(t, 0, 520, 1.5f);
    t.add(whoosh(0.05f, {600, 5000, 0.5f}, 0.7f, 0.4f));
    chimes(t, {76, 81, 85, 88, 93}, 0.06f, 0.7f, 0.2f);
}

void powerUp(Track& t) {
    t.add({.wave = Wave::Triangle,
           .pitch = {260, 1050, 0.6f},
           .attack = 0.05f,
           .hold = 0.2f,
           .decay = 0.4f,
           .tremolo = {22, 0.6f}});
    chimes(t, {79, 84, 91}, 0.08f, 0.45f, 0.15f);
}

void jumpPad(Track& t) {
    t.add({.wave = Wave::Triangle, .pitch = {110, 620, 0.4f}, .hold = 0.1f, .decay = 0.5f, .vibrato = {24, 0.12f}});
    t.add(whoosh(0, {500, 3000, 0.4f}, 0.55f, 0.4f));
}

void phoneRing(Track& t) {
    for (float at : {0.f, 0.6f}) {
        // Eight notes 0.05 s apart alternate between 1050 Hz and 1320 Hz, starting on the lower.
        // Each lasts about 0.09 s and so overlaps the next, which makes a trill without gaps.
        for (int i = 0; i < 8; ++i)
            t.add({.pitch = i % 2 ? 1320.f : 1050.f,
                   .at = at + i * 0.05f,
                   .hold = 0.03f,
                   .decay = 0.06f,
                   .bellRatio = 1});
    }
    t.reverb(0.4f, 0.2f);
}

void victory(Track& t) {
    // Three short stabs of the same chord lead into three different ones, the last held longest.
    for (float at : {0.f, 0.14f, 0.28f}) brass(t, {60, 64, 67}, at, 0.06f);
    brass(t, {56, 63, 68}, 0.45f, 0.22f);
    brass(t, {58, 65, 70}, 0.85f, 0.22f);
    brass(t, {48, 64, 67, 72}, 1.25f, 0.8f);
    // The drum hits repeat the start times of the last three chords, so a change of timing has to
    // be made in both places.
    for (float at : {0.45f, 0.85f, 1.25f}) t.add(thump(at, 60, 0.4f, 1.5f));
    t.add(hiss(1.25f, 7000, 1.5f, 0.4f));
    t.reverb(1.4f, 0.35f);
}

void defeat(Track& t) {
    brass(t, {57, 60, 64}, 0, 0.25f);
    brass(t, {53, 57, 62}, 0.45f, 0.25f);
    brass(t, {52, 56, 59}, 0.9f, 0.25f);
    // The final chord reaches lowest and is held longest. It fades at about 3 s, just inside the
    // 3.2 of its table row.
    brass(t, {33, 45, 52, 60}, 1.4f, 0.7f);
    t.add(thump(1.4f, 48, 1, 2));
    t.reverb(1.6f, 0.4f);
}

constexpr SoundRecipe kRecipes[] = {
    {Sound::Click, "click", 0.08f, kSoft,
     [](Track& t) {
         blip(t, {t.vary(1250), 620, 0.03f}, 0.07f);
     },
     3},
    {Sound::Toggle, "toggle", 0.12f, kSoft,
     [](Track& t) {
         blip(t, {520, 1150, 0.06f}, 0.11f);
     }},
    {Sound::Tick, "tick", 0.04f, kFaint, [](Track& t) { blip(t, 1900, 0.03f); }},
    {Sound::Select, "select", 0.32f, kSoft,
     [](Track& t) {
         chimes(t, {76, 83}, 0.06f, 0.22f);
     }},
    {Sound::Coin, "coin", 0.55f, kSoft + 2,
     [](Track& t) {
         chimes(t, {86, 93}, 0.07f, 0.45f);
     }},
    {Sound::PickUp, "pick-up", 0.45f, kSoft + 2,
     [](Track& t) {
         chimes(t, {69, 76, 81}, 0.05f, 0.3f);
     }},
    {Sound::Reward, "reward", 1.4f, kNormal,
     [](Track& t) {
         chimes(t, {72, 76, 79, 84, 79, 84, 88}, 0.08f, 0.9f);
     }},
    {Sound::CountdownBeep, "countdown beep", 0.3f, kSoft, [](Track& t) { beep(t, 69, 0.12f); }},
    {Sound::Go, "go", 0.7f, kNormal, [](Track& t) { beep(t, 81, 0.45f); }},
    {Sound::Purchase, "purchase", 0.9f, kNormal, purchase},
    {Sound::PowerUp, "power-up", 0.85f, kNormal, powerUp},
    {Sound::LootBox, "loot box", 1.2f, kNormal, lootBox},
    {Sound::JumpPad, "jump pad", 0.62f, kNormal, jumpPad},
    {Sound::PhoneRing, "phone ring", 1.6f, kSoft, phoneRing},
    {Sound::Victory, "victory", 3.2f, kNormal + 2, victory},
    {Sound::Defeat, "defeat", 3.2f, kNormal, defeat},
};

}  // namespace

// The span views the constant table and copies nothing, so calling this again costs next to
// nothing.
std::span<const SoundRecipe> interfaceRecipes() {
    return kRecipes;
}

}  // namespace umber::content
