/*
 * Checks a doubly linked list that owns its elements and keeps an index in each node, an element
 * count and a version number. The tests build lists through Fill, then compare the values along
 * the forward links and, where numbering matters, the back links and indexes too. Elements can
 * count their own destruction, which shows when the list frees an object and when it has given it
 * away.
 */
#include "foundation/CursorList.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Tracked
{
    explicit Tracked(int v, int* destroyed = nullptr) : value(v), destroyedCount(destroyed) {}
    virtual ~Tracked()
    {
        if (destroyedCount)
            ++*destroyedCount;
    }
    int value;
    // May be null; otherwise the counter must outlive the object, whose destructor writes to it.
    int* destroyedCount;
};

using List = CCursorList<Tracked>;

void Fill(List& list, std::initializer_list<int> values, int* destroyed = nullptr)
{
    for (int v : values)
        list.Append(std::make_unique<Tracked>(v, destroyed));
}

// Follows the forward links only, so a wrong back link or index does not show here;
// ExpectConsistent looks for those. It reads through data, so no node may have had its object
// taken out.
std::vector<int> Values(const List& list)
{
    std::vector<int> out;
    for (auto* e = list.First(); e; e = e->next)
        out.push_back(e->data->value);
    return out;
}

void ExpectConsistent(const List& list)
{
    std::int32_t i = 0;
    const CListNode<Tracked>* prev = nullptr;
    for (auto* e = list.First(); e; e = e->next) {
        EXPECT_EQ(e->index, i++);
        EXPECT_EQ(e->prev, prev);
        prev = e;
    }
    // After the loop prev is the last node reached, or null for an empty list, and Last() must
    // agree in both cases.
    EXPECT_EQ(prev, list.Last());
    EXPECT_EQ(static_cast<std::uint32_t>(i), list.Count());
}

TEST(CursorList, InsertIntoEmptyListMakesHeadAndTail)
{
    for (bool first : {true, false}) {
        List list;
        auto* e = first ? list.InsertFirst(std::make_unique<Tracked>(1)) : list.Append(std::make_unique<Tracked>(1));
        EXPECT_EQ(list.First(), e);
        EXPECT_EQ(list.Last(), e);
        EXPECT_EQ(e->index, 0);
        EXPECT_EQ(list.Count(), 1u);
    }
}

TEST(CursorList, InsertFirstRenumbers)
{
    List list;
    Fill(list, {1, 2, 3});
    auto* e = list.InsertFirst(std::make_unique<Tracked>(0));
    EXPECT_EQ(Values(list), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(list.First(), e);
    ExpectConsistent(list);
}

// The version moves with each insert, before any renumbering, so two inserts add 2. Indexes are
// checked only after Renumber.
TEST(CursorList, UnnumberedInsertsLinkAtOnceAndTakeTheirIndexesFromRenumber)
{
    List list;
    Fill(list, {3});
    const auto before = list.Version();
    list.InsertFirstUnnumbered(std::make_unique<Tracked>(2));
    auto* e = list.InsertFirstUnnumbered(std::make_unique<Tracked>(1));
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list.First(), e);
    EXPECT_EQ(list.Version(), before + 2);
    list.Renumber();
    ExpectConsistent(list);
}

// Covers the head, the middle and the tail. Taking out position 1 of 1, 2, 3 must join 1 to 3 and
// lower the index of 3 from 2 to 1.
TEST(CursorList, RemoveUnlinksAndDestroysOneElement)
{
    struct Case
    {
        int removeAt;
        std::vector<int> left;
    };
    for (const Case& c : {Case{0, {2, 3}}, Case{1, {1, 3}}, Case{2, {1, 2}}}) {
        // Declared before the list so that it outlives it: locals are destroyed in reverse order,
        // and elements still in the list count here.
        int destroyed = 0;
        List list;
        Fill(list, {1, 2, 3}, &destroyed);
        list.Remove(list.GoTo(static_cast<std::uint32_t>(c.removeAt)));
        EXPECT_EQ(Values(list), c.left) << c.removeAt;
        EXPECT_EQ(destroyed, 1);
        ExpectConsistent(list);
    }
}

TEST(CursorList, RemovingNoneKeepsTheListAndRemovingTheOnlyEmptiesIt)
{
    List list;
    Fill(list, {1});
    list.Remove(nullptr);
    EXPECT_EQ(list.Count(), 1u);
    list.Remove(list.First());
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_EQ(list.Last(), nullptr);
}

TEST(CursorList, TakingObjectOutKeepsItAlive)
{
    int destroyed = 0;
    List list;
    Fill(list, {1, 2}, &destroyed);
    auto* e = list.First();
    // The node stays linked with a null data pointer, so it has to be removed before Values walks
    // the list.
    std::unique_ptr<Tracked> kept = std::move(e->data);
    list.Remove(e);
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(kept->value, 1);
    list.Append(std::move(kept));
    EXPECT_EQ(Values(list), (std::vector<int>{2, 1}));
    list.Clear();
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(list.Count(), 0u);
}

// Valid positions run from 0 to Count() - 1, and beyond them both lookups give null. GoTo returns
// the node, At the object in it.
TEST(CursorList, PositionLookupsStopAtTheEnd)
{
    List list;
    EXPECT_EQ(list.GoTo(0), nullptr);
    Fill(list, {1, 2});
    EXPECT_EQ(list.GoTo(list.Count()), nullptr);
    EXPECT_EQ(list.GoTo(1)->data->value, 2);
    EXPECT_EQ(list.At(1)->value, 2);
    EXPECT_EQ(list.At(2), nullptr);
}

TEST(CursorList, VersionChangesWithEveryAddOrRemoveOnly)
{
    List list;
    List other;
    Fill(other, {7});
    std::uint64_t seen = list.Version();
    // Also stores the current version, so each call tells of changes since the call before.
    auto changed = [&list, &seen] {
        bool was = list.Version() != seen;
        seen = list.Version();
        return was;
    };
    list.Append(std::make_unique<Tracked>(1));
    EXPECT_TRUE(changed());
    list.InsertFirst(std::make_unique<Tracked>(2));
    EXPECT_TRUE(changed());
    // Looking up and editing an element in place are no change of the list.
    list.GoTo(0);
    list.First()->data->value = 5;
    EXPECT_FALSE(changed());
    list.Remove(list.First());
    EXPECT_TRUE(changed());
    list.Clear();
    EXPECT_TRUE(changed());
    const std::uint64_t otherBefore = other.Version();
    list = std::move(other);
    EXPECT_TRUE(changed());
    // The list moved from has lost its elements, so its version must change as well.
    EXPECT_NE(other.Version(), otherBefore);
    EXPECT_EQ(Values(list), (std::vector<int>{7}));
}

} // namespace
