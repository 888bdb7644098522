// brondel-cli diff and merge on a small order of battle of the sample game, changed one way per case.
#include "CliRunner.h"
#include "foundation/SafeSave.h"

#include <utility>

namespace {

// The last three blocks have no End, since the end of the file closes them. Merge writes them that
// way too, so its output can be compared with edited copies of this text byte by byte. The two
// Militia units share their name and differ in strength, 5 and 6, which gives the duplicate cases
// something to tell apart.
const std::string Base = "3\n"
                         "A First Army\n"
                         "\tBegin\n"
                         "\tL 4 5 0 Marshal Vask\n"
                         "\tC I Corps\n"
                         "\t\tBegin\n"
                         "\t\tB Red Brigade\n"
                         "\t\t\tBegin\n"
                         "\t\t\tU 10 3 LI MK 0 0 1 1st Foot\n"
                         "\t\t\tU 8 5 LI RF 1 0 2 2nd Foot\n"
                         "\t\t\tU 4 3 FA 6P 2 0 1 Red Battery\n"
                         "\t\t\tEnd\n"
                         "\t\tB Grey Brigade\n"
                         "\t\t\tBegin\n"
                         "\t\t\tU 5 1 LI MK 3 0 1 Militia\n"
                         "\t\t\tU 6 1 LI MK 3 0 1 Militia\n"
                         "\t\t\tU 12 1 LI MK 3 0 1 3rd Foot\n";

const std::string Red = "First Army > I Corps > Red Brigade > ";
const std::string Grey = "First Army > I Corps > Grey Brigade > ";

using Edits = std::vector<std::pair<std::string, std::string>>;

// The base with each text replaced once.
std::string Edited(const Edits& edits, std::string text = Base)
{
    // Edits run in order, each on the text the earlier ones left, and replace the first match. A
    // move relies on this: the first edit takes the line out and the second puts it in elsewhere.
    for (const auto& [from, to] : edits) {
        // A text that is not found marks the test as failed but does not stop it, so replace has
        // to be skipped; with npos it would throw.
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            text.replace(at, from.size(), to);
    }
    return text;
}

std::string Target()
{
    return Samples() + "/varnet.inf";
}

// The whole line, tabs and line end included, so that removing it leaves no blank line behind.
const std::string Battery = "\t\t\tU 4 3 FA 6P 2 0 1 Red Battery\n";

// The Grey Brigade with its units one level up, right under the army's leader.
std::string GreyBrigadeUnderTheArmy()
{
    const std::size_t at = Base.find("\t\tB Grey Brigade");
    std::string block = Base.substr(at);
    std::string lifted;
    // Drops one tab from each line: the one at the very start or right after a line end. A unit
    // three tabs deep ends up two deep.
    for (std::size_t i = 0; i < block.size(); ++i)
        if (!(block[i] == '\t' && (i == 0 || block[i - 1] == '\n')))
            lifted += block[i];
    // The brigade now comes before I Corps, so its block needs the End that the end of the file
    // supplied in Base.
    lifted += "\t\tEnd\n";
    std::string text = Base.substr(0, at);
    const std::string leader = "\tL 4 5 0 Marshal Vask\n";
    text.insert(text.find(leader) + leader.size(), lifted);
    return text;
}

} // namespace

TEST(CliCompare, DiffPrintsOneChangeALine)
{
    struct Case
    {
        const char* what;
        std::string after;
        std::string printed;
    };
    std::string crlf;
    // Runs of blanks, blanks around a leading tab and CRLF line ends change the bytes but not the
    // tree, so diff must print nothing.
    for (char c : Edited({{"U 10 3", "U  10   3"}, {"\tL 4", "  \t L 4"}}))
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // A negative quality carries the fanatic mark: going from 5 to -4 gives quality 5 -> 4 and
    // fanatic 0 -> 1. Positions count from 1 among siblings, and the units that shift when the
    // battery goes from 3 to 1 are not reported. A formation that moves or is renamed gives one
    // line, without its units. Units of the same name need more than the name to be matched: with
    // the first Militia gone, the one of strength 6 must pair with itself, or a strength change
    // would be printed.
    const Case cases[] = {
        {"line ends and spacing", crlf, ""},
        {"a field", Edited({{"U 8 5 LI RF", "U 6 5 LI RF"}}), "changed " + Red + "2nd Foot: strength 8 -> 6\n"},
        {"two fields", Edited({{"U 8 5 LI RF 1 0 2", "U 8 -4 LI MK 1 0 2"}}),
         "changed " + Red + "2nd Foot: weapon RF -> MK\nchanged " + Red + "2nd Foot: quality 5 -> 4\nchanged " + Red +
             "2nd Foot: fanatic 0 -> 1\n"},
        {"added", Edited({{"1 3rd Foot\n", "1 3rd Foot\n\t\t\tS 5 0 Grey train\n"}}), "added " + Grey + "Grey train\n"},
        {"removed", Edited({{"\t\t\tU 10 3 LI MK 0 0 1 1st Foot\n", ""}}), "removed " + Red + "1st Foot\n"},
        {"moved", Edited({{Battery, ""}, {"1 3rd Foot\n", "1 3rd Foot\n" + Battery}}),
         "moved " + Red + "Red Battery to " + Grey + "Red Battery\n"},
        {"reordered", Edited({{Battery, ""}, {"\t\t\tU 10 3", Battery + "\t\t\tU 10 3"}}),
         "moved " + Red + "Red Battery from position 3 to 1\n"},
        {"moved formation", GreyBrigadeUnderTheArmy(),
         "moved First Army > I Corps > Grey Brigade to First Army > Grey Brigade\n"},
        {"renamed", Edited({{"2nd Foot", "2nd Rifles"}}), "renamed " + Red + "2nd Foot to 2nd Rifles\n"},
        {"renamed formation", Edited({{"Grey Brigade", "Blue Brigade"}}),
         "renamed First Army > I Corps > Grey Brigade to Blue Brigade\n"},
        {"second of two duplicates changed", Edited({{"U 6 1 LI MK 3 0 1 Militia", "U 7 1 LI MK 3 0 1 Militia"}}),
         "changed " + Grey + "Militia: strength 6 -> 7\n"},
        {"first of two duplicates removed", Edited({{"\t\t\tU 5 1 LI MK 3 0 1 Militia\n", ""}}),
         "removed " + Grey + "Militia\n"},
        {"duplicates swapped", Edited({{"U 5 1 LI MK 3 0 1 Militia\n\t\t\tU 6", "U 6 1 LI MK 3 0 1 Militia\n\t\t\tU 5"}}),
         "moved " + Grey + "Militia from position 2 to 1\n"},
    };
    CTempPath before("diff-before.oob"), after("diff-after.oob");
    WriteWholeFile(before.path, Base);
    for (const Case& c : cases) {
        WriteWholeFile(after.path, c.after);
        const CCliResult r = RunCli({"diff", "--target", Target(), before.path, after.path});
        EXPECT_EQ(r.out, c.printed) << c.what;
        // As with the usual diff tool, 0 means no differences and 1 means some; 2 is kept for
        // trouble.
        EXPECT_EQ(r.status, c.printed.empty() ? 0 : 1) << c.what << r.err;
    }
}

TEST(CliCompare, DiffGivesJsonAndComparesAWorkspace)
{
    CTempPath other("diff-other.oob");
    WriteWholeFile(other.path, Edited({{"U 8 5 LI RF", "U 6 5 LI RF"}},
                                      ReadWholeFile(Samples() + "/varnet.oob")));
    // With --workspace one file is enough: the workspace's own order of battle is the old side,
    // hence old 8 and new 6. The values from and path are equal because the unit stays where it
    // is.
    CCliResult r = RunCli({"diff", "--format", "json", "--workspace", Samples() + "/varnet.txt", other.path});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out, "[\n  {\n    \"change\": \"changed\",\n    \"field\": \"strength\",\n"
                     "    \"from\": \"First Army of Aldmark > I Corps > 1st Division > Red Brigade > 2nd Foot\",\n"
                     "    \"kind\": \"unit\",\n    \"new\": \"6\",\n    \"old\": \"8\",\n"
                     "    \"path\": \"First Army of Aldmark > I Corps > 1st Division > Red Brigade > 2nd Foot\"\n"
                     "  }\n]\n");
    // The option also takes its value after an equals sign. Without changes the output is still
    // valid JSON, an empty list.
    r = RunCli({"diff", "--format=json", "--target", Target(), Samples() + "/varnet.oob", Samples() + "/varnet.oob"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "[]\n");
}

TEST(CliCompare, TroubleIsExitStatusTwo)
{
    CTempPath base("diff-trouble.oob"), stray("diff-stray.oob"), out("diff-trouble-out.oob");
    WriteWholeFile(base.path, Base);
    // The check command counts a line that no key matches and goes on, while diff and merge refuse
    // the file.
    WriteWholeFile(stray.path, Base + "\t\t\tQ 1 2 3 no key reads this\n");
    struct Case
    {
        std::vector<std::string> args;
        int status;
        const char* said;
    };
    const std::string missing = base.path + ".missing";
    const Case cases[] = {
        {{"diff", "--target", Target(), base.path, missing}, 2, "cannot open the OOB file"},
        {{"diff", "--target", missing, base.path, base.path}, 2, "cannot open the target file"},
        {{"diff", "--workspace", missing, base.path}, 2, "cannot open the workspace file"},
        {{"diff", "--target", Target(), base.path, stray.path}, 2, "does not match the target file"},
        {{"diff", "--target", Target(), base.path}, 2, "diff needs OLD and NEW"},
        {{"diff", "--format", "xml", "--target", Target(), base.path, base.path}, 2, "unknown format xml"},
        {{"merge", "--target", Target(), base.path, base.path, missing, "-o", out.path}, 2, "cannot open the OOB file"},
        {{"merge", "--target", Target(), base.path, base.path, stray.path, "-o", out.path}, 2, "does not match"},
        {{"merge", "--target", Target(), base.path, base.path}, 2, "merge needs BASE, OURS and THEIRS"},
    };
    for (const Case& c : cases) {
        const CCliResult r = RunCli(c.args);
        EXPECT_EQ(r.status, c.status) << c.said;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "") << c.said;
    }
    // The failing merges named this file with -o and must not have created it.
    EXPECT_FALSE(FileExists(out.path));
}

TEST(CliCompare, MergeCombinesAndKeepsOursInConflicts)
{
    struct Case
    {
        const char* what;
        // Here merged is the exact text of the output file, and printed holds the conflict lines,
        // empty when the two sides combine.
        std::string ours, theirs, merged, printed;
    };
    const std::string strength6 = Edited({{"U 8 5 LI RF", "U 6 5 LI RF"}});
    // Fields merge one by one: ours sets strength 6, theirs changes a later field to 7 and renames
    // another unit, and the result holds all three. When both change the strength, ours stays at 6
    // and the 9 appears only in the conflict line. A conflict does not hold up other items: the 11
    // from theirs still gets in beside the removed battery. Where ours removed the Grey Brigade,
    // the added train is dropped with it, and the Red Brigade, now the last block, is written
    // without its End.
    const Case cases[] = {
        {"different fields and items combine", strength6,
         Edited({{"U 8 5 LI RF 1", "U 8 5 LI RF 7"}, {"3rd Foot", "3rd Rifles"}}),
         Edited({{"U 8 5 LI RF 1", "U 6 5 LI RF 7"}, {"3rd Foot", "3rd Rifles"}}), ""},
        {"a move and an addition", Edited({{Battery, ""}, {"1 3rd Foot\n", "1 3rd Foot\n" + Battery}}),
         Edited({{"\tL 4 5 0 Marshal Vask\n", "\tL 4 5 0 Marshal Vask\n\tL 2 2 0 Major Tull\n"}}),
         Edited({{Battery, ""},
                 {"1 3rd Foot\n", "1 3rd Foot\n" + Battery},
                 {"\tL 4 5 0 Marshal Vask\n", "\tL 4 5 0 Marshal Vask\n\tL 2 2 0 Major Tull\n"}}),
         ""},
        {"one field changed two ways", strength6, Edited({{"U 8 5 LI RF", "U 9 5 LI RF"}}), strength6,
         "conflict " + Red + "2nd Foot: strength ours 6, theirs 9\n"},
        {"removed by ours, changed by theirs", Edited({{Battery, ""}}),
         Edited({{"U 4 3 FA 6P", "U 3 3 FA 6P"}, {"U 12 1", "U 11 1"}}), Edited({{Battery, ""}, {"U 12 1", "U 11 1"}}),
         "conflict " + Red + "Red Battery: removed by ours, changed by theirs\n"},
        {"changed by ours, removed by theirs", Edited({{"U 4 3 FA 6P", "U 3 3 FA 6P"}}), Edited({{Battery, ""}}),
         Edited({{"U 4 3 FA 6P", "U 3 3 FA 6P"}}), "conflict " + Red + "Red Battery: changed by ours, removed by theirs\n"},
        {"added by theirs under what ours removed",
         Edited({{"\t\tB Grey Brigade\n\t\t\tBegin\n\t\t\tU 5 1 LI MK 3 0 1 Militia\n\t\t\tU 6 1 LI MK 3 0 1 Militia\n"
                  "\t\t\tU 12 1 LI MK 3 0 1 3rd Foot\n",
                  ""}}),
         Edited({{"1 3rd Foot\n", "1 3rd Foot\n\t\t\tS 5 0 Grey train\n"}}),
         Edited({{"\t\tB Grey Brigade\n\t\t\tBegin\n\t\t\tU 5 1 LI MK 3 0 1 Militia\n\t\t\tU 6 1 LI MK 3 0 1 Militia\n"
                  "\t\t\tU 12 1 LI MK 3 0 1 3rd Foot\n",
                  ""},
                 {"\t\t\tEnd\n", ""}}),
         "conflict First Army > I Corps > Grey Brigade: removed by ours, changed by theirs\n"},
        {"removed by theirs, untouched by ours", strength6, Edited({{Battery, ""}}),
         Edited({{"U 8 5 LI RF", "U 6 5 LI RF"}, {Battery, ""}}), ""},
    };
    CTempPath base("merge-base.oob"), ours("merge-ours.oob"), theirs("merge-theirs.oob"), out("merge-out.oob");
    WriteWholeFile(base.path, Base);
    for (const Case& c : cases) {
        WriteWholeFile(ours.path, c.ours);
        WriteWholeFile(theirs.path, c.theirs);
        const CCliResult r = RunCli({"merge", "--target", Target(), base.path, ours.path, theirs.path, "-o", out.path});
        EXPECT_EQ(r.out, c.printed) << c.what;
        // Conflicts give status 1, yet the merged file is written in full.
        EXPECT_EQ(r.status, c.printed.empty() ? 0 : 1) << c.what << r.err;
        EXPECT_EQ(ReadWholeFile(out.path), c.merged) << c.what;
        // The result is a file of the target: it compares with what was expected as the same tree.
        EXPECT_EQ(RunCli({"diff", "--target", Target(), out.path, ours.path}).err, "") << c.what;
    }
}

// When one side equals the base, the merge must hand over the other side's bytes instead of
// writing the tree afresh, which could lose CRLF line ends and doubled blanks. The spaced copy
// holds nothing that diff would report and is still kept.
TEST(CliCompare, MergeWithOneSideUnchangedGivesTheOtherByteForByte)
{
    std::string crlf;
    for (char c : Edited({{"U 8 5 LI RF", "U  6 5 LI RF"}}))
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::string spaced = Edited({{"U 10 3", "U 10  3"}});
    CTempPath base("merge1-base.oob"), x("merge1-x.oob"), same("merge1-same.oob"), out("merge1-out.oob");
    WriteWholeFile(base.path, Base);
    for (const std::string& changed : {crlf, spaced}) {
        WriteWholeFile(x.path, changed);
        // The changed file is tried as ours and as theirs, with the base in the other two places.
        for (const bool oursIsX : {true, false}) {
            const CCliResult r = RunCli({"merge", "--target", Target(), base.path, oursIsX ? x.path : base.path,
                                         oursIsX ? base.path : x.path, "-o", out.path});
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_EQ(ReadWholeFile(out.path), changed) << oursIsX;
        }
    }
    // Without -o the result goes over OURS.
    WriteWholeFile(same.path, Base);
    // The loop left the spaced copy in x, so the CRLF text is written again. OURS is a separate
    // copy of the base because this merge overwrites it.
    WriteWholeFile(x.path, crlf);
    EXPECT_EQ(RunCli({"merge", "--target", Target(), base.path, same.path, x.path}).status, 0);
    EXPECT_EQ(ReadWholeFile(same.path), crlf);
}
