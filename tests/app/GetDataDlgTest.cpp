/*
 * Checks the Get data dialog by itself: which paths it needs before it can be accepted, and how
 * its choices become option bits. The fixture gives it the scripted port and a starting folder,
 * without a main window or a loaded sample. Tests call the handlers as a user would, with the
 * answer of a file dialog queued before each browse call. The data file is always required, the
 * other file only while the output is set to it.
 */
#include "AppFixture.h"

#include "model/GameData.h"
#include "reports/GetDataDlg.h"

namespace {

// Each entry is a caption and its pattern, separated by bars, with a closing bar at the end. The
// expected request repeats it exactly.
const char* const DataFilter = "Scenario Files (*.scn)|*.scn|Game Files (*.btl)|*.btl|PBEM Files (*.bte)|*.bte|";

class GetDataDlg : public CAppTest
{
protected:
    void SetUp() override
    {
        CAppTest::SetUp();
        dlg = std::make_unique<CGetDataDlg>(port, folder);
        dlg->AttachView(&dlgView);
        dlg->Open();
    }
    std::unique_ptr<CGetDataDlg> dlg;
    CCountingView dlgView;
};

TEST_F(GetDataDlg, StartsWithTheFirstChoicesAndAcceptDisabled)
{
    EXPECT_EQ(dlg->DataFile, "");
    EXPECT_EQ(dlg->NotFound, CGetDataDlg::NotFoundRemove);
    EXPECT_EQ(dlg->EmptyStructures, CGetDataDlg::EmptyRemove);
    EXPECT_EQ(dlg->Output, CGetDataDlg::ThisOob);
    EXPECT_FALSE(dlg->OtherFileEnabled());
    EXPECT_FALSE(dlg->AcceptEnabled());
    // Accepting while disabled is ignored, so the dialog stays open.
    dlg->OnAccept();
    EXPECT_FALSE(dlg->IsClosed());
}

TEST_F(GetDataDlg, AcceptNeedsTheFilesTheOutputAsksFor)
{
    port.ExpectOpenFile(folder + "turn6.scn", CFileDialogRequest{DataFilter, "scn", folder, false});
    dlg->OnBrowseData();
    EXPECT_EQ(dlg->DataFile, folder + "turn6.scn");
    EXPECT_TRUE(dlg->AcceptEnabled());

    // The new output needs a second path, so Accept is disabled again although the data file is
    // already set.
    dlg->OnOutputChanged(CGetDataDlg::OtherOob);
    EXPECT_TRUE(dlg->OtherFileEnabled());
    EXPECT_FALSE(dlg->AcceptEnabled());
    port.ExpectSaveFile(folder + "after.oob", CFileDialogRequest{"OOB Files (*.oob)|*.oob|", "oob", folder, true});
    dlg->OnBrowseOther();
    EXPECT_EQ(dlg->OtherFile, folder + "after.oob");
    EXPECT_TRUE(dlg->AcceptEnabled());

    // Back to "This OOB file": the other path is emptied.
    dlg->OnOutputChanged(CGetDataDlg::ThisOob);
    EXPECT_EQ(dlg->OtherFile, "");
    EXPECT_FALSE(dlg->OtherFileEnabled());
    EXPECT_TRUE(dlg->AcceptEnabled());

    // A cancelled file dialog keeps the path.
    port.ExpectOpenFile(std::nullopt);
    dlg->OnBrowseData();
    EXPECT_EQ(dlg->DataFile, folder + "turn6.scn");
    EXPECT_TRUE(port.Done());
    // Data file and output are complete at this point, so the same call that was ignored at the
    // start now closes the dialog with DialogOk.
    dlg->OnAccept();
    EXPECT_EQ(dlg->Result(), DialogOk);
}

TEST_F(GetDataDlg, OptionBitsOfTheChoices)
{
    struct Case
    {
        int notFound, empty;
        unsigned bits;
    };
    // One choice from each group gives the bits: zeroing items not found and removing empty
    // structures gives ZeroNotFound | RemoveEmptyStructures. Skip adds no bit, so two skips give
    // 0.
    const Case cases[] = {
        {CGetDataDlg::NotFoundRemove, CGetDataDlg::EmptyRemove, RemoveNotFound | RemoveEmptyStructures},
        {CGetDataDlg::NotFoundZero, CGetDataDlg::EmptyRemove, ZeroNotFound | RemoveEmptyStructures},
        {CGetDataDlg::NotFoundSkip, CGetDataDlg::EmptySkip, 0},
        {CGetDataDlg::NotFoundRemove, CGetDataDlg::EmptySkip, RemoveNotFound},
    };
    for (const Case& c : cases) {
        // The choices are set directly, as Options works out the bits from their current values on
        // each call.
        dlg->NotFound = c.notFound;
        dlg->EmptyStructures = c.empty;
        EXPECT_EQ(dlg->Options(), c.bits);
    }
}

TEST_F(GetDataDlg, CancelAndEscapeCloseWithoutAccepting)
{
    dlg->OnClose();
    // Closing reports DialogCancel, so the caller can tell it from an accepted dialog.
    EXPECT_EQ(dlg->Result(), DialogCancel);
}

} // namespace
