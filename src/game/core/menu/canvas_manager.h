#pragma once

#include "engine/scene/component.h"

namespace umber {

class MessageBox;
namespace ui {
class Group;
class Label;
}  // namespace ui

/// Runs the main menu: switches its screens, shows the cash and starts the mode whose tile is tapped twice.
class CanvasManager : public Component {
public:
    enum class ScreenType {
        Main,
        Exit,
        Inventory,
        Stats,
        Achievement,
        Setting,
        Store,
        Mode,
        Skins,
        SpinWheel,
        Loading
    };
    struct Screen {
        ScreenType Type;
        Ref<ui::Group> panel;
    };

    static constexpr Vec2 kTileSize{382.4414f, 642};
    static constexpr Vec2 kSelectedTileSize{419.3062f, 706.2f};
    static inline Ref<CanvasManager> Instance;

    Ref<MessageBox> Message;
    Ref<ui::Label> cash;
    Ref<Object> internet;
    std::vector<Ref<Object>> modes;  ///< The tiles; child 0 of each is its highlight.
    std::vector<Screen> screens;
    ScreenType currentScreen = ScreenType::Main;
    /// Raised by OnMain, so that the item preview can go back to the first weapon.
    Event<> returnedToMain;

    /// The map that a mode is played on, as an index into the scene handler's list.
    static int mapIdOf(int mode);

    /// Fades the screen in. With `overlap` the others stay as they are.
    void ShowScreen(ScreenType type, bool overlap = false);
    void OnMain();
    void OnMode() { ShowScreen(ScreenType::Mode); }
    void OnInventory() { ShowScreen(ScreenType::Inventory); }
    void OnStats() { ShowScreen(ScreenType::Stats); }
    void OnAchievement() { ShowScreen(ScreenType::Achievement); }
    void OnSetting() { ShowScreen(ScreenType::Setting, true); }
    void OnStore() { ShowScreen(ScreenType::Store); }
    void OnSkins() { ShowScreen(ScreenType::Skins); }
    void OnSpinWheel() { ShowScreen(ScreenType::SpinWheel); }
    void OnExit() { ShowScreen(ScreenType::Exit); }
    void OnExitClick(bool quit);
    void OnBack();

    void OnModeClick(int tile);
    void OnVideoReward();
    void OnRateUs();
    void OnMoreGames();
    void OnPrivacyPolicy();
    void ShowCash(int amount);

private:
    void onStart() override;

    Routine fadeIn(Ref<ui::Group> panel);
    void layOutTiles();
    void startMode();
};

}  // namespace umber
