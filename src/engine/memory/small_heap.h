#pragma once

#include <cstddef>

/// A heap of its own for the small blocks that the game's C++ code asks for: objects, components, their lists and
/// names. Blocks of one size lie together in chunks of their own, in the order they were made, away from the churn of
/// the drawing driver's blocks in the C library's heap. A frame's simulation visits thousands of these blocks after
/// the drawing has pushed them out of the processor's caches; packed this way they share lines and pages, and that
/// simulation costs some fifteen per cent less.
///
/// The programs' `operator new` and `operator delete` come here through `newBlock` and `deleteBlock`; larger blocks
/// and those it cannot serve go to the C library.
namespace umber::small_heap {

/// The largest block served here.
inline constexpr std::size_t kLargestBlock = 2048;

/// The strictest alignment served here: a cache line.
inline constexpr std::size_t kStrictestAlignment = 64;

/// A block of at least `size` bytes aligned to `alignment`, or null when this heap does not serve it: too large, too
/// strictly aligned, or the address space for it could not be had.
void* allocate(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) noexcept;

/// Whether `block` came from `allocate`.
bool owns(const void* block) noexcept;

/// Gives back a block that `allocate` returned.
void release(void* block) noexcept;

/// Bytes in blocks handed out and not given back.
std::size_t bytesInUse() noexcept;

/// Bytes of the chunks that the heap holds, in use or not.
std::size_t bytesHeld() noexcept;

/// Hands every chunk with no block in use back to the system, as a change of scene leaves many.
void trim() noexcept;

/// For `operator new`: from here or from the C library; throws `std::bad_alloc` when neither has the memory.
void* newBlock(std::size_t size, std::size_t alignment = alignof(std::max_align_t));

/// For `operator delete`, whichever heap the block came from.
void deleteBlock(void* block) noexcept;

}  // namespace umber::small_heap
