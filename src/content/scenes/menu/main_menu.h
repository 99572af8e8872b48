#pragma once

#include "engine/ui/builder.h"
#include "game/core/menu/canvas_manager.h"

namespace umber::content {

/// What the builders of the menu's screens share.
struct MainMenu {
    CanvasManager& manager;
    ui::Builder screens;
    Ref<Object> camera;
    Ref<Object> podium;  ///< The top of the stand in the middle of the set.

    /// Adds a screen, hidden until the manager shows it.
    ui::Builder add(CanvasManager::ScreenType type, ui::Builder screen) const;
    /// One that calls CanvasManager::OnBack.
    ui::Builder back() const;
    /// The way back from the mode screen.
    ui::Builder backFromModes() const;
};

/// The lit 3D set behind the screens, and the camera that sees nothing else.
void addMenuSet(MainMenu& menu);
void addHomeScreen(const MainMenu& menu);
void addModeScreen(const MainMenu& menu);
void addStatsScreen(const MainMenu& menu);
void addExitScreen(const MainMenu& menu);
/// Buttons for every ad and prompt. Only with "debugPanels" in the settings file.
void addAdTestPanel(ui::Builder home);

void buildMainMenu();

}  // namespace umber::content
