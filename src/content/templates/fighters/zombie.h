#pragma once

#include <string>

namespace umber {
class AICustomControl;
class Object;
}  // namespace umber

namespace umber::content {

/// A zombie that chases the player and strikes with both hands, as a new child of `parent`. Model 0 to 3.
AICustomControl& addZombie(Object& parent, int model, std::string name);

}  // namespace umber::content
