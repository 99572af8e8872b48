#pragma once

#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/object.h"

// Each function makes a model as a child of `parent`, in metres and facing +Z, placed for a person whose root is that
// parent. Without a paint, each has a colour of its own.
namespace umber::content {

struct GadgetModel {
    Ref<Object> root;
    Ref<Object> rightHand, leftHand;    ///< Where the closed hands go; the skateboard has none.
    Ref<Object> rightFoot, leftFoot;    ///< Where the soles go, on the two that are stood on.
    std::vector<Ref<Object>> wheels;    ///< They spin by their pitch.
    Ref<Object> canopy;                 ///< The parachute's, with its lines. Scale it up from nothing to open it.
    Ref<Object> pack;                   ///< The parachute's, on the back.
    std::vector<Ref<Object>> wingTips;  ///< For trails.
};

GadgetModel addParachute(Object& parent, std::optional<Color> paint = {});
/// A hang glider over somebody who lies face down at the height of his hips, with his head to the front.
GadgetModel addGlider(Object& parent, std::optional<Color> paint = {});
/// These two stand on the ground, so their rider is raised to the foot nodes.
GadgetModel addSkateboard(Object& parent, std::optional<Color> paint = {});
GadgetModel addGyroScooter(Object& parent, std::optional<Color> paint = {});

}  // namespace umber::content
