#pragma once

#include "engine/ui/builder.h"

namespace umber {
class SettingsUI;
}

namespace umber::content {

/// The settings page with its layout editor, hidden. In play, set the result's `hudButton`.
SettingsUI& addSettingsScreen(ui::Builder parent);

}  // namespace umber::content
