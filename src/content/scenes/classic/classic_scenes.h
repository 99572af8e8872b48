#pragma once

#include "engine/ui/builder.h"

// The scenes of the classic flow: its menu and garage, its loader, the intro film, its levels and the plate range.
namespace umber::content {

/// Registers them all under their build indices and names.
void defineClassicScenes();

void buildClassicMenu();
void buildClassicLoader();
void buildIntro();
/// "Gameplay Openworld", for the level number in GlobalConstant::Mode.
void buildClassicLevel();
void buildPlateRange();
void defineClassicLevels();

/// A full screen that says the next scene is on its way.
ui::Builder classicLoadingScreen(std::string name);

}  // namespace umber::content
