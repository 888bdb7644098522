// Start-up, the recent menu, tool tips, Exit and About of the main window.
#include "AppFixture.h"
#include "../core/FailingReads.h"
#include "foundation/FilePaths.h"
#include "shell/AboutDlg.h"
#include "shell/EditorApp.h"

#include <fstream>
#include <sstream>

namespace {

// Exercises the main window without a person at the screen: a test prepares the data folder,
// scripts the expected questions and dialogs on the port, starts the window and then compares its
// state and the files left behind. An expectation has to be queued before the call that raises its
// question. The recent list ties start-up to exit, since recent.inf is read when the window opens
// and written when it closes. Folder, port, view and window come from the fixture.
class MainStart : public CAppTest
{
};

TEST_F(MainStart, FirstStartWithEmptyDataFolder)
{
    CMainDlg& m = StartMain();
    EXPECT_EQ(m.ProgramFolder, folder);
    EXPECT_EQ(m.DataFolder(), data);
    EXPECT_EQ(m.Caption(), "Brondel - Varnet Edition");
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(m.RecentMenuText(p), "...");
        EXPECT_FALSE(m.RecentMenuEnabled(p));
    }
    EXPECT_EQ(m.OobStatus(), "-");
    EXPECT_EQ(m.BackupStatus(), "-");
    EXPECT_EQ(m.Session().MarkerCaption(), "Marked item");
    EXPECT_EQ(m.Session().MarkerName(), "empty");
    EXPECT_EQ(m.Session().Mark(), MarkMode::None);
    EXPECT_EQ(m.Session().MarkedItem(), nullptr);
    EXPECT_FALSE(m.Session().IsOpen());
    EXPECT_EQ(m.Session().Catalogue(), nullptr);
    EXPECT_EQ(m.Session().Oob(), nullptr);
    EXPECT_TRUE(m.Session().Tree().Empty());
    EXPECT_TRUE(m.ShipCommandsEnabled());
    // Only a lower bound is checked, so start-up may refresh the controls more than once.
    EXPECT_GE(view.shows, 1) << "start-up shows the controls";
}

// The separator itself stays in the result. DATA/ is appended with a forward slash whatever the
// folder uses, which gives the mixed path of the last check.
TEST_F(MainStart, ProgramFolderIsCutAfterTheLastSeparatorOfEitherKind)
{
    CMainDlg a(port, "/opt/brondel/bin/brondel");
    EXPECT_EQ(a.ProgramFolder, "/opt/brondel/bin/");
    CMainDlg b(port, "C:\\Games\\Brondel\\brondel.exe");
    EXPECT_EQ(b.ProgramFolder, "C:\\Games\\Brondel\\");
    EXPECT_EQ(b.DataFolder(), "C:\\Games\\Brondel\\DATA/");
}

TEST_F(MainStart, RecentMenuShowsFileNamesOfTheFirstThreeEntries)
{
    struct Case
    {
        const char* file;
        std::vector<std::string> texts;
    };
    // Texts are cut at either kind of slash, so c\c.txt shows as c.txt. The fourth entry, D, has
    // no place in the three-line menu, and unused places show "...".
    const Case cases[] = {
        {"</R>\n", {"...", "...", "..."}},
        {"East|C:\\work\\east.txt|\nWest|/home/u/west.txt|\n</R>\n", {"east.txt", "west.txt", "..."}},
        {"A|a.txt|\nB|/b/b.txt|\nC|c\\c.txt|\nD|d.txt|\n</R>\n", {"a.txt", "b.txt", "c.txt"}},
        {"Only|/x/only.txt|\n", {"only.txt", "...", "..."}}, // no terminator: the entries read are kept
    };
    for (const Case& c : cases) {
        WriteWholeFile(Data("recent.inf"), c.file);
        // A port and window of its own for each case keeps entries from one list out of the next.
        CScriptedPort local;
        CMainDlg m(local, folder + "brondel");
        m.Open();
        for (int p = 0; p < 3; ++p) {
            EXPECT_EQ(m.RecentMenuText(p), c.texts[p]) << c.file << " entry " << p;
            EXPECT_EQ(m.RecentMenuEnabled(p), c.texts[p] != "...") << c.file << " entry " << p;
        }
        EXPECT_TRUE(local.Done());
    }
}

TEST_F(MainStart, ToolTipsOfTheButtonsAndNoneForOtherControls)
{
    const std::vector<const char*> expected = {
        "File -> New -> Empty OOB", "File -> New -> Existing OOB", "File -> Load", "File -> Save",
        "File -> Properties", "Options -> Find item", "Reports -> Deploy OOB", "Edit -> Properties",
        "Edit -> Delete -> This item", "Edit -> Copy", "Edit -> Cut", "Edit -> Add next -> Paste",
        "Edit -> Add child -> Paste",
    };
    // Fatal on a mismatch, because the loop below would otherwise index past the end of the
    // expected texts.
    ASSERT_EQ(ToolButtonCount(), static_cast<int>(expected.size()));
    for (int b = 0; b < ToolButtonCount(); ++b)
        EXPECT_STREQ(CMainDlg::ToolTipText(b), expected[b]) << CMainDlg::ToolButtonName(b);
    EXPECT_STREQ(CMainDlg::ToolTipText(ToolWks), "File -> Properties");
    EXPECT_STREQ(CMainDlg::ToolButtonName(ToolPasteChild), "Paste child");
    EXPECT_EQ(CMainDlg::ToolTipText(-1), nullptr);
    // The count is one past the last valid index, so this and -1 test both edges of the range.
    EXPECT_EQ(CMainDlg::ToolTipText(ToolButtonCount()), nullptr);
    EXPECT_EQ(CMainDlg::ToolButtonName(ToolButtonCount()), nullptr);
    EXPECT_EQ(CMainDlg::ToolTipText(1000), nullptr);
}

TEST_F(MainStart, ExitAnsweredNoKeepsRunningAndWritesNothing)
{
    CMainDlg& m = StartMain();
    // The third argument is the scripted reply: false refuses the exit and true accepts it.
    port.ExpectQuestion("Do you want to quit?", "Exit", false, MessageAnswer::No);
    EXPECT_FALSE(m.ExitProgram());
    EXPECT_FALSE(m.IsClosed());
    EXPECT_EQ(view.ends, 0);
    EXPECT_FALSE(Exists(Data("recent.inf")));
}

// A refused close must leave the window able to ask again, so the same window is closed twice with
// different replies.
TEST_F(MainStart, EscapeAndTheCloseBoxAskLikeExit)
{
    CMainDlg& m = StartMain();
    port.ExpectQuestion("Do you want to quit?", "Exit", false, MessageAnswer::No);
    m.OnClose();
    EXPECT_FALSE(m.IsClosed());
    port.ExpectQuestion("Do you want to quit?", "Exit", true, MessageAnswer::No);
    m.OnClose();
    EXPECT_TRUE(m.IsClosed());
}

TEST_F(MainStart, ExitAnsweredYesWritesRecentListAndCloses)
{
    CMainDlg& m = StartMain();
    port.ExpectQuestion("Do you want to quit?", "Exit", true, MessageAnswer::No);
    EXPECT_TRUE(m.ExitProgram());
    EXPECT_TRUE(m.IsClosed());
    EXPECT_EQ(view.ends, 1);
    EXPECT_EQ(ReadWholeFile(Data("recent.inf")), "</R>\n") << "written even when no workspace was opened";
}

TEST_F(MainStart, ARecentListThatCouldNotBeReadWholeIsNotWrittenOverAtExit)
{
    // Written back, the list read as empty would drop every entry the file holds.
    const std::string recent = "East|/home/u/east.txt|\nWest|/home/u/west.txt|\n</R>\n";
    WriteWholeFile(Data("recent.inf"), recent);
    {
        // The list is 51 bytes, so the limit is 25, just past the 23-byte first line. Even an
        // entry that precedes the failure must not be shown. The scope ends before exit, so the
        // failure covers start-up alone and the file can be read back at the end.
        CFailingReads failing(recent.size() / 2);
        StartMain();
    }
    EXPECT_EQ(main->RecentMenuText(0), "...") << "a list that fails part way adds nothing";
    port.ExpectQuestion("Do you want to quit?", "Exit", true, MessageAnswer::No);
    EXPECT_TRUE(main->ExitProgram());
    EXPECT_TRUE(port.Done());
    EXPECT_EQ(ReadWholeFile(Data("recent.inf")), recent);
}

TEST_F(MainStart, ExitWithoutDataFolderSaysNothing)
{
    // Removed before the window starts, so both start-up and exit run without the folder.
    std::filesystem::remove_all(data);
    CMainDlg& m = StartMain();
    port.ExpectQuestion("Do you want to quit?", "Exit", true, MessageAnswer::No);
    EXPECT_TRUE(m.ExitProgram());
    EXPECT_FALSE(Exists(Data("recent.inf")));
    EXPECT_FALSE(Exists(data)) << "the program does not create DATA/";
}

TEST_F(MainStart, CommandsNeedingAWorkspaceDoNothingWithoutOne)
{
    CMainDlg& m = StartMain();
    m.OobStatusClicked();
    m.BackupStatusClicked();
    SaveWorkspace(m.Session(), port);
    SaveWorkspaceAs(m.Session(), port);
    WorkspaceProperties(m.Session(), port);
    SaveBackup(m.Session(), port);
    RestoreBackup(m.Session(), port);
    AttachOob(m.Session(), port);
    // The streamed front() is evaluated only when the check fails, and then the list is not empty.
    EXPECT_TRUE(port.Shown.empty()) << port.Shown.front();
    EXPECT_EQ(m.OobStatus(), "-");
}

TEST_F(MainStart, AboutShowsTheProgramsVersion)
{
    CMainDlg& m = StartMain();
    // The callback acts as the user while the dialog is up: it checks the texts, then presses OK.
    port.ExpectDialog<CAboutDlg>([](CAboutDlg& d) {
        EXPECT_STREQ(CAboutDlg::Caption, "About Brondel");
        EXPECT_STREQ(CAboutDlg::Text, "Brondel Version 4.2.C (rev. 3)");
        // The colon ends the match, so a version such as 1.2 would not be found in "1.2.1:".
        EXPECT_NE(std::string(CAboutDlg::PackageText).find(std::string(PackageVersion) + ":"), std::string::npos);
        d.OnOk();
    });
    m.ShowAbout();
}

TEST_F(MainStart, EditorAppRunsTheMainWindowUntilItCloses)
{
    WriteWholeFile(Data("recent.inf"), "Old|/x/old.txt|\n</R>\n");
    // The window is created inside Run, so it can be reached only through this callback. The exit
    // question is queued here, just before ExitProgram raises it.
    port.ExpectDialog<CMainDlg>([this](CMainDlg& m) {
        EXPECT_EQ(m.ProgramFolder, folder);
        EXPECT_EQ(m.RecentMenuText(0), "old.txt");
        port.ExpectQuestion("Do you want to quit?", "Exit", true, MessageAnswer::No);
        m.ExitProgram();
    });
    CEditorApp app(port, folder + "brondel");
    EXPECT_EQ(app.Run(), 0);
    // No workspace was opened, so the list must come back from reading and writing unchanged.
    EXPECT_EQ(ReadWholeFile(Data("recent.inf")), "Old|/x/old.txt|\n</R>\n");
}

TEST_F(MainStart, RunningExecutablePathIsAbsolute)
{
    // The argument is a bare name without a folder, so returning it as it stands would fail the
    // absolute path check.
    std::string path = CEditorApp::RunningExecutablePath("app_tests");
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(IsAbsolutePath(path)) << path;
    EXPECT_TRUE(Exists(path));
}

} // namespace

// Needs no window, hence no fixture. If the file cannot be opened the text stays empty and the
// search fails, so a missing file is reported as a failure. The closing parenthesis in the search
// text rules out a longer version with the same beginning.
TEST(AboutBox, ThePackageVersionItNamesIsThePackagesOwn)
{
    std::ifstream in(BRONDEL_SAMPLES "/../packaging/Install.cmake");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("set(brondel_version " + std::string(PackageVersion) + ")"), std::string::npos);
}
