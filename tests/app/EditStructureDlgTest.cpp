// "Edit structure" and "Structure summary": the totals of a formation's subtree.
#include "EditorFixture.h"
#include "editors/EditStructureDlg.h"
#include "model/Item.h"
#include "tools/StructureSummaryDlg.h"

namespace
{
// A brigade (own cost (0.5 + 1) x 2 x 5 = 15) holding two leaders (16 and 10), an infantry unit of 2 points
// (1.85 x 100 x 2 x 1.5 = 555, 200 men) and a supply of 20 points (600, 200 men).
class Formations : public CEditorTest
{
protected:
    // Builds the brigade at the top level, as the null parent asks, and returns its node so that a
    // test can hang more items under it. With its own 15 the subtree costs 15 + 16 + 10 + 555 +
    // 600 = 1196. The totals expected below are built on that sum, so a change to any item here
    // changes them as well.
    COobNode* Brigade()
    {
        COobNode* b = tree.InsertLast(nullptr, MakeFormation(false, "1st Brigade"), 0);
        tree.InsertLast(b, MakeLeader("STAFF", 4, 0), 0);
        tree.InsertLast(b, MakeLeader("FIELD", 2, 0, "Colonel Brack"), 0);
        tree.InsertLast(b, MakeUnit("LINE", "MUSKET", 2, 3), 0);
        tree.InsertLast(b, MakeSupply(20, 0), 0);
        return b;
    }
};

TEST_F(Formations, TheEditorShowsTheSubtreesTotals)
{
    COobNode* b = Brigade();
    // At 1.85 x 100 x 40 x 1.5 = 11100 this unit would show at once in the total and in the
    // infantry cost if the sum ran on past the brigade's last child.
    tree.InsertLast(nullptr, MakeUnit("LINE", "MUSKET", 40, 3), 0); // a sibling counts for nothing
    CEditStructureDlg d(port, catalogue, workspace, *b->Item(), tree, b);
    d.Open();
    EXPECT_STREQ(d.Caption(), "Edit structure");
    EXPECT_EQ(d.NameMaxLength(), 40);
    EXPECT_EQ(d.Name, "1st Brigade");
    EXPECT_EQ(d.Type, "Key B ");
    EXPECT_EQ(d.Cost, "15");
    EXPECT_EQ(d.CostModifier, "1.5");
    EXPECT_EQ(d.TotalCost, "1196");
    EXPECT_EQ(d.LeadersCount, "2");
    EXPECT_EQ(d.LeadersCost, "26");
    EXPECT_EQ(d.InfantryMen, "200");
    EXPECT_EQ(d.InfantryCost, "555");
    // A category without items shows "0", not an empty field.
    EXPECT_EQ(d.CavalryMen, "0");
    EXPECT_EQ(d.CavalryCost, "0");
    EXPECT_EQ(d.ArtilleryMen, "0");
    EXPECT_EQ(d.SupplyCount, "200");
    EXPECT_EQ(d.SupplyCost, "600");
    // 26 + 555 + 0 + 0 + 600 = 1196 - 15
}

TEST_F(Formations, SubStructuresCountWithTheirContentsButNotInACategory)
{
    COobNode* b = Brigade();
    // The inner formation costs 15 itself, which goes into the total but into none of the category
    // fields. The categories therefore add up to 26 + 555 + 330 + 600 = 1511, and the two
    // formations' own costs of 15 each make the 1541.
    COobNode* inner = tree.InsertLast(b, MakeFormation(false, "Inner"), 0);
    tree.InsertLast(inner, MakeUnit("HUSSAR", "SABRE", 2, 3), 0); // 1.1 x 50 x 2 x 3 = 330, 100 men
    CEditStructureDlg d(port, catalogue, workspace, *b->Item(), tree, b);
    d.Open();
    EXPECT_EQ(d.TotalCost, "1541"); // 1196 + 15 + 330
    EXPECT_EQ(d.CavalryMen, "100");
    EXPECT_EQ(d.CavalryCost, "330");
}

TEST_F(Formations, AStructureWithoutChildrenTotalsOnlyItsOwnCost)
{
    COobNode* b = tree.InsertLast(nullptr, MakeFormation(false, "Empty"), 0);
    CEditStructureDlg d(port, catalogue, workspace, *b->Item(), tree, b);
    d.Open();
    // Both fields are compared as text, so the total has to be written in the same format as the
    // own cost, not only have the same value.
    EXPECT_EQ(d.TotalCost, d.Cost);
    EXPECT_EQ(d.LeadersCount, "0");
    EXPECT_EQ(d.SupplyCost, "0");
}

TEST_F(Formations, OnlyTheNameIsEditedAndCancelKeepsIt)
{
    COobNode* b = Brigade();
    CEditStructureDlg d(port, catalogue, workspace, *b->Item(), tree, b);
    d.Open();
    d.Name = "Iron Brigade";
    // Leaving the field takes the new name into the editor's working copy, so the reset that
    // follows has to restore the copy from the item as well as the text in the field.
    d.OnLeave(CEditStructureDlg::NameField);
    d.OnReset();
    EXPECT_EQ(d.Name, "1st Brigade");
    d.Name = "Iron Brigade";
    d.OnCancel();
    EXPECT_EQ(b->Item()->name, "1st Brigade");
    // The same dialog object is opened again after Cancel. Opening has to start afresh from the
    // item, or the accept below could not end with DialogOk.
    d.Open();
    d.Name = "Iron Brigade";
    // The name was typed but the field was not left. Accept takes over the field that has the
    // focus, so the focus must be set here for the new name to reach the result.
    d.Focus = CEditStructureDlg::NameField;
    d.OnAccept();
    ASSERT_EQ(d.Result(), DialogOk);
    EXPECT_EQ(d.Edited->name, "Iron Brigade");
    EXPECT_EQ(d.Edited->Kind(), RecordKind::Structure);
}

TEST_F(Formations, StatisticalDataOpensTheSummaryOnTheFormation)
{
    COobNode* b = Brigade();
    CEditStructureDlg d(port, catalogue, workspace, *b->Item(), tree, b);
    d.Open();
    // The handler is registered before the button is pressed and plays the user's part while the
    // summary is open. It has to close the summary itself, here with Accept.
    port.ExpectDialog<CStructureSummaryDlg>([](CStructureSummaryDlg& s) {
        EXPECT_EQ(s.StructureName, "1st Brigade");
        EXPECT_FALSE(s.ArrowsEnabled());
        // A summary opened on one given formation does not step to others: the arrows are
        // disabled, and a call that comes through all the same changes nothing.
        s.OnNext();
        EXPECT_EQ(s.StructureName, "1st Brigade");
        s.OnAccept();
    });
    d.OnStatisticalData();
    EXPECT_FALSE(d.IsClosed());
}

TEST_F(Formations, TheSummaryShowsTheStoredNameNotAnUnacceptedRename)
{
    COobNode* b = Brigade();
    CEditStructureDlg d(port, catalogue, workspace, *b->Item(), tree, b);
    d.Open();
    d.Name = "Iron Brigade";
    // The rename is now in the working copy, but not in the item in the tree. The summary works on
    // the tree, so it still shows the old name, and closing it must not disturb the name waiting
    // in the editor.
    d.OnLeave(CEditStructureDlg::NameField);
    port.ExpectDialog<CStructureSummaryDlg>([](CStructureSummaryDlg& s) {
        EXPECT_EQ(s.StructureName, "1st Brigade");
        s.OnClose();
    });
    d.OnStatisticalData();
    EXPECT_EQ(d.Name, "Iron Brigade");
}

TEST_F(Formations, AFormationOfMillionsCanStillBeRenamed)
{
    COobNode* b = tree.InsertLast(nullptr, MakeFormation(false, "Horde"), 0);
    // Quality 5 gives (5 - 2) x 0.1 + 0.25 + 0.5 + 1 = 2.05, and the product is 9225000. The 30000
    // points are far above the 40 the unit editor would allow, because the item is put into the
    // tree directly.
    tree.InsertLast(b, MakeUnit("LINE", "MUSKET", 30000, 5), 0); // 2.05 x 100 x 30000 x 1.5
    CEditStructureDlg d(port, catalogue, workspace, *b->Item(), tree, b);
    d.Open();
    // The cost is written with six significant digits, so seven-digit values change to exponent
    // form, while the number of men is written out in full. Neither text may get in the way of
    // accepting the new name.
    EXPECT_EQ(d.InfantryCost, "9.225e+06");
    EXPECT_EQ(d.InfantryMen, "3000000");
    d.Name = "Great Horde";
    d.Focus = CEditStructureDlg::NameField;
    d.OnAccept();
    ASSERT_EQ(d.Result(), DialogOk);
    EXPECT_EQ(d.Edited->name, "Great Horde");
}

TEST_F(Formations, ABlankNameIsRefusedAndTheEditorStaysOpen)
{
    // Saved, "B " would be skipped when read back, and the formation's contents would move up a level.
    COobNode* b = Brigade();
    CEditStructureDlg d(port, catalogue, workspace, *b->Item(), tree, b);
    d.Open();
    // Covers the empty text, a plain blank, tabs mixed with blanks, and line breaks: a name made
    // only of white space counts as no name.
    for (const char* blank : {"", " ", "\t \t", "\r\n"}) {
        SCOPED_TRACE(std::string("\"") + blank + "\"");
        d.Name = blank;
        d.Focus = CEditStructureDlg::NameField;
        port.ExpectError("Please enter a name.");
        d.OnAccept();
        // Done confirms that the announced message really appeared. Without this check an editor
        // that stayed open silently would pass too.
        EXPECT_TRUE(port.Done());
        EXPECT_FALSE(d.IsClosed());
        EXPECT_EQ(d.Edited, nullptr);
        EXPECT_EQ(d.MoveFocusTo, CEditStructureDlg::NameField) << "back to the field to fill in";
    }
    // Enter in the field, then Enter on "Accept": refused the same way.
    d.Name = " ";
    d.Focus = CEditStructureDlg::NameField;
    // No message is expected for this first Enter: it only takes over the field and asks for the
    // focus to move on. The name is checked when the second Enter presses "Accept".
    d.OnDefaultButton();
    // Does what the window would do with the request to move the focus. Without it the second
    // Enter would again count as pressed in the name field.
    d.Focus = d.MoveFocusTo;
    port.ExpectError("Please enter a name.");
    d.OnDefaultButton();
    EXPECT_FALSE(d.IsClosed());
    d.Name = "Iron Brigade";
    d.Focus = CEditStructureDlg::NameField;
    d.OnAccept();
    ASSERT_EQ(d.Result(), DialogOk);
    EXPECT_EQ(d.Edited->name, "Iron Brigade");
    EXPECT_EQ(b->Item()->name, "1st Brigade") << "the item changes only where the editor's result is put";
}

TEST_F(Formations, ANameItsLineCouldNotBeReadBackWithIsRefused)
{
    // Under a key without a blank after it, "1" makes the two-character line "K1", which reading skips.
    COobNode* b = tree.InsertLast(nullptr, MakeFormation(false, "Guard"), 0);
    // Replaces the formation's key by one that has no trailing blank, so that key and name stand
    // directly next to each other in the line.
    b->Item()->key = AddKey(catalogue, 8, "K", 5);
    CEditStructureDlg d(port, catalogue, workspace, *b->Item(), tree, b);
    d.Open();
    d.Name = "1";
    d.Focus = CEditStructureDlg::NameField;
    port.ExpectError("\"1\" cannot be read back as the name of a formation. Please enter another name.");
    d.OnAccept();
    EXPECT_TRUE(port.Done());
    EXPECT_FALSE(d.IsClosed());
    // One character more makes the line "K12", which is long enough to be read back, so the same
    // editor now accepts the name.
    d.Name = "12";
    d.OnAccept();
    ASSERT_EQ(d.Result(), DialogOk);
    EXPECT_EQ(d.Edited->name, "12");
}

TEST_F(Formations, SummaryComparesTheCostPerLeaderWithTheBasePrice)
{
    // Three leaders of 10 each in an army that costs nothing itself; the leader class (price 8) is fourth.
    COobNode* army = tree.InsertLast(nullptr, MakeFormation(true, "Army of Aldmark"), 0);
    for (int i = 0; i < 3; ++i)
        tree.InsertLast(army, MakeLeader("FIELD", 2, 0), 0);
    CStructureSummaryDlg s(catalogue, tree, CStructureSummaryDlg::Mode::Armies);
    s.Open();
    // The leaders cost 30 of a total of 30, so the share is 100 % and the bar fills its whole
    // width. 30 / 3 leaders gives 10 each, and 10 against the base price of 8 gives 125 %.
    const auto& leaders = s.Rows[CStructureSummaryDlg::LeadersRow];
    EXPECT_EQ(leaders.Percent, "100.0 %");
    EXPECT_EQ(leaders.EffectiveCost, "10.000 ");
    EXPECT_EQ(leaders.BaseCostPercent, "125.0 % ");
    EXPECT_EQ(s.BarWidth(CStructureSummaryDlg::LeadersRow, 300), 300);
    // Without infantry the share is a real zero, but a cost per man would mean dividing by zero
    // men. That cell and the comparison built on it stay empty instead.
    const auto& infantry = s.Rows[CStructureSummaryDlg::InfantryRow];
    EXPECT_EQ(infantry.Percent, "0.0 %");
    EXPECT_EQ(infantry.EffectiveCost, "");
    EXPECT_EQ(infantry.BaseCostPercent, "");
    EXPECT_EQ(s.BarWidth(CStructureSummaryDlg::InfantryRow, 300), 0);
}

TEST_F(Formations, SummarySharesLeaveOutTheFormationsOwnCost)
{
    COobNode* b = tree.InsertLast(nullptr, MakeFormation(false, "1st Brigade"), 0);
    tree.InsertLast(b, MakeUnit("LINE", "MUSKET", 2, 3), 0);
    // In this mode the summary needs the node it is to show, while the calls with Mode::Armies
    // give none and start at the top level.
    CStructureSummaryDlg s(catalogue, tree, CStructureSummaryDlg::Mode::Structure, b);
    s.Open();
    // 555 of 570
    EXPECT_EQ(s.Rows[CStructureSummaryDlg::InfantryRow].Percent, "97.4 %");
    // 555 / 570 of 200 is 194.7, and the width is cut to whole pixels, not rounded.
    EXPECT_EQ(s.BarWidth(CStructureSummaryDlg::InfantryRow, 200), 194);
    // 555 / 200 men = 2.775 against 1.5
    EXPECT_EQ(s.Rows[CStructureSummaryDlg::InfantryRow].EffectiveCost, "2.775 ");
    EXPECT_EQ(s.Rows[CStructureSummaryDlg::InfantryRow].BaseCostPercent, "185.0 % ");
}

TEST_F(Formations, SummaryOfAFormationThatCostsNothing)
{
    // With a total of 0 every share would be 0 / 0. The summary has to catch that before it
    // formats the percentage or works out a bar width.
    tree.InsertLast(nullptr, MakeFormation(true, "Paper Army"), 0);
    CStructureSummaryDlg s(catalogue, tree, CStructureSummaryDlg::Mode::Armies);
    s.Open();
    for (int row = 0; row < CStructureSummaryDlg::RowCount; ++row) {
        EXPECT_EQ(s.Rows[static_cast<std::size_t>(row)].Percent, "0.0 %") << row;
        EXPECT_EQ(s.BarWidth(row, 200), 0) << row;
    }
}

TEST_F(Formations, SummaryOfACostBeyondWhatANumberHolds)
{
    // A price read as 1e308 makes the infantry cost, and so the total, infinite: the share has no value.
    catalogue.classes.At(0)->pricePerMan = 1e308;
    COobNode* b = tree.InsertLast(nullptr, MakeFormation(false, "1st Brigade"), 0);
    tree.InsertLast(b, MakeUnit("LINE", "MUSKET", 2, 3), 0);
    CStructureSummaryDlg s(catalogue, tree, CStructureSummaryDlg::Mode::Structure, b);
    s.Open();
    const auto& infantry = s.Rows[CStructureSummaryDlg::InfantryRow];
    EXPECT_EQ(infantry.Percent, "0.0 %");
    // Infinity divided by infinity is not a number, and converting that to an integer is undefined
    // in C++, so the width must not be computed from the raw share.
    EXPECT_EQ(s.BarWidth(CStructureSummaryDlg::InfantryRow, 200), 0);
    EXPECT_EQ(infantry.EffectiveCost, "inf ");
    // The leaders cost nothing, and 0 divided by an infinite total is a proper 0, so this row
    // needs no special treatment.
    EXPECT_EQ(s.Rows[CStructureSummaryDlg::LeadersRow].Percent, "0.0 %");
}

TEST_F(Formations, SummaryWithoutTheBasePriceLeavesTheCellEmpty)
{
    COobNode* army = tree.InsertLast(nullptr, MakeFormation(true, "Army of Aldmark"), 0);
    tree.InsertLast(army, MakeLeader("FIELD", 2, 0), 0);
    tree.InsertLast(army, MakeUnit("LINE", "MUSKET", 2, 3), 0);
    CCatalogue oneClass; // the base prices come from this catalogue's class list
    // Only the first class is there, with the infantry's price of 1.5 per man. The fourth one,
    // which holds the leaders' base price, is missing, so a summary must check the length of the
    // list before it looks there.
    AddClass(oneClass, 1, 2, 0.1, 1.5, 100);
    CStructureSummaryDlg s(oneClass, tree, CStructureSummaryDlg::Mode::Armies);
    s.Open();
    EXPECT_EQ(s.Rows[CStructureSummaryDlg::LeadersRow].EffectiveCost, "10.000 ");
    EXPECT_EQ(s.Rows[CStructureSummaryDlg::LeadersRow].BaseCostPercent, "");
    // The infantry row still finds its class: 555 / 200 men = 2.775, and 2.775 / 1.5 = 185 %. One
    // missing price empties its own cell only.
    EXPECT_EQ(s.Rows[CStructureSummaryDlg::InfantryRow].BaseCostPercent, "185.0 % ");
}

TEST_F(Formations, SummaryArrowsStepThroughTheTopLevel)
{
    tree.InsertLast(nullptr, MakeFormation(true, "First Army"), 0);
    tree.InsertLast(nullptr, MakeVessel(false, "Z", 5, 3), 0);
    tree.InsertLast(nullptr, MakeFormation(true, "Second Army"), 0);
    CStructureSummaryDlg s(catalogue, tree, CStructureSummaryDlg::Mode::Armies);
    s.Open();
    EXPECT_TRUE(s.ArrowsEnabled());
    EXPECT_EQ(s.StructureName, "First Army");
    // The arrow neither stops on the gunboat nor jumps over it to "Second Army": the neighbour has
    // to be a formation, otherwise the summary stays where it is.
    s.OnNext();
    EXPECT_EQ(s.StructureName, "First Army") << "-> does not move onto the gunboat";
    s.OnPrevious();
    EXPECT_EQ(s.StructureName, "First Army");
}

TEST_F(Formations, SummaryStepsBackOntoAnyKind)
{
    tree.InsertLast(nullptr, MakeVessel(false, "Z", 5, 3), 0);
    tree.InsertLast(nullptr, MakeFormation(true, "First Army"), 0);
    CStructureSummaryDlg s(catalogue, tree, CStructureSummaryDlg::Mode::Armies);
    // Opening takes the first item of the top level whatever its kind, here the gunboat, whose
    // name from the fixture is "Wasp".
    s.Open();
    EXPECT_EQ(s.StructureName, "Wasp");
    s.OnNext();
    EXPECT_EQ(s.StructureName, "First Army");
    // Going back has no condition on the kind of the neighbour, unlike going forward, so the
    // gunboat is reached again.
    s.OnPrevious();
    EXPECT_EQ(s.StructureName, "Wasp");
    // A gunboat's total is its own cost whatever the category.
    EXPECT_EQ(s.Rows[CStructureSummaryDlg::InfantryRow].Percent, "100.0 %");
}

TEST_F(Formations, TheSummaryOfAnEmptyTreeShowsNothingAndCloses)
{
    CStructureSummaryDlg s(catalogue, tree, CStructureSummaryDlg::Mode::Armies);
    // There is no node to start from, so opening, both arrows and the bar width all have to cope
    // with a null current node.
    s.Open();
    EXPECT_EQ(s.StructureName, "");
    s.OnNext();
    s.OnPrevious();
    EXPECT_EQ(s.Current(), nullptr);
    EXPECT_EQ(s.BarWidth(CStructureSummaryDlg::LeadersRow, 200), 0);
    s.OnAccept();
    EXPECT_TRUE(s.IsClosed());
}
} // namespace
