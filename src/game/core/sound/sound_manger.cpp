/*
 * Runs the shared sound sources: music and radio take turns on sourcePlaying, one-off effects
 * share tempSoundPlay, and breathing and hands-up each have a source. A track change goes through
 * playMusic, so starting the radio replaces the gameplay music.
 */
#include "game/core/sound/sound_manger.h"

#include "engine/log/log.h"
#include "engine/math/random.h"
#include "game/core/settings/settings.h"
#include "game/core/state/global_constant.h"
#include "game/core/state/persistent_service.h"

namespace umber {

void SoundManger::onWake() {
    becomePersistentInstance(instance, *this);
}

void SoundManger::onStart() {
    handsUpsoundSource->setClip(s_HandsUpSound);
    GlobalConstant::isGameOver = false;
    SetMusicVolume();
}

// Repeats in each frame of a finished game, so breathing started after the end is cut off too.
void SoundManger::onFrame() {
    if (GlobalConstant::isGameOver) BreathingSoundStop();
}

void SoundManger::SetMusicVolume() {
    sourcePlaying->muted = !Settings::music;
}

void SoundManger::playMusic(const AudioClipPtr& clip) {
    sourcePlaying->setClip(clip);
    // Set on every change because the source is shared: the game-over clip plays once, the others
    // repeat.
    sourcePlaying->loops = clip != S_GameOver;
    sourcePlaying->play();
}

void SoundManger::playNextStation() {
    // With three stations, 2 goes back to 0. The list must not be empty, since at(0) would throw.
    soundCount = soundCount + 1 < std::ssize(S_InCar) ? soundCount + 1 : 0;
    InCarSoundChange(soundCount);
}

void SoundManger::InCarSound() {
    playNextStation();
    radioSwitchedOn(soundCount);
}

void SoundManger::MusicChange() {
    playNextStation();
    log::debug("soundCount :: {}", soundCount);
}

void SoundManger::BtnClickSound() {
    if (tempSoundPlay) playEffect(rng().pick(S_btnclick));
}

void SoundManger::playEffectIfQuiet(const AudioClipPtr& clip) {
    if (!tempSoundPlay->isPlaying()) playEffect(clip);
}

void SoundManger::OnFireSoundPeople() {
    tempSoundPlay->setClip(S_peopleCryOnShoot);
    tempSoundPlay->play();
}

void SoundManger::BreathingSoundPlay() {
    BreathingSource->setClip(S_breathSound);
    BreathingSource->volume = 1;
    BreathingSource->play();
}

void SoundManger::HandsUpSoundPlay() {
    if (!handsUpsoundSource->isPlaying()) handsUpsoundSource->play();
}

}  // namespace umber
