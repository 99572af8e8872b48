#pragma once

#include "engine/ui/builder.h"
#include "game/core/settings/custom_ui.h"

namespace umber::content {

/// Where one of the HUD's movable controls stands until the player moves it.
struct ControlPlace {
    ElementType type;
    const char* name;
    const char* icon;  ///< Of its copy in the layout editor.
    Vec2 anchor;
    Vec2 center;  ///< From the anchor; never (0, 0), which a stored position uses for "not moved".
    float size;
};

std::span<const ControlPlace> controlPlaces();
/// Puts a control at its place and has `layout` keep it there. Several controls may share a place.
ui::Builder movable(ui::Builder control, ElementType type, CustomUIRef& layout);

}  // namespace umber::content
