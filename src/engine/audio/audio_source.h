#pragma once

#include "engine/audio/audio_clip_ptr.h"
#include "engine/scene/component.h"

namespace umber {

/// How far a sound in the world carries.
struct Earshot {
    float near = 6;  ///< Metres within which it is at full volume.
    float far = 90;  ///< Metres beyond which it is not heard.
};

/// Plays its clip, and any number of one-shots over it. Everything stops when it is disabled or hidden, and nothing
/// starts until it runs again. Sounds take their real time, whatever the time scale and with or without a device.
class AudioSource : public Component {
public:
    float volume = 1;
    float pitch = 1;  ///< Also the speed.
    bool loops = false;
    bool muted = false;
    bool playsOnEnable = false;
    bool spatial = false;  ///< Heard from the object's place rather than in the player's head.
    Earshot earshot;

    explicit AudioSource(AudioClipPtr clip = nullptr) : Component(priority::kEngine), clip_(std::move(clip)) {}

    const AudioClipPtr& clip() const { return clip_; }
    /// Stops the clip that was playing.
    void setClip(AudioClipPtr clip);

    /// From the beginning.
    void play();
    /// Does nothing for an empty clip.
    void playOneShot(AudioClipPtr clip, float volumeScale = 1);
    /// Ends the one-shots too.
    void stop();
    /// Counts one-shots.
    bool isPlaying() const;

private:
    void onEnable() override;
    void onDisable() override { stop(); }

    AudioClipPtr clip_;
};

/// The ears. Of several, the one enabled last hears; with none, the main camera does.
class AudioListener : public Component {
public:
    AudioListener() : Component(priority::kEngine) {}

private:
    void onEnable() override;
    void onDisable() override;
};

namespace audio {

/// One-shots that need no source and outlive their scene.
void play(AudioClipPtr clip, float volume = 1);
void playAt(AudioClipPtr clip, Vec3 position, float volume = 1, Earshot earshot = {});

/// While the listener is paused nothing is heard. Loops wait where they are; other sounds run out unheard, so that
/// they do not all go off together afterwards.
void setListenerPaused(bool paused);
bool isListenerPaused();
/// The volume of everything heard, 0..1.
void setMasterVolume(float volume);
float masterVolume();

}  // namespace audio
}  // namespace umber
