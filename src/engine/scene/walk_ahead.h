#pragma once

#include <algorithm>
#include <cstddef>

namespace umber {

/// Asks for `lines` cache lines from `start` on, reading nothing.
inline void prefetchLines(const void* start, int lines = 1) {
    for (int line = 0; line < lines; ++line) __builtin_prefetch(static_cast<const char*>(start) + 64 * line);
}

/// Visits items 0 to count - 1 in turn. Before each visit it asks for what the item `far` turns on needs first
/// (`first`), and for what the item `near` turns on needs once that has come in (`second`): the members of a long
/// walk lie all over the heap, and after a drawn frame none of them is in the cache, so each one's trips to memory
/// overlap the work on those before it.
template <class First, class Second, class Visit>
void walkAhead(std::size_t count, std::size_t far, const First& first, std::size_t near, const Second& second,
               const Visit& visit) {
    for (std::size_t i = 0; i < std::min(count, far); ++i) first(i);
    for (std::size_t i = 0; i < count; ++i) {
        if (i + far < count) first(i + far);
        if (i + near < count) second(i + near);
        visit(i);
    }
}

}  // namespace umber
