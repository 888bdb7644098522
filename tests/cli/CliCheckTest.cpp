/*
 * Runs the command line program through RunCli and judges its exit status, stdout and stderr. Most
 * tests write a small order of battle to a temporary file and check it against the sample game's
 * target file; others vary the target file or the arguments. The summary counts items by kind and
 * gives cost and men for each army, so the expected numbers follow from the few lines written.
 * Tests that save the target file load the result again, since a saved file has to stay loadable.
 */
#include "CliRunner.h"
#include "foundation/DisplayText.h"

namespace {

// Totals worked out by hand in samples/EXPECTED.md.
const char* const sampleSummary =
    "Items: 41\n"
    "  units: 12\n"
    "  leaders: 7\n"
    "  Indian leaders: 2\n"
    "  supplies: 2\n"
    "  ships: 1\n"
    "  structures: 11\n"
    "  armies: 2\n"
    "  supply variants: 2\n"
    "  gunboats: 2\n"
    "Lines skipped (no key matched): 0\n"
    "Army \"First Army of Aldmark\": cost 10905; men: infantry 3600, cavalry 700, artillery 60, supply 50, "
    "leaders 5\n"
    "Army \"Host of Thessary\": cost 5155; men: infantry 2000, cavalry 200, artillery 30, supply 30, leaders 4\n";

TEST(CliCheck, PrintsTheSampleGamesSummary)
{
    CCliResult r = RunCli({"check", "--workspace", Samples() + "/varnet.txt"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The kinds add up to the item total: 12 + 7 + 2 + 2 + 1 + 11 + 2 + 2 + 2 = 41.
    EXPECT_EQ(r.out, sampleSummary);
    EXPECT_EQ(r.err, "");
}

TEST(CliCheck, SkippedLinesAndNamesWithPercentSigns)
{
    CTempPath oob("percent.oob");
    // The army's name is the rest of its line and must be printed as data, since %s or %n taken as
    // a format would read or write stray memory. The line without a key is counted and does not
    // fail the run. Strength 10 gives 1000 men. The block has no End, so the end of the file
    // closes it.
    WriteWholeFile(oob.path, "3\nA 100% %s %n Army\n\tBegin\n\tNo key here\n\tU 10 3 LI MK 0 0 1 Foot\n");
    CCliResult r = RunCli({"check", "--target", Samples() + "/varnet.inf", "--oob", oob.path});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Lines skipped (no key matched): 1\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Army \"100% %s %n Army\": cost 1040; men: infantry 1000,"), std::string::npos) << r.out;
}

TEST(CliCheck, NamesArePrintedAsTheEditorAndTheExportShowThem)
{
    // Windows-1252 names (the game's own encoding) are printed as UTF-8, like the spreadsheet export writes them;
    // UTF-8 names stay as they are, and control characters are still escaped.
    CTempPath oob("names.oob"), csv("names.csv");
    // Literals are split after \xe9 and \x89 where the next letter, e or c, would be read as a
    // further hex digit. The encoding is judged name by name: \xe9 alone is Windows-1252 and
    // becomes \xc3\xa9, while \xc3\x89 is UTF-8 already and stays. Byte 0x81 becomes the control
    // character U+0081, so its two UTF-8 bytes are printed as escapes.
    WriteWholeFile(oob.path, "3\nA Arm\xe9" "e du Nord\n\tBegin\n\tU 10 3 NEWT MK 0 0 1 Gu\xe9rin's foot\n\tEnd\n"
                             "A \xc3\x89" "cole \x1b[2J\nA Cr\xe9" "e \x81\n");
    CCliResult r = RunCli({"check", "--target", Samples() + "/varnet.inf", "--oob", oob.path});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Army \"Arm\xc3\xa9" "e du Nord\": cost"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Army \"\xc3\x89" "cole \\x1b[2J\": cost"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Army \"Cr\xc3\xa9" "e \\xc2\\x81\": cost"), std::string::npos) << r.out;
    // The entry with the type NEWT is reported on stderr, where names are converted too, and the
    // run still ends with 0.
    EXPECT_NE(r.err.find("Entry : U 10 3 NEWT MK 0 0 1 Gu\xc3\xa9rin's foot"), std::string::npos) << r.err;
    EXPECT_TRUE(IsValidUtf8(r.out)) << r.out;
    EXPECT_TRUE(IsValidUtf8(r.err)) << r.err;

    ASSERT_EQ(RunCli({"export", "csv", "--target", Samples() + "/varnet.inf", "--oob", oob.path, csv.path}).status,
              0);
    EXPECT_NE(ReadWholeFile(csv.path).find("Arm\xc3\xa9" "e du Nord"), std::string::npos);
}

TEST(CliCheck, SavingTheTargetAtEveryLoadKeepsTheFirstSavesBytes)
{
    // A unit that ends before its weapon, types and weapons the target file cannot hold, and ones it can.
    CTempPath target("growing.inf"), oob("growing.oob");
    // A copy, because --save-target writes over the file that was loaded.
    WriteWholeFile(target.path, ReadWholeFile(Samples() + "/varnet.inf"));
    WriteWholeFile(oob.path, "3\nA Army\n\tBegin\n\tU 10 3 LI\n\tU 10 3 T|X W|Y 0 0 1 Odd\n"
                             "\tU 10 3 NEWT NEWW 0 0 1 New\n\tL NEWL 4 0 Leader\n");
    std::string first;
    for (int round = 0; round < 3; ++round) {
        // Each later round loads what the round before saved. The first save may add entries for
        // unknown types; if a later one added them again, the file would grow with each load.
        CCliResult r = RunCli({"check", "--target", target.path, "--oob", oob.path, "--save-target", target.path});
        ASSERT_EQ(r.status, 0) << r.err;
        if (round == 0)
            first = ReadWholeFile(target.path);
        else
            EXPECT_EQ(ReadWholeFile(target.path), first) << "round " << round;
    }
    EXPECT_NE(first.find("\t1|0|NEWT|0|Unit type NEWT|\n\t\tNEWW|0|Weapon type NEWW|\n"), std::string::npos);
    EXPECT_NE(first.find("\t4|0|NEWL|0|Leader type 'NEWL'|\n"), std::string::npos);
}

TEST(CliCheck, EachArmyTotalsOnlyItsOwnSubtree)
{
    // Items outside the armies count by kind but in no army; each army sums its own subtree only.
    CTempPath oob("loose.oob");
    // Seven lines are items and four of them units, the stray one between the armies included.
    // First costs 40 + 1000 = 1040 and Second 40 + 2 * 1000 = 2040; a sum that ran on past First's
    // End would take in the stray unit.
    WriteWholeFile(oob.path, "3\nX 6 0 Loose depot\nA First\n\tBegin\n\tU 10 3 LI MK 0 0 1 Foot\n\tEnd\n"
                             "U 10 3 LI MK 0 0 1 Stray foot\nA Second\n\tBegin\n\tU 10 3 LI MK 0 0 1 Foot\n"
                             "\tU 10 3 LI MK 0 0 1 Foot\n\tEnd\n");
    CCliResult r = RunCli({"check", "--target", Samples() + "/varnet.inf", "--oob", oob.path});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Items: 7\n  units: 4\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Army \"First\": cost 1040; men: infantry 1000, cavalry 0, artillery 0, supply 0, "
                         "leaders 0\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Army \"Second\": cost 2040; men: infantry 2000, cavalry 0,"), std::string::npos) << r.out;
}

TEST(CliCheck, WholeCostsArePrintedInFull)
{
    // The army costs 40 and each unit 1000; "%g" would cut the larger sums to six digits with an exponent.
    struct Case
    {
        int units;
        const char* cost;
    };
    // 120000 units give 120000 * 1000 + 40 = 120000040, which "%g" would print as 1.2e+08. The
    // semicolon in the expected text keeps a longer number from matching by its beginning.
    const Case cases[] = {{1, "cost 1040;"}, {1000, "cost 1000040;"}, {120000, "cost 120000040;"}};
    for (const Case& c : cases) {
        CTempPath oob("large.oob");
        std::string text = "3\nA Large\n\tBegin\n";
        for (int i = 0; i < c.units; ++i)
            text += "\tU 10 3 LI MK 0 0 1 Foot\n";
        WriteWholeFile(oob.path, text + "\tEnd\n");
        CCliResult r = RunCli({"check", "--target", Samples() + "/varnet.inf", "--oob", oob.path});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(std::string("Army \"Large\": ") + c.cost), std::string::npos) << c.units << r.out;
    }
}

TEST(CliCheck, EachFailureGivesItsExitStatus)
{
    CTempPath longKeys("long-keys.inf");
    // A key section of 1000 entries holds more than the target file's limit.
    std::string text = "\tT|\n\t1|0|1|0|1|0|\n\t0|0|0|0|0|0|0|0|0|0|0|0|\n\t3|0|0|0|0|0|0|0|0|0|\n\t\n</A>\n";
    for (int i = 0; i < 1000; ++i)
        text += "\t0|0|K" + std::to_string(i) + "|Key|\n";
    WriteWholeFile(longKeys.path, text + "</B>\n</C>\n</D>\n</E>\n\tt|\n</F>");
    const std::string inf = Samples() + "/varnet.inf";
    const std::string oob = Samples() + "/varnet.oob";
    const std::string missing = ::testing::TempDir() + "missing-file.oob";
    struct Case
    {
        std::vector<std::string> args;
        int status;
        std::string named; // what the message must name
    };
    // Status 1 is a file that cannot be read, a folder included; 2 is a wrong command line; 3 is a
    // file that opens but breaks a limit. Names such as w and a are not created here, so their
    // rows also show that the command line is judged before a file is opened.
    const std::vector<Case> cases = {
        {{"check", "--target", inf, "--oob", oob}, 0, ""},
        {{"--help"}, 0, ""},
        {{"check", "--target", inf, "--oob", missing}, 1, missing},
        {{"check", "--target", missing, "--oob", oob}, 1, missing},
        {{"check", "--workspace", missing}, 1, missing},
        {{"check", "--target", inf, "--oob", ::testing::TempDir()}, 1, ::testing::TempDir()},
        {{"check", "--target", longKeys.path, "--oob", oob}, 3, longKeys.path},
        {{}, 2, "Usage:"},
        {{"verify", "--workspace", "w"}, 2, "unknown command verify"},
        {{"check"}, 2, "Usage:"},
        {{"check", "--target", inf}, 2, "Usage:"},
        {{"check", "--workspace", "w", "--oob", oob}, 2, "Usage:"},
        {{"check", "--workspace", "w", "extra"}, 2, "unexpected argument extra"},
        {{"check", "--workspace"}, 2, "--workspace needs a value"},
        {{"check", "--workspace", "w", "--unit-class", "navy"}, 2, "unknown unit class navy"},
        {{"check", "--workspace", "w", "--colour", "red"}, 2, "unknown option --colour"},
        {{"deploy", "--workspace", "w"}, 2, "deploy needs the file to write"},
        {{"check", "--oob", "a", "--oob", "b", "--target", "t"}, 2, "--oob given twice"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args)
            line += a + " ";
        CCliResult r = RunCli(c.args);
        EXPECT_EQ(r.status, c.status) << line << "\n" << r.err;
        if (!c.named.empty()) {
            // Help goes to stdout with status 0, while failures name their cause on stderr.
            EXPECT_NE((c.status == 0 ? r.out : r.err).find(c.named), std::string::npos) << line << "\n" << r.err;
        }
    }
}

TEST(CliCheck, ATargetFileThatLoadsLoadsAgainOnceSaved)
{
    // Key sections that the end of the file closes: the save adds the terminator.
    CTempPath keys("end-closed-keys.inf"), saved("end-closed-saved.inf");
    const std::string oob = Samples() + "/varnet.oob";
    // A key section may hold 999 entries at most. The equal lines count one by one, so repeats are
    // not folded together. At 999 the terminator that the save adds must not count as one more
    // entry, or the saved file would be refused.
    for (int count : {999, 1000}) {
        std::string text = "\n\n\n\n\n\n";
        for (int i = 0; i < count; ++i)
            text += "k\n";
        WriteWholeFile(keys.path, text);
        std::remove(saved.path.c_str());
        CCliResult first = RunCli({"check", "--target", keys.path, "--oob", oob, "--save-target", saved.path});
        if (count > 999) {
            EXPECT_EQ(first.status, 3) << count << " keys\n" << first.err;
            EXPECT_NE(first.err.find("holds more than 999 entries"), std::string::npos) << first.err;
            continue;
        }
        ASSERT_EQ(first.status, 0) << count << " keys\n" << first.err;
        CCliResult again = RunCli({"check", "--target", saved.path, "--oob", oob});
        EXPECT_EQ(again.status, 0) << count << " keys, saved\n" << again.err;
    }
}

TEST(CliCheck, GarbageInputDoesNotCrash)
{
    CTempPath target("garbage.inf"), oob("garbage.oob");
    std::string noise;
    // The formula gives the same bytes in each run, from 1 to 251, so line ends, bars and tabs
    // turn up but no zero byte.
    for (int i = 0; i < 4000; ++i)
        noise += static_cast<char>((i * 7919) % 251 + 1);
    for (const std::string& text : {noise, std::string(), std::string("|||\n\n\n"), std::string(3000, 'x')}) {
        WriteWholeFile(target.path, text);
        // Two Begins stand against three Ends, so there is an End too many before the text comes
        // once more.
        WriteWholeFile(oob.path, text + "\nBegin\nBegin\nEnd\nEnd\nEnd\n" + text);
        for (const std::string& inf : {target.path, Samples() + "/varnet.inf"}) {
            CCliResult r = RunCli({"check", "--target", inf, "--oob", oob.path});
            // A run may accept the garbage or refuse it with 3; a crash would give another status.
            EXPECT_TRUE(r.status == 0 || r.status == 3) << r.status << " " << r.err;
        }
    }
}

} // namespace
