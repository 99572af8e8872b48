/*
 * Performs seven looping pieces of music. Each piece is a Song and a function that hands its lines
 * to `play`, which calls the instruments here for each note; they in turn add voices to the Track.
 * Echo and reverb act on what the Track already holds, so the order inside a piece matters: lines
 * played before them get the space and lines played after them stay dry. The table at the end ties
 * each function to the length of its Song.
 */
#include "content/sounds/recipes.h"
#include "content/sounds/sequencer.h"

namespace umber::content {
namespace {

using namespace layers;
using enum Voicing;

void kick(Track& t, const Note& n) {
    // Starts at 135 Hz and is nearly down to 52 after 0.08 seconds; the 15 ms of noise below adds
    // the click.
    t.add(thump(n.at, 52, 0.32f, n.gain));
    t.add(hiss(n.at, 2500, 0.015f, n.gain * 0.2f));
}

void snare(Track& t, const Note& n) {
    t.add(hiss(n.at, 2600, 0.24f, n.gain));
    t.add(thump(n.at, 180, 0.12f, n.gain * 0.6f));
}

void clap(Track& t, const Note& n) {
    // Two short bursts 11 ms apart, then a third with a longer tail, sound like several hands
    // rather than one.
    for (float late : {0.f, 0.011f}) t.add(hiss(n.at + late, 1400, 0.03f, n.gain));
    t.add(hiss(n.at + 0.022f, 1500, 0.22f, n.gain));
}

void hat(Track& t, const Note& n) {
    // The decay follows the length of the note, so `x-` rings twice as long as `x`.
    t.add({.wave = Wave::Noise,
           .at = n.at,
           .decay = n.seconds * 0.6f,
           .gain = n.gain,
           .filter = Filter::HighPass,
           .cutoff = 7500});
}

void tom(Track& t, const Note& n) {
    t.add(thump(n.at, n.pitch, 0.4f, n.gain));
}

/// A note that sounds for most of its length and then takes `release` seconds to fade.
Voice held(const Note& n, Wave wave, Glide cutoff, float release) {
    // The fade starts at about 0.7 of the note, but `release` does not shrink with it, so a short
    // note can ring into the next.
    return {.wave = wave,
            .pitch = n.pitch,
            .at = n.at,
            .attack = 0.006f,
            .hold = n.seconds * 0.7f,
            .decay = release,
            .gain = n.gain,
            .filter = Filter::LowPass,
            .cutoff = cutoff,
            .resonance = 1.3f};
}

void subBass(Track& t, const Note& n) {
    t.add(held(n, Wave::Triangle, 420, 0.2f));
}
void sawBass(Track& t, const Note& n) {
    // The closing filter makes each note start bright and then dull, which keeps repeated notes
    // apart.
    t.add(held(n, Wave::Saw, {1700, 300, 0.13f}, 0.12f));
}
void pluck(Track& t, const Note& n) {
    t.add(held(n, Wave::Square, {4200, 500, 0.14f}, 0.25f));
}

void keys(Track& t, const Note& n) {
    // A ratio of 1 modulates the sine at its own pitch, so the overtones stay in tune, unlike
    // those of `clang` at 1.41. Only the sine, the default wave, uses the ratio.
    t.add({.pitch = n.pitch,
           .at = n.at,
           .decay = 0.5f + n.seconds * 2,
           .gain = n.gain,
           .tremolo = {4.5f, 0.2f},
           .bellRatio = 1});
}

void chorus(Track& t, Voice voice) {
    // Only the start of a glide survives, as both copies get a steady pitch. At 440 Hz they are
    // 438.2 and 441.8, which beat about 3.5 times a second.
    const float pitch = voice.pitch.from;
    for (float detune : {0.996f, 1.004f}) {
        voice.pitch = pitch * detune;
        t.add(voice);
    }
}

void pad(Track& t, const Note& n) {
    Voice voice = held(n, Wave::Saw, {500, 1500, n.seconds}, 1.1f);
    // Replaces the 6 ms attack while the hold stays at 0.7 of the note, so the pad begins to fade
    // at 0.95 and overlaps the next chord.
    voice.attack = n.seconds * 0.25f;
    chorus(t, voice);
}

void lead(Track& t, const Note& n) {
    Voice voice = held(n, Wave::Saw, {4200, 1900, 0.3f}, 0.3f);
    voice.vibrato = {5.5f, 0.005f};
    chorus(t, voice);
}

/// Goes between the tuned lines and the rhythm section, which stays dry.
void addSpace(Track& t, const Song& song) {
    // Three quarters of a beat is three sixteenths, so the repeats stay on the grid of the song.
    t.echo(song.beat() * 0.75f, 0.3f);
    t.reverb(1.6f, 0.4f);
}

constexpr std::string_view kWholeBar = "x---------------";
constexpr std::string_view kFourOnTheFloor = "x...";
constexpr std::string_view kBackbeat = "....x...";

constexpr Song kMenu{104, 50, "0526"};
void menu(Track& t) {
    // The lead's opening 4 becomes note 50 + 12 + 7 = 69, or 440 Hz. It counts from the key and
    // ignores the chords, while the digits of the pluck move with the chord of each bar.
    play(t, kMenu,
         {{pad, 0.09f, kWholeBar, "xxxx", 0, Triad},
          {pluck, 0.08f, "0.4.7.4. 2.4.7.4.", "xxxx", 0},
          {lead, 0.11f, "4-----2-4---7--- 7-----5-4---2--- 4-----2-4---6--- 6---5---3---1---", ".x.x", 1, FromKey},
          {keys, 0.2f, "7---..4-7-8-9--- 9-----7-5------- 6---..4-6-7-9--- 8-----6-3-------", "..x.", 1, FromKey}});
    addSpace(t, kMenu);
    play(t, kMenu,
         {{sawBass, 0.3f, "0--0--0-0--0--0-", "xxxx", -2},
          {kick, 0.7f, "x.....x...x....."},
          {snare, 0.3f, "....x.......x..o", ".xxx"},
          {hat, 0.1f, "x.o.x.oo"}});
}

constexpr Song kGameplay{96, 52, "00550036"};
void gameplay(Track& t) {
    play(t, kGameplay,
         {{pad, 0.08f, kWholeBar, "xxxx", 0, Triad},
          {pluck, 0.06f, "0..0..4. 0..0..2.", ".xxx", 0},
          {keys, 0.16f, "4-------....2-3- 4-----7-4------- 2-------....0-1- 2-----4-0-------", "..xx", 1, FromKey}});
    addSpace(t, kGameplay);
    // The tom's pattern is two bars long and empty until the end, so its falling notes 47, 43 and
    // 40 close every second bar of the quarters it plays in.
    play(t, kGameplay,
         {{sawBass, 0.22f, "x.ox.ox.", "xxxx", -2},
          {kick, 0.55f, "x.......x.o....."},
          {tom, 0.25f, "................ ..........4.2.0.", ".x.x", -1, FromKey},
          {hat, 0.07f, "o.x.o.xo", ".xxx"}});
}

constexpr Song kRace{150, 52, "0056"};
void race(Track& t) {
    // The pluck's 0247 climbs the chord of the bar; 7 is the note it started on, an octave up.
    play(t, kRace,
         {{lead, 0.07f, "x-.x-.x-..x-x-..", "xxxx", 0, Triad},
          {lead, 0.13f, "7-7-6-7-..4---6- 7-7-9-8-7-6-4--- 5-5-7-5-..2---4- 6-6-8-6-9-8-6---", ".x.x", 1, FromKey},
          {pluck, 0.1f, "0247", "..xx", 1}});
    addSpace(t, kRace);
    play(t, kRace,
         {{sawBass, 0.32f, "0.000.07", "xxxx", -2},
          {kick, 0.7f, "x.....x.x.x....."},
          {snare, 0.36f, "....x..o....x..."},
          {hat, 0.11f, "x.xo"}});
}

constexpr Song kClub{128, 53, "0535"};
void club(Track& t) {
    play(t, kClub,
         {{lead, 0.08f, "x..x..x...x..x..", ".xxx", 1, Triad},
          {pluck, 0.1f, "07407407 40740242", "x.xx", 0},
          {pad, 0.06f, kWholeBar, "..xx", 0, Seventh}});
    addSpace(t, kClub);
    // The bass rests on the beat, where the kick strikes, and sounds between the beats.
    play(t, kClub,
         {{sawBass, 0.38f, "..0-", "xxxx", -2},
          {kick, 0.9f, kFourOnTheFloor},
          {clap, 0.3f, kBackbeat},
          {hat, 0.13f, "o.x-"}});
}

constexpr Song kSynthwave{112, 57, "0563"};
void synthwave(Track& t) {
    // The snare belongs to this group, unlike in the other pieces, so it gets the echo and reverb
    // too.
    play(t, kSynthwave,
         {{pad, 0.09f, kWholeBar, "xxxx", 0, Triad},
          {pluck, 0.06f, "02474202", "x.xx", 0},
          {lead, 0.13f, "7-----6-4---2-4- 5-----4-2------- 6-----4-3---1-3- 3---2---0-------", ".x.x", 0, FromKey},
          {snare, 0.26f, kBackbeat}});
    addSpace(t, kSynthwave);
    play(t, kSynthwave, {{sawBass, 0.3f, "0.00", "xxxx", -2}, {kick, 0.7f, kFourOnTheFloor}, {hat, 0.09f, "ooxo"}});
}

// A swing of 0.25 delays every second sixteenth by a quarter of a step, about 43 ms at this tempo.
constexpr Song kHipHop{88, 48, "0034", 0.25f};
void hipHop(Track& t) {
    play(t, kHipHop,
         {{keys, 0.15f, "x-----..x-.x----", "xxxx", 1, Seventh},
          {pluck, 0.09f, "..4.6.7-..6.4... ..2.3.4-2.0..... ..5.7.9-..7.5... 4-..6-..4.3.1...", ".x.x", 2, FromKey}});
    addSpace(t, kHipHop);
    play(t, kHipHop,
         {{subBass, 0.5f, "0-----.0..0---4-", "xxxx", -1},
          {kick, 0.8f, "x......x..x..... x..o...x..x...o."},
          {snare, 0.36f, kBackbeat},
          {hat, 0.1f, "x.xox.x."}});
}

constexpr Song kFunk{116, 52, "00330043", 0.12f};
void funk(Track& t) {
    play(t, kFunk,
         {{pluck, 0.07f, "..x.o..x..xo..x.", "xxxx", 1, Seventh},
          {lead, 0.11f, "7.7.6.4.6-7..... ........4.3.2.0. 3.3.5.7.9-7..... ....7.6.4-3-2-3-", ".x.x", 1, FromKey},
          {keys, 0.2f, "4.6.7..9-.7.6... ..4.2.4-0.......", "..x.", 1}});
    // A short reverb without echo, since repeats would fall into the rests of these busy patterns.
    t.reverb(0.8f, 0.3f);
    play(t, kFunk,
         {{sawBass, 0.4f, "0-.7.0.0..4.6.7.", "xxxx", -2},
          {kick, 0.7f, "x..x..x...x....."},
          {snare, 0.32f, "....x..o.o..x..."},
          {hat, 0.1f, "xoxoxox-"}});
}

// Each length comes from the Song, so the loop closes on a bar line: 64 beats at 96 a minute make
// 40 seconds. Any other length would put a gap or an overlap at the seam.
constexpr SoundRecipe kRecipes[] = {
    {Sound::MenuMusic, "menu music", kMenu.seconds(), kNormal, menu, 1, true},
    {Sound::GameplayMusic, "gameplay music", kGameplay.seconds(), kSoft, gameplay, 1, true},
    {Sound::RaceMusic, "race music", kRace.seconds(), kNormal, race, 1, true},
    {Sound::ClubMusic, "club music", kClub.seconds(), kNormal + 2, club, 1, true},
    {Sound::RadioSynthwave, "synthwave radio", kSynthwave.seconds(), kNormal, synthwave, 1, true},
    {Sound::RadioHipHop, "hip-hop radio", kHipHop.seconds(), kNormal, hipHop, 1, true},
    {Sound::RadioFunk, "funk radio", kFunk.seconds(), kNormal, funk, 1, true},
};

}  // namespace

std::span<const SoundRecipe> musicRecipes() {
    return kRecipes;
}

}  // namespace umber::content
