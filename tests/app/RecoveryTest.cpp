// The recovery copy in DATA/recovery/: written once the window is idle after a change (undo and redo included),
// removed by saving and by closing a tree equal to its file, and offered at start-up and when its workspace opens.
#include "AppFixture.h"
#include "foundation/FilePaths.h"
#include "model/OrderOfBattle.h"
#include "session/RecoveryCopy.h"
#include "session/WorkspaceLock.h"

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace {

// A port whose "Recover" question lets the window's idle time come first, as a real message box's own event loop
// does.
class CIdleWhileAsked : public CScriptedPort
{
public:
    MessageAnswer ShowMessage(const CMessage& message) override
    {
        if (message.caption == "Recover" && idle)
            while (idle()) {
            }
        return CScriptedPort::ShowMessage(message);
    }
    std::function<bool()> idle;
};

class Recovery : public CAppTest
{
protected:
    void SetUp() override
    {
        CAppTest::SetUp();
        StageSamples();
        StartMain();
    }

    CSession& Session() { return main->Session(); }
    std::string Workspace() const { return Data("varnet.txt"); }
    std::string CopyPath() const { return RecoveryPathFor(data, Workspace()); }

    // The text a save of the open tree writes.
    std::string TreeText()
    {
        std::string text;
        Session().Oob()->AppendHeader(text);
        Session().Oob()->WriteTree(text, Session().Tree(), nullptr);
        return text;
    }
    // The copy's content after its first line; empty when there is no copy.
    std::string CopyText()
    {
        Session().Recovery()->Wait();
        CRecoveryFile file;
        if (!ReadRecoveryFile(CopyPath(), file))
            return {};
        return file.text;
    }
    // The window's idle time, as the front end calls it: again while more is to be done.
    void Idle()
    {
        while (main->WindowIdle()) {
        }
        Session().Recovery()->Wait();
    }
    // One undo step that deletes the first top-level item's first child.
    void DeleteOne()
    {
        const COobNode* node = Session().Tree().FirstRoot()->FirstChild();
        CSessionStep step(Session(), "Delete");
        step.Delete(node);
    }
    // A recovery file written as the editor writes one.
    void WriteCopy(const std::string& path, const std::string& workspace, const std::string& time,
                   const std::string& text)
    {
        fs::create_directories(data + "recovery");
        WriteWholeFile(path, "Brondel recovery|" + workspace + "|" + Data("varnet.oob") + "|" + time + "|\n" + text);
    }
    std::string Question(const std::string& time) const
    {
        return "Changes to " + Data("varnet.oob") + " were not saved when Brondel ended at " + time +
               ".\nDo you want to recover them?";
    }
    // Leaves a copy of the sample with one item deleted, as a run that ended with unsaved changes does; returns
    // the tree's text.
    std::string LeaveEditedCopy()
    {
        LoadSample();
        DeleteOne();
        Idle();
        const std::string edited = TreeText();
        main->AttachView(nullptr);
        main.reset();
        return edited;
    }
};

TEST_F(Recovery, WrittenOnlyOnceIdleAfterAChangeWithTheWorkspaceInItsFirstLine)
{
    LoadSample();
    Idle();
    EXPECT_FALSE(Exists(CopyPath())) << "nothing changed yet";
    DeleteOne();
    Session().Recovery()->Wait();
    EXPECT_FALSE(Exists(CopyPath())) << "not before the window is idle";
    Idle();
    ASSERT_TRUE(Exists(CopyPath()));
    EXPECT_EQ(FileNamePart(CopyPath()).rfind("varnet.txt.", 0), 0u) << CopyPath();
    EXPECT_NE(RecoveryPathFor(data, Data("other/varnet.txt")), CopyPath()) << "a workspace of the same name elsewhere";

    const std::string content = ReadWholeFile(CopyPath());
    const std::string first = content.substr(0, content.find('\n'));
    const std::string named = "Brondel recovery|" + Workspace() + "|" + Data("varnet.oob") + "|";
    ASSERT_EQ(first.substr(0, named.size()), named);
    std::string time = first.substr(named.size());
    for (char& c : time)
        if (c >= '0' && c <= '9')
            c = '9';
    EXPECT_EQ(time, "9999-99-99 99:99:99|") << first;
    CRecoveryFile file;
    ASSERT_TRUE(ReadRecoveryFile(CopyPath(), file));
    EXPECT_EQ(file.workspacePath, Workspace());
    EXPECT_EQ(file.oobPath, Data("varnet.oob"));
    EXPECT_EQ(file.text, TreeText()) << "the lines a save writes";
    EXPECT_NE(file.text, ReadWholeFile(Data("varnet.oob")));
}

TEST_F(Recovery, FollowsUndoAndRedoAndGoesWhenTheTreeIsBackToItsFile)
{
    LoadSample();
    const std::string saved = TreeText();
    DeleteOne();
    const std::string one = TreeText();
    DeleteOne();
    const std::string two = TreeText();
    struct Step
    {
        const char* what;
        std::function<void(CSession&)> act;
        const std::string* copy; // none: no copy
    };
    const std::vector<Step> steps = {
        {"two deletes", [](CSession&) {}, &two},
        {"undo", [](CSession& s) { s.Undo(); }, &one},
        {"undo back to the saved tree", [](CSession& s) { s.Undo(); }, nullptr},
        {"redo", [](CSession& s) { s.Redo(); }, &one},
        {"redo", [](CSession& s) { s.Redo(); }, &two},
        {"undo and redo before the idle time", [](CSession& s) { s.Undo(); s.Redo(); }, &two},
    };
    for (const Step& step : steps) {
        step.act(Session());
        Idle();
        if (step.copy)
            EXPECT_EQ(CopyText(), *step.copy) << step.what;
        else
            EXPECT_FALSE(Exists(CopyPath())) << step.what;
    }
    EXPECT_NE(saved, one);
}

TEST_F(Recovery, TextMadeInSlicesIsTheWholeTreeAndAChangeBetweenSlicesStartsItAgain)
{
    LoadSample();
    Session().Recovery()->SetSlice(1, std::chrono::nanoseconds(0));
    DeleteOne();
    int calls = 1;
    ASSERT_TRUE(main->WindowIdle()) << "one node per slice";
    DeleteOne(); // between two slices
    while (main->WindowIdle())
        ++calls;
    Session().Recovery()->Wait();
    EXPECT_GT(calls, 10);
    EXPECT_EQ(CopyText(), TreeText());
}

TEST_F(Recovery, RemovedBySavingAndByClosingATreeEqualToItsFile)
{
    struct Case
    {
        const char* what;
        std::function<void()> close;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"File > Save",
         [this] {
             port.ExpectQuestion("Do you want to save your files?", "Save", true);
             SaveWorkspace(Session(), port);
         },
         false},
        {"undone to the saved tree, then closed", [this] { Session().Undo(); Session().Close(); }, false},
        {"undone to the saved tree, then the program ended",
         [this] {
             Session().Undo();
             main.reset();
         },
         false},
        {"closed with changes", [this] { Session().Close(); }, true},
    };
    for (const Case& c : cases) {
        fs::remove_all(data + "recovery");
        LoadSample();
        DeleteOne();
        Idle();
        ASSERT_TRUE(Exists(CopyPath())) << c.what;
        c.close();
        if (!main)
            StartMain();
        Session().Recovery()->Wait();
        EXPECT_EQ(Exists(CopyPath()), c.kept) << c.what;
        Session().Close();
    }
}

TEST_F(Recovery, ClosingWithChangesKeepsTheTreeAsItClosed)
{
    LoadSample();
    DeleteOne();
    Idle();
    DeleteOne(); // after the idle time
    const std::string last = TreeText();
    // Another workspace replaces it, its changes not saved.
    fs::copy_file(Workspace(), Data("second.txt"));
    port.ExpectQuestion("Do you want to load an existing workspace?", "Load", true);
    port.ExpectQuestion("Do you want to save your files?", "Save", false);
    port.ExpectOpenFile(Data("second.txt"), WorkspaceRequest(false));
    ExpectPropsAccept();
    LoadWorkspace(Session(), port, main->Recent);
    ASSERT_TRUE(port.Done());
    EXPECT_EQ(Session().Workspace()->name, Data("second.txt"));
    EXPECT_EQ(CopyText(), last);

    // Opened again in the same run: no run ended, so nothing is offered, and the copy follows the tree read again.
    ExpectLoadOf(Workspace());
    LoadWorkspace(Session(), port, main->Recent);
    ASSERT_TRUE(port.Done());
    EXPECT_EQ(CopyText(), last);
    Idle();
    EXPECT_FALSE(Exists(CopyPath()));
}

TEST_F(Recovery, TheEndOfTheDesktopSessionPutsTheLatestTreeOnDiskAtOnce)
{
    LoadSample();
    DeleteOne();
    Idle();
    DeleteOne();
    EXPECT_TRUE(main->SessionEnding(false));
    CRecoveryFile file;
    ASSERT_TRUE(ReadRecoveryFile(CopyPath(), file)) << "on disk without waiting for the writer";
    EXPECT_EQ(file.text, TreeText());
}

TEST_F(Recovery, OfferedAtStartUpAndWhenItsWorkspaceOpens)
{
    struct Case
    {
        const char* what;
        bool atStart;
        bool yes;
    };
    for (const Case c : {Case{"start-up, Yes", true, true}, Case{"start-up, No", true, false},
                         Case{"open, Yes", false, true}, Case{"open, No", false, false}}) {
        fs::remove_all(data + "recovery");
        if (!main)
            StartMain();
        const std::string edited = LeaveEditedCopy();
        CRecoveryFile file;
        ASSERT_TRUE(ReadRecoveryFile(CopyPath(), file)) << c.what;
        const std::string aside = folder + "aside.recovery";
        if (!c.atStart)
            fs::rename(CopyPath(), aside);
        const std::string question = Question(file.time);
        if (c.atStart)
            port.ExpectQuestion(question, "Recover", c.yes);
        StartMain();
        if (!c.atStart) {
            fs::rename(aside, CopyPath());
            ExpectLoadOf(Workspace());
            port.ExpectQuestion(question, "Recover", c.yes);
            LoadWorkspace(Session(), port, main->Recent);
        }
        ASSERT_TRUE(port.Done()) << c.what;
        Session().Recovery()->Wait();
        if (c.yes) {
            ASSERT_TRUE(Session().IsOpen()) << c.what;
            EXPECT_EQ(Session().Workspace()->name, Workspace()) << c.what;
            EXPECT_EQ(TreeText(), edited) << c.what;
            EXPECT_EQ(main->OobStatus(), "*") << c.what;
            EXPECT_FALSE(Session().CanUndo()) << c.what << ": a new history";
            EXPECT_TRUE(Exists(CopyPath())) << c.what << ": the copy holds the tree until it is saved";
            ASSERT_NE(main->Recent.EntryAt(0), nullptr);
            EXPECT_EQ(main->Recent.EntryAt(0)->Path, Workspace()) << c.what;
            Idle();
            EXPECT_EQ(CopyText(), edited) << c.what;
        } else {
            EXPECT_FALSE(Exists(CopyPath())) << c.what;
            EXPECT_EQ(Session().IsOpen(), !c.atStart) << c.what;
            if (!c.atStart) {
                EXPECT_EQ(main->OobStatus(), " ") << c.what;
            }
        }
        main->AttachView(nullptr);
        Session().Close();
        main.reset();
    }
}

TEST_F(Recovery, TheIdleTimeWhileTheOfferIsUpLeavesTheCopyAsItIs)
{
    const std::string edited = LeaveEditedCopy();
    const std::string aside = folder + "aside.recovery";
    fs::rename(CopyPath(), aside);
    CIdleWhileAsked asking;
    CCountingView counting;
    auto m = std::make_unique<CMainDlg>(asking, folder + "brondel");
    asking.idle = [&m] { return m->WindowIdle(); };
    m->AttachView(&counting);
    m->Open();
    fs::rename(aside, CopyPath());
    CRecoveryFile file;
    ASSERT_TRUE(ReadRecoveryFile(CopyPath(), file));
    // A workspace file that cannot be written: its tree opens as not saved, so the idle time has a copy to write.
    fs::permissions(Workspace(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    asking.ExpectQuestion("Do you want to load an existing workspace?", "Load", true);
    asking.ExpectOpenFile(Workspace());
    asking.ExpectDialog<CWorkspacePropsDlg>([](CWorkspacePropsDlg& d) { d.OnAccept(); });
    asking.ExpectError("Error while saving the file " + Workspace() + "!");
    asking.ExpectQuestion(Question(file.time), "Recover", true);
    LoadWorkspace(m->Session(), asking, m->Recent);
    ASSERT_TRUE(asking.Done());
    m->Session().Recovery()->Wait();
    ASSERT_TRUE(ReadRecoveryFile(CopyPath(), file));
    EXPECT_EQ(file.text, edited);
    m->AttachView(nullptr);
    m.reset();
    fs::permissions(Workspace(), fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(Recovery, ACopyOfTheTreeOnDiskGoesWithoutAsking)
{
    LoadSample();
    const std::string text = TreeText();
    main.reset();
    WriteCopy(CopyPath(), Workspace(), "2026-01-01 10:00:00", text);
    StartMain();
    Session().Recovery()->Wait();
    EXPECT_FALSE(Exists(CopyPath())) << "at start-up";

    WriteCopy(CopyPath(), Workspace(), "2026-01-01 10:00:00", text);
    LoadSample();
    Session().Recovery()->Wait();
    EXPECT_FALSE(Exists(CopyPath())) << "when the workspace opens";
    EXPECT_EQ(main->OobStatus(), " ");
}

TEST_F(Recovery, AtStartUpTheNewestIsOfferedFirstAndEachInTurnUntilOneIsTaken)
{
    LoadSample();
    DeleteOne();
    const std::string older = TreeText();
    DeleteOne();
    const std::string newer = TreeText();
    main.reset();
    const std::string second = Data("second.txt");
    fs::copy_file(Workspace(), second);
    WriteCopy(CopyPath(), Workspace(), "2026-03-01 09:00:00", older);
    WriteCopy(RecoveryPathFor(data, second), second, "2026-03-02 09:00:00", newer);
    port.ExpectQuestion(Question("2026-03-02 09:00:00"), "Recover", false);
    port.ExpectQuestion(Question("2026-03-01 09:00:00"), "Recover", true);
    StartMain();
    ASSERT_TRUE(port.Done());
    Session().Recovery()->Wait();
    EXPECT_FALSE(Exists(RecoveryPathFor(data, second)));
    EXPECT_EQ(Session().Workspace()->name, Workspace());
    EXPECT_EQ(TreeText(), older);
}

TEST_F(Recovery, TheCopyOfAWorkspaceARunningEditorHoldsIsNeitherOfferedNorRemoved)
{
    LoadSample();
    DeleteOne();
    const std::string changed = TreeText();
    main.reset();
    WriteCopy(CopyPath(), Workspace(), "2026-03-01 09:00:00", changed);
    // The editor that wrote it is still running, with the workspace open.
    std::unique_ptr<CWorkspaceLock> other;
    CLockHolder holder;
    ASSERT_EQ(CWorkspaceLock::Take(Workspace(), other, holder), CWorkspaceLock::Outcome::Taken);
    StartMain();
    EXPECT_TRUE(port.Done()) << "no offer at start-up";
    // Opened anyway past the In use question: still that editor's copy.
    port.ExpectQuestion("Do you want to load an existing workspace?", "Load", true);
    port.ExpectOpenFile(Workspace(), WorkspaceRequest(false));
    port.ExpectQuestion(InUseText(Workspace(), other->Holder()) + "\nDo you want to open it anyway?", "In use", true,
                        MessageAnswer::No);
    ExpectPropsAccept();
    LoadWorkspace(Session(), port, main->Recent);
    ASSERT_TRUE(port.Done());
    EXPECT_EQ(CopyText(), changed) << "left for its editor";
    // Once that editor has ended, the copy is offered.
    other.reset();
    main.reset();
    port.ExpectQuestion(Question("2026-03-01 09:00:00"), "Recover", false);
    StartMain();
    EXPECT_TRUE(port.Done());
}

TEST_F(Recovery, LoadingAChangedFileAgainDropsTheCopyOfTheChangesItReplaced)
{
    LoadSample();
    DeleteOne();
    Idle();
    ASSERT_FALSE(CopyText().empty());
    // Another program writes the order of battle; the user takes its version.
    WriteWholeFile(Data("varnet.oob"), ReadWholeFile(Data("varnet.oob")) + "\n");
    port.ExpectQuestion(Data("varnet.oob") +
                            " was changed by another program.\nDo you want to load it again?\nYour changes in "
                            "Brondel will be lost.",
                        "Changed on disk", true, MessageAnswer::No);
    main->WindowActivated();
    ASSERT_TRUE(port.Done());
    EXPECT_EQ(main->OobStatus(), " ");
    Session().Recovery()->Wait();
    EXPECT_FALSE(Exists(CopyPath()));
}

TEST_F(Recovery, AnUnreadableCopyIsLeftAloneAndReportedOnce)
{
    main.reset();
    fs::create_directories(data + "recovery");
    const std::string junk = "no first line of a recovery copy\n3\n";
    WriteWholeFile(CopyPath(), junk);
    const std::string report = "Error while opening the file " + CopyPath() + "!";
    port.ExpectError(report);
    StartMain();
    ASSERT_TRUE(port.Done());
    LoadSample(); // its workspace opens: not reported again
    DeleteOne();
    Idle();
    EXPECT_EQ(ReadWholeFile(CopyPath()), junk) << "not written over";
    Session().Undo();
    LoadSample();
    Session().Recovery()->Wait();
    EXPECT_EQ(ReadWholeFile(CopyPath()), junk) << "not removed";
    int reports = 0;
    for (const std::string& shown : port.Shown)
        reports += shown.find(report) != std::string::npos;
    EXPECT_EQ(reports, 1);
}

} // namespace

namespace {

class RecoveryWriter : public CAppTest
{
};

TEST_F(RecoveryWriter, TheLatestJobForAFileWinsAndARemovedCopyNeverComesBack)
{
    const std::string path = data + "recovery/w.recovery";
    const std::string large(8u << 20, 'x'); // still being written when the next jobs come
    struct Case
    {
        const char* what;
        std::function<void(CRecoveryWriter&)> jobs;
        const char* left; // none: no file
    };
    const std::vector<Case> cases = {
        {"written, then removed", [&](CRecoveryWriter& w) { w.Write(path, large); w.Remove(path); }, nullptr},
        {"removed, then written", [&](CRecoveryWriter& w) { w.Remove(path); w.Write(path, "b"); }, "b"},
        {"three copies", [&](CRecoveryWriter& w) { w.Write(path, large); w.Write(path, "c"); w.Write(path, "d"); },
         "d"},
        {"many rounds ending in a removal",
         [&](CRecoveryWriter& w) {
             for (int i = 0; i < 50; ++i) {
                 w.Write(path, i % 7 ? std::to_string(i) : large);
                 w.Remove(path);
             }
         },
         nullptr},
    };
    for (const Case& c : cases) {
        {
            CRecoveryWriter writer;
            c.jobs(writer);
            writer.Wait();
            if (c.left)
                EXPECT_EQ(ReadWholeFile(path), c.left) << c.what;
            else
                EXPECT_FALSE(Exists(path)) << c.what;
        }
        // Ending the writer finishes what it was asked.
        {
            CRecoveryWriter writer;
            c.jobs(writer);
        }
        if (c.left)
            EXPECT_EQ(ReadWholeFile(path), c.left) << c.what << ", at the end";
        else
            EXPECT_FALSE(Exists(path)) << c.what << ", at the end";
    }
}

} // namespace
