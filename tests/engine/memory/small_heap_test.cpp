/*
 * Checks a pool for small blocks: which requests it serves, whether live blocks stay apart, what
 * trimming gives back and how threads share it. The tests fill blocks with known bytes and read
 * them back later, so memory handed out twice shows up as a changed mark. Byte counts are compared
 * with a reading taken at the start, not with zero, and each test releases what it allocated.
 */
#include "engine/memory/small_heap.h"

#include <cstdint>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace umber::small_heap {
namespace {

bool alignedTo(const void* block, std::size_t alignment) {
    return reinterpret_cast<std::uintptr_t>(block) % alignment == 0;
}

TEST(SmallHeap, ServesSmallBlocksAlignedAndLeavesTheRestToTheLibrary) {
    struct Case {
        std::size_t size, alignment;
        bool served;
    };
    // The limits are tried from both sides: 2048 bytes are served and 2049 are not, and an
    // alignment of 128 is refused even for 64 bytes. A request for nothing still yields a block.
    for (const Case& c : {Case{0, 16, true}, Case{1, 16, true}, Case{24, 16, true}, Case{257, 16, true},
                          Case{100, 64, true}, Case{200, 32, true}, Case{2047, 64, true}, Case{2048, 16, true},
                          Case{2049, 16, false}, Case{64, 128, false}}) {
        SCOPED_TRACE(testing::Message() << c.size << " bytes aligned to " << c.alignment);
        void* block = allocate(c.size, c.alignment);
        EXPECT_EQ(block != nullptr, c.served);
        if (!block) continue;
        EXPECT_TRUE(owns(block));
        EXPECT_TRUE(alignedTo(block, c.alignment));
        std::memset(block, 0xab, std::max<std::size_t>(c.size, 1));
        release(block);
    }
    // At 4096 bytes this is past the pool's limit, so deleteBlock has to tell it from a pool
    // block.
    void* library = newBlock(4096);
    EXPECT_FALSE(owns(library));
    deleteBlock(library);
    deleteBlock(nullptr);
}

TEST(SmallHeap, BlocksInUseNeverOverlapAndFreedOnesAreMadeAgain) {
    const std::size_t before = bytesInUse();
    std::vector<char*> blocks;
    for (std::size_t i = 0; i < 5000; ++i) {
        // Sizes scatter over 1 to 600: i = 100 gives 1 + 700 % 600 = 101.
        const std::size_t size = 1 + i * 7 % 600;
        auto* block = static_cast<char*>(allocate(size));
        ASSERT_NE(block, nullptr);
        std::memset(block, int(i % 251), size);
        blocks.push_back(block);
    }
    for (std::size_t i = 0; i < blocks.size(); ++i)
        ASSERT_EQ(static_cast<unsigned char>(blocks[i][(i * 7 % 600)]), i % 251) << "block " << i << " was overwritten";
    EXPECT_GE(bytesInUse(), before + 5000);
    char* const last = blocks.back();
    release(last);
    // The block freed last must come back first for the same size. Since the pointer is the same,
    // the list still names each live block once and the loop below frees none twice.
    EXPECT_EQ(allocate(1 + (blocks.size() - 1) * 7 % 600), last);
    for (char* block : blocks) release(block);
    EXPECT_EQ(bytesInUse(), before);
}

TEST(SmallHeap, TrimGivesBackEmptyChunksAndKeepsTheLiveOnes) {
    std::vector<void*> blocks;
    for (int i = 0; i < 20000; ++i) blocks.push_back(allocate(96));
    // One live block amid the freed ones pins its own chunk, which trim must leave alone.
    void* const kept = blocks[12345];
    std::memset(kept, 7, 96);
    const std::size_t held = bytesHeld();
    for (void* block : blocks)
        if (block != kept) release(block);
    trim();
    EXPECT_LT(bytesHeld(), held - (1 << 20)) << "the empty chunks of nearly two megabytes stayed";
    EXPECT_EQ(static_cast<unsigned char*>(kept)[95], 7);
    // What was given back serves again, and the kept block's neighbours are still free to be had.
    std::vector<void*> again;
    for (int i = 0; i < 20000; ++i) again.push_back(allocate(96));
    for (void* block : again) {
        EXPECT_NE(block, kept);
        std::memset(block, 1, 96);
    }
    EXPECT_EQ(static_cast<unsigned char*>(kept)[0], 7);
    for (void* block : again) release(block);
    release(kept);
}

TEST(SmallHeap, ThreadsMakeBlocksTogetherAndFreeEachOthers) {
    constexpr int kThreads = 4, kBlocks = 20000;
    struct Made {
        unsigned char* block;
        std::size_t size;
        unsigned char mark;
    };
    const std::size_t before = bytesInUse();
    std::vector<std::vector<Made>> made(kThreads);
    const auto inParallel = [](const auto& work) {
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) threads.emplace_back(work, t);
        for (std::thread& thread : threads) thread.join();
    };
    // Each thread appends only to its own list, and the outer vector already has its full size, so
    // the lists need no lock.
    inParallel([&](int t) {
        std::mt19937 random(t);
        for (int i = 0; i < kBlocks; ++i) {
            const std::size_t size = 1 + random() % 1500;
            const auto mark = static_cast<unsigned char>(random());
            auto* block = static_cast<unsigned char*>(allocate(size));
            std::memset(block, mark, size);
            made[t].push_back({block, size, mark});
            // Some go at once, so that blocks are made again while others are being made.
            if (random() % 4 == 0) {
                release(made[t].back().block);
                made[t].pop_back();
            }
        }
    });
    // Two blocks handed out over each other would have one's mark over the other's.
    for (const auto& blocks : made)
        for (const Made& m : blocks) ASSERT_TRUE(m.block[0] == m.mark && m.block[m.size - 1] == m.mark);
    // Each thread frees its neighbour's blocks, thread 3 those of thread 0, so memory goes back
    // from a thread that did not allocate it.
    inParallel([&](int t) {
        for (const Made& m : made[(t + 1) % kThreads]) release(m.block);
    });
    EXPECT_EQ(bytesInUse(), before);
}

}  // namespace
}  // namespace umber::small_heap
