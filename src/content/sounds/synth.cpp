/*
 * Renders voices into samples and processes their sum. `add` and `sustain` each create a Player,
 * which runs an oscillator through the optional throat and filter, and mix its output into the
 * Track's buffer. Effects change what the buffer holds at that moment, so voices added later
 * escape them. `master` comes last, as it sets the level and gives the buffer away. On a loop,
 * notes wrap round and effects with a memory run twice, so that the end leads into the start.
 */
#include "content/sounds/synth.h"

#include "engine/audio/audio_clip.h"

namespace umber::content {
namespace {

constexpr float kRate = AudioClip::kSampleRate;
constexpr float kSilence = 0.002f;  ///< Where a decay ends.

size_t sampleCount(float seconds) {
    return size_t(std::lround(seconds * kRate));
}
float sine(double cycles) {
    // Whole cycles are dropped while still in double, so the phase stays accurate after many of
    // them.
    return std::sin(2 * kPi * float(cycles - std::floor(cycles)));
}

/// A state-variable filter, which stays stable while its cutoff moves.
class Resonator {
public:
    void tune(float cutoff, float resonance) {
        // The limit keeps the tangent finite, as it grows without bound towards half the sample
        // rate.
        gain_ = std::tan(kPi * std::min(cutoff / kRate, 0.45f));
        damping_ = 1 / resonance;
        scale_ = 1 / (1 + gain_ * (gain_ + damping_));
    }

    float run(float input, Filter kind) {
        const float band = (band_ + gain_ * (input - low_)) * scale_;
        const float low = low_ + gain_ * band;
        // This state carries over between samples, so each signal needs a Resonator of its own.
        band_ = 2 * band - band_;
        low_ = 2 * low - low_;
        if (kind == Filter::LowPass) return low;
        // Scaling the band by the damping keeps its peak at the level of the input, whatever the
        // resonance.
        return kind == Filter::BandPass ? band * damping_ : input - damping_ * band - low;
    }

private:
    float gain_ = 0, damping_ = 1, scale_ = 1, band_ = 0, low_ = 0;
};

/// A sawtooth with its jump rounded over two samples, which keeps high notes from aliasing.
float saw(float phase, float step) {
    // `step` is the phase covered in one sample and must be above zero. One sample on each side of
    // the jump is bent towards 0: with a step of 0.01, phase 0.005 gives -0.74 instead of -0.99.
    const float after = phase / step - 1, before = (phase - 1) / step + 1;
    return 2 * phase - 1 + (after < 0 ? after * after : before > 0 ? -before * before : 0);
}

float valueAt(const Glide& glide, float seconds) {
    // exp(-3) is about 0.05, so 5 % of the way is left after `glide.seconds`.
    return glide.to + (glide.from - glide.to) * std::exp(-3 * seconds / glide.seconds);
}

/// Plays one Voice, a sample at a time.
class Player {
public:
    // Keeps a reference to the voice, which must outlive the Player.
    Player(const Voice& voice, Random noise) : voice_(voice), noise_(noise) {
        for (size_t i = 0; i < throat_.size(); ++i) throat_[i].tune(voice.vowel[i], 6);
    }

    void restartNoise(Random noise) { noise_ = noise; }

    float next(float envelope) {
        // The costly curves are worked out once in 8 samples. The first sample has to be one of
        // them, since step and level start at zero.
        if (played_++ % kControlInterval == 0) followControls();
        phase_ += step_;
        float value = oscillator(envelope);
        if (voice_.vowel[0] > 0) value = spoken(value);
        if (voice_.filter != Filter::None) value = filter_.run(value, voice_.filter);
        return value * envelope * level_;
    }

private:
    static constexpr int kControlInterval = 8;  ///< Samples.

    void followControls() {
        const float now = played_ / kRate;
        step_ = valueAt(voice_.pitch, now) * (1 + voice_.vibrato.depth * sine(voice_.vibrato.rate * now)) / kRate;
        // Tremolo only takes away: a depth of 0.2 moves the level between 0.8 of the gain and all
        // of it.
        level_ = voice_.gain * (1 - voice_.tremolo.depth * (0.5f + 0.5f * sine(voice_.tremolo.rate * now)));
        if (voice_.filter != Filter::None) filter_.tune(valueAt(voice_.cutoff, now), voice_.resonance);
    }

    float oscillator(float envelope) {
        const float phase = float(phase_ - std::floor(phase_));
        switch (voice_.wave) {
            case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
            case Wave::Saw: return saw(phase, step_);
            // Two saws half a cycle apart differ by a steady -1 and then +1, with both jumps
            // rounded.
            case Wave::Square: return saw(phase, step_) - saw(phase < 0.5f ? phase + 0.5f : phase - 0.5f, step_);
            case Wave::Noise: return noise_.range(-1, 1);
            case Wave::Sine: break;
        }
        // The modulator needs the unwrapped phase, because at a ratio such as 1.41 a wrapped one
        // would jump in every cycle.
        return sine(voice_.bellRatio > 0 ? phase + 0.3f * envelope * sine(phase_ * voice_.bellRatio) : phase);
    }

    float spoken(float source) {
        return 3 * throat_[0].run(source, Filter::BandPass) + 2 * throat_[1].run(source, Filter::BandPass) +
               throat_[2].run(source, Filter::BandPass);
    }

    const Voice& voice_;
    Random noise_;
    Resonator filter_;
    std::array<Resonator, 3> throat_;
    double phase_ = 0;
    float step_ = 0, level_ = 0;
    int played_ = 0;
};

class DelayLine {
public:
    // Must come to at least one sample, as the length of the line is used as a divisor.
    explicit DelayLine(float seconds) : line_(sampleCount(seconds)) {}

    /// What went in one delay ago, with the highs dulled as a wall dulls them.
    float run(float input, float feedback) {
        dulled_ += (line_[at_] - dulled_) * 0.55f;
        line_[at_] = input + dulled_ * feedback;
        at_ = (at_ + 1) % line_.size();
        return dulled_;
    }

private:
    std::vector<float> line_;
    size_t at_ = 0;
    float dulled_ = 0;
};

/// Leaves quiet samples alone and bends loud ones towards a ceiling.
float limited(float value) {
    // The curve leaves the knee at slope 1 and cannot pass 0.55 + 0.38 = 0.93; an input of 1 comes
    // out at about 0.865.
    constexpr float kKnee = 0.55f, kHeadroom = 0.38f;
    const float excess = std::abs(value) - kKnee;
    return excess <= 0 ? value : std::copysign(kKnee + kHeadroom * std::tanh(excess / kHeadroom), value);
}

}  // namespace

Track::Track(float seconds, bool loops, std::uint64_t seed)
    : samples_(sampleCount(seconds)), loops_(loops), random_(seed) {}

float Track::seconds() const {
    return samples_.size() / kRate;
}

void Track::add(const Voice& voice) {
    // At least one sample of attack, because the envelope divides by it.
    const size_t start = sampleCount(voice.at), attack = std::max<size_t>(sampleCount(voice.attack), 1);
    const size_t decayStart = attack + sampleCount(voice.hold), end = decayStart + sampleCount(voice.decay);
    // The factor per sample that takes the envelope from 1 to `kSilence` in `decay` seconds.
    const float fall = std::pow(kSilence, 1 / (voice.decay * kRate));
    // Every voice draws a seed, noisy or not, so adding one changes the random numbers of all that
    // follow.
    Player player(voice, Random(random_.next()));
    float envelope = 0;
    for (size_t i = 0; i < end && (loops_ || start + i < samples_.size()); ++i) {
        envelope = i < decayStart ? std::min(float(i + 1) / attack, 1.f) : envelope * fall;
        samples_[(start + i) % samples_.size()] += player.next(envelope);
    }
}

void Track::sustain(Voice voice) {
    // Over 2 seconds, 17.3 Hz becomes 35 whole cycles, or 17.5 Hz. A rate that makes less than
    // half a cycle becomes 0.
    const auto wholeCycles = [this](float rate) { return std::round(rate * seconds()) / seconds(); };
    voice.pitch = wholeCycles(voice.pitch.from);
    voice.vibrato.rate = wholeCycles(voice.vibrato.rate);
    voice.tremolo.rate = wholeCycles(voice.tremolo.rate);

    // A first, unheard time round leaves the filters as they will be at the end of the second.
    const Random noise(random_.next());
    Player player(voice, noise);
    for (size_t i = 0; i < samples_.size(); ++i) player.next(1);
    // With the same noise again, the filters hear what they heard the first time, so the end of
    // this pass runs smoothly into its start.
    player.restartNoise(noise);
    for (float& sample : samples_) sample += player.next(1);
}

template <class Effect>
void Track::process(Effect effect) {
    if (loops_) {
        // Only fills the effect's memory, so that echoes from the end of the loop ring over its
        // start.
        for (float sample : samples_) effect(sample);
    }
    for (float& sample : samples_) sample = effect(sample);
}

void Track::overdrive(float amount) {
    for (float& sample : samples_) sample = std::tanh(sample * amount);
}

void Track::echo(float delaySeconds, float feedback) {
    DelayLine line(delaySeconds);
    process([&](float sample) { return sample + feedback * line.run(sample, feedback); });
}

void Track::reverb(float decaySeconds, float wet) {
    constexpr float kWallDelays[] = {0.0233f, 0.0297f, 0.0371f, 0.0437f, 0.0531f, 0.0679f};
    std::vector<std::pair<DelayLine, float>> walls;
    // Sound passes a wall decaySeconds / delay times before it reaches `kSilence`. For 1.6 seconds
    // the shortest delay gets 0.91 and the longest 0.77, so all of them die away together.
    for (float delay : kWallDelays) walls.emplace_back(DelayLine(delay), std::pow(kSilence, delay / decaySeconds));
    process([&](float sample) {
        float room = 0;
        // Subtracting the sum so far alternates the signs of the walls, so they do not simply pile
        // up.
        for (auto& [line, feedback] : walls) room = line.run(sample, feedback) - room;
        return sample + room * wet * 0.4f;
    });
}

std::vector<float> Track::master(float decibels) && {
    Resonator rumble;
    rumble.tune(28, 0.7f);
    process([&](float sample) { return rumble.run(sample, Filter::HighPass); });
    if (!loops_) {
        // Voices cut off by the end would click without this fade, which reaches zero on the last
        // sample. A loop goes without, as it would dip at the seam.
        const size_t fade = samples_.size() / 8;
        for (size_t i = 0; i < fade; ++i) samples_[samples_.size() - 1 - i] *= float(i) / fade;
    }
    // Limiting takes some level away from sharp sounds; the second round gives most of it back.
    for (int round = 0; round < 2; ++round) {
        const float gain = std::pow(10.f, (decibels - loudness(samples_)) / 20);
        for (float& sample : samples_) sample = limited(sample * gain);
    }
    return std::move(samples_);
}

float loudness(const std::vector<float>& samples) {
    const size_t window = std::min(sampleCount(0.1f), samples.size());
    // The floor keeps the logarithm finite for silence.
    double energy = 0, most = 1e-12;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // Keeps a running sum over the window. Before the window is full the sum covers fewer
        // samples, which can only make it lower.
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return float(10 * std::log10(most / window));
}

float noteFrequency(int note) {
    return 440 * std::exp2((note - 69) / 12.f);
}

}  // namespace umber::content
