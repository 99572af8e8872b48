/*
 * Checks the car radio and the hit sound through the sound manager, which is ready once the
 * services have started. The radio and the effects play on separate sources, so the music switch
 * can mute one and leave the other alone.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/core/settings/settings.h"
#include "game/core/sound/sound_manger.h"
#include "support/services_test.h"

namespace umber {
namespace {

using Sound = ServicesTest;

TEST_F(Sound, TheRadioMovesOnAStationAtATimeAndTheMusicSwitchMutesIt) {
    startServices();
    SoundManger& sounds = *SoundManger::instance;
    ASSERT_EQ(sounds.S_InCar.size(), 3);
    sounds.InCarSound();
    EXPECT_EQ(sounds.sourcePlaying->clip(), sounds.S_InCar[1]) << "the first station is skipped at the start";
    std::vector<int> heard;
    for (int press = 0; press < 4; ++press) {
        sounds.MusicChange();
        heard.push_back(sounds.soundCount);
    }
    // From station 1 of three, the presses give 2, wrap to 0, then go on to 1 and 2.
    EXPECT_EQ(heard, (std::vector{2, 0, 1, 2}));
    EXPECT_TRUE(sounds.sourcePlaying->isPlaying());

    Settings::music = false;
    Settings::OnUpdate();
    EXPECT_TRUE(sounds.sourcePlaying->muted);
    EXPECT_FALSE(sounds.tempSoundPlay->muted);
    Settings::music = true;
    Settings::OnUpdate();
    EXPECT_FALSE(sounds.sourcePlaying->muted);
}

TEST_F(Sound, AHitIsNotHeardOverAnotherEffect) {
    startServices();
    SoundManger& sounds = *SoundManger::instance;
    const float length = sounds.S_playerHitSound->length();
    sounds.PlayerHitedSound();
    runFor(length / 2);
    // Comes halfway through the first. Had it restarted the clip, sound would last until one and a
    // half lengths, so silence just after one length shows it was dropped.
    sounds.PlayerHitedSound();
    runFor(length / 2 + 0.05f);
    EXPECT_FALSE(sounds.tempSoundPlay->isPlaying()) << "the second would still be playing";
}

}  // namespace
}  // namespace umber
