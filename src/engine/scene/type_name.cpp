/*
 * Demangles a type's name and cuts the project's and anonymous namespaces out of it, falling back
 * on the raw name when demangling fails.
 */
#include "engine/scene/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace umber {

std::string typeName(std::type_index type) {
    // The demangler allocates its result with malloc, so free must release it.
    const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                       std::free);
    std::string name = plain ? plain.get() : type.name();
    for (const std::string_view noise : {"umber::", "(anonymous namespace)::"})
        for (auto at = name.find(noise); at != name.npos; at = name.find(noise)) name.erase(at, noise.size());
    return name;
}

}  // namespace umber
