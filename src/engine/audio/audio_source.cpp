/*
 * Hands the requests of sources, listeners and the free audio functions to the current
 * AudioSystem, which holds the list of playing sounds. A source keeps just its clip and settings,
 * and asks that list whether it is playing. An AudioSystem must therefore be alive before these
 * are called.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"

namespace umber {

void AudioSource::setClip(AudioClipPtr clip) {
    AudioSystem::current().stop(*this, false);
    clip_ = std::move(clip);
}

void AudioSource::play() {
    if (!isRunning()) return;
    // Drops the earlier run of the source's own clip, so play restarts it instead of layering a
    // second copy; one-shots carry on.
    AudioSystem::current().stop(*this, false);
    AudioSystem::current().start({.clip = clip_, .source = this, .oneShot = false});
}

void AudioSource::playOneShot(AudioClipPtr clip, float volumeScale) {
    if (isRunning()) AudioSystem::current().start({.clip = std::move(clip), .source = this, .volume = volumeScale});
}

void AudioSource::stop() {
    AudioSystem::current().stop(*this, true);
}

bool AudioSource::isPlaying() const {
    return AudioSystem::current().isPlaying(*this);
}

void AudioSource::onEnable() {
    // Starts making the samples early, so that a later play is less likely to wait for them.
    AudioSystem::current().prepare(clip_);
    if (playsOnEnable) play();
}

void AudioListener::onEnable() {
    AudioSystem::current().listeners.emplace_back(this);
}

void AudioListener::onDisable() {
    std::erase(AudioSystem::current().listeners, this);
}

namespace audio {

void play(AudioClipPtr clip, float volume) {
    AudioSystem::current().start({.clip = std::move(clip), .volume = volume});
}

void playAt(AudioClipPtr clip, Vec3 position, float volume, Earshot earshot) {
    // With no source to refresh them, the place and earshot given here hold until the sound ends.
    AudioSystem::current().start({.clip = std::move(clip), .volume = volume, .place = position, .earshot = earshot});
}

void setMasterVolume(float volume) {
    AudioSystem::current().masterVolume = volume;
}

float masterVolume() {
    return AudioSystem::current().masterVolume;
}

void setListenerPaused(bool paused) {
    AudioSystem::current().paused = paused;
}

bool isListenerPaused() {
    return AudioSystem::current().paused;
}

}  // namespace audio
}  // namespace umber
