#pragma once

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"

namespace umber {

/// Keeps the time of every sound that is playing, and gives a channel of the device to those that can be heard.
class AudioSystem {
public:
    struct Playback {
        AudioClipPtr clip;
        Ref<AudioSource> source;  ///< Empty for a sound that stands alone.
        bool oneShot = true;
        float volume = 1;
        std::optional<Vec3> place;
        Earshot earshot;
        float elapsed = 0;  ///< Seconds into the clip.
        std::optional<AudioOutput::Channel> channel;
    };

    /// Runs silent if the device cannot be opened.
    explicit AudioSystem(AudioDevice device);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;

    static AudioSystem& current();
    /// Null when running silent.
    AudioOutput* output() const { return output_.get(); }
    void update(float realSeconds);

    /// Has the clip made ahead of its use, if anybody will hear it.
    void prepare(const AudioClipPtr& clip) const;
    void start(Playback playback);
    void stop(const AudioSource& source, bool oneShotsToo);
    bool isPlaying(const AudioSource& source) const;

    std::vector<Ref<AudioListener>> listeners;
    bool paused = false;
    float masterVolume = 1;  ///< Scales every sound, 0..1.

private:
    Ref<Component> ears() const;
    AudioOutput::Settings settingsOf(Playback& playback) const;
    void sound(Playback& playback, const AudioOutput::Settings& settings);
    void silence(Playback& playback);
    /// False when it has ended.
    bool advance(Playback& playback, float realSeconds);

    std::unique_ptr<AudioOutput> output_;
    std::vector<Playback> playbacks_;
};

}  // namespace umber
