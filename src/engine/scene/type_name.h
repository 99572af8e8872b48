#pragma once

#include <string>
#include <typeindex>

namespace umber {

/// The name of a type as it is written inside the project's namespace: "GameUI", "ui::Button".
std::string typeName(std::type_index type);

}  // namespace umber
