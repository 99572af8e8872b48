/*
 * Reduces a key's name to a plain form and looks it up, first as a single letter or digit by
 * arithmetic, then in a short table.
 */
#include "engine/input/key.h"

#include <cctype>
#include <string>
#include <utility>

namespace umber {
namespace {

// These are compared with the reduced name, so they must be in lower case and without spaces.
constexpr std::pair<std::string_view, Key> kNames[] = {
    {"space", Key::Space},
    {"return", Key::Return},
    {"enter", Key::Return},
    {"escape", Key::Escape},
    {"tab", Key::Tab},
    {"up", Key::Up},
    {"down", Key::Down},
    {"left", Key::Left},
    {"right", Key::Right},
    {"shift", Key::LeftShift},
    {"leftshift", Key::LeftShift},
    {"rightshift", Key::RightShift},
    {"ctrl", Key::LeftCtrl},
    {"leftctrl", Key::LeftCtrl},
    {"rightctrl", Key::RightCtrl},
    {"alt", Key::LeftAlt},
    {"leftalt", Key::LeftAlt},
    {"rightalt", Key::RightAlt},
    {"mouseright", Key::MouseRight},
};

}  // namespace

std::optional<Key> keyNamed(std::string_view name) {
    std::string plain;
    for (unsigned char c : name) {
        if (c != ' ') plain += char(std::tolower(c));
    }
    // Relies on Key listing the letters without gaps and in order: "D" becomes 'd', 3 past 'a',
    // which gives Key::A + 3. The digits work alike.
    if (plain.size() == 1 && plain[0] >= 'a' && plain[0] <= 'z') return Key(int(Key::A) + plain[0] - 'a');
    if (plain.size() == 1 && plain[0] >= '0' && plain[0] <= '9') return Key(int(Key::Digit0) + plain[0] - '0');
    for (const auto& [known, key] : kNames) {
        if (plain == known) return key;
    }
    return std::nullopt;
}

}  // namespace umber
