#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace umber {
namespace cast_detail {

inline constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;

struct Entry {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = kNone;  ///< From the component to its T.
};

inline std::size_t slotOf(const std::type_info* type, std::size_t size) {
    return std::size_t((reinterpret_cast<std::uintptr_t>(type) >> 4) * 0x9E3779B97F4A7C15ull) & (size - 1);
}

inline std::size_t find(const std::vector<Entry>& table, const std::type_info* type) {
    std::size_t slot = slotOf(type, table.size());
    while (table[slot].type && table[slot].type != type) slot = (slot + 1) & (table.size() - 1);
    return slot;
}

/// Keeps the table at most half full.
inline void grow(std::vector<Entry>& table) {
    std::vector<Entry> grown(2 * table.size());
    for (const Entry& entry : table)
        if (entry.type) grown[find(grown, entry.type)] = entry;
    table.swap(grown);
}

}  // namespace cast_detail

/// What `dynamic_cast<T*>(component)` gives, remembered for each concrete class that is asked about.
///
/// A failed dynamic_cast compares the classes' names letter by letter, and a search for a component over a tree of
/// objects fails on nearly every component it meets. The concrete class fixes where the T inside an object lies, so
/// one real cast per concrete class answers every later question. Each thread keeps its own answers.
template <class T, class Base>
T* componentCast(Base* component) {
    using namespace cast_detail;
    if (!component) return nullptr;
    // Open addressing over a power-of-two table.
    thread_local std::vector<Entry> table(16);
    thread_local std::size_t used = 0;

    const std::type_info* type = &typeid(*component);
    std::size_t slot = find(table, type);
    if (!table[slot].type) {
        T* match = dynamic_cast<T*>(component);
        if (2 * ++used > table.size()) {
            grow(table);
            slot = find(table, type);
        }
        table[slot] = {type, match ? reinterpret_cast<std::intptr_t>(match) - reinterpret_cast<std::intptr_t>(component)
                                   : kNone};
        return match;
    }
    if (table[slot].offset == kNone) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<std::intptr_t>(component) + table[slot].offset);
}

}  // namespace umber
