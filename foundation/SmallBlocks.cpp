#include "foundation/SmallBlocks.h"

#include "foundation/Platform.h"

#include <array>
#include <atomic>
#include <mutex>
#include <new>

// Under AddressSanitizer every block comes from the general allocator, so a use after free is still caught.
#if defined(__SANITIZE_ADDRESS__)
#define BRONDEL_SMALL_BLOCKS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRONDEL_SMALL_BLOCKS 0
#endif
#endif
#ifndef BRONDEL_SMALL_BLOCKS
#define BRONDEL_SMALL_BLOCKS 1
#endif

namespace {

// Larger objects are rare enough for the general allocator.
constexpr std::size_t LargestSmall = 256;
constexpr std::size_t RegionSize = LargeRegionAlignment * 2;
// Pages are made a part of a region at a time, ahead of use: a small tree holds no more than one part unused.
constexpr std::size_t PreparedPart = RegionSize / 4;

struct CFreeBlock
{
    CFreeBlock* next;
};

constexpr std::size_t SizesPerUse = LargestSmall / SmallBlockAlignment + 1;
constexpr std::size_t SizeClasses = SizesPerUse * 2;

// Free lists by size class, each with its last block so that whole lists can be handed over.
struct CFreeLists
{
    std::array<CFreeBlock*, SizeClasses> first{};
    std::array<CFreeBlock*, SizeClasses> last{};

    // Puts every list of from in front of these; from is left empty.
    void TakeAll(CFreeLists& from)
    {
        for (std::size_t c = 0; c < SizeClasses; ++c) {
            if (!from.first[c])
                continue;
            from.last[c]->next = first[c];
            if (!first[c])
                last[c] = from.last[c];
            first[c] = from.first[c];
            from.first[c] = from.last[c] = nullptr;
        }
    }
};

struct CSmallBlocks
{
    CFreeLists free;
    char* next = nullptr;
    char* end = nullptr;
    char* prepared = nullptr; // the region's pages are made up to here
};

thread_local CSmallBlocks blocks;

// Blocks handed over by threads that freed them, for any thread to take.
std::mutex handedLock;
CFreeLists handed;
std::atomic<bool> anyHanded{false};

constexpr std::size_t SizeIndex(std::size_t size)
{
    return (size + SmallBlockAlignment - 1) / SmallBlockAlignment;
}

constexpr std::size_t SizeClass(std::size_t size, SmallBlockUse use)
{
    return SizeIndex(size) + (use == SmallBlockUse::Buffers ? SizesPerUse : 0);
}

} // namespace

void* TakeSmallBlock(std::size_t size, SmallBlockUse use)
{
    if (!BRONDEL_SMALL_BLOCKS || size > LargestSmall || size == 0)
        return ::operator new(size);
    CSmallBlocks& b = blocks;
    const std::size_t c = SizeClass(size, use);
    if (anyHanded.load(std::memory_order_relaxed)) {
        std::lock_guard<std::mutex> hold(handedLock);
        b.free.TakeAll(handed);
        anyHanded.store(false, std::memory_order_relaxed);
    }
    if (CFreeBlock* reused = b.free.first[c]) {
        b.free.first[c] = reused->next;
        if (!reused->next)
            b.free.last[c] = nullptr;
#if defined(__GNUC__)
        // Blocks freed with a large tree lie anywhere; the next one of this size is fetched now, so that taking it
        // (which reads it) does not wait for memory. The caller writes this one.
        else
            __builtin_prefetch(reused->next, 1);
#endif
        return reused;
    }
    const std::size_t rounded = SizeIndex(size) * SmallBlockAlignment;
    if (static_cast<std::size_t>(b.end - b.next) < rounded) {
        // The rest of the old region is too small for this size; it is left as it is.
        char* region = static_cast<char*>(TakeLargeRegion(RegionSize));
        if (!region)
            throw std::bad_alloc();
        b.next = region;
        b.end = region + RegionSize;
        b.prepared = region;
    }
    void* taken = b.next;
    b.next += rounded;
    if (b.next > b.prepared) {
        PrepareRegionPart(b.prepared, PreparedPart);
        b.prepared += PreparedPart;
    }
    return taken;
}

void GiveBackSmallBlock(void* block, std::size_t size, SmallBlockUse use) noexcept
{
    if (!block)
        return;
    if (!BRONDEL_SMALL_BLOCKS || size > LargestSmall || size == 0) {
        ::operator delete(block);
        return;
    }
    CSmallBlocks& b = blocks;
    const std::size_t c = SizeClass(size, use);
    CFreeBlock* freed = static_cast<CFreeBlock*>(block);
    freed->next = b.free.first[c];
    if (!freed->next)
        b.free.last[c] = freed;
    b.free.first[c] = freed;
}

void HandOverFreeBlocks()
{
    CSmallBlocks& b = blocks;
    std::lock_guard<std::mutex> hold(handedLock);
    handed.TakeAll(b.free);
    anyHanded.store(true, std::memory_order_relaxed);
}

bool SmallBlocksFromRegions()
{
    return BRONDEL_SMALL_BLOCKS != 0;
}
