#pragma once

#include <string_view>

namespace umber {
class Object;
}

namespace umber::content {

/// The few props of a map that move, light up or react, each its own object with the component that does it.
void addSetPieces(Object& mapRoot, std::string_view mapName);

}  // namespace umber::content
