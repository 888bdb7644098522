// Files that another program changes while the editor has them open: the question before a save replaces such a
// file, and the offer to load a changed order of battle or target file again when the window becomes active.
#include "EditFixture.h"
#include "OtherHolder.h"
#include "../core/FailingReads.h"
#include "editing/SaveTemplateDlg.h"
#include "foundation/ReadableFile.h"
#include "foundation/SafeSave.h"
#include "model/OrderOfBattle.h"
#include "reports/GetDataDlg.h"
#include "session/FileIdentity.h"
#include "session/WorkspaceLock.h"
#include "shell/AboutDlg.h"
#include "tools/AttachOobDlg.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

namespace fs = std::filesystem;

namespace {

// How another program changes a file.
enum class Change
{
    // The content changes.
    Size,        // an army appended, the modification time kept
    SameSize,    // a number changed in place, the size and the modification time kept
    Replaced,    // its own save: a new file of other bytes renamed over the old one, the size and time kept
    // The content stays.
    Second,      // touched: a new modification time
    Microsecond, // touched by the smallest step the file systems keep
    Rewritten,   // the same bytes written again in place
    Copied,      // an identical copy renamed over it
    Linked,      // replaced by a symbolic link to an identical copy
};

const char* Name(Change how)
{
    switch (how) {
    case Change::Size:
        return "size";
    case Change::SameSize:
        return "same size in place, time put back";
    case Change::Replaced:
        return "replaced by rename";
    case Change::Second:
        return "time by a second";
    case Change::Microsecond:
        return "time by a microsecond";
    case Change::Rewritten:
        return "the same bytes written again";
    case Change::Copied:
        return "an identical copy renamed over it";
    case Change::Linked:
        return "a link to an identical copy";
    }
    return "";
}

// The last digit one less (0 becomes 1): a strength or a value, so the file still reads.
std::string OneDigitChanged(std::string text)
{
    const std::size_t at = text.find_last_of("0123456789");
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos)
        text[at] = text[at] == '0' ? '1' : static_cast<char>(text[at] - 1);
    return text;
}

void ChangeOnDisk(const std::string& path, Change how)
{
    const std::string text = ReadWholeFile(path);
    const fs::file_time_type time = fs::last_write_time(path);
    // A new file beside it, of the given bytes and the old time, renamed over it.
    auto replaceWith = [&](const std::string& bytes) {
        const std::string made = path + ".new";
        WriteWholeFile(made, bytes);
        fs::last_write_time(made, time);
        fs::rename(made, path);
        // Only the file number tells it apart.
        EXPECT_EQ(fs::file_size(path), text.size());
        EXPECT_EQ(fs::last_write_time(path), time);
    };
    switch (how) {
    case Change::Size:
        // Its time put back (as a copy that keeps times does): only the size tells.
        WriteWholeFile(path, text + "A Appended Army\n");
        fs::last_write_time(path, time);
        return;
    case Change::SameSize:
        // Only the change time tells, which file systems keep in steps of the system's tick.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        WriteWholeFile(path, OneDigitChanged(text));
        fs::last_write_time(path, time);
        EXPECT_EQ(fs::file_size(path), text.size());
        return;
    case Change::Replaced:
        replaceWith(OneDigitChanged(text));
        return;
    case Change::Second:
        fs::last_write_time(path, time + std::chrono::seconds(1));
        return;
    case Change::Microsecond:
        fs::last_write_time(path, time + std::chrono::microseconds(1));
        return;
    case Change::Rewritten:
        WriteWholeFile(path, text);
        return;
    case Change::Copied:
        replaceWith(text);
        return;
    case Change::Linked: {
        const std::string copy = path + ".copy";
        WriteWholeFile(copy, text);
        fs::remove(path);
        fs::create_symlink(copy, path);
        return;
    }
    }
}

// The changes of content this system's file times can show.
std::vector<Change> EveryChange()
{
    return {Change::Size, Change::SameSize, Change::Replaced};
}

// What another program may do to a file that leaves its bytes as they were.
std::vector<Change> EveryChangeOfIdentityOnly()
{
    std::vector<Change> changes = {Change::Second, Change::Rewritten, Change::Copied};
#ifndef _WIN32
    changes.push_back(Change::Microsecond);
    changes.push_back(Change::Linked);
#endif
    return changes;
}

std::string ReloadText(const std::string& path, bool unsaved)
{
    return path + " was changed by another program.\nDo you want to load it again?" +
           (unsaved ? "\nYour changes in Brondel will be lost." : "");
}

class ChangedOnDisk : public CEditTest
{
protected:
    std::string Oob() const { return Data("varnet.oob"); }
    std::string WorkspaceFile() const { return Data("varnet.txt"); }
    std::string Target() const { return Data("varnet.inf"); }

    // A change of the tree that can be undone.
    void DeleteABrigade()
    {
        Select("Reserve Brigade");
        ExpectDelete("Reserve Brigade");
        Run("Edit/Delete/This item");
        ASSERT_EQ(FindLabel(main->Session().Tree(), "Reserve Brigade"), nullptr);
    }
    void ExpectSaveQuestion() { port.ExpectQuestion("Do you want to save your files?", "Save", true); }
    void ExpectReloadQuestion(const std::string& path, bool unsaved, bool yes)
    {
        port.ExpectMessage({ReloadText(path, unsaved), "Changed on disk", MessageIcon::Question, MessageButtons::YesNo,
                            unsaved ? MessageAnswer::No : MessageAnswer::Yes},
                           yes ? MessageAnswer::Yes : MessageAnswer::No);
    }
    // Open again from the staged sample, with nothing of the last case left.
    void FreshSample()
    {
        main->Session().Close();
        StageSamples();
        LoadSample();
    }
    bool InTree(const std::string& label) const { return FindLabel(main->Session().Tree(), label) != nullptr; }
};

// --- Before a write --------------------------------------------------------------------------------------------------

TEST_F(ChangedOnDisk, EveryKindOfChangeIsAskedAboutAndNoWritesNothing)
{
    for (Change how : EveryChange()) {
        FreshSample();
        DeleteABrigade();
        EXPECT_FALSE(main->Session().KnownFiles.ChangedOnDisk(Oob())) << Name(how);
        ChangeOnDisk(Oob(), how);
        EXPECT_TRUE(main->Session().KnownFiles.ChangedOnDisk(Oob())) << Name(how);
        EXPECT_FALSE(main->Session().KnownFiles.ChangedOnDisk(WorkspaceFile())) << Name(how);
        const std::string theirs = ReadWholeFile(Oob());
        const std::string workspace = ReadWholeFile(WorkspaceFile());
        const auto workspaceTime = fs::last_write_time(WorkspaceFile());

        ExpectSaveQuestion();
        ExpectReplaceQuestion(Oob(), false);
        main->Run(*FindCommand("File/Save"));
        ASSERT_TRUE(port.Done()) << Name(how);
        EXPECT_EQ(ReadWholeFile(Oob()), theirs) << Name(how);
        EXPECT_EQ(ReadWholeFile(WorkspaceFile()), workspace) << Name(how);
        EXPECT_EQ(fs::last_write_time(WorkspaceFile()), workspaceTime) << Name(how) << ": a later file is not written";
        EXPECT_EQ(main->OobStatus(), "*") << Name(how);
    }
}

// Another program that leaves a file's bytes as they were (a touch, the same lines written again, an identical
// copy or a link to one) changed nothing the session would lose: nothing is offered or asked, and the file's new
// identity is taken, so it is not read again at every look.
TEST_F(ChangedOnDisk, AChangeThatKeepsTheBytesIsNeitherOfferedNorAsked)
{
    for (Change how : EveryChangeOfIdentityOnly()) {
        for (const std::string& file : {Oob(), WorkspaceFile(), Target()}) {
            SCOPED_TRACE(std::string(Name(how)) + ": " + file);
            FreshSample();
            const CFileIdentity before = *main->Session().KnownFiles.Find(file);
            ChangeOnDisk(file, how);
            ASSERT_NE(CFileIdentity::Of(file), before);
            main->WindowActivated();
            ASSERT_TRUE(port.Done());
            EXPECT_FALSE(main->Session().KnownFiles.ChangedOnDisk(file));
            EXPECT_TRUE(*main->Session().KnownFiles.Find(file) == CFileIdentity::Of(file));
            DeleteABrigade();
            ExpectSaveQuestion();
            Run("File/Save");
            ASSERT_TRUE(port.Done());
            EXPECT_EQ(main->OobStatus(), " ");
            std::error_code ignored;
            fs::remove(file, ignored);
            fs::remove(file + ".copy", ignored);
        }
    }
}

// Another program's change right after a save put the session's file in place, before the session noted what it
// wrote, is still a change: the next save asks.
TEST_F(ChangedOnDisk, AChangeRightAfterTheSessionsOwnSaveIsStillAChange)
{
    for (Change how : EveryChange()) {
        CKnownFiles known;
        ASSERT_TRUE(SaveFileSafely(Oob(), ReadWholeFile(Oob())));
        ChangeOnDisk(Oob(), how);
        known.RecordWritten(Oob());
        EXPECT_TRUE(known.ChangedOnDisk(Oob())) << Name(how);
    }
    CKnownFiles known;
    ASSERT_TRUE(SaveFileSafely(Oob(), ReadWholeFile(Oob())));
    known.RecordWritten(Oob());
    EXPECT_FALSE(known.ChangedOnDisk(Oob())) << "nothing came after the save";
}

TEST_F(ChangedOnDisk, AnyNoStopsTheWholeSaveAndYesToAllWritesBoth)
{
    struct Case
    {
        const char* what;
        bool oobChanged;
        std::vector<bool> answers; // in the order of the files: order of battle, then workspace
        bool written;
    };
    const std::vector<Case> cases = {
        {"only the workspace file changed, No", false, {false}, false},
        {"both changed, Yes then No", true, {true, false}, false},
        {"both changed, No", true, {false}, false},
        {"both changed, Yes to both", true, {true, true}, true},
    };
    for (const Case& c : cases) {
        FreshSample();
        DeleteABrigade();
        const std::string tree = Text();
        if (c.oobChanged)
            ChangeOnDisk(Oob(), Change::Size);
        ChangeOnDisk(WorkspaceFile(), Change::Size);
        const std::string oobBefore = ReadWholeFile(Oob());
        const std::string workspaceBefore = ReadWholeFile(WorkspaceFile());

        ExpectSaveQuestion();
        std::vector<std::string> asked;
        if (c.oobChanged)
            asked.push_back(Oob());
        asked.push_back(WorkspaceFile());
        for (std::size_t i = 0; i < c.answers.size(); ++i)
            ExpectReplaceQuestion(asked[i], c.answers[i]);
        SaveWorkspace(main->Session(), port);
        ASSERT_TRUE(port.Done()) << c.what;

        EXPECT_EQ(main->OobStatus(), c.written ? " " : "*") << c.what;
        EXPECT_EQ(ReadWholeFile(Oob()) == oobBefore, !c.written) << c.what;
        EXPECT_EQ(ReadWholeFile(WorkspaceFile()) == workspaceBefore, !c.written) << c.what;
        if (c.written) {
            EXPECT_EQ(ReadWholeFile(Oob()), "3\n" + tree) << c.what;
        }
    }
}

TEST_F(ChangedOnDisk, TwoEditorsOnOneWorkspaceNeitherLosesTheOthersSaveUnasked)
{
    // A second editor on the same workspace, with a script of its own.
    CScriptedPort otherPort;
    CCountingView otherView;
    CMainDlg other(otherPort, folder + "brondel");
    other.AttachView(&otherView);
    other.Open();
    otherPort.ExpectQuestion("Do you want to load an existing workspace?", "Load", true);
    otherPort.ExpectOpenFile(WorkspaceFile());
    // The first editor holds the workspace; the user opens it anyway.
    const CLockHolder holder = CWorkspaceLock::ReadHolder(CWorkspaceLock::LockPathFor(WorkspaceFile()));
    otherPort.ExpectQuestion(InUseText(WorkspaceFile(), holder) + "\nDo you want to open it anyway?", "In use", true,
                             MessageAnswer::No);
    otherPort.ExpectDialog<CWorkspacePropsDlg>([](CWorkspacePropsDlg& d) { d.OnAccept(); });
    LoadWorkspace(other.Session(), otherPort, other.Recent);

    // This one deletes the second army and saves. The other's Load wrote the workspace file again, with the same
    // lines: replacing them loses nothing, so that is not asked about.
    Select("Host of Thessary");
    ExpectDelete("Host of Thessary");
    Run("Edit/Delete/This item");
    ExpectSaveQuestion();
    Run("File/Save");
    ASSERT_TRUE(port.Done());

    // The other deletes the first army; coming back to its window it is offered the saved file, and declines.
    other.Session().Select(FindLabel(other.Session().Tree(), "First Army of Aldmark"));
    otherPort.ExpectQuestion("Do you want to delete \"First Army of Aldmark\" ?", "Delete", true);
    other.Run(*FindCommand("Edit/Delete/This item"));
    otherPort.ExpectMessage({ReloadText(Oob(), true), "Changed on disk", MessageIcon::Question, MessageButtons::YesNo,
                             MessageAnswer::No},
                            MessageAnswer::No);
    other.WindowActivated();
    // Its save asks before it puts "Host of Thessary" back; No keeps this editor's save.
    const std::string saved = ReadWholeFile(Oob());
    otherPort.ExpectQuestion("Do you want to save your files?", "Save", true);
    otherPort.ExpectMessage({Oob() + " was changed by another program after Brondel read it.\nDo you want to replace "
                                     "it with this version?",
                             "Changed on disk", MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No},
                            MessageAnswer::No);
    other.Run(*FindCommand("File/Save"));
    EXPECT_TRUE(otherPort.Done());
    EXPECT_EQ(ReadWholeFile(Oob()), saved);
    EXPECT_EQ(saved.find("Host of Thessary"), std::string::npos);
    EXPECT_EQ(other.OobStatus(), "*");
    other.AttachView(nullptr);
}

TEST_F(ChangedOnDisk, AFileThatVanishedIsWrittenWithoutAsking)
{
    DeleteABrigade();
    fs::remove(Oob());
    fs::remove(WorkspaceFile());
    ExpectSaveQuestion();
    SaveWorkspace(main->Session(), port);
    EXPECT_TRUE(port.Done());
    EXPECT_EQ(ReadWholeFile(Oob()), "3\n" + Text());
    EXPECT_TRUE(Exists(WorkspaceFile()));
    EXPECT_EQ(main->OobStatus(), " ");
}

TEST_F(ChangedOnDisk, TheEditorsOwnWritesNeverAskLater)
{
    // Each command twice, with a change of the tree before each: the second write meets the file the first wrote.
    struct Case
    {
        const char* what;
        std::function<void()> run;
    };
    const std::vector<Case> cases = {
        {"File > Save",
         [this] {
             ExpectSaveQuestion();
             Run("File/Save");
         }},
        {"Save OOB", [this] { Run("Options/Backup/Save OOB"); }},
        {"Restore OOB",
         [this] {
             port.ExpectQuestion("Do you want to restore the backup copy of the oob file?", "Backup", true);
             Run("Options/Backup/Restore OOB");
         }},
        {"Save Target file",
         [this] {
             port.ExpectQuestion("Do you want to overwrite Target File?", "Save", true);
             Run("Options/Save Target file");
         }},
        {"Save as template",
         [this] {
             Select("Grey Brigade");
             port.ExpectDialog<CSaveTemplateDlg>([](CSaveTemplateDlg& d) { d.OnAccept(); });
             Run("Edit/Save as template");
         }},
        {"Properties then Save",
         [this] {
             ExpectPropsAccept();
             Run("File/Properties");
             ExpectSaveQuestion();
             Run("File/Save");
         }},
        {"Attach OOB then Save Target file",
         [this] {
             port.ExpectDialog<CAttachOobDlg>([](CAttachOobDlg& d) { d.OnReturn(); });
             Run("Options/Attach OOB");
             port.ExpectQuestion("Do you want to overwrite Target File?", "Save", true);
             Run("Options/Save Target file");
         }},
    };
    for (const Case& c : cases) {
        FreshSample();
        // The backup to restore from.
        main->Session().MarkChanged();
        Run("Options/Backup/Save OOB");
        for (int time = 0; time < 2; ++time) {
            main->Session().MarkChanged();
            c.run();
            ASSERT_TRUE(port.Done()) << c.what << ", time " << time;
        }
        // Nor is anything offered for loading again.
        main->WindowActivated();
        EXPECT_TRUE(port.Done()) << c.what;
        for (const std::string& f : {Oob(), WorkspaceFile(), Target(), Data("varnet_backup.oob"), Data("templates.oob")})
            EXPECT_FALSE(main->Session().KnownFiles.ChangedOnDisk(f)) << c.what << ": " << f;
    }
}

TEST_F(ChangedOnDisk, EveryCommandThatWritesAFileAsksFirstAndNoKeepsTheOtherProgramsVersion)
{
    // Each command's file is changed by another program just before it runs; the question is answered No.
    struct Case
    {
        const char* what;
        std::string file;
        std::function<void()> run;
    };
    const std::string scenario = std::string(BRONDEL_SAMPLES) + "/sorrow-hills.scn";
    const std::vector<Case> cases = {
        {"Save as over the workspace file itself", WorkspaceFile(),
         [this] {
             port.ExpectQuestion("Do you want to save your workspace under a new name?", "Save As", true);
             port.ExpectSaveFile(WorkspaceFile());
             ExpectReplaceQuestion(WorkspaceFile(), false);
             Run("File/Save as...");
         }},
        {"the save offered by Load (which then stops, keeping the changes)", Oob(),
         [this] {
             port.ExpectQuestion("Do you want to load an existing workspace?", "Load", true);
             ExpectSaveQuestion();
             ExpectReplaceQuestion(Oob(), false);
             Run("File/Load");
             EXPECT_FALSE(InTree("Reserve Brigade"));
         }},
        {"the save offered by Exit (which then stops)", Oob(),
         [this] {
             port.ExpectQuestion("Do you want to quit?", "Exit", true, MessageAnswer::No);
             port.ExpectMessage({"Do you want to save your files?", "Save", MessageIcon::Question,
                                 MessageButtons::YesNoCancel, MessageAnswer::Yes},
                                MessageAnswer::Yes);
             ExpectReplaceQuestion(Oob(), false);
             EXPECT_FALSE(main->ExitProgram());
         }},
        {"Save OOB", Data("varnet_backup.oob"),
         [this] {
             ExpectReplaceQuestion(Data("varnet_backup.oob"), false);
             Run("Options/Backup/Save OOB");
             EXPECT_EQ(main->BackupStatus(), "*");
         }},
        {"Restore OOB", Oob(),
         [this] {
             port.ExpectQuestion("Do you want to restore the backup copy of the oob file?", "Backup", true);
             ExpectReplaceQuestion(Oob(), false);
             Run("Options/Backup/Restore OOB");
         }},
        {"Save Target file", Target(),
         [this] {
             port.ExpectQuestion("Do you want to overwrite Target File?", "Save", true);
             ExpectReplaceQuestion(Target(), false);
             Run("Options/Save Target file");
         }},
        {"Save as template, the library changed by another workspace", Data("templates.oob"),
         [this] {
             const std::size_t templates = main->Session().Catalogue()->templates.Count();
             const std::string target = ReadWholeFile(Target());
             Select("Grey Brigade");
             port.ExpectDialog<CSaveTemplateDlg>([](CSaveTemplateDlg& d) { d.OnAccept(); });
             ExpectReplaceQuestion(Data("templates.oob"), false);
             Run("Edit/Save as template");
             EXPECT_EQ(main->Session().Catalogue()->templates.Count(), templates);
             EXPECT_EQ(ReadWholeFile(Target()), target);
         }},
        {"Save as template, the target file changed", Target(),
         [this] {
             const std::string library = ReadWholeFile(Data("templates.oob"));
             Select("Grey Brigade");
             port.ExpectDialog<CSaveTemplateDlg>([](CSaveTemplateDlg& d) { d.OnAccept(); });
             ExpectReplaceQuestion(Target(), false);
             Run("Edit/Save as template");
             EXPECT_EQ(ReadWholeFile(Data("templates.oob")), library) << "the library is not written either";
         }},
        {"Properties (the dialog stays open)", WorkspaceFile(),
         [this] {
             port.ExpectDialog<CWorkspacePropsDlg>([this](CWorkspacePropsDlg& d) {
                 ExpectReplaceQuestion(WorkspaceFile(), false);
                 d.OnAccept();
                 EXPECT_FALSE(d.IsClosed());
                 d.OnCancel();
             });
             Run("File/Properties");
         }},
        {"Attach OOB", Target(),
         [this] {
             port.ExpectDialog<CAttachOobDlg>([this](CAttachOobDlg& d) {
                 ExpectReplaceQuestion(Target(), false);
                 d.OnReturn();
                 EXPECT_TRUE(d.IsClosed());
                 EXPECT_FALSE(d.TargetWriteFailed);
             });
             Run("Options/Attach OOB");
         }},
        {"Get data into the order of battle", Oob(),
         [this, scenario] {
             const std::string tree = TreeState(*main);
             port.ExpectDialog<CGetDataDlg>([this, scenario](CGetDataDlg& d) {
                 port.ExpectOpenFile(scenario);
                 d.OnBrowseData();
                 d.OnOutputChanged(CGetDataDlg::OtherOob);
                 port.ExpectSaveFile(Oob());
                 d.OnBrowseOther();
                 d.OnAccept();
             });
             ExpectReplaceQuestion(Oob(), false);
             Run("Options/Get data");
             EXPECT_EQ(TreeState(*main), tree);
             EXPECT_TRUE(main->Session().CanUndo()) << "the history stays";
         }},
    };
    for (const Case& c : cases) {
        FreshSample();
        // The backup is known once written.
        main->Session().MarkChanged();
        Run("Options/Backup/Save OOB");
        DeleteABrigade();
        ChangeOnDisk(c.file, Change::Size);
        const std::string theirs = ReadWholeFile(c.file);
        c.run();
        ASSERT_TRUE(port.Done()) << c.what;
        EXPECT_EQ(ReadWholeFile(c.file), theirs) << c.what;
        EXPECT_EQ(main->OobStatus(), "*") << c.what;
    }
}

// --- Loading again when the window becomes active ----------------------------------------------------------------------

TEST_F(ChangedOnDisk, YesLoadsTheChangedOrderOfBattleAgainWithOrWithoutUnsavedChanges)
{
    for (bool unsaved : {false, true}) {
        FreshSample();
        if (unsaved)
            DeleteABrigade();
        ChangeOnDisk(Oob(), Change::Size);
        // The default is No only when the tree has changes of its own.
        ExpectReloadQuestion(Oob(), unsaved, true);
        main->WindowActivated();
        ASSERT_TRUE(port.Done()) << unsaved;
        EXPECT_TRUE(InTree("Appended Army")) << unsaved;
        EXPECT_TRUE(InTree("Reserve Brigade")) << unsaved;
        EXPECT_EQ(main->OobStatus(), " ") << unsaved;
        EXPECT_FALSE(main->Session().CanUndo()) << unsaved << ": a new history";
        EXPECT_EQ(main->Session().Oob()->catalogue, main->Session().Catalogue());
        // What was loaded is what the session saw: nothing is asked again, nor before the next save.
        main->WindowActivated();
        main->Session().MarkChanged();
        ExpectSaveQuestion();
        SaveWorkspace(main->Session(), port);
        EXPECT_TRUE(port.Done()) << unsaved;
        EXPECT_NE(ReadWholeFile(Oob()).find("Appended Army"), std::string::npos);
    }
}

TEST_F(ChangedOnDisk, NoKeepsTheTreeAndIsNotAskedAgainUntilTheNextChange)
{
    DeleteABrigade();
    const std::string tree = TreeState(*main);
    ChangeOnDisk(Oob(), Change::Size);
    ExpectReloadQuestion(Oob(), true, false);
    main->WindowActivated();
    ASSERT_TRUE(port.Done());
    EXPECT_EQ(TreeState(*main), tree);
    EXPECT_EQ(main->OobStatus(), "*");
    EXPECT_TRUE(main->Session().CanUndo());

    main->WindowActivated();
    EXPECT_TRUE(port.Done()) << "the declined change is not offered again";
    for (Change same : EveryChangeOfIdentityOnly()) {
        if (same == Change::Linked)
            continue;
        ChangeOnDisk(Oob(), same);
        main->WindowActivated();
        EXPECT_TRUE(port.Done()) << Name(same) << ": nor when its bytes are the declined ones";
    }

    ChangeOnDisk(Oob(), Change::SameSize);
    ExpectReloadQuestion(Oob(), true, false);
    main->WindowActivated();
    ASSERT_TRUE(port.Done()) << "a further change is";

    // The file is still another program's: saving over it asks.
    ExpectSaveQuestion();
    ExpectReplaceQuestion(Oob(), true);
    SaveWorkspace(main->Session(), port);
    EXPECT_TRUE(port.Done());
    EXPECT_EQ(main->OobStatus(), " ");
}

TEST_F(ChangedOnDisk, AChangedTargetFileLoadsTheCatalogueAndThenTheTreeAgain)
{
    DeleteABrigade();
    std::string target = ReadWholeFile(Target());
    target.replace(target.find("The Varnet Wars"), 15, "The Varnet Wars II");
    WriteWholeFile(Target(), target);
    ChangeOnDisk(Oob(), Change::Size);
    // One question: the tree is read again with the catalogue.
    ExpectReloadQuestion(Target(), true, true);
    main->WindowActivated();
    ASSERT_TRUE(port.Done());
    EXPECT_EQ(main->Session().Catalogue()->name, "The Varnet Wars II");
    EXPECT_EQ(main->Caption(), "Brondel - Varnet Edition - Sorrow Hills campaign for The Varnet Wars II");
    EXPECT_EQ(main->Session().Oob()->catalogue, main->Session().Catalogue());
    EXPECT_TRUE(InTree("Reserve Brigade"));
    EXPECT_TRUE(InTree("Appended Army"));
    EXPECT_EQ(main->OobStatus(), " ");
    EXPECT_FALSE(main->Session().CanUndo());

    // A declined target file still lets the changed order of battle be offered.
    ChangeOnDisk(Target(), Change::SameSize);
    ChangeOnDisk(Oob(), Change::SameSize);
    ExpectReloadQuestion(Target(), false, false);
    ExpectReloadQuestion(Oob(), false, true);
    main->WindowActivated();
    EXPECT_TRUE(port.Done());
    EXPECT_EQ(main->Session().Catalogue()->name, "The Varnet Wars II");
    main->WindowActivated();
    EXPECT_TRUE(port.Done()) << "the declined target file is not asked about again";
}

TEST_F(ChangedOnDisk, AFileThatCannotBeReadAgainKeepsTheTreeAndTheTargetsLoadErrorClosesTheWorkspace)
{
    DeleteABrigade();
    const std::string tree = TreeState(*main);
    ChangeOnDisk(Oob(), Change::Size);
    ExpectReloadQuestion(Oob(), true, true);
    port.ExpectError("Bad or missing " + Oob() + " file!");
    {
        CFailingReads failing(100);
        main->WindowActivated();
    }
    ASSERT_TRUE(port.Done());
    EXPECT_EQ(TreeState(*main), tree);
    EXPECT_EQ(main->OobStatus(), "*");
    EXPECT_TRUE(main->Session().CanUndo());
    // Still the other program's file: offered again, and read this time.
    ExpectReloadQuestion(Oob(), true, true);
    main->WindowActivated();
    EXPECT_TRUE(port.Done());
    EXPECT_TRUE(InTree("Appended Army"));

    // A target file whose key section runs past its limit.
    std::string broken = "\tBroken|\n\t1|0|1|0|1|0|\n\t0|0|0|0|0|0|0|0|0|0|0|0|\n\t3|0|1|0|1|1|0.5|-9|9|0|\n\t\n</A>\n";
    for (int i = 0; i < 1000; ++i)
        broken += "\t0|0|K" + std::to_string(i) + "|Key|\n";
    WriteWholeFile(Target(), broken + "</B>\n</C>\n</D>\n</E>\n\tt.oob|\n</F>");
    ExpectReloadQuestion(Target(), false, true);
    port.ExpectStop("Error during the process!", "Warning");
    main->WindowActivated();
    EXPECT_TRUE(port.Done());
    EXPECT_FALSE(main->Session().IsOpen());
    EXPECT_EQ(main->OobStatus(), "-");
    main->WindowActivated();
    EXPECT_TRUE(port.Done()) << "nothing to offer without a workspace";
}

TEST_F(ChangedOnDisk, NeverAskedWhileAQuestionOrACommandIsUp)
{
    ChangeOnDisk(Oob(), Change::Size);
    // The window is activated again as each box closes.
    port.WhileShown = [this, nested = false](const CMessage&) mutable {
        if (nested)
            return;
        nested = true;
        main->WindowActivated();
        nested = false;
    };
    ExpectReloadQuestion(Oob(), false, false);
    main->WindowActivated();
    EXPECT_TRUE(port.Done()) << "one question, not one inside the other";

    ChangeOnDisk(Oob(), Change::SameSize);
    // Activated while a command's dialog is up: asked once the command is done.
    const std::size_t shownBefore = port.Messages.size();
    port.ExpectDialog<CAboutDlg>([&](CAboutDlg& d) {
        main->WindowActivated();
        EXPECT_EQ(port.Messages.size(), shownBefore) << "nothing asked over the dialog";
        d.OnOk();
    });
    ExpectReloadQuestion(Oob(), false, true);
    main->Run(*FindCommand("About"));
    port.WhileShown = nullptr;
    EXPECT_TRUE(port.Done());
    EXPECT_EQ(port.Messages.size(), shownBefore + 1);
    EXPECT_TRUE(InTree("Appended Army"));
}

// --- What another program may do, case by case ------------------------------------------------------------------------

// The lock and the files' identities against another program that makes hard links, symbolic links, folders and
// unreadable files at the lock's name, changes files in place with their times put back, or writes the bytes they
// had: each case is refused or asked about exactly when a user's work or another's would otherwise be lost.
TEST_F(ChangedOnDisk, LocksAndIdentitiesHoldAgainstAnotherProgram)
{
    const std::string lockFile = CWorkspaceLock::LockPathFor(WorkspaceFile());
    const std::string backup = Data("varnet_backup.oob");
    struct CCase
    {
        const char* name;
        // A case of links or file modes: not on Windows.
        bool posixOnly;
        // What the other program does; false when this system cannot show the case (root reads every file).
        std::function<bool()> arrange;
        // The command, with its script.
        std::function<void()> act;
        // What must hold afterwards.
        std::function<void()> check;
    };
    // File > Load of the sample workspace (by another name too), stopped at the In use question with No.
    auto loadRefused = [this](const std::string& path, const std::string& question) {
        return [this, path, question] {
            main->Session().Close();
            port.ExpectQuestion("Do you want to load an existing workspace?", "Load", true);
            port.ExpectOpenFile(path);
            port.ExpectQuestion(question, "In use", false, MessageAnswer::No);
            Run("File/Load");
            EXPECT_FALSE(main->Session().IsOpen());
        };
    };
    std::unique_ptr<COtherHolder> alice;
    const std::string oobBefore = ReadWholeFile(Oob());
    std::string theirs;
    auto keepsTheirs = [&](const std::string& path) {
        return [&, path] { EXPECT_EQ(ReadWholeFile(path), theirs); };
    };
    // Save with a change of the tree: asked about the file, answered No.
    auto saveAsked = [this](const std::string& path) {
        return [this, path] {
            DeleteABrigade();
            ExpectSaveQuestion();
            ExpectReplaceQuestion(path, false);
            Run("File/Save");
            EXPECT_EQ(main->OobStatus(), "*");
        };
    };
    // The bytes are the same: nothing is offered or asked, and the save writes.
    auto nothingAsked = [this] {
        main->WindowActivated();
        DeleteABrigade();
        ExpectSaveQuestion();
        Run("File/Save");
        EXPECT_EQ(main->OobStatus(), " ");
        EXPECT_EQ(ReadWholeFile(Oob()), "3\n" + Text());
    };
    auto unchangedOob = [&] { EXPECT_EQ(ReadWholeFile(Oob()), oobBefore); };
    const std::vector<CCase> cases = {
        // The lock.
        {"a hard link to the order of battle at the lock's name", true,
         [&] {
             main->Session().Close();
             fs::create_hard_link(Oob(), lockFile);
             return true;
         },
         loadRefused(WorkspaceFile(), UnnamedHolds(WorkspaceFile())), unchangedOob},
        {"a symbolic link at the lock's name", true,
         [&] {
             main->Session().Close();
             fs::create_symlink(Oob(), lockFile);
             return true;
         },
         loadRefused(WorkspaceFile(), UnnamedHolds(WorkspaceFile())), unchangedOob},
        {"a folder at the lock's name", true,
         [&] {
             main->Session().Close();
             fs::create_directory(lockFile);
             return true;
         },
         loadRefused(WorkspaceFile(), UnnamedHolds(WorkspaceFile())), [&] { EXPECT_TRUE(fs::is_directory(lockFile)); }},
        {"a lock its holder made unreadable", true,
         [&] {
             main->Session().Close();
             alice = std::make_unique<COtherHolder>(WorkspaceFile(), AliceRecord);
             fs::permissions(lockFile, fs::perms::none);
             return !IsReadableRegularFile(lockFile);
         },
         loadRefused(WorkspaceFile(), UnnamedHolds(WorkspaceFile())),
         [&] {
             fs::permissions(lockFile, fs::perms::owner_read | fs::perms::owner_write);
             EXPECT_EQ(ReadWholeFile(lockFile), AliceRecord);
         }},
        {"a symbolic link to a workspace another editor holds", true,
         [&] {
             main->Session().Close();
             alice = std::make_unique<COtherHolder>(WorkspaceFile(), AliceRecord);
             fs::create_symlink(WorkspaceFile(), Data("link.txt"));
             return true;
         },
         loadRefused(Data("link.txt"), AliceHolds(Data("link.txt"))),
         [&] { EXPECT_EQ(ReadWholeFile(lockFile), AliceRecord); }},
        {"a hard link to a workspace another editor holds", true,
         [&] {
             main->Session().Close();
             alice = std::make_unique<COtherHolder>(WorkspaceFile(), AliceRecord);
             fs::create_hard_link(WorkspaceFile(), Data("hard.txt"));
             return true;
         },
         loadRefused(Data("hard.txt"), AliceHolds(Data("hard.txt"))),
         [&] { EXPECT_EQ(ReadWholeFile(lockFile), AliceRecord); }},
        // Changes of content that only the change time or the file number tells.
        {"the order of battle changed in place, its size and time kept", false,
         [&] {
             ChangeOnDisk(Oob(), Change::SameSize);
             theirs = ReadWholeFile(Oob());
             return true;
         },
         saveAsked(Oob()), keepsTheirs(Oob())},
        {"the workspace file replaced by one of other bytes, its size and time kept", false,
         [&] {
             ChangeOnDisk(WorkspaceFile(), Change::Replaced);
             theirs = ReadWholeFile(WorkspaceFile());
             return true;
         },
         saveAsked(WorkspaceFile()), keepsTheirs(WorkspaceFile())},
        {"the backup changed by another program after the workspace was opened", false,
         [&] {
             WriteWholeFile(backup, "theirs\n");
             theirs = "theirs\n";
             return true;
         },
         [&] {
             ExpectReplaceQuestion(backup, false);
             Run("Options/Backup/Save OOB");
             EXPECT_EQ(main->BackupStatus(), "*");
         },
         keepsTheirs(backup)},
        {"the workspace title changed while Load's properties dialog is up", false,
         [&] {
             main->Session().Close();
             return true;
         },
         [&] {
             port.ExpectQuestion("Do you want to load an existing workspace?", "Load", true);
             port.ExpectOpenFile(WorkspaceFile());
             port.ExpectDialog<CWorkspacePropsDlg>([&](CWorkspacePropsDlg& d) {
                 std::string text = ReadWholeFile(WorkspaceFile());
                 text.replace(0, text.find('|'), "Their title");
                 WriteWholeFile(WorkspaceFile(), text);
                 theirs = text;
                 ExpectReplaceQuestion(WorkspaceFile(), false);
                 d.OnAccept();
                 EXPECT_FALSE(d.IsClosed());
                 d.OnCancel();
             });
             Run("File/Load");
             EXPECT_FALSE(main->Session().IsOpen());
         },
         keepsTheirs(WorkspaceFile())},
        // The same bytes under a new identity.
        {"the order of battle touched", false, [&] { ChangeOnDisk(Oob(), Change::Second); return true; }, nothingAsked,
         [] {}},
        {"the order of battle written again with the same bytes", false,
         [&] { ChangeOnDisk(Oob(), Change::Rewritten); return true; }, nothingAsked, [] {}},
        {"an identical copy renamed over the order of battle and the workspace file", false,
         [&] {
             ChangeOnDisk(Oob(), Change::Copied);
             ChangeOnDisk(WorkspaceFile(), Change::Copied);
             return true;
         },
         nothingAsked, [] {}},
        {"the target file touched", false, [&] { ChangeOnDisk(Target(), Change::Second); return true; }, nothingAsked,
         [] {}},
        {"the order of battle a symbolic link to an identical copy", true,
         [&] { ChangeOnDisk(Oob(), Change::Linked); return true; }, nothingAsked,
         [&] { EXPECT_EQ(ReadWholeFile(Oob() + ".copy"), "3\n" + Text()) << "the link is followed"; }},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
#ifdef _WIN32
        if (c.posixOnly)
            continue;
#endif
        FreshSample();
        if (!c.arrange()) {
            std::cout << "skipped (this user reads every file): " << c.name << "\n";
        } else {
            c.act();
            ASSERT_TRUE(port.Done());
            c.check();
        }
        alice.reset();
        std::error_code ignored;
        for (const std::string& planted : {lockFile, Data("link.txt"), Data("hard.txt"), Oob() + ".copy"})
            fs::remove(planted, ignored);
        fs::remove(Oob(), ignored);
        fs::remove(backup, ignored);
    }
}

} // namespace
