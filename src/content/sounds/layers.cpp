/*
 * Builds the small layers that recipes combine into sounds. Most of the functions only return a
 * Voice, which the caller may still change before adding it to a Track; the last two add their
 * voices themselves. The gain of filtered noise is doubled to offset part of what the filter
 * removes.
 */
#include "content/sounds/recipes.h"

namespace umber::content::layers {

Voice thump(float at, float pitch, float decay, float gain) {
    return {.pitch = {pitch * 2.6f, pitch, decay * 0.25f}, .at = at, .decay = decay, .gain = gain};
}

Voice hiss(float at, Glide centre, float decay, float gain) {
    return {.wave = Wave::Noise,
            .at = at,
            .decay = decay,
            .gain = gain * 2,
            .filter = Filter::BandPass,
            .cutoff = centre,
            .resonance = 1.1f};
}

Voice rumble(float at, Glide cutoff, float decay, float gain) {
    return {
        .wave = Wave::Noise, .at = at, .decay = decay, .gain = gain * 2, .filter = Filter::LowPass, .cutoff = cutoff};
}

Voice whoosh(float at, Glide centre, float seconds, float gain) {
    // The two parts share out `seconds`: 0.3 gives a rise of 0.09 and a fall of 0.21.
    Voice voice = hiss(at, centre, seconds * 0.7f, gain);
    voice.attack = seconds * 0.3f;
    return voice;
}

Voice clang(float at, float pitch, float decay, float gain) {
    return {.pitch = pitch, .at = at, .attack = 0.001f, .decay = decay, .gain = gain, .bellRatio = 1.41f};
}

void clack(Track& track, float at, float pitch, float gain) {
    track.add(hiss(at, pitch * 2, 0.04f, gain));
    track.add(clang(at, pitch, 0.07f, gain * 0.4f));
    track.add(thump(at, pitch * 0.16f, 0.06f, gain * 0.5f));
}

void debris(Track& track, int count, float seconds, float pitch, float gain) {
    for (int i = 0; i < count; ++i) {
        // Squaring bunches the pieces near the start: 0.5 lands a quarter of the way through, at
        // 0.6 of the gain.
        const float late = track.random().value();
        track.add(clang(late * late * seconds, track.vary(pitch, 0.5f), 0.12f, gain * (1 - 0.8f * late)));
    }
}

}  // namespace umber::content::layers
