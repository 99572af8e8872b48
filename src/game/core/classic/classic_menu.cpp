/*
 * Turns button names and level numbers into panel switches, scene loads and values in
 * GlobalConstant, which carry the player's choice over to the scene that is loaded next. BtnClick
 * sets the mode, a level button adds the level or vehicle, and LoadingScene reads the mode to pick
 * the scene. Coins live in Data and are mirrored in GlobalConstant::money, which the menu compares
 * with its own copy every frame. Preferences decide what is locked and whether the privacy panel
 * shows. The level lists, the menu camera and the delayed scene load run on their own beside this.
 */
#include "game/core/classic/classic_menu.h"

#include "backends/deployment.h"
#include "engine/device/device.h"
#include "engine/log/log.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "game/core/profile/data.h"
#include "game/core/sound/sound_manger.h"
#include "game/core/state/global_constant.h"
#include "game/services/links.h"

namespace umber {
namespace {

// Skips an empty reference, so a menu whose scene leaves some panels unassigned still works.
void setShown(const Ref<Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

void MainMenu::onEnable() {
    setShown(Envo, true);
    time::setScale(1);
    showWallet();
    // The comparison is exact: a missing entry reads as "Off", and the lock shows for any value
    // but "On". The lock and the button below always get opposite states.
    const bool cashModeOpen = prefs::getString("CashMode", "Off") == "On";
    setShown(lockFreeCashMode, !cashModeOpen);
    if (freeCashBtn)
        if (auto* button = freeCashBtn->get<ui::Button>()) button->setInteractable(cashModeOpen);
    // Any stored value but "No" counts as accepted; a missing entry reads as "No", so the panel
    // shows until PricayPolicyAccepted has stored its answer.
    const bool accepted = prefs::getString("PPAccepted", "No") != "No";
    setShown(PrivacyPolicy, !accepted);
    setShown(ppDeclineBtn, !accepted);
}

void MainMenu::onStart() {
    time::setScale(1);
    setFlags({Main});
    showWallet();
    // The mirror and the menu's copy start out equal, so the first onFrame sees a change only if
    // something has altered the money since.
    GlobalConstant::money = tempMoney = Data::Instance().GetCoins();
    for (const Ref<Object>& mark : checkBoxImage) setShown(mark, false);
    if (SoundManger::instance) SoundManger::instance->MainMenuSound();
    device::keepScreenAwake(true);
    device::setTargetFrameRate(60);
}

// Notices coins changed elsewhere by comparing the mirror with tempMoney. The copy is updated
// before the write, so one change is handled once and not again on the next frame.
void MainMenu::onFrame() {
    Data& data = Data::Instance();
    if (GlobalConstant::money != tempMoney) {
        tempMoney = GlobalConstant::money;
        // The mirror is the wallet: it is written back, not added.
        data.SetCoins(tempMoney - data.GetCoins());
    }
    showWallet();
    // The slider is polled rather than listened to, so its value sets the master volume on every
    // frame, over any volume set elsewhere.
    if (soundBar && Bar) Bar->setFill(soundBar->value());
    if (soundBar) audio::setMasterVolume(soundBar->value());
}

void MainMenu::showWallet() {
    const std::string coins = std::to_string(Data::Instance().GetCoins());
    if (moneyText) moneyText->setText(coins);
    if (modeselectionMoneyText) modeselectionMoneyText->setText(coins);
}

// Clears all the flags before raising the given ones, so a caller that wants to keep one must save
// it first. The order of the array must match the Flag enum, since a flag's value is its index:
// Chase is 2 and reaches isChaseMode. Adding a flag means extending both in the same place.
void MainMenu::setFlags(std::initializer_list<Flag> flags) {
    bool* all[] = {&ismainMenu, &isModeSelection, &isChaseMode, &isShootingMode, &isMegaRamp, &isRacing, &isStunt};
    for (bool* flag : all) *flag = false;
    for (const Flag flag : flags) *all[flag] = true;
}

void MainMenu::setMode(int mode) {
    GlobalConstant::Mode = mode;
}

void MainMenu::BtnClickSound() {
    if (SoundManger::instance) SoundManger::instance->BtnClickSound();
}

// Compares the name exactly, case included, with a fixed set; the names must match those the
// scene's buttons send. Each branch does its work at once and at most picks another sound, which
// is played at the end. The default is the plain click.
void MainMenu::BtnClick(const std::string& name) {
    enum class Sound { Click, Mode, None };
    Sound sound = Sound::Click;
    // The level is both the index of the check mark and the value stored, so it must lie from 0 to
    // 2. All marks are cleared first, which leaves exactly one chosen.
    const auto quality = [&](int level) {
        for (const Ref<Object>& mark : checkBoxImage) setShown(mark, false);
        setShown(checkBoxImage[std::size_t(level)], true);
        Data::Instance().SetQuailty(level);
    };
    if (name == "btnPlay") {
        setShown(achivement, false), setShown(settingPannel, false), setShown(mainMenu, false);
        setFlags({ModeSelection});
        sound = Sound::Mode;
    } else if (name == "BtnHome") {
        setShown(storePannel, false);
        setFlags({ModeSelection});
    } else if (name == "BtnbackMode") {
        setShown(mainMenu, true), setShown(storePannel, false);
        // setFlags clears every flag, so the stunt flag is saved and put back: coming back from
        // the stunt mode leaves both ismainMenu and isStunt set.
        const bool stunt = isStunt;
        setFlags({Main});
        isStunt = stunt;
    } else if (name == "BtnChaseMode") {
        setMode(1), setFlags({Chase}), sound = Sound::Mode;
    } else if (name == "BtnDriveMode") {
        setMode(2), setFlags({MegaRamp}), sound = Sound::Mode;
    } else if (name == "BtnShootMode") {
        setMode(3), setFlags({Shooting}), sound = Sound::Mode;
    } else if (name == "BtnRaceMode") {
        setMode(4), setFlags({Racing}), sound = Sound::Mode;
    } else if (name == "BtFightMode") {
        setMode(5), sound = Sound::Mode;
    } else if (name == "BtnStuntMode") {
        setMode(7), setFlags({Stunt}), sound = Sound::Mode;
    } else if (name == "BtOpenWorldMode") {
        setMode(6);
        // Scenes are given here by build index, so reordering the build's scenes changes where
        // this leads. Only a stored "Yes" picks 2; a missing entry picks 4.
        scenes::load(prefs::getString("IsCutSceneShow", "No") == "Yes" ? 2 : 4);
        sound = Sound::Mode;
    } else if (name == "FreeMode") {
        setMode(1), scenes::load(2), sound = Sound::Mode;
    } else if (name == "FreeCashMode") {
        setMode(3), scenes::load(2), sound = Sound::Mode;
    } else if (name == "FreeShooting") {
        setMode(4), scenes::load(2), sound = Sound::Mode;
    } else if (name == "PlayPrevious") {
        scenes::load(2);
    } else if (name == "BtnStore") {
        setShown(mainMenu, false), setShown(storePannel, true);
    } else if (name == "BtnStoreback") {
        // The main flag is tested first, so it wins when other flags are set too. From a mode
        // panel the main menu stays hidden and only the store closes.
        if (ismainMenu) {
            setShown(mainMenu, true), setShown(storePannel, false);
        } else if (isModeSelection || isChaseMode || isMegaRamp || isShootingMode || isRacing) {
            setShown(mainMenu, false), setShown(storePannel, false);
        }
    } else if (name == "btnSetting") {
        setShown(achivement, false), setShown(menuStart, false), setShown(settingPannel, true);
        sound = Sound::Mode;
    } else if (name == "btnBackSetting") {
        setShown(achivement, false), setShown(settingPannel, false);
        setShown(mainMenu, true), setShown(menuStart, true);
        sound = Sound::Mode;
    } else if (name == "BtnAchivement") {
        setShown(settingPannel, false), setShown(mainMenu, false), setShown(achivement, true);
    } else if (name == "LowQuality") {
        quality(0);
    } else if (name == "MidQuality") {
        quality(1);
    } else if (name == "HighQuality") {
        quality(2);
    } else if (name == "btnRateUs") {
        setShown(achivement, false), setShown(settingPannel, false);
        links::openOwnStorePage();
        sound = Sound::None;
    } else if (name == "btnMore") {
        setShown(settingPannel, false);
        links::open(deployment().developerUrl);
    } else if (name == "PP") {
        links::open(deployment().privacyPolicyUrl);
    } else if (name == "btnExit") {
        setShown(achivement, false), setShown(settingPannel, false);
        device::quit();
    } else if (name == "btnYes") {
        Data::Instance().DeleteData();
        setShown(selectionPannel, true), setShown(mainMenu, false), setShown(lostDataPannel, false);
    } else if (name == "btnNo") {
        setShown(lostDataPannel, false);
    } else {
        // An unknown name leaves before the sound, so it has no effect at all.
        return;
    }
    if (!SoundManger::instance) return;
    if (sound == Sound::Click) SoundManger::instance->BtnClickSound();
    if (sound == Sound::Mode) SoundManger::instance->BtnModeClickSound();
}

void MainMenu::LevelBtnClick(int level) {
    GlobalConstant::currentLevel = level;
    scenes::load("LoadingScene");
}

// Unlike LevelBtnClick, the number goes to vehicleType, and currentLevel keeps its earlier value.
void MainMenu::MegaRampBtnClick(int level) {
    GlobalConstant::vehicleType = level;
    scenes::load("LoadingScene");
}

// Changes no balance itself; it only sets watchVideo.
void MainMenu::GetCoins() {
    GlobalConstant::watchVideo = 5;
}

void MainMenu::Yes() {
    device::quit();
}

void MainMenu::PricayPolicyAccepted() {
    setShown(PrivacyPolicy, false);
    prefs::setString("PPAccepted", "Yes");
}

// Never ends by itself. The wait comes before the check, so a missing reference costs one more
// wait and not a loop that spins without yielding. Each pass covers a share of the remaining gap
// equal to the frame time: at 0.02 seconds, 2 percent.
Routine MainMenu::SetPlayerPosition(float wait) {
    for (;;) {
        co_await seconds(wait);
        if (!selectionPlayer || !playerPos) continue;
        const float t = std::clamp(time::delta(), 0.f, 1.f);
        selectionPlayer->setPosition(glm::mix(selectionPlayer->position(), playerPos->position(), t));
    }
}

void MainMenuCamera::onFrame() {
    if (!target) return;
    // The clamp keeps a long frame from overshooting the target: at speed 1 a frame of 0.02
    // seconds covers 2 percent of what remains, and one of 2 seconds lands exactly on it.
    const float t = std::clamp(time::delta() * speed, 0.f, 1.f);
    object().setPose(glm::mix(position(), target->position(), t),
                     glm::slerp(object().rotation(), target->rotation(), t));
}

void LevelSelection::onStart() {
    // The totals hold the last index, not the count: ten buttons give 9, and an empty list gives
    // -1. They are static, so they outlive this list.
    const int last = int(levelButtons.size()) - 1;
    if (mode == Mode::Stunt) totalStuntLevel = last;
    if (mode == Mode::Shooting) totalShootingLevel = last;
    if (mode == Mode::Chasing) totalChaseLevel = last;
}

int LevelSelection::unlockedLevel() const {
    const Data& data = Data::Instance();
    switch (mode) {
        case Mode::Chasing: return data.GetUnlockLevelModeChase();
        case Mode::Shooting: return data.GetUnlockLevelModeShoot();
        case Mode::Racing: return data.GetUnlockLevelModeRace();
        case Mode::Fighting: return data.GetUnlockLevelModeFight();
        case Mode::Stunt: return data.GetUnlockLevelModeStunt();
        default: return -1;
    }
}

void LevelSelection::onEnable() {
    const int unlocked = unlockedLevel();
    if (mode == Mode::Chasing) log::debug("{}unlockLevelChaseMode", unlocked);
    if (mode == Mode::Shooting) log::debug("{}unlockLevelShootMode", unlocked);
    // Levels count from 0 and the unlocked one is included: 2 opens levels 0, 1 and 2, while -1
    // opens none. The two lists are checked separately as their lengths may differ. Nothing is
    // locked again here, so the scene must start with the locks in place.
    for (int level = 0; level <= unlocked; ++level) {
        if (level < int(levelButtons.size()) && levelButtons[level]) levelButtons[level]->show();
        if (level < int(locksImg.size()) && locksImg[level]) locksImg[level]->hide();
    }
}

// Only records the level; unlike MainMenu::LevelBtnClick it loads no scene.
void LevelSelection::levelBtnClick(int level) {
    GlobalConstant::currentLevel = level;
    if (SoundManger::instance) SoundManger::instance->BtnClickSound();
}

void LevelSelection::BtnBack() {
    if (modeSelection) modeSelection->show();
    object().hide();
    if (SoundManger::instance) SoundManger::instance->BtnClickSound();
}

void LoadingScene::onStart() {
    // Mode 3 is what both BtnShootMode and FreeCashMode set; every other mode goes to the open
    // world scene.
    scenes::load(GlobalConstant::Mode == 3 ? "FreeCashMode" : "Gameplay Openworld");
}

void SceneSwitch::onEnable() {
    callLater("Load", 0.5f, [this] {
        async = scenes::load(scene);
        // The hold is set right after the load begins, and onFrame lifts it once progress reaches
        // 0.9. Until the half second has passed there is no operation, and onFrame does nothing.
        async->setHeld(true);
    });
}

void SceneSwitch::onFrame() {
    if (!async) return;
    if (slider) slider->setValue(async->progress());
    if (async->progress() >= 0.9f) async->setHeld(false);
}

}  // namespace umber
