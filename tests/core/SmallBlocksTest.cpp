#include "foundation/SmallBlocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace {

std::vector<void*> Take(std::size_t count, std::size_t size)
{
    std::vector<void*> taken;
    for (std::size_t i = 0; i < count; ++i) {
        taken.push_back(TakeSmallBlock(size));
        std::memset(taken.back(), 0xA5, size); // all of it is the caller's
    }
    return taken;
}

} // namespace

TEST(SmallBlocks, BlocksAreAlignedAndNeverOverlap)
{
    for (const std::size_t size : {std::size_t(1), std::size_t(8), std::size_t(40), std::size_t(120),
                                   std::size_t(256), std::size_t(257), std::size_t(5000)}) {
        SCOPED_TRACE(size);
        std::vector<void*> taken = Take(3000, size);
        std::vector<std::uintptr_t> at;
        for (void* p : taken) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % SmallBlockAlignment, 0u);
            at.push_back(reinterpret_cast<std::uintptr_t>(p));
        }
        std::sort(at.begin(), at.end());
        for (std::size_t i = 1; i < at.size(); ++i)
            EXPECT_GE(at[i] - at[i - 1], size);
        for (void* p : taken)
            GiveBackSmallBlock(p, size);
    }
}

// A large tree freed in the background gives its blocks back to the thread that reads the next one.
TEST(SmallBlocks, BlocksFreedOnAnotherThreadAreHandedBackForReuse)
{
    if (!SmallBlocksFromRegions())
        GTEST_SKIP() << "every block comes from the general allocator in this build";
    constexpr std::size_t size = 72;
    std::vector<void*> first = Take(5000, size);
    std::thread freeing([&first] {
        for (void* p : first)
            GiveBackSmallBlock(p, size);
        HandOverFreeBlocks();
    });
    freeing.join();
    std::vector<void*> second = Take(first.size(), size);
    EXPECT_EQ(std::set<void*>(first.begin(), first.end()), std::set<void*>(second.begin(), second.end()));
    // Freed in reverse, reused in the order they were first taken: the next tree is laid out as the first was.
    for (auto it = second.rbegin(); it != second.rend(); ++it)
        GiveBackSmallBlock(*it, size);
    std::vector<void*> third = Take(second.size(), size);
    EXPECT_EQ(third, second);
    for (void* p : third)
        GiveBackSmallBlock(p, size);
}

// Blocks of one size freed as container buffers come back only as buffers, and objects only as objects, also
// after they were handed over between threads: a tree read again keeps its objects in their own order.
TEST(SmallBlocks, FreedBlocksComeBackOnlyForTheirOwnUse)
{
    if (!SmallBlocksFromRegions())
        GTEST_SKIP() << "every block comes from the general allocator in this build";
    constexpr std::size_t size = 32;
    for (const bool handedOver : {false, true}) {
        SCOPED_TRACE(handedOver ? "handed over" : "same thread");
        std::vector<void*> objects = Take(200, size);
        std::vector<void*> buffers;
        for (int i = 0; i < 200; ++i)
            buffers.push_back(TakeSmallBlock(size, SmallBlockUse::Buffers));
        auto giveBack = [&] {
            for (void* p : objects)
                GiveBackSmallBlock(p, size);
            for (void* p : buffers)
                GiveBackSmallBlock(p, size, SmallBlockUse::Buffers);
            if (handedOver)
                HandOverFreeBlocks();
        };
        if (handedOver)
            std::thread(giveBack).join();
        else
            giveBack();
        const std::set<void*> wereObjects(objects.begin(), objects.end());
        const std::set<void*> wereBuffers(buffers.begin(), buffers.end());
        std::vector<void*> againObjects = Take(200, size);
        std::vector<void*> againBuffers;
        for (int i = 0; i < 200; ++i)
            againBuffers.push_back(TakeSmallBlock(size, SmallBlockUse::Buffers));
        EXPECT_EQ(std::set<void*>(againObjects.begin(), againObjects.end()), wereObjects);
        EXPECT_EQ(std::set<void*>(againBuffers.begin(), againBuffers.end()), wereBuffers);
        for (void* p : againObjects)
            GiveBackSmallBlock(p, size);
        for (void* p : againBuffers)
            GiveBackSmallBlock(p, size, SmallBlockUse::Buffers);
    }
}
