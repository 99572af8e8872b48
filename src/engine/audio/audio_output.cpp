/*
 * Plays sounds through OpenAL, on the default device or on a loopback device that mixes into
 * memory. open makes the device and the context, and the output then owns both, along with a fixed
 * pool of sources whose ids serve as channels. start takes an idle source and gives it a buffer
 * that is uploaded once per clip. The source stays taken, even after its sound has run out, until
 * stop hands it back.
 */
#define AL_ALEXT_PROTOTYPES
#include "engine/audio/audio_output.h"

#include <array>
#include <map>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/audio_clip.h"

namespace umber {
namespace {

constexpr int kChannels = 64;
constexpr int kLoopbackRate = 44100;
constexpr ALCint kLoopbackFormat[] = {
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};

/// Shuts the error stream while it lives. A machine without sound is no fault, but each driver that is tried on one
/// prints its own complaints, and they have no switch in common.
class QuietErrors {
public:
    QuietErrors() {
        const int nowhere = ::open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietErrors(const QuietErrors&) = delete;
    ~QuietErrors() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    // A member initialiser runs before the constructor's body, so this duplicates the original
    // stream before dup2 replaces it.
    int saved_ = dup(STDERR_FILENO);
};

class OpenAlOutput final : public AudioOutput {
public:
    OpenAlOutput(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        alcMakeContextCurrent(context_);
        // Settings.gain already carries the falloff with distance, so OpenAL must not add its own
        // from the position.
        alDistanceModel(AL_NONE);
        alGenSources(kChannels, channels_.data());
        // OpenAL caps a source's gain at 1 by default; this lets a volume above one through, up to
        // 2.
        for (ALuint channel : channels_) alSourcef(channel, AL_MAX_GAIN, 2);
        idle_.assign(channels_.begin(), channels_.end());
    }

    ~OpenAlOutput() override {
        // Sources go before buffers, because OpenAL refuses to delete a buffer that is still
        // attached to a source. The context must still be current for both.
        alDeleteSources(kChannels, channels_.data());
        for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    std::optional<Channel> start(const AudioClipPtr& clip, float offsetSeconds, const Settings& settings) override {
        if (idle_.empty()) return std::nullopt;
        const Channel channel = idle_.back();
        idle_.pop_back();
        alSourcei(channel, AL_BUFFER, ALint(bufferOf(clip)));
        alSourcef(channel, AL_SEC_OFFSET, offsetSeconds);
        adjust(channel, settings);
        alSourcePlay(channel);
        return channel;
    }

    void adjust(Channel channel, const Settings& settings) override {
        alSourcef(channel, AL_GAIN, settings.gain);
        alSourcef(channel, AL_PITCH, settings.pitch);
        alSourcei(channel, AL_LOOPING, settings.loops);
        // OpenAL's space is right-handed: forward is -Z.
        alSource3f(channel, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
    }

    // Call it once for each channel that start returned: a second call would put the same id in
    // idle_ twice, and two sounds would then share one source.
    void stop(Channel channel) override {
        alSourceStop(channel);
        idle_.push_back(channel);
    }

    std::vector<Vec2> capture(float seconds) override {
        // One Vec2 is one stereo frame, and the renderer counts in frames: half a second gives
        // 22050 of them.
        std::vector<Vec2> samples(size_t(seconds * kLoopbackRate));
        alcRenderSamplesSOFT(device_, samples.data(), ALCsizei(samples.size()));
        return samples;
    }

private:
    ALuint bufferOf(const AudioClipPtr& clip) {
        // A clip seen for the first time gets an entry of 0, which OpenAL never hands out as a
        // buffer's name, so 0 means not yet uploaded. The key shares ownership, so the clip lives
        // as long as this output.
        ALuint& buffer = buffers_[clip];
        if (buffer == 0) {
            // Blocks until the generator is done, which is why start wants a prepared clip.
            const AudioClip::Samples& samples = clip->samples();
            alGenBuffers(1, &buffer);
            alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), ALsizei(samples.size() * sizeof(float)),
                         AudioClip::kSampleRate);
        }
        return buffer;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::array<ALuint, kChannels> channels_{};
    std::vector<Channel> idle_;
    std::map<AudioClipPtr, ALuint> buffers_;
};

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::open(AudioDevice kind) {
    if (kind == AudioDevice::None) return nullptr;
    // Lives until the function returns, so it covers the making of the context as well as the
    // opening of the device.
    const QuietErrors quiet;
    const bool loopback = kind == AudioDevice::Loopback;
    ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device) return nullptr;
    if (ALCcontext* context = alcCreateContext(device, loopback ? kLoopbackFormat : nullptr)) {
        return std::make_unique<OpenAlOutput>(device, context);
    }
    alcCloseDevice(device);
    return nullptr;
}

}  // namespace umber
