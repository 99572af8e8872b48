#pragma once

#include "engine/scene/template.h"

// Things that the player uses by running into them. Each stands on its origin.
namespace umber::content {

Template healthBagTemplate();
Template cashTemplate();
Template ammoTemplate();
Template jumpPadTemplate();
/// A ring of light that wraps whoever steps in it in a bubble, for show.
Template bubbleRingTemplate();

}  // namespace umber::content
