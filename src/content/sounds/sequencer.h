#pragma once

#include <initializer_list>
#include <string_view>

#include "content/sounds/synth.h"

namespace umber::content {

struct Note {
    float at;  ///< Seconds.
    float seconds;
    float pitch;  ///< Hz.
    float gain;
};

using Instrument = void (*)(Track&, const Note&);

/// What the digits of a pattern count from, and whether each is one note or a chord.
enum class Voicing { FromKey, FromChord, Triad, Seventh };

/// One instrument's line. The pattern has a character for each sixteenth note and repeats: a digit is that step of
/// the scale, 'x' is step 0 and 'o' a soft one, '-' holds the note and '.' is a rest. Blanks are for the reader.
struct Line {
    Instrument instrument;
    float gain;
    std::string_view pattern;
    std::string_view sections = "xxxx";  ///< Which quarters of the song it plays in.
    int octave = 0;
    Voicing voicing = Voicing::FromChord;
};

/// Sixteen bars in a minor key.
struct Song {
    static constexpr int kBars = 16;

    float tempo;              ///< Beats per minute.
    int key;                  ///< The note number of step 0.
    std::string_view chords;  ///< The step of the scale that each bar's chord stands on; repeats.
    float swing = 0;          ///< How late every second sixteenth comes, as a fraction of one.

    constexpr float beat() const { return 60 / tempo; }
    constexpr float seconds() const { return kBars * 4 * beat(); }
};

void play(Track& track, const Song& song, std::initializer_list<Line> lines);

}  // namespace umber::content
