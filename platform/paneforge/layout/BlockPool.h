#pragma once

#include <cstddef>

namespace dayloom {

/// Memory for the small objects that a layout makes and releases by the thousand: views, their private state and
/// constraints. Each size has blocks of its own and hands out the lowest free one first, so objects made together lie
/// together in memory however those before them were released, and a pass over them reads the memory in order.
/// Released blocks are kept for the next objects of their size.
class BlockPool {
public:
    static void* allocate(std::size_t size);
    /// The size is the one that was allocated.
    static void deallocate(void* block, std::size_t size) noexcept;
};

}
