// brondel-cli export and import.
#include "CliRunner.h"

#include <nlohmann/json.hpp>

namespace {

// The CSV checks compare literal text and the JSON checks go through a parser, so column order and
// line ends are fixed here while the layout of the JSON is left free.
TEST(CliExchange, ExportWritesTheSpreadsheetAndTheData)
{
    CTempPath csv("export.csv"), json("export.json");
    CCliResult r = RunCli({"export", "csv", "--workspace", Samples() + "/varnet.txt", csv.path});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    const std::string text = ReadWholeFile(csv.path);
    EXPECT_EQ(text.rfind("outline,depth,kind,key,name,", 0), 0u);
    // The line ends on both sides make the search match one whole row, so a column added, lost or
    // moved fails it. The outline 1.2.2.2.2. has five numbers, which gives the depth 5 beside it,
    // and the key "U " keeps its trailing space.
    EXPECT_NE(text.find("\r\n1.2.2.2.2.,5,unit,U ,1st Foot,LI,MK,10,1000,3,0,0,1,,1,1000,,,,,,\r\n"),
              std::string::npos);

    // The JSON run names the target and the order of battle directly instead of a workspace, so
    // both ways of giving the input are exercised.
    r = RunCli({"export", "json", "--target", Samples() + "/varnet.inf", "--oob", Samples() + "/varnet.oob",
                json.path});
    EXPECT_EQ(r.status, 0) << r.err;
    const auto data = nlohmann::json::parse(ReadWholeFile(json.path));
    EXPECT_EQ(data["catalogue"], "The Varnet Wars");
    EXPECT_EQ(data["items"].size(), 2u);
    EXPECT_EQ(data["items"][0]["name"], "First Army of Aldmark");
    EXPECT_EQ(data["items"][0]["total_cost"], 10905);
}

// Three imports share one spreadsheet path and one output path: the unchanged export, an edited
// copy that is refused, and the same copy with --skip-bad-rows.
TEST(CliExchange, ImportPrintsTheUpdateAndFailsOnSkippedRows)
{
    const std::string ws = Samples() + "/varnet.txt";
    CTempPath csv("import.csv"), oob("import.oob");
    ASSERT_EQ(RunCli({"export", "csv", "--workspace", ws, csv.path}).status, 0);

    // The unchanged file writes the order of battle as it was.
    CCliResult r = RunCli({"import", "csv", "--workspace", ws, csv.path, oob.path});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "0 items change, 0 rows skipped\n");
    EXPECT_EQ(ReadWholeFile(oob.path), ReadWholeFile(Samples() + "/varnet.oob"));
    // The first import wrote this file. It has to go, or the later check that the refused import
    // left no output would fail on the old one.
    std::remove(oob.path.c_str());

    std::string text = ReadWholeFile(csv.path);
    // ASSERT_NE returns from the lambda alone: text that is not found marks the test as failed and
    // leaves the string as it was, but the test goes on.
    auto replace = [&](const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    // A row may change a strength, but its name only confirms which item the outline means. The
    // first edit is therefore a change and the second a mismatch that skips its row.
    replace("1.2.2.2.2.,5,unit,U ,1st Foot,LI,MK,10,", "1.2.2.2.2.,5,unit,U ,1st Foot,LI,MK,12,");
    replace("1.2.2.2.3.,5,unit,U ,2nd Foot,", "1.2.2.2.3.,5,unit,U ,Second Foot,");
    WriteWholeFile(csv.path, text);
    // Both imports of the edited file must print this same text, whether or not they go on to
    // write.
    const std::string report = "1 item changes, 1 row skipped\n"
                               "  1.2.2.2.2. 1st Foot: strength 10 -> 12\n"
                               "Skipped:\n"
                               "  row 11 (1.2.2.2.3.): name differs: the row has \"Second Foot\", the item is named \"2nd Foot\"\n";
    r = RunCli({"import", "csv", "--workspace", ws, csv.path, oob.path});
    EXPECT_EQ(r.status, 4);
    EXPECT_EQ(r.out, report);
    EXPECT_NE(r.err.find("rows were skipped; nothing written"), std::string::npos) << r.err;
    EXPECT_FALSE(std::ifstream(oob.path).good());

    r = RunCli({"import", "csv", "--skip-bad-rows", "--workspace", ws, csv.path, oob.path});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, report);
    std::string expected = ReadWholeFile(Samples() + "/varnet.oob");
    // The 27 characters are the whole of "U 10 3 LI MK 0 0 1 1st Foot", so the expected file
    // differs from the sample in the strength alone and 2nd Foot keeps its name.
    expected.replace(expected.find("U 10 3 LI MK 0 0 1 1st Foot"), 27, "U 12 3 LI MK 0 0 1 1st Foot");
    EXPECT_EQ(ReadWholeFile(oob.path), expected);
}

TEST(CliExchange, CommandLineMistakesAndUnwritableFiles)
{
    const std::string ws = Samples() + "/varnet.txt";
    struct Case
    {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    // Status 2 is for a command line that cannot be used, status 1 for a file that cannot be
    // written. In the first case the workspace path belongs to its option, which makes out.csv the
    // first free word and so the format.
    const Case cases[] = {
        {{"export", "--workspace", ws, "out.csv"}, 2, "unknown format out.csv (csv or json)"},
        {{"export", "--workspace", ws}, 2, "export needs the format (csv or json)"},
        {{"export", "xml", "--workspace", ws, "out.xml"}, 2, "unknown format xml (csv or json)"},
        {{"export", "csv", "--workspace", ws}, 2, "export needs the file to write"},
        {{"import", "json", "--workspace", ws, "in.json", "out.oob"}, 2, "unknown format json (csv)"},
        {{"import", "csv", "--workspace", ws}, 2, "import needs the CSV file to read"},
        {{"import", "csv", "--workspace", ws, "in.csv"}, 2, "import needs the file to write"},
        {{"export", "csv", "--skip-bad-rows", "--workspace", ws, "out.csv"}, 2, "--skip-bad-rows belongs to import"},
        {{"export", "csv", "--workspace", ws, ::testing::TempDir() + "no-such-folder/out.csv"}, 1,
         "cannot write the export"},
    };
    for (const Case& c : cases) {
        CCliResult r = RunCli(c.args);
        EXPECT_EQ(r.status, c.status) << c.message << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

// Each spreadsheet is imported without and with --skip-bad-rows, because the option may give up
// single rows but must not rescue a file that cannot be read as a table.
TEST(CliExchange, ARefusedSpreadsheetHasAnExitStatusOfItsOwnAndWritesNothing)
{
    const std::string ws = Samples() + "/varnet.txt";
    CTempPath csv("refused.csv"), oob("refused.oob");
    ASSERT_EQ(RunCli({"export", "csv", "--workspace", ws, csv.path}).status, 0);
    const std::string exported = ReadWholeFile(csv.path);
    std::string edited = exported;
    edited.replace(edited.find(",1st Foot,LI,MK,10,"), 19, ",1st Foot,LI,MK,12,");
    std::string open = edited;
    // The added quote opens a field that nothing closes, so the rest of the file would be taken as
    // part of that name.
    open.replace(open.find(",2nd Foot,"), 10, ",\"2nd Foot,");
    struct Case
    {
        // This text also selects the expected result below, where "cut short" is compared, so it
        // cannot be reworded in one place only.
        const char* what;
        std::string csv;
        const char* message;
    };
    // The cut keeps 16 characters from "1st Foot", ending at "1st Foot,LI,MK,1". The strength 12
    // has become a valid looking 1, so the row must be given up for being incomplete and not for
    // its number.
    const Case cases[] = {
        {"a quote left open", open, "has no closing quote"},
        {"a column given twice", "outline,name,strength,strength\r\n1.2.2.2.2.,1st Foot,12,12\r\n",
         "the column \"strength\" twice"},
        {"cut short", edited.substr(0, edited.find("1st Foot,LI,MK,12,") + 16), "rows were skipped; nothing written"},
    };
    for (const Case& c : cases) {
        WriteWholeFile(csv.path, c.csv);
        for (bool skipBadRows : {false, true}) {
            std::vector<std::string> args = {"import", "csv", "--workspace", ws, csv.path, oob.path};
            // Position 2 is just after "import" and "csv", ahead of the options and the two files.
            if (skipBadRows)
                args.insert(args.begin() + 2, "--skip-bad-rows");
            const CCliResult r = RunCli(args);
            // A cut file gives up its rows but the cut one with --skip-bad-rows; a refused file gives up all.
            const bool written = skipBadRows && std::string(c.what) == "cut short";
            EXPECT_EQ(r.status, written ? 0 : 4) << c.what << r.err;
            EXPECT_EQ(std::ifstream(oob.path).good(), written) << c.what;
            if (!written) {
                EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << r.err;
            }
            // The next run checks whether the output exists, so one written by this run must not
            // be left for it.
            std::remove(oob.path.c_str());
        }
    }
    const CCliResult help = RunCli({"--help"});
    EXPECT_NE(help.out.find("4 import refused the spreadsheet or rows of it (nothing written)"), std::string::npos)
        << help.out;
}

} // namespace
