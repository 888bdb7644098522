// One editor per workspace: the lock file beside the workspace file, the "In use" question when another editor
// holds it, a lock left by an editor that ended, and the lock let go when the workspace closes. Two editors in one
// process see each other, since the system's locks conflict between two descriptors of one process too.
#include "AppFixture.h"
#include "OtherHolder.h"
#include "foundation/Platform.h"
#include "foundation/ReadableFile.h"
#include "reports/ReportCommands.h"
#include "session/WorkspaceLock.h"

#include "../support/TestPlatform.h"

#include <ctime>
#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace {

const char* const OpenAnyway = "\nDo you want to open it anyway?";

std::string LockFileOf(const std::string& workspace)
{
    return CWorkspaceLock::LockPathFor(workspace);
}

class WorkspaceLock : public CAppTest
{
protected:
    void SetUp() override
    {
        CAppTest::SetUp();
        StageSamples();
        WriteWholeFile(Data("other.txt"), ReadWholeFile(Data("varnet.txt")));
        StartMain();
    }

    bool Held(const std::string& workspace) const { return IsFileLockHeld(LockFileOf(workspace)); }

    // What this process's record of a lock taken at started says.
    static std::string OwnRecord(std::int64_t started)
    {
        return "user " + CurrentUserName() + "\nhost " + ComputerName() + "\nprocess " +
               std::to_string(CurrentProcessId()) + "\nstarted " + std::to_string(started) + "\n";
    }

    // File > Load of a workspace on a port, up to the open-file dialog.
    static void ExpectLoadStart(CScriptedPort& on, const std::string& workspace)
    {
        on.ExpectQuestion("Do you want to load an existing workspace?", "Load", true);
        on.ExpectOpenFile(workspace);
    }

    static void ExpectAccept(CScriptedPort& on)
    {
        on.ExpectDialog<CWorkspacePropsDlg>([](CWorkspacePropsDlg& d) { d.OnAccept(); });
    }

    // File > New > Empty OOB named workspace, its order of battle east.oob beside it.
    void ExpectNewEmpty(const std::string& workspace, bool throughToAccept)
    {
        port.ExpectQuestion("Do you want to make a new, empty Order of Battle?", "New", true);
        port.ExpectSaveFile(workspace);
        if (!throughToAccept)
            return;
        port.ExpectDialog<CWorkspacePropsDlg>([this](CWorkspacePropsDlg& d) {
            port.ExpectSaveFile(Data("east.oob"));
            d.OnBrowseOob();
            port.ExpectOpenFile(Data("varnet.inf"));
            d.OnBrowseTarget();
            d.OnAccept();
        });
    }
};

TEST_F(WorkspaceLock, TwoEditorsOnOneWorkspace)
{
    const std::int64_t before = std::time(nullptr);
    LoadSample();
    const std::int64_t after = std::time(nullptr);
    const CWorkspaceLock* lock = main->Session().Lock();
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->LockPath(), Data(".varnet.txt.brondel-lock"));
    EXPECT_TRUE(Held(Data("varnet.txt")));
    const std::int64_t started = lock->Holder().started;
    EXPECT_TRUE(started >= before && started <= after) << started;
    const std::string record = ReadWholeFile(lock->LockPath());
    EXPECT_EQ(record, OwnRecord(started));

    // A second editor with a workspace of its own open.
    CScriptedPort portB;
    CCountingView viewB;
    auto b = std::make_unique<CMainDlg>(portB, folder + "brondel");
    b->AttachView(&viewB);
    b->Open();
    ExpectLoadStart(portB, Data("other.txt"));
    ExpectAccept(portB);
    LoadWorkspace(b->Session(), portB, b->Recent);
    ASSERT_TRUE(b->Session().IsOpen());
    EXPECT_TRUE(Held(Data("other.txt")));

    const std::string question = Data("varnet.txt") + " is open in another Brondel (" + CurrentUserName() + " on " +
                                 ComputerName() + ", process " + std::to_string(CurrentProcessId()) + ", since " +
                                 LocalTimeText(started) + ")." + OpenAnyway;
    // No opens nothing: the second editor keeps its workspace and its lock, and no properties dialog shows.
    ExpectLoadStart(portB, Data("varnet.txt"));
    portB.ExpectQuestion(question, "In use", false, MessageAnswer::No);
    LoadWorkspace(b->Session(), portB, b->Recent);
    ASSERT_TRUE(portB.Done());
    EXPECT_EQ(b->Session().Workspace()->name, Data("other.txt"));
    EXPECT_TRUE(Held(Data("other.txt")));

    // Yes opens it without a lock; the first editor's lock and record stay as they were.
    ExpectLoadStart(portB, Data("varnet.txt"));
    portB.ExpectQuestion(question, "In use", true, MessageAnswer::No);
    ExpectAccept(portB);
    LoadWorkspace(b->Session(), portB, b->Recent);
    ASSERT_TRUE(portB.Done());
    EXPECT_EQ(b->Session().Workspace()->name, Data("varnet.txt"));
    EXPECT_EQ(b->Session().Lock(), nullptr);
    EXPECT_FALSE(Exists(LockFileOf(Data("other.txt")))) << "the workspace it closed is free";
    EXPECT_TRUE(Held(Data("varnet.txt")));
    EXPECT_EQ(ReadWholeFile(lock->LockPath()), record);

    // The editor without the lock ending leaves the holder's file alone; the holder's Exit removes it.
    portB.ExpectQuestion("Do you want to quit?", "Exit", true, MessageAnswer::No);
    EXPECT_TRUE(b->ExitProgram());
    b->AttachView(nullptr);
    b.reset();
    EXPECT_TRUE(portB.Done());
    EXPECT_TRUE(Held(Data("varnet.txt")));
    port.ExpectQuestion("Do you want to quit?", "Exit", true, MessageAnswer::No);
    EXPECT_TRUE(main->ExitProgram());
    EXPECT_FALSE(Exists(Data(".varnet.txt.brondel-lock")));
}

// An editor that opened its workspace anyway takes the lock when its window is next activated after the holder let
// go of it, so that a third editor is asked again; while the holder lives, activating changes nothing.
TEST_F(WorkspaceLock, AnEditorThatOpenedAnywayTakesTheLockOnceItsHolderLetsGo)
{
    auto alice = std::make_unique<COtherHolder>(Data("varnet.txt"), AliceRecord);
    ExpectLoadStart(port, Data("varnet.txt"));
    port.ExpectQuestion(AliceHolds(Data("varnet.txt")), "In use", true, MessageAnswer::No);
    ExpectAccept(port);
    LoadWorkspace(main->Session(), port, main->Recent);
    ASSERT_TRUE(port.Done());
    ASSERT_EQ(main->Session().Lock(), nullptr);

    main->WindowActivated();
    EXPECT_EQ(main->Session().Lock(), nullptr);
    EXPECT_EQ(ReadWholeFile(LockFileOf(Data("varnet.txt"))), AliceRecord);

    alice.reset();
    main->WindowActivated();
    const CWorkspaceLock* lock = main->Session().Lock();
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->Covers(Data("varnet.txt")));
    EXPECT_TRUE(Held(Data("varnet.txt")));
    EXPECT_EQ(ReadWholeFile(lock->LockPath()), OwnRecord(lock->Holder().started));
    EXPECT_TRUE(port.Done()) << "taken without a word";
}

// Every command that opens a workspace asks before its properties dialog writes the workspace file; No leaves
// the open workspace and the file as they were.
TEST_F(WorkspaceLock, EachOpeningCommandAsksBeforeWritingAndNoChangesNothing)
{
    WriteWholeFile(Data("recent.inf"), "Sorrow Hills campaign|" + Data("varnet.txt") + "|\n</R>\n");
    StartMain();
    ExpectLoadStart(port, Data("other.txt"));
    ExpectAccept(port);
    LoadWorkspace(main->Session(), port, main->Recent);
    const std::string workspaceText = ReadWholeFile(Data("varnet.txt"));
    COtherHolder alice(Data("varnet.txt"), AliceRecord);

    struct CCase
    {
        const char* name;
        // The command's steps up to the question.
        std::function<void()> script;
        std::function<void()> run;
    };
    const CCase cases[] = {
        {"Load", [&] { ExpectLoadStart(port, Data("varnet.txt")); },
         [&] { LoadWorkspace(main->Session(), port, main->Recent); }},
        {"recent entry", [&] { port.ExpectQuestion("Do you want to load an existing workspace?", "Load", true); },
         [&] { OpenRecent(main->Session(), port, main->Recent, 1); }},
        {"New", [&] { ExpectNewEmpty(Data("varnet.txt"), false); },
         [&] { NewEmptyOob(main->Session(), port, main->Recent); }},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(main->Recent.EntryAt(1), nullptr);
        c.script();
        port.ExpectQuestion(AliceHolds(Data("varnet.txt")), "In use", false, MessageAnswer::No);
        c.run();
        ASSERT_TRUE(port.Done());
        EXPECT_EQ(main->Session().Workspace()->name, Data("other.txt"));
        EXPECT_TRUE(Held(Data("other.txt")));
        EXPECT_EQ(ReadWholeFile(Data("varnet.txt")), workspaceText);
        EXPECT_EQ(ReadWholeFile(LockFileOf(Data("varnet.txt"))), AliceRecord);
    }
}

TEST_F(WorkspaceLock, ALockFileLeftByAnEditorThatEndedIsReplacedWithoutAWord)
{
    WriteWholeFile(Data(".varnet.txt.brondel-lock"), AliceRecord);
    LoadSample(); // the script holds no question
    const CWorkspaceLock* lock = main->Session().Lock();
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(ReadWholeFile(Data(".varnet.txt.brondel-lock")), OwnRecord(lock->Holder().started));
    EXPECT_TRUE(Held(Data("varnet.txt")));
}

TEST_F(WorkspaceLock, ClosingTheWorkspaceLetsGoOfItsLock)
{
    // A key section past its limit is the target file's load error.
    std::string target = "\tBroken|\n\t1|0|1|0|1|0|\n\t0|0|0|0|0|0|0|0|0|0|0|0|\n\t3|0|1|0|1|1|0.5|-9|9|0|\n\t\n</A>\n";
    for (int i = 0; i < 1000; ++i)
        target += "\t0|0|K" + std::to_string(i) + "|Key|\n";
    WriteWholeFile(Data("broken.inf"), target + "</B>\n</C>\n</D>\n</E>\n\tt.oob|\n</F>");
    std::string broken = ReadWholeFile(Data("varnet.txt"));
    broken.replace(broken.find(Data("varnet.inf")), Data("varnet.inf").size(), Data("broken.inf"));
    WriteWholeFile(Data("broken.txt"), broken);
    struct CCase
    {
        const char* name;
        std::function<void()> close;
        // The workspace opened instead, whose lock is then held.
        std::string opened;
    };
    const CCase cases[] = {
        {"Load",
         [&] {
             ExpectLoadOf(Data("other.txt"));
             LoadWorkspace(main->Session(), port, main->Recent);
         },
         Data("other.txt")},
        {"New",
         [&] {
             ExpectNewEmpty(Data("east.txt"), true);
             NewEmptyOob(main->Session(), port, main->Recent);
         },
         Data("east.txt")},
        {"Exit",
         [&] {
             port.ExpectQuestion("Do you want to quit?", "Exit", true, MessageAnswer::No);
             EXPECT_TRUE(main->ExitProgram());
         },
         ""},
        {"end of the desktop session", [&] { EXPECT_TRUE(main->SessionEnding(false)); }, ""},
        {"target file's load error",
         [&] {
             ExpectLoadOf(Data("broken.txt"));
             port.ExpectStop("Error during the process!", "Warning");
             LoadWorkspace(main->Session(), port, main->Recent);
             EXPECT_FALSE(main->Session().IsOpen());
         },
         ""},
        {"window gone",
         [&] {
             main->AttachView(nullptr);
             main.reset();
         },
         ""},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartMain();
        LoadSample();
        ASSERT_TRUE(Held(Data("varnet.txt")));
        c.close();
        ASSERT_TRUE(port.Done());
        EXPECT_FALSE(Held(Data("varnet.txt")));
        EXPECT_FALSE(Exists(Data(".varnet.txt.brondel-lock")));
        if (!c.opened.empty()) {
            EXPECT_TRUE(Held(c.opened));
            ASSERT_NE(main->Session().Lock(), nullptr);
            EXPECT_TRUE(main->Session().Lock()->Covers(c.opened));
        }
    }
}

TEST_F(WorkspaceLock, NoCommandWritesOverTheLockFile)
{
    LoadSample();
    const std::string lockFile = Data(".varnet.txt.brondel-lock");
    const std::string record = ReadWholeFile(lockFile);
    port.ExpectQuestion("Do you want to create a Cost Report?", "Report", true);
    port.ExpectSaveFile(lockFile);
    port.ExpectError("Error while saving the file " + lockFile + "!");
    CreateReport(ReportKind::Cost, main->Session(), port);
    ASSERT_TRUE(port.Done());
    EXPECT_EQ(ReadWholeFile(lockFile), record);
    EXPECT_TRUE(Held(Data("varnet.txt")));
}

// Loading the open workspace again (by another spelling of its path too) neither asks nor lets the lock go.
TEST_F(WorkspaceLock, OpeningTheOpenWorkspaceAgainKeepsItsLock)
{
    LoadSample();
    const std::string record = ReadWholeFile(Data(".varnet.txt.brondel-lock"));
    for (const std::string& path : {Data("varnet.txt"), Data("../DATA/varnet.txt")}) {
        ExpectLoadOf(path);
        LoadWorkspace(main->Session(), port, main->Recent);
        ASSERT_TRUE(port.Done());
        ASSERT_NE(main->Session().Lock(), nullptr);
        EXPECT_TRUE(Held(Data("varnet.txt")));
        EXPECT_EQ(ReadWholeFile(Data(".varnet.txt.brondel-lock")), record);
    }
}

TEST_F(WorkspaceLock, SaveAsTakesTheLockToTheNewName)
{
    LoadSample();
    const char* const SaveAsQuestion = "Do you want to save your workspace under a new name?";
    port.ExpectQuestion(SaveAsQuestion, "Save As", true);
    port.ExpectSaveFile(Data("copy.txt"));
    SaveWorkspaceAs(main->Session(), port);
    EXPECT_FALSE(Exists(Data(".varnet.txt.brondel-lock"))) << "the old name is free for others";
    EXPECT_TRUE(Held(Data("copy.txt")));
    ASSERT_NE(main->Session().Lock(), nullptr);
    const std::string record = ReadWholeFile(Data(".copy.txt.brondel-lock"));
    EXPECT_EQ(record, OwnRecord(main->Session().Lock()->Holder().started));

    // Onto its own name: nothing changes hands.
    port.ExpectQuestion(SaveAsQuestion, "Save As", true);
    port.ExpectSaveFile(Data("copy.txt"));
    SaveWorkspaceAs(main->Session(), port);
    EXPECT_TRUE(Held(Data("copy.txt")));
    EXPECT_EQ(ReadWholeFile(Data(".copy.txt.brondel-lock")), record);

    // Onto a workspace another editor has open: No writes nothing, Yes writes it and goes on without a lock.
    WriteWholeFile(Data("held.txt"), "theirs\n");
    COtherHolder alice(Data("held.txt"), AliceRecord);
    for (bool yes : {false, true}) {
        port.ExpectQuestion(SaveAsQuestion, "Save As", true);
        port.ExpectSaveFile(Data("held.txt"));
        port.ExpectQuestion(AliceHolds(Data("held.txt")), "In use", yes, MessageAnswer::No);
        SaveWorkspaceAs(main->Session(), port);
        ASSERT_TRUE(port.Done());
        EXPECT_EQ(main->Session().Workspace()->name, Data(yes ? "held.txt" : "copy.txt"));
        EXPECT_EQ(ReadWholeFile(Data("held.txt")) == "theirs\n", !yes);
        EXPECT_EQ(Exists(Data(".copy.txt.brondel-lock")), !yes);
        EXPECT_EQ(main->Session().Lock() == nullptr, yes);
    }
    EXPECT_EQ(ReadWholeFile(Data(".held.txt.brondel-lock")), AliceRecord);
}

TEST_F(WorkspaceLock, AWorkspaceInAFolderWhereNoLockCanBeMadeOpensWithoutOne)
{
    SKIP_ON_WINDOWS("a folder's read-only attribute does not keep files out");
    fs::create_directory(Data("shared"));
    WriteWholeFile(Data("shared/varnet.txt"), ReadWholeFile(Data("varnet.txt")));
    fs::permissions(Data("shared"), fs::perms::owner_read | fs::perms::owner_exec);
    const bool writable = IsWritableFolder(Data("shared"));
    if (writable) {
        fs::permissions(Data("shared"), fs::perms::owner_all);
        GTEST_SKIP() << "this user may write into a read-only folder (root)";
    }
    port.ExpectQuestion("Do you want to load an existing workspace?", "Load", true);
    port.ExpectOpenFile(Data("shared/varnet.txt"));
    ExpectAccept(port);
    // The properties dialog cannot write the workspace back there either.
    port.ExpectError("Error while saving the file " + Data("shared/varnet.txt") + "!\nThe folder " + Data("shared/") +
                     " is not writable.");
    LoadWorkspace(main->Session(), port, main->Recent);
    fs::permissions(Data("shared"), fs::perms::owner_all);
    ASSERT_TRUE(port.Done());
    EXPECT_TRUE(main->Session().IsOpen());
    EXPECT_EQ(main->Session().Lock(), nullptr);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Data("shared")))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"varnet.txt"});
}

} // namespace

namespace {

// Whatever stands at the lock's name that is no lock file of this process's to read keeps the workspace held: it
// is asked about with No as the default, and never written, removed or followed.
TEST_F(WorkspaceLock, SomethingElseAtTheLocksNameIsHeldBySomeoneWeCannotName)
{
    SKIP_ON_WINDOWS("hard links, symbolic links and file modes");
    const std::string lockFile = LockFileOf(Data("varnet.txt"));
    const std::string oob = ReadWholeFile(Data("varnet.oob"));
    struct CCase
    {
        const char* name;
        std::function<void()> plant;
        // The planted thing is still there as it was.
        std::function<void()> check;
    };
    const CCase cases[] = {
        {"a hard link to the order of battle", [&] { fs::create_hard_link(Data("varnet.oob"), lockFile); },
         [&] { EXPECT_EQ(fs::hard_link_count(Data("varnet.oob")), 2u); }},
        {"a symbolic link to the order of battle", [&] { fs::create_symlink(Data("varnet.oob"), lockFile); },
         [&] { EXPECT_TRUE(fs::is_symlink(lockFile)); }},
        {"a dangling symbolic link", [&] { fs::create_symlink(Data("nowhere"), lockFile); },
         [&] {
             EXPECT_TRUE(fs::is_symlink(lockFile));
             EXPECT_FALSE(fs::exists(Data("nowhere")));
         }},
        {"a folder", [&] { fs::create_directory(lockFile); }, [&] { EXPECT_TRUE(fs::is_directory(lockFile)); }},
    };
    for (const CCase& c : cases) {
        for (bool yes : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (yes ? ", opened anyway" : ""));
            StartMain();
            c.plant();
            ExpectLoadStart(port, Data("varnet.txt"));
            port.ExpectQuestion(UnnamedHolds(Data("varnet.txt")), "In use", yes, MessageAnswer::No);
            if (yes)
                ExpectAccept(port);
            LoadWorkspace(main->Session(), port, main->Recent);
            ASSERT_TRUE(port.Done());
            EXPECT_EQ(main->Session().IsOpen(), yes);
            EXPECT_EQ(main->Session().Lock(), nullptr);
            EXPECT_EQ(ReadWholeFile(Data("varnet.oob")), oob) << "nothing written there";
            main->WindowActivated(); // no lock taken later either
            EXPECT_EQ(main->Session().Lock(), nullptr);
            c.check();
            main->Session().Close();
            c.check();
            std::error_code ignored;
            fs::remove(lockFile, ignored);
        }
    }
}

// A lock file its holder made unreadable, or another user's that this user may not open, may be held: it is not
// taken over.
TEST_F(WorkspaceLock, AnUnreadableLockIsNotTakenOver)
{
    SKIP_ON_WINDOWS("file modes");
    COtherHolder alice(Data("varnet.txt"), AliceRecord);
    const std::string lockFile = LockFileOf(Data("varnet.txt"));
    fs::permissions(lockFile, fs::perms::none);
    if (IsReadableRegularFile(lockFile)) {
        fs::permissions(lockFile, fs::perms::owner_read | fs::perms::owner_write);
        GTEST_SKIP() << "this user may read a file of mode 000 (root)";
    }
    ExpectLoadStart(port, Data("varnet.txt"));
    port.ExpectQuestion(UnnamedHolds(Data("varnet.txt")), "In use", false, MessageAnswer::No);
    LoadWorkspace(main->Session(), port, main->Recent);
    ASSERT_TRUE(port.Done());
    EXPECT_FALSE(main->Session().IsOpen());
    EXPECT_TRUE(Exists(lockFile) || fs::exists(lockFile));
    fs::permissions(lockFile, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadWholeFile(lockFile), AliceRecord);
}

// The lock is the workspace file's, by whatever name it is opened.
TEST_F(WorkspaceLock, AnotherNameForTheWorkspaceMeetsTheSameLock)
{
    SKIP_ON_WINDOWS("hard links and symbolic links");
    fs::create_directory(Data("links"));
    struct CCase
    {
        const char* name;
        std::string path;
        std::function<void()> make;
        // A save through a hard link puts a new file at that name only: the two names then part.
        bool partsOnSave = false;
    };
    const CCase cases[] = {
        {"a symbolic link beside it", Data("link.txt"),
         [&] { fs::create_symlink(Data("varnet.txt"), Data("link.txt")); }},
        {"a symbolic link in another folder", Data("links/far.txt"),
         [&] { fs::create_symlink(Data("varnet.txt"), Data("links/far.txt")); }},
        {"a symbolic link to its folder", Data("linked/varnet.txt"),
         [&] { fs::create_directory_symlink(Data(""), Data("linked")); }},
        {"a hard link beside it", Data("hard.txt"), [&] { fs::create_hard_link(Data("varnet.txt"), Data("hard.txt")); }, true},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Naming its files by full paths, as a link in another folder needs.
        StageSamples();
        c.make();
        {
            // Another editor holds it by its own name: this one is asked.
            COtherHolder alice(Data("varnet.txt"), AliceRecord);
            StartMain();
            ExpectLoadStart(port, c.path);
            port.ExpectQuestion(AliceHolds(c.path), "In use", false, MessageAnswer::No);
            LoadWorkspace(main->Session(), port, main->Recent);
            ASSERT_TRUE(port.Done());
            EXPECT_FALSE(main->Session().IsOpen());
        }
        if (c.partsOnSave) {
            fs::remove(c.path);
            continue;
        }
        // Opened by the other name, it keeps out an editor that comes by its own name.
        ExpectLoadOf(c.path);
        LoadWorkspace(main->Session(), port, main->Recent);
        ASSERT_TRUE(port.Done());
        ASSERT_NE(main->Session().Lock(), nullptr);
        EXPECT_TRUE(main->Session().Lock()->Covers(Data("varnet.txt")));
        // And opening it again by either name keeps the lock without a question.
        ExpectLoadOf(Data("varnet.txt"));
        LoadWorkspace(main->Session(), port, main->Recent);
        ASSERT_TRUE(port.Done());
        ASSERT_NE(main->Session().Lock(), nullptr);
        std::unique_ptr<CWorkspaceLock> second;
        CLockHolder holder;
        EXPECT_EQ(CWorkspaceLock::Take(Data("varnet.txt"), second, holder), CWorkspaceLock::Outcome::Held);
        EXPECT_EQ(holder.process, CurrentProcessId());
        main->Session().Close();
        EXPECT_EQ(CWorkspaceLock::Take(c.path, second, holder), CWorkspaceLock::Outcome::Taken);
        second.reset();
        std::error_code ignored;
        fs::remove(c.path, ignored);
        fs::remove(Data("linked"), ignored);
    }
}

} // namespace
