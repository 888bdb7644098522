#pragma once
// Memory for the small objects an order of battle holds by the hundred thousand (items, tree nodes). They are cut
// from large regions, so that a load neither pays the general allocator's bookkeeping for each nor a page fault
// for every few of them, and a freed one is kept for the next of its size. The memory stays with the process.
// Each thread keeps its own free blocks; a block freed on another thread than it came from is simply kept there.
// Classes take it through operator new and delete of their own.
#include <cstddef>

// What a block holds. Freed blocks are kept apart by use as well as by size, so that the objects of a tree read
// after another was freed are laid out in their own order again: a freed child list handed out as a node (or the
// other way round) scattered the next tree and made every walk of it slower.
enum class SmallBlockUse : unsigned char
{
    Objects,
    Buffers, // of containers
};

// At least size bytes aligned to SmallBlockAlignment; throws std::bad_alloc when no memory is left.
void* TakeSmallBlock(std::size_t size, SmallBlockUse use = SmallBlockUse::Objects);
// size and use are the ones the block was taken with.
void GiveBackSmallBlock(void* block, std::size_t size, SmallBlockUse use = SmallBlockUse::Objects) noexcept;

// Hands the blocks this thread holds free over to the next thread that runs out of blocks of a size: the last
// call of a thread that only frees (a large tree freed in the background), so its blocks are used again.
void HandOverFreeBlocks();

// False in builds that check memory (AddressSanitizer): every block then comes from the general allocator.
bool SmallBlocksFromRegions();

inline constexpr std::size_t SmallBlockAlignment = 8;

// For containers whose buffers are mostly small (the child lists of a tree's nodes).
template <class T>
struct CSmallBlockAllocator
{
    static_assert(alignof(T) <= SmallBlockAlignment);
    using value_type = T;

    CSmallBlockAllocator() = default;
    template <class U>
    CSmallBlockAllocator(const CSmallBlockAllocator<U>&) noexcept
    {
    }
    T* allocate(std::size_t n) { return static_cast<T*>(TakeSmallBlock(n * sizeof(T), SmallBlockUse::Buffers)); }
    void deallocate(T* p, std::size_t n) noexcept { GiveBackSmallBlock(p, n * sizeof(T), SmallBlockUse::Buffers); }
    friend bool operator==(const CSmallBlockAllocator&, const CSmallBlockAllocator&) { return true; }
};
