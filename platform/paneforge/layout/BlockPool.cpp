#include "paneforge/layout/BlockPool.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

namespace dayloom {
namespace {

constexpr std::size_t chunkSize = 64 * 1024;
constexpr std::size_t granule = 16;
constexpr std::size_t largestBlock = 1024;
constexpr std::size_t bitsPerWord = 64;

/// Lies at the start of its chunk, which is aligned to its size, so a block finds it from its own address.
struct Chunk {
    static constexpr std::size_t headerSize = 576;
    static constexpr std::size_t mostBlocks = (chunkSize - headerSize) / granule;

    std::byte* block(std::size_t index) { return reinterpret_cast<std::byte*>(this) + headerSize + index * blockSize; }

    std::uint32_t index = 0;
    std::uint32_t blockSize = 0;
    std::uint32_t freeCount = 0;
    /// No word before this one has a free block.
    std::uint32_t firstWord = 0;
    /// A set bit is a free block.
    std::array<std::uint64_t, (mostBlocks + bitsPerWord - 1) / bitsPerWord> isFree{};
};
static_assert(sizeof(Chunk) <= Chunk::headerSize);

struct SizeClass {
    std::vector<Chunk*> chunks;
    /// No chunk before this one has a free block.
    std::size_t firstChunk = 0;
};

struct Pools {
    std::mutex mutex;
    std::array<SizeClass, largestBlock / granule + 1> classes;
};

Pools& pools()
{
    // Objects in other statics may be released after this one would have been destroyed.
    static auto& pools = *new Pools;
    return pools;
}

Chunk* makeChunk(SizeClass& sizeClass, std::size_t blockSize)
{
    auto* memory = std::aligned_alloc(chunkSize, chunkSize);
    if (!memory)
        throw std::bad_alloc();
    auto* chunk = new (memory) Chunk;
    chunk->index = static_cast<std::uint32_t>(sizeClass.chunks.size());
    chunk->blockSize = static_cast<std::uint32_t>(blockSize);
    chunk->freeCount = static_cast<std::uint32_t>((chunkSize - Chunk::headerSize) / blockSize);
    for (std::size_t block = 0; block < chunk->freeCount; ++block)
        chunk->isFree[block / bitsPerWord] |= std::uint64_t{1} << block % bitsPerWord;
    sizeClass.chunks.push_back(chunk);
    return chunk;
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DAYLOOM_WATCHES_ADDRESSES
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define DAYLOOM_WATCHES_ADDRESSES
#endif

/// Under the address sanitizer every object keeps an allocation of its own, so that it can be watched.
#if defined(DAYLOOM_WATCHES_ADDRESSES)
constexpr bool isPooled(std::size_t)
{
    return false;
}
#else
constexpr bool isPooled(std::size_t size)
{
    return size > 0 && size <= largestBlock;
}
#endif

}

void* BlockPool::allocate(std::size_t size)
{
    if (!isPooled(size))
        return ::operator new(size);
    const auto blockSize = (size + granule - 1) / granule * granule;
    auto& all = pools();
    const std::lock_guard lock(all.mutex);
    auto& sizeClass = all.classes[blockSize / granule];
    auto& chunks = sizeClass.chunks;
    auto index = sizeClass.firstChunk;
    while (index < chunks.size() && chunks[index]->freeCount == 0)
        ++index;
    sizeClass.firstChunk = index;
    auto* chunk = index < chunks.size() ? chunks[index] : makeChunk(sizeClass, blockSize);

    auto word = chunk->firstWord;
    while (chunk->isFree[word] == 0)
        ++word;
    chunk->firstWord = word;
    const auto bit = static_cast<std::size_t>(std::countr_zero(chunk->isFree[word]));
    chunk->isFree[word] &= ~(std::uint64_t{1} << bit);
    --chunk->freeCount;
    return chunk->block(word * bitsPerWord + bit);
}

void BlockPool::deallocate(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
    if (!isPooled(size)) {
        ::operator delete(block);
        return;
    }
    auto* chunk = reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(block) & ~(chunkSize - 1));
    const auto offset = static_cast<std::size_t>(static_cast<std::byte*>(block) - chunk->block(0));
    const auto index = offset / chunk->blockSize;
    auto& all = pools();
    const std::lock_guard lock(all.mutex);
    chunk->isFree[index / bitsPerWord] |= std::uint64_t{1} << index % bitsPerWord;
    ++chunk->freeCount;
    chunk->firstWord = std::min(chunk->firstWord, static_cast<std::uint32_t>(index / bitsPerWord));
    auto& sizeClass = all.classes[chunk->blockSize / granule];
    sizeClass.firstChunk = std::min<std::size_t>(sizeClass.firstChunk, chunk->index);
}

}
