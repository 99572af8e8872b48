#pragma once

#include <array>
#include <vector>

#include "engine/math/random.h"

namespace umber::content {

enum class Wave { Sine, Triangle, Saw, Square, Noise };
enum class Filter { None, LowPass, BandPass, HighPass };

/// A frequency in Hz that starts at `from` and has covered 95 % of its way to `to` after `seconds`.
struct Glide {
    float from, to, seconds;

    constexpr Glide(float steady = 440) : from(steady), to(steady), seconds(1) {}
    constexpr Glide(float from, float to, float seconds) : from(from), to(to), seconds(seconds) {}
};

struct Wobble {
    float rate = 0;   ///< Hz.
    float depth = 0;  ///< Fraction of the value.
};

/// The three resonances of a throat, in Hz.
using Vowel = std::array<float, 3>;
inline constexpr Vowel kVowelAh{730, 1090, 2440};
inline constexpr Vowel kVowelEh{530, 1840, 2480};
inline constexpr Vowel kVowelOh{480, 820, 2400};
inline constexpr Vowel kVowelUh{620, 1190, 2390};
inline constexpr Vowel kVowelHighAh{930, 1420, 2950};

/// One layer of a sound: an oscillator through a filter and an envelope. Times are in seconds.
struct Voice {
    Wave wave = Wave::Sine;
    Glide pitch;
    float at = 0;
    float attack = 0.002f;
    float hold = 0;
    float decay = 0.2f;  ///< Until it is inaudible.
    float gain = 1;
    Filter filter = Filter::None;
    Glide cutoff;
    float resonance = 0.7f;  ///< The filter's Q.
    Wobble vibrato;
    Wobble tremolo;
    float bellRatio = 0;  ///< Frequency modulation at this multiple of the pitch, fading with the envelope.
    Vowel vowel{};        ///< Turns the oscillator into a throat.
};

/// A stretch of sound being put together. On a loop, whatever runs past the end comes in at the start.
class Track {
public:
    Track(float seconds, bool loops, std::uint64_t seed);

    float seconds() const;
    Random& random() { return random_; }
    /// `value` give or take the fraction `spread`, so that no two takes are the same.
    float vary(float value, float spread = 0.1f) { return value * random_.range(1 - spread, 1 + spread); }

    void add(const Voice& voice);
    /// Holds the voice through a whole loop, retuned slightly so that its end meets its start.
    void sustain(Voice voice);

    /// Saturates what is there so far; 1 is gentle and 5 is harsh.
    void overdrive(float amount);
    void echo(float delaySeconds, float feedback);
    void reverb(float decaySeconds, float wet);

    /// The samples, with the loudest tenth of a second at `decibels` and the peaks rounded off below full scale.
    std::vector<float> master(float decibels) &&;

private:
    template <class Effect>
    void process(Effect effect);

    std::vector<float> samples_;
    bool loops_;
    Random random_;
};

/// The level of the loudest tenth of a second, in decibels below full scale.
float loudness(const std::vector<float>& samples);

/// 69 is the A at 440 Hz, and 60 is middle C.
float noteFrequency(int note);

}  // namespace umber::content
