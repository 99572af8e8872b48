/*
 * Keeps a list of playbacks and moves their clocks on in update, heard or not, except for loops
 * while paused. For each one, advance asks settingsOf for the gain, pitch and direction of the
 * moment, then lets sound take or adjust a channel or silence give it up. A sound that loses its
 * channel keeps its time, so it can later rejoin where it would have been. Playbacks go through
 * silence before they are erased, which returns their channels to the output.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_clip.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"

namespace umber {
namespace {

constexpr float kInaudible = 0.003f;
/// Seconds. A sound that gets its channel sooner than this starts from the top, so that its attack is not lost.
constexpr float kLateStart = 0.15f;

AudioSystem* currentSystem = nullptr;

// Full volume up to near, then falling as near / distance, with a fade to zero over the outer half
// of the range. With near 6 and far 90, a sound at 12 m has gain 0.5, the fade begins at 45 m, and
// nothing is left at 90 m.
float attenuation(float distance, Earshot earshot) {
    return earshot.near / std::max(distance, earshot.near) *
           (1 - smoothStep(earshot.far * 0.5f, earshot.far, distance));
}

}  // namespace

AudioSystem::AudioSystem(AudioDevice device) : output_(AudioOutput::open(device)) {
    if (device != AudioDevice::None && !output_) log::debug("no sound device: running silent");
    playbacks_.reserve(128);
    currentSystem = this;
}

AudioSystem::~AudioSystem() {
    currentSystem = nullptr;
}

// Dereferences without a check, so it may be called only between the system's construction and its
// destruction.
AudioSystem& AudioSystem::current() {
    return *currentSystem;
}

void AudioSystem::prepare(const AudioClipPtr& clip) const {
    if (output_ && clip) clip->prepare();
}

void AudioSystem::start(Playback playback) {
    prepare(playback.clip);
    // An empty clip is dropped here, which lets the other methods use playback.clip without a
    // check.
    if (playback.clip) playbacks_.push_back(std::move(playback));
}

void AudioSystem::stop(const AudioSource& source, bool oneShotsToo) {
    std::erase_if(playbacks_, [&](Playback& playback) {
        const bool stops = playback.source == &source && (oneShotsToo || !playback.oneShot);
        if (stops) silence(playback);
        return stops;
    });
}

bool AudioSystem::isPlaying(const AudioSource& source) const {
    return std::ranges::any_of(playbacks_, [&](const Playback& playback) { return playback.source == &source; });
}

void AudioSystem::update(float realSeconds) {
    std::erase_if(playbacks_, [&](Playback& playback) { return !advance(playback, realSeconds); });
}

bool AudioSystem::advance(Playback& playback, float realSeconds) {
    const AudioOutput::Settings settings = settingsOf(playback);
    if (settings.loops) playback.elapsed = wrap(playback.elapsed, playback.clip->length());
    if (playback.elapsed >= playback.clip->length()) {
        silence(playback);
        return false;
    }
    settings.gain > kInaudible ? sound(playback, settings) : silence(playback);
    // The clock runs at the pitch: 0.1 s at pitch 2 moves 0.2 s through the clip.
    if (!(paused && settings.loops)) playback.elapsed += realSeconds * settings.pitch;
    return true;
}

Ref<Component> AudioSystem::ears() const {
    return listeners.empty() ? Ref<Component>(Camera::main()) : listeners.back();
}

// Also refreshes the playback's place and earshot from its source, so that a spatial sound follows
// its object. A paused listener gives gain 0, which makes advance release the channel.
AudioOutput::Settings AudioSystem::settingsOf(Playback& playback) const {
    AudioOutput::Settings settings{.gain = paused ? 0 : playback.volume * clamp01(masterVolume)};
    if (const AudioSource* source = playback.source.get()) {
        settings.gain *= source->muted ? 0 : clamp01(source->volume);
        settings.pitch = std::max(source->pitch, 0.f);
        settings.loops = source->loops && !playback.oneShot;
        playback.place = source->spatial ? std::optional(source->position()) : std::nullopt;
        playback.earshot = source->earshot;
    }
    // Engines and fires fall quiet while the world stands still.
    if (settings.pitch < 0.05f || (playback.place && settings.loops && time::delta() == 0)) settings.gain = 0;
    // A sound without a place, or with nobody to hear it, skips this and keeps its full gain and a
    // default direction.
    if (const Ref<Component> listener = playback.place ? ears() : nullptr) {
        const Object& head = listener->object();
        const Vec3 offset = *playback.place - head.position();
        settings.gain *= attenuation(length(offset), playback.earshot);
        settings.direction = head.toLocalDirection(offset);
    }
    return settings;
}

void AudioSystem::sound(Playback& playback, const AudioOutput::Settings& settings) {
    // A channel can only have come from output_, so output_ needs no check on this line.
    if (playback.channel) return output_->adjust(*playback.channel, settings);
    if (!output_ || !playback.clip->prepare()) return;
    // When every channel is busy this stays empty and the next update tries again. A sound 0.1 s
    // in starts from 0, one 0.5 s in starts from 0.5.
    playback.channel = output_->start(playback.clip, playback.elapsed < kLateStart ? 0 : playback.elapsed, settings);
}

void AudioSystem::silence(Playback& playback) {
    if (playback.channel) output_->stop(*playback.channel);
    playback.channel.reset();
}

}  // namespace umber
