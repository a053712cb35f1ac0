/*
 * Fills many blocks with known bytes to see that they stay apart, then releases blocks in a
 * shuffled order to see in which order the pool hands them out again. A block is released with the
 * size it was asked for, and both tests give back what they took.
 */
#include "paneforge/layout/BlockPool.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace dayloom {
namespace {

// Block 0 is filled with 0, block 250 with 250 and block 251 with 0 again, so blocks made one
// after the other differ. The caller has to release them with the same size.
std::vector<std::byte*> allocateMany(std::size_t count, std::size_t size)
{
    std::vector<std::byte*> blocks;
    for (std::size_t index = 0; index < count; ++index) {
        auto* block = static_cast<std::byte*>(BlockPool::allocate(size));
        std::memset(block, static_cast<int>(index % 251), size);
        blocks.push_back(block);
    }
    return blocks;
}

TEST(BlockPool, BlocksHoldTheirContentsAndNeverOverlap)
{
    for (const std::size_t size : {1, 16, 24, 144, 1024, 1025, 5000}) {
        SCOPED_TRACE(size);
        // The whole batch is filled before the first block is read, so a block overlapping a later
        // one would show that one's value.
        const auto blocks = allocateMany(700, size);
        for (std::size_t index = 0; index < blocks.size(); ++index) {
            const auto expected = static_cast<std::byte>(index % 251);
            EXPECT_TRUE(std::all_of(blocks[index], blocks[index] + size, [&](auto byte) { return byte == expected; }));
        }
        for (auto* block : blocks)
            BlockPool::deallocate(block, size);
    }
}

TEST(BlockPool, ReleasedBlocksComeBackLowestFirst)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "Each object keeps an allocation of its own under the address sanitizer";
#endif
    // More than one chunk's worth, released in no particular order.
    constexpr std::size_t size = 1000;
    const auto first = allocateMany(200, size);
    auto released = first;
    std::shuffle(released.begin(), released.end(), std::mt19937(7));
    for (auto* block : released)
        BlockPool::deallocate(block, size);

    // Objects made together lie together, in the order they were made, whatever went before.
    const auto second = allocateMany(200, size);
    EXPECT_EQ(second, first);
    // Sizes are rounded up to a multiple of 16: 1015 / 16 is 63, which makes 1008 for 1000 bytes.
    constexpr std::ptrdiff_t stride = (size + 15) / 16 * 16;
    std::size_t adjacent = 0;
    for (std::size_t index = 1; index < second.size(); ++index)
        adjacent += second[index] - second[index - 1] == stride;
    // At least 181 of the 199 neighbouring pairs must lie exactly one stride apart; the rest may
    // be jumps between chunks.
    EXPECT_GT(adjacent, second.size() * 9 / 10);

    // A block of another size does not take one of these.
    auto* other = static_cast<std::byte*>(BlockPool::allocate(size - 100));
    BlockPool::deallocate(second[3], size);
    // As the same address comes back, second again lists only blocks in use, and the loop below
    // releases each of them once.
    EXPECT_EQ(BlockPool::allocate(size), second[3]);
    EXPECT_EQ(std::count(second.begin(), second.end(), other), 0);
    BlockPool::deallocate(other, size - 100);
    for (auto* block : second)
        BlockPool::deallocate(block, size);
}

}
}
