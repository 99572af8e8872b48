/*
 * Runs graphicsMemoryMbOf over a table of renderer names and optional reported sizes, pinning
 * which input decides the result.
 */
#include <gtest/gtest.h>

#include "engine/render/render_system.h"

namespace umber {
namespace {

TEST(GraphicsMemory, ASoftwareRasteriserHasNoneAndASilentChipHasPlenty) {
    // Software names outrank the report: 16384 still yields 0. With nullopt, the Mali row expects
    // 8192, not 0.
    const std::tuple<const char*, std::optional<int>, int> cases[] = {
        {"llvmpipe (LLVM 15.0.7, 256 bits)", std::nullopt, 0},
        {"llvmpipe (LLVM 15.0.7, 256 bits)", 16384, 0},
        {"Google SwiftShader", std::nullopt, 0},
        {"Mali-G78", std::nullopt, 8192},
        {"NVIDIA GeForce GTX 1050/PCIe/SSE2", 2048, 2048},
    };
    for (const auto& [renderer, reported, expected] : cases)
        EXPECT_EQ(graphicsMemoryMbOf(renderer, reported), expected) << renderer;
}

}  // namespace
}  // namespace umber
