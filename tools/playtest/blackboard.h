#pragma once

#include <span>
#include <string_view>
#include <variant>

namespace umber::playtest {

struct BlackboardField {
    std::string_view name;
    std::variant<bool*, int*, float*> value;
};

/// Every field of GlobalConstant, by name.
std::span<const BlackboardField> blackboardFields();

}  // namespace umber::playtest
