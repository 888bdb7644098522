// The workspace properties dialog in each of its modes.
#include "AppFixture.h"
#include "tools/AttachedListDlg.h"

#include "../core/FailingReads.h"

#include <cstdint>
#include <filesystem>
#include <functional>

namespace {

// A filter is a row of label and pattern pairs with a bar after each part. The OOB filter serves
// both the order of battle and its backup.
const char* const OobFilter = "Order Of Battle Files (*.oob)|*.oob|Text Files (*.txt)|*.txt|";
const char* const TargetFilter = "Target Platform Files (*.inf)|*.inf|Text Files (*.txt)|*.txt|";

// Each test goes through the same steps: set up w, call Open to build the dialog, set mode fields
// such as Attached or LockFiles, then call Start. Opening is split in two because the modes must
// be in place before the dialog opens, while the values copied from w arrive with Start and
// overwrite what a test put into those fields earlier.
class WorkspaceProps : public CAppTest
{
protected:
    void SetUp() override
    {
        CAppTest::SetUp();
        StageSamples();
        w.Title = "New Order of Battle";
        // This only names the file. Nothing has been written there yet, so a later check that
        // w.txt exists tells whether accepting got as far as saving.
        w.name = Data("w.txt");
    }

    // Opens the dialog as RunModal does, with a recording view.
    CWorkspacePropsDlg& Open()
    {
        // Replaces the dialog of an earlier call, so a reference returned before is dangling
        // afterwards. Tests that loop over cases take a new reference in each round.
        dlg = std::make_unique<CWorkspacePropsDlg>(port, w, folder);
        return *dlg;
    }
    void Start()
    {
        // Needs a dialog made by Open, as dlg is null until then. The view is attached first so
        // that the refresh made by opening is counted as well.
        dlg->AttachView(&dlgView);
        dlg->Open();
    }

    // The dialog writes its accepted values into this object, so it must outlive dlg. Declared
    // before it, it is destroyed after it.
    CWorkspace w;
    std::unique_ptr<CWorkspacePropsDlg> dlg;
    // One view serves all dialogs of a test and its counters are not reset by Open, so a test with
    // several dialogs has to compare against a count taken earlier.
    CCountingView dlgView;
};

TEST_F(WorkspaceProps, OpeningShowsTheWorkspace)
{
    w.Title = "T";
    w.OobFile = "o.oob";
    w.BackupFile = "b.oob";
    w.TargetFile = "t.inf";
    w.BitmapFlags[3] = 1;
    w.BitmapFiles[3] = "/bmp/cav.bmp";
    auto& d = Open();
    // Set between construction and opening to show that Start copies the workspace's title over
    // whatever the field held.
    d.Title = "stale";
    Start();
    EXPECT_EQ(d.Title, "T");
    EXPECT_EQ(d.OobFile, "o.oob");
    EXPECT_EQ(d.BackupFile, "b.oob");
    EXPECT_EQ(d.TargetFile, "t.inf");
    EXPECT_EQ(d.BitmapFlags[3], 1);
    EXPECT_EQ(d.BitmapFiles[3], "/bmp/cav.bmp");
    // A slot without a bitmap carries the word "empty", not an empty string, and -1 below stands
    // for no entry chosen.
    EXPECT_EQ(d.BitmapFiles[0], "empty");
    EXPECT_EQ(d.ChosenPosition, -1);
    EXPECT_TRUE(d.OobBrowseEnabled());
    EXPECT_TRUE(d.TargetBrowseEnabled());
    EXPECT_EQ(dlgView.shows, 1);
    EXPECT_STREQ(d.DialogName(), "WorkspaceProps");
    EXPECT_STREQ(CWorkspacePropsDlg::Caption, "Workspace Properties");
}

// The two checks run in a fixed order: the target file is asked for only once an order of battle
// is set. Both come before anything is copied to the workspace, so a refused dialog leaves w as it
// was even though the dialog already holds a chosen path.
TEST_F(WorkspaceProps, AcceptRefusesEmptyOobThenEmptyTargetFile)
{
    auto& d = Open();
    Start();
    port.ExpectError("You must select OOB file!");
    d.OnAccept();
    EXPECT_FALSE(d.IsClosed());
    port.ExpectSaveFile(Data("east.oob"));
    d.OnBrowseOob();
    port.ExpectError("You must select target file!");
    d.OnAccept();
    EXPECT_FALSE(d.IsClosed());
    EXPECT_EQ(w.OobFile, "") << "nothing is written";
    EXPECT_FALSE(Exists(Data("w.txt")));
}

TEST_F(WorkspaceProps, FileButtonsAskWithTheirFiltersAndCancelGivesEmpty)
{
    // The button handler and the field it fills are member pointers, so a single loop can drive
    // the three buttons. The open member tells which kind of file dialog the port should expect,
    // open or save.
    struct Case
    {
        const char* what;
        bool existingOob;
        void (CWorkspacePropsDlg::*event)();
        bool open;
        CFileDialogRequest request;
        std::string CWorkspacePropsDlg::*field;
    };
    // ExistingOob changes the OOB button alone: with it the button opens a file, without it the
    // button names one to save. The backup button asks for a save name either way, and the target
    // button opens a file. The last value of each request is true for the save dialogs and false
    // for the open ones.
    const Case cases[] = {
        {"OOB, new", false, &CWorkspacePropsDlg::OnBrowseOob, false, {OobFilter, "oob", data, true},
         &CWorkspacePropsDlg::OobFile},
        {"OOB, existing", true, &CWorkspacePropsDlg::OnBrowseOob, true, {OobFilter, "oob", data, false},
         &CWorkspacePropsDlg::OobFile},
        {"backup", false, &CWorkspacePropsDlg::OnBrowseBackup, false, {OobFilter, "oob", data, true},
         &CWorkspacePropsDlg::BackupFile},
        {"backup, existing OOB", true, &CWorkspacePropsDlg::OnBrowseBackup, false, {OobFilter, "oob", data, true},
         &CWorkspacePropsDlg::BackupFile},
        {"target", false, &CWorkspacePropsDlg::OnBrowseTarget, true, {TargetFilter, "inf", data, false},
         &CWorkspacePropsDlg::TargetFile},
    };
    for (const Case& c : cases) {
        auto& d = Open();
        d.ExistingOob = c.existingOob;
        Start();
        // The view has counted the refreshes of earlier rounds too, so the count is taken after
        // opening and compared as a difference.
        const int shown = dlgView.shows;
        if (c.open)
            port.ExpectOpenFile("/chosen/file", c.request);
        else
            port.ExpectSaveFile("/chosen/file", c.request);
        (d.*c.event)();
        EXPECT_EQ(d.*c.field, "/chosen/file") << c.what;
        // An answer of nullopt is a cancelled file dialog. The field then goes from "/chosen/file"
        // to "empty" instead of keeping the earlier choice.
        if (c.open)
            port.ExpectOpenFile(std::nullopt, c.request);
        else
            port.ExpectSaveFile(std::nullopt, c.request);
        (d.*c.event)();
        EXPECT_EQ(d.*c.field, "empty") << c.what;
        // One refresh for each of the two clicks, so the cancelled one redraws the dialog too.
        EXPECT_EQ(dlgView.shows, shown + 2) << c.what;
        EXPECT_TRUE(port.Done()) << c.what;
    }
}

// The accept checks look for an empty string. A cancelled browse leaves the five-letter word
// "empty", which passes them and ends up in the workspace as if it were a path, whereas the
// untouched "" of a new workspace is refused.
TEST_F(WorkspaceProps, PlaceholderEmptyIsAcceptedAsAFileName)
{
    auto& d = Open();
    Start();
    port.ExpectSaveFile(std::nullopt);
    d.OnBrowseOob();
    port.ExpectOpenFile(std::nullopt);
    d.OnBrowseTarget();
    d.OnAccept();
    EXPECT_TRUE(d.IsClosed());
    EXPECT_EQ(d.Result(), DialogOk);
    EXPECT_EQ(w.OobFile, "empty");
    EXPECT_EQ(w.TargetFile, "empty");
}

TEST_F(WorkspaceProps, LockedFilesOfferNoOobOrTargetDialog)
{
    w.OobFile = "o.oob";
    w.TargetFile = "t.inf";
    auto& d = Open();
    d.LockFiles = true;
    Start();
    EXPECT_FALSE(d.OobBrowseEnabled());
    EXPECT_FALSE(d.TargetBrowseEnabled());
    // The handlers check the lock themselves and do not rely on disabled buttons: called directly,
    // they show nothing and leave the paths alone.
    d.OnBrowseOob();
    d.OnBrowseTarget();
    EXPECT_TRUE(port.Shown.empty());
    port.ExpectSaveFile("/b.oob");
    d.OnBrowseBackup();
    EXPECT_EQ(d.BackupFile, "/b.oob") << "the backup file can still be chosen";
    EXPECT_EQ(d.OobFile, "o.oob");
}

// With the files locked the browse buttons cannot supply the path that accepting asks for, so the
// refusal would repeat. Closing the window is the way out and counts as a cancel.
TEST_F(WorkspaceProps, LockedWorkspaceWithoutFilesCanOnlyBeCancelled)
{
    auto& d = Open();
    d.LockFiles = true;
    Start();
    port.ExpectError("You must select OOB file!");
    d.OnAccept();
    d.OnClose();
    EXPECT_TRUE(d.IsClosed());
    EXPECT_EQ(d.Result(), DialogCancel);
}

TEST_F(WorkspaceProps, BitmapBoxesChooseTheirFiles)
{
    const char* filters[6] = {
        "Unit Picture Files (units.bmp)|units.bmp|Bitmap Files (*.bmp)|*.bmp|",
        "Leader Face Files (leaders.bmp)|leaders.bmp|Bitmap Files (*.bmp)|*.bmp|",
        "Infantry Icon Files (3dunits100c.bmp)|3dunits100c.bmp|Bitmap Files (*.bmp)|*.bmp|",
        "Cavalry Icon Files (3dunits100b.bmp)|3dunits100b.bmp|Bitmap Files (*.bmp)|*.bmp|",
        "Artillery Icon Files (3dunits100a.bmp)|3dunits100a.bmp|Bitmap Files (*.bmp)|*.bmp|",
        "Ship Icon Files (3Dunits100f.bmp)|3Dunits100f.bmp|Bitmap Files (*.bmp)|*.bmp|",
    };
    const char* labels[6] = {"Unit pictures", "Leader faces", "Infantry icons", "Cavalry icons", "Artillery icons",
                             "Ship icons"};
    // Labels and filters are static and indexed by slot, in the same order as the bitmap lines of
    // the workspace file. The old paths go into w before Start, because the dialog copies them
    // when it opens.
    for (int s = 0; s < 6; ++s) {
        EXPECT_STREQ(CWorkspacePropsDlg::SlotLabel(s), labels[s]);
        EXPECT_STREQ(CWorkspacePropsDlg::SlotFilter(s), filters[s]);
        w.BitmapFiles[s] = "/games/old" + std::to_string(s) + ".bmp";
    }
    auto& d = Open();
    Start();
    for (int s = 0; s < 6; ++s) {
        // The dialog starts at the slot's current path.
        port.ExpectOpenFile("/pics/" + std::to_string(s) + ".bmp",
                            CFileDialogRequest{filters[s], "bmp", "/games/old" + std::to_string(s) + ".bmp", false});
        // Checking a box opens the file dialog at once. The flag and the path change together when
        // a file is chosen.
        d.OnBitmapClicked(s, true);
        EXPECT_EQ(d.BitmapFlags[s], 1);
        EXPECT_EQ(d.BitmapFiles[s], "/pics/" + std::to_string(s) + ".bmp");
    }
    // Unchecking asks nothing, so no file dialog is queued. Slot 2 goes from "/pics/2.bmp" to
    // "empty".
    d.OnBitmapClicked(2, false);
    EXPECT_EQ(d.BitmapFlags[2], 0);
    EXPECT_EQ(d.BitmapFiles[2], "empty") << "unchecking a box with a path empties it";
    port.ExpectOpenFile(std::nullopt, CFileDialogRequest{filters[2], "bmp", data, false});
    d.OnBitmapClicked(2, true);
    EXPECT_EQ(d.BitmapFiles[2], "empty") << "a slot without a file starts in DATA/";
    // Slot 5 still has its flag and "/pics/5.bmp" from the loop. Checking it again and cancelling
    // drops both, so the old path is not restored.
    port.ExpectOpenFile(std::nullopt);
    d.OnBitmapClicked(5, true);
    EXPECT_EQ(d.BitmapFlags[5], 0) << "a cancelled dialog unchecks the box";
    EXPECT_EQ(d.BitmapFiles[5], "empty");
    // Slots run from 0 to 5. Numbers on either side are ignored without a file dialog, and their
    // label is a null pointer.
    d.OnBitmapClicked(6, true);
    d.OnBitmapClicked(-1, true);
    EXPECT_EQ(CWorkspacePropsDlg::SlotLabel(6), nullptr);
}

TEST_F(WorkspaceProps, ResetBringsBackTheWorkspaceValues)
{
    w.OobFile = "o.oob";
    auto& d = Open();
    Start();
    d.Title = "typed";
    port.ExpectSaveFile("/other.oob");
    d.OnBrowseOob();
    port.ExpectOpenFile("/u.bmp");
    d.OnBitmapClicked(0, true);
    // Reset copies from the workspace again, not from built-in defaults. The typed title, the
    // browsed path and the checked bitmap box all fall back to what w holds.
    d.OnReset();
    EXPECT_EQ(d.Title, "New Order of Battle");
    EXPECT_EQ(d.OobFile, "o.oob");
    EXPECT_EQ(d.BitmapFlags[0], 0);
    EXPECT_EQ(d.BitmapFiles[0], "empty");
}

TEST_F(WorkspaceProps, AcceptWritesEveryFieldAndSavesTheWorkspaceFile)
{
    auto& d = Open();
    Start();
    d.Title = "East";
    // The fields are set directly, as typed text would be, so accepting must take its values from
    // them and not from an earlier browse.
    d.OobFile = Data("east.oob");
    d.BackupFile = Data("east_b.oob");
    d.TargetFile = Data("varnet.inf");
    d.BitmapFlags[1] = 1;
    d.BitmapFiles[1] = "/l.bmp";
    d.OnAccept();
    EXPECT_TRUE(d.IsClosed());
    EXPECT_EQ(d.Result(), DialogOk);
    EXPECT_EQ(dlgView.ends, 1);
    EXPECT_FALSE(d.WorkspaceWriteFailed);
    EXPECT_EQ(w.Title, "East");
    EXPECT_EQ(w.BitmapFiles[1], "/l.bmp");
    // Four value lines come first, title, order of battle, backup and target, then a line with
    // flag and path for each bitmap slot. Files right beside w.txt are written by bare name, so
    // Data("east.oob") becomes "east.oob", while "/l.bmp" lies elsewhere and keeps its full path.
    EXPECT_EQ(ReadWholeFile(Data("w.txt")), "East|\neast.oob|\neast_b.oob|\n"
                                                "varnet.inf|\n0|empty|\n1|/l.bmp|\n0|empty|\n0|empty|\n"
                                                "0|empty|\n0|empty|\n");
}

TEST_F(WorkspaceProps, APastedTitleWithLineBreaksStaysTheFirstLineOfTheFile)
{
    // Each value is a line of its own: a break in the title would make the rest of it the order of battle's file.
    auto& d = Open();
    Start();
    // A carriage return and line feed together become one blank and the lone line feed at the end
    // another, which gives "East West " with its trailing blank.
    d.Title = "East\r\nWest\n";
    d.OobFile = Data("east.oob");
    d.TargetFile = Data("varnet.inf");
    d.OnAccept();
    EXPECT_EQ(w.Title, "East West ");
    CWorkspace back;
    ASSERT_TRUE(back.LoadFile(Data("w.txt")));
    EXPECT_EQ(back.Title, "East West ");
    // The file holds just "east.oob". Loading puts the workspace file's folder in front again, so
    // the full path comes back.
    EXPECT_EQ(back.OobFile, Data("east.oob"));
}

TEST_F(WorkspaceProps, CancelKeepsTheWorkspace)
{
    w.OobFile = "o.oob";
    auto& d = Open();
    Start();
    d.Title = "typed";
    d.OnCancel();
    EXPECT_EQ(d.Result(), DialogCancel);
    EXPECT_EQ(w.Title, "New Order of Battle");
    EXPECT_FALSE(Exists(Data("w.txt")));
}

// In attached mode accepting reads the target file into a catalogue and shows a list of its
// entries before the dialog may close. The lambda plays the user in that list. Its first row is
// already selected, and confirming it hands position 0 and the catalogue to the caller.
TEST_F(WorkspaceProps, AttachedModeReturnsTheChosenEntryAndItsCatalogue)
{
    auto& d = Open();
    d.Attached = true;
    Start();
    d.OobFile = Data("mine.oob");
    d.TargetFile = Data("varnet.inf");
    port.ExpectDialog<CAttachedListDlg>([](CAttachedListDlg& l) {
        EXPECT_EQ(l.Selected, 0);
        l.OnAccept();
    });
    d.OnAccept();
    EXPECT_TRUE(d.IsClosed());
    EXPECT_EQ(d.ChosenPosition, 0);
    ASSERT_NE(d.MadeCatalogue, nullptr);
    EXPECT_EQ(d.MadeCatalogue->name, "The Varnet Wars");
    EXPECT_EQ(d.MadeCatalogue->programFolder, folder);
    EXPECT_EQ(d.MadeCatalogue->path, Data("varnet.inf"));
    EXPECT_TRUE(Exists(Data("w.txt")));
}

// Pins the order of steps in an attached accept: the values go into w, then the list is shown, and
// the workspace file is saved only after the list is confirmed. Cancelling the list therefore
// leaves w changed, the file unwritten and the dialog open.
TEST_F(WorkspaceProps, AttachedModeChooserCancelledKeepsTheDialogOpen)
{
    auto& d = Open();
    d.Attached = true;
    Start();
    d.Title = "Written early";
    d.OobFile = Data("mine.oob");
    d.TargetFile = Data("varnet.inf");
    port.ExpectDialog<CAttachedListDlg>([](CAttachedListDlg& l) { l.OnCancel(); });
    d.OnAccept();
    EXPECT_FALSE(d.IsClosed());
    EXPECT_EQ(d.ChosenPosition, -1);
    EXPECT_EQ(w.Title, "Written early") << "the workspace already holds the values";
    EXPECT_FALSE(Exists(Data("w.txt")));
    // Reset reads from w, which already holds the new title, so the old one is gone.
    d.OnReset();
    EXPECT_EQ(d.Title, "Written early") << "Reset cannot undo what Accept wrote";
    d.OnCancel();
    EXPECT_EQ(d.Result(), DialogCancel);
}

TEST_F(WorkspaceProps, AttachedModeWithoutLibraryNeverCloses)
{
    std::string target = ReadWholeFile(Data("varnet.inf"));
    // The 5 is the length of the marker with its line end, so the erased part starts right after
    // that line and stops before the closing marker, which stays. What is left is still a readable
    // target file, with no entries to list.
    const std::size_t library = target.find("</D>\n") + 5;
    target.erase(library, target.find("</E>\n") - library);
    WriteWholeFile(Data("nolibrary.inf"), target);
    auto& d = Open();
    d.Attached = true;
    Start();
    d.OobFile = Data("mine.oob");
    d.TargetFile = Data("nolibrary.inf");
    // Confirming an empty list chooses nothing, so the dialog stays open. The second round shows
    // that accepting again brings the list up again instead of getting stuck or closing.
    for (int i = 0; i < 2; ++i) {
        port.ExpectDialog<CAttachedListDlg>([](CAttachedListDlg& l) {
            EXPECT_TRUE(l.Rows.empty());
            EXPECT_EQ(l.Selected, -1);
            l.OnAccept();
        });
        d.OnAccept();
        EXPECT_FALSE(d.IsClosed());
    }
    d.OnClose();
    EXPECT_TRUE(d.IsClosed());
}

// A library that is not there to choose from: the chooser does not show, and nothing is written.
TEST_F(WorkspaceProps, AttachedModeWithATargetFileThatCannotBeReadStaysOpen)
{
    std::filesystem::create_directory(Data("folder.inf"));
    // A full copy of a good target file. The same content works in the other attached tests, so
    // its failure here comes from the interrupted reading alone.
    const std::string partWay = Data("long.inf");
    WriteWholeFile(partWay, ReadWholeFile(Data("varnet.inf")));
    for (const std::string& target : {Data("missing.inf"), Data("folder.inf"), partWay}) {
        auto& d = Open();
        d.Attached = true;
        Start();
        d.OobFile = Data("mine.oob");
        d.TargetFile = target;
        port.ExpectError("Bad or missing " + target + " file!");
        {
            // The object is confined to this block so that reads fail during the accept alone and
            // the checks below work normally. The other two targets get the largest possible
            // limit, as they fail by themselves.
            CFailingReads failing(target == partWay ? 100 : SIZE_MAX);
            d.OnAccept();
        }
        EXPECT_TRUE(port.Done()) << target;
        EXPECT_FALSE(d.IsClosed()) << target;
        EXPECT_EQ(d.MadeCatalogue, nullptr) << target;
        EXPECT_FALSE(Exists(Data("w.txt"))) << target;
    }
}

// A failed save is reported but does not keep the dialog open. The caller learns of it through
// WorkspaceWriteFailed, since the dialog closes just as after a successful accept.
TEST_F(WorkspaceProps, WorkspaceFileThatCannotBeWrittenIsReported)
{
    w.name = folder + "missing-folder/w.txt";
    auto& d = Open();
    Start();
    d.OobFile = "o.oob";
    d.TargetFile = "t.inf";
    port.ExpectError("Error while saving the file " + w.name + "!");
    d.OnAccept();
    EXPECT_TRUE(d.IsClosed());
    EXPECT_TRUE(d.WorkspaceWriteFailed);
}

} // namespace

namespace {

// The workspace file would read such a path back cut or split, and open the wrong files next time.
TEST_F(WorkspaceProps, AcceptRefusesAPathTheWorkspaceFileCannotHold)
{
    // 11 characters of folder, 250 of name and 4 of ending make 265, above the limit of 254.
    const std::string tooLong = "/elsewhere/" + std::string(250, 'p') + ".oob";
    struct Case
    {
        const char* what;
        std::function<void(CWorkspacePropsDlg&)> choose;
        std::string message;
    };
    const Case cases[] = {
        {"a long order of battle", [&](CWorkspacePropsDlg& d) { d.OobFile = tooLong; },
         "The path " + tooLong + " is longer than the 254 characters a workspace file can hold."},
        {"a bar in a bitmap's path",
         [](CWorkspacePropsDlg& d) {
             d.BitmapFlags[2] = 1;
             d.BitmapFiles[2] = "/bmp/a|b.bmp";
         },
         "The path /bmp/a|b.bmp holds \"|\", which a workspace file cannot hold."},
    };
    for (const Case& c : cases) {
        // Both required paths are set to acceptable values in each round, so the refusal can come
        // only from the path the case changes.
        w.OobFile = Data("varnet.oob");
        w.TargetFile = Data("varnet.inf");
        auto& d = Open();
        Start();
        // Has to follow Start, as opening would overwrite the fields with the workspace's values.
        c.choose(d);
        port.ExpectError(c.message);
        d.OnAccept();
        EXPECT_TRUE(port.Done()) << c.what;
        EXPECT_FALSE(d.IsClosed()) << c.what;
        // The paths are checked before anything is copied, so unlike the cancelled list in
        // attached mode, this refusal leaves w untouched.
        EXPECT_EQ(w.OobFile, Data("varnet.oob")) << c.what << ": the workspace keeps its values";
        EXPECT_EQ(w.BitmapFiles[2], "empty") << c.what;
        EXPECT_FALSE(Exists(Data("w.txt"))) << c.what;
    }
}

} // namespace
