/*
 * Checks the order of battle tree from outside: its walks, links and rows, its inserts and
 * deletes, who owns items and labels, and what listeners are told. The tests build a tree through
 * Add or SmallTree, change it, and compare it with lists of labels, with node pointers kept from
 * the build, or with a plain container changed in step. Recorder turns notifications into a list
 * of texts, so that their order counts as well as their number. The later tests use very wide,
 * very deep and very large trees, where the upkeep of rows, recursion and the freeing of memory
 * matter.
 */
#include "model/Item.h"
#include "model/OobTree.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Appends a node with no item and image 0. A null parent stands for the root, so the node becomes
// a top-level one.
COobNode* Add(COobTree& tree, COobNode* parent, const std::string& label)
{
    return tree.InsertLast(parent, nullptr, label, 0);
}

// Follows the sibling links and not ChildAt, so a broken link shows up as a missing or misplaced
// label. `parent` must not be null.
std::vector<std::string> ChildLabels(const COobNode* parent)
{
    std::vector<std::string> labels;
    for (const COobNode* c = parent->FirstChild(); c; c = c->NextSibling())
        labels.push_back(c->Label());
    return labels;
}

// A      B      C
//  A1     B1
//   A1a    B1a
//   A1b
//  A2
struct SmallTree
{
    COobTree tree;
    // Plain pointers to nodes the tree owns. After a Delete, those to the deleted node and to all
    // below it must not be used.
    COobNode *a, *a1, *a1a, *a1b, *a2, *b, *b1, *b1a, *c;

    SmallTree()
    {
        a = Add(tree, nullptr, "A");
        a1 = Add(tree, a, "A1");
        a1a = Add(tree, a1, "A1a");
        a1b = Add(tree, a1, "A1b");
        a2 = Add(tree, a, "A2");
        b = Add(tree, nullptr, "B");
        b1 = Add(tree, b, "B1");
        b1a = Add(tree, b1, "B1a");
        c = Add(tree, nullptr, "C");
    }
};

// WalkNext moves the handle it is given and returns the change of depth: 1 to a first child, 0 to
// a sibling, and a negative number for the levels climbed.
TEST(OobTreeWalk, WalkNextVisitsDepthFirstAndReportsDepthChanges)
{
    SmallTree t;
    struct Step
    {
        std::string label;
        int change;
    };
    // The walk starts on A, so A is not listed. From B1a at depth 3 the next node is C at depth 1,
    // hence -2.
    const std::vector<Step> expected = {{"A1", 1},  {"A1a", 1}, {"A1b", 0}, {"A2", -1},
                                        {"B", -1},  {"B1", 1},  {"B1a", 1}, {"C", -2}};
    COobNode* n = t.tree.FirstRoot();
    for (const Step& s : expected) {
        int change = WalkNext(t.tree, n);
        EXPECT_EQ(change, s.change) << s.label;
        EXPECT_EQ(n->Label(), s.label);
    }
    // At the end the result is 2, which no step can give, since a step goes down one level at
    // most. C is already at the top level, so the handle stays there.
    EXPECT_EQ(WalkNext(t.tree, n), 2);
    EXPECT_EQ(n, t.c);
}

TEST(OobTreeWalk, AtTheEndTheHandleIsLeftOnTheTopLevelItemReached)
{
    COobTree tree;
    COobNode* a = Add(tree, nullptr, "A");
    COobNode* a1 = Add(tree, a, "A1");
    COobNode* a1a = Add(tree, a1, "A1a");
    // A1a is the last node of the tree. The failed step has climbed over A1 to A, and the handle
    // is left there, not on A1a: a caller that still needs its last node must keep it aside.
    COobNode* n = a1a;
    EXPECT_EQ(WalkNext(tree, n), 2);
    EXPECT_EQ(n, a);
    n = a1;
    EXPECT_EQ(WalkSkip(tree, n), 2);
    EXPECT_EQ(n, a);
    // A has children, but WalkSkip does not enter them, and no top-level node follows A.
    n = a;
    EXPECT_EQ(WalkSkip(tree, n), 2);
    EXPECT_EQ(n, a);
    // A null handle counts as the end of the walk.
    COobNode* none = nullptr;
    EXPECT_EQ(WalkNext(tree, none), 2);
}

// WalkSkip goes to the next sibling, or else to that of the nearest ancestor that has one, and
// returns the levels climbed as a negative number.
TEST(OobTreeWalk, WalkSkipStepsOverChildren)
{
    SmallTree t;
    struct Case
    {
        COobNode* from;
        int change;
        COobNode* to;
    };
    // A1 skips A1a and A1b and lands on A2 with 0; A1b has no next sibling, so it climbs one level
    // to A2 with -1; B1a climbs past B1 and B to C with -2.
    const std::vector<Case> cases = {
        {t.a, 0, t.b}, {t.a1, 0, t.a2}, {t.a1b, -1, t.a2}, {t.b1, -1, t.c}, {t.b1a, -2, t.c}, {t.a1a, 0, t.a1b}};
    for (const Case& c : cases) {
        COobNode* n = c.from;
        EXPECT_EQ(WalkSkip(t.tree, n), c.change) << c.from->Label();
        EXPECT_EQ(n, c.to) << c.from->Label();
    }
}

TEST(OobTree, NodesKnowTheirParentSiblingsRowAndDepth)
{
    SmallTree t;
    // The root is a node that holds the top-level ones, but it is not counted.
    EXPECT_EQ(t.tree.NodeCount(), 9u);
    EXPECT_EQ(t.a->Parent(), t.tree.Root());
    EXPECT_TRUE(t.tree.Root()->IsRoot());
    EXPECT_EQ(t.a1a->Parent(), t.a1);
    EXPECT_EQ(t.a1->FirstChild(), t.a1a);
    EXPECT_EQ(t.a1->LastChild(), t.a1b);
    EXPECT_EQ(t.a1b->PrevSibling(), t.a1a);
    EXPECT_EQ(t.a1a->PrevSibling(), nullptr);
    EXPECT_EQ(t.c->NextSibling(), nullptr);
    // Rows count from 0, while depth counts from 1 at the top level.
    EXPECT_EQ(t.b->Row(), 1);
    EXPECT_EQ(t.tree.Root()->ChildAt(2), t.c);
    // A row outside 0 to ChildCount() - 1 gives null, negative ones too, so a caller can probe
    // without checking the count first.
    EXPECT_EQ(t.tree.Root()->ChildAt(3), nullptr);
    EXPECT_EQ(t.tree.Root()->ChildAt(-1), nullptr);
    EXPECT_EQ(t.a->Depth(), 1);
    EXPECT_EQ(t.b1a->Depth(), 3);
    EXPECT_EQ(t.c->ChildCount(), 0);
    EXPECT_EQ(t.c->FirstChild(), nullptr);
}

TEST(OobTree, InsertsGoFirstAfterASiblingOrLast)
{
    COobTree tree;
    COobNode* p = Add(tree, nullptr, "P");
    Add(tree, p, "b");
    tree.InsertFirst(p, nullptr, "a", 0);
    COobNode* c = Add(tree, p, "c");
    // "a" has gone in front, so "b" now has row 1. The list is a, b, c before the inserts that
    // follow.
    COobNode* b = p->ChildAt(1);
    tree.InsertAfter(p, b, nullptr, "b2", 0);
    tree.InsertAfter(p, c, nullptr, "d", 0);
    tree.InsertAfter(p, nullptr, nullptr, "e", 0);    // no sibling: last
    tree.InsertAfter(p, tree.FirstRoot(), nullptr, "f", 0); // not a child of p: last
    EXPECT_EQ(ChildLabels(p), (std::vector<std::string>{"a", "b", "b2", "c", "d", "e", "f"}));
    // A null parent stands for the root here too, so Q goes in front of P.
    tree.InsertFirst(nullptr, nullptr, "Q", 3);
    EXPECT_EQ(ChildLabels(tree.Root()), (std::vector<std::string>{"Q", "P"}));
    EXPECT_EQ(tree.FirstRoot()->Image(), 3);
}

// When the selected node goes, the selection moves to the next sibling of the deleted node, else
// to the previous one, else to the parent. The root is never selected, so the last top-level node
// leaves none.
TEST(OobTree, DeleteRemovesTheSubtreeAndMovesTheSelection)
{
    SmallTree t;
    // The selection is on a child of the deleted node, so the replacement is looked for beside A1
    // and not beside A1a.
    t.tree.Select(t.a1a);
    t.tree.Delete(t.a1);
    // A1, A1a and A1b go: 9 - 3 = 6.
    EXPECT_EQ(t.tree.NodeCount(), 6u);
    EXPECT_EQ(ChildLabels(t.a), (std::vector<std::string>{"A2"}));
    EXPECT_EQ(t.tree.Selected(), t.a2) << "the next sibling of the deleted node";
    t.tree.Delete(t.a2);
    EXPECT_EQ(t.tree.Selected(), t.a) << "no sibling left: the parent";
    t.tree.Select(t.c);
    t.tree.Delete(t.c);
    EXPECT_EQ(t.tree.Selected(), t.b) << "the previous sibling";
    t.tree.Select(t.b1);
    // A holds nothing by now, and B1 lies in another branch, so the selection has no reason to
    // move.
    t.tree.Delete(t.a);
    EXPECT_EQ(t.tree.Selected(), t.b1) << "a selection outside the deleted subtree stays";
    t.tree.Delete(t.b);
    // The selected B1 goes with B. No sibling is left and the parent is the root, which gives no
    // selection.
    EXPECT_EQ(t.tree.Selected(), nullptr);
    EXPECT_TRUE(t.tree.Empty());
    EXPECT_EQ(t.tree.NodeCount(), 0u);
}

TEST(OobTree, DeleteChildrenAndClear)
{
    SmallTree t;
    t.tree.DeleteChildren(t.a);
    EXPECT_EQ(t.a->ChildCount(), 0);
    // A1, A1a, A1b and A2 go while A itself stays: 9 - 4 = 5.
    EXPECT_EQ(t.tree.NodeCount(), 5u);
    t.tree.Select(t.b1a);
    t.tree.Clear();
    EXPECT_TRUE(t.tree.Empty());
    EXPECT_EQ(t.tree.Selected(), nullptr);
    EXPECT_EQ(t.tree.NodeCount(), 0u);
    // Clear empties the tree but does not end its use: the root is still there to take new nodes.
    Add(t.tree, nullptr, "again");
    EXPECT_EQ(t.tree.NodeCount(), 1u);
}

TEST(OobTree, NodesOwnTheirItems)
{
    COobTree tree;
    auto item = std::make_unique<CItem>();
    // Taken before the move, since `item` is null afterwards. Moving a unique_ptr keeps the object
    // at its address, so the pointer can show that the node holds this very item.
    CItem* raw = item.get();
    COobNode* n = tree.InsertLast(nullptr, std::move(item), "x", 0);
    EXPECT_EQ(n->Item(), raw);
    auto other = std::make_unique<CItem>();
    CItem* otherRaw = other.get();
    // The old item comes back to the caller, who owns it from here on; dropping the result would
    // delete it.
    std::unique_ptr<CItem> old = tree.ReplaceItem(n, std::move(other));
    EXPECT_EQ(old.get(), raw);
    EXPECT_EQ(n->Item(), otherRaw);
}

// A label and the item's name are separate texts: neither follows the other. The steps take the
// label from equal to the name, to different, and back, because both states have to survive a
// change of item.
TEST(OobTree, LabelsFollowTheirTextThroughRenamesAndItemChanges)
{
    COobTree tree;
    auto item = std::make_unique<CItem>();
    item->name = "1st Foot";
    COobNode* n = tree.InsertLast(nullptr, std::move(item), "1st Foot", 0);
    EXPECT_EQ(n->Label(), "1st Foot");
    tree.SetLabel(n, "Renamed");
    EXPECT_EQ(n->Label(), "Renamed");
    EXPECT_EQ(n->Item()->name, "1st Foot");
    // The label equals the item's name again just before that item is replaced.
    tree.SetLabel(n, "1st Foot");
    auto other = std::make_unique<CItem>();
    other->name = "Working copy";
    // The old item is returned and destroyed at once in this line, so the label must not lean on
    // the text of its name.
    tree.ReplaceItem(n, std::move(other));
    EXPECT_EQ(n->Label(), "1st Foot") << "replacing the item leaves the label";
    tree.SetLabel(n, "Working copy");
    EXPECT_EQ(n->Label(), "Working copy");
    // A node without an item has no name to compare with, so its label stands by itself, and an
    // empty label is kept as empty.
    COobNode* bare = tree.InsertLast(nullptr, nullptr, "No item", 0);
    EXPECT_EQ(bare->Label(), "No item");
    tree.SetLabel(bare, "");
    EXPECT_EQ(bare->Label(), "");
}

// A node's own label and its children share one block: each must survive what happens to the other.
TEST(OobTree, OwnLabelsAndChildrenStayApart)
{
    COobTree tree;
    auto item = std::make_unique<CItem>();
    item->name = "1st Corps";
    // The label differs from the item's name on purpose, so the node has to keep a text of its own
    // beside its children.
    COobNode* corps = tree.InsertLast(nullptr, std::move(item), "Shown otherwise", 0);
    COobNode* first = Add(tree, corps, "1st Division");
    Add(tree, corps, "2nd Division");
    EXPECT_EQ(corps->Label(), "Shown otherwise");
    // One child goes by Delete and the other by DeleteChildren, so the child list becomes empty
    // while the label has to stay.
    tree.Delete(first);
    tree.DeleteChildren(corps);
    EXPECT_EQ(corps->ChildCount(), 0);
    EXPECT_EQ(corps->FirstChild(), nullptr);
    EXPECT_EQ(corps->Label(), "Shown otherwise") << "the last child going leaves the label";
    // The other way round: the label becomes the same as the item's name, and the node must still
    // take children and list them.
    tree.SetLabel(corps, "1st Corps");
    EXPECT_EQ(corps->Label(), "1st Corps");
    Add(tree, corps, "3rd Division");
    EXPECT_EQ(ChildLabels(corps), std::vector<std::string>{"3rd Division"}) << "a label given back leaves children";

    // A labelled leaf that takes children, goes out of the tree and comes back keeps both.
    COobNode* leaf = Add(tree, nullptr, "Leaf");
    Add(tree, leaf, "Under the leaf");
    // Leaf has both a label of its own and a child when it leaves the tree, and row 0 puts it in
    // front of "3rd Division".
    auto detached = tree.Detach(leaf);
    COobNode* back = tree.Attach(corps, 0, std::move(detached));
    EXPECT_EQ(back->Label(), "Leaf");
    EXPECT_EQ(ChildLabels(back), std::vector<std::string>{"Under the leaf"});
    EXPECT_EQ(ChildLabels(corps), (std::vector<std::string>{"Leaf", "3rd Division"}));
}

// Fitting a child list is only about memory: children added after it go where they would have gone anyway.
TEST(OobTree, FittedChildListsTakeMoreChildrenInOrder)
{
    // From no children to several hundred, so both an empty list and a long one are fitted.
    for (int before : {0, 1, 5, 256, 300}) {
        COobTree tree;
        COobNode* parent = Add(tree, nullptr, "P");
        std::vector<std::string> expected;
        for (int i = 0; i < before; ++i)
            expected.push_back(Add(tree, parent, std::to_string(i))->Label());
        tree.FitChildren(parent);
        tree.FitChildren(nullptr);
        // An insert at the front moves every row up by one. With 5 children before the fit,
        // "first" gets row 0, the old ones rows 1 to 5, and the three added after it rows 6 to 8.
        tree.InsertFirst(parent, nullptr, "first", 0);
        expected.insert(expected.begin(), "first");
        for (int i = 0; i < 3; ++i)
            expected.push_back(Add(tree, parent, "more " + std::to_string(i))->Label());
        EXPECT_EQ(ChildLabels(parent), expected) << before << " children before the fit";
        // Row and ChildAt must agree both ways after the fit and the inserts.
        for (int row = 0; row < parent->ChildCount(); ++row)
            EXPECT_EQ(parent->ChildAt(row)->Row(), row);
    }
}

// Keeps each notification as a text in order of arrival, so a test can compare the whole sequence.
// Names are read at the time of the call: a node that has been given a new label appears under the
// new one.
class Recorder : public COobTreeListener
{
public:
    std::vector<std::string> events;

    void NodeAboutToBeInserted(const COobNode* parent, int row) override
    {
        events.push_back("about-insert " + Name(parent) + " " + std::to_string(row));
    }
    void NodeInserted(const COobNode* node) override { events.push_back("inserted " + Name(node)); }
    void NodeAboutToBeRemoved(const COobNode* node) override { events.push_back("about-remove " + Name(node)); }
    // The removed node is no longer at hand when this is told, so the event holds its parent and
    // the row it had.
    void NodeRemoved(const COobNode* parent, int row) override
    {
        events.push_back("removed " + Name(parent) + " " + std::to_string(row));
    }
    void NodeChanged(const COobNode* node) override { events.push_back("changed " + Name(node)); }
    void NodesChanged() override { events.push_back("nodes changed"); }
    void SelectionChanged(const COobNode* node) override { events.push_back("selected " + Name(node)); }
    void TreeAboutToBeReset() override { events.push_back("about-reset"); }
    void TreeReset() override { events.push_back("reset"); }

private:
    // The root and a null node have no label to show, so they get fixed words; "selected none"
    // means that the selection was cleared.
    static std::string Name(const COobNode* n) { return !n ? "none" : n->IsRoot() ? "root" : n->Label(); }
};

// Inserts and removals are told before and after they happen; changes of label, image, open state
// and selection are told once. Setting a state that already holds tells nothing.
TEST(OobTreeListeners, EachChangeIsAnnouncedAroundIt)
{
    COobTree tree;
    Recorder r;
    tree.AddListener(&r);
    COobNode* a = Add(tree, nullptr, "A");
    COobNode* b = Add(tree, a, "B");
    // C goes in front of B, so B has row 1 from here on, which is the row in "removed A 1".
    tree.InsertFirst(a, nullptr, "C", 0);
    tree.SetLabel(b, "B2");
    tree.SetImage(b, 4);
    tree.SetExpanded(a, true);
    tree.SetExpanded(a, true); // no change, no notification
    tree.Select(b);
    tree.Select(b);
    // B2 is still selected and its previous sibling is C. The selection moves there first, and
    // only then is the removal announced, so no listener sees a selected node that is on its way
    // out.
    tree.Delete(b);
    EXPECT_EQ(r.events, (std::vector<std::string>{
                            "about-insert root 0", "inserted A", "about-insert A 0", "inserted B",
                            "about-insert A 0", "inserted C", "changed B2", "changed B2", "changed A",
                            "selected B2", "selected C", "about-remove B2", "removed A 1"}));
    tree.RemoveListener(&r);
    // Emptied first, so that anything found afterwards could only come from a tree that still
    // calls the removed listener.
    r.events.clear();
    Add(tree, nullptr, "D");
    EXPECT_TRUE(r.events.empty());
}

// Bulk changes nest: the first Begin tells "about-reset" and only the End that matches it tells
// "reset". Between them single inserts, removals and selections are held back.
TEST(OobTreeListeners, BulkChangesGiveOneReset)
{
    COobTree tree;
    Recorder r;
    Add(tree, nullptr, "old");
    tree.AddListener(&r);
    tree.BeginBulkChange();
    tree.BeginBulkChange();
    COobNode* a = Add(tree, nullptr, "A");
    Add(tree, a, "A1");
    // The first top-level node is "old", which was there before A, so A and A1 remain.
    tree.Delete(tree.FirstRoot());
    tree.EndBulkChange();
    EXPECT_EQ(r.events, (std::vector<std::string>{"about-reset"}));
    // Selected while one bulk change is still open. The notice has to wait until after the reset,
    // when listeners can find the node.
    tree.Select(a);
    tree.EndBulkChange();
    EXPECT_EQ(r.events, (std::vector<std::string>{"about-reset", "reset", "selected A"}));
    r.events.clear();
    // Clear outside a bulk change makes its own reset pair, then tells that the selection is gone.
    tree.Clear();
    EXPECT_EQ(r.events, (std::vector<std::string>{"about-reset", "reset", "selected none"}));
}

// Changes of label, image and item are held back between BeginManyChanges and the matching
// EndManyChanges, then told as one "nodes changed". The calls nest.
TEST(OobTreeListeners, ManyChangesOfItemsAndLabelsAreOneNotice)
{
    COobTree tree;
    Recorder r;
    COobNode* a = Add(tree, nullptr, "A");
    COobNode* b = Add(tree, a, "B");
    tree.AddListener(&r);
    tree.BeginManyChanges();
    tree.BeginManyChanges();
    tree.SetLabel(b, "B2");
    tree.SetImage(b, 3);
    tree.ReplaceItem(a, nullptr);
    // Opening a node and adding one are told at once: a view must follow them node by node.
    tree.SetExpanded(a, true);
    Add(tree, a, "C");
    // Closes only the inner pair, so the held changes are still not told. C was added behind B,
    // hence row 1.
    tree.EndManyChanges();
    EXPECT_EQ(r.events, (std::vector<std::string>{"changed A", "about-insert A 1", "inserted C"}));
    tree.EndManyChanges();
    EXPECT_EQ(r.events,
              (std::vector<std::string>{"changed A", "about-insert A 1", "inserted C", "nodes changed"}));
    EXPECT_EQ(b->Label(), "B2");
    EXPECT_EQ(b->Image(), 3);

    // Nothing held back, nothing to tell; afterwards each change is told again.
    r.events.clear();
    // Only an opened or closed node falls in this pair, and that is told at once, so the End has
    // nothing to add.
    tree.BeginManyChanges();
    tree.SetExpanded(a, false);
    tree.EndManyChanges();
    tree.SetLabel(b, "B3");
    EXPECT_EQ(r.events, (std::vector<std::string>{"changed A", "changed B3"}));
    tree.RemoveListener(&r);
}

// A tree read on the side while the shown one stays as it is, then taken over whole.
TEST(OobTreeListeners, TakingAnotherTreesContentIsOneReset)
{
    COobTree shown;
    Add(shown, nullptr, "old");
    // The old selection is on a node that the takeover drops, so it must not outlast it. It is set
    // before the recorder joins and leaves no event.
    shown.Select(shown.FirstRoot());
    Recorder r, sideListener;
    shown.AddListener(&r);
    SmallTree side;
    side.tree.AddListener(&sideListener);
    side.tree.Select(side.b1);
    // The nodes themselves move over, with their selection, so the pointers in `side` now point
    // into `shown`.
    shown.TakeContent(side.tree);
    EXPECT_EQ(r.events, (std::vector<std::string>{"about-reset", "reset", "selected B1"}));
    EXPECT_EQ(ChildLabels(shown.Root()), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(shown.Selected(), side.b1);
    EXPECT_EQ(shown.NodeCount(), 9u);
    // B1a, B1, B, then the root. The top-level nodes must have got the new tree's root as parent,
    // or a climb from below would end in the tree they came from.
    EXPECT_EQ(side.b1a->Parent()->Parent()->Parent(), shown.Root());
    EXPECT_TRUE(side.tree.Empty());
    EXPECT_EQ(side.tree.Selected(), nullptr);
    EXPECT_EQ(side.tree.NodeCount(), 0u);
    // The emptied tree can be filled again, and what it gets must not reach the tree that took its
    // old content.
    Add(side.tree, nullptr, "new");
    EXPECT_EQ(shown.NodeCount(), 9u) << "the trees share nothing after";
    // Deleting through the new owner works with a pointer kept from the old one.
    shown.Delete(side.a);
    EXPECT_EQ(ChildLabels(shown.Root()), (std::vector<std::string>{"B", "C"}));
    side.tree.RemoveListener(&sideListener);
}

// Rows, ChildAt and sibling links of a wide node against a plain list kept in step; the first mismatch fails.
template <class List>
void ExpectSameChildren(const COobNode* parent, const List& reference)
{
    // ASSERT and FAIL leave only this helper; the calling test runs on.
    ASSERT_EQ(parent->ChildCount(), static_cast<int>(reference.size()));
    const COobNode* walk = parent->FirstChild();
    const COobNode* previous = nullptr;
    for (std::size_t i = 0; i < reference.size(); ++i) {
        const COobNode* n = reference[i];
        // Checks the position, the lookup by row, both sibling links and the parent of one child.
        // As `walk` has to equal `n`, it is known not to be null when it moves on below.
        if (n->Row() != static_cast<int>(i) || parent->ChildAt(static_cast<int>(i)) != n || walk != n ||
            n->PrevSibling() != previous || n->Parent() != parent) {
            // Returns at the first child out of step, since one wrong row would often put all
            // later ones wrong too and flood the report.
            FAIL() << "child " << i << " of " << reference.size() << " is out of step";
        }
        previous = n;
        walk = walk->NextSibling();
    }
    // The chain of siblings must end where the count ends.
    EXPECT_EQ(walk, nullptr);
}

TEST(OobTreeWide, RowsStayRightThroughMiddleInsertsAndDeletes)
{
    COobTree tree;
    COobNode* army = Add(tree, nullptr, "army");
    std::vector<COobNode*> reference;
    for (int i = 0; i < 50000; ++i)
        reference.push_back(Add(tree, army, std::to_string(i)));
    ExpectSameChildren(army, reference);

    // A fixed seed gives the same steps in each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 4000; ++round) {
        int size = static_cast<int>(reference.size());
        // From 0 to `size` inclusive. As a place to insert, `size` means behind the last child; as
        // a row to delete, it matches no child, and that round does nothing.
        int row = static_cast<int>(random() % static_cast<unsigned>(size + 1));
        switch (random() % 4) {
        case 0:
            reference.insert(reference.begin(), tree.InsertFirst(army, nullptr, "f", 0));
            break;
        case 1: {
            // The new node goes behind the child at row - 1 and so gets `row` itself: with row 2
            // it follows reference[1] and becomes reference[2]. Row 0 has no child before it, and
            // a null sibling means last, so the list appends then too.
            COobNode* after = row == 0 ? nullptr : reference[static_cast<std::size_t>(row - 1)];
            COobNode* n = tree.InsertAfter(army, after, nullptr, "m", 0);
            reference.insert(after ? reference.begin() + row : reference.end(), n);
            break;
        }
        // Two of the four draws land here, so deletes come up about as often as both kinds of
        // insert together.
        default:
            if (row < size) {
                // The node is deleted while the list still holds its pointer; the erase must
                // follow, or the list would keep a dead one.
                tree.Delete(reference[static_cast<std::size_t>(row)]);
                reference.erase(reference.begin() + row);
            }
        }
    }
    ExpectSameChildren(army, reference);

    // Deleting most of them, from the front, keeps the structure sound.
    std::deque<COobNode*> rest(reference.begin(), reference.end());
    // A deque gives up its front cheaply, where a vector would shift the rest for each of some
    // 50000 deletes.
    while (rest.size() > 10) {
        tree.Delete(rest.front());
        rest.pop_front();
    }
    ExpectSameChildren(army, rest);
    reference.assign(rest.begin(), rest.end());
    // The children left and the army itself.
    EXPECT_EQ(tree.NodeCount(), reference.size() + 1);
}

TEST(OobTreeWide, AFormationEmptiedEitherWayFillsAgain)
{
    COobTree tree;
    COobNode* army = Add(tree, nullptr, "army");
    // Both passes use the same army, so the second one fills a node that has been emptied before.
    for (bool fromFront : {true, false}) {
        SCOPED_TRACE(fromFront ? "emptied from the front" : "emptied from the back");
        std::deque<COobNode*> reference;
        for (int i = 0; i < 700; ++i)
            reference.push_back(Add(tree, army, std::to_string(i)));
        // A few in the middle, so that the first block of children is split too.
        for (int i = 0; i < 300; ++i)
            reference.insert(reference.begin() + 100, tree.InsertAfter(army, reference[99], nullptr, "m", 0));
        // 700 appended and 300 put in behind the 100th child, 1000 in all. Each of the 300 lands
        // directly behind that child, so the latest comes first.
        ExpectSameChildren(army, reference);
        while (!reference.empty()) {
            COobNode* gone = fromFront ? reference.front() : reference.back();
            tree.Delete(gone);
            fromFront ? reference.pop_front() : reference.pop_back();
            // A full comparison after each delete would take far longer, so it runs only when the
            // count is a multiple of 97: at 970, 873 and so on down to 0, where the empty list is
            // compared too.
            if (reference.size() % 97 == 0)
                ExpectSameChildren(army, reference);
        }
        // No link may still point to the last child deleted.
        EXPECT_EQ(army->FirstChild(), nullptr);
        EXPECT_EQ(army->LastChild(), nullptr);
        EXPECT_EQ(army->ChildAt(0), nullptr);
    }
    // A third fill, this time after the list was emptied from the back.
    for (int i = 0; i < 300; ++i)
        Add(tree, army, "again");
    EXPECT_EQ(army->ChildCount(), 300);
    EXPECT_EQ(army->ChildAt(299)->Row(), 299);
    EXPECT_EQ(tree.NodeCount(), 301u);
}

// A chain of 100000 nodes, one child each. Code that called itself once per level could run out of
// stack here, so walking, deleting and the tree's destruction have to work in loops.
TEST(OobTreeDeep, VeryDeepTreesDeleteAndWalkWithoutRecursion)
{
    COobTree tree;
    COobNode* top = Add(tree, nullptr, "top");
    COobNode* n = top;
    for (int i = 0; i < 100000; ++i)
        n = Add(tree, n, "x");
    // Kept aside because the walk below changes `n`: it climbs the whole chain and leaves the
    // handle on `top`.
    COobNode* deepest = n;
    EXPECT_EQ(WalkNext(tree, n), 2);
    EXPECT_EQ(n, top);
    tree.Select(deepest);
    // The selected node is at the very bottom of what goes. The deleted child has no sibling, so
    // the selection ends on its parent.
    tree.Delete(top->FirstChild());
    EXPECT_EQ(tree.Selected(), top);
    EXPECT_EQ(tree.NodeCount(), 1u);
    // `n` is still on `top`, which was not deleted, so the second chain grows from there.
    for (int i = 0; i < 100000; ++i)
        n = Add(tree, n, "y");
    // The tree's destructor takes the rest.
}

// Gives one "label:depth" entry with a blank after it for each node visited. Depth is relative to
// `start`, which has 1, except that the tree's root is passed over and its children have 1.
std::string Walked(const COobNode* start)
{
    std::string out;
    WalkSubtree(start, [&out](const COobNode* n, int depth) { out += n->Label() + ":" + std::to_string(depth) + " "; });
    return out;
}

// Only the number of calls matters here: a subtree of several nodes has to be announced once,
// through its top node.
class CCountingListener : public COobTreeListener
{
public:
    void NodeAboutToBeInserted(const COobNode*, int) override { ++aboutToInsert; }
    void NodeInserted(const COobNode*) override { ++inserted; }
    void NodeAboutToBeRemoved(const COobNode*) override { ++aboutToRemove; }
    void NodeRemoved(const COobNode*, int) override { ++removed; }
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
        {t.tree.Root(), "A:1 A1:2 A1a:3 A1b:3 A2:2 B:1 B1:2 B1a:3 C:1 "},
        {t.a, "A:1 A1:2 A1a:3 A1b:3 A2:2 "},
        {t.a1, "A1:1 A1a:2 A1b:2 "},
        {t.a1a, "A1a:1 "},
        {t.b1a, "B1a:1 "}, // the last node of its branch: the walk does not climb to C
        {t.c, "C:1 "},
        {nullptr, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Walked(c.start), c.walked) << (c.start ? c.start->Label() : "none");
    // A counts itself along with A1, A1a, A1b and A2; the root is left out of its own count.
    EXPECT_EQ(SubtreeSize(t.a), 5u);
    EXPECT_EQ(SubtreeSize(t.tree.Root()), 9u);
    EXPECT_EQ(Walked(COobTree().Root()), "");
}

// True where no node follows the subtree in the walk. B1a has no sibling, yet C comes after its
// branch, so looking at siblings alone would not do.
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
    // The open state and the label are changed first, to show that both go out and come back with
    // the nodes.
    t.tree.SetExpanded(t.a1, true);
    t.tree.SetLabel(t.a1a, "renamed");

    std::unique_ptr<COobNode> detached = t.tree.Detach(t.a1);
    ASSERT_EQ(detached.get(), t.a1);
    EXPECT_TRUE(detached->IsDetached());
    EXPECT_EQ(detached->Parent(), nullptr);
    // A1, A1a and A1b are out: 9 - 3 = 6. The caller owns them now, and the tree no longer counts
    // them.
    EXPECT_EQ(t.tree.NodeCount(), 6u);
    EXPECT_EQ(Walked(t.tree.Root()), "A:1 A2:2 B:1 B1:2 B1a:3 C:1 ");
    EXPECT_EQ(Walked(detached.get()), "A1:1 renamed:2 A1b:2 ") << "a detached subtree keeps its nodes and labels";
    EXPECT_EQ(listener.aboutToRemove, 1);
    EXPECT_EQ(listener.removed, 1);

    // The tree takes the subtree back and returns the same node, so pointers kept from before are
    // good again as nodes of the tree.
    COobNode* back = t.tree.Attach(t.c, 0, std::move(detached));
    EXPECT_EQ(back, t.a1);
    EXPECT_EQ(back->Parent(), t.c);
    EXPECT_TRUE(back->Expanded());
    EXPECT_EQ(t.tree.NodeCount(), 9u);
    EXPECT_EQ(Walked(t.tree.Root()), "A:1 A2:2 B:1 B1:2 B1a:3 C:1 A1:2 renamed:3 A1b:3 ");
    EXPECT_EQ(listener.aboutToInsert, 1);
    EXPECT_EQ(listener.inserted, 1);

    // A row past the end goes last; the root takes top-level nodes.
    COobNode* moved = t.tree.Attach(nullptr, 99, t.tree.Detach(t.b));
    // Only A and C are left at the top level when B comes back, so it gets row 2 and not 99.
    EXPECT_EQ(moved->Row(), 2);
    EXPECT_EQ(moved->Parent(), t.tree.Root());
    t.tree.RemoveListener(&listener);
}

TEST(OobTreeSubtree, DetachMovesTheSelectionOutAndRefusesWhatIsNotASubtree)
{
    SmallTree t;
    t.tree.Select(t.a1a);
    auto detached = t.tree.Detach(t.a1);
    EXPECT_EQ(t.tree.Selected(), t.a2) << "the next sibling takes the selection";
    // The root, a null node and a null subtree are turned down with a null result, so a caller has
    // to check before using it.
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
    // 50 * (1 + 999) + 1, the corps being the last one.
    ASSERT_EQ(SubtreeSize(corps), 50001u);
    tree.Select(corps->ChildAt(7)->ChildAt(3));
    // Kept because the detach moves the selection away, and coming back does not restore it.
    COobNode* selected = tree.Selected();
    // The selection moves out on detach; reselecting inside the moved subtree works after it is back.
    COobNode* back = tree.Attach(other, 0, tree.Detach(corps));
    EXPECT_EQ(back, corps);
    EXPECT_EQ(tree.NodeCount(), 50003u);
    EXPECT_EQ(SubtreeSize(other), 50002u);
    tree.Select(selected);
    EXPECT_EQ(tree.Selected(), selected);
    // Army and Other are both at the top level, so the unit is as deep as it was: Other, Corps,
    // Division, Unit.
    EXPECT_EQ(selected->Depth(), 4);
}

// A large tree is freed in the background when it is cleared or its content replaced; the tree is at once empty
// and usable, and a tree read again after it takes the freed memory.
TEST(OobTree, ALargeTreeClearedOrReplacedIsEmptyAtOnce)
{
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "TakeContent" : "Clear");
        COobTree tree;
        // Repeated on the same tree, so each later round builds in a tree that has just given up a
        // large content.
        for (int round = 0; round < 3; ++round) {
            COobNode* parent = nullptr;
            for (int i = 0; i < 30000; ++i) {
                // Each hundredth node is a top-level one and the 99 after it are its children: 300
                // groups, 30000 nodes in all. `parent` is null only at i = 0, where it is not
                // used.
                COobNode* node = tree.InsertLast(i % 100 == 0 ? nullptr : parent, std::make_unique<CItem>(), "x", 0);
                if (i % 100 == 0)
                    parent = node;
            }
            ASSERT_EQ(tree.NodeCount(), 30000u);
            COobTree other;
            other.InsertLast(nullptr, std::make_unique<CItem>(), "kept", 1);
            if (replace)
                tree.TakeContent(other);
            else
                tree.Clear();
            // Asked directly after the call, so nodes still being freed must already be out of the
            // count.
            EXPECT_EQ(tree.NodeCount(), replace ? 1u : 0u);
            EXPECT_EQ(tree.FirstRoot() ? tree.FirstRoot()->Label() : "", replace ? "kept" : "");
            // Removes "kept" after a takeover, so that the next round counts from 0; after a
            // Clear, it runs on a tree that is already empty.
            tree.Clear();
        }
    }
}
