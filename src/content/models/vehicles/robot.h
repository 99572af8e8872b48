#pragma once

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace umber::content {

/// How a transforming robot is first seen.
enum class RobotForm { Standing, Folded };

/// A robot of painted car panels that folds itself into a low two-seater and back, as a child of `parent`: facing
/// +Z, feet on the ground. Its animator takes the triggers "robot to car" (2.2 s) and "car to robot" (2.7 s), and
/// starts over in `form` each time it is shown.
Object& addTransformingRobot(Object& parent, Color paint, RobotForm form);

}  // namespace umber::content
