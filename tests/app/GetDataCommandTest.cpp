// Options > Get data on the sample game with its scenario file.
#include "EditFixture.h"
#include "../core/FailingReads.h"

#include "catalogue/Catalogue.h"
#include "model/OrderOfBattle.h"
#include "reports/GetData.h"
#include "reports/GetDataDlg.h"

namespace {

// Runs the command on the loaded sample with the scenario read from the samples folder. A test
// queues the dialog's answers and the closing note or error, runs the command, and then looks at
// the tree, the files, the status marks and the undo history. In the status marks a blank means
// that the file holds what the tree holds, and a star that it does not.
class GetDataCommand : public CLoadedAppTest
{
protected:
    void SetUp() override
    {
        CLoadedAppTest::SetUp();
        scenario = std::string(BRONDEL_SAMPLES) + "/sorrow-hills.scn";
    }

    // The dialog answered with a data file, an output and, for "Other OOB file", the file to write.
    void ExpectOptions(const std::string& dataFile, int output, const std::string& other = std::string())
    {
        // The callback runs later, when the command opens the dialog, so the arguments are
        // captured by copy. The file answers are queued inside it, each just before the browse
        // call that uses it.
        port.ExpectDialog<CGetDataDlg>([=, this](CGetDataDlg& d) {
            port.ExpectOpenFile(dataFile);
            d.OnBrowseData();
            d.OnOutputChanged(output);
            // An answer nobody asks for would leave the script unfinished, so the save path is
            // queued for the other-file output only; for ThisOob the argument other is ignored.
            if (output == CGetDataDlg::OtherOob) {
                port.ExpectSaveFile(other);
                d.OnBrowseOther();
            }
            d.OnAccept();
        });
    }

    std::string TreeText() const
    {
        std::string text;
        main->Session().Oob()->WriteTree(text, main->Session().Tree(), nullptr);
        return text;
    }

    std::string scenario;
};

TEST_F(GetDataCommand, IntoThisOobFileTheTreeChangesAndIsMarked)
{
    // The marker is set so that the test can see the command clear it.
    main->Session().SetMarker(main->Session().Tree().FirstRoot(), MarkMode::Copy);
    // Selected, and gone with the data: the selection goes to a node still there.
    main->Session().Select(FindLabel(main->Session().Tree(), "Red Battery"));
    // Guards the setup: had the label not been found, there would be no selection to lose.
    ASSERT_NE(main->Session().Tree().Selected(), nullptr);
    ExpectOptions(scenario, CGetDataDlg::ThisOob);
    port.ExpectNote("Data was read from file : " + scenario, "Get Data");
    main->Run(*FindCommand("Options/Get data"));
    ASSERT_TRUE(port.Done());
    // 1st Foot has strength 10 in the sample; the scenario brings it down to 7.
    EXPECT_NE(TreeText().find("U 7 3 LI MK 0 0 1 1st Foot\n"), std::string::npos);
    EXPECT_EQ(TreeText().find("Red Battery"), std::string::npos);
    EXPECT_EQ(main->OobStatus(), "*");
    EXPECT_EQ(main->BackupStatus(), "*");
    EXPECT_EQ(main->Session().Mark(), MarkMode::None);
    EXPECT_EQ(main->Session().MarkedItem(), nullptr);
    EXPECT_NE(main->Session().Tree().Selected(), nullptr);
}

TEST_F(GetDataCommand, IntoThisOobFileIsOneStepToUndoAndRedo)
{
    const std::string before = TreeText();
    const std::size_t nodes = main->Session().Tree().NodeCount();
    ExpectOptions(scenario, CGetDataDlg::ThisOob);
    port.ExpectNote("Data was read from file : " + scenario, "Get Data");
    main->Run(*FindCommand("Options/Get data"));
    ASSERT_TRUE(port.Done());
    const std::string after = TreeText();
    // Without a difference the undo check below would prove nothing.
    ASSERT_NE(after, before);
    EXPECT_EQ(main->Session().UndoText(), "Undo Get data");

    main->Run(*FindCommand("Edit/Undo"));
    EXPECT_EQ(TreeText(), before) << "changed strengths and removed items come back";
    EXPECT_EQ(main->Session().Tree().NodeCount(), nodes);
    EXPECT_EQ(main->OobStatus(), " ") << "the tree is again what the file holds";
    // No dialog answer is queued for the redo, so it has to work from the stored step.
    main->Run(*FindCommand("Edit/Redo"));
    EXPECT_EQ(TreeText(), after);
    EXPECT_EQ(main->OobStatus(), "*");
    ASSERT_TRUE(port.Done()) << "redo reads nothing again";
}

TEST_F(GetDataCommand, ADataFileThatCannotBeReadChangesNothing)
{
    const std::string before = TreeText();
    const std::string missing = folder + "gone.scn";
    ExpectOptions(missing, CGetDataDlg::ThisOob);
    port.ExpectError("Error while opening the file " + missing + "!");
    main->Run(*FindCommand("Options/Get data"));
    ASSERT_TRUE(port.Done());
    EXPECT_EQ(TreeText(), before);
    EXPECT_EQ(main->OobStatus(), " ");
}

TEST_F(GetDataCommand, ADataFileThatFailsPartWayChangesNothingInEitherOutput)
{
    // Records cut off by the error would count every item after them as not found.
    const std::string own = main->Session().Workspace()->OobFile;
    const std::string ownText = ReadWholeFile(own);
    const std::string before = TreeText();
    // The limit of 100 given to CFailingReads below can only cut the scenario short if the file is
    // longer than that.
    ASSERT_GT(ReadWholeFile(scenario).size(), 100u);
    main->Session().SetMarker(main->Session().Tree().FirstRoot(), MarkMode::Copy);
    for (const int output : {CGetDataDlg::ThisOob, CGetDataDlg::OtherOob}) {
        // The own file is named as the other output, so a write of the cut data would show in its
        // text.
        ExpectOptions(scenario, output, own);
        port.ExpectError("Error while opening the file " + scenario + "!");
        {
            // Lives only around the command, because the checks after it read the own file and
            // need working reads.
            CFailingReads failing(100);
            main->Run(*FindCommand("Options/Get data"));
        }
        ASSERT_TRUE(port.Done()) << output;
        EXPECT_EQ(TreeText(), before) << output;
        EXPECT_EQ(ReadWholeFile(own), ownText) << output;
        EXPECT_EQ(main->OobStatus(), " ") << output;
        EXPECT_EQ(main->Session().Mark(), MarkMode::Copy) << output << ": the marker stays";
        EXPECT_FALSE(main->Session().CanUndo()) << output;
    }
}

TEST_F(GetDataCommand, DataThatWouldMakeALineReadBackUnderAnEarlierKeyChangesNothing)
{
    // A leader key before the units' "U ": the scenario's strength 7 for 1st Foot would start its line "U 7".
    auto odd = std::make_unique<CKeyEntry>();
    odd->itemKind = 4;
    odd->group = 1;
    odd->key = "U 7";
    odd->name = "Odd leader";
    // Keys are tried in list order against the start of a line, so U 7 put first would take the
    // line U 7 3 LI MK before the unit's own key is reached. The line as loaded, U 10, does not
    // start that way, so the clash comes only with the scenario's data.
    main->Session().Catalogue()->keys.InsertFirst(std::move(odd));
    const std::string own = main->Session().Workspace()->OobFile;
    const std::string ownText = ReadWholeFile(own);
    const std::string other = folder + "after.oob";
    const std::string before = TreeText();
    main->Session().SetMarker(main->Session().Tree().FirstRoot(), MarkMode::Copy);
    // Both outputs run against the same session, so the first pass must leave tree, marker and
    // history as they were for the second.
    for (const int output : {CGetDataDlg::ThisOob, CGetDataDlg::OtherOob}) {
        ExpectOptions(scenario, output, other);
        port.ExpectError("The line of \"1st Foot\" would read back under the key \"U 7\" (Odd leader) instead of "
                         "its own key \"U \", so the change is not made.");
        main->Run(*FindCommand("Options/Get data"));
        ASSERT_TRUE(port.Done()) << output;
        EXPECT_EQ(TreeText(), before) << output;
        EXPECT_EQ(ReadWholeFile(own), ownText) << output;
        // The refusal comes before anything is written, so the other file is not even created.
        EXPECT_FALSE(Exists(other)) << output;
        EXPECT_EQ(main->OobStatus(), " ") << output;
        EXPECT_EQ(main->Session().Mark(), MarkMode::Copy) << output << ": the marker stays";
        EXPECT_FALSE(main->Session().CanUndo()) << output;
    }
}

TEST_F(GetDataCommand, IntoOtherOobFileTheTreeStaysAsItWasWithoutTheChanges)
{
    const std::string other = folder + "after.oob";
    const std::string before = TreeText();
    ExpectOptions(scenario, CGetDataDlg::OtherOob, other);
    port.ExpectNote("Data was saved to file : " + other, "Get Data");
    main->Run(*FindCommand("Options/Get data"));
    ASSERT_TRUE(port.Done());
    EXPECT_EQ(TreeText(), before);
    // Neither the tree nor the own file takes the data, and the open order of battle keeps its own
    // file name although another was written.
    EXPECT_EQ(ReadWholeFile(main->Session().Workspace()->OobFile), "3\n" + before);
    EXPECT_EQ(main->Session().Oob()->name, main->Session().Workspace()->OobFile);
    EXPECT_EQ(main->OobStatus(), " ");
    EXPECT_FALSE(main->Session().CanUndo());
    EXPECT_FALSE(main->Session().CanRedo());
    const std::string written = ReadWholeFile(other);
    EXPECT_NE(written.find("U 7 3 LI MK 0 0 1 1st Foot\n"), std::string::npos);
    EXPECT_EQ(written.find("Red Battery"), std::string::npos);
}

TEST_F(GetDataCommand, IntoOtherOobFileKeepsTheEditsNotYetSaved)
{
    // The user's edit goes into the other file with the data, and stays in the open tree, still to be saved.
    const COobNode* army = main->Session().Tree().FirstRoot();
    // The temporary lives for this statement only, so the edit is a finished step before the
    // command runs.
    CSessionStep(main->Session(), "Delete").Delete(army->FirstChild());
    const std::string edited = TreeText();
    const std::string other = folder + "after.oob";
    ExpectOptions(scenario, CGetDataDlg::OtherOob, other);
    port.ExpectNote("Data was saved to file : " + other, "Get Data");
    main->Run(*FindCommand("Options/Get data"));
    ASSERT_TRUE(port.Done());
    EXPECT_EQ(TreeText(), edited);
    // The star comes from the deletion alone, as the data went to the other file.
    EXPECT_EQ(main->OobStatus(), "*");
    EXPECT_FALSE(main->Session().CanUndo()) << "a new history starts";
    EXPECT_FALSE(main->Session().CanRedo());
    EXPECT_EQ(ReadWholeFile(other).find("Marshal Oren Vask"), std::string::npos);
}

TEST_F(GetDataCommand, IntoOtherOobFileNamingTheOwnFileTheTreeShowsWhatTheFileNowHolds)
{
    // The own file takes the changes, so the tree keeps them and is again what the file holds.
    const std::string own = main->Session().Workspace()->OobFile;
    const std::string before = TreeText();
    ExpectOptions(scenario, CGetDataDlg::OtherOob, own);
    port.ExpectNote("Data was saved to file : " + own, "Get Data");
    main->Run(*FindCommand("Options/Get data"));
    ASSERT_TRUE(port.Done());
    EXPECT_NE(TreeText(), before);
    // The file has to equal its first line plus the tree as it stands after the command, not the
    // text taken before.
    EXPECT_EQ(ReadWholeFile(own), "3\n" + TreeText());
    EXPECT_EQ(main->OobStatus(), " ");
    EXPECT_FALSE(main->Session().CanUndo());
}

TEST_F(GetDataCommand, IntoOtherOobFileNamingTheBackupMarksTheBackupChanged)
{
    // Saving the backup first turns its mark blank, so the star at the end can only come from the
    // command.
    main->Run(*FindCommand("Options/Backup/Save OOB"));
    ASSERT_TRUE(port.Done());
    ASSERT_EQ(main->BackupStatus(), " ");
    const std::string backup = main->Session().Workspace()->BackupFile;
    const std::string before = TreeText();
    ExpectOptions(scenario, CGetDataDlg::OtherOob, backup);
    port.ExpectNote("Data was saved to file : " + backup, "Get Data");
    main->Run(*FindCommand("Options/Get data"));
    ASSERT_TRUE(port.Done());
    EXPECT_EQ(TreeText(), before);
    EXPECT_EQ(main->OobStatus(), " ");
    EXPECT_EQ(main->BackupStatus(), "*") << "the backup no longer holds the tree";
}

TEST_F(GetDataCommand, AnOtherFileThatCannotBeWrittenIsReported)
{
    const std::string before = TreeText();
    // The folder is missing, so the write fails; the tree must be without the data afterwards, as
    // no file took it.
    const std::string other = folder + "no-such-folder/after.oob";
    ExpectOptions(scenario, CGetDataDlg::OtherOob, other);
    port.ExpectError("Error while saving the file " + other + "!");
    main->Run(*FindCommand("Options/Get data"));
    ASSERT_TRUE(port.Done());
    EXPECT_EQ(TreeText(), before);
}

TEST_F(GetDataCommand, CancelDoesNothing)
{
    // Closing the dialog without accepting leaves no note or error to expect, so the dialog is the
    // whole script.
    port.ExpectDialog<CGetDataDlg>([](CGetDataDlg& d) { d.OnClose(); });
    main->Run(*FindCommand("Options/Get data"));
    EXPECT_TRUE(port.Done());
    EXPECT_EQ(main->OobStatus(), " ");
}

} // namespace
