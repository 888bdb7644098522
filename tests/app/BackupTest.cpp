// Options > Backup > Save OOB and Restore OOB.
#include "AppFixture.h"
#include "../core/FailingReads.h"
#include "model/OrderOfBattle.h"
#include "shell/WorkspacePropsDlg.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

const char* const NoBackup = "There is no backup file! (see Workspace properties)";
const char* const RestoreQuestion = "Do you want to restore the backup copy of the oob file?";

// Starts the main window but loads nothing, so each test can pick its own backup path, either
// through LoadWithBackup or with the sample workspace.
class Backup : public CStartedAppTest
{
protected:
    // The backup path goes unchanged into the third line of the workspace file, so an empty name
    // and the word "empty" reach the program as written.
    void LoadWithBackup(const std::string& backup)
    {
        std::string ws = "Backed up|\n" + Data("varnet.oob") + "|\n" + backup + "|\n" + Data("varnet.inf") + "|\n";
        for (int i = 0; i < 6; ++i)
            ws += "0|empty|\n";
        WriteWholeFile(Data("b.txt"), ws);
        ExpectLoadOf(Data("b.txt"));
        LoadWorkspace(main->Session(), port, main->Recent);
        ASSERT_TRUE(main->Session().IsOpen());
    }

    // Reads the original sample and not the staged copy, so it stays a valid reference after a
    // test has overwritten the file in DATA/.
    std::string SampleOob() const { return ReadWholeFile(std::string(BRONDEL_SAMPLES) + "/varnet.oob"); }
};

TEST_F(Backup, SaveWritesTheTreeOnceUntilItChangesAgain)
{
    LoadSample();
    EXPECT_EQ(main->BackupStatus(), "*") << "a freshly opened workspace has no backup yet";
    main->BackupStatusClicked();
    EXPECT_EQ(ReadWholeFile(Data("varnet_backup.oob")), SampleOob());
    EXPECT_EQ(main->BackupStatus(), " ");
    EXPECT_EQ(main->Session().Oob()->name, Data("varnet.oob"))
        << "the document's own path is the order-of-battle file again";

    // With the file deleted, a second save that wrote anything would create it again, so its
    // absence proves that the save was skipped.
    fs::remove(Data("varnet_backup.oob"));
    SaveBackup(main->Session(), port);
    EXPECT_FALSE(Exists(Data("varnet_backup.oob"))) << "a second Save OOB without changes does nothing";
    EXPECT_TRUE(port.Shown.size() > 0 && port.Shown.back() == std::string("Dialog ") + CWorkspacePropsDlg::Id) << "and says nothing";
}

TEST_F(Backup, SaveLeavesTheOobStatusAndTheNextFileSaveWritesTheOobFile)
{
    LoadSample();
    main->Session().MarkChanged();
    SaveBackup(main->Session(), port);
    EXPECT_EQ(main->OobStatus(), "*");
    EXPECT_EQ(main->BackupStatus(), " ");
    // The short text differs from the tree, so finding the full sample in this file afterwards
    // proves that the save went to the OOB file and not to the backup path used just before.
    WriteSeen(Data("varnet.oob"), "3\n");
    port.ExpectQuestion("Do you want to save your files?", "Save", true);
    SaveWorkspace(main->Session(), port);
    EXPECT_EQ(ReadWholeFile(Data("varnet.oob")), SampleOob());
    EXPECT_EQ(ReadWholeFile(Data("varnet_backup.oob")), SampleOob());
}

// Both commands stop at the error. Restore does so before asking its question, which is why no
// question is scripted.
TEST_F(Backup, NoBackupFileNamed)
{
    LoadWithBackup("");
    port.ExpectError(NoBackup, "Backup");
    SaveBackup(main->Session(), port);
    port.ExpectError(NoBackup, "Backup");
    RestoreBackup(main->Session(), port);
    EXPECT_EQ(main->BackupStatus(), "*");
}

// Restore runs first, while no such file exists, and fails on reading. The save then creates it.
// The relative name resolves against the current directory, which the fixture has set to the
// test's folder.
TEST_F(Backup, PlaceholderEmptyIsAFileName)
{
    LoadWithBackup("empty");
    port.ExpectQuestion(RestoreQuestion, "Backup", true);
    port.ExpectError("Bad or missing empty file!");
    RestoreBackup(main->Session(), port);
    SaveBackup(main->Session(), port);
    EXPECT_EQ(ReadWholeFile(folder + "empty"), SampleOob()) << "Save OOB writes a file named empty";
}

TEST_F(Backup, SaveThatCannotWriteIsReportedAndStaysChanged)
{
    const std::string backup = folder + "missing-folder/b.oob";
    LoadWithBackup(backup);
    port.ExpectError("Error while saving the file " + backup + "!");
    SaveBackup(main->Session(), port);
    EXPECT_EQ(main->BackupStatus(), "*");
    // The document must be back on the OOB path after a failed write as well, or the next ordinary
    // save would aim at the backup path.
    EXPECT_EQ(main->Session().Oob()->name, Data("varnet.oob"));
}

TEST_F(Backup, RestoreCopiesTheBackupOverTheOobFileAndReloads)
{
    const std::string backupText = ReadWholeFile(Data("reserve.oob"));
    WriteWholeFile(Data("r.oob"), backupText);
    LoadWithBackup(Data("r.oob"));
    // The change mark and the marker are set so that the checks below can see the restore clear
    // them. The marked node belongs to the old tree, so the marker must not outlive it.
    main->Session().MarkChanged();
    main->Session().SetMarker(main->Session().Tree().FirstRoot(), MarkMode::Copy);
    port.ExpectQuestion(RestoreQuestion, "Backup", true);
    RestoreBackup(main->Session(), port);
    EXPECT_EQ(ReadWholeFile(Data("varnet.oob")), backupText);
    ASSERT_NE(main->Session().Tree().FirstRoot(), nullptr);
    EXPECT_EQ(main->Session().Tree().FirstRoot()->Label(), "Thessary Reserve Army");
    EXPECT_EQ(main->Session().Tree().FirstRoot()->NextSibling(), nullptr) << "the old items are gone";
    EXPECT_EQ(main->OobStatus(), " ");
    EXPECT_EQ(main->BackupStatus(), " ");
    EXPECT_EQ(main->Session().Mark(), MarkMode::None);
    EXPECT_EQ(main->Session().MarkedItem(), nullptr);
    EXPECT_EQ(main->Session().MarkerCaption(), "Marked item");
}

TEST_F(Backup, RestoreAnsweredNoChangesNothing)
{
    LoadSample();
    // A backup that differs from the OOB file is present, so only the answer No can explain why
    // file and tree stay the same.
    WriteWholeFile(Data("varnet_backup.oob"), "3\n");
    port.ExpectQuestion(RestoreQuestion, "Backup", false);
    RestoreBackup(main->Session(), port);
    EXPECT_EQ(ReadWholeFile(Data("varnet.oob")), SampleOob());
    EXPECT_EQ(main->Session().Tree().FirstRoot()->Label(), "First Army of Aldmark");
    EXPECT_EQ(main->BackupStatus(), "*");
}

// The sample workspace names a backup file that staging does not create. The tree is marked
// changed first, so the "*" at the end shows that a failed restore does not pass for a save.
TEST_F(Backup, RestoreOfAMissingBackupKeepsFileAndTree)
{
    LoadSample();
    main->Session().MarkChanged();
    port.ExpectQuestion(RestoreQuestion, "Backup", true);
    port.ExpectError("Bad or missing " + Data("varnet_backup.oob") + " file!");
    RestoreBackup(main->Session(), port);
    EXPECT_EQ(ReadWholeFile(Data("varnet.oob")), SampleOob());
    EXPECT_EQ(main->Session().Tree().FirstRoot()->Label(), "First Army of Aldmark");
    EXPECT_EQ(main->OobStatus(), "*");
}

TEST_F(Backup, RestoreThatCannotWriteTheOobFileKeepsTheTree)
{
    // The OOB file gets a folder of its own, which is removed after loading. The backup lies
    // outside it, so reading the backup succeeds and only writing the OOB file fails.
    fs::create_directory(Data("work"));
    fs::copy_file(Data("varnet.oob"), Data("work/varnet.oob"));
    WriteWholeFile(Data("bk.oob"), ReadWholeFile(Data("reserve.oob")));
    std::string ws = "Work|\n" + Data("work/varnet.oob") + "|\n" + Data("bk.oob") + "|\n" + Data("varnet.inf") + "|\n";
    for (int i = 0; i < 6; ++i)
        ws += "0|empty|\n";
    WriteWholeFile(Data("w.txt"), ws);
    ExpectLoadOf(Data("w.txt"));
    LoadWorkspace(main->Session(), port, main->Recent);
    fs::remove_all(Data("work"));
    main->Session().MarkChanged();
    port.ExpectQuestion(RestoreQuestion, "Backup", true);
    port.ExpectError("Error while saving the file " + Data("work/varnet.oob") + "!");
    RestoreBackup(main->Session(), port);
    EXPECT_EQ(main->Session().Tree().FirstRoot()->Label(), "First Army of Aldmark");
    EXPECT_EQ(main->OobStatus(), "*");
}

TEST_F(Backup, RestoreWhoseReloadFailsKeepsTheTreeAndSaysSo)
{
    // The backup is copied whole; reading the copied file back then fails part way. An empty tree marked saved
    // would be written over both files by the next Save or Backup.
    const std::string backupText = ReadWholeFile(Data("reserve.oob"));
    WriteWholeFile(Data("r.oob"), backupText);
    LoadWithBackup(Data("r.oob"));
    // If the two files were equal from the start, finding the backup's text in the OOB file later
    // would not prove that a copy was made.
    ASSERT_NE(ReadWholeFile(Data("varnet.oob")), backupText);
    // The pointer is kept to show that the same nodes survive, not a new tree with the same
    // labels.
    const COobNode* first = main->Session().Tree().FirstRoot();
    const std::size_t nodes = main->Session().Tree().NodeCount();
    main->Session().SetMarker(main->Session().Tree().FirstRoot(), MarkMode::Copy);
    port.ExpectQuestion(RestoreQuestion, "Backup", true);
    port.ExpectError("Bad or missing " + Data("varnet.oob") + " file!");
    {
        // The allowance covers one full read of the backup plus 100 bytes: a backup of 1000 bytes
        // would give 1100, so the copy succeeds and the reload breaks off after 100. The inner
        // block ends the failures before the checks below read files themselves.
        CFailingReads failing(backupText.size() + 100);
        RestoreBackup(main->Session(), port);
    }
    ASSERT_TRUE(port.Done());
    EXPECT_EQ(ReadWholeFile(Data("varnet.oob")), backupText) << "the copy was made";
    EXPECT_EQ(main->Session().Tree().FirstRoot(), first);
    EXPECT_EQ(main->Session().Tree().NodeCount(), nodes);
    EXPECT_EQ(main->Session().Tree().FirstRoot()->Label(), "First Army of Aldmark");
    EXPECT_EQ(main->OobStatus(), "*") << "the tree is no longer what the file holds";
    EXPECT_EQ(main->BackupStatus(), "*");
    // The marked node still exists because the tree was kept, so the marker stays, unlike after a
    // successful restore.
    EXPECT_EQ(main->Session().Mark(), MarkMode::Copy);
}

TEST_F(Backup, RestoredFileIsAnExactCopy)
{
    // Bytes a text copy must keep: a carriage return, a line over 254 characters and no final line end.
    std::string odd = "3\r\nA Odd Army\r\n" + std::string(300, 'x') + "\nB tail";
    WriteWholeFile(Data("odd.oob"), odd);
    // Loading gives no warning, because the odd text is still only in the backup. The warning
    // comes when the restore reads it back as the OOB file.
    LoadWithBackup(Data("odd.oob"));
    port.ExpectQuestion(RestoreQuestion, "Backup", true);
    // The long line is no item of the sample game.
    port.ExpectError("1 lines of " + Data("varnet.oob") +
                         " could not be read and are not in the tree. Saving will leave them out.",
                     "Warning");
    RestoreBackup(main->Session(), port);
    EXPECT_TRUE(port.Done());
    EXPECT_EQ(ReadWholeFile(Data("varnet.oob")), odd);
}

} // namespace
