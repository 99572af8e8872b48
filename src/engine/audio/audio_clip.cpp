/*
 * Makes a clip's samples on first demand through one shared future, which prepare polls without
 * blocking and samples waits on.
 */
#include "engine/audio/audio_clip.h"

namespace umber {

AudioClip::AudioClip(std::string name, float seconds, Generator generator)
    : name_(std::move(name)), length_(seconds), generator_(std::move(generator)) {}

bool AudioClip::prepare() const {
    // A valid future means that the generator has already been launched.
    if (!samples_.valid()) samples_ = std::async(std::launch::async, generator_);
    return samples_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const AudioClip::Samples& AudioClip::samples() const {
    prepare();
    return samples_.get();
}

}  // namespace umber
