#pragma once

#include "engine/scene/template.h"
#include "engine/ui/builder.h"

namespace umber::content {

/// The game's name.
ui::Builder logo(float size);
/// A full screen with the chosen mode's picture, a tip and a Bramoli::Loading.
ui::Builder loadingScreen(std::string name);
/// For the scene handler.
Template loadingTemplate();
/// The classic flow's overlay, for AdsManager::LoadScene.
Template classicLoadingTemplate();

}  // namespace umber::content
