/*
 * Runs the command line program and compares the files it writes, byte for byte, with those made
 * by other routes to the same result. One route loads the sample into this process and calls the
 * document's own writers; the other drives the editor's commands through a port that answers from
 * a script. The remaining tests check exit statuses, messages, help and version text. Both sides
 * start from the same sample files, so a difference points to the way options or inputs are passed
 * on.
 */
#include "CliRunner.h"

#include "catalogue/Catalogue.h"
#include "cli/CliArguments.h"
#include "model/GameData.h"
#include "model/HtmlText.h"
#include "model/OobTree.h"
#include "model/OrderOfBattle.h"

namespace {

// The sample game loaded in this process, to compare the command line's files with the document's own writers.
struct CSample
{
    // The catalogue is loaded and linked before the order of battle is read. The link points at a
    // member of this same object, so a copied sample would still refer to the catalogue of the
    // first. EXPECT is used because the ASSERT macros return from the function, which a
    // constructor does not allow.
    CSample()
    {
        EXPECT_TRUE(catalogue.LoadFile(Samples() + "/varnet.inf"));
        oob.catalogue = &catalogue;
        EXPECT_EQ(oob.LoadFile(Samples() + "/varnet.oob", tree), COrderOfBattle::Loaded);
    }
    CCatalogue catalogue;
    COrderOfBattle oob;
    COobTree tree;
};

TEST(CliReport, EveryReportIsTheDocumentsOwn)
{
    CSample sample;
    CTempPath mine("mine.out"), cli("cli.out");
    struct Case
    {
        std::vector<std::string> words; // the report's words on the command line
        // The lambdas below capture nothing, so they convert to this plain function pointer; what
        // they need comes in as arguments.
        bool (*write)(CSample&, const std::string&);
    };
    // The key report has to stay last: every case writes to the same path, and the check after the
    // loop looks for that report's heading in what is left there.
    const Case cases[] = {
        {{"html"}, [](CSample& s, const std::string& p) { return s.oob.WriteHtmlReport(p, s.tree, 0); }},
        {{"html", "--costs", "--images"},
         [](CSample& s, const std::string& p) { return s.oob.WriteHtmlReport(p, s.tree, ReportCosts | ReportImages); }},
        {{"dhtml", "--images"},
         [](CSample& s, const std::string& p) { return s.oob.WriteDhtmlReport(p, s.tree, ReportImages); }},
        {{"dhtml", "--costs"},
         [](CSample& s, const std::string& p) { return s.oob.WriteDhtmlReport(p, s.tree, ReportCosts); }},
        {{"leader"}, [](CSample& s, const std::string& p) { return s.oob.WriteLeaderReport(p, s.tree); }},
        {{"cost"}, [](CSample& s, const std::string& p) { return s.oob.WriteCostReport(p, s.tree); }},
        {{"key"}, [](CSample& s, const std::string& p) { return s.oob.WriteKeyReport(p, s.tree); }},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"report"};
        args.insert(args.end(), c.words.begin(), c.words.end());
        args.insert(args.end(), {"--workspace", Samples() + "/varnet.txt", cli.path});
        CCliResult r = RunCli(args);
        EXPECT_EQ(r.status, 0) << c.words[0] << ": " << r.err;
        EXPECT_EQ(r.out, "");
        ASSERT_TRUE(c.write(sample, mine.path));
        EXPECT_EQ(ReadWholeFile(cli.path), ReadWholeFile(mine.path)) << c.words[0];
    }
    // A sanity check that the comparison is not between two empty files.
    EXPECT_EQ(ReadWholeFile(cli.path).rfind("Key Report created by Brondel\n", 0), 0u);
}

TEST(CliGetData, WritesTheUpdatedOrderOfBattle)
{
    const std::string data = Samples() + "/sorrow-hills.scn";
    struct Case
    {
        std::vector<std::string> choices;
        unsigned options;
    };
    // The first case fixes the defaults: with no option given, items not found and empty
    // structures are both removed. The third sets one choice and leaves the other at its default,
    // and also covers the spelling with an equals sign.
    const Case cases[] = {
        {{}, RemoveNotFound | RemoveEmptyStructures},
        {{"--not-found", "zero", "--empty-structures", "skip"}, ZeroNotFound},
        {{"--not-found=skip"}, RemoveEmptyStructures},
    };
    CTempPath mine("mine.oob"), cli("cli.oob");
    for (const Case& c : cases) {
        std::vector<std::string> args = {"getdata", "--target", Samples() + "/varnet.inf", "--oob",
                                         Samples() + "/varnet.oob"};
        args.insert(args.end(), c.choices.begin(), c.choices.end());
        args.insert(args.end(), {data, cli.path});
        CCliResult r = RunCli(args);
        EXPECT_EQ(r.status, 0) << r.err;
        // GetData changes the tree it is given, so each case needs a freshly loaded sample. A
        // shared one would carry the removals or zeros of the case before.
        CSample sample;
        ASSERT_TRUE(sample.oob.GetData(data, sample.tree, c.options));
        ASSERT_TRUE(sample.oob.SaveFile(mine.path, sample.tree));
        EXPECT_EQ(ReadWholeFile(cli.path), ReadWholeFile(mine.path)) << c.options;
    }
    // The last case left this file. 1st Foot has strength 10 in the sample and 7 here, so the
    // scenario's data really was applied and the files are not equal merely because both sides did
    // nothing.
    EXPECT_NE(ReadWholeFile(cli.path).find("U 7 3 LI MK 0 0 1 1st Foot\n"), std::string::npos);
}

TEST(CliGetData, DataThatWouldMakeALineReadBackUnderAnEarlierKeyWritesNothing)
{
    // A leader key before the units' "U ": the scenario's strength 7 for 1st Foot would start its line "U 7".
    CTempPath keyed("keyed.inf"), cli("refused.oob");
    std::string target = ReadWholeFile(Samples() + "/varnet.inf");
    // The new key goes in front of the "U " row because the earlier of two matching keys wins. The
    // sample's own "U 10" does not begin with "U 7", so the file still loads as before and the
    // conflict arises only with the new strength.
    target.insert(target.find("\t0|0|U |Unit|\n"), "\t4|1|U 7|Odd leader|\n");
    WriteWholeFile(keyed.path, target);
    CCliResult r = RunCli({"getdata", "--target", keyed.path, "--oob", Samples() + "/varnet.oob",
                           Samples() + "/sorrow-hills.scn", cli.path});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.err, "brondel-cli: The line of \"1st Foot\" would read back under the key \"U 7\" (Odd leader) "
                     "instead of its own key \"U \", so the change is not made.\n");
    EXPECT_FALSE(std::ifstream(cli.path).good()) << "nothing is written";
}

TEST(CliReport, FailuresGiveTheirExitStatusAndNameTheCause)
{
    const std::string inf = Samples() + "/varnet.inf";
    const std::string oob = Samples() + "/varnet.oob";
    const std::string missing = ::testing::TempDir() + "no-such-game.scn";
    const std::string unwritable = ::testing::TempDir() + "no-such-folder/out.txt";
    CTempPath out("never.oob");
    struct Case
    {
        std::vector<std::string> args;
        int status;
        std::string said;
    };
    // Status 2 marks a command line that cannot be used, status 1 a file that cannot be read or
    // written. The case with the choice "all" also names a missing scenario yet expects 2, so the
    // words are judged before the data file is opened.
    const Case cases[] = {
        {{"report", "pdf", "--target", inf, "--oob", oob, out.path}, 2, "unknown report pdf"},
        {{"report", "--target", inf, "--oob", oob}, 2, "report needs the kind of report"},
        {{"report", "key", "--target", inf, "--oob", oob}, 2, "report needs the file to write"},
        {{"deploy", "--costs", "--target", inf, "--oob", oob, out.path}, 2, "--costs and --images belong to report"},
        {{"getdata", "--target", inf, "--oob", oob, missing}, 2, "getdata needs the file to write"},
        {{"getdata", "--not-found", "all", "--target", inf, "--oob", oob, missing, out.path}, 2,
         "unknown --not-found choice all"},
        {{"getdata", "--target", inf, "--oob", oob, missing, out.path}, 1, "cannot open the data file: " + missing},
        {{"report", "cost", "--target", inf, "--oob", oob, unwritable}, 1, "cannot write the report: " + unwritable},
        {{"getdata", "--target", inf, "--oob", oob, Samples() + "/sorrow-hills.scn", unwritable}, 1,
         "cannot write the OOB file: " + unwritable},
    };
    for (const Case& c : cases) {
        CCliResult r = RunCli(c.args);
        EXPECT_EQ(r.status, c.status) << c.args[0] << " " << c.said;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    }
    // One path serves all the cases that name a possible output, so a single look at the end shows
    // that none of them wrote to it.
    EXPECT_EQ(ReadWholeFile(out.path), "");
}

TEST(CliReport, HelpListsEveryCommand)
{
    CCliResult r = RunCli({"--help"});
    // The count is fixed on purpose: adding or removing a command has to be followed here. Each
    // name is then looked for twice in the help, once in its usage line and once at the start of
    // its description.
    EXPECT_EQ(CliCommands().size(), 8u);
    for (const CCliCommandName& command : CliCommands()) {
        EXPECT_NE(r.out.find("\n  brondel-cli " + std::string(command.name) + " "), std::string::npos) << command.name;
        EXPECT_NE(r.out.find("\n  " + std::string(command.name) + " "), std::string::npos) << command.name;
    }
}

// A kind added to the report table is taken by the command line, named by its --help and by its usage errors.
TEST(CliReport, EveryReportKindOfTheTableIsParsedAndListed)
{
    const std::string help = RunCli({"--help"}).out;
    EXPECT_NE(help.find("brondel-cli report " + ReportKindNames("|", "|") + " ("), std::string::npos) << help;
    // The names "t", "o" and "out" need not exist, since an unknown report kind is found while the
    // words are parsed, before a file is opened.
    const std::string unknown = RunCli({"report", "pdf", "--target", "t", "--oob", "o", "out"}).err;
    EXPECT_NE(unknown.find("unknown report pdf (" + ReportKindNames(", ", " or ") + ")"), std::string::npos)
        << unknown;
    for (const CReportKindRow& row : ReportKindRows()) {
        // Comparing addresses proves that the lookup leads back to this very row. Two rows with
        // the same kind would fail here, because the lookup could return only one of them.
        EXPECT_EQ(&ReportKindRow(row.kind), &row) << row.name;
        // Names in the usage text are separated by bars and the last is followed by " (", so the
        // character after the name also depends on the row's place in the table.
        EXPECT_NE(help.find(std::string(row.name) + (&row == &ReportKindRows().back() ? " (" : "|")),
                  std::string::npos)
            << row.name;
        CCliArguments args;
        // An empty string is the parser's answer for success; otherwise it holds the message. The
        // arguments are a new object for each row, so a kind left by the row before cannot pass
        // for this one's.
        EXPECT_EQ(ParseCliArguments({"report", row.name, "--target", "t", "--oob", "o", "out"}, args), "");
        EXPECT_EQ(args.report, row.kind) << row.name;
    }
}

TEST(CliReport, VersionNamesTheProgramsVersion)
{
    CCliResult r = RunCli({"--version"});
    EXPECT_EQ(r.status, 0);
    // The whole text is compared, so a new version number or a changed licence notice has to be
    // entered here too.
    EXPECT_EQ(r.out, "brondel-cli (Brondel Version 4.2.C (rev. 3))\n"
                     "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                     "This is free software: you are free to change and redistribute it.\n"
                     "There is NO WARRANTY, to the extent permitted by law.\n");
    EXPECT_NE(RunCli({"--help"}).out.find("--version"), std::string::npos);
}

TEST(CliCheck, HeadcountsAreWholeNumbers)
{
    CTempPath oob("big.oob");
    // Each strength is the largest value a signed 16-bit number holds, so their sum already goes
    // beyond that range. Together they make 65534, and at 100 men a point the expected headcount
    // is 6553400, printed in full and not in exponent form.
    WriteWholeFile(oob.path, "3\nA Big Army\n\tBegin\n\tU 32767 3 LI MK 0 0 1 One\n\tU 32767 3 LI MK 0 0 1 Two\n");
    CCliResult r = RunCli({"check", "--target", Samples() + "/varnet.inf", "--oob", oob.path});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("men: infantry 6553400, cavalry 0,"), std::string::npos) << r.out;
}

} // namespace

#include "ScriptedPort.h"
#include "model/ParsePrompts.h"
#include "reports/GetData.h"
#include "reports/GetDataDlg.h"
#include "reports/ReportCommands.h"
#include "session/Session.h"

namespace {

// The editor's own commands on the sample, answered by a script.
struct CEditor
{
    // The session is constructed with the prompts, and members are initialised in the order of
    // their declaration, so the prompts must stay declared before it.
    CEditor() : session(::testing::TempDir(), prompts)
    {
        COpenRequest request;
        // The workspace is built in memory from the same two files the command line reaches
        // through varnet.txt. It is held by a unique_ptr, so the request has to be moved into the
        // session.
        request.workspace = std::make_unique<CWorkspace>();
        request.workspace->TargetFile = Samples() + "/varnet.inf";
        request.workspace->OobFile = Samples() + "/varnet.oob";
        session.Open(std::move(request));
    }
    CSilentPrompts prompts;
    CSession session;
    CScriptedPort port;
};

TEST(CliMatchesTheEditor, DhtmlReportWithCostsAndImages)
{
    CEditor editor;
    CTempPath mine("editor.html"), cli("cli.html");
    // The script is filled before the command starts, as the command asks its questions while it
    // runs. The file is chosen before the questions about costs and images, and both answers are
    // yes to match the two options given to the command line below.
    editor.port.ExpectQuestion("Do you want to create a DHTML Report?", "Report", true);
    editor.port.ExpectSaveFile(mine.path);
    editor.port.ExpectQuestion("Add cost values to report?", "Report", true);
    editor.port.ExpectQuestion("Add images to report?", "Report", true);
    editor.port.ExpectNote("DHTML Report created in : " + mine.path, "Report");
    CreateReport(ReportKind::Dhtml, editor.session, editor.port);
    // Done tells that the whole script was used up. Without it, a command that stopped early or
    // left out a question could go unnoticed until the files are compared.
    ASSERT_TRUE(editor.port.Done());
    CCliResult r = RunCli({"report", "dhtml", "--costs", "--images", "--workspace", Samples() + "/varnet.txt",
                           cli.path});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadWholeFile(cli.path), ReadWholeFile(mine.path));
}

TEST(CliMatchesTheEditor, GetDataIntoAnotherFile)
{
    CEditor editor;
    const std::string scenario = Samples() + "/sorrow-hills.scn";
    CTempPath mine("editor.oob"), cli("cli.oob");
    // The steps run when the command shows its dialog. Each file answer is queued just before the
    // handler that asks for it, and the choice of another output comes before browsing for that
    // file.
    editor.port.ExpectDialog<CGetDataDlg>([&](CGetDataDlg& d) {
        editor.port.ExpectOpenFile(scenario);
        d.OnBrowseData();
        d.NotFound = CGetDataDlg::NotFoundZero;
        d.OnOutputChanged(CGetDataDlg::OtherOob);
        editor.port.ExpectSaveFile(mine.path);
        d.OnBrowseOther();
        d.OnAccept();
    });
    editor.port.ExpectNote("Data was saved to file : " + mine.path, "Get Data");
    GetData(editor.session, editor.port);
    ASSERT_TRUE(editor.port.Done());
    CCliResult r = RunCli({"getdata", "--not-found", "zero", "--workspace", Samples() + "/varnet.txt", scenario,
                           cli.path});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadWholeFile(cli.path), ReadWholeFile(mine.path));
    // An item the scenario does not have is kept with strength 0 under the "zero" choice, where
    // the default would remove it. This line shows that the choice took effect on both sides and
    // not only that the two files agree.
    EXPECT_NE(ReadWholeFile(cli.path).find("U 0 3 FA 6P 2 0 1 Red Battery\n"), std::string::npos);
}

} // namespace
