#pragma once

#include "engine/audio/audio_source.h"

namespace umber {

/// The one sound service: music, the car radio, the player's breathing and the effects that belong to no place.
class SoundManger : public Component {
public:
    static inline Ref<SoundManger> instance;

    Ref<AudioSource> tempSoundPlay;  ///< Effects.
    Ref<AudioSource> sourcePlaying;  ///< Music and radio.
    Ref<AudioSource> BreathingSource;
    Ref<AudioSource> handsUpsoundSource;

    AudioClipPtr S_mainMenu, S_Gameplay, RaceModeSoundBg, S_ClubeDance, S_OnBike, S_GameOver;
    std::vector<AudioClipPtr> S_InCar;  ///< The radio stations.
    std::vector<AudioClipPtr> S_btnclick;
    AudioClipPtr S_btnclickMode, itemSelectSound, buySound, moneyPickSound, jumpingPadSound, openLootBox;
    AudioClipPtr S_peopleCryOnShoot, S_playerHitSound, S_breathSound, s_HandsUpSound, s_WomenHitedSound;
    AudioClipPtr firesound, laserSound, rPGFireSound, heliFireSound, shellEjectSound, hiHardSound, brakeSound;

    int soundCount = 0;  ///< The station that is tuned in.
    /// Raised by InCarSound with the station, which the HUD remembers.
    static inline Event<int> radioSwitchedOn;

    SoundManger() : Component(priority::kService) {}

    void MainMenuSound() { playMusic(S_mainMenu); }
    void GamePlay() { playMusic(S_Gameplay); }
    /// Switches the radio off, back to the gameplay music.
    void MusicOff() { playMusic(S_Gameplay); }
    void RaceModeSoundplay() { playMusic(RaceModeSoundBg); }
    void ClubePlay() { playMusic(S_ClubeDance); }
    void GameOverSoundPlay() { playMusic(S_GameOver); }
    /// Selects the bike's music without starting it.
    void OnBikeSound() { sourcePlaying->setClip(S_OnBike); }
    void inCarMusicOff() { sourcePlaying->stop(); }
    /// Mutes the music exactly when the settings say so.
    void SetMusicVolume();

    /// Both move on to the next station.
    void InCarSound();
    void MusicChange();
    void InCarSoundChange(int station) { playMusic(S_InCar.at(station)); }

    void BtnClickSound();
    void BtnModeClickSound() { playEffect(S_btnclickMode); }
    void ItemSelectionSound() { playEffect(itemSelectSound); }
    void ItemBuySound() { playEffect(buySound); }
    void MoneyPickSound() { playEffect(moneyPickSound); }
    void Firesound() { playEffect(firesound); }
    void RPGFiresound() { playEffect(rPGFireSound); }
    void Lasersound() { playEffect(laserSound); }
    void HeliFireSound() { playEffect(heliFireSound); }
    void ShellSound() { playEffect(shellEjectSound); }
    void HitHardSOund() { playEffect(hiHardSound); }
    void BrakeSoundPlay() { playEffect(brakeSound); }
    void JumpingPadSound() { playEffect(jumpingPadSound); }
    void LootBoxSound() { playEffect(openLootBox); }
    void PlayerHitedSound() { playEffectIfQuiet(S_playerHitSound); }
    void WomanHitedSoundPlay() { playEffectIfQuiet(s_WomenHitedSound); }
    void OnFireSoundPeople();

    void BreathingSoundPlay();
    void BreathingSoundStop() { BreathingSource->stop(); }
    void HandsUpSoundPlay();

private:
    void onWake() override;
    void onStart() override;
    void onFrame() override;

    void playMusic(const AudioClipPtr& clip);
    void playNextStation();
    void playEffect(const AudioClipPtr& clip) { tempSoundPlay->playOneShot(clip); }
    void playEffectIfQuiet(const AudioClipPtr& clip);
};

/// Plays one clip on its own object's source when a button or an animation asks.
class SoundCaller : public Component {
public:
    AudioClipPtr myAudio;

    void SpawnSound() { require<AudioSource>().playOneShot(myAudio); }
};

}  // namespace umber
