/*
 * Checks the status bar text for no selection, a unit and a structure, taking the expected amounts
 * from the selected item itself so that the sample's figures are not repeated here.
 */
#include "AppFixture.h"

#include "model/Item.h"
#include "model/OobTree.h"
#include "shell/MainDlg.h"
#include "shell/SelectionSummary.h"
#include "foundation/TextFormat.h"

#include <gtest/gtest.h>

namespace
{
// Returns the first node in walk order with this label, or null. The walk runs on after a match,
// so the test of found keeps a later duplicate from replacing it.
const COobNode* Labelled(const COobTree& tree, const std::string& label)
{
    const COobNode* found = nullptr;
    WalkSubtree(tree.Root(), [&](const COobNode* n, int) {
        if (!found && n->Label() == label)
            found = n;
    });
    return found;
}
} // namespace

TEST_F(CStartedAppTest, TheStatusBarSaysWhatTheSelectedItemIsWorth)
{
    EXPECT_EQ(SelectionSummary(main->Session()), "");
    LoadSample();
    CSession& session = main->Session();
    const COobNode* foot = Labelled(session.Tree(), "2nd Foot");
    ASSERT_TRUE(foot);
    session.Select(foot);
    const CItem& unit = *foot->Item();
    EXPECT_EQ(SelectionSummary(session), "Unit \"2nd Foot\": headcount " + FormatC("%g", unit.GetHeadcount()) +
                                             ", cost " + FormatC("%g", unit.GetCost()));
    const COobNode* brigade = Labelled(session.Tree(), "Red Brigade");
    session.Select(brigade);
    const std::string total =
        FormatC("%g", brigade->Item()->GetTotal(&session.Tree(), brigade, AllItems, CostTotal));
    EXPECT_EQ(SelectionSummary(session), "Structure \"Red Brigade\": total cost " + total);
    // The total must exceed the brigade's own cost, or a sum that left out the children would
    // pass.
    EXPECT_GT(brigade->Item()->GetTotal(&session.Tree(), brigade, AllItems, CostTotal), brigade->Item()->GetCost());
}
