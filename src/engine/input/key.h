#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace umber {

/// Desktop keys. The left mouse button is not among them, because it is a finger.
// clang-format off
enum class Key : std::uint8_t {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Return, Escape, Tab, Up, Down, Left, Right,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt, MouseRight,
    Count
};
// clang-format on

/// Reads names such as "W", "2", "Space", "Left Shift" and "Mouse Right". Case and blanks do not matter, and "Shift",
/// "Ctrl" and "Alt" mean the left ones.
std::optional<Key> keyNamed(std::string_view name);

}  // namespace umber
