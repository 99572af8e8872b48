#pragma once

#include <optional>

#include "engine/math/color.h"

namespace umber {

/// A corner radius that makes a circle of a square and a pill of anything longer.
inline constexpr float kFullyRound = 1e6f;

/// The look of a rounded rectangle, at whatever size it is drawn. Lengths are in the units of that rectangle.
struct Shape {
    Color fill = kWhite;
    std::optional<Color> fadeTo;  ///< The fill at the bottom edge, or at the right one if `fadesSideways`.
    bool fadesSideways = false;
    float radius = 0;
    float border = 0;  ///< Drawn inside the edge. With a clear fill it makes a frame or a ring.
    Color borderColor = kWhite;
    float shadow = 0;  ///< How far a soft shadow or glow reaches beyond the edge.
    Color shadowColor = kBlack.withAlpha(0.4f);
    float shadowDrop = 0.35f;  ///< The share of that reach by which it is shifted down.
    float lip = 0;             ///< The thickness that shows below a raised, opaque shape.
    Color lipColor = kBlack;
};

}  // namespace umber
