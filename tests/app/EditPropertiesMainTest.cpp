// Edit > Properties, Shift+Enter, a double click and Options > Armies summary on the sample game.
#include "AppFixture.h"
#include "editors/EditLeaderDlg.h"
#include "editors/EditStructureDlg.h"
#include "editors/EditUnitDlg.h"
#include "model/Leader.h"
#include "model/Unit.h"
#include "shell/CommandTable.h"
#include "tools/StructureSummaryDlg.h"

namespace
{
// Drives the real commands of the main window; the port answers the dialogs they open. Tests queue
// an answer first, then call Run, and afterwards read the tree and the two file states.
class EditPropertiesMain : public CStartedAppTest
{
protected:
    const COobNode* Find(const std::string& label)
    {
        const COobNode* found = nullptr;
        WalkSubtree(main->Session().Tree().Root(), [&](const COobNode* n, int) {
            if (!found && n->Label() == label)
                found = n;
        });
        EXPECT_NE(found, nullptr) << label;
        return found;
    }
    // The path must be a row of the command table, since the result is dereferenced unchecked.
    void Run(const char* path) { main->Run(*FindCommand(path)); }
    // The sample's first unit, selected, with the file states after loading.
    const COobNode* SelectFirstFoot()
    {
        LoadSample();
        const COobNode* n = Find("1st Foot");
        main->Session().Select(n);
        // Taken after the selection, so later comparisons aren't disturbed by what loading and
        // selecting do to the states.
        oobBefore = main->OobStatus();
        backupBefore = main->BackupStatus();
        return n;
    }
    std::string oobBefore, backupBefore;
};

TEST_F(EditPropertiesMain, WithoutAWorkspaceNothingOpens)
{
    Run("Edit/Properties");
    Run("Options/Armies summary");
    EXPECT_TRUE(port.Shown.empty());
}

TEST_F(EditPropertiesMain, AcceptWithoutChangeMarksBothFilesAndRelabels)
{
    const COobNode* n = SelectFirstFoot();
    ASSERT_EQ(oobBefore, " ");
    const int image = n->Image();
    {
        // A wrong label is planted so that the one seen after Accept must have been rebuilt from
        // the item. The step sits in its own block so that it has ended before MarkSaved.
        CSessionStep relabel(main->Session(), "Relabel");
        relabel.SetLabel(n, "old label");
    }
    // Clears the marks the relabel step may have left, so the two stars below come from the Accept
    // alone.
    main->Session().MarkSaved();
    port.ExpectDialog<CEditUnitDlg>([](CEditUnitDlg& d) { d.OnAccept(); });
    Run("Edit/Properties");
    EXPECT_EQ(n->Label(), "1st Foot");
    EXPECT_EQ(n->Image(), image);
    EXPECT_EQ(main->OobStatus(), "*");
    EXPECT_EQ(main->BackupStatus(), "*");
}

TEST_F(EditPropertiesMain, CancelAfterChangingEverythingLeavesItAll)
{
    const COobNode* n = SelectFirstFoot();
    // The formatted line serves as a snapshot: one comparison before and after covers whatever
    // values it carries.
    const std::string line = [&] {
        std::string out;
        n->Item()->FormatLine(out);
        return out;
    }();
    port.ExpectDialog<CEditUnitDlg>([](CEditUnitDlg& d) {
        d.Name = "Renamed";
        d.OnLeave(CEditUnitDlg::NameField);
        d.BaseTypeSelected = 1;
        d.OnBaseTypeChanged();
        d.Strength = "1";
        d.OnLeave(CEditUnitDlg::StrengthField);
        d.Fanatic = true;
        d.OnFanaticToggled();
        d.OnCancel();
    });
    Run("Edit/Properties");
    std::string after;
    n->Item()->FormatLine(after);
    EXPECT_EQ(after, line);
    EXPECT_EQ(n->Label(), "1st Foot");
    EXPECT_EQ(main->OobStatus(), oobBefore);
    EXPECT_EQ(main->BackupStatus(), backupBefore);
}

TEST_F(EditPropertiesMain, ANewTypeChangesTheLabelOnlyNotThePicture)
{
    const COobNode* n = SelectFirstFoot();
    const int image = n->Image();
    port.ExpectDialog<CEditUnitDlg>([](CEditUnitDlg& d) {
        d.BaseTypeSelected = 2; // artillery
        d.OnBaseTypeChanged();
        d.Name = "1st Battery";
        // The name is never left through OnLeave; with Focus on it, Accept itself takes the typed
        // text over.
        d.Focus = CEditUnitDlg::NameField;
        d.OnAccept();
    });
    main->Run(*ToolButtonCommand(ToolEdit));
    EXPECT_EQ(n->Label(), "1st Battery");
    // Row 2 of the type list, counted from 0, is class 3 here; the picture number stays the one
    // from loading.
    EXPECT_EQ(n->Item()->ClassCode(), 3);
    EXPECT_EQ(n->Image(), image);
}

TEST_F(EditPropertiesMain, DoubleClickEditsItemsButNotFormations)
{
    LoadSample();
    main->Session().Select(main->Session().Tree().FirstRoot());
    main->TreeDoubleClicked();
    // No answer was queued, so the first double click, on an army, must not have opened a dialog;
    // the second one meets the queued leader editor.
    EXPECT_TRUE(port.Done());
    const COobNode* leader = Find("Marshal Oren Vask");
    main->Session().Select(leader);
    port.ExpectDialog<CEditLeaderDlg>([](CEditLeaderDlg& d) {
        EXPECT_EQ(d.Position, "0");
        d.OnCancel();
    });
    main->TreeDoubleClicked();
}

TEST_F(EditPropertiesMain, AnArmyIsRenamedThroughTheStructureEditor)
{
    LoadSample();
    const COobNode* army = main->Session().Tree().FirstRoot();
    main->Session().Select(army);
    port.ExpectDialog<CEditStructureDlg>([](CEditStructureDlg& d) {
        d.Name = "Grand Army";
        d.Focus = CEditStructureDlg::NameField;
        d.OnDefaultButton(); // takes the name over and moves to Accept
        d.OnDefaultButton();
    });
    Run("Edit/Properties");
    EXPECT_EQ(army->Label(), "Grand Army");
    EXPECT_EQ(army->Item()->Kind(), RecordKind::Army);
    EXPECT_EQ(army->Item()->name, "Grand Army");
}

TEST_F(EditPropertiesMain, AnArmyKeepsItsNameAUnitTakesAnEmptyOne)
{
    LoadSample();
    const COobNode* army = main->Session().Tree().FirstRoot();
    main->Session().Select(army);
    port.ExpectDialog<CEditStructureDlg>([this](CEditStructureDlg& d) {
        d.Name = "  ";
        d.Focus = CEditStructureDlg::NameField;
        // The error is queued inside the handler because it comes up while the editor is still
        // open. The refused Accept doesn't close it, so Cancel has to.
        port.ExpectError("Please enter a name.");
        d.OnAccept();
        EXPECT_FALSE(d.IsClosed());
        d.OnCancel();
    });
    Run("Edit/Properties");
    EXPECT_EQ(army->Item()->name, "First Army of Aldmark");
    EXPECT_EQ(army->Label(), "First Army of Aldmark");
    EXPECT_EQ(main->OobStatus(), " ");

    const COobNode* unit = Find("1st Foot");
    main->Session().Select(unit);
    port.ExpectDialog<CEditUnitDlg>([](CEditUnitDlg& d) {
        // Blanks alone count as empty. For a unit that's allowed, and Accept stores the empty
        // name; for the army above it was refused.
        d.Name = " \t ";
        d.Focus = CEditUnitDlg::NameField;
        d.OnAccept();
    });
    Run("Edit/Properties");
    EXPECT_TRUE(port.Done());
    EXPECT_EQ(unit->Item()->name, "") << "as its line reads back";
    EXPECT_EQ(unit->Label(), "");
}

TEST_F(EditPropertiesMain, ArmiesSummaryStartsOnTheFirstArmy)
{
    LoadSample();
    const std::string first = main->Session().Tree().FirstRoot()->Item()->name;
    port.ExpectDialog<CStructureSummaryDlg>([&](CStructureSummaryDlg& s) {
        EXPECT_EQ(s.StructureName, first);
        EXPECT_TRUE(s.ArrowsEnabled());
        s.OnNext();
        // Relies on the sample having a second army with another name.
        EXPECT_NE(s.StructureName, first);
        s.OnClose();
    });
    Run("Options/Armies summary");
}
} // namespace
