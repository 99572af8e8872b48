#pragma once

#include "engine/scene/component.h"
#include "engine/scene/operation.h"
#include "engine/ui/graphics.h"
#include "engine/ui/slider.h"

namespace umber {

class ObjectSelection;

/// The classic menu: its panels are switched by button name, and its levels are loaded by build index.
class MainMenu : public Component {
public:
    Ref<Object> mainMenu, menuStart, PrivacyPolicy, ppDeclineBtn, settingPannel, storePannel, loadingScreen,
        selectionPannel, lostDataPannel, achivement;
    Ref<ui::Slider> soundBar;
    Ref<ui::Picture> Bar;  ///< Its fill follows the slider.
    Ref<Object> Envo;
    Ref<ui::Picture> loadingbar;
    Ref<ObjectSelection> selection;
    Ref<ui::Label> moneyText, modeselectionMoneyText;
    std::array<Ref<Object>, 3> checkBoxImage;  ///< Low, mid and high quality.
    Ref<Object> lockFreeCashMode;
    Ref<Object> freeCashBtn;  ///< Holds the cash mode's button.
    Ref<Object> selectionPlayer, playerPos;

    // Which panel the menu is on.
    bool ismainMenu = true, isModeSelection = false, isChaseMode = false, isShootingMode = false, isMegaRamp = false,
         isRacing = false, isStunt = false;
    int tempMoney = 0;

    void BtnClick(const std::string& name);
    void LevelBtnClick(int level);
    void MegaRampBtnClick(int level);
    void GetCoins();
    void Yes();
    void PricayPolicyAccepted();
    void BtnClickSound();
    /// Eases the selection player toward its place, again and again.
    Routine SetPlayerPosition(float seconds);

private:
    void onEnable() override;
    void onStart() override;
    void onFrame() override;

    enum Flag { Main, ModeSelection, Chase, Shooting, MegaRamp, Racing, Stunt };
    void setFlags(std::initializer_list<Flag> flags);
    void setMode(int mode);
    void showWallet();
};

/// Glides the menu camera toward its target's pose.
class MainMenuCamera : public Component {
public:
    Ref<Object> target;
    float speed = 1;

private:
    void onFrame() override;
};

/// One mode's level buttons, with a lock over each that is not open yet.
class LevelSelection : public Component {
public:
    enum class Mode { Chasing, Driving, Shooting, Racing, Fighting, OpenWorld, Stunt };
    Mode mode = Mode::Chasing;
    std::vector<Ref<Object>> levelButtons, locksImg;
    Ref<Object> modeSelection;

    static inline int totalChaseLevel = 0, totalShootingLevel = 0, totalStuntLevel = 0;

    void levelBtnClick(int level);
    void BtnBack();

private:
    void onEnable() override;
    void onStart() override;
    /// The highest level open in this mode; -1 for none stored.
    int unlockedLevel() const;
};

/// The loader scene of the classic levels: it picks the level's scene by mode.
class LoadingScene : public Component {
private:
    void onStart() override;
};

/// Loads a scene by build index after a short delay, showing the progress on a slider.
class SceneSwitch : public Component {
public:
    int scene = 0;
    Ref<ui::Slider> slider;

private:
    void onEnable() override;
    void onFrame() override;

    std::optional<Operation> async;
};

}  // namespace umber
