#pragma once

#include <string>

namespace umber {

/// A number with at least `digits` digits before the point and exactly `decimals` after it.
/// Halves round away from zero, and zero never carries a sign.
std::string numberText(double value, int digits = 1, int decimals = 0);

}  // namespace umber
