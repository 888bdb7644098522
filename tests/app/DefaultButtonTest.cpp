// Enter in the main window.
#include "AppFixture.h"
#include "editors/EditStructureDlg.h"
#include "model/Item.h"

namespace {

// Adds nothing to the started-app fixture. It gives the tests their own name, and each loads the
// sample itself, so the first can press the button before any workspace is open.
class DefaultButton : public CStartedAppTest
{
};

TEST_F(DefaultButton, EnterTogglesTheSelectedFormationOnly)
{
    main->DefaultButtonPressed(false); // no workspace, no selection
    LoadSample();
    const COobNode* army = main->Session().Tree().FirstRoot();
    ASSERT_NE(army, nullptr);
    main->Session().Select(army);
    const bool before = army->Expanded();
    main->DefaultButtonPressed(false);
    // Compared with the earlier state, not with a fixed value, so the sample may load with its
    // army open or closed.
    EXPECT_NE(army->Expanded(), before);
    main->DefaultButtonPressed(false);
    EXPECT_EQ(army->Expanded(), before);

    const COobNode* leader = army->FirstChild();
    ASSERT_NE(leader, nullptr);
    ASSERT_TRUE(leader->Item()->IsLeader());
    main->Session().Select(leader);
    const bool leaderBefore = leader->Expanded();
    main->DefaultButtonPressed(false);
    EXPECT_EQ(leader->Expanded(), leaderBefore) << "other kinds do nothing";
}

TEST_F(DefaultButton, ShiftEnterEditsInsteadOfToggling)
{
    LoadSample();
    const COobNode* army = main->Session().Tree().FirstRoot();
    main->Session().Select(army);
    const bool before = army->Expanded();
    // The expected editor closes itself as soon as it opens; Done() below then confirms that it
    // was opened.
    port.ExpectDialog<CEditStructureDlg>([](CDialog& d) { d.OnClose(); });
    main->DefaultButtonPressed(true);
    EXPECT_EQ(army->Expanded(), before);
    EXPECT_TRUE(port.Done());
}

} // namespace
