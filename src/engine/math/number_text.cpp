/*
 * Rounds first, then takes the sign from the rounded value and pads the rest with zeros: 3.25 with
 * two digits and one decimal becomes 03.3.
 */
#include "engine/math/number_text.h"

#include <cmath>

#include <fmt/core.h>

namespace umber {

std::string numberText(double value, int digits, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    const int width = digits + (decimals > 0 ? decimals + 1 : 0);
    return fmt::format("{}{:0{}.{}f}", rounded < 0 ? "-" : "", std::abs(rounded), width, decimals);
}

}  // namespace umber
