#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace umber {

/// The name of a parameter or a state, kept as a hash so that using it every frame costs nothing.
class AnimationName {
public:
    constexpr AnimationName() = default;
    constexpr AnimationName(std::string_view text) {
        for (const char letter : text) hash_ = (hash_ ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    }
    constexpr AnimationName(const char* text) : AnimationName(std::string_view(text)) {}
    AnimationName(const std::string& text) : AnimationName(std::string_view(text)) {}

    friend constexpr bool operator==(AnimationName, AnimationName) = default;

private:
    std::uint64_t hash_ = 0xcbf29ce484222325;
};

}  // namespace umber
