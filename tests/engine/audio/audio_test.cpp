/*
 * Checks the sound sources both without an audio device and through a loopback device whose output
 * can be captured. The silent tests look at how long a source counts as playing and what stops it,
 * and at the clip's generator not being run for that. The audible ones capture the mixed output
 * and compare the peaks in the two ears.
 */
#include <atomic>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "support/engine_test.h"

namespace umber {
namespace {

AudioClip::Samples sineWave() {
    AudioClip::Samples samples(AudioClip::kSampleRate);
    // The tone makes 440 whole cycles in its one second, so it loops without a jump, and it peaks
    // at 0.5.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(2 * kPi * 440 * i / samples.size());
    return samples;
}

struct SilentAudio : EngineTest {
    std::atomic<bool> generated = false;
    AudioClipPtr second = std::make_shared<AudioClip>("tone", 1, [this] {
        generated = true;
        return sineWave();
    });
    AudioSource& source = Object::create("Source").add<AudioSource>(second);
};

TEST_F(SilentAudio, SoundsTakeTheirRealTimeWithoutBeingGenerated) {
    // The game's time stands still, and the sounds below must end all the same.
    time::setScale(0);
    for (float pitch : {1.f, 2.f}) {
        source.pitch = pitch;
        source.playOneShot(second);
        // The clip lasts 1 / pitch seconds. At pitch 2 it still plays after 0.45 s and has ended
        // by 0.55 s.
        runFor(0.9f / pitch);
        EXPECT_TRUE(source.isPlaying());
        runFor(0.2f / pitch);
        EXPECT_FALSE(source.isPlaying());
    }
    EXPECT_FALSE(generated);
}

TEST_F(SilentAudio, ALoopEndsWithANewClipOrWithHiding) {
    source.loops = true;
    source.play();
    runFor(3);
    EXPECT_TRUE(source.isPlaying());
    source.setClip(second);
    EXPECT_FALSE(source.isPlaying());

    source.playOneShot(second);
    source.setClip(second);
    // Setting a clip stops the loop, even when it is the same clip, but not a one-shot.
    EXPECT_TRUE(source.isPlaying());
    source.object().hide();
    source.play();
    EXPECT_FALSE(source.isPlaying());

    source.playsOnEnable = true;
    source.object().show();
    EXPECT_TRUE(source.isPlaying());
}

struct HeardAudio : EngineTest {
    HeardAudio() : EngineTest({.audioDevice = AudioDevice::Loopback}) {
        ears.add<AudioListener>();
        source.loops = source.spatial = true;
        // Has the samples generated before the source starts.
        source.clip()->samples();
        source.play();
    }

    /// The peak in each ear.
    Vec2 listen() {
        runFrames();
        AudioOutput& output = *AudioSystem::current().output();
        output.capture(0.1f);  // Changes fade in.
        Vec2 peak;
        for (Vec2 sample : output.capture(0.1f)) peak = glm::max(peak, sample);
        return peak;
    }

    Object& ears = Object::create("Ears");
    AudioSource& source = Object::create("Source").add<AudioSource>(std::make_shared<AudioClip>("tone", 1, sineWave));
};

TEST_F(HeardAudio, ASourceIsPannedAndFadesWithDistance) {
    source.object().setPosition({3, 0, 0});
    const Vec2 near = listen();
    // x is the left ear and y the right; the source stands to the right.
    EXPECT_GT(near.y, std::max(0.2f, near.x * 3));

    ears.setRotation(euler(0, 180, 0));
    source.object().setPosition({24, 0, 0});
    const Vec2 far = listen();
    // With the ears turned round the source is on the left, and at 24 metres its peak is a quarter
    // of the one at 3.
    EXPECT_NEAR(far.x, near.y / 4, 0.02f);
    EXPECT_GT(far.x, far.y * 3);

    source.object().setPosition({200, 0, 0});
    EXPECT_LT(length(listen()), 0.001f);
}

TEST_F(HeardAudio, PausingAndMutingSilenceALoopThatThenGoesOn) {
    // The plus turns each lambda into a plain function pointer, which gives the two a common type
    // for the list.
    for (auto silence : {+[](AudioSource&, bool on) { audio::setListenerPaused(on); },
                         +[](AudioSource&muted, bool on) { muted.muted = on; }}) {
        silence(source, true);
        EXPECT_LT(length(listen()), 0.001f);
        silence(source, false);
        EXPECT_GT(listen().x, 0.2f);
    }
}

}  // namespace
}  // namespace umber
