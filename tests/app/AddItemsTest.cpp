// Edit > Add next and Add child: the type chooser and the new items' starting values.
#include "EditFixture.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueBuilder.h"
#include "editors/AddListDlg.h"
#include "editors/EditIndianLeaderDlg.h"
#include "editors/EditLeaderDlg.h"
#include "editors/EditShipDlg.h"
#include "editors/EditSupplyDlg.h"
#include "editors/EditUnitDlg.h"
#include "editors/ItemEditorDlg.h"
#include "model/IndianLeader.h"
#include "model/Leader.h"
#include "model/Ship.h"
#include "model/Supply.h"
#include "model/Unit.h"

namespace {

using AddItems = CEditTest;

// Keeps the rows in list order, so comparing the result checks the order of the rows as well as
// their names.
std::vector<std::string> RowNames(const CAddListDlg& d)
{
    std::vector<std::string> names;
    for (const auto& row : d.Rows)
        names.push_back(row.name);
    return names;
}

// Answers the next chooser after checking the rows it offers; the first of them is taken.
void ExpectRows(CScriptedPort& port, std::vector<std::string> rows, bool accept = true)
{
    // The lambda captures rows and accept by value because it runs only when a later command opens
    // the chooser, after this function has returned.
    port.ExpectDialog<CAddListDlg>([rows, accept](CAddListDlg& d) {
        EXPECT_EQ(RowNames(d), rows);
        // An empty list has no selection, which is -1. Otherwise row 0 is already selected, so
        // accepting without touching the list takes the first row.
        EXPECT_EQ(d.Selected, rows.empty() ? -1 : 0);
        if (accept)
            d.OnAccept();
        else
            d.OnCancel();
    });
}

// The line comes without the leading tabs that show depth in the file, so expected lines start
// directly at the key, as in "U 10 3 LI".
std::string Line(const COobNode* node)
{
    std::string line;
    node->Item()->FormatLine(line);
    return line;
}

// The cases share one main window and nothing is undone between them, so the tree grows from case
// to case. That is harmless because added labels start with "New " and so never match a name that
// a later case selects.
TEST_F(AddItems, EachKindStartsWithItsTypesDefaults)
{
    struct Case
    {
        const char* command;
        const char* selected;
        const char* type;
        const char* line;  // the new item's OOB line
        int image;
        RecordKind kind;
        bool asChild;
        const char* editor; // the editor that opens on the new item; none for a structure
    };
    const Case cases[] = {
        // Strength is the class's maximum / 4: 40 -> 10, 24 -> 6, 12 -> 3; quality its base quality.
        {"Edit/Add child/Unit", "Red Brigade", "Line infantry", "U 10 3 LI MK 0 0 0 New Line infantry", 7,
         RecordKind::Unit, true, CEditUnitDlg::Id},
        {"Edit/Add child/Unit", "Red Brigade", "Lancers", "U 6 3 LN LC 0 0 0 New Lancers", 10, RecordKind::Unit,
         true, CEditUnitDlg::Id},
        {"Edit/Add next/Unit", "1st Foot", "Horse battery", "U 3 3 HA 6P 0 0 0 New Horse battery", 12,
         RecordKind::Unit, false, CEditUnitDlg::Id},
        {"Edit/Add next/Leader", "1st Foot", "General", "L 3 3 0 New General", 6, RecordKind::Leader, false,
         CEditLeaderDlg::Id},
        // An Indian leader takes the first key of its own kind.
        {"Edit/Add child/Leader", "Red Brigade", "Raid chief", "H R 2 0 New Raid chief", 8,
         RecordKind::IndianLeader, true, CEditIndianLeaderDlg::Id},
        {"Edit/Add child/Supply", "Red Brigade", "Supply train", "S 6 0 New Supply train", 11, RecordKind::Supply,
         true, CEditSupplyDlg::Id},
        {"Edit/Add next/Supply", "Grey brigade train", "Supply train", "S 6 0 New Supply train", 11,
         RecordKind::Supply, false, CEditSupplyDlg::Id},
        {"Edit/Add child/Structure", "1st Division", "Brigade", "B New Brigade", 4, RecordKind::Structure, true, nullptr},
        {"Edit/Add next/Structure", "Marshal Oren Vask", "Corps", "C New Corps", 2, RecordKind::Structure, false, nullptr},
        {"Edit/Add child/Ship", "First Army of Aldmark", "Frigate", "V 2 3 CN 0 0 New Frigate", 9, RecordKind::Ship,
         true, CEditShipDlg::Id},
        {"Edit/Add next/Ship", "Swift", "Frigate", "V 2 3 CN 0 0 New Frigate", 9, RecordKind::Ship, false,
         CEditShipDlg::Id},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command + std::string(" ") + c.type);
        Select(c.selected);
        // Taken before the command runs, because afterwards the selection has moved to the new
        // item and could no longer tell where that item was placed.
        const COobNode* selected = Node(c.selected);
        ExpectChooser(c.type);
        // Cancelling leaves the starting values in place, so the line checked below is the one the
        // add itself produced. It also leaves the add as the latest undo step.
        if (c.editor)
            ExpectEditorCancel(c.editor);
        Run(c.command);
        ASSERT_TRUE(port.Done());
        // A new child goes in front of the children already there, and a new sibling goes directly
        // after the selected node. Looking at just these two positions therefore checks the
        // placement too.
        const COobNode* added = c.asChild ? selected->FirstChild() : selected->NextSibling();
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(Line(added), c.line);
        EXPECT_EQ(added->Label(), std::string("New ") + c.type);
        EXPECT_EQ(added->Image(), c.image);
        EXPECT_EQ(added->Item()->Kind(), c.kind);
        EXPECT_EQ(main->Session().Tree().Selected(), added);
        EXPECT_EQ(main->OobStatus(), "*");
        EXPECT_EQ(main->Session().UndoText(), std::string("Undo Add \"New ") + c.type + "\"");
    }
}

// Every case cancels the chooser, so all of them see the same unchanged tree. The structure rows
// follow catalogue order, Brigade, Division, Corps: a child of "I Corps" gets the list up to but
// not including Corps, which is Brigade and Division. Next to "Red Brigade" the type of its
// parent, a division, ends the list, which leaves Brigade.
TEST_F(AddItems, TheChooserListsTheKindsClassCodesAndStopsAtTheFormationsOwnType)
{
    struct Case
    {
        const char* command;
        const char* selected;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"Edit/Add next/Unit", "1st Foot",
         {"Line infantry", "Light infantry", "Dragoons", "Lancers", "Field battery", "Horse battery"}},
        {"Edit/Add next/Leader", "1st Foot", {"Colonel", "Brigadier", "General", "Marshal"}},
        {"Edit/Add child/Leader", "Red Brigade",
         {"Colonel", "Brigadier", "General", "Marshal", "Raid chief", "Elder chief"}},
        {"Edit/Add child/Supply", "Red Brigade", {"Supply train"}},
        {"Edit/Add child/Ship", "Red Brigade", {"Frigate"}},
        // Only structure types listed before the formation's own type.
        {"Edit/Add child/Structure", "I Corps", {"Brigade", "Division"}},
        {"Edit/Add child/Structure", "1st Division", {"Brigade"}},
        {"Edit/Add child/Structure", "Red Brigade", {}},
        {"Edit/Add child/Structure", "First Army of Aldmark", {"Brigade", "Division", "Corps"}},
        // Next to a node: the parent's type stops the list.
        {"Edit/Add next/Structure", "Red Brigade", {"Brigade"}},
        {"Edit/Add next/Structure", "Marshal Oren Vask", {"Brigade", "Division", "Corps"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command + std::string(" on ") + c.selected);
        Select(c.selected);
        const std::string before = TreeState(*main);
        ExpectRows(port, c.rows, false);
        Run(c.command);
        EXPECT_EQ(TreeState(*main), before) << "Cancel adds nothing";
    }
    // Brigade is the first structure type, so a brigade's own type ends the list before it has any
    // row. Accept then has no selected row to return, and the command must treat that like a
    // cancel.
    Select("Red Brigade");
    const std::string before = TreeState(*main);
    ExpectRows(port, {}, true);
    Run("Edit/Add child/Structure");
    EXPECT_EQ(TreeState(*main), before) << "Accept on an empty list adds nothing";
    // Status and undo state would still show a change made by any earlier case, so these two
    // checks cover the whole test and not just the last command.
    EXPECT_EQ(main->OobStatus(), " ");
    EXPECT_FALSE(main->Session().CanUndo());
}

// Works on a small hand-made catalogue without a main window. The type with class code 1 stands
// between two leaders, so a list that failed to filter by class code would show "Line" as its
// second row.
TEST(AddListDlg, StopFlagEndsTheListAtTheStopKeyAndLeadersRangeListsOnlyLeaders)
{
    CCatalogue c;
    AddType(c, 4, "1", 0, 6)->name = "Colonel";
    AddType(c, 1, "LI", 0)->name = "Line";
    AddType(c, 4, "2", 0, 6)->name = "Brigadier";
    AddType(c, 4, "3", 0, 6)->name = "General";
    AddType(c, 4, "4", 0, 6)->name = "Marshal";

    CAddListDlg leaders(c, 4, 4, "", 0);
    leaders.Open();
    EXPECT_EQ(RowNames(leaders), std::vector<std::string>({"Colonel", "Brigadier", "General", "Marshal"}));
    // Row numbers count listed rows, not catalogue entries: row 1 is Brigadier, although it is the
    // third type added.
    EXPECT_EQ(leaders.Rows[1].icon, 6);
    // Row 2 is General. If the choice were looked up by catalogue position instead, index 2 would
    // give Brigadier.
    leaders.Selected = 2;
    leaders.OnAccept();
    EXPECT_EQ(leaders.Chosen()->name, "General");

    // Key "3" belongs to General. With the flag at 1 the list ends before that type and leaves it
    // out, so only Colonel and Brigadier remain.
    CAddListDlg stopped(c, 4, 4, "3", 1);
    stopped.Open();
    EXPECT_EQ(RowNames(stopped), std::vector<std::string>({"Colonel", "Brigadier"}));
    CAddListDlg notStopped(c, 4, 4, "3", 0);
    notStopped.Open();
    EXPECT_EQ(notStopped.Rows.size(), 4u) << "the key counts only with the flag on";

    CAddListDlg cancelled(c, 4, 4, "", 0);
    cancelled.Open();
    cancelled.OnCancel();
    EXPECT_EQ(cancelled.Chosen(), nullptr);
}

// No dialog is scripted, because neither command is expected to open the chooser here. The blank
// status afterwards shows that nothing was added.
TEST_F(AddItems, AddNextOnAnArmyAndAddChildOnAUnitAskNothing)
{
    Select("Host of Thessary");
    Run("Edit/Add next/Leader");
    Select("1st Foot");
    Run("Edit/Add child/Supply");
    EXPECT_EQ(main->OobStatus(), " ");
}

TEST_F(AddItems, AUnitTypeWithoutWeaponsIsNotAdded)
{
    // Its line would read back wrong: the empty weapon field would shift every later field.
    AddType(*main->Session().Catalogue(), 1, "ZZ", 0)->name = "Bare infantry";
    // The type was put straight into the catalogue, so the key index has to be dropped before
    // anything looks up "ZZ" by its key.
    main->Session().Catalogue()->InvalidateKeyIndex();
    Select("Red Brigade");
    const std::string before = TreeState(*main);
    // Only the chooser is scripted, with no editor and no error message: the type is offered as
    // usual, and the add is given up quietly after it has been chosen.
    ExpectChooser("Bare infantry");
    Run("Edit/Add child/Unit");
    EXPECT_EQ(TreeState(*main), before);
}

TEST_F(AddItems, ANewItemsNameIsKeptAsItsLineReadsBack)
{
    // The name comes from the type's: its blanks are tidied as reading tidies them, and it is cut where its line
    // would be longer than a line is read.
    CTypeEntry* brigade = nullptr;
    // Stops at the first structure type with key "B ". The pointer is borrowed from the catalogue,
    // which keeps ownership, and the loop below renames the type through it.
    for (auto* e = main->Session().Catalogue()->types.First(); e && !brigade; e = e->next)
        if (e->data->classCode == 8 && e->data->key == "B ")
            brigade = e->data.get();
    ASSERT_NE(brigade, nullptr);
    struct Case
    {
        std::string typeName;
        std::string name;
    };
    // In the first case the run of three blanks becomes one and the trailing blank goes. In the
    // second the line may hold 254 characters: 3 tabs, 2 for the key and 4 for "New " leave 245 of
    // the 260 letters.
    const Case cases[] = {
        {"Light   Brigade ", "New Light Brigade"},
        // Under "1st Division" the line has three tabs and "B " before the name.
        {std::string(260, 'b'), "New " + std::string(254 - 3 - 2 - 4, 'b')},
    };
    for (const Case& c : cases) {
        brigade->name = c.typeName;
        Select("1st Division");
        // The chooser shows the type's name exactly as the catalogue has it; only the name given
        // to the new item is tidied and cut.
        ExpectChooser(c.typeName);
        Run("Edit/Add child/Structure");
        ASSERT_TRUE(port.Done());
        const COobNode* added = Node("1st Division")->FirstChild();
        EXPECT_EQ(added->Item()->name, c.name);
        EXPECT_EQ(added->Label(), c.name);
    }
}

TEST_F(AddItems, StartingValuesThatWouldReadBackUnderAnEarlierKeyAreRefused)
{
    // A leader key before the units' "U ": a new line infantry unit of strength 10 would start its line "U 1".
    auto odd = std::make_unique<CKeyEntry>();
    odd->itemKind = 4;
    odd->group = 1;
    odd->key = "U 1";
    odd->name = "Odd leader";
    // First place matters because keys are tried in order: "U 10 3 LI" begins with "U 1" as well
    // as "U ", and the earlier entry wins. The list takes ownership, so odd is null from here on.
    main->Session().Catalogue()->keys.InsertFirst(std::move(odd));
    Select("Red Brigade");
    const std::string before = TreeState(*main);
    ExpectChooser("Line infantry");
    port.ExpectError("The line of \"New Line infantry\" would read back under the key \"U 1\" (Odd leader) instead "
                     "of its own key \"U \", so the change is not made.");
    Run("Edit/Add child/Unit");
    ASSERT_TRUE(port.Done());
    // The refusal must leave no trace, neither a node in the tree nor the mark for unsaved
    // changes.
    EXPECT_EQ(TreeState(*main), before);
    EXPECT_EQ(main->OobStatus(), " ");
    // Lancers start at 6 points: their line keeps its key.
    ExpectChooser("Lancers");
    ExpectEditorCancel(CEditUnitDlg::Id);
    Run("Edit/Add child/Unit");
    ASSERT_TRUE(port.Done());
    // "U 6" does not begin with "U 1", so the same command succeeds while the odd key is still in
    // the list. The check depends on the values in the line, not on the kind of item.
    EXPECT_EQ(Line(Node("Red Brigade")->FirstChild()), "U 6 3 LN LC 0 0 0 New Lancers");
}

TEST_F(AddItems, TheEditorOpensOnTheNewItemAndItsAcceptIsAStepOfItsOwn)
{
    Select("Red Brigade");
    ExpectChooser("Dragoons");
    // The lambda can take the base class because it uses only members that CItemEditorDlg
    // provides. The dialog type in the template argument still requires the unit editor to be the
    // one that opens.
    port.ExpectDialog<CEditUnitDlg>([](CItemEditorDlg& d) {
        EXPECT_EQ(d.Item().name, "New Dragoons");
        // Stands for typing into the name field: the text and the focus are both set before
        // Accept.
        d.Name = "Fresh Dragoons";
        d.Focus = CItemEditorDlg::NameField;
        d.OnAccept();
    });
    Run("Edit/Add child/Unit");
    ASSERT_TRUE(port.Done());
    EXPECT_EQ(Node("Red Brigade")->FirstChild()->Label(), "Fresh Dragoons");
    // The step is named after the item as it was before the edit, so the text says "New Dragoons"
    // although the label already reads "Fresh Dragoons".
    EXPECT_EQ(main->Session().UndoText(), "Undo Edit \"New Dragoons\"");
    // One undo takes back only the rename. The item stays in the tree, and its add becomes the
    // next step to undo.
    Run("Edit/Undo");
    EXPECT_EQ(Node("Red Brigade")->FirstChild()->Label(), "New Dragoons");
    EXPECT_EQ(main->Session().UndoText(), "Undo Add \"New Dragoons\"");
}

} // namespace
