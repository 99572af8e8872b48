#include "engine/memory/small_heap.h"

#include <sys/mman.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>

namespace umber::small_heap {
namespace {

constexpr std::size_t kChunkBytes = 64 << 10;
/// Address space only: a chunk takes memory when it is first written.
constexpr std::size_t kReservedBytes = std::size_t(16) << 30;
constexpr std::size_t kChunkCount = kReservedBytes / kChunkBytes;
constexpr std::size_t kGranule = 16;

/// Every multiple of the granule up to a quarter of a kilobyte, then four sizes to each doubling. Above a quarter of a
/// kilobyte each is a multiple of a cache line, so a block rounded up to its alignment is aligned in its chunk.
constexpr std::array<std::uint32_t, 28> kBlockSizes = {16,  32,  48,  64,  80,  96,   112,  128,  144,  160,
                                                       176, 192, 208, 224, 240, 256,  320,  384,  448,  512,
                                                       640, 768, 896, 1024, 1280, 1536, 1792, 2048};
constexpr std::size_t kClassCount = kBlockSizes.size();
static_assert(kBlockSizes.back() == kLargestBlock);

/// The class of a chunk given back to the system, and of one about to be.
constexpr std::uint8_t kNoClass = 0xff, kGoingBack = 0xfe;

/// The class that serves each count of granules.
constexpr auto kClassOfGranules = [] {
    std::array<std::uint8_t, kLargestBlock / kGranule + 1> classes{};
    std::size_t index = 0;
    for (std::size_t granules = 0; granules < classes.size(); ++granules) {
        while (kBlockSizes[index] < granules * kGranule) ++index;
        classes[granules] = std::uint8_t(index);
    }
    return classes;
}();

struct FreeBlock {
    FreeBlock* next;
};

/// The blocks of one size. Its lock also covers the counts of blocks in use in its chunks.
struct SizeClass {
    std::mutex lock;
    FreeBlock* free = nullptr;
    /// The part of the newest chunk never handed out.
    char* fresh = nullptr;
    char* freshEnd = nullptr;
    std::atomic<std::size_t> bytesInUse{0};
};

struct Chunks {
    std::mutex lock;
    std::size_t carved = 0;
    std::size_t givenBack = 0;
    std::array<std::uint32_t, kChunkCount> spare{};
    std::array<std::uint8_t, kChunkCount> classOf{};
    std::array<std::uint16_t, kChunkCount> blocksInUse{};
};

// Made before any other static, for `operator new` may be called while those are made.
constinit std::atomic<std::uintptr_t> regionStart{0};
constinit std::array<SizeClass, kClassCount> classes;
constinit Chunks chunks;

char* region() noexcept {
    static char* const start = [] {
        void* mapped = mmap(nullptr, kReservedBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE,
                            -1, 0);
        if (mapped == MAP_FAILED) return static_cast<char*>(nullptr);
        regionStart.store(reinterpret_cast<std::uintptr_t>(mapped), std::memory_order_release);
        return static_cast<char*>(mapped);
    }();
    return start;
}

std::size_t chunkOf(const void* block) noexcept {
    return (reinterpret_cast<std::uintptr_t>(block) - regionStart.load(std::memory_order_relaxed)) / kChunkBytes;
}

/// Called with the class's lock held.
char* takeChunk(char* start, std::uint8_t index) noexcept {
    const std::lock_guard hold(chunks.lock);
    std::size_t chunk = 0;
    if (chunks.givenBack > 0)
        chunk = chunks.spare[--chunks.givenBack];
    else if (chunks.carved < kChunkCount)
        chunk = chunks.carved++;
    else
        return nullptr;
    chunks.classOf[chunk] = index;
    return start + chunk * kChunkBytes;
}

/// Gives back the chunks marked to go. Once marked, a chunk has no block in use, none on its class's free list (emptying
/// it clears the links of the free blocks in it) and no fresh part, so nothing else reaches it.
void giveBackMarked() noexcept {
    const std::lock_guard hold(chunks.lock);
    char* const start = reinterpret_cast<char*>(regionStart.load(std::memory_order_relaxed));
    for (std::size_t chunk = 0; chunk < chunks.carved; ++chunk) {
        if (chunks.classOf[chunk] != kGoingBack) continue;
        madvise(start + chunk * kChunkBytes, kChunkBytes, MADV_DONTNEED);
        chunks.classOf[chunk] = kNoClass;
        chunks.spare[chunks.givenBack++] = std::uint32_t(chunk);
    }
}

}  // namespace

void* allocate(std::size_t size, std::size_t alignment) noexcept {
    if (size > kLargestBlock || alignment > kStrictestAlignment) return nullptr;
    if (alignment > kGranule) size = (size + alignment - 1) & ~(alignment - 1);
    if (size > kLargestBlock) return nullptr;
    char* const start = region();
    if (!start) return nullptr;

    const std::uint8_t index = kClassOfGranules[(std::max<std::size_t>(size, 1) + kGranule - 1) / kGranule];
    const std::size_t blockSize = kBlockSizes[index];
    SizeClass& sizeClass = classes[index];
    const std::lock_guard hold(sizeClass.lock);
    char* block = reinterpret_cast<char*>(sizeClass.free);
    if (block) {
        sizeClass.free = sizeClass.free->next;
    } else {
        if (sizeClass.fresh == sizeClass.freshEnd) {
            char* const chunk = takeChunk(start, index);
            if (!chunk) return nullptr;
            sizeClass.fresh = chunk;
            sizeClass.freshEnd = chunk + kChunkBytes / blockSize * blockSize;
        }
        block = sizeClass.fresh;
        sizeClass.fresh += blockSize;
    }
    ++chunks.blocksInUse[chunkOf(block)];
    sizeClass.bytesInUse.fetch_add(blockSize, std::memory_order_relaxed);
    return block;
}

bool owns(const void* block) noexcept {
    const std::uintptr_t start = regionStart.load(std::memory_order_relaxed), address = std::uintptr_t(block);
    return start != 0 && address >= start && address - start < kReservedBytes;
}

void release(void* block) noexcept {
    const std::size_t chunk = chunkOf(block);
    const std::uint8_t index = chunks.classOf[chunk];
    SizeClass& sizeClass = classes[index];
    const std::lock_guard hold(sizeClass.lock);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = sizeClass.free;
    sizeClass.free = freed;
    --chunks.blocksInUse[chunk];
    sizeClass.bytesInUse.fetch_sub(kBlockSizes[index], std::memory_order_relaxed);
}

std::size_t bytesInUse() noexcept {
    std::size_t bytes = 0;
    for (const SizeClass& sizeClass : classes) bytes += sizeClass.bytesInUse.load(std::memory_order_relaxed);
    return bytes;
}

std::size_t bytesHeld() noexcept {
    const std::lock_guard hold(chunks.lock);
    return (chunks.carved - chunks.givenBack) * kChunkBytes;
}

void trim() noexcept {
    if (!regionStart.load(std::memory_order_acquire)) return;
    static constinit std::mutex trimming;
    const std::lock_guard one(trimming);
    for (SizeClass& sizeClass : classes) {
        const std::lock_guard hold(sizeClass.lock);
        // The free blocks of empty chunks leave the list first, and only then are those chunks emptied.
        FreeBlock** link = &sizeClass.free;
        while (FreeBlock* block = *link) {
            const std::size_t chunk = chunkOf(block);
            if (chunks.blocksInUse[chunk] > 0) {
                link = &block->next;
                continue;
            }
            *link = block->next;
            chunks.classOf[chunk] = kGoingBack;
        }
        if (sizeClass.freshEnd) {
            const std::size_t chunk = chunkOf(sizeClass.freshEnd - 1);
            if (chunks.blocksInUse[chunk] == 0) {
                sizeClass.fresh = sizeClass.freshEnd = nullptr;
                chunks.classOf[chunk] = kGoingBack;
            }
        }
    }
    giveBackMarked();
}

void* newBlock(std::size_t size, std::size_t alignment) {
    if (void* block = allocate(size, alignment)) return block;
    size = std::max<std::size_t>(size, 1);
    void* const block = alignment <= alignof(std::max_align_t)
                            ? std::malloc(size)
                            : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    if (!block) throw std::bad_alloc();
    return block;
}

void deleteBlock(void* block) noexcept {
    if (!block) return;
    if (owns(block))
        release(block);
    else
        std::free(block);
}

}  // namespace umber::small_heap
