#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip_ptr.h"
#include "engine/audio/audio_device.h"
#include "engine/math/math.h"

namespace umber {

/// A fixed number of channels on a sound device.
class AudioOutput {
public:
    using Channel = unsigned;

    struct Settings {
        float gain = 1;
        float pitch = 1;
        bool loops = false;
        Vec3 direction;  ///< In the listener's space; zero is inside the head.
    };

    /// Null if there is no such device.
    static std::unique_ptr<AudioOutput> open(AudioDevice device);
    virtual ~AudioOutput() = default;

    /// Nothing if every channel is busy. The clip must be prepared.
    virtual std::optional<Channel> start(const AudioClipPtr& clip, float offsetSeconds, const Settings& settings) = 0;
    virtual void adjust(Channel channel, const Settings& settings) = 0;
    virtual void stop(Channel channel) = 0;
    /// The next samples of a loopback device, left in x and right in y.
    virtual std::vector<Vec2> capture(float seconds) = 0;
};

}  // namespace umber
