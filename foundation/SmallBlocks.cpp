#include "foundation/SmallBlocks.h"

#include "foundation/Platform.h"

#include <array>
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

struct CFreeBlock
{
    CFreeBlock* next;
};

struct CSmallBlocks
{
    std::array<CFreeBlock*, LargestSmall / SmallBlockAlignment + 1> free{};
    char* next = nullptr;
    char* end = nullptr;
};

thread_local CSmallBlocks blocks;

constexpr std::size_t SizeClass(std::size_t size)
{
    return (size + SmallBlockAlignment - 1) / SmallBlockAlignment;
}

} // namespace

void* TakeSmallBlock(std::size_t size)
{
    if (!BRONDEL_SMALL_BLOCKS || size > LargestSmall || size == 0)
        return ::operator new(size);
    CSmallBlocks& b = blocks;
    const std::size_t c = SizeClass(size);
    if (CFreeBlock* reused = b.free[c]) {
        b.free[c] = reused->next;
        return reused;
    }
    const std::size_t rounded = c * SmallBlockAlignment;
    if (static_cast<std::size_t>(b.end - b.next) < rounded) {
        // The rest of the old region is too small for this size; it is left as it is.
        char* region = static_cast<char*>(TakeLargeRegion(RegionSize));
        if (!region)
            throw std::bad_alloc();
        b.next = region;
        b.end = region + RegionSize;
    }
    void* taken = b.next;
    b.next += rounded;
    return taken;
}

void GiveBackSmallBlock(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
    if (!BRONDEL_SMALL_BLOCKS || size > LargestSmall || size == 0) {
        ::operator delete(block);
        return;
    }
    CSmallBlocks& b = blocks;
    const std::size_t c = SizeClass(size);
    CFreeBlock* freed = static_cast<CFreeBlock*>(block);
    freed->next = b.free[c];
    b.free[c] = freed;
}
