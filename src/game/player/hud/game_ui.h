#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "game/core/state/controls.h"

namespace umber {

class AIVehicle;
class InventeryButton;
class MapView;
class MessageBox;
class SpectateUI;

namespace ui {
class Button;
class Label;
class Picture;
}  // namespace ui

/// The heads-up display of a match: its sets of controls, its read-outs, the stamina, the packs and the named buttons.
class GameUI : public Component {
public:
    /// What to hide and then what to show for one kind of control.
    template <class Kind>
    struct PanelSet {
        Kind Control;
        std::vector<Ref<Object>> Active, DeActive;
    };
    using UIPanel = PanelSet<MainControls>;
    using PlayerPanel = PanelSet<PlayerControls>;

    struct Panels {
        Ref<Object> miniMap, bigMap, gameOver, revive, gameSuccess, pausePannel, GunShopPannel, AmmoOutPannel,
            AmmoStorePanel, ammoStoreHighlighter, MissionCompletePanel;
        Ref<ui::Label> AmmoText;  ///< The reserve.
        Ref<ui::Label> clipText;  ///< The guns write it.
        Ref<ui::Label> money;
        Ref<Object> Staminapannel, mainPannel, helpPannel, gameplayStore, shopModelOn, AchivementPannel, wrongWayPannel,
            playerPosition, LowKicksPanel, dancingPanel;
        Ref<Object> pauseButton;  ///< Put away for good once a match's end panel is up, which has its own ways on.
    };
    struct MapUI {
        Ref<Object> playerIcon;  ///< The player's marker, which stands in the world.
        Ref<MapView> miniMapView, bigMapView;
    };
    struct VehicleUI {
        Ref<ui::Picture> tachometerNeedle;
        Ref<ui::Picture> barShiftGUI;  ///< Also the nitro bar.
        Ref<ui::Label> speedText, gearText;
        Ref<Object> musicOffbtn, musicOnbtn;
        Ref<Object> musicPannel;  ///< The car radio.
    };

    static inline Ref<GameUI> Instance;

    std::vector<UIPanel> UIPanels;
    std::vector<PlayerPanel> PlayerPanels;
    Panels panels;
    MapUI mapUI;
    VehicleUI vehicleUI;
    Ref<Object> player;
    int gearst = 0;
    float thisAngle = -150;  ///< Degrees of the tachometer's needle.
    Ref<AIVehicle> AIVehicleComponent;
    Vec3 curPosBigMap;       ///< The point in the middle of the big map.
    Callback<> openGunShop;  ///< Sets the gun shop's display up, once its panel is shown.
    Ref<Object> toturailImg;
    Ref<Object> pointCanvas;      ///< The crosshair.
    Ref<ui::Picture> staminaBar;  ///< Its fill is the stamina itself.
    Ref<ui::Picture> healthBar;
    std::vector<Ref<InventeryButton>> ivButtons;
    Ref<ui::Picture> ivCurrentIcon;
    Ref<ui::Button> triggerButton;
    Callback<> triggerAction;
    Ref<ui::Label> healthPack, shieldPack, energyPack;
    Ref<Object> healthParticle, shieldParticle, staminaParticle;
    Ref<Object> healthBtnPopuper, shieldBtnPopuper, staminaBtnPopuper;  ///< Say that a pack would help now.
    ui::Sprite healthIcon, shieldIcon, steminaIcon;
    Ref<MessageBox> Message;  ///< For notices and rewards.
    Ref<MessageBox> Video;    ///< For offers of a video.
    Ref<Object> killAndAlive;
    Ref<ui::Label> killCount, aliveCount;
    float totalSeconds = 0;  ///< Left on the match's clock.
    Callback<> OnTimeEnd;
    Ref<ui::Label> timerText;
    Ref<SpectateUI> spectateUI;
    int tempAmmo = 0;           ///< What the reserve's label shows.
    int temp = 0;               ///< The radio's station.
    bool isRun = false;         ///< The game-over or success sequence has begun.
    bool isRecover = true;      ///< The player has not yet run out of breath.
    Ref<Object> hitTextParent;  ///< Its children are the damage numbers.
    std::vector<Color> hitColor;

    /// A control without a set changes nothing.
    void MyControlUI(MainControls control);
    /// The set of play that it showed last, whatever has been put over play since.
    MainControls playControl() const { return playControl_; }
    void PlayerControlUI(PlayerControls control);

    /// Shows or hides the context button, and says what it does.
    void OnTriggerAction(bool active, Callback<> action = {});
    void OnTriggerClick() { triggerAction(); }
    void ShowKill(int kill, int alive) { ShowKill(kill, alive, alive > 0); }
    void ShowKill(int kill, int alive, bool visible);
    /// Starts the match's clock.
    void OnTime(float maxTime, Callback<> onTimeEnd);
    /// Floats a damage number up from the crosshair, if one is free.
    void OnDamage(int damage);
    void SetCurrentIcon(ui::Sprite icon);
    void SetPurchaseWeapon();

    void ShowKicksPanel() { panels.LowKicksPanel->show(); }
    void HideKicksPanel() { panels.LowKicksPanel->hide(); }
    /// For a panel that comes up over the end of play, with ways on of its own: the play controls go, and the pause
    /// button, which the controls of no one keep. A dead man's stick and trigger showed through the panel's shade,
    /// and the pause button stood dimmed in the corner with nothing left to pause.
    void putPlayAway() {
        MyControlUI(MainControls::None);
        if (panels.pauseButton) panels.pauseButton->hide();
    }
    void GameOverFunction() {
        putPlayAway();
        panels.gameOver->show();
    }
    void GameSuccessFunction() { panels.gameSuccess->show(); }
    void OnPlayerRevive() { panels.revive->show(); }

    /// Any name that it does not know does nothing.
    void btnClick(std::string_view name);
    void OnAimButton();
    /// Each spends a pack or, when it cannot, offers two for a video.
    void OnHealthPack();
    void OnShieldPack();
    void OnEnergyPack();

    void ShowBigMap(bool active);
    /// Adds metres to how far the big map sees.
    void MapSize(float value);
    /// HudGauges calls these each frame.
    void ShowMiniMapUI();
    void ShowVehicleUI();

private:
    struct PackOffer;

    void onWake() override;
    void onStart() override;
    void onFrame() override;

    void watchMatchEnd();
    Routine countDown();
    void showAmmo();
    void showCoins(int coins);

    void openAmmoOut();
    void closeAmmoOut();
    void grantAmmo();
    void grantCash();
    void congratulate(std::string_view text, Callback<bool> then = {});

    void showPacks();
    static bool packsOfUse();
    void markUsefulPacks();
    void drainStamina();
    void StaminaRecover();
    bool useHealthPack();
    bool useShieldPack();
    bool useEnergyPack();
    void offerPacks(const PackOffer& offer, const ui::Sprite& icon);
    void grantPacks(const PackOffer& offer);

    /// The wallet as the HUD's money label shows it: earnings count up on it while it is in sight, and those made
    /// while it was hidden (in a dialogue) count up when it shows again, so that a fare or a reward is seen paid.
    int coinsShown_ = 0, coinsWanted_ = 0;
    float coinsRise_ = 0;  ///< Coins a second at which the label counts up to the wallet.
    void countCoins();

    bool crosshairPutAway_ = false;  ///< The out-of-ammunition panel hid it and owes it back.
    MainControls playControl_ = MainControls::None;
};

}  // namespace umber
