/*
 * Drives the find dialog and the command around it without a window. A test sets Search, calls
 * OnSearch, which fills Rows and Selected from the tree, and then OnGoto, which closes the dialog
 * with the chosen node, or OnClose, which leaves none. The first fixture works on a dialog it
 * opened itself over the loaded sample; under a second suite name the whole command runs, with a
 * callback playing the user. The last test runs tool commands with no workspace open.
 */
#include "AppFixture.h"

#include "model/Item.h"
#include "model/OobTree.h"
#include "tools/FindItemDlg.h"

namespace {

class FindItem : public CLoadedAppTest
{
protected:
    // The base loads the sample first, because the dialog is built over main's tree; when a test
    // changes that tree later, the next search sees the change.
    void SetUp() override
    {
        CLoadedAppTest::SetUp();
        dlg = std::make_unique<CFindItemDlg>(main->Session().Tree());
        dlg->AttachView(&dlgView);
        dlg->Open();
    }

    std::vector<std::string> Labels() const
    {
        std::vector<std::string> labels;
        for (const auto& r : dlg->Rows)
            labels.push_back(r.label);
        return labels;
    }

    std::unique_ptr<CFindItemDlg> dlg;
    CCountingView dlgView;
};

TEST_F(FindItem, EmptySearchListsEveryNodeInTreeOrder)
{
    EXPECT_EQ(dlg->Search, "");
    EXPECT_FALSE(dlg->GotoEnabled());
    dlg->OnSearch();
    ASSERT_EQ(dlg->Rows.size(), main->Session().Tree().NodeCount());
    std::size_t i = 0;
    // WalkNext moves n itself and returns 2 when the walk is over; the size check above keeps
    // Rows[i] in range.
    for (const COobNode* n = main->Session().Tree().FirstRoot(); n; ++i) {
        EXPECT_EQ(dlg->Rows[i].node, n);
        EXPECT_EQ(dlg->Rows[i].label, n->Label());
        EXPECT_EQ(dlg->Rows[i].image, n->Item()->TypeIcon());
        if (WalkNext(main->Session().Tree(), n) == 2)
            break;
    }
    EXPECT_EQ(dlg->Selected, 0);
    EXPECT_TRUE(dlg->GotoEnabled());
}

TEST_F(FindItem, CaseSensitiveSubstringAnywhereInTheLabel)
{
    // Grey Brigade, with a capital, is not matched.
    dlg->Search = "brigade";
    dlg->OnSearch();
    EXPECT_EQ(Labels(), std::vector<std::string>({"Grey brigade train"}));
    dlg->Search = "of";
    dlg->OnSearch();
    EXPECT_EQ(Labels(), std::vector<std::string>({"First Army of Aldmark", "Host of Thessary",
                                                   "Tarn of the High Passes"}));
    // A second search replaces the rows; the text may stand at the start or at the end.
    dlg->Search = "Brigad";
    // The shorter text finds Brigadier as well as Brigade, but not the lower-case brigade train.
    dlg->OnSearch();
    EXPECT_EQ(Labels(), std::vector<std::string>({"Brigadier Pell Anhorn", "Red Brigade", "Grey Brigade",
                                                   "Horse Brigade", "Reserve Brigade", "Pike Brigade", "Brigadier Brisa Holt",
                                                   "Ridge Brigade"}));
}

TEST_F(FindItem, NothingFoundLeavesGotoDisabled)
{
    dlg->Search = "Zeppelin";
    dlg->OnSearch();
    EXPECT_TRUE(dlg->Rows.empty());
    EXPECT_FALSE(dlg->GotoEnabled());
    EXPECT_EQ(dlg->Selected, -1);
    // With no row selected OnGoto has no effect: the dialog stays open until OnClose, and no node
    // is chosen.
    dlg->OnGoto();
    EXPECT_FALSE(dlg->IsClosed());
    dlg->OnClose();
    EXPECT_EQ(dlg->Chosen(), nullptr);
}

TEST_F(FindItem, GotoTakesTheFirstMatchOrTheClickedRow)
{
    dlg->Search = "Foot";
    dlg->OnSearch();
    ASSERT_EQ(Labels(), std::vector<std::string>({"1st Foot", "2nd Foot", "3rd Foot"}));
    dlg->OnGoto();
    EXPECT_EQ(dlg->Result(), DialogOk);
    EXPECT_EQ(dlg->Chosen()->Label(), "1st Foot");

    // The same dialog is opened again after its OK. Rows count from 0, so the 2 below is the third
    // match.
    dlg->Open();
    dlg->Search = "Foot";
    dlg->OnSearch();
    dlg->Selected = 2;
    dlg->OnGoto();
    EXPECT_EQ(dlg->Chosen()->Label(), "3rd Foot");
}

TEST_F(FindItem, TextBeyondAsciiMatchesLabelsOfEitherEncodingAsTheyShow)
{
    // A label read from a UTF-8 file and one from a Windows-1252 file both show as "Müller"; the typed text is
    // kept in Windows-1252 where it can be.
    const COobNode* first = main->Session().Tree().FirstRoot();
    const COobNode* second = first->NextSibling();
    ASSERT_NE(second, nullptr);
    {
        // The inner block ends the step before the search runs.
        CSessionStep relabel(main->Session(), "Relabel");
        relabel.SetLabel(first, "M\xC3\xBCller's Foot");
        relabel.SetLabel(second, "Horse of M\xFCller");
    }
    for (const char* typed : {"M\xFCller", "M\xC3\xBCller"}) {
        dlg->Search = typed;
        dlg->OnSearch();
        EXPECT_EQ(Labels(), std::vector<std::string>({"M\xC3\xBCller's Foot", "Horse of M\xFCller"})) << typed;
    }
    dlg->Search = "m\xFCller";
    dlg->OnSearch();
    EXPECT_TRUE(Labels().empty()) << "still case-sensitive";
}

TEST_F(FindItem, WithoutMatchCaseLettersMatchInEitherCase)
{
    EXPECT_TRUE(dlg->MatchCase);
    dlg->MatchCase = false;
    dlg->Search = "BRIGADE TRAIN";
    dlg->OnSearch();
    EXPECT_EQ(Labels(), std::vector<std::string>({"Grey brigade train"}));
    {
        CSessionStep relabel(main->Session(), "Relabel");
        relabel.SetLabel(main->Session().Tree().FirstRoot(), "M\xC3\xBCller's Foot");
    }
    // Only the ASCII letters differ in case here; the two bytes of the ü are the same on both
    // sides.
    dlg->Search = "m\xC3\xBCLLER";
    dlg->OnSearch();
    EXPECT_EQ(Labels(), std::vector<std::string>({"M\xC3\xBCller's Foot"}));
}

TEST_F(FindItem, RowsSayWhereTheirItemSitsAndAnEmptyResultSaysNothingFound)
{
    EXPECT_FALSE(dlg->ShowsNothingFound());
    dlg->Search = "Grey Rifles";
    dlg->OnSearch();
    ASSERT_EQ(dlg->Rows.size(), 1u);
    std::string place;
    // Climbing from the parent, each label is put in front, so a parent B inside A gives B and
    // then A > B. The root has no place in the text.
    for (const COobNode* p = dlg->Rows[0].node->Parent(); !p->IsRoot(); p = p->Parent())
        place = p->Label() + (place.empty() ? "" : " > " + place);
    EXPECT_EQ(CFindItemDlg::RowText(dlg->Rows[0]), "Grey Rifles  (" + place + ")");
    // At least two levels are needed for the separator to be tested at all.
    EXPECT_NE(place.find(" > "), std::string::npos);
    dlg->Search = "Host of";
    dlg->OnSearch();
    ASSERT_EQ(dlg->Rows.size(), 1u);
    EXPECT_EQ(CFindItemDlg::RowText(dlg->Rows[0]), "Host of Thessary") << "a top-level army sits nowhere";
    EXPECT_FALSE(dlg->ShowsNothingFound());
    dlg->Search = "Zeppelin";
    dlg->OnSearch();
    EXPECT_TRUE(dlg->ShowsNothingFound());
}

TEST_F(FindItem, EmptyTreeListsNothing)
{
    {
        CSessionStep empty(main->Session(), "Empty");
        empty.DeleteChildren(main->Session().Tree().Root());
    }
    dlg->OnSearch();
    EXPECT_TRUE(dlg->Rows.empty());
    EXPECT_FALSE(dlg->GotoEnabled());
}

} // namespace

#include "tools/FindItem.h"

namespace {

using FindItemCommand = FindItem;

// The alias gives this test its own suite name with the same fixture. The leading :: picks the
// command function, as plain FindItem here is the fixture class.
TEST_F(FindItemCommand, GotoSelectsTheNodeAndShowsIt)
{
    const COobNode* before = main->Session().Tree().Selected();
    port.ExpectDialog<CFindItemDlg>([](CFindItemDlg& d) { d.OnClose(); });
    ::FindItem(main->Session(), port);
    EXPECT_EQ(main->Session().Tree().Selected(), before);

    port.ExpectDialog<CFindItemDlg>([](CFindItemDlg& d) {
        d.Search = "Grey Rifles";
        d.OnSearch();
        d.OnGoto();
    });
    ::FindItem(main->Session(), port);
    ASSERT_TRUE(port.Done());
    const COobNode* chosen = main->Session().Tree().Selected();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->Label(), "Grey Rifles");
    // A node in a collapsed branch would not show, so each ancestor below the root has to be
    // expanded.
    for (const COobNode* p = chosen->Parent(); !p->IsRoot(); p = p->Parent())
        EXPECT_TRUE(p->Expanded()) << p->Label();
    EXPECT_EQ(main->OobStatus(), " ");
}

} // namespace

#include "shell/CommandTable.h"

namespace {

class ToolCommands : public CAppTest
{
};

TEST_F(ToolCommands, WithoutAWorkspaceNothingOpens)
{
    StartMain();
    // Counted after the start, so only what the commands show could raise it.
    const std::size_t shown = port.Shown.size();
    for (const char* command : {"Options/Find item", "Options/Armies summary", "Options/Attach OOB"}) {
        SCOPED_TRACE(command);
        main->Run(*FindCommand(command));
    }
    EXPECT_EQ(port.Shown.size(), shown);
    EXPECT_EQ(main->OobStatus(), "-");
}

} // namespace
