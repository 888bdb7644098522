// Reports > HTML, DHTML, Leader, Cost, Key; Deploy OOB; Save Target file.
#include "AppFixture.h"

#include "model/HtmlText.h"
#include "model/OrderOfBattle.h"
#include "reports/DeployCommands.h"
#include "reports/ReportCommands.h"
#include "reports/WriteReport.h"
#include "shell/CommandTable.h"

namespace {

// Each filter is a list of label and pattern pairs separated by bars and ended by one. The script
// compares filters as whole strings, so a missing final bar is enough to fail a test.
const char* const HtmlFilter = "HTML Files (*.html)|*.html|HTM Files (*.htm)|*.htm|";
const char* const TextFilter = "Text Files (*.txt)|*.txt|";

// Each test queues the expected dialogs on port first and runs the command afterwards, because
// port looks up the answer at the moment a dialog is shown.
class ReportCommands : public CLoadedAppTest
{
protected:
    void Run(ReportKind kind) { CreateReport(kind, main->Session(), port); }
};

TEST_F(ReportCommands, HtmlAndDhtmlAskForTheFileThenTheOptions)
{
    struct Case
    {
        ReportKind kind;
        const char* question;
        const char* confirmation;
        bool costs, images;
        // Must agree with the two answers above: costs yes and images no gives ReportCosts, costs
        // no and images yes gives ReportImages. The comparison file is written with this value.
        unsigned options;
    };
    const Case cases[] = {
        {ReportKind::Dhtml, "Do you want to create a DHTML Report?", "DHTML Report created in : ", true, false,
         ReportCosts},
        {ReportKind::Html, "Do you want to create a HTML Report?", "HTML Report created in : ", false, true,
         ReportImages},
    };
    for (const Case& c : cases) {
        const std::string path = folder + "report.html";
        // The queue order is the order the command must ask in: confirmation, file, costs, images,
        // and finally the note. Swapping two of these lines makes the test fail.
        port.ExpectQuestion(c.question, "Report", true);
        port.ExpectSaveFile(path, CFileDialogRequest{HtmlFilter, "html", data, true});
        port.ExpectQuestion("Add cost values to report?", "Report", c.costs);
        port.ExpectQuestion("Add images to report?", "Report", c.images);
        port.ExpectNote(c.confirmation + path, "Report");
        Run(c.kind);
        // An assertion rather than an expectation, since comparing the files means little if the
        // dialogs went wrong.
        ASSERT_TRUE(port.Done());
        // The model writes the same report straight to a second file. The test therefore checks
        // that the command picks the right writer and passes the right options, not what the
        // report should contain. The name must differ from report.html, or the file would be
        // compared with itself.
        std::string expected = "x.html";
        if (c.kind == ReportKind::Html)
            main->Session().Oob()->WriteHtmlReport(folder + expected, main->Session().Tree(), c.options);
        else
            main->Session().Oob()->WriteDhtmlReport(folder + expected, main->Session().Tree(), c.options);
        EXPECT_EQ(ReadWholeFile(path), ReadWholeFile(folder + expected));
    }
}

TEST_F(ReportCommands, TextReportsAskNoOptions)
{
    struct Case
    {
        ReportKind kind;
        const char* question;
        const char* confirmation;
        const char* firstLine;
    };
    const Case cases[] = {
        {ReportKind::Leader, "Do you want to create a Leader Report?", "Leader Report created in : ",
         "Leader Report created by Brondel\n"},
        {ReportKind::Cost, "Do you want to create a Cost Report?", "Cost Report created in : ",
         "Cost Report created by Brondel\n"},
        {ReportKind::Key, "Do you want to create a Key Report?", "Key Report created in : ",
         "Key Report created by Brondel\n"},
    };
    for (const Case& c : cases) {
        const std::string path = folder + "report.txt";
        // Only three steps are queued for each kind. A cost or image question would meet a step of
        // the wrong text or kind, or an empty script, and fail.
        port.ExpectQuestion(c.question, "Report", true);
        port.ExpectSaveFile(path, CFileDialogRequest{TextFilter, "txt", data, true});
        port.ExpectNote(c.confirmation + path, "Report");
        Run(c.kind);
        ASSERT_TRUE(port.Done());
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means the file begins with this line. An empty file gives npos and fails.
        EXPECT_EQ(ReadWholeFile(path).rfind(c.firstLine, 0), 0u) << c.question;
    }
}

TEST_F(ReportCommands, NoOrCancelWritesNothing)
{
    // The answer no is the last step queued before the run, so a file dialog after it would find
    // the script ended and be reported.
    port.ExpectQuestion("Do you want to create a DHTML Report?", "Report", false);
    Run(ReportKind::Dhtml);
    // Cancelling the file dialog asks no option questions.
    port.ExpectQuestion("Do you want to create a HTML Report?", "Report", true);
    // An empty optional stands for a cancelled dialog.
    port.ExpectSaveFile(std::nullopt);
    Run(ReportKind::Html);
    port.ExpectQuestion("Do you want to create a Key Report?", "Report", false);
    Run(ReportKind::Key);
    EXPECT_TRUE(port.Done());
}

TEST_F(ReportCommands, AFileThatCannotBeWrittenIsReported)
{
    // The folder in this path is not created by the test, so opening the file for writing fails.
    const std::string path = folder + "no-such-folder/report.txt";
    port.ExpectQuestion("Do you want to create a Cost Report?", "Report", true);
    port.ExpectSaveFile(path);
    // No note is queued after the error, so a confirmation shown in spite of the failure would
    // fail the test.
    port.ExpectError("Error while saving the file " + path + "!");
    Run(ReportKind::Cost);
    EXPECT_TRUE(port.Done());
}

TEST_F(ReportCommands, DeployWritesTheTreeAndKeepsTheOwnFile)
{
    // Taken before deploying, to show afterwards that the session still belongs to its own file
    // and has not moved to the deployed one.
    const std::string own = main->Session().Oob()->name;
    const std::string path = folder + "deployed.oob";
    port.ExpectQuestion("Do you want to deploy this oob to another file?", "Save", true);
    port.ExpectSaveFile(path, CFileDialogRequest{"Order Of Battle Files (*.oob)|*.oob|Text Files (*.txt)|*.txt|",
                                                 "oob", data, true});
    DeployOob(main->Session(), port);
    ASSERT_TRUE(port.Done());
    // Nothing has been edited yet, so the deployed text must equal the file in the data folder
    // byte for byte.
    EXPECT_EQ(ReadWholeFile(path), ReadWholeFile(Data("varnet.oob")));
    EXPECT_EQ(main->Session().Oob()->name, main->Session().Workspace()->OobFile);
    EXPECT_EQ(main->Session().Oob()->name, own);
    EXPECT_EQ(main->OobStatus(), " ");

    // Declining must end the command at once: no file dialog is queued behind this question.
    port.ExpectQuestion("Do you want to deploy this oob to another file?", "Save", false);
    DeployOob(main->Session(), port);
    const std::string bad = folder + "no-such-folder/deployed.oob";
    port.ExpectQuestion("Do you want to deploy this oob to another file?", "Save", true);
    port.ExpectSaveFile(bad);
    port.ExpectError("Error while saving the file " + bad + "!");
    DeployOob(main->Session(), port);
    EXPECT_TRUE(port.Done());
    // The name has to survive the failed write as well as the successful one.
    EXPECT_EQ(main->Session().Oob()->name, own);
}

TEST_F(ReportCommands, SaveAfterDeployWritesTheWorkspacesOwnFile)
{
    const COobNode* army = main->Session().Tree().FirstRoot();
    // Makes an unsaved edit, so that the tree in memory differs from the workspace's file. The
    // temporary step object lives until the end of this statement.
    CSessionStep(main->Session(), "Delete").Delete(army->FirstChild());
    const std::string deployed = folder + "deployed.oob";
    port.ExpectQuestion("Do you want to deploy this oob to another file?", "Save", true);
    port.ExpectSaveFile(deployed);
    DeployOob(main->Session(), port);
    // Deploying does not count as saving: the star stays because the workspace's own file still
    // lacks the edit.
    EXPECT_EQ(main->OobStatus(), "*");
    // Read before the save, so that the later comparisons show both that the own file received the
    // edit and that the deployed file was left alone.
    const std::string deployedText = ReadWholeFile(deployed);

    port.ExpectQuestion("Do you want to save your files?", "Save", true);
    // Goes through the command table as a menu choice would. FindCommand gives null for an unknown
    // path, so this entry must exist.
    main->Run(*FindCommand("File/Save"));
    ASSERT_TRUE(port.Done());
    EXPECT_EQ(ReadWholeFile(Data("varnet.oob")), deployedText) << "the edit reaches the workspace's own file";
    EXPECT_EQ(ReadWholeFile(deployed), deployedText);
    EXPECT_EQ(main->OobStatus(), " ");
}

TEST_F(ReportCommands, WithoutAWorkspaceNothingHappens)
{
    main->Session().Close();
    // Drops whatever was recorded up to and including the close, so the final check covers only
    // the commands below.
    port.Shown.clear();
    for (const CReportKindRow& row : ReportKindRows())
        Run(row.kind);
    DeployOob(main->Session(), port);
    SaveTargetFile(main->Session(), port);
    EXPECT_TRUE(port.Done());
    EXPECT_TRUE(port.Shown.empty());
}

TEST_F(ReportCommands, SaveTargetFileWritesTheCatalogueBack)
{
    const std::string before = ReadWholeFile(main->Session().Catalogue()->path);
    // Changes only the disk copy. The catalogue in memory keeps its content, which makes it
    // visible whether the command wrote the file.
    WriteWholeFile(main->Session().Catalogue()->path, "changed on disk");
    port.ExpectQuestion("Do you want to overwrite Target File?", "Save", false);
    SaveTargetFile(main->Session(), port);
    EXPECT_EQ(ReadWholeFile(main->Session().Catalogue()->path), "changed on disk");
    port.ExpectQuestion("Do you want to overwrite Target File?", "Save", true);
    // A yes to the first question leads to a second one for the same path, and both must be
    // accepted before the file is written.
    ExpectReplaceQuestion(main->Session().Catalogue()->path, true);
    SaveTargetFile(main->Session(), port);
    EXPECT_TRUE(port.Done());
    EXPECT_EQ(ReadWholeFile(main->Session().Catalogue()->path), before);
}

// A kind added to the report table is offered in the Reports menu too.
TEST(ReportMenu, EveryReportKindHasItsEntry)
{
    // Looks each title up under the Reports menu, so the title in the table and the menu text must
    // match exactly. No loaded session is needed, hence the plain test.
    for (const CReportKindRow& row : ReportKindRows())
        EXPECT_NE(FindCommand(std::string("Reports/") + row.title), nullptr) << row.name;
}

} // namespace
