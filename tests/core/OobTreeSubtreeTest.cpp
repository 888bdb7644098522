// Walking a subtree, and taking a subtree out of the tree and putting it back elsewhere.
#include "model/Item.h"
#include "model/OobTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Appends a node without an item under `parent`; a null parent makes it a top-level node. The tree
// owns the node, so the pointer returned is only for looking at it.
COobNode* Add(COobTree& tree, COobNode* parent, const std::string& label)
{
    return tree.InsertLast(parent, nullptr, label, 0);
}

// Writes the walk as "label:depth" entries, each with a blank after it, which is why the expected
// texts end in a blank. Depth counts from 1 at `start`; from the root, which is not visited
// itself, the top-level nodes get 1.
std::string Walked(const COobNode* start)
{
    std::string out;
    WalkSubtree(start, [&out](COobNode* n, int depth) { out += n->Label() + ":" + std::to_string(depth) + " "; });
    return out;
}

// A      B      C
//  A1     B1
//   A1a    B1a
//  A2
struct SmallTree
{
    COobTree tree;
    // Plain pointers into `tree`. They stay good over Detach and Attach, which pass on the same
    // node objects.
    COobNode *a, *a1, *a1a, *a2, *b, *b1, *b1a, *c;

    SmallTree()
    {
        a = Add(tree, nullptr, "A");
        a1 = Add(tree, a, "A1");
        a1a = Add(tree, a1, "A1a");
        a2 = Add(tree, a, "A2");
        b = Add(tree, nullptr, "B");
        b1 = Add(tree, b, "B1");
        b1a = Add(tree, b1, "B1a");
        c = Add(tree, nullptr, "C");
    }
};

// Counts the calls, so that a test can tell one notice for a whole subtree from one for each node
// in it.
class CCountingListener : public COobTreeListener
{
public:
    void NodeAboutToBeInserted(COobNode*, int) override { ++aboutToInsert; }
    void NodeInserted(COobNode*) override { ++inserted; }
    void NodeAboutToBeRemoved(COobNode*) override { ++aboutToRemove; }
    void NodeRemoved(COobNode*, int) override { ++removed; }
    int aboutToInsert = 0, inserted = 0, aboutToRemove = 0, removed = 0;
};

} // namespace

TEST(OobTreeSubtree, WalkVisitsPreOrderWithDepthAndStaysInsideItsStart)
{
    SmallTree t;
    struct Case
    {
        const COobNode* start;
        const char* walked;
    } cases[] = {
        {t.tree.Root(), "A:1 A1:2 A1a:3 A2:2 B:1 B1:2 B1a:3 C:1 "},
        {t.a, "A:1 A1:2 A1a:3 A2:2 "},
        {t.a1, "A1:1 A1a:2 "},
        {t.a1a, "A1a:1 "},
        {t.b1a, "B1a:1 "}, // the last node of its branch: the walk does not climb to C
        {t.c, "C:1 "},
        {nullptr, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Walked(c.start), c.walked) << (c.start ? c.start->Label() : "none");
    // A start node counts itself: A, A1, A1a and A2. The tree's root does not count, which leaves
    // the eight labelled nodes.
    EXPECT_EQ(SubtreeSize(t.a), 4u);
    EXPECT_EQ(SubtreeSize(t.tree.Root()), 8u);
    EXPECT_EQ(Walked(COobTree().Root()), "");
}

TEST(OobTreeSubtree, EndsTreeOnlyForTheLastBranch)
{
    SmallTree t;
    EXPECT_FALSE(EndsTree(t.a));
    EXPECT_FALSE(EndsTree(t.b1a)); // C follows it
    EXPECT_TRUE(EndsTree(t.c));
    EXPECT_TRUE(EndsTree(t.tree.Root()));
}

TEST(OobTreeSubtree, DetachAndAttachMoveTheSameNodesWithNotifications)
{
    SmallTree t;
    CCountingListener listener;
    t.tree.AddListener(&listener);
    t.tree.SetExpanded(t.a1, true);
    // The label changes before the detach, so the walks below show that a changed label travels
    // with its node.
    t.tree.SetLabel(t.a1a, "renamed");

    std::unique_ptr<COobNode> detached = t.tree.Detach(t.a1);
    ASSERT_EQ(detached.get(), t.a1);
    EXPECT_TRUE(detached->IsDetached());
    EXPECT_EQ(detached->Parent(), nullptr);
    // A1 takes A1a along: 8 - 2 = 6.
    EXPECT_EQ(t.tree.NodeCount(), 6u);
    EXPECT_EQ(Walked(t.tree.Root()), "A:1 A2:2 B:1 B1:2 B1a:3 C:1 ");
    EXPECT_EQ(Walked(detached.get()), "A1:1 renamed:2 ") << "a detached subtree keeps its nodes and labels";
    EXPECT_EQ(listener.aboutToRemove, 1);
    EXPECT_EQ(listener.removed, 1);

    COobNode* back = t.tree.Attach(t.c, 0, std::move(detached));
    EXPECT_EQ(back, t.a1);
    EXPECT_EQ(back->Parent(), t.c);
    EXPECT_TRUE(back->Expanded());
    EXPECT_EQ(t.tree.NodeCount(), 8u);
    EXPECT_EQ(Walked(t.tree.Root()), "A:1 A2:2 B:1 B1:2 B1a:3 C:1 A1:2 renamed:3 ");
    EXPECT_EQ(listener.aboutToInsert, 1);
    EXPECT_EQ(listener.inserted, 1);

    // A row past the end goes last; the root takes top-level nodes.
    COobNode* moved = t.tree.Attach(nullptr, 99, t.tree.Detach(t.b));
    // With B out, A and C hold rows 0 and 1, so the row asked for, 99, becomes 2.
    EXPECT_EQ(moved->Row(), 2);
    EXPECT_EQ(moved->Parent(), t.tree.Root());
    t.tree.RemoveListener(&listener);
}

TEST(OobTreeSubtree, DetachMovesTheSelectionOutAndRefusesWhatIsNotASubtree)
{
    SmallTree t;
    // The selected node lies below the one detached, so the tree has to notice a selection
    // anywhere in the subtree.
    t.tree.Select(t.a1a);
    auto detached = t.tree.Detach(t.a1);
    EXPECT_EQ(t.tree.Selected(), t.a2) << "the next sibling takes the selection";
    EXPECT_EQ(t.tree.Detach(t.tree.Root()), nullptr);
    EXPECT_EQ(t.tree.Detach(nullptr), nullptr);
    EXPECT_EQ(t.tree.Attach(t.a, 0, nullptr), nullptr);
}

TEST(OobTreeSubtree, LargeSubtreeMovesWhole)
{
    COobTree tree;
    COobNode* army = Add(tree, nullptr, "Army");
    COobNode* other = Add(tree, nullptr, "Other");
    COobNode* corps = Add(tree, army, "Corps");
    for (int d = 0; d < 50; ++d) {
        COobNode* division = Add(tree, corps, "Division");
        for (int u = 0; u < 999; ++u)
            Add(tree, division, "Unit");
    }
    // 50 divisions of 1 + 999 nodes make 50000, and the corps itself is one more.
    ASSERT_EQ(SubtreeSize(corps), 50001u);
    tree.Select(corps->ChildAt(7)->ChildAt(3));
    COobNode* selected = tree.Selected();
    // The selection moves out on detach; reselecting inside the moved subtree works after it is back.
    COobNode* back = tree.Attach(other, 0, tree.Detach(corps));
    EXPECT_EQ(back, corps);
    // The 50001 nodes moved, and the two top-level ones.
    EXPECT_EQ(tree.NodeCount(), 50003u);
    EXPECT_EQ(SubtreeSize(other), 50002u);
    tree.Select(selected);
    EXPECT_EQ(tree.Selected(), selected);
    // Other is 1, Corps 2, Division 3 and Unit 4, the same as under Army, which is also at the top
    // level.
    EXPECT_EQ(selected->Depth(), 4);
}
