// File > New (empty, existing, attached), Load, a recent entry, Save, Save as and Properties, through the
// scripted port.
#include "AppFixture.h"
#include "model/OrderOfBattle.h"
#include "shell/WorkspacePropsDlg.h"
#include "tools/AttachedListDlg.h"

#include "../core/FailingReads.h"

#include <cstdint>

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const char* const Caption = "Brondel - Varnet Edition";
// The caption is the program's name, then the workspace title, then " for " and the name of the
// loaded catalogue.
const char* const SampleCaption = "Brondel - Varnet Edition - Sorrow Hills campaign for The Varnet Wars";
const char* const OobFilter = "Order Of Battle Files (*.oob)|*.oob|Text Files (*.txt)|*.txt|";
const char* const TargetFilter = "Target Platform Files (*.inf)|*.inf|Text Files (*.txt)|*.txt|";
// What New > Empty OOB writes for the sample's target file. After the header line it gives four
// nodes: an army, its leader, a supply depot and a gunboat.
const char* const StartingOob = "3\nA Army\n\tBegin\n\tL 4 4 0 Army Leader\n\tEnd\nX 6 0 Supply depot\nG 4 6 Z 0 Gunboat\n";

// Builds the text of a workspace file: title, order of battle, backup and target file, each ended
// by "|", then six empty entries. An empty argument leaves a line that holds only "|".
std::string WorkspaceText(const std::string& title, const std::string& oob, const std::string& backup,
                          const std::string& target)
{
    std::string ws = title + "|\n" + oob + "|\n" + backup + "|\n" + target + "|\n";
    for (int i = 0; i < 6; ++i)
        ws += "0|empty|\n";
    return ws;
}

// A target file whose key section runs past its limit.
std::string OverlongTarget()
{
    std::string t = "\tBroken|\n\t1|0|1|0|1|0|\n\t0|0|0|0|0|0|0|0|0|0|0|0|\n\t3|0|1|0|1|1|0.5|-9|9|0|\n\t\n</A>\n";
    // The keys K0 to K999 are what make the section too long. The file can be read without
    // trouble, so the load fails on its content, which the program handles differently from a
    // missing file.
    for (int i = 0; i < 1000; ++i)
        t += "\t0|0|K" + std::to_string(i) + "|Key|\n";
    return t + "</B>\n</C>\n</D>\n</E>\n\tt.oob|\n</F>";
}

// Shared scripts for the workspace commands. Expectations are queued on the port before the
// command runs. Those for a dialog opened from inside another are queued within the outer dialog's
// callback, just before the call that opens it.
class WorkspaceCommands : public CStartedAppTest
{
protected:
    // Reads the original sample and not the staged copy in the data folder, so it remains a valid
    // reference after a test has overwritten the copy.
    std::string SampleOob() const { return ReadWholeFile(std::string(BRONDEL_SAMPLES) + "/varnet.oob"); }

    // The properties dialog of a New command: the OOB file named through its "..." (a save dialog, or an open
    // dialog for Existing), the sample target file chosen, then Accept.
    void ExpectNewProps(const std::string& oobPath, bool existing)
    {
        // The callback runs after this helper has returned, so the arguments are captured by
        // value. A captured reference could point to a string that is gone.
        port.ExpectDialog<CWorkspacePropsDlg>([=, this](CWorkspacePropsDlg& d) {
            EXPECT_FALSE(d.LockFiles);
            EXPECT_EQ(d.ExistingOob, existing);
            EXPECT_FALSE(d.Attached);
            EXPECT_EQ(d.Title, "New Order of Battle");
            // The last field tells a save dialog from an open one: a new file is saved, so it is
            // true, while an existing one is opened, so it is false.
            CFileDialogRequest oobRequest{OobFilter, "oob", data, !existing};
            if (existing)
                port.ExpectOpenFile(oobPath, oobRequest);
            else
                port.ExpectSaveFile(oobPath, oobRequest);
            d.OnBrowseOob();
            port.ExpectOpenFile(Data("varnet.inf"), CFileDialogRequest{TargetFilter, "inf", data, false});
            d.OnBrowseTarget();
            d.OnAccept();
        });
    }

    void ExpectAttachedProps(const std::string& oobPath, const std::string& target)
    {
        port.ExpectDialog<CWorkspacePropsDlg>([=, this](CWorkspacePropsDlg& d) {
            EXPECT_TRUE(d.Attached);
            port.ExpectSaveFile(oobPath);
            d.OnBrowseOob();
            port.ExpectOpenFile(target);
            d.OnBrowseTarget();
            // The list of attached files opens out of the properties dialog's Accept, so its
            // script has to be queued before that call.
            port.ExpectDialog<CAttachedListDlg>([](CAttachedListDlg& l) {
                EXPECT_EQ(l.Rows, std::vector<std::string>{"Thessary reserve army"});
                l.OnAccept();
            });
            d.OnAccept();
        });
    }

    // Opens a workspace whose files lie in DATA/work/, then takes that folder away, so saving them fails.
    void LoadFromVanishingFolder()
    {
        fs::create_directory(Data("work"));
        fs::copy_file(Data("varnet.oob"), Data("work/varnet.oob"));
        // Whole paths are used, so the errors that the tests expect name exactly these files.
        WriteWholeFile(Data("work/ws.txt"), WorkspaceText("Work", Data("work/varnet.oob"), "", Data("varnet.inf")));
        ExpectLoadOf(Data("work/ws.txt"));
        LoadWorkspace(main->Session(), port, main->Recent);
#ifdef _WIN32
        // Windows keeps a folder while a file in it is open: the workspace's lock file.
        main->Session().ReleaseLock();
#endif
        fs::remove_all(Data("work"));
        // Without an unsaved change the save commands would ask nothing and would not reach the
        // folder that is gone.
        main->Session().MarkChanged();
    }

    void ExpectSaveFilesQuestion(bool yes) { port.ExpectQuestion("Do you want to save your files?", "Save", yes); }
    // At the end of the program the offer has a Cancel button too.
    void ExpectSaveFilesAtExit(MessageAnswer answer)
    {
        // The Yes inside the braces belongs to the message the program has to show. The reply the
        // test gives is the separate argument.
        port.ExpectMessage({"Do you want to save your files?", "Save", MessageIcon::Question,
                            MessageButtons::YesNoCancel, MessageAnswer::Yes},
                           answer);
    }

    // The state with nothing open. The "-" status is a third value beside " " for up to date and
    // "*" for changed.
    void ExpectNoWorkspace()
    {
        EXPECT_FALSE(main->Session().IsOpen());
        EXPECT_EQ(main->Session().Catalogue(), nullptr);
        EXPECT_EQ(main->Session().Oob(), nullptr);
        EXPECT_TRUE(main->Session().Tree().Empty());
        EXPECT_EQ(main->OobStatus(), "-");
        EXPECT_EQ(main->BackupStatus(), "-");
    }
};

// --- Load ------------------------------------------------------------------------------------------------------------

TEST_F(WorkspaceCommands, LoadOpensTheWorkspaceWithLockedFiles)
{
    port.ExpectQuestion("Do you want to load an existing workspace?", "Load", true);
    port.ExpectOpenFile(Data("varnet.txt"), WorkspaceRequest(false));
    port.ExpectDialog<CWorkspacePropsDlg>([&](CWorkspacePropsDlg& d) {
        EXPECT_TRUE(d.LockFiles);
        // For a workspace that already exists both files are fixed, so neither can be exchanged
        // through its browse button.
        EXPECT_FALSE(d.OobBrowseEnabled());
        EXPECT_FALSE(d.TargetBrowseEnabled());
        EXPECT_EQ(d.Title, "Sorrow Hills campaign") << "the workspace file is read before the dialog shows it";
        EXPECT_EQ(d.OobFile, Data("varnet.oob"));
        d.OnAccept();
    });
    LoadWorkspace(main->Session(), port, main->Recent);

    EXPECT_TRUE(main->Session().IsOpen());
    EXPECT_EQ(main->Caption(), SampleCaption);
    EXPECT_EQ(main->OobStatus(), " ");
    // A load leaves the tree equal to its file but says nothing about the backup, which therefore
    // counts as out of date.
    EXPECT_EQ(main->BackupStatus(), "*");
    EXPECT_TRUE(main->ShipCommandsEnabled());
    ASSERT_FALSE(main->Session().Tree().Empty());
    EXPECT_EQ(main->Session().Tree().FirstRoot()->Label(), "First Army of Aldmark");
    // Compared by address: the order of battle must refer to the session's own catalogue and not
    // to a copy.
    EXPECT_EQ(main->Session().Oob()->catalogue, main->Session().Catalogue());
    EXPECT_EQ(main->Session().Catalogue()->programFolder, folder);
    EXPECT_EQ(main->Session().Workspace()->name, Data("varnet.txt"));
    ASSERT_NE(main->Recent.EntryAt(0), nullptr);
    EXPECT_EQ(main->Recent.EntryAt(0)->name, "Sorrow Hills campaign");
    EXPECT_EQ(main->Recent.EntryAt(0)->Path, Data("varnet.txt"));
    // The menu shows only the file name, while the list keeps the whole path.
    EXPECT_EQ(main->RecentMenuText(0), "varnet.txt");
    EXPECT_TRUE(main->RecentMenuEnabled(0));
    EXPECT_FALSE(main->RecentMenuEnabled(1));

    // Saving the loaded tree gives the sample file back.
    main->Session().MarkChanged();
    ExpectSaveFilesQuestion(true);
    SaveWorkspace(main->Session(), port);
    EXPECT_EQ(ReadWholeFile(Data("varnet.oob")), SampleOob());
}

// One case for each place where the user can turn back. Whichever it is, nothing may be opened and
// no recent entry made.
TEST_F(WorkspaceCommands, LoadStopsAtEachRefusal)
{
    struct Case
    {
        const char* what;
        std::function<void(CScriptedPort&, CAppTest&)> script;
    };
    const std::string ws = Data("varnet.txt");
    std::vector<Case> cases = {
        {"question answered No",
         [](CScriptedPort& p, CAppTest&) { p.ExpectQuestion("Do you want to load an existing workspace?", "Load", false); }},
        {"file dialog cancelled",
         [](CScriptedPort& p, CAppTest&) {
             p.ExpectQuestion("Do you want to load an existing workspace?", "Load", true);
             p.ExpectOpenFile(std::nullopt);
         }},
        {"properties cancelled",
         [ws](CScriptedPort& p, CAppTest&) {
             p.ExpectQuestion("Do you want to load an existing workspace?", "Load", true);
             p.ExpectOpenFile(ws);
             p.ExpectDialog<CWorkspacePropsDlg>([](CWorkspacePropsDlg& d) { d.OnCancel(); });
         }},
    };
    // The cases share one program, which works because each refusal must leave the state as it was
    // at the start.
    for (const Case& c : cases) {
        c.script(port, *this);
        LoadWorkspace(main->Session(), port, main->Recent);
        EXPECT_TRUE(port.Done()) << c.what;
        ExpectNoWorkspace();
        EXPECT_EQ(main->Caption(), Caption) << c.what;
        EXPECT_EQ(main->Recent.EntryAt(0), nullptr) << c.what;
    }
}

// Turning down the first question must end a command at once. The tree has unsaved changes here,
// so a save offer made too early would show up.
TEST_F(WorkspaceCommands, CancellingTheFirstQuestionOffersNoSave)
{
    LoadSample();
    main->Session().MarkChanged();
    const std::string before = ReadWholeFile(Data("varnet.oob"));
    const std::pair<void (*)(CSession&, CUserPort&, CRecentList&), const char*> commands[] = {
        {&NewEmptyOob, "Do you want to make a new, empty Order of Battle?"},
        {&NewExistingOob, "Do you want to edit an existing Order of Battle?"},
        {&NewAttachedOob, "Do you want to make a new Order of Battle basing on an attached one?"},
        {&LoadWorkspace, "Do you want to load an existing workspace?"},
    };
    for (auto [command, question] : commands) {
        // The title is taken from the question's wording: the one that contains "load" is titled
        // "Load" and the three others "New".
        port.ExpectQuestion(question, std::string(question).find("load") != std::string::npos ? "Load" : "New", false);
        command(main->Session(), port, main->Recent);
        EXPECT_TRUE(port.Done()) << question;
        EXPECT_EQ(main->OobStatus(), "*");
        EXPECT_EQ(main->Caption(), SampleCaption);
    }
    // The file on disk must be untouched as well, since no save was agreed to.
    EXPECT_EQ(ReadWholeFile(Data("varnet.oob")), before);
}

// Runs the load twice, once saving and once not, and cancels it at the file dialog each time, so
// that only the effect of the save offer is left to see.
TEST_F(WorkspaceCommands, LoadWithUnsavedChangesOffersToSaveFirst)
{
    for (bool save : {true, false}) {
        LoadSample();
        WriteSeen(Data("varnet.oob"), "3\n"); // so a save is visible
        main->Session().MarkChanged();
        // The save question comes right after the first question.
        port.ExpectQuestion("Do you want to load an existing workspace?", "Load", true);
        ExpectSaveFilesQuestion(save);
        port.ExpectOpenFile(std::nullopt);
        LoadWorkspace(main->Session(), port, main->Recent);
        EXPECT_TRUE(port.Done());
        // After Yes the file holds the sample again. After No it still holds only the "3" written
        // above, so the comparison must equal the answer.
        EXPECT_EQ(ReadWholeFile(Data("varnet.oob")) == SampleOob(), save);
        EXPECT_EQ(main->OobStatus(), save ? " " : "*") << "the cancelled dialog keeps the open workspace";
        EXPECT_EQ(main->Caption(), SampleCaption);
        // The pass that answers No leaves the shortened file behind, so the samples are put back.
        StageSamples();
    }
}

// The recent list does not merge equal paths: three loads give three entries, and Exit writes the
// same line three times before the closing mark.
TEST_F(WorkspaceCommands, OpeningOneWorkspaceThreeTimesGivesThreeRecentEntries)
{
    for (int i = 0; i < 3; ++i)
        LoadSample();
    for (std::uint32_t p = 0; p < 3; ++p) {
        ASSERT_NE(main->Recent.EntryAt(p), nullptr);
        EXPECT_EQ(main->Recent.EntryAt(p)->Path, Data("varnet.txt"));
        EXPECT_EQ(main->RecentMenuText(static_cast<int>(p)), "varnet.txt");
    }
    port.ExpectQuestion("Do you want to quit?", "Exit", true, MessageAnswer::No);
    EXPECT_TRUE(main->ExitProgram());
    const std::string line = "Sorrow Hills campaign|" + Data("varnet.txt") + "|\n";
    EXPECT_EQ(ReadWholeFile(Data("recent.inf")), line + line + line + "</R>\n");
}

// A workspace file that does not exist brings up the dialog with default values. With no order of
// battle named, Accept is refused and the dialog stays open, so Cancel is the only way out.
TEST_F(WorkspaceCommands, MissingWorkspaceFileCanOnlyBeCancelled)
{
    port.ExpectQuestion("Do you want to load an existing workspace?", "Load", true);
    port.ExpectOpenFile(Data("gone.txt"));
    port.ExpectDialog<CWorkspacePropsDlg>([&](CWorkspacePropsDlg& d) {
        EXPECT_EQ(d.Title, "New Order of Battle");
        EXPECT_EQ(d.OobFile, "");
        port.ExpectError("You must select OOB file!");
        d.OnAccept();
        EXPECT_FALSE(d.IsClosed());
        d.OnCancel();
    });
    LoadWorkspace(main->Session(), port, main->Recent);
    ExpectNoWorkspace();
    // Choosing a name in the open dialog must not create the file.
    EXPECT_FALSE(Exists(Data("gone.txt")));
}

TEST_F(WorkspaceCommands, AMissingOobFileOpensAnEmptyTreeWithoutAWord)
{
    // Nothing is lost: the first save creates the file.
    WriteWholeFile(Data("bare.txt"), WorkspaceText("Bare", Data("none.oob"), "", Data("varnet.inf")));
    ExpectLoadOf(Data("bare.txt"));
    LoadWorkspace(main->Session(), port, main->Recent);
    EXPECT_TRUE(port.Done());
    EXPECT_TRUE(main->Session().IsOpen());
    EXPECT_TRUE(main->Session().Tree().Empty());
    EXPECT_EQ(main->Caption(), "Brondel - Varnet Edition - Bare for The Varnet Wars");
}

// Ways a file can be there, or seem to be, and still not be read whole; each makes path such a file.
struct CUnreadable
{
    // Names the kind in failure messages. The strings "missing" and "no read permission" are also
    // compared in code, so changing them changes which kinds are run.
    const char* what;
    // Expects a free path: MakeUnreadable clears away the previous kind before it calls this.
    std::function<void(const std::string& path)> make;
    // The file reads until a read error part way, which the test injects.
    bool readErrorPartWay = false;
};

// The sample gives the kinds that need content a valid file, so that only the permission or the
// read error can be the reason for a refusal.
std::vector<CUnreadable> UnreadableKinds(const std::string& sample)
{
    // The kinds fail in different ways: a FIFO without a writer would block a plain open, and
    // /dev/zero never comes to an end, so a reader that does not check what it opens would hang on
    // either.
    return {
        {"missing", [](const std::string&) {}},
        {"a folder", [](const std::string& p) { fs::create_directory(p); }},
#ifndef _WIN32
        // FIFOs, devices, links and modes are POSIX's.
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"/dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }},
        {"a symlink loop",
         [](const std::string& p) {
             // Two links that point at each other, so that following either one never arrives at a
             // file.
             fs::create_symlink(p + ".other", p);
             fs::create_symlink(p, p + ".other");
         }},
        {"no read permission",
         [sample](const std::string& p) {
             WriteWholeFile(p, ReadWholeFile(sample));
             fs::permissions(p, fs::perms::none);
         }},
#endif
        {"a read error part way", [sample](const std::string& p) { WriteWholeFile(p, ReadWholeFile(sample)); },
         true},
    };
}

// Makes path a file of that kind; false when the kind cannot be made here (root reads a file whatever its
// permission bits say).
bool MakeUnreadable(const CUnreadable& kind, const std::string& path)
{
    std::error_code ec;
    // The previous kind may have been stripped of all rights. Links are not followed, or this
    // would try to change the rights of /dev/zero. The error code is ignored because the path may
    // not exist yet.
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add | fs::perm_options::nofollow, ec);
    fs::remove(path + ".other", ec);
    // Copes with whatever the last kind left, be it a folder, a link or a file. A link is removed
    // itself and not what it points to.
    fs::remove_all(path, ec);
    kind.make(path);
    // Only the permission kind can fail to take effect. access returns 0 when the file can be read
    // after all, and the caller then skips the kind.
    return std::string(kind.what) != "no read permission" || ::access(path.c_str(), R_OK) != 0;
}

// A target file that cannot be read is noticed before the open workspace is given up. This differs
// from one that is read but has bad content, which leaves no workspace at all.
TEST_F(WorkspaceCommands, ATargetFileThatCannotBeReadOpensNothingAndKeepsTheOpenWorkspace)
{
    const std::string target = Data("bad.inf");
    WriteWholeFile(Data("bad.txt"), WorkspaceText("Bad", Data("varnet.oob"), "", target));
    for (const CUnreadable& kind : UnreadableKinds(Data("varnet.inf"))) {
        if (!MakeUnreadable(kind, target))
            continue;
        // Loading the sample again adds a recent entry in every pass, so the count to compare with
        // is taken afterwards.
        LoadSample();
        const std::uint32_t recent = main->Recent.Entries.Count();
        ExpectLoadOf(Data("bad.txt"));
        port.ExpectError("Bad or missing " + target + " file!");
        {
            // After the workspace file, part way into the target file.
            CFailingReads failing(kind.readErrorPartWay ? ReadWholeFile(Data("bad.txt")).size() + 200 : SIZE_MAX);
            // The inner block ends the injected read errors here, before the checks below read
            // files themselves. For the other kinds the limit is SIZE_MAX.
            LoadWorkspace(main->Session(), port, main->Recent);
        }
        EXPECT_TRUE(port.Done()) << kind.what;
        EXPECT_EQ(main->Session().Workspace()->name, Data("varnet.txt")) << kind.what;
        EXPECT_EQ(main->Caption(), SampleCaption) << kind.what;
        EXPECT_EQ(main->Session().Tree().NodeCount(), 41u) << kind.what;
        EXPECT_EQ(main->OobStatus(), " ") << kind.what;
        EXPECT_EQ(main->Recent.Entries.Count(), recent) << kind.what << ": no recent entry for what did not open";
        EXPECT_EQ(ReadWholeFile(Data("varnet.oob")), SampleOob()) << kind.what;
    }
}

TEST_F(WorkspaceCommands, NewEmptyOobWithATargetFileThatCannotBeReadWritesNoOrderOfBattle)
{
    // The starting order of battle of an empty catalogue is its header line alone.
    WriteWholeFile(Data("east.oob"), SampleOob());
    port.ExpectQuestion("Do you want to make a new, empty Order of Battle?", "New", true);
    port.ExpectSaveFile(Data("east.txt"));
    port.ExpectDialog<CWorkspacePropsDlg>([&](CWorkspacePropsDlg& d) {
        port.ExpectSaveFile(Data("east.oob"));
        d.OnBrowseOob();
        // An open dialog may return a path that does not exist, so the command has to notice this
        // after Accept.
        port.ExpectOpenFile(Data("gone.inf"));
        d.OnBrowseTarget();
        d.OnAccept();
    });
    port.ExpectError("Bad or missing " + Data("gone.inf") + " file!");
    NewEmptyOob(main->Session(), port, main->Recent);
    EXPECT_TRUE(port.Done());
    ExpectNoWorkspace();
    EXPECT_EQ(ReadWholeFile(Data("east.oob")), SampleOob());
    EXPECT_EQ(main->Recent.EntryAt(0), nullptr);
}

TEST_F(WorkspaceCommands, ARecentEntryWhoseTargetFileIsGoneOpensNothing)
{
    WriteWholeFile(Data("gone.txt"), WorkspaceText("Gone", Data("varnet.oob"), "", Data("gone.inf")));
    // Added before the sample is loaded. That load puts its own entry in front, so this one moves
    // from position 0 to position 1, the index opened below.
    main->Recent.AddFirst("Gone", Data("gone.txt"));
    LoadSample();
    port.ExpectQuestion("Do you want to load an existing workspace?", "Load", true);
    ExpectPropsAccept();
    port.ExpectError("Bad or missing " + Data("gone.inf") + " file!");
    OpenRecent(main->Session(), port, main->Recent, 1);
    EXPECT_TRUE(port.Done());
    // The workspace opened before stays, just as when the same failure comes through File > Load.
    EXPECT_EQ(main->Session().Workspace()->name, Data("varnet.txt"));
    EXPECT_EQ(main->Session().Tree().NodeCount(), 41u);
}

// The counterpart for the order of battle. A missing file is left out, because it opens an empty
// tree on purpose.
TEST_F(WorkspaceCommands, AnOobFileThatIsThereButCannotBeReadOpensNothingAndKeepsTheOpenWorkspace)
{
    // An empty tree saved later would take the place of the order of battle that could not be read.
    const std::string oob = Data("bad.oob");
    WriteWholeFile(Data("odd.txt"), WorkspaceText("Odd", oob, "", Data("varnet.inf")));
    // Loaded once for all kinds: each refusal must keep the workspace and its unsaved change, so
    // every pass begins with the save offer, which is answered No.
    LoadSample();
    main->Session().MarkChanged();
    for (const CUnreadable& kind : UnreadableKinds(Data("varnet.oob"))) {
        if (std::string(kind.what) == "missing" || !MakeUnreadable(kind, oob))
            continue; // a missing one opens an empty tree
        port.ExpectQuestion("Do you want to load an existing workspace?", "Load", true);
        ExpectSaveFilesQuestion(false);
        port.ExpectOpenFile(Data("odd.txt"));
        ExpectPropsAccept();
        port.ExpectError("Bad or missing " + oob + " file!");
        {
            // After the workspace and target files, part way into the order of battle.
            const std::size_t before = ReadWholeFile(Data("odd.txt")).size() + ReadWholeFile(Data("varnet.inf")).size();
            CFailingReads failing(kind.readErrorPartWay ? before + 300 : SIZE_MAX);
            LoadWorkspace(main->Session(), port, main->Recent);
        }
        EXPECT_TRUE(port.Done()) << kind.what;
        EXPECT_EQ(main->Session().Workspace()->name, Data("varnet.txt")) << kind.what;
        EXPECT_EQ(main->Caption(), SampleCaption) << kind.what;
        EXPECT_EQ(main->Session().Tree().NodeCount(), 41u) << kind.what;
        // Answering No to the save offer drops nothing by itself. The changes would be lost only
        // when another workspace really opens.
        EXPECT_EQ(main->OobStatus(), "*") << kind.what << ": the unsaved changes are still there";
    }
    EXPECT_TRUE(fs::is_regular_file(oob)) << "nothing was written over the last kind";
}

// The separators stay even without a title, which gives two spaces before "for".
TEST_F(WorkspaceCommands, EmptyTitleKeepsTheCaptionPrefix)
{
    WriteWholeFile(Data("untitled.txt"), WorkspaceText("", Data("varnet.oob"), "", Data("varnet.inf")));
    ExpectLoadOf(Data("untitled.txt"));
    LoadWorkspace(main->Session(), port, main->Recent);
    EXPECT_EQ(main->Caption(), "Brondel - Varnet Edition -  for The Varnet Wars");
}

// Makes a second target file that differs from the sample in one flag, and checks that the ship
// commands follow the catalogue off and on again.
TEST_F(WorkspaceCommands, ShipCommandsFollowTheCatalogue)
{
    std::string noShips = ReadWholeFile(Data("varnet.inf"));
    std::size_t line4 = noShips.find("\t3|0|1|0|1|1|");
    ASSERT_NE(line4, std::string::npos);
    // The text is 13 characters long with its tab, and so is its replacement. Only the sixth
    // number changes, from 1 to 0.
    noShips.replace(line4, 13, "\t3|0|1|0|1|0|");
    WriteWholeFile(Data("noships.inf"), noShips);
    WriteWholeFile(Data("noships.txt"), WorkspaceText("Landlocked", Data("varnet.oob"), "", Data("noships.inf")));
    ExpectLoadOf(Data("noships.txt"));
    LoadWorkspace(main->Session(), port, main->Recent);
    EXPECT_FALSE(main->ShipCommandsEnabled());
    LoadSample();
    EXPECT_TRUE(main->ShipCommandsEnabled());
}

// The file can be read but its content breaks off the load, at a point where the old workspace is
// already gone. The program must end up with nothing open and still be usable.
TEST_F(WorkspaceCommands, TargetLoadErrorLeavesNoWorkspaceAndTheProgramGoesOn)
{
    LoadSample();
    WriteWholeFile(Data("broken.inf"), OverlongTarget());
    WriteWholeFile(Data("broken.txt"), WorkspaceText("Broken game", Data("varnet.oob"), "", Data("broken.inf")));
    ExpectLoadOf(Data("broken.txt"));
    // A stop message, not the "Bad or missing" error shown for a file that cannot be read.
    port.ExpectStop("Error during the process!", "Warning");
    LoadWorkspace(main->Session(), port, main->Recent);
    ExpectNoWorkspace();
    EXPECT_EQ(main->Caption(), Caption);
    EXPECT_FALSE(main->IsClosed()) << "the program does not end";
    EXPECT_TRUE(main->ShipCommandsEnabled()) << "without a workspace as at start: only a catalogue greys them";
    // The command's remaining steps still ran: the workspace is in the recent list.
    ASSERT_NE(main->Recent.EntryAt(0), nullptr);
    EXPECT_EQ(main->Recent.EntryAt(0)->Path, Data("broken.txt"));

    // Commands that need a workspace do nothing now; Exit writes recent.inf as usual.
    SaveWorkspace(main->Session(), port);
    port.ExpectQuestion("Do you want to quit?", "Exit", true, MessageAnswer::No);
    EXPECT_TRUE(main->ExitProgram());
    EXPECT_NE(ReadWholeFile(Data("recent.inf")).find("Broken game|" + Data("broken.txt") + "|\n"), std::string::npos);
}

// --- Lines a load could not read --------------------------------------------------------------------------------------

class SkippedLines : public WorkspaceCommands
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since the port, the program and the data folder are
        // used right after it.
        WorkspaceCommands::SetUp();
        // A line no key of the game matches, and an army's line cut to its key.
        lossy = SampleOob() + "?? no key matches this line\nA\n";
        WriteWholeFile(Data("lossy.oob"), lossy);
        WriteWholeFile(Data("lossy.txt"), WorkspaceText("Lossy", Data("lossy.oob"), "", Data("varnet.inf")));
        ExpectLoadOf(Data("lossy.txt"));
        port.ExpectError("2 lines of " + Data("lossy.oob") +
                             " could not be read and are not in the tree. Saving will leave them out.",
                         "Warning");
        LoadWorkspace(main->Session(), port, main->Recent);
        ASSERT_TRUE(port.Done());
        // The node count is that of the plain sample, so neither of the two lines made its way
        // into the tree.
        ASSERT_EQ(main->Session().Tree().NodeCount(), 41u);
        main->Session().MarkChanged();
    }

    // A second question after the usual one, asked because saving would remove lines from the file
    // for good.
    void ExpectLeaveOutQuestion(bool yes)
    {
        port.ExpectMessage({"2 lines of " + Data("lossy.oob") + " could not be read. Save without them?", "Save",
                            MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No},
                           yes ? MessageAnswer::Yes : MessageAnswer::No);
    }

    // The exact content of the file, kept to show that a refused save wrote nothing.
    std::string lossy;
};

// Refuses once and then agrees. The usual question comes first each time, and the one about the
// lost lines follows only after a Yes.
TEST_F(SkippedLines, TheFirstSaveAsksBeforeLeavingThemOut)
{
    ExpectSaveFilesQuestion(true);
    ExpectLeaveOutQuestion(false);
    SaveWorkspace(main->Session(), port);
    EXPECT_TRUE(port.Done());
    EXPECT_EQ(ReadWholeFile(Data("lossy.oob")), lossy) << "No writes nothing";
    EXPECT_EQ(main->OobStatus(), "*");

    ExpectSaveFilesQuestion(true);
    ExpectLeaveOutQuestion(true);
    SaveWorkspace(main->Session(), port);
    EXPECT_TRUE(port.Done());
    EXPECT_EQ(ReadWholeFile(Data("lossy.oob")), SampleOob());
    EXPECT_EQ(main->OobStatus(), " ");

    // Once left out, they are no longer in the file: later saves ask only the usual question.
    main->Session().MarkChanged();
    ExpectSaveFilesQuestion(true);
    SaveWorkspace(main->Session(), port);
    EXPECT_TRUE(port.Done());
}

// Yes to saving followed by No to leaving the lines out means that nothing was saved, so Exit must
// stop as it does after a failed save.
TEST_F(SkippedLines, ASaveOfferThatWouldLeaveThemOutCanHoldTheCommandBack)
{
    port.ExpectQuestion("Do you want to quit?", "Exit", true, MessageAnswer::No);
    ExpectSaveFilesAtExit(MessageAnswer::Yes);
    ExpectLeaveOutQuestion(false);
    EXPECT_FALSE(main->ExitProgram()) << "the changes are still there";
    EXPECT_TRUE(port.Done());
    EXPECT_EQ(main->OobStatus(), "*");
    EXPECT_EQ(ReadWholeFile(Data("lossy.oob")), lossy);

    // Answering No to the usual question goes on without writing, as ever.
    port.ExpectQuestion("Do you want to quit?", "Exit", true, MessageAnswer::No);
    ExpectSaveFilesAtExit(MessageAnswer::No);
    EXPECT_TRUE(main->ExitProgram());
    EXPECT_EQ(ReadWholeFile(Data("lossy.oob")), lossy);
}

TEST_F(SkippedLines, OpeningAnotherWorkspaceForgetsThem)
{
    // Clears the unsaved change, so that loading the sample does not begin with a save offer.
    main->Session().MarkSaved();
    LoadSample();
    main->Session().MarkChanged();
    ExpectSaveFilesQuestion(true);
    // The count of dropped lines belongs to the file it was read from. The sample has none, so
    // only the usual question is scripted.
    SaveWorkspace(main->Session(), port);
    EXPECT_TRUE(port.Done());
    EXPECT_EQ(ReadWholeFile(Data("lossy.oob")), lossy);
}

// --- New > Empty OOB and New > Existing OOB ------------------------------------------------------------------------

TEST_F(WorkspaceCommands, NewEmptyOobWritesTheStartingOrderOfBattle)
{
    WriteWholeFile(Data("east.oob"), "3\nA Old Army\n"); // overwritten
    port.ExpectQuestion("Do you want to make a new, empty Order of Battle?", "New", true);
    port.ExpectSaveFile(Data("east.txt"), WorkspaceRequest(true));
    ExpectNewProps(Data("east.oob"), false);
    NewEmptyOob(main->Session(), port, main->Recent);

    EXPECT_EQ(ReadWholeFile(Data("east.oob")), StartingOob);
    EXPECT_EQ(ReadWholeFile(Data("east.txt")),
              WorkspaceText("New Order of Battle", "east.oob", "", "varnet.inf"))
        << "files beside the workspace file are named by their bare names";
    // The file holds the bare name, while the open workspace works with the whole path.
    EXPECT_EQ(main->Session().Workspace()->OobFile, Data("east.oob")) << "and read back from beside it";
    EXPECT_EQ(main->Caption(), "Brondel - Varnet Edition - New Order of Battle for The Varnet Wars");
    EXPECT_EQ(main->OobStatus(), " ");
    EXPECT_EQ(main->BackupStatus(), "*");
    ASSERT_NE(main->Session().Tree().FirstRoot(), nullptr);
    EXPECT_EQ(main->Session().Tree().FirstRoot()->Label(), "Army");
    // One node for each line of the starting text that describes an item: army, leader, depot and
    // gunboat.
    EXPECT_EQ(main->Session().Tree().NodeCount(), 4u);
    EXPECT_EQ(main->Recent.EntryAt(0)->name, "New Order of Battle");
    EXPECT_EQ(main->Recent.EntryAt(0)->Path, Data("east.txt"));
    EXPECT_EQ(main->RecentMenuText(0), "east.txt");
}

TEST_F(WorkspaceCommands, NewExistingOobKeepsTheOrderOfBattleFile)
{
    port.ExpectQuestion("Do you want to edit an existing Order of Battle?", "New", true);
    port.ExpectSaveFile(Data("again.txt"), WorkspaceRequest(true));
    // The order of battle is picked through an open dialog and must be read as it is, without
    // being replaced by a starting one.
    ExpectNewProps(Data("varnet.oob"), true);
    NewExistingOob(main->Session(), port, main->Recent);
    EXPECT_EQ(ReadWholeFile(Data("varnet.oob")), SampleOob());
    EXPECT_EQ(main->Session().Tree().FirstRoot()->Label(), "First Army of Aldmark");
    EXPECT_EQ(main->Recent.EntryAt(0)->Path, Data("again.txt"));
    EXPECT_EQ(main->OobStatus(), " ");
}

// Goes through two commands on a changed workspace, the first stopped at the save dialog and the
// second at the properties. Only a completed command may replace what is open.
TEST_F(WorkspaceCommands, NewStopsAtEachRefusalAndKeepsTheOpenWorkspace)
{
    LoadSample();
    main->Session().MarkChanged();
    // Yes to the first question, No to saving, then the save dialog cancelled.
    port.ExpectQuestion("Do you want to make a new, empty Order of Battle?", "New", true);
    ExpectSaveFilesQuestion(false);
    port.ExpectSaveFile(std::nullopt);
    NewEmptyOob(main->Session(), port, main->Recent);
    EXPECT_TRUE(port.Done());
    EXPECT_EQ(main->OobStatus(), "*") << "answering No discards nothing yet";
    EXPECT_EQ(main->Caption(), SampleCaption);

    // The properties dialog cancelled.
    port.ExpectQuestion("Do you want to edit an existing Order of Battle?", "New", true);
    ExpectSaveFilesQuestion(false);
    port.ExpectSaveFile(Data("x.txt"));
    ExpectPropsCancel();
    NewExistingOob(main->Session(), port, main->Recent);
    EXPECT_TRUE(port.Done());
    EXPECT_EQ(main->OobStatus(), "*");
    EXPECT_EQ(main->Session().Workspace()->name, Data("varnet.txt"));
    EXPECT_FALSE(Exists(Data("x.txt")));
    // Position 0 holds the entry from loading the sample, so a second one would have come from a
    // cancelled command.
    EXPECT_EQ(main->Recent.EntryAt(1), nullptr);
}

TEST_F(WorkspaceCommands, EachNewCommandStopsWhenItsDialogsAreCancelled)
{
    LoadSample();
    const std::pair<void (*)(CSession&, CUserPort&, CRecentList&), const char*> commands[] = {
        {&NewEmptyOob, "Do you want to make a new, empty Order of Battle?"},
        {&NewExistingOob, "Do you want to edit an existing Order of Battle?"},
        {&NewAttachedOob, "Do you want to make a new Order of Battle basing on an attached one?"},
    };
    for (auto [command, question] : commands) {
        // The first pass cancels the save dialog itself, so no properties dialog follows. The
        // second chooses a name and cancels the properties. The workspace is unchanged, so no save
        // offer is scripted.
        for (bool cancelProps : {false, true}) {
            port.ExpectQuestion(question, "New", true);
            port.ExpectSaveFile(cancelProps ? std::optional<std::string>(Data("n.txt")) : std::nullopt,
                                WorkspaceRequest(true));
            if (cancelProps)
                ExpectPropsCancel();
            command(main->Session(), port, main->Recent);
            EXPECT_TRUE(port.Done()) << question;
            EXPECT_EQ(main->Caption(), SampleCaption) << question;
            EXPECT_EQ(main->Session().Workspace()->name, Data("varnet.txt")) << question;
            EXPECT_EQ(main->OobStatus(), " ");
            EXPECT_EQ(main->Recent.Entries.Count(), 1u);
            // The chosen name is not used for a file until the properties are accepted.
            EXPECT_FALSE(Exists(Data("n.txt")));
        }
    }
}

TEST_F(WorkspaceCommands, NewReplacesTheWholeStateAndClearsTheMarker)
{
    LoadSample();
    // The marker refers to an item of the open tree, so it must not outlive that tree. A cut mark
    // left behind would offer an item that no longer belongs to anything shown.
    main->Session().SetMarker(main->Session().Tree().FirstRoot(), MarkMode::Cut);
    // Sets the backup status to up to date, so that the "*" expected after the command must come
    // from the new workspace.
    main->Session().MarkBackedUp();
    port.ExpectQuestion("Do you want to make a new, empty Order of Battle?", "New", true);
    port.ExpectSaveFile(Data("east.txt"));
    ExpectNewProps(Data("east.oob"), false);
    NewEmptyOob(main->Session(), port, main->Recent);
    EXPECT_EQ(main->Session().Mark(), MarkMode::None);
    EXPECT_EQ(main->Session().MarkedItem(), nullptr);
    EXPECT_EQ(main->Session().MarkerCaption(), "Marked item");
    EXPECT_EQ(main->Session().MarkerName(), "empty");
    EXPECT_EQ(main->BackupStatus(), "*");
    EXPECT_EQ(main->Session().Tree().NodeCount(), 4u);
}

TEST_F(WorkspaceCommands, NewEmptyOobThatCannotWriteItsFileIsReported)
{
    // The folder does not exist, so the write fails although the path itself is well formed.
    const std::string oob = folder + "missing-folder/east.oob";
    port.ExpectQuestion("Do you want to make a new, empty Order of Battle?", "New", true);
    port.ExpectSaveFile(Data("east.txt"));
    ExpectNewProps(oob, false);
    // Queued after the dialog script, because the order of battle is written only once the
    // properties are accepted.
    port.ExpectError("Error while saving the file " + oob + "!");
    NewEmptyOob(main->Session(), port, main->Recent);
    EXPECT_TRUE(main->Session().IsOpen());
    EXPECT_EQ(main->OobStatus(), "*") << "the status does not claim a saved file";
    // The tree holds the starting order of battle all the same, and the next Save writes it.
    ASSERT_EQ(main->Session().Tree().NodeCount(), 4u);
    EXPECT_EQ(main->Session().Tree().Selected(), main->Session().Tree().FirstRoot());
    std::filesystem::create_directory(folder + "missing-folder");
    // The failed write left the workspace marked as changed, which is why Save asks here at all.
    port.ExpectQuestion("Do you want to save your files?", "Save", true);
    SaveWorkspace(main->Session(), port);
    EXPECT_EQ(main->OobStatus(), " ");
    EXPECT_EQ(ReadWholeFile(oob), StartingOob);
}

TEST_F(WorkspaceCommands, NewWhoseWorkspaceFileCannotBeWrittenIsReported)
{
    const std::string ws = folder + "missing-folder/east.txt";
    port.ExpectQuestion("Do you want to edit an existing Order of Battle?", "New", true);
    port.ExpectSaveFile(ws);
    port.ExpectDialog<CWorkspacePropsDlg>([&](CWorkspacePropsDlg& d) {
        port.ExpectOpenFile(Data("varnet.oob"));
        d.OnBrowseOob();
        port.ExpectOpenFile(Data("varnet.inf"));
        d.OnBrowseTarget();
        // The workspace file is written while Accept is being handled, so this error is scripted
        // inside the dialog. In the test before, the failed order of battle is reported after the
        // dialog.
        port.ExpectError("Error while saving the file " + ws + "!");
        d.OnAccept();
    });
    NewExistingOob(main->Session(), port, main->Recent);
    EXPECT_TRUE(main->Session().IsOpen());
    // The order of battle on disk is untouched, yet the status must show a change, since the
    // workspace file still has to be written.
    EXPECT_EQ(main->OobStatus(), "*");
}

TEST_F(WorkspaceCommands, AWorkspaceFileThatIsItsOwnOrderOfBattleIsRefused)
{
    // Each save would write the order of battle and then the workspace over it.
    LoadSample();
    const std::string same = Data("east.txt");
    port.ExpectQuestion("Do you want to make a new, empty Order of Battle?", "New", true);
    port.ExpectSaveFile(same);
    port.ExpectDialog<CWorkspacePropsDlg>([&](CWorkspacePropsDlg& d) {
        // The same path is chosen for both files. Accept has to refuse it before anything is
        // written.
        port.ExpectSaveFile(same);
        d.OnBrowseOob();
        port.ExpectOpenFile(Data("varnet.inf"));
        d.OnBrowseTarget();
        port.ExpectError("Error while saving the file " + same + "!");
        d.OnAccept();
        EXPECT_FALSE(d.IsClosed()) << "another file can still be chosen";
        d.OnCancel();
    });
    NewEmptyOob(main->Session(), port, main->Recent);
    EXPECT_TRUE(port.Done());
    EXPECT_FALSE(Exists(same));
    EXPECT_EQ(main->Caption(), SampleCaption);
}

// The bad content is found after the dialog has closed. Only the attached mode loads the target
// file while its dialog is still open.
TEST_F(WorkspaceCommands, NewWithTargetLoadErrorLeavesNoWorkspace)
{
    WriteWholeFile(Data("broken.inf"), OverlongTarget());
    port.ExpectQuestion("Do you want to make a new, empty Order of Battle?", "New", true);
    port.ExpectSaveFile(Data("east.txt"));
    port.ExpectDialog<CWorkspacePropsDlg>([&](CWorkspacePropsDlg& d) {
        port.ExpectSaveFile(Data("east.oob"));
        d.OnBrowseOob();
        port.ExpectOpenFile(Data("broken.inf"));
        d.OnBrowseTarget();
        d.OnAccept();
    });
    // Nothing was open before this command and nothing may be open afterwards, not even an empty
    // workspace.
    port.ExpectStop("Error during the process!", "Warning");
    NewEmptyOob(main->Session(), port, main->Recent);
    ExpectNoWorkspace();
    EXPECT_FALSE(Exists(Data("east.oob"))) << "the error comes before the starting order of battle is written";
    EXPECT_EQ(main->Caption(), Caption);
}

// --- New > Attached OOB ---------------------------------------------------------------------------------------------

TEST_F(WorkspaceCommands, NewAttachedOobCopiesTheLibraryFile)
{
    port.ExpectQuestion("Do you want to make a new Order of Battle basing on an attached one?", "New", true);
    port.ExpectSaveFile(Data("reserve.txt"), WorkspaceRequest(true));
    ExpectAttachedProps(Data("mine.oob"), Data("varnet.inf"));
    NewAttachedOob(main->Session(), port, main->Recent);

    EXPECT_EQ(ReadWholeFile(Data("mine.oob")), ReadWholeFile(Data("reserve.oob")));
    EXPECT_TRUE(main->Session().IsOpen());
    EXPECT_EQ(main->Session().Tree().FirstRoot()->Label(), "Thessary Reserve Army");
    // Later saves go to this name, so it must be the copy and not the library file.
    EXPECT_EQ(main->Session().Oob()->name, Data("mine.oob"));
    EXPECT_EQ(main->OobStatus(), " ");
    EXPECT_EQ(main->BackupStatus(), "*");
    EXPECT_EQ(main->Caption(), "Brondel - Varnet Edition - New Order of Battle for The Varnet Wars");
    EXPECT_EQ(main->Recent.EntryAt(0)->Path, Data("reserve.txt"));
    EXPECT_EQ(main->RecentMenuText(0), "reserve.txt");
    EXPECT_TRUE(main->ShipCommandsEnabled());
    EXPECT_EQ(main->Session().Oob()->catalogue, main->Session().Catalogue());
    EXPECT_TRUE(Exists(Data("reserve.txt")));
}

// The list of attached files needs the catalogue, so Accept loads it while the dialog is open.
// Cancelling the list returns to the properties instead of ending the command.
TEST_F(WorkspaceCommands, NewAttachedOobWithTheChooserCancelledKeepsTheDialogOpen)
{
    LoadSample();
    port.ExpectQuestion("Do you want to make a new Order of Battle basing on an attached one?", "New", true);
    port.ExpectSaveFile(Data("reserve.txt"));
    port.ExpectDialog<CWorkspacePropsDlg>([&](CWorkspacePropsDlg& d) {
        port.ExpectSaveFile(Data("mine.oob"));
        d.OnBrowseOob();
        port.ExpectOpenFile(Data("varnet.inf"));
        d.OnBrowseTarget();
        port.ExpectDialog<CAttachedListDlg>([](CAttachedListDlg& l) { l.OnCancel(); });
        d.OnAccept();
        EXPECT_FALSE(d.IsClosed());
        ASSERT_NE(d.MadeCatalogue, nullptr);
        // Leaves a trace in the first catalogue. If the second Accept used it again, this name
        // would still be there.
        d.MadeCatalogue->name = "changed by the first chooser";
        port.ExpectDialog<CAttachedListDlg>([](CAttachedListDlg& l) { l.OnCancel(); });
        d.OnAccept();
        ASSERT_NE(d.MadeCatalogue, nullptr);
        EXPECT_EQ(d.MadeCatalogue->name, "The Varnet Wars") << "a second Accept makes a fresh catalogue";
        d.OnCancel();
    });
    NewAttachedOob(main->Session(), port, main->Recent);
    EXPECT_EQ(main->Caption(), SampleCaption);
    EXPECT_EQ(main->Session().Workspace()->name, Data("varnet.txt"));
    // Neither file may be written before the whole choice is complete.
    EXPECT_FALSE(Exists(Data("reserve.txt")));
    EXPECT_FALSE(Exists(Data("mine.oob")));
}

// The library file is found to be missing only after the old workspace has been given up, so
// nothing stays open, unlike after a target file that cannot be read.
TEST_F(WorkspaceCommands, NewAttachedOobWithMissingSourceLeavesNoWorkspace)
{
    LoadSample();
    fs::remove(Data("reserve.oob"));
    port.ExpectQuestion("Do you want to make a new Order of Battle basing on an attached one?", "New", true);
    port.ExpectSaveFile(Data("reserve.txt"));
    ExpectAttachedProps(Data("mine.oob"), Data("varnet.inf"));
    port.ExpectError("Bad or missing " + Data("reserve.oob") + " file!");
    NewAttachedOob(main->Session(), port, main->Recent);
    ExpectNoWorkspace();
    EXPECT_EQ(main->Caption(), Caption) << "the caption names no workspace that is gone";
    // The one entry left at position 0 comes from loading the sample.
    EXPECT_EQ(main->Recent.EntryAt(1), nullptr) << "no recent entry for the failed workspace";
    EXPECT_FALSE(Exists(Data("mine.oob")));
}

TEST_F(WorkspaceCommands, AttachedNameWithAFolderPartCountsAsMissing)
{
    // The file is put one folder above the data folder, so "../secret.oob" names something that
    // exists. The refusal must therefore come from the form of the name and not from a failed
    // open.
    WriteWholeFile(folder + "secret.oob", ReadWholeFile(Data("reserve.oob")));
    // Both kinds of slash, a bare ".." and a subfolder are tried: only a plain file name in the
    // data folder counts.
    for (const char* stored : {"../secret.oob", "..\\secret.oob", "..", "sub/reserve.oob"}) {
        std::string target = ReadWholeFile(Data("varnet.inf"));
        std::size_t at = target.find("\treserve.oob|");
        ASSERT_NE(at, std::string::npos);
        // Replaces the 13 characters of the stored name with its tab and closing "|", keeping both
        // so that the line stays well formed.
        target.replace(at, 13, std::string("\t") + stored + "|");
        WriteWholeFile(Data("odd.inf"), target);
        port.ExpectQuestion("Do you want to make a new Order of Battle basing on an attached one?", "New", true);
        port.ExpectSaveFile(Data("odd.txt"));
        ExpectAttachedProps(Data("mine.oob"), Data("odd.inf"));
        port.ExpectError("Bad or missing " + Data(stored) + " file!");
        NewAttachedOob(main->Session(), port, main->Recent);
        EXPECT_TRUE(port.Done()) << stored;
        ExpectNoWorkspace();
        EXPECT_FALSE(Exists(Data("mine.oob"))) << stored;
    }
}

// Reading the library file succeeds and only writing the copy fails, so the tree is shown but
// counts as unsaved.
TEST_F(WorkspaceCommands, AttachedCopyThatCannotBeWrittenIsReportedAndTheTreeStillLoads)
{
    const std::string oob = folder + "missing-folder/mine.oob";
    port.ExpectQuestion("Do you want to make a new Order of Battle basing on an attached one?", "New", true);
    port.ExpectSaveFile(Data("reserve.txt"));
    ExpectAttachedProps(oob, Data("varnet.inf"));
    port.ExpectError("Error while saving the file " + oob + "!");
    NewAttachedOob(main->Session(), port, main->Recent);
    EXPECT_TRUE(main->Session().IsOpen());
    // The label comes from the library file, which shows that the tree does not depend on reading
    // the copy back.
    EXPECT_EQ(main->Session().Tree().FirstRoot()->Label(), "Thessary Reserve Army");
    EXPECT_EQ(main->OobStatus(), "*");
    EXPECT_EQ(main->Session().Oob()->name, oob) << "the next Save writes the workspace's own file";
}

// In this mode the target file is loaded during Accept, so its error appears while the dialog is
// still open and another file can be chosen.
TEST_F(WorkspaceCommands, AttachedModeWithTargetLoadErrorKeepsTheDialogOpen)
{
    WriteWholeFile(Data("broken.inf"), OverlongTarget());
    port.ExpectQuestion("Do you want to make a new Order of Battle basing on an attached one?", "New", true);
    port.ExpectSaveFile(Data("reserve.txt"));
    port.ExpectDialog<CWorkspacePropsDlg>([&](CWorkspacePropsDlg& d) {
        port.ExpectSaveFile(Data("mine.oob"));
        d.OnBrowseOob();
        port.ExpectOpenFile(Data("broken.inf"));
        d.OnBrowseTarget();
        port.ExpectStop("Error during the process!", "Warning");
        d.OnAccept();
        EXPECT_FALSE(d.IsClosed());
        // A load that broke off must not leave a half-filled catalogue for the command to take
        // over.
        EXPECT_EQ(d.MadeCatalogue, nullptr);
        d.OnCancel();
    });
    NewAttachedOob(main->Session(), port, main->Recent);
    ExpectNoWorkspace();
}

// --- Recent entries -------------------------------------------------------------------------------------------------

TEST_F(WorkspaceCommands, SecondRecentEntryMovesToFrontEvenWhenTheLoadIsRefused)
{
    WriteWholeFile(Data("recent.inf"), "West|/w/west.txt|\nEast|/e/east.txt|\n</R>\n");
    // The list is read when the program starts, so the file has to be written before this call.
    StartMain();
    port.ExpectQuestion("Do you want to load an existing workspace?", "Load", false);
    // The entry is moved to the front before the question is asked, so even an answer of No leaves
    // "East" first.
    OpenRecent(main->Session(), port, main->Recent, 1);
    EXPECT_EQ(main->RecentMenuText(0), "east.txt");
    EXPECT_EQ(main->RecentMenuText(1), "west.txt");
    EXPECT_EQ(main->Recent.EntryAt(0)->name, "East");
    EXPECT_FALSE(main->RecentMenuEnabled(2));
    EXPECT_EQ(main->RecentMenuText(2), "...");
}

TEST_F(WorkspaceCommands, RecentEntryLoadsWithoutAddingAnEntry)
{
    WriteWholeFile(Data("recent.inf"), "Old title|" + Data("varnet.txt") + "|\nWest|/w/west.txt|\n</R>\n");
    StartMain();
    port.ExpectQuestion("Do you want to load an existing workspace?", "Load", true);
    port.ExpectDialog<CWorkspacePropsDlg>([](CWorkspacePropsDlg& d) {
        EXPECT_TRUE(d.LockFiles);
        EXPECT_EQ(d.Title, "Sorrow Hills campaign");
        d.OnAccept();
    });
    OpenRecent(main->Session(), port, main->Recent, 0);
    EXPECT_TRUE(main->Session().IsOpen());
    EXPECT_EQ(main->Caption(), SampleCaption);
    // Opening from the list moves an entry and adds none, unlike File > Load.
    EXPECT_EQ(main->Recent.Entries.Count(), 2u);
    EXPECT_EQ(main->Recent.EntryAt(0)->name, "Old title") << "the entry keeps its title";
}

TEST_F(WorkspaceCommands, ARelativeRecentEntryCountsFromTheProgramFolder)
{
    // An installed program's list names the sample inside its own folder, wherever that folder was copied and
    // whatever folder the program is started from.
    WriteWholeFile(Data("recent.inf"), "Sorrow Hills campaign|DATA/varnet.txt|\n</R>\n");
    // Makes the current folder differ from the program folder. A path taken from the current one
    // would look for /DATA/varnet.txt and not find the sample.
    fs::current_path("/");
    StartMain();
    EXPECT_EQ(main->RecentMenuText(0), "varnet.txt");
    port.ExpectQuestion("Do you want to load an existing workspace?", "Load", true);
    ExpectPropsAccept();
    OpenRecent(main->Session(), port, main->Recent, 0);
    ASSERT_TRUE(main->Session().IsOpen());
    EXPECT_EQ(main->Session().Workspace()->name, Data("varnet.txt"));
    EXPECT_EQ(main->Caption(), SampleCaption);
    // More than the four nodes of a starting order of battle, so the sample itself was read.
    EXPECT_GT(main->Session().Tree().NodeCount(), 4u);
    EXPECT_EQ(main->Recent.EntryAt(0)->Path, "DATA/varnet.txt") << "the list still names it inside the folder";
}

TEST_F(WorkspaceCommands, ThirdRecentEntryOpensAfterMovingToFront)
{
    WriteWholeFile(Data("recent.inf"),
                   "A|/a/a.txt|\nB|/b/b.txt|\nSample|" + Data("varnet.txt") + "|\nD|/d/d.txt|\n</R>\n");
    StartMain();
    port.ExpectQuestion("Do you want to load an existing workspace?", "Load", true);
    ExpectPropsAccept();
    // Position 2 moves to the front and those before it shift down by one: A, B, Sample, D becomes
    // Sample, A, B, D. Position 3 stays as it was.
    OpenRecent(main->Session(), port, main->Recent, 2);
    EXPECT_TRUE(main->Session().IsOpen());
    EXPECT_EQ(main->RecentMenuText(0), "varnet.txt");
    EXPECT_EQ(main->RecentMenuText(1), "a.txt");
    EXPECT_EQ(main->RecentMenuText(2), "b.txt");
    EXPECT_EQ(main->Recent.EntryAt(3)->name, "D");
}

// Opened from the list, a missing file leaves the title empty, while File > Load shows the default
// title for one.
TEST_F(WorkspaceCommands, RecentEntryWhoseFileIsGoneCanOnlyBeCancelled)
{
    WriteWholeFile(Data("recent.inf"), "Gone|" + Data("gone.txt") + "|\n</R>\n");
    StartMain();
    port.ExpectQuestion("Do you want to load an existing workspace?", "Load", true);
    port.ExpectDialog<CWorkspacePropsDlg>([&](CWorkspacePropsDlg& d) {
        EXPECT_EQ(d.Title, "");
        port.ExpectError("You must select OOB file!");
        d.OnAccept();
        d.OnCancel();
    });
    OpenRecent(main->Session(), port, main->Recent, 0);
    ExpectNoWorkspace();
    EXPECT_EQ(main->Recent.EntryAt(0)->Path, Data("gone.txt"));
}

TEST_F(WorkspaceCommands, RecentMenuEntryWithoutAListEntryDoesNothing)
{
    WriteWholeFile(Data("recent.inf"), "A|/a/a.txt|\n</R>\n");
    StartMain();
    OpenRecent(main->Session(), port, main->Recent, 1);
    OpenRecent(main->Session(), port, main->Recent, 2);
    // Far past the end of the list, where the command must do nothing just as it does for the
    // first free position.
    OpenRecent(main->Session(), port, main->Recent, 7);
    EXPECT_TRUE(port.Shown.empty());
}

// --- Save and Save as -----------------------------------------------------------------------------------------------

TEST_F(WorkspaceCommands, SaveWithNothingChangedAsksNothing)
{
    LoadSample();
    // The time of the last write shows whether the file was touched even if the content would have
    // been the same.
    const auto wsTime = fs::last_write_time(Data("varnet.txt"));
    SaveWorkspace(main->Session(), port);
    // A click on the status runs the same save and must be just as silent here.
    main->OobStatusClicked();
    EXPECT_EQ(fs::last_write_time(Data("varnet.txt")), wsTime);
    EXPECT_EQ(main->OobStatus(), " ");
}

// Both files are spoiled first, so each can be seen to have been written anew.
TEST_F(WorkspaceCommands, SaveAnsweredYesWritesBothFiles)
{
    LoadSample();
    WriteSeen(Data("varnet.oob"), "3\n");
    WriteSeen(Data("varnet.txt"), "stale\n");
    main->Session().MarkChanged();
    ExpectSaveFilesQuestion(true);
    main->OobStatusClicked();
    EXPECT_EQ(ReadWholeFile(Data("varnet.oob")), SampleOob());
    // Names of files in the workspace's own folder are written without the path, though the
    // session holds them whole.
    EXPECT_EQ(ReadWholeFile(Data("varnet.txt")),
              WorkspaceText("Sorrow Hills campaign", "varnet.oob", "varnet_backup.oob", "varnet.inf"));
    EXPECT_EQ(main->OobStatus(), " ");
    EXPECT_EQ(main->BackupStatus(), "*") << "Save does not touch the backup status";
}

TEST_F(WorkspaceCommands, SaveAnsweredNoWritesNothing)
{
    LoadSample();
    WriteWholeFile(Data("varnet.oob"), "3\n");
    main->Session().MarkChanged();
    ExpectSaveFilesQuestion(false);
    SaveWorkspace(main->Session(), port);
    EXPECT_EQ(ReadWholeFile(Data("varnet.oob")), "3\n");
    // Answering No keeps the changes and their mark, so the next command can offer them again.
    EXPECT_EQ(main->OobStatus(), "*");
}

// Two errors are expected in this order: a failed order of battle does not keep the save from
// trying the workspace file too.
TEST_F(WorkspaceCommands, SaveThatCannotWriteIsReportedAndStaysChanged)
{
    LoadFromVanishingFolder();
    ExpectSaveFilesQuestion(true);
    port.ExpectError("Error while saving the file " + Data("work/varnet.oob") + "!");
    port.ExpectError("Error while saving the file " + Data("work/ws.txt") + "!");
    SaveWorkspace(main->Session(), port);
    EXPECT_EQ(main->OobStatus(), "*");
}

TEST_F(WorkspaceCommands, SaveAsWritesOnlyTheWorkspaceUnderTheNewName)
{
    LoadSample();
    main->Session().MarkChanged();
    WriteSeen(Data("varnet.oob"), "3\n");
    port.ExpectQuestion("Do you want to save your workspace under a new name?", "Save As", true);
    port.ExpectSaveFile(Data("copy.txt"), WorkspaceRequest(true));
    SaveWorkspaceAs(main->Session(), port);
    // Both files lie in the same folder, so their bare names agree and the texts are equal.
    EXPECT_EQ(ReadWholeFile(Data("copy.txt")), ReadWholeFile(Data("varnet.txt")));
    EXPECT_EQ(ReadWholeFile(Data("varnet.oob")), "3\n") << "the order of battle is not saved";
    EXPECT_EQ(main->OobStatus(), "*");
    EXPECT_EQ(main->Caption(), SampleCaption);
    EXPECT_EQ(main->Recent.Entries.Count(), 1u);
    EXPECT_EQ(main->RecentMenuText(0), "varnet.txt");
    // From now on the session belongs to the new file, although the caption and the recent list do
    // not change.
    EXPECT_EQ(main->Session().Workspace()->name, Data("copy.txt"));

    // Later saves of the workspace go to the new path.
    WriteSeen(Data("copy.txt"), "stale\n");
    ExpectSaveFilesQuestion(true);
    SaveWorkspace(main->Session(), port);
    // The stale text written above is gone, so the save did go to the new file.
    EXPECT_EQ(ReadWholeFile(Data("copy.txt")), ReadWholeFile(Data("varnet.txt")));
}

// Answers No first and then cancels the file dialog. The workspace must keep its name both times.
TEST_F(WorkspaceCommands, SaveAsStopsAtEachRefusal)
{
    LoadSample();
    port.ExpectQuestion("Do you want to save your workspace under a new name?", "Save As", false);
    SaveWorkspaceAs(main->Session(), port);
    port.ExpectQuestion("Do you want to save your workspace under a new name?", "Save As", true);
    port.ExpectSaveFile(std::nullopt);
    SaveWorkspaceAs(main->Session(), port);
    EXPECT_EQ(main->Session().Workspace()->name, Data("varnet.txt"));
}

TEST_F(WorkspaceCommands, SaveAsThatCannotWriteIsReported)
{
    LoadSample();
    // The command is run with nothing to save in the tree, so the error can only concern the
    // workspace file.
    const std::string path = folder + "missing-folder/copy.txt";
    port.ExpectQuestion("Do you want to save your workspace under a new name?", "Save As", true);
    port.ExpectSaveFile(path);
    port.ExpectError("Error while saving the file " + path + "!");
    SaveWorkspaceAs(main->Session(), port);
}

#ifndef _WIN32 // no FIFOs
TEST_F(WorkspaceCommands, SaveAsOntoAFifoIsReportedAndReplacesNothing)
{
    LoadSample();
    const std::string path = folder + "fifo.txt";
    // Opening a FIFO for writing waits until somebody reads from it, so a save that did not check
    // the kind of file would hang here.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    port.ExpectQuestion("Do you want to save your workspace under a new name?", "Save As", true);
    port.ExpectSaveFile(path);
    port.ExpectError("Error while saving the file " + path + "!");
    SaveWorkspaceAs(main->Session(), port);
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // A save that puts a new file in place of the old one would have turned the FIFO into a
    // regular file.
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}
#endif

TEST_F(WorkspaceCommands, SaveAsNeverWritesOverAFileTheWorkspaceNames)
{
    LoadSample();
    // The backup holds the tree too, so both texts claim their files are up to date.
    SaveBackup(main->Session(), port);
    ASSERT_EQ(main->BackupStatus(), " ");
    // The order of battle, the backup and the target file are named by the workspace, while the
    // template and recent lists belong to the editor. Writing a workspace over any of them would
    // destroy it.
    const std::string named[] = {Data("varnet.oob"), Data("varnet_backup.oob"), Data("varnet.inf"),
                                 Data("templates.oob"), Data("recent.inf")};
    for (const std::string& path : named) {
        const std::string before = ReadWholeFile(path);
        port.ExpectQuestion("Do you want to save your workspace under a new name?", "Save As", true);
        port.ExpectSaveFile(path);
        port.ExpectError("Error while saving the file " + path + "!");
        SaveWorkspaceAs(main->Session(), port);
        EXPECT_TRUE(port.Done()) << path;
        EXPECT_EQ(ReadWholeFile(path), before) << path;
        EXPECT_EQ(main->Session().Workspace()->name, Data("varnet.txt"))
            << "later saves still go to the workspace's file";
    }
    EXPECT_EQ(main->OobStatus(), " ");
    EXPECT_EQ(main->BackupStatus(), " ");
    // The same file by another spelling of its path.
    port.ExpectQuestion("Do you want to save your workspace under a new name?", "Save As", true);
    // The "./" makes the text differ while the file is the same, so comparing the paths as strings
    // would not be enough.
    port.ExpectSaveFile(data + "./varnet.oob");
    port.ExpectError("Error while saving the file " + data + "./varnet.oob!");
    SaveWorkspaceAs(main->Session(), port);
    EXPECT_EQ(ReadWholeFile(Data("varnet.oob")), SampleOob());
}

TEST_F(WorkspaceCommands, LongChosenPathsAreKeptWhole)
{
    std::string deep = data;
    // Each pass adds 26 characters until there are at least 200. With the file name the path stays
    // below the 254 characters that a workspace line can hold.
    while (deep.size() < 200)
        deep += "a-rather-long-folder-name/";
    fs::create_directories(deep);
    const std::string path = deep + "campaign.txt";
    ASSERT_GT(path.size(), 150u);
    LoadSample();
    port.ExpectQuestion("Do you want to save your workspace under a new name?", "Save As", true);
    port.ExpectSaveFile(path);
    SaveWorkspaceAs(main->Session(), port);
    EXPECT_EQ(main->Session().Workspace()->name, path);
    EXPECT_TRUE(Exists(path));
}

// Files beside the workspace file are named by their bare names; from another folder they need their whole paths,
// which a workspace line may not hold.
TEST_F(WorkspaceCommands, SaveAsRefusesAPathTheWorkspaceFileCouldNotReadBack)
{
    std::string deep = data;
    // At least 250 characters, and "varnet.oob" adds ten more, so its whole path has 260 or more
    // and passes the limit of 254.
    while (deep.size() < 250)
        deep += "a-rather-long-folder-name/";
    fs::create_directories(deep);
    fs::copy_file(Data("varnet.oob"), deep + "varnet.oob");
    fs::copy_file(Data("varnet.inf"), deep + "varnet.inf");
    // Bare names are short whatever the folder, so the workspace loads from here without trouble.
    // The limit matters only when it is saved somewhere else.
    WriteWholeFile(deep + "ws.txt", WorkspaceText("Deep", "varnet.oob", "", "varnet.inf"));
    ExpectLoadOf(deep + "ws.txt");
    LoadWorkspace(main->Session(), port, main->Recent);
    ASSERT_TRUE(main->Session().IsOpen());
    port.ExpectQuestion("Do you want to save your workspace under a new name?", "Save As", true);
    port.ExpectSaveFile(Data("copy.txt"));
    // The path is checked before anything is written, so the new file must not exist afterwards.
    port.ExpectError("The path " + deep + "varnet.oob is longer than the 254 characters a workspace file can hold.");
    SaveWorkspaceAs(main->Session(), port);
    EXPECT_TRUE(port.Done());
    EXPECT_FALSE(Exists(Data("copy.txt")));
    EXPECT_EQ(main->Session().Workspace()->name, deep + "ws.txt") << "later saves still go to the workspace's file";
}

TEST_F(WorkspaceCommands, SaveWritesTheTreeButNoWorkspaceFileThatCouldNotReadItsPathsBack)
{
    LoadSample();
    const std::string before = ReadWholeFile(Data("varnet.txt"));
    WriteSeen(Data("varnet.oob"), "3\n");
    // "|" ends each field of a workspace line, so this name would be read back as "a" after its
    // folder, with the rest cut off.
    main->Session().Workspace()->BackupFile = Data("a|b.oob");
    main->Session().MarkChanged();
    ExpectSaveFilesQuestion(true);
    port.ExpectError("The path " + Data("a|b.oob") + " holds \"|\", which a workspace file cannot hold.");
    SaveWorkspace(main->Session(), port);
    EXPECT_TRUE(port.Done());
    // The tree is written although the workspace file is refused, so the user's edits reach the
    // disk. The status stays "*" because the save as a whole did not succeed.
    EXPECT_EQ(ReadWholeFile(Data("varnet.oob")), SampleOob());
    EXPECT_EQ(ReadWholeFile(Data("varnet.txt")), before);
    EXPECT_EQ(main->OobStatus(), "*");
}

TEST_F(WorkspaceCommands, ASaveOfferThatFailsStopsTheCommandAndKeepsTheTree)
{
    LoadFromVanishingFolder();
    const std::size_t items = main->Session().Tree().NodeCount();
    // The commands are wrapped in functions without arguments because OpenRecent needs a position
    // as well and does not fit the function pointers used elsewhere.
    const std::pair<std::function<void()>, std::pair<const char*, const char*>> commands[] = {
        {[&] { NewEmptyOob(main->Session(), port, main->Recent); },
         {"Do you want to make a new, empty Order of Battle?", "New"}},
        {[&] { NewExistingOob(main->Session(), port, main->Recent); },
         {"Do you want to edit an existing Order of Battle?", "New"}},
        {[&] { NewAttachedOob(main->Session(), port, main->Recent); },
         {"Do you want to make a new Order of Battle basing on an attached one?", "New"}},
        {[&] { LoadWorkspace(main->Session(), port, main->Recent); },
         {"Do you want to load an existing workspace?", "Load"}},
        {[&] { OpenRecent(main->Session(), port, main->Recent, 0); },
         {"Do you want to load an existing workspace?", "Load"}},
    };
    for (const auto& [command, question] : commands) {
        port.ExpectQuestion(question.first, question.second, true);
        // Yes leads to a save that fails. Going on would replace a tree whose changes exist only
        // in memory, so each command must stop here.
        ExpectSaveFilesQuestion(true);
        port.ExpectError("Error while saving the file " + Data("work/varnet.oob") + "!");
        port.ExpectError("Error while saving the file " + Data("work/ws.txt") + "!");
        command(); // no file dialog follows
        EXPECT_TRUE(port.Done()) << question.first;
        EXPECT_EQ(main->Session().Workspace()->name, Data("work/ws.txt"));
        // The changes are still there after every command, which is also what lets the next one
        // make the same offer again.
        EXPECT_EQ(main->Session().Tree().NodeCount(), items);
        EXPECT_EQ(main->OobStatus(), "*");
    }
}

// --- Properties -----------------------------------------------------------------------------------------------------

TEST_F(WorkspaceCommands, PropertiesAcceptRewritesTheFileAndRefreshesTheCaption)
{
    LoadSample();
    WriteSeen(Data("varnet.txt"), "stale\n");
    port.ExpectDialog<CWorkspacePropsDlg>([](CWorkspacePropsDlg& d) {
        EXPECT_TRUE(d.LockFiles);
        EXPECT_FALSE(d.ExistingOob);
        EXPECT_FALSE(d.Attached);
        d.Title = "Autumn campaign";
        d.OnAccept();
    });
    WorkspaceProperties(main->Session(), port);
    EXPECT_EQ(main->Caption(), "Brondel - Varnet Edition - Autumn campaign for The Varnet Wars");
    EXPECT_EQ(ReadWholeFile(Data("varnet.txt")),
              WorkspaceText("Autumn campaign", "varnet.oob", "varnet_backup.oob", "varnet.inf"));
    EXPECT_EQ(main->Recent.EntryAt(0)->name, "Sorrow Hills campaign") << "the recent list keeps the old title";
    // Only the workspace file has changed and it has just been written, so nothing is left to
    // save.
    EXPECT_EQ(main->OobStatus(), " ");
}

TEST_F(WorkspaceCommands, PropertiesCancelWritesNothing)
{
    LoadSample();
    WriteSeen(Data("varnet.txt"), "stale\n");
    port.ExpectDialog<CWorkspacePropsDlg>([](CWorkspacePropsDlg& d) {
        // The dialog works on its own copy of the title, so what is typed must not reach the
        // workspace before Accept.
        d.Title = "Typed and dropped";
        d.OnCancel();
    });
    WorkspaceProperties(main->Session(), port);
    EXPECT_EQ(main->Caption(), SampleCaption);
    EXPECT_EQ(ReadWholeFile(Data("varnet.txt")), "stale\n");
    EXPECT_EQ(main->Session().Workspace()->Title, "Sorrow Hills campaign");
}

// --- Exit with unsaved changes --------------------------------------------------------------------------------------

TEST_F(WorkspaceCommands, ExitWithUnsavedChangesOffersToSave)
{
    for (bool save : {true, false}) {
        LoadSample();
        WriteSeen(Data("varnet.oob"), "3\n");
        main->Session().MarkChanged();
        port.ExpectQuestion("Do you want to quit?", "Exit", true, MessageAnswer::No);
        ExpectSaveFilesAtExit(save ? MessageAnswer::Yes : MessageAnswer::No);
        EXPECT_TRUE(main->ExitProgram());
        EXPECT_EQ(ReadWholeFile(Data("varnet.oob")) == SampleOob(), save);
        EXPECT_TRUE(Exists(Data("recent.inf")));
        // Removed so that the next pass can see its own Exit write the file again.
        fs::remove(Data("recent.inf"));
        StageSamples();
        // The program has ended in this pass, so the next one needs a new main window.
        StartMain();
    }
}

TEST_F(WorkspaceCommands, CancelInTheSaveOfferAtExitGoesBackToTheEditor)
{
    LoadSample();
    main->Session().MarkChanged();
    port.ExpectQuestion("Do you want to quit?", "Exit", true, MessageAnswer::No);
    ExpectSaveFilesAtExit(MessageAnswer::Cancel);
    EXPECT_FALSE(main->ExitProgram());
    EXPECT_TRUE(port.Done());
    EXPECT_FALSE(main->IsClosed());
    EXPECT_EQ(main->OobStatus(), "*");
    // The recent list is written only when the program really ends, so a cancelled Exit must leave
    // no file.
    EXPECT_FALSE(Exists(Data("recent.inf")));
    ExpectSaveFilesAtExit(MessageAnswer::Cancel);
    EXPECT_FALSE(main->SessionEnding(true)) << "the desktop session is held back";
}

// The scripted question is the only one: an unchanged workspace has nothing to offer for saving.
TEST_F(WorkspaceCommands, ExitWithSavedStateAsksOnlyTheQuitQuestion)
{
    LoadSample();
    port.ExpectQuestion("Do you want to quit?", "Exit", true, MessageAnswer::No);
    EXPECT_TRUE(main->ExitProgram());
}

// A failed save counts like Cancel. Ending the program here would lose changes that exist only in
// memory.
TEST_F(WorkspaceCommands, ExitWhoseSaveFailsKeepsTheProgramRunning)
{
    LoadFromVanishingFolder();
    port.ExpectQuestion("Do you want to quit?", "Exit", true, MessageAnswer::No);
    ExpectSaveFilesAtExit(MessageAnswer::Yes);
    port.ExpectError("Error while saving the file " + Data("work/varnet.oob") + "!");
    port.ExpectError("Error while saving the file " + Data("work/ws.txt") + "!");
    EXPECT_FALSE(main->ExitProgram());
    EXPECT_FALSE(main->IsClosed());
    EXPECT_TRUE(main->Session().IsOpen());
    EXPECT_FALSE(Exists(Data("recent.inf")));
}

TEST_F(WorkspaceCommands, TheEndOfTheDesktopSessionOffersToSaveWhenItMayAsk)
{
    // A logout asks nothing about quitting; the changes are offered for saving when the session lets the program
    // ask, and a failed save holds the session back.
    LoadSample();
    WriteSeen(Data("varnet.oob"), "3\n");
    main->Session().MarkChanged();
    // Without leave to ask, the program must let the session end and may not save on its own. It
    // still writes the recent list.
    EXPECT_TRUE(main->SessionEnding(false));
    EXPECT_TRUE(port.Done()) << "nothing asked when the session allows no questions";
    EXPECT_EQ(main->OobStatus(), "*");
    EXPECT_TRUE(Exists(Data("recent.inf")));

    ExpectSaveFilesAtExit(MessageAnswer::Yes);
    EXPECT_TRUE(main->SessionEnding(true));
    EXPECT_EQ(ReadWholeFile(Data("varnet.oob")), SampleOob());
    EXPECT_EQ(main->OobStatus(), " ");

    // The save above left nothing unsaved, so this load starts without a save offer. Its folder is
    // then gone and the next save has to fail.
    LoadFromVanishingFolder();
    ExpectSaveFilesAtExit(MessageAnswer::Yes);
    port.ExpectError("Error while saving the file " + Data("work/varnet.oob") + "!");
    port.ExpectError("Error while saving the file " + Data("work/ws.txt") + "!");
    EXPECT_FALSE(main->SessionEnding(true));
    EXPECT_TRUE(port.Done());
    EXPECT_EQ(main->OobStatus(), "*");
}

} // namespace
