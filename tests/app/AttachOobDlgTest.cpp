// "Attach OOB" and "Attached Order of Battles".
#include "AppFixture.h"
#include "tools/AttachOobDlg.h"
#include "tools/AttachedListDlg.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

const char* const OobFilter = "Order Of Battle Files (*.oob)|*.oob|Text Files (*.txt)|*.txt|";
const char* const AddQuestion = "Do you really want to add new item?";
const char* const DeleteQuestion = "Do you really want to delete this item?";

class AttachDialogs : public CAppTest
{
protected:
    // The order matters: the base class makes the folder, staging fills DATA/, and only then can
    // the catalogue be read from it. The source file lies outside DATA/, so adding it has to make
    // a copy. No main window is started here; the dialog tests work on this catalogue directly.
    void SetUp() override
    {
        CAppTest::SetUp();
        StageSamples();
        catalogue.programFolder = folder;
        catalogue.LoadFile(Data("varnet.inf"));
        fs::create_directory(folder + "elsewhere");
        source = folder + "elsewhere/army.oob";
        WriteWholeFile(source, "3\nA Far Army\n");
    }

    // Each call destroys the dialog of the call before, so a reference kept from an earlier call
    // is no longer valid. The catalogue and the counts in dlgView belong to the fixture and carry
    // over from one dialog to the next.
    CAttachOobDlg& Open()
    {
        dlg = std::make_unique<CAttachOobDlg>(port, catalogue, folder);
        dlg->AttachView(&dlgView);
        dlg->Open();
        return *dlg;
    }

    // "..." choosing the source, then "Update" through the note before the save dialog.
    void ChooseAndStartAdding(CAttachOobDlg& d, const std::string& path)
    {
        // OnBrowse uses up the file request at once, while the question and the two notes stay
        // queued for the caller's own OnUpdate. The caller then scripts the save dialog. A test
        // that wants its own Name must set it after this call, because browsing overwrites the
        // field.
        port.ExpectOpenFile(path, CFileDialogRequest{OobFilter, "oob", folder + "DATA/", false});
        d.OnBrowse();
        port.ExpectQuestion(AddQuestion, "Add", true);
        port.ExpectNote("The oob file " + path + " will be copied in the DATA directory", "Note");
        port.ExpectNote("Please select new file name for the copied file", "Note");
    }

    std::vector<std::string> LibraryNames() const
    {
        std::vector<std::string> names;
        for (auto* e = catalogue.attached.First(); e; e = e->next)
            names.push_back(e->data->name);
        return names;
    }

    CCatalogue catalogue;
    std::string source;
    std::unique_ptr<CAttachOobDlg> dlg;
    CCountingView dlgView;
};

// --- Attached Order of Battles ---------------------------------------------------------------------------------------

TEST_F(AttachDialogs, ChooserReturnsTheSelectedRow)
{
    auto second = std::make_unique<CAttachedOobEntry>();
    second->name = "Second";
    second->path = "second.oob";
    catalogue.attached.Append(std::move(second));
    struct Case
    {
        const char* what;
        int select;
        void (*close)(CAttachedListDlg&);
        int expected;
    };
    // Esc counts as accepting and Cancel does not: with row 1 selected, OnClose gives 1 but
    // OnCancel gives -1. Accepting with no row selected also gives -1, so a caller sees the same
    // value for both.
    const Case cases[] = {
        {"Accept on row 0", 0, [](CAttachedListDlg& l) { l.OnAccept(); }, 0},
        {"Accept on row 1", 1, [](CAttachedListDlg& l) { l.OnAccept(); }, 1},
        {"Esc gives the selection", 1, [](CAttachedListDlg& l) { l.OnClose(); }, 1},
        {"Cancel gives none", 1, [](CAttachedListDlg& l) { l.OnCancel(); }, -1},
        {"nothing selected", -1, [](CAttachedListDlg& l) { l.OnAccept(); }, -1},
    };
    for (const Case& c : cases) {
        // A new dialog for each case, so that the closed state and chosen position of one case
        // cannot satisfy the checks of the next.
        CAttachedListDlg l(catalogue);
        EXPECT_STREQ(l.DialogName(), "AttachedList");
        l.Open();
        EXPECT_EQ(l.Rows, (std::vector<std::string>{"Thessary reserve army", "Second"}));
        EXPECT_EQ(l.Selected, 0) << "row 0 is selected on opening";
        l.Selected = c.select;
        c.close(l);
        EXPECT_TRUE(l.IsClosed()) << c.what;
        EXPECT_EQ(l.ChosenPosition, c.expected) << c.what;
    }
}

TEST_F(AttachDialogs, ChooserOfAnEmptyLibraryGivesNone)
{
    CCatalogue empty;
    CAttachedListDlg l(empty);
    l.Open();
    EXPECT_TRUE(l.Rows.empty());
    // Without rows there is no row 0 to select on opening, so Accept passes the -1 through as the
    // chosen position.
    EXPECT_EQ(l.Selected, -1);
    l.OnAccept();
    EXPECT_EQ(l.ChosenPosition, -1);
}

// --- Attach OOB -------------------------------------------------------------------------------------------------------

TEST_F(AttachDialogs, OpeningListsTheLibrary)
{
    auto& d = Open();
    EXPECT_STREQ(d.DialogName(), "AttachOob");
    EXPECT_EQ(d.Rows, std::vector<std::string>{"Thessary reserve army"});
    EXPECT_EQ(d.Selected, 0);
    // Row 0 is selected on opening but its name and path are not shown yet; a double click on the
    // row fills them in.
    EXPECT_EQ(d.Name, "");
    EXPECT_EQ(d.Path, "");
    EXPECT_EQ(dlgView.shows, 1);

    CCatalogue empty;
    // This dialog gets no view, so opening must also work with none attached.
    CAttachOobDlg e(port, empty, folder);
    e.Open();
    EXPECT_EQ(e.Selected, -1);
}

TEST_F(AttachDialogs, RenameKeepsTheStoredFileAndASecondUpdateStartsAdding)
{
    auto& d = Open();
    d.OnDoubleClick(0);
    EXPECT_EQ(d.Name, "Thessary reserve army");
    EXPECT_EQ(d.Path, "reserve.oob");
    EXPECT_EQ(d.Selected, 0) << "the row stays selected";
    d.Name = "Reserve of the League";
    // The selection decides what Update does. Here it is 0, so the entry is renamed and its path
    // left alone. The rename then sets it to -1, which is why the same button asks about adding a
    // new item below.
    d.OnUpdate();
    EXPECT_EQ(LibraryNames(), std::vector<std::string>{"Reserve of the League"});
    EXPECT_EQ(catalogue.attached.First()->data->path, "reserve.oob");
    EXPECT_EQ(d.Rows, std::vector<std::string>{"Reserve of the League"});
    EXPECT_EQ(d.Selected, -1);

    port.ExpectQuestion(AddQuestion, "Add", false);
    d.OnUpdate();
    EXPECT_EQ(catalogue.attached.Count(), 1u);
}

TEST_F(AttachDialogs, ANamePastedWithLineBreaksOrBarsStaysOneFieldOfTheTargetFile)
{
    // A pasted name can hold line breaks; written as they are, they would end the library's section early.
    auto& d = Open();
    d.OnDoubleClick(0);
    // A run of line breaks and bars becomes one space: "\r\n" before the tag gives one, "\n|"
    // after it gives one, and so does the closing bar. The result is not trimmed, so the name ends
    // in a space. The tag itself stays, but no longer stands on a line of its own.
    d.Name = "Reserve\r\n</E>\n|of the League|";
    d.OnUpdate();
    EXPECT_EQ(d.Rows, std::vector<std::string>{"Reserve </E> of the League "});
    ChooseAndStartAdding(d, source);
    port.ExpectSaveFile(Data("far.oob"));
    d.Name = "Far|army\n";
    d.OnUpdate();
    d.OnReturn();
    CCatalogue reread;
    // Reading into a second catalogue checks what reached the disk, and not just the list the
    // dialog changed in memory.
    reread.LoadFile(Data("varnet.inf"));
    ASSERT_EQ(reread.attached.Count(), 2u);
    EXPECT_EQ(reread.attached.First()->data->path, "reserve.oob");
    EXPECT_EQ(reread.attached.Last()->data->name, "Far army ");
    EXPECT_EQ(reread.attached.Last()->data->path, "far.oob");
    EXPECT_EQ(reread.templates.Count(), catalogue.templates.Count()) << "the sections after the library are whole";
}

TEST_F(AttachDialogs, UpdateWithAnEmptyFieldDoesNothing)
{
    auto& d = Open();
    d.OnDoubleClick(0);
    d.Name = "";
    d.OnUpdate();
    d.Name = "X";
    d.Path = "";
    d.OnUpdate();
    // Path is still empty here, so this is the adding case with a missing field. No question is
    // scripted, because Update has to give up before it asks.
    d.Selected = -1;
    d.OnUpdate();
    EXPECT_EQ(LibraryNames(), std::vector<std::string>{"Thessary reserve army"});
    d.OnDoubleClick(5); // no such row
    EXPECT_EQ(d.Name, "X");
}

TEST_F(AttachDialogs, BrowseFillsOrClearsTheFieldsAndDropsTheSelection)
{
    auto& d = Open();
    port.ExpectOpenFile(source, CFileDialogRequest{OobFilter, "oob", folder + "DATA/", false});
    d.OnBrowse();
    EXPECT_EQ(d.Path, source);
    EXPECT_EQ(d.Name, "New Attached OOB");
    EXPECT_EQ(d.Selected, -1);
    d.Selected = 0;
    // An empty answer stands for a cancelled dialog. Cancelling does not keep the earlier choice:
    // it clears both fields and drops the row selected just above.
    port.ExpectOpenFile(std::nullopt);
    d.OnBrowse();
    EXPECT_EQ(d.Path, "");
    EXPECT_EQ(d.Name, "");
    EXPECT_EQ(d.Selected, -1);
}

TEST_F(AttachDialogs, AddCopiesTheFileIntoData)
{
    auto& d = Open();
    ChooseAndStartAdding(d, source);
    port.ExpectSaveFile(Data("MyArmy.oob"), CFileDialogRequest{OobFilter, "oob", data, true});
    d.Name = "Far army";
    d.OnUpdate();
    EXPECT_EQ(ReadWholeFile(Data("MyArmy.oob")), "3\nA Far Army\n");
    EXPECT_EQ(LibraryNames(), (std::vector<std::string>{"Thessary reserve army", "Far army"}));
    // The library stores the bare file name and not the full path. The dialog's Path field changes
    // to match, from the source path to the name of the copy.
    EXPECT_EQ(catalogue.attached.Last()->data->path, "MyArmy.oob");
    EXPECT_EQ(d.Rows.back(), "Far army");
    EXPECT_EQ(d.Path, "MyArmy.oob");
}

TEST_F(AttachDialogs, AddSavedElsewhereStillCopiesIntoData)
{
    auto& d = Open();
    ChooseAndStartAdding(d, source);
    // Only the last part of the answer is used: "elsewhere/MyArmy.oob" becomes MyArmy.oob in
    // DATA/, and nothing is written to the folder that was picked.
    port.ExpectSaveFile(folder + "elsewhere/MyArmy.oob");
    d.OnUpdate();
    EXPECT_EQ(catalogue.attached.Last()->data->path, "MyArmy.oob");
    EXPECT_TRUE(Exists(Data("MyArmy.oob")));
    EXPECT_FALSE(Exists(folder + "elsewhere/MyArmy.oob"));
}

TEST_F(AttachDialogs, AddSavedElsewhereAsksBeforeReplacingACopyInData)
{
    // Both rounds share one catalogue, so the refusal must come first: it leaves 1 entry, and the
    // accepted replacement then makes 2. The other way round, the refusal would find 2 entries
    // already there. The old copy is written afresh for each round.
    for (bool replace : {false, true}) {
        WriteWholeFile(Data("taken.oob"), "3\nA Old copy\n");
        auto& d = Open();
        ChooseAndStartAdding(d, source);
        port.ExpectSaveFile(folder + "elsewhere/taken.oob");
        // The path picked in the save dialog is not the one that gets written, so the clash with
        // the file in DATA/ needs a question of its own.
        port.ExpectQuestion(Data("taken.oob") + " already exists.\nDo you want to replace it?", "Save As", replace);
        d.OnUpdate();
        EXPECT_EQ(ReadWholeFile(Data("taken.oob")), replace ? "3\nA Far Army\n" : "3\nA Old copy\n");
        EXPECT_EQ(catalogue.attached.Count(), replace ? 2u : 1u);
    }
}

TEST_F(AttachDialogs, AddAnsweredNoAddsNothing)
{
    auto& d = Open();
    port.ExpectOpenFile(source);
    d.OnBrowse();
    port.ExpectQuestion(AddQuestion, "Add", false);
    // Taken after browsing, so the difference counts only the redraws of Update. Answering No
    // still gives exactly one.
    const int shown = dlgView.shows;
    d.OnUpdate();
    EXPECT_EQ(catalogue.attached.Count(), 1u);
    EXPECT_EQ(dlgView.shows, shown + 1);
}

TEST_F(AttachDialogs, AddOfAFileThatIsGoneStopsAfterTheTwoPrompts)
{
    auto& d = Open();
    port.ExpectOpenFile(source);
    d.OnBrowse();
    // The file disappears between choosing and adding. The question and the first note still come,
    // then the error takes the place of the second note, so no save dialog is scripted.
    fs::remove(source);
    port.ExpectQuestion(AddQuestion, "Add", true);
    port.ExpectNote("The oob file " + source + " will be copied in the DATA directory", "Note");
    port.ExpectError("Error while opening the file " + source + "!");
    d.OnUpdate();
    EXPECT_EQ(catalogue.attached.Count(), 1u);
}

TEST_F(AttachDialogs, AddWithTheSaveDialogCancelledAddsNothing)
{
    auto& d = Open();
    ChooseAndStartAdding(d, source);
    port.ExpectSaveFile(std::nullopt);
    // With the save dialog cancelled there is no target name to report, so the message names the
    // source file.
    port.ExpectError("Error while saving the file " + source + "!");
    d.OnUpdate();
    EXPECT_EQ(catalogue.attached.Count(), 1u);
}

TEST_F(AttachDialogs, CopyThatCannotBeWrittenIsReportedAndNotAdded)
{
    // The catalogue is already in memory, so the dialog still opens without DATA/. Only writing
    // the copy fails, and this time the message names the target and not the source.
    fs::remove_all(data);
    auto& d = Open();
    ChooseAndStartAdding(d, source);
    port.ExpectSaveFile(Data("MyArmy.oob"));
    port.ExpectError("Error while saving the file " + Data("MyArmy.oob") + "!");
    d.OnUpdate();
    EXPECT_EQ(catalogue.attached.Count(), 1u);
    EXPECT_EQ(d.Rows.size(), 1u);
}

TEST_F(AttachDialogs, ACopyNameTheTargetFileCannotHoldIsRefused)
{
    // The library's line would read back as another file name: "my" named by "army.oob", or cut short.
    for (const std::string& name : {std::string("my|army.oob"), std::string(240, 'a') + ".oob"}) {
        SCOPED_TRACE(name);
        auto& d = Open();
        ChooseAndStartAdding(d, source);
        port.ExpectSaveFile(Data(name));
        // The long name has 240 + 4 = 244 characters, which stays under the usual limit of 255 for
        // a file name. The refusal is therefore about the library's line and not about the disk.
        // No file may be left behind in DATA/ either.
        port.ExpectError("Error while saving the file " + Data(name) + "!");
        d.OnUpdate();
        EXPECT_EQ(catalogue.attached.Count(), 1u);
        EXPECT_FALSE(Exists(Data(name)));
    }
}

TEST_F(AttachDialogs, DeleteLeavesTheCopyInData)
{
    auto& d = Open();
    // Row 0 has been selected since opening, so Delete has an entry to work on without a click.
    port.ExpectQuestion(DeleteQuestion, "Delete", false);
    d.OnDelete();
    EXPECT_EQ(catalogue.attached.Count(), 1u);

    // Text is typed in first so that the empty fields checked below show that deleting clears
    // them.
    d.Name = "typed";
    port.ExpectQuestion(DeleteQuestion, "Delete", true);
    port.ExpectNote("For security purposes the oob file reserve.oob was left in the DATA directory", "Note");
    d.OnDelete();
    EXPECT_EQ(catalogue.attached.Count(), 0u);
    EXPECT_TRUE(d.Rows.empty());
    EXPECT_EQ(d.Selected, -1);
    EXPECT_EQ(d.Name, "");
    EXPECT_EQ(d.Path, "");
    EXPECT_TRUE(Exists(Data("reserve.oob")));
    d.OnDelete(); // nothing selected, nothing left: no question
}

TEST_F(AttachDialogs, ReturnWritesTheTargetFileEvenWithoutChanges)
{
    const std::string before = ReadWholeFile(Data("varnet.inf"));
    // The catalogue was read before this, so Return has to rebuild the whole file from memory.
    // Comparing with the earlier text also checks that an unchanged catalogue is written back byte
    // for byte.
    WriteWholeFile(Data("varnet.inf"), "stale");
    auto& d = Open();
    d.OnReturn();
    EXPECT_TRUE(d.IsClosed());
    EXPECT_EQ(dlgView.ends, 1);
    EXPECT_EQ(ReadWholeFile(Data("varnet.inf")), before);

    // Open replaces the dialog that d refers to, so the check after it goes through dlg.
    Open().OnClose(); // Esc and the close box do the same
    EXPECT_TRUE(dlg->IsClosed());
}

TEST_F(AttachDialogs, ReturnThatCannotWriteTheTargetFileIsReported)
{
    // Only the path is changed, to a folder that does not exist, so the entries are still there to
    // list. The dialog closes even though the write fails, and TargetWriteFailed keeps the failure
    // for the caller.
    catalogue.path = folder + "missing-folder/varnet.inf";
    auto& d = Open();
    port.ExpectError("Error while saving the file " + catalogue.path + "!");
    d.OnReturn();
    EXPECT_TRUE(d.IsClosed());
    EXPECT_TRUE(d.TargetWriteFailed);
}

TEST_F(AttachDialogs, AttachOobCommandWorksOnTheOpenCatalogue)
{
    StartMain();
    LoadSample();
    // The script runs later, inside AttachOob, while the dialog is up. It queues further prompts
    // from there, so the port has to take new expectations while it is still playing this one.
    port.ExpectDialog<CAttachOobDlg>([&](CAttachOobDlg& d) {
        ChooseAndStartAdding(d, source);
        port.ExpectSaveFile(Data("far.oob"));
        d.Name = "Far army";
        d.OnUpdate();
        d.OnReturn();
    });
    AttachOob(main->Session(), port);
    // The session has a catalogue of its own, read when the workspace was loaded. The fixture's
    // catalogue is not part of this test and does not get the new entry.
    EXPECT_EQ(main->Session().Catalogue()->attached.Count(), 2u);
    CCatalogue reread;
    reread.LoadFile(Data("varnet.inf"));
    ASSERT_EQ(reread.attached.Count(), 2u);
    EXPECT_EQ(reread.attached.Last()->data->name, "Far army");
    EXPECT_EQ(reread.attached.Last()->data->path, "far.oob");
}

} // namespace
