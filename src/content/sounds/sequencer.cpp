/*
 * Turns the text patterns of a Song into calls to instruments. `play` takes one line at a time
 * through the 256 steps, skips rests and silent sections, and measures how long each note is held;
 * `strike` then works out its time, pitch and gain. Notes draw on the Track's random numbers, so
 * the order of the lines affects the exact result.
 */
#include "content/sounds/sequencer.h"

#include <string>

namespace umber::content {
namespace {

constexpr int kStepsPerBar = 16;
constexpr int kSteps = Song::kBars * kStepsPerBar;
constexpr int kMinorScale[] = {0, 2, 3, 5, 7, 8, 10};

void strike(Track& track, const Song& song, const Line& line, int step, int held, char mark) {
    const float sixteenth = song.beat() / 4;
    int degree = mark >= '0' && mark <= '9' ? mark - '0' : 0;
    // A 4 over chord 5 gives degree 9, the third note of the scale one octave up.
    if (line.voicing != Voicing::FromKey) degree += song.chords[step / kStepsPerBar % song.chords.size()] - '0';

    const int notes = line.voicing == Voicing::Seventh ? 4 : line.voicing == Voicing::Triad ? 3 : 1;
    for (int i = 0; i < notes; ++i, degree += 2) {
        // Chords are folded into one octave, so that they do not leap about.
        const int octave = line.octave + (notes > 1 ? 0 : degree / 7);
        line.instrument(track, {.at = (step + step % 2 * song.swing) * sixteenth,
                                .seconds = held * sixteenth,
                                .pitch = noteFrequency(song.key + 12 * octave + kMinorScale[degree % 7]),
                                .gain = track.vary(line.gain) * (mark == 'o' ? 0.4f : 1)});
    }
}

}  // namespace

void play(Track& track, const Song& song, std::initializer_list<Line> lines) {
    for (const Line& line : lines) {
        std::string pattern(line.pattern);
        std::erase(pattern, ' ');
        const auto markAt = [&](int step) { return pattern[step % pattern.size()]; };
        for (int step = 0; step < kSteps; ++step) {
            const char mark = markAt(step);
            if (mark == '.' || mark == '-' || line.sections[step * line.sections.size() / kSteps] == '.') continue;
            // A hold may run on into the repeat of the pattern; it ends at the latest when it
            // comes back to this mark.
            int held = 1;
            while (markAt(step + held) == '-') ++held;
            strike(track, song, line, step, held, mark);
        }
    }
}

}  // namespace umber::content
