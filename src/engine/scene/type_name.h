#pragma once

#include <string>
#include <typeinfo>

namespace umber {

/// The name of a type as it is written inside the project's namespace: "GameUI", "ui::Button".
std::string typeName(const std::type_info& type);

}  // namespace umber
