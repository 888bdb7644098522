// The recovery copy in DATA/recovery/: written once the window is idle after a change (undo and redo included),
// removed by saving and by closing a tree equal to its file, and offered at start-up and when its workspace opens.
#include "AppFixture.h"
#include "foundation/FilePaths.h"
#include "model/OrderOfBattle.h"
#include "foundation/Platform.h"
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
    // Runs the idle work to its end before the scripted answer is given, so whatever that work
    // does to the copy has happened by the time the answer counts. Other questions go straight to
    // the script.
    MessageAnswer ShowMessage(const CMessage& message) override
    {
        if (message.caption == "Recover" && idle)
            while (idle()) {
            }
        return CScriptedPort::ShowMessage(message);
    }
    // Set after the window is made, because the window needs this port first. While it is empty,
    // the port behaves like its base.
    std::function<bool()> idle;
};

// Runs a whole editor on a data folder of its own, with scripted answers and a clock that the
// tests move by hand. A test ends the editor with main.reset() and starts another with Restart. In
// between main is null, and Session() and Copy() must not be used.
class Recovery : public CAppTest
{
protected:
    void SetUp() override
    {
        CAppTest::SetUp();
        // The samples are put in place before the first window starts.
        StageSamples();
        Restart();
    }

    // A main window whose recovery copy runs on the test's clock.
    CMainDlg& Restart()
    {
        StartMain();
        // The clock is set after the start, so offers made at start-up do not depend on it. The
        // function reads the member at each call, so moving clock takes effect at once.
        main->Recovery().SetClock([this] { return clock; });
        return *main;
    }
    CSession& Session() { return main->Session(); }
    CRecoveryCopy& Copy() { return main->Recovery(); }
    std::string Workspace() const { return Data("varnet.txt"); }
    // The one copy in the recovery folder, else the one the running editor would write.
    std::string CopyPath() const
    {
        // A copy left by another editor has that editor's name in its path, so the folder is
        // searched before the running editor is asked. With no copy, the result names a file that
        // does not exist, which suits the checks for absence; without a window it is empty.
        const std::vector<std::string> copies = RecoveryFilesIn(data);
        if (!copies.empty())
            return copies.front();
        return main ? main->Recovery().PathOf(Workspace()) : std::string();
    }

    // The text a save of the open tree writes.
    std::string TreeText()
    {
        // The header and the tree are appended to one text, as a recovery copy holds both.
        std::string text;
        Session().Oob()->AppendHeader(text);
        Session().Oob()->WriteTree(text, Session().Tree(), nullptr);
        return text;
    }
    // The copy's content after its first line; empty when there is no copy.
    std::string CopyText()
    {
        // Copies are written in the background. Without the wait this could read the copy before
        // the latest one.
        Copy().Wait();
        CRecoveryFile file;
        if (!ReadRecoveryFile(CopyPath(), file))
            return {};
        return file.text;
    }
    // The window's idle time, as the front end calls it: again while more is to be done.
    // The change is seen, then the user leaves the window alone long enough.
    void Idle()
    {
        // The first call lets the window notice the change at the present clock time. If the clock
        // moved first, the wait would begin only at the later time and nothing would be due. The
        // last line waits for the background writer, so callers can look at the file straight
        // away.
        main->WindowIdle();
        clock += CRecoverySchedule::IdleWait;
        while (main->WindowIdle()) {
        }
        Copy().Wait();
    }
    // One undo step that deletes the first top-level item's first child.
    void DeleteOne()
    {
        // Needs a first top-level item that has a child. The step ends with this scope, so each
        // call is one undo step, and a second call takes the next child.
        const COobNode* node = Session().Tree().FirstRoot()->FirstChild();
        CSessionStep step(Session(), "Delete");
        step.Delete(node);
    }
    // A recovery file written as the editor writes one.
    // A copy an editor no longer running left (base: the order of battle as that editor read it).
    static constexpr const char* GoneEditor = "99-1-1";
    std::string GonePath(const std::string& workspace) const
    {
        return RecoveryPathFor(data, workspace, GoneEditor);
    }
    // Builds a copy that passes as one left by GoneEditor, whose order of battle is the file now
    // on disk. The adjust function runs last, so it can override every field before the header is
    // made from them.
    void WriteCopy(const std::string& path, const std::string& workspace, const std::string& time,
                   const std::string& text, const char* editor = GoneEditor,
                   const std::function<void(CRecoveryFile&)>& adjust = {})
    {
        fs::create_directories(data + "recovery");
        CRecoveryFile file;
        file.workspacePath = workspace;
        file.oobPath = Data("varnet.oob");
        file.targetPath = Data("varnet.inf");
        file.time = time;
        file.editor = editor;
        // Taken from the file as it is now, so the copy counts as made from the present order of
        // battle. If that file is replaced later, the question at start-up becomes a different
        // one.
        file.base = CFileIdentity::Of(Data("varnet.oob"));
        if (adjust)
            adjust(file);
        std::string content = RecoveryHeader(file) + text;
        // The seal comes after header and text are joined, as it has to match the whole content; a
        // copy with one byte changed is treated as damaged.
        SealRecoveryText(content);
        WriteWholeFile(path, content);
    }
    // Every copy in the recovery folder (a running editor holds its own file there).
    void RemoveCopies() const
    {
        for (const std::string& path : RecoveryFilesIn(data))
            fs::remove(path);
    }
    // The time a question names: when the copy's editor ended, else when the copy was written.
    std::string AskedTime(const CRecoveryFile& file) const
    {
        const std::int64_t ended = EditorEnded(data, file.editor);
        return ended > 0 ? RecoveryTimeText(ended) : file.time;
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
        // The text is taken while the session still exists. The view is detached before the window
        // goes, and ending the window with unsaved changes is what leaves the copy behind.
        // Afterwards main is null, so the caller has to call Restart.
        LoadSample();
        DeleteOne();
        Idle();
        const std::string edited = TreeText();
        main->AttachView(nullptr);
        main.reset();
        return edited;
    }

    // Starts at the clock's zero and moves only when a test moves it, so no test has to wait in
    // real time.
    CRecoverySchedule::Clock::time_point clock{};
};

TEST_F(Recovery, WrittenOnlyOnceIdleAfterAChangeWithTheWorkspaceInItsFirstLine)
{
    LoadSample();
    Idle();
    EXPECT_FALSE(Exists(CopyPath())) << "nothing changed yet";
    DeleteOne();
    Copy().Wait();
    EXPECT_FALSE(Exists(CopyPath())) << "not before the window is idle";
    Idle();
    ASSERT_TRUE(Exists(CopyPath()));
    EXPECT_EQ(FileNamePart(CopyPath()).rfind("varnet.txt.", 0), 0u) << CopyPath();
    // Two workspaces may share a file name, so the copy's name has to depend on the folder as
    // well.
    EXPECT_NE(Copy().PathOf(Data("other/varnet.txt")), CopyPath()) << "a workspace of the same name elsewhere";

    const std::string content = ReadWholeFile(CopyPath());
    const std::string first = content.substr(0, content.find('\n'));
    // The first line holds its fields with a bar after each. The comparison stops after the target
    // file, because the fields that follow differ from run to run.
    const std::string named = "Brondel recovery|" + Workspace() + "|" + Data("varnet.oob") + "|" +
                              Session().Workspace()->TargetFile + "|";
    ASSERT_EQ(first.substr(0, named.size()), named);
    CRecoveryFile file;
    ASSERT_TRUE(ReadRecoveryFile(CopyPath(), file));
    std::string time = file.time;
    // Every digit becomes a 9, so that the form can be checked without knowing the time:
    // "2026-01-01 10:00:00" turns into "9999-99-99 99:99:99".
    for (char& c : time)
        if (c >= '0' && c <= '9')
            c = '9';
    EXPECT_EQ(time, "9999-99-99 99:99:99") << first;
    EXPECT_EQ(file.editor, Copy().Editor());
    EXPECT_NE(FileNamePart(CopyPath()).find(Copy().Editor()), std::string::npos);
    EXPECT_EQ(file.workspacePath, Workspace());
    EXPECT_EQ(file.oobPath, Data("varnet.oob"));
    EXPECT_EQ(file.text, TreeText()) << "the lines a save writes";
    // Makes sure the deletion shows in the text; otherwise a copy of the unchanged file would pass
    // as well.
    EXPECT_NE(file.text, ReadWholeFile(Data("varnet.oob")));
}

// The steps build on one another and cannot be reordered. From two deletions the tree goes to one,
// to none, back to one and to two, and then undoes and redoes within a single idle wait.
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
        // Points to the local texts above, which outlive the steps. Null means that the tree
        // equals its file and the copy has to be gone.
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
    // Shows that a deletion changes the text, without which the comparisons above would mean
    // little.
    EXPECT_NE(saved, one);
}

TEST_F(Recovery, TextMadeInSlicesIsTheWholeTreeAndAChangeBetweenSlicesStartsItAgain)
{
    LoadSample();
    // One node and no time per slice, so that the text takes many idle calls and a change can fall
    // between two of them.
    Copy().SetSlice(1, std::chrono::nanoseconds(0));
    DeleteOne();
    main->WindowIdle();
    clock += CRecoverySchedule::IdleWait;
    // Starts at 1 for the call checked just below. The loop then adds those calls that report more
    // to do.
    int calls = 1;
    ASSERT_TRUE(main->WindowIdle()) << "one node per slice";
    DeleteOne(); // between two slices
    // False means that nothing is due now: the half-made text is given up and a full wait has to
    // pass before a new one is begun.
    EXPECT_FALSE(main->WindowIdle()) << "the change starts the wait again";
    clock += CRecoverySchedule::IdleWait;
    while (main->WindowIdle())
        ++calls;
    Copy().Wait();
    // Shows that the text really was made in many slices, so the comparison below covers text put
    // together from pieces.
    EXPECT_GT(calls, 10);
    EXPECT_EQ(CopyText(), TreeText());
}

TEST_F(Recovery, RemovedBySavingAndByClosingATreeEqualToItsFile)
{
    struct Case
    {
        const char* what;
        std::function<void()> close;
        // Whether the copy has to be there afterwards. It is true only where the tree was closed
        // while it differed from its file.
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
        // The last case leaves a copy on purpose, and CopyPath would take any leftover for the
        // present case's copy.
        RemoveCopies();
        LoadSample();
        DeleteOne();
        Idle();
        ASSERT_TRUE(Exists(CopyPath())) << c.what;
        c.close();
        // One case ends the program, so a new window is needed before the copy and the session can
        // be used again.
        if (!main)
            Restart();
        Copy().Wait();
        EXPECT_EQ(Exists(CopyPath()), c.kept) << c.what;
        Session().Close();
    }
}

// The copy written at the idle time lacks the second deletion. Closing has to write the tree once
// more, or that last change would be lost.
TEST_F(Recovery, ClosingWithChangesKeepsTheTreeAsItClosed)
{
    LoadSample();
    DeleteOne();
    Idle();
    DeleteOne(); // after the idle time
    const std::string last = TreeText();
    // Another workspace replaces it, its changes not saved.
    fs::copy_file(Workspace(), Data("second.txt"));
    // The answers follow the order of the load: agree to load, decline to save, choose the file,
    // accept the properties. Declining here means the changes live on only in the copy.
    port.ExpectQuestion("Do you want to load an existing workspace?", "Load", true);
    port.ExpectQuestion("Do you want to save your files?", "Save", false);
    port.ExpectOpenFile(Data("second.txt"), WorkspaceRequest(false));
    ExpectPropsAccept();
    LoadWorkspace(Session(), port, main->Recent);
    ASSERT_TRUE(port.Done());
    EXPECT_EQ(Session().Workspace()->name, Data("second.txt"));
    // The second workspace has no changes and so no copy, which leaves the first one's copy as the
    // only one in the folder.
    EXPECT_EQ(CopyText(), last);

    // Opened again in the same run: no run ended, so nothing is offered, and the copy follows the tree read again.
    ExpectLoadOf(Workspace());
    LoadWorkspace(Session(), port, main->Recent);
    ASSERT_TRUE(port.Done());
    EXPECT_EQ(CopyText(), last);
    // The tree was read again from the file and equals it, so the idle time removes the copy.
    Idle();
    EXPECT_FALSE(Exists(CopyPath()));
}

TEST_F(Recovery, TheEndOfTheDesktopSessionPutsTheLatestTreeOnDiskAtOnce)
{
    LoadSample();
    DeleteOne();
    Idle();
    DeleteOne();
    // The second deletion had no idle time, so only this call can have written it. The copy is
    // read without Wait, since the process may be ended as soon as the call returns.
    EXPECT_TRUE(main->SessionEnding(false));
    CRecoveryFile file;
    ASSERT_TRUE(ReadRecoveryFile(CopyPath(), file)) << "on disk without waiting for the writer";
    EXPECT_EQ(file.text, TreeText());
}

// Goes through both places of the offer with both answers. For the offer at opening, the copy is
// moved out of the folder while the editor starts, as the start would otherwise offer it first.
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
        RemoveCopies();
        if (!main)
            Restart();
        const std::string edited = LeaveEditedCopy();
        CRecoveryFile file;
        const std::string left = CopyPath();
        ASSERT_TRUE(ReadRecoveryFile(left, file)) << c.what;
        const std::string aside = folder + "aside.recovery";
        if (!c.atStart)
            fs::rename(left, aside);
        const std::string question = Question(AskedTime(file));
        // Scripted before Restart, because the question comes up during the start itself.
        if (c.atStart)
            port.ExpectQuestion(question, "Recover", c.yes);
        Restart();
        if (!c.atStart) {
            // The start found no copy of that editor and took its file away.
            Copy().Wait();
            fs::rename(aside, left);
            ExpectLoadOf(Workspace());
            // The time is worked out again, not taken from the question above. With the editor's
            // file gone, no end time is known, and the question names the time at which the copy
            // was written.
            port.ExpectQuestion(Question(AskedTime(file)), "Recover", c.yes);
            LoadWorkspace(Session(), port, main->Recent);
        }
        ASSERT_TRUE(port.Done()) << c.what;
        Copy().Wait();
        if (c.yes) {
            ASSERT_TRUE(Session().IsOpen()) << c.what;
            EXPECT_EQ(Session().Workspace()->name, Workspace()) << c.what;
            EXPECT_EQ(TreeText(), edited) << c.what;
            EXPECT_EQ(main->OobStatus(), "*") << c.what;
            // The recovered tree replaces the one read from the file, so undo must not lead back
            // across the recovery.
            EXPECT_FALSE(Session().CanUndo()) << c.what << ": a new history";
            EXPECT_TRUE(Exists(CopyPath())) << c.what << ": the copy holds the tree until it is saved";
            ASSERT_NE(main->Recent.EntryAt(0), nullptr);
            EXPECT_EQ(main->Recent.EntryAt(0)->Path, Workspace()) << c.what;
            // The recovered tree still differs from its file, so a further idle time must keep the
            // copy.
            Idle();
            EXPECT_EQ(CopyText(), edited) << c.what;
        } else {
            EXPECT_FALSE(Exists(CopyPath())) << c.what;
            // After No at start-up nothing is open. After No at opening, the workspace stays open
            // with the tree from its file.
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

// While the question is up, the session already holds the tree read from the file. An idle call at
// that moment could write that tree over the copy, or remove the copy, before the user has
// answered Yes.
TEST_F(Recovery, TheIdleTimeWhileTheOfferIsUpLeavesTheCopyAsItIs)
{
    const std::string edited = LeaveEditedCopy();
    const std::string aside = folder + "aside.recovery";
    const std::string copy = CopyPath();
    fs::rename(copy, aside);
    CIdleWhileAsked asking;
    CCountingView counting;
    auto m = std::make_unique<CMainDlg>(asking, folder + "brondel");
    // Takes the pointer by reference, so the window has to exist whenever a "Recover" question is
    // asked.
    asking.idle = [&m] { return m->WindowIdle(); };
    m->AttachView(&counting);
    m->Open();
    // The start's background work has to be finished before the copy is put back, so that it
    // cannot touch it.
    m->Recovery().Wait();
    fs::rename(aside, copy);
    CRecoveryFile file;
    ASSERT_TRUE(ReadRecoveryFile(copy, file));
    // A workspace file that cannot be written: its tree opens as not saved, so the idle time has a copy to write.
    fs::permissions(Workspace(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    asking.ExpectQuestion("Do you want to load an existing workspace?", "Load", true);
    asking.ExpectOpenFile(Workspace());
    asking.ExpectDialog<CWorkspacePropsDlg>([](CWorkspacePropsDlg& d) { d.OnAccept(); });
    // The read-only workspace file makes its save fail during the load. The load goes on after
    // this message and still reaches the offer.
    asking.ExpectError("Error while saving the file " + Workspace() + "!");
    asking.ExpectQuestion(Question(AskedTime(file)), "Recover", true);
    LoadWorkspace(m->Session(), asking, m->Recent);
    ASSERT_TRUE(asking.Done());
    m->Recovery().Wait();
    ASSERT_TRUE(ReadRecoveryFile(RecoveryFilesIn(data).at(0), file));
    // The edited text is still there although idle calls ran during the question. Had they written
    // the tree read from the file, this would differ.
    EXPECT_EQ(file.text, edited);
    m->AttachView(nullptr);
    m.reset();
    // Gives write access back once the window is gone, so that the file can be handled normally
    // again.
    fs::permissions(Workspace(), fs::perms::owner_write, fs::perm_options::add);
}

// The copy holds the same text as the file, so there is nothing to recover. No question is
// scripted, neither for the start nor for the opening.
TEST_F(Recovery, ACopyOfTheTreeOnDiskGoesWithoutAsking)
{
    LoadSample();
    const std::string text = TreeText();
    main.reset();
    WriteCopy(GonePath(Workspace()), Workspace(), "2026-01-01 10:00:00", text);
    Restart();
    Copy().Wait();
    EXPECT_FALSE(Exists(CopyPath())) << "at start-up";

    WriteCopy(GonePath(Workspace()), Workspace(), "2026-01-01 10:00:00", text);
    LoadSample();
    Copy().Wait();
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
    // Closing with changes writes a copy of its own, so the folder is emptied only after the
    // window has gone.
    main.reset();
    RemoveCopies(); // the copy the run closed with
    const std::string second = Data("second.txt");
    // A second workspace file with the same content, so both copies refer to the same order of
    // battle.
    fs::copy_file(Workspace(), second);
    WriteCopy(GonePath(Workspace()), Workspace(), "2026-03-01 09:00:00", older);
    WriteCopy(GonePath(second), second, "2026-03-02 09:00:00", newer);
    port.ExpectQuestion(Question("2026-03-02 09:00:00"), "Recover", false);
    // Declining the newer copy removes it and brings up the next. Accepting this one opens its
    // workspace and ends the offers.
    port.ExpectQuestion(Question("2026-03-01 09:00:00"), "Recover", true);
    Restart();
    ASSERT_TRUE(port.Done());
    Copy().Wait();
    EXPECT_FALSE(Exists(GonePath(second)));
    EXPECT_EQ(Session().Workspace()->name, Workspace());
    EXPECT_EQ(TreeText(), older);
}

TEST_F(Recovery, TheCopyOfAnEditorStillRunningIsNeitherOfferedNorRemoved)
{
    LoadSample();
    DeleteOne();
    const std::string changed = TreeText();
    main.reset();
    RemoveCopies();
    const std::string path = GonePath(Workspace());
    WriteCopy(path, Workspace(), "2026-03-01 09:00:00", changed);
    // The editor that wrote it is still running.
    bool held = false;
    // An editor counts as running as long as its file is locked, so holding that lock plays the
    // part of a live editor.
    const int running = TakeFileLock(EditorFilePath(data, GoneEditor), held);
    ASSERT_GE(running, 0);
    Restart();
    EXPECT_TRUE(port.Done()) << "no offer at start-up";
    LoadSample();
    CRecoveryFile file;
    EXPECT_TRUE(ReadRecoveryFile(path, file)) << "left for its editor";
    // Once that editor has ended, the copy is offered.
    CloseDescriptor(running);
    main.reset();
    port.ExpectQuestion(Question("2026-03-01 09:00:00"), "Recover", false);
    Restart();
    EXPECT_TRUE(port.Done());
}

// Both windows run in this process on the same data folder, each with its own port and session.
// The file names differ by editor, so neither writes or removes the other's copy.
TEST_F(Recovery, TwoEditorsOnOneWorkspaceKeepCopiesOfTheirOwn)
{
    LoadSample();
    DeleteOne();
    Idle();
    const std::string first = CopyPath();
    // A second editor past the In use question: its changes and its save leave the first one's copy alone.
    CScriptedPort otherPort;
    CCountingView otherView;
    auto other = std::make_unique<CMainDlg>(otherPort, folder + "brondel");
    other->AttachView(&otherView);
    other->Open();
    // Both windows share the test's clock, but only the one whose WindowIdle is called acts on it.
    // Idle() serves only main, so its steps are repeated below for the other window.
    other->Recovery().SetClock([this] { return clock; });
    CRecoveryFile file;
    ASSERT_TRUE(ReadRecoveryFile(first, file));
    otherPort.ExpectQuestion("Do you want to load an existing workspace?", "Load", true);
    otherPort.ExpectOpenFile(Workspace(), WorkspaceRequest(false));
    // Holder() gives the lock's record as the first session sees it, so the expected text names
    // this very process. The answer is Yes, although No is the default.
    otherPort.ExpectQuestion(InUseText(Workspace(), Session().Lock()->Holder()) + "\nDo you want to open it anyway?",
                             "In use", true, MessageAnswer::No);
    otherPort.ExpectDialog<CWorkspacePropsDlg>([](CWorkspacePropsDlg& d) { d.OnAccept(); });
    LoadWorkspace(other->Session(), otherPort, other->Recent);
    ASSERT_TRUE(otherPort.Done()) << "a running editor's copy is not offered";
    {
        // Deletes another top-level item than the first editor's change touched, so the two copies
        // hold different trees.
        const COobNode* node = other->Session().Tree().FirstRoot()->NextSibling();
        CSessionStep step(other->Session(), "Delete");
        step.Delete(node);
    }
    other->WindowIdle();
    clock += CRecoverySchedule::IdleWait;
    while (other->WindowIdle()) {
    }
    other->Recovery().Wait();
    EXPECT_EQ(RecoveryFilesIn(data).size(), 2u);
    otherPort.ExpectQuestion("Do you want to save your files?", "Save", true);
    SaveWorkspace(other->Session(), otherPort);
    EXPECT_TRUE(otherPort.Done());
    other->Recovery().Wait();
    CRecoveryFile kept;
    ASSERT_TRUE(ReadRecoveryFile(first, kept)) << "the first editor's copy survives the second's save";
    // Compares with the text read before the second editor did anything, so a rewritten copy would
    // show as well as a removed one.
    EXPECT_EQ(kept.text, file.text);
    other->AttachView(nullptr);
    other.reset();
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
    // Coming back to the window is what makes it look at the files on disk and ask. After Yes the
    // tree equals the new file and the old changes are gone, so their copy has no more use.
    main->WindowActivated();
    ASSERT_TRUE(port.Done());
    EXPECT_EQ(main->OobStatus(), " ");
    Copy().Wait();
    EXPECT_FALSE(Exists(CopyPath()));
}

TEST_F(Recovery, ADamagedCopyIsReportedOnceOfferedForRemovalAndNeverOpened)
{
    LoadSample();
    DeleteOne();
    Idle();
    // The damaged versions are made from a real copy, so two of them differ from a good one only
    // by the damage.
    const std::string whole = ReadWholeFile(CopyPath());
    main.reset();
    RemoveCopies();
    fs::create_directories(data + "recovery");
    struct Case
    {
        const char* what;
        std::string content;
        bool remove;
    };
    // The search in the first case skips the final line end and cuts after the one before it:
    // "a\nb\nc\n" becomes "a\nb\n". The result looks complete although a line is missing. The
    // second case keeps the length and changes the third byte from the end.
    const std::vector<Case> cases = {
        {"cut at a line end", whole.substr(0, whole.rfind('\n', whole.size() - 2) + 1), true},
        {"one byte changed", std::string(whole).replace(whole.size() - 3, 1, "Z"), false},
        {"no first line of a copy", "no first line of a recovery copy\n3\n", true},
    };
    for (const Case& c : cases) {
        const std::string path = GonePath(Workspace());
        WriteWholeFile(path, c.content);
        // Yes removes the file, and No renames it with ".damaged" at the end. In both cases the
        // path is free afterwards, so the next start finds nothing to report.
        port.ExpectQuestion("The recovery copy " + path + " is damaged and cannot be opened.\nDo you want to remove "
                            "it? No keeps it as " + FileNamePart(path) + ".damaged.",
                            "Recover", c.remove, MessageAnswer::No);
        Restart();
        ASSERT_TRUE(port.Done()) << c.what;
        EXPECT_FALSE(Session().IsOpen()) << c.what << ": never opened";
        Copy().Wait();
        EXPECT_FALSE(Exists(path)) << c.what;
        EXPECT_EQ(Exists(path + ".damaged"), !c.remove) << c.what;
        main.reset();
        Restart(); // not reported again
        EXPECT_TRUE(port.Done()) << c.what;
        main.reset();
        // Where the copy was removed there is no such file; fs::remove then just returns false, so
        // both answers can share this line.
        fs::remove(path + ".damaged");
    }
}

// Input puts the copy off, but only up to a limit. A key every 1.9 s keeps coming just before the
// 2 s in which an untouched window must have written, so without the limit no copy would appear.
TEST_F(Recovery, NoStreamOfInputPutsTheCopyOffBeyondTheLongestWait)
{
    struct Case
    {
        const char* what;
        int inputEveryMs; // 0: none
        int writtenByMs;
    };
    for (const Case c : {Case{"left alone", 0, 2000}, Case{"a key every 0.5 s", 500, 10000},
                         Case{"a key every 1.9 s", 1900, 10000}}) {
        RemoveCopies();
        LoadSample();
        DeleteOne();
        const auto changed = clock;
        int writtenAt = -1;
        // Goes through up to 20 s in steps of 100 ms and stops at the first copy. The time is
        // counted from the change, and writtenAt stays -1 if no copy appears.
        for (int ms = 0; ms <= 20000 && writtenAt < 0; ms += 100) {
            clock = changed + std::chrono::milliseconds(ms);
            // Zero means no input, and testing it first also avoids a division by zero. Otherwise
            // there is input at 0 ms and at each multiple: 0, 1900, 3800 and so on.
            if (c.inputEveryMs && ms % c.inputEveryMs == 0)
                main->WindowInput();
            while (main->WindowIdle()) {
            }
            Copy().Wait();
            if (!RecoveryFilesIn(data).empty())
                writtenAt = ms;
        }
        EXPECT_GE(writtenAt, 0) << c.what;
        EXPECT_LE(writtenAt, c.writtenByMs) << c.what;
        EXPECT_EQ(CopyText(), TreeText()) << c.what;
        // Undoing first makes the tree equal to its file, so closing leaves no copy and the next
        // round loads the sample unchanged.
        Session().Undo();
        Session().Close();
    }
}

TEST_F(Recovery, RecoveringThenSavingAsksWhenTheFileWasReplacedMeanwhile)
{
    const std::string edited = LeaveEditedCopy();
    const std::string copy = CopyPath();
    CRecoveryFile file;
    ASSERT_TRUE(ReadRecoveryFile(copy, file));
    // Another program replaces the order of battle after the editor ended (same text, another file).
    const std::string oob = Data("varnet.oob");
    const std::string held = ReadWholeFile(oob);
    // Removed and written anew with one more line end, so the file no longer matches the identity
    // recorded in the copy.
    fs::remove(oob);
    WriteWholeFile(oob, held + "\n");
    // Keeps the first line of the usual question, up to and including its line end, and puts the
    // warning about the replaced file in place of the rest.
    port.ExpectQuestion(Question(AskedTime(file)).substr(0, Question(AskedTime(file)).find('\n') + 1) + oob +
                            " has changed since they were made: recovering them replaces what it holds now.\nDo "
                            "you want to recover them?",
                        "Recover", true, MessageAnswer::No);
    Restart();
    ASSERT_TRUE(port.Done());
    EXPECT_EQ(TreeText(), edited);
    port.ExpectQuestion("Do you want to save your files?", "Save", true);
    // Agreeing to recover does not count as leave to overwrite: the save asks once more, and No
    // leaves the file on disk as it is.
    ExpectReplaceQuestion(oob, false);
    SaveWorkspace(Session(), port);
    ASSERT_TRUE(port.Done());
    EXPECT_EQ(ReadWholeFile(oob), held + "\n") << "the other program's file stays";
}

TEST_F(Recovery, ACopyThatCannotBeWrittenIsToldOnceAndTriedAgain)
{
    LoadSample();
    // A file where the recovery folder should be.
    WriteWholeFile(data + "recovery", "not a folder");
    DeleteOne();
#ifdef _WIN32
    const std::string reason = "No such file or directory";
#else
    const std::string reason = "Not a directory";
#endif
    port.ExpectMessage({"Your unsaved changes cannot be kept safe: " + Copy().PathOf(Workspace()) +
                            " could not be written (" + reason + ").",
                        "Warning", MessageIcon::Exclamation, MessageButtons::Ok, MessageAnswer::Ok},
                       MessageAnswer::Ok);
    Idle();
    // Idle() returns only after the write has failed. This further call gives the window a turn in
    // which it can show the message.
    main->WindowIdle();
    ASSERT_TRUE(port.Done());
    // A second change makes another write that fails too, but no second message is scripted.
    DeleteOne();
    Idle();
    main->WindowIdle();
    EXPECT_TRUE(port.Done()) << "told once";
    fs::remove(data + "recovery");
    // No new change is made after the obstacle is gone, so the failed write must have stayed due.
    Idle();
    EXPECT_EQ(CopyText(), TreeText()) << "the next idle time writes it";
}

TEST_F(Recovery, EverySpellingOfAWorkspaceFindsOneCopy)
{
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need privileges there";
#endif
    fs::create_directory_symlink(data, folder + "link");
    const std::string linked = folder + "link/varnet.txt";
    // The linked folder and the real one lead to the same file, so the copy's name must not depend
    // on the spelling of the path.
    EXPECT_EQ(Copy().PathOf(linked), Copy().PathOf(Workspace()));
    const std::string edited = LeaveEditedCopy();
    const std::string copy = CopyPath();
    // Kept out of the folder during the start, so that the offer comes when the workspace is
    // opened and not before.
    fs::rename(copy, folder + "aside.recovery");
    Restart();
    Copy().Wait();
    fs::rename(folder + "aside.recovery", copy);
    // Opened by the other spelling: its copy is offered there.
    CRecoveryFile file;
    ASSERT_TRUE(ReadRecoveryFile(copy, file));
    ExpectLoadOf(linked);
    port.ExpectQuestion(Question(AskedTime(file)), "Recover", true);
    LoadWorkspace(Session(), port, main->Recent);
    ASSERT_TRUE(port.Done());
    EXPECT_EQ(TreeText(), edited);
}

TEST_F(Recovery, ACopyWhoseWorkspaceIsGoneOpensInANewWorkspaceOrGoes)
{
    for (const bool open : {true, false}) {
        if (!main)
            Restart();
        const std::string edited = LeaveEditedCopy();
        const std::string copy = CopyPath();
        CRecoveryFile file;
        ASSERT_TRUE(ReadRecoveryFile(copy, file));
        fs::rename(Workspace(), Data("moved.txt"));
        // The editor has just ended normally, so its end time is on record and the question names
        // that, not the time of the copy.
        const std::string asked = "Changes to " + Data("varnet.oob") + " were not saved when Brondel ended at " +
                                  RecoveryTimeText(EditorEnded(data, file.editor)) + ".\nThey belong to the "
                                  "workspace " + Workspace() + ", which is no longer there.\nDo you want to open "
                                  "them in a new workspace?";
        port.ExpectQuestion(asked, "Recover", open);
        if (open) {
            // Yes leads on to choosing a file for the new workspace and accepting its properties.
            // No leads to a second question, as the copy is removed only when the user agrees to
            // that too.
            port.ExpectSaveFile(Data("fresh.txt"), WorkspaceRequest(true));
            ExpectPropsAccept();
        } else {
            port.ExpectQuestion("Do you want to remove the recovery copy of these changes?", "Recover", true,
                                MessageAnswer::No);
        }
        Restart();
        ASSERT_TRUE(port.Done()) << open;
        Copy().Wait();
        if (open) {
            ASSERT_TRUE(Session().IsOpen());
            EXPECT_EQ(Session().Workspace()->name, Data("fresh.txt"));
            // The new workspace still points to the original order of battle, so a save would
            // write the changes where they belong.
            EXPECT_EQ(Session().Workspace()->OobFile, Data("varnet.oob"));
            EXPECT_EQ(TreeText(), edited);
            EXPECT_EQ(main->OobStatus(), "*");
        } else {
            EXPECT_FALSE(Exists(copy));
        }
        main->AttachView(nullptr);
        Session().Close();
        main.reset();
        // Closing the recovered tree unsaved leaves a copy. It has to go before the workspace file
        // returns, or the next round would start with a leftover.
        RemoveCopies();
        fs::rename(Data("moved.txt"), Workspace());
    }
}

// Answering No to the save question at exit is a decision to drop the changes, so the copy goes.
// Closing the session or destroying the window with changes, as other tests do, keeps it.
TEST_F(Recovery, ExitWithoutSavingLetsTheChangesGo)
{
    LoadSample();
    DeleteOne();
    Idle();
    ASSERT_FALSE(RecoveryFilesIn(data).empty());
    port.ExpectQuestion("Do you want to quit?", "Exit", true, MessageAnswer::No);
    port.ExpectMessage({"Do you want to save your files?", "Save", MessageIcon::Question, MessageButtons::YesNoCancel,
                        MessageAnswer::Yes},
                       MessageAnswer::No);
    EXPECT_TRUE(main->ExitProgram());
    ASSERT_TRUE(port.Done());
    main->AttachView(nullptr);
    main.reset();
    EXPECT_TRUE(RecoveryFilesIn(data).empty());
    Restart();
    EXPECT_TRUE(port.Done()) << "nothing offered";
}

TEST_F(Recovery, ARecoveredTreeStillLacksTheLinesItsFileHadAndTellsWhenBrondelEnded)
{
    LoadSample();
    DeleteOne();
    const std::string changed = TreeText();
    main.reset();
    RemoveCopies();
    WriteCopy(GonePath(Workspace()), Workspace(), "2026-03-01 09:00:00", changed, GoneEditor,
              [this](CRecoveryFile& f) {
                  // Stands for an order of battle that was read with two lines left out. The copy
                  // carries this along, so the recovered session can still warn about them.
                  f.skippedLines = 2;
                  f.skippedFrom = Data("varnet.oob");
              });
    // With an end time on record for the editor, the question uses it and not the copy's own
    // 2026-03-01 09:00:00.
    WriteWholeFile(EditorFilePath(data, GoneEditor), "ended 1790000000\n");
    port.ExpectQuestion(Question(RecoveryTimeText(1790000000)), "Recover", true);
    port.ExpectError("2 lines of " + Data("varnet.oob") +
                         " could not be read and are not in the tree. Saving will leave them out.",
                     "Warning");
    Restart();
    ASSERT_TRUE(port.Done());
    EXPECT_EQ(TreeText(), changed);
    port.ExpectQuestion("Do you want to save your files?", "Save", true);
    // Saving would lose the two lines for good, so it asks again with No as the default. After No
    // nothing is saved, and the status still shows "*".
    port.ExpectMessage({"2 lines of " + Data("varnet.oob") + " could not be read. Save without them?", "Save",
                        MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No},
                       MessageAnswer::No);
    SaveWorkspace(Session(), port);
    EXPECT_TRUE(port.Done());
    EXPECT_EQ(main->OobStatus(), "*");
}

} // namespace

namespace {

// Adds nothing to its base; it gives the writer's tests a suite of their own, which drive
// CRecoveryWriter directly in the data folder.
class RecoveryWriter : public CAppTest
{
};

TEST_F(RecoveryWriter, TheLatestJobForAFileWinsAndARemovedCopyNeverComesBack)
{
    const std::string path = data + "recovery/w.recovery";
    // 8u << 20 is 8388608 bytes.
    const std::string large(8u << 20, 'x'); // still being written when the next jobs come
    struct Case
    {
        const char* what;
        std::function<void(CRecoveryWriter&)> jobs;
        // The content expected once all jobs are done, whatever came before the last one.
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
                 // Every seventh round, from 0 to 49, writes the large text, which makes 8 of the
                 // 50. The others write the round's number, so quick and slow writes are mixed
                 // ahead of the removals.
                 w.Write(path, i % 7 ? std::to_string(i) : large);
                 w.Remove(path);
             }
         },
         nullptr},
    };
    // The cases use one path and do not clear it between them, so each starts from what the last
    // one left. Each runs twice: once with Wait while the writer lives, and once relying on its
    // destructor alone.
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
            // No Wait here: the file is checked after the scope ends, so the destructor has to
            // finish the jobs still queued.
            c.jobs(writer);
        }
        if (c.left)
            EXPECT_EQ(ReadWholeFile(path), c.left) << c.what << ", at the end";
        else
            EXPECT_FALSE(Exists(path)) << c.what << ", at the end";
    }
}

} // namespace
