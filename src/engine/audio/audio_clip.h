#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip_ptr.h"

namespace umber {

/// A mono sound whose length is known from the start. Its samples are made only when something has to be heard.
class AudioClip {
public:
    static constexpr int kSampleRate = 32000;
    using Samples = std::vector<float>;
    /// Runs at most once, on a thread of its own.
    using Generator = std::function<Samples()>;

    AudioClip(std::string name, float seconds, Generator generator);

    const std::string& name() const { return name_; }
    float length() const { return length_; }  ///< Seconds.

    /// Starts making the samples in the background, and says whether they are there.
    bool prepare() const;
    /// Waits for them if need be.
    const Samples& samples() const;

private:
    std::string name_;
    float length_;
    Generator generator_;
    mutable std::shared_future<Samples> samples_;
};

}  // namespace umber
