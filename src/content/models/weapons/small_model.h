#pragma once

#include <string_view>

namespace umber {
class Object;
}

namespace umber::content {

class MeshBuilder;

/// A function that models something. It runs once, and every copy shares the mesh.
using Shape = void (*)(MeshBuilder&);

/// Makes a child of `parent` that shows something that can be held or picked up, with a slight sheen.
Object& addSmallModel(Object& parent, std::string_view name, Shape shape);

}  // namespace umber::content
