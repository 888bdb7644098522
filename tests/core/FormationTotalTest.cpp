/*
 * Builds one small order of battle with known costs and headcounts, then checks the totals the
 * model reports for it by category and by mode. The constructor fills the catalogue, parses text
 * lines into items and hangs them in the tree, keeping pointers to the nodes the tests ask about.
 * Total then calls GetTotal on a node's item, handing it the tree and the node, because an item
 * alone does not know its children. Expected sums are written as terms, so a wrong result can be
 * traced to one item. The last test compares shares computed together with shares computed singly.
 */
#include "ItemFixture.h"

#include "model/Army.h"
#include "model/OobTree.h"
#include "model/Structure.h"

#include <gtest/gtest.h>

namespace {

// First Army                       60
//   General (leader)              500
//   Staff (unit of a leader class)  ((0-1)*0.25 + 0 + 0 + 1) * 1*7*200 = 1050, headcount 7
//   I Corps                        15
//     Line (infantry)            2775, headcount 1000
//     Horse (cavalry)             525, headcount 250
//     Wagons (supply)             600, headcount 200
//   II Corps                       15
//     Battery (artillery)         600, headcount 40
//     Chief (Indian leader)       275
// Second Army                      60
//   Reserve (infantry)           1050, headcount 400
//   Empty Corps                    15
class FormationTotalTest : public ::testing::Test
{
protected:
    FormationTotalTest()
    {
        // The catalogue has to be filled before the first Add, because ParseItem looks up each
        // line's key and class in it.
        FillCatalogue(catalogue);
        army1 = Add(nullptr, "ARMY First Army");
        Add(army1, "L 4 5 0 General");
        Add(army1, "U7 0 STAFF MUSKET 0 0 Staff");
        corps1 = Add(army1, "CORPS I Corps");
        Add(corps1, "U10 3 LINE MUSKET 7 12 Line");
        Add(corps1, "U5 1 HUSSAR SABRE 0 4 Horse");
        Add(corps1, "S 20 5 Wagons");
        corps2 = Add(army1, "CORPS II Corps");
        Add(corps2, "U2 1 GUN 6LB 0 5 Battery");
        Add(corps2, "I 4 3 1 Chief");
        army2 = Add(nullptr, "ARMY Second Army");
        Add(army2, "U4 2 LINE MUSKET 0 0 Reserve");
        // This corps stays the last node of the tree, with no child and no following sibling,
        // which the tests on the end of the tree rely on.
        emptyCorps = Add(army2, "CORPS Empty Corps");
    }

    COobNode* Add(COobNode* parent, const std::string& line)
    {
        auto item = ParseItem(catalogue, line, prompts);
        EXPECT_TRUE(item) << line;
        // Name and icon are read before the call below, since the item is moved into the tree
        // there and the pointer is empty afterwards.
        std::string label = item->name;
        int icon = item->TypeIcon();
        return tree.InsertLast(parent, std::move(item), label, icon);
    }

    double Total(const COobNode* node, TotalCategory category, TotalMode mode)
    {
        return node->Item()->GetTotal(&tree, node, category, mode);
    }

    CCatalogue catalogue;
    CScriptedPrompts prompts;
    COobTree tree;
    COobNode* army1 = nullptr;
    COobNode* corps1 = nullptr;
    COobNode* corps2 = nullptr;
    COobNode* army2 = nullptr;
    COobNode* emptyCorps = nullptr;
};

TEST_F(FormationTotalTest, StructureTotalsStopAtTheSubtree)
{
    struct Case
    {
        TotalCategory category;
        TotalMode mode;
        double expected;
    };
    // AllItems includes the corps itself: its own 15 is in the cost and it is one of the 4 items,
    // yet it adds nothing to the headcount of 1450. The last three rows pass a category or mode
    // outside the known values and expect 0.
    const Case cases[] = {
        {AllItems, CostTotal, 15 + 2775 + 525 + 600},
        {AllItems, ItemCount, 4},
        {AllItems, Headcount, 1000 + 250 + 200},
        {Infantry, CostTotal, 2775},
        {Infantry, ItemCount, 1},
        {Infantry, Headcount, 1000},
        {Cavalry, CostTotal, 525},
        {Cavalry, Headcount, 250},
        {Artillery, CostTotal, 0},
        {Supplies, CostTotal, 600},
        {Supplies, ItemCount, 1},
        {Supplies, Headcount, 200},
        {Leaders, ItemCount, 0},
        {static_cast<TotalCategory>(6), CostTotal, 0},
        {Infantry, static_cast<TotalMode>(3), 0},
        {static_cast<TotalCategory>(-1), CostTotal, 0},
    };
    // The trace names the category and mode of a failing row, which the shared expectation could
    // not show by itself.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "category " << c.category << " mode " << c.mode);
        EXPECT_TRUE(Near(Total(corps1, c.category, c.mode), c.expected));
    }
    // The sibling and its children are not included.
    EXPECT_TRUE(Near(Total(corps2, AllItems, CostTotal), 15 + 600 + 275));
    EXPECT_TRUE(Near(Total(corps2, Artillery, Headcount), 40));
}

TEST_F(FormationTotalTest, ArmyTotalsAndLeaderCounts)
{
    // The sum is 6415, taken from all levels below the army and the army's own 60.
    EXPECT_TRUE(Near(Total(army1, AllItems, CostTotal), 60 + 500 + 1050 + 15 + 2775 + 525 + 600 + 15 + 600 + 275));
    EXPECT_TRUE(Near(Total(army1, AllItems, ItemCount), 10));
    EXPECT_TRUE(Near(Total(army1, Leaders, CostTotal), 500 + 1050 + 275));
    // The three are General, Staff and Chief. Staff is entered as a unit but counts here because
    // its class is a leader class.
    EXPECT_TRUE(Near(Total(army1, Leaders, ItemCount), 3));
    // Leaders count 1 each in mode 2; the staff unit's headcount of 7 does not enter.
    EXPECT_TRUE(Near(Total(army1, Leaders, Headcount), 3));
    // Under AllItems the staff unit brings its 7 men, whereas under Leaders it counts 1, so the
    // two headcounts are not built from the same shares. The total is 1499.
    EXPECT_TRUE(Near(Total(army1, AllItems, Headcount), 1 + 7 + 1000 + 250 + 200 + 40 + 1));
    EXPECT_TRUE(Near(Total(army1, Infantry, Headcount), 1000));
    // The first army's total does not run on into the second army.
    EXPECT_TRUE(Near(Total(army2, AllItems, CostTotal), 60 + 1050 + 15));
}

TEST_F(FormationTotalTest, ArmyWithoutNodeSumsTheWholeTree)
{
    // The probe is never inserted in the tree, so its own cost must not show up in the results.
    // With a tree but no node, an army adds up all the roots: 6415 + 1125 = 7540.
    CArmy probe;
    const double all = Total(army1, AllItems, CostTotal) + Total(army2, AllItems, CostTotal);
    EXPECT_TRUE(Near(probe.GetTotal(&tree, nullptr, AllItems, CostTotal), all));
    EXPECT_TRUE(Near(probe.GetTotal(&tree, nullptr, Infantry, Headcount), 1000 + 400));
    // The second army gives 3 items: the army, Reserve and Empty Corps.
    EXPECT_TRUE(Near(probe.GetTotal(&tree, nullptr, AllItems, ItemCount), 10 + 3));
    EXPECT_EQ(probe.GetTotal(nullptr, nullptr, AllItems, CostTotal), 0);

    // Without any root there is nothing to add, and the probe's own cost is not used as a
    // fallback.
    COobTree empty;
    EXPECT_EQ(probe.GetTotal(&empty, nullptr, AllItems, CostTotal), 0);
}

TEST_F(FormationTotalTest, AFormationWithoutChildrenTotalsItsOwnCost)
{
    EXPECT_TRUE(Near(Total(emptyCorps, AllItems, CostTotal), emptyCorps->Item()->GetCost()));
    EXPECT_TRUE(Near(Total(emptyCorps, AllItems, CostTotal), 15));
    // The corps' own cost belongs to AllItems alone, so any narrower category of a childless corps
    // is 0.
    EXPECT_EQ(Total(emptyCorps, Infantry, CostTotal), 0);
    EXPECT_EQ(Total(emptyCorps, static_cast<TotalCategory>(8), ItemCount), 0);
}

TEST_F(FormationTotalTest, StructureNeedsItsNode)
{
    // Unlike an army, a corps does not fall back to the whole tree: a missing node or a missing
    // tree gives 0.
    const CItem& corps = *corps1->Item();
    EXPECT_EQ(corps.GetTotal(&tree, nullptr, AllItems, CostTotal), 0);
    EXPECT_EQ(corps.GetTotal(nullptr, corps1, AllItems, CostTotal), 0);
    // Any other item's total is its own cost, whatever it is given.
    const CItem& line = *corps1->FirstChild()->Item();
    // Infantry with ItemCount would be 1 if the arguments were used; the result is still the cost
    // of 2775.
    EXPECT_TRUE(Near(line.GetTotal(&tree, nullptr, Infantry, ItemCount), 2775));
}

TEST_F(FormationTotalTest, AFormationThatEndsTheTreeTotalsItsChildren)
{
    // A structure that ends the tree: the walk reports the end instead of a climb.
    COobNode* deep = tree.InsertLast(emptyCorps, ParseItem(catalogue, "CORPS Deep", prompts), "Deep", 0);
    // Strength 1 gives a cost of 30 and a headcount of 10, in proportion to Wagons with 20, 600
    // and 200.
    tree.InsertLast(deep, ParseItem(catalogue, "S 1 0 Crate", prompts), "Crate", 0);
    EXPECT_TRUE(Near(Total(deep, AllItems, CostTotal), 15 + 30));
    EXPECT_TRUE(Near(Total(emptyCorps, Supplies, Headcount), 10));
    // Reserve, Empty Corps, Deep and Crate plus the army itself make 5, so both nested levels are
    // reached.
    EXPECT_TRUE(Near(Total(army2, AllItems, ItemCount), 5));
}

} // namespace

// The shares of every category at once are the ones asked for one by one, for every kind of item in the tree.
TEST_F(FormationTotalTest, AllSharesAtOnceAreTheSharesOneByOne)
{
    WalkSubtree(tree.Root(), [](const COobNode* node, int) {
        const CItem& item = *node->Item();
        for (const TotalMode mode : {CostTotal, ItemCount, Headcount}) {
            std::array<double, TotalCategories> shares;
            // The value -1 marks slots not yet written. If TotalShares left a category out, the
            // comparison below would meet -1 instead of the share, whereas a fill of 0 could hide
            // it.
            shares.fill(-1);
            TotalShares(item, mode, shares);
            for (std::size_t c = 0; c < shares.size(); ++c)
                EXPECT_EQ(shares[c], TotalShare(item, static_cast<TotalCategory>(c), mode))
                    << item.name << " mode " << mode << " category " << c;
        }
    });
}
