#pragma once

#include "engine/scene/template.h"

namespace umber::content {

/// A mounted gun with three launchers (a seeking missile, a beam and a chain of beams), the seat that mans it, and
/// the markers of its sights.
Template turretTemplate();
/// A drum that the mounted gun can blow apart.
Template rangeTargetTemplate();

}  // namespace umber::content
