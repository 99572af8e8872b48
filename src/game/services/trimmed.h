#pragma once

#include <string>

namespace umber {

/// Without the white space at either end.
inline std::string trimmed(std::string text) {
    constexpr const char* kBlanks = " \t\r\n";
    text.erase(text.find_last_not_of(kBlanks) + 1);
    return text.erase(0, text.find_first_not_of(kBlanks));
}

}  // namespace umber
