// Files a command must not write: the open workspace's own files (for the commands that write some other file),
// write-protected files and files in folders that are not writable.
#include "AppFixture.h"

#include "editing/SaveToFile.h"
#include "model/OrderOfBattle.h"
#include "reports/DeployCommands.h"
#include "reports/GetDataDlg.h"
#include "reports/ReportCommands.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

class WriteRefusals : public CLoadedAppTest
{
};

// A command that writes a file the user chooses, after one question.
struct CWritingCommand
{
    const char* question;
    const char* caption;
    // A plain function pointer: the report rows need lambdas to fix the ReportKind, and those must
    // capture nothing to convert, while DeployOob and SaveItemToFile fit as they are.
    void (*run)(CSession& session, CUserPort& port);
};

const CWritingCommand writingCommands[] = {
    {"Do you want to create a HTML Report?", "Report",
     [](CSession& s, CUserPort& p) { CreateReport(ReportKind::Html, s, p); }},
    {"Do you want to create a DHTML Report?", "Report",
     [](CSession& s, CUserPort& p) { CreateReport(ReportKind::Dhtml, s, p); }},
    {"Do you want to create a Leader Report?", "Report",
     [](CSession& s, CUserPort& p) { CreateReport(ReportKind::Leader, s, p); }},
    {"Do you want to create a Cost Report?", "Report",
     [](CSession& s, CUserPort& p) { CreateReport(ReportKind::Cost, s, p); }},
    {"Do you want to create a Key Report?", "Report",
     [](CSession& s, CUserPort& p) { CreateReport(ReportKind::Key, s, p); }},
    {"Do you want to deploy this oob to another file?", "Save", &DeployOob},
    {"Do you want to save this item to a text file?", "Save", &SaveItemToFile},
};

// Runs the 7 commands on 10 paths, and on the link where there is one. A round scripts the user's
// answers first and then runs the command, so the refusal has to come after the file is chosen.
TEST_F(WriteRefusals, CommandsThatWriteAnotherFileNeverWriteOverTheWorkspacesOwnFiles)
{
    // A bitmap file belongs to the workspace once a slot names it.
    main->Session().Workspace()->BitmapFiles[3] = Data("infantry.bmp");
    WriteWholeFile(Data("infantry.bmp"), "BM picture");
    WriteWholeFile(Data("recent.inf"), "Sorrow Hills campaign|" + Data("varnet.txt") + "|\n</R>\n");
    // The backup is not written yet: a file that does not exist is compared by its path.
    std::vector<std::string> own = {Data("varnet.txt"),    Data("varnet.oob"),    Data("varnet_backup.oob"),
                                    Data("varnet.inf"),    Data("infantry.bmp"),  Data("templates.oob"),
                                    Data("recent.inf"),    data + "./varnet.inf", folder + "DATA/../DATA/varnet.oob",
                                    // The attached library's copy the target file names.
                                    Data("reserve.oob")};
#ifndef _WIN32
    // The link's own path matches none of the workspace's, so it is refused only if the link is
    // followed.
    ASSERT_EQ(::symlink(Data("varnet.txt").c_str(), (folder + "link.txt").c_str()), 0);
    own.push_back(folder + "link.txt");
#endif
    for (const CWritingCommand& command : writingCommands) {
        for (const std::string& path : own) {
            // The backup is missing at this point, so a round must also show that the refused
            // command did not create it.
            const bool existed = Exists(path);
            const std::string before = ReadWholeFile(path);
            port.ExpectQuestion(command.question, command.caption, true);
            port.ExpectSaveFile(path);
            port.ExpectError("Error while saving the file " + path + "!");
            command.run(main->Session(), port);
            ASSERT_TRUE(port.Done()) << command.question << " " << path;
            EXPECT_EQ(Exists(path), existed) << command.question << " " << path;
            EXPECT_EQ(ReadWholeFile(path), before) << command.question << " " << path;
        }
    }
    // A blank status means no unsaved changes, and the open order of battle keeps its own name
    // although the deploy command was given others.
    EXPECT_EQ(main->OobStatus(), " ");
    EXPECT_EQ(main->Session().Oob()->name, Data("varnet.oob"));
}

TEST_F(WriteRefusals, GetDataIntoAnotherFileMayNotNameTheWorkspacesOtherFiles)
{
    const std::string scenario = std::string(BRONDEL_SAMPLES) + "/sorrow-hills.scn";
    std::string tree;
    // The tree as text is the yardstick for the open order of battle: a refused result must not
    // have changed it either, so it is written out again after each round.
    main->Session().Oob()->WriteTree(tree, main->Session().Tree(), nullptr);
    // The order of battle and its backup may take the result; the files that hold no order of battle may not.
    for (const std::string& path : {Data("varnet.txt"), Data("varnet.inf"), Data("templates.oob"), data + "./recent.inf"}) {
        const std::string before = ReadWholeFile(path);
        // The handler plays the user inside the dialog. Each file prompt is scripted just before
        // the browse call that raises it, and OtherOob is chosen before the other file is browsed
        // for.
        port.ExpectDialog<CGetDataDlg>([&](CGetDataDlg& d) {
            port.ExpectOpenFile(scenario);
            d.OnBrowseData();
            d.OnOutputChanged(CGetDataDlg::OtherOob);
            port.ExpectSaveFile(path);
            d.OnBrowseOther();
            d.OnAccept();
        });
        port.ExpectError("Error while saving the file " + path + "!");
        main->Run(*FindCommand("Options/Get data"));
        ASSERT_TRUE(port.Done()) << path;
        EXPECT_EQ(ReadWholeFile(path), before) << path;
        std::string after;
        main->Session().Oob()->WriteTree(after, main->Session().Tree(), nullptr);
        EXPECT_EQ(after, tree) << path;
    }
    EXPECT_EQ(main->OobStatus(), " ");
}

#ifndef _WIN32
// Modes are POSIX's.
TEST_F(WriteRefusals, AWriteProtectedFileIsNotReplacedAndTheChangesStayUnsaved)
{
    main->Session().MarkChanged();
    const std::string oob = Data("varnet.oob");
    const std::string before = ReadWholeFile(oob);
    // Replacing a file by renaming another over it needs only a writable folder on POSIX, so the
    // file's own mode has to be looked at for the save to be refused.
    ASSERT_EQ(::chmod(oob.c_str(), 0444), 0);
    port.ExpectQuestion("Do you want to save your files?", "Save", true);
    port.ExpectError("Error while saving the file " + oob + "!");
    SaveWorkspace(main->Session(), port);
    ASSERT_TRUE(port.Done());
    EXPECT_EQ(main->OobStatus(), "*");
    EXPECT_EQ(ReadWholeFile(oob), before);
    struct stat st;
    ASSERT_EQ(::stat(oob.c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions, which must still be the 0444
    // set above.
    EXPECT_EQ(st.st_mode & 07777, 0444u);

    // Once the user may write it again, the same save goes through.
    ASSERT_EQ(::chmod(oob.c_str(), 0644), 0);
    port.ExpectQuestion("Do you want to save your files?", "Save", true);
    SaveWorkspace(main->Session(), port);
    EXPECT_EQ(main->OobStatus(), " ");
}
#endif

#ifndef _WIN32
// Modes are POSIX's.
TEST_F(WriteRefusals, AFolderThatIsNotWritableIsNamedInTheMessage)
{
    const std::string locked = folder + "locked/";
    ASSERT_EQ(::mkdir(locked.c_str(), 0755), 0);
    // The old report has to be written before the folder loses its write permission. The file
    // new.txt is not created, so the loop covers both replacing a file and adding one.
    WriteWholeFile(locked + "report.txt", "old\n");
    ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
    for (const std::string& path : {locked + "report.txt", locked + "new.txt"}) {
        port.ExpectQuestion("Do you want to create a Cost Report?", "Report", true);
        port.ExpectSaveFile(path);
        port.ExpectError("Error while saving the file " + path + "!\nThe folder " + locked + " is not writable.");
        CreateReport(ReportKind::Cost, main->Session(), port);
        // EXPECT and not ASSERT, which would leave the test before the folder is made writable
        // again.
        EXPECT_TRUE(port.Done()) << path;
    }
    ::chmod(locked.c_str(), 0755);
    EXPECT_EQ(ReadWholeFile(locked + "report.txt"), "old\n");
    EXPECT_FALSE(Exists(locked + "new.txt"));
}
#endif

} // namespace
