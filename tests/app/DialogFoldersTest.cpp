// Where file dialogs start: the folder last used for the same kind of file in this run, else the request's own.
#include "AppFixture.h"
#include "reports/DeployCommands.h"
#include "reports/GetDataDlg.h"
#include "tools/AttachOobDlg.h"
#include "ui/DialogFolders.h"
#include "ui/FileFilters.h"

#include <gtest/gtest.h>

namespace {

// Requests are told apart by their filter. StartIn gives back the request's own folder until Chose
// has been called for that kind, and from then on the folder part of the last path chosen.
TEST(DialogFolders, EachKindStartsWhereAFileOfItsKindWasLastChosen)
{
    CDialogFolders folders;
    const CFileDialogRequest workspace{FileFilters::Workspace, "txt", "/game/DATA/", false};
    const CFileDialogRequest oob{FileFilters::Oob, "oob", "/game/DATA/", true};
    EXPECT_EQ(folders.StartIn(workspace), "/game/DATA/");

    folders.Chose(workspace, "/home/me/campaigns/east.txt");
    EXPECT_EQ(folders.StartIn(workspace), "/home/me/campaigns/");
    EXPECT_EQ(folders.StartIn(oob), "/game/DATA/") << "another kind of file keeps its own folder";

    folders.Chose(oob, "/mnt/oobs/west.oob");
    folders.Chose(workspace, "/srv/again.txt");
    // The later choice replaces the earlier one: /home/me/campaigns/ gives way to /srv/, although
    // an oob was chosen in between.
    EXPECT_EQ(folders.StartIn(workspace), "/srv/");
    EXPECT_EQ(folders.StartIn(oob), "/mnt/oobs/");
}

TEST(DialogFolders, ARequestNamingItsCurrentFileStartsBesideIt)
{
    CDialogFolders folders;
    const std::string filter = FileFilters::Bitmap(0);
    folders.Chose({filter, "bmp", "empty", false}, "/pictures/units.bmp");
    // The request names a file, so its own path wins over the remembered /pictures/ and comes back
    // whole, file name included.
    EXPECT_EQ(folders.StartIn({filter, "bmp", "/other/units.bmp", false}), "/other/units.bmp");
    // "empty" names no file: the folder of the last choice.
    EXPECT_EQ(folders.StartIn({filter, "bmp", "empty", false}), "/pictures/");
    // A new object remembers nothing, so even the word "empty" is handed back as it is.
    EXPECT_EQ(CDialogFolders().StartIn({filter, "bmp", "empty", false}), "empty");
    // A chosen path without a folder part is not remembered.
    folders.Chose({filter, "bmp", "/a/", false}, "bare.bmp");
    // Storing the folder of "bare.bmp" would replace /pictures/ with nothing, so the earlier
    // folder stays in force and also wins over the request's /a/.
    EXPECT_EQ(folders.StartIn({filter, "bmp", "/a/", false}), "/pictures/");
}

using DialogFoldersOfCommands = CLoadedAppTest;

// Runs the real commands with every file dialog cancelled (nullopt) and takes the requests that
// the port recorded. They are then fed to fresh CDialogFolders objects, so what is tested is that
// the commands build requests of the same kind, not just that the folder memory works.
TEST_F(DialogFoldersOfCommands, GetDataSharesTheFolderOfTheOtherOrderOfBattleDialogs)
{
    // The requests as the commands make them: Get data's two "...", Deploy OOB, Attach OOB's "...".
    port.FileRequests.clear();
    CCountingView dlgView;
    CGetDataDlg getData(port, folder);
    getData.AttachView(&dlgView);
    getData.Open();
    port.ExpectOpenFile(std::nullopt);
    getData.OnBrowseData();
    getData.OnOutputChanged(CGetDataDlg::OtherOob);
    port.ExpectSaveFile(std::nullopt);
    getData.OnBrowseOther();
    // Deploying asks first; the yes given here is what leads on to its save dialog.
    port.ExpectQuestion("Do you want to deploy this oob to another file?", "Save", true);
    port.ExpectSaveFile(std::nullopt);
    DeployOob(main->Session(), port);
    CAttachOobDlg attach(port, *main->Session().Catalogue(), folder);
    attach.AttachView(&dlgView);
    attach.Open();
    port.ExpectOpenFile(std::nullopt);
    attach.OnBrowse();
    ASSERT_TRUE(port.Done());
    // The indexes below depend on the order of the calls: 0 is Get data's game file, 1 its result
    // file, 2 Deploy OOB and 3 Attach OOB.
    ASSERT_EQ(port.FileRequests.size(), 4u);
    const CFileDialogRequest gameFile = port.FileRequests[0];
    const CFileDialogRequest result = port.FileRequests[1];

    // Sharing is checked in both directions for each request: a choice made for the result moves
    // the other dialog, and a choice made for the other moves the result.
    for (std::size_t i = 2; i < port.FileRequests.size(); ++i) {
        SCOPED_TRACE(i);
        const CFileDialogRequest& other = port.FileRequests[i];
        CDialogFolders folders;
        folders.Chose(result, "/mnt/turns/after.oob");
        EXPECT_EQ(folders.StartIn(other), "/mnt/turns/");
        folders.Chose(other, "/srv/oobs/west.oob");
        EXPECT_EQ(folders.StartIn(result), "/srv/oobs/");
        EXPECT_EQ(folders.StartIn(gameFile), folder) << "the game's files keep their own folder";
    }
}

} // namespace
