// The game's blocks go to its heap of small blocks, or to the C library's. Linked into each program as an object of
// its own rather than from a library, which would bring it in only if something else in it were needed. The address
// sanitizer brings its own operators, so blocks go uncounted under it.
#include <cstdint>
#include <new>

#include "app/launch.h"
#include "engine/memory/small_heap.h"

namespace {

thread_local std::uint64_t blocksAskedFor = 0;

}  // namespace

std::uint64_t umber::blocksAskedForOnThisThread() {
    return blocksAskedFor;
}

#ifndef __SANITIZE_ADDRESS__
// Not inlined, so that each block asked for is one counted.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++blocksAskedFor;
    return umber::small_heap::newBlock(size);
}
[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t alignment) {
    ++blocksAskedFor;
    return umber::small_heap::newBlock(size, std::size_t(alignment));
}
[[gnu::noinline]] void operator delete(void* block) noexcept {
    umber::small_heap::deleteBlock(block);
}
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept {
    umber::small_heap::deleteBlock(block);
}
[[gnu::noinline]] void operator delete(void* block, std::align_val_t) noexcept {
    umber::small_heap::deleteBlock(block);
}
[[gnu::noinline]] void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    umber::small_heap::deleteBlock(block);
}
#endif
