/*
 * Checks that a catalogue read from text keeps its entries and is written back as the same text.
 * Most cases build a small catalogue from string helpers, the rest load fixture or sample files;
 * the result is examined in memory, or written to a string or temporary file and compared or read
 * again. The helpers follow the order of the format: a header closed by </A>, then sections closed
 * by </B> to </F>, so a case puts its own lines between header and tail. Each case makes its own
 * catalogue, so none depends on another having run.
 */
#include "catalogue/Catalogue.h"
#include "foundation/LineReader.h"
#include "foundation/SafeSave.h"
#include "tests/support/CommaLocale.h"
#include "tests/support/TempPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const std::string Fixture = std::string(BRONDEL_FIXTURES) + "/catalogue/small.inf";

// Binary mode keeps line ends untranslated, so comparing two results really compares bytes. A file
// that cannot be opened gives an empty string rather than an error, which is why the saves are
// asserted before their output is read.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Parses text from memory without a file. Whatever ReadRecord throws passes through to the caller,
// which the test of the key limit relies on.
void LoadText(CCatalogue& catalogue, const std::string& text)
{
    CLineReader in;
    in.SetText(text);
    catalogue.ReadRecord(in);
}

// The argument begins in the middle of the fourth line: its first part is the side count that ends
// that line, its second part the whole line of side names. A replacement must therefore supply
// both line ends, as "\t0|\n\t\n" does for no sides.
std::string Header(const std::string& sides = "\t2|\n\tNorth|South|\n")
{
    return "\tGame|\n\t1|2|3|4|5|6|\n\t1|1|1|1|1|1|1|1|1|1|1|1|\n\t7|3|1|0|1|1|0.5|-9|9|" + sides + "</A>\n";
}

// Closes the key section and leaves the class, type and attached sections empty. There is no line
// end after </F>, so the last line is one that only the end of the text finishes.
std::string Tail() { return "</B>\n</C>\n</D>\n</E>\n\ttemplates.oob|\n</F>"; }

// Keys are numbered from 0 and all differ, so the count alone decides whether a load succeeds.
std::string KeyLines(int count)
{
    std::string keys;
    for (int i = 0; i < count; ++i)
        keys += "\t0|1|K" + std::to_string(i) + "|Key " + std::to_string(i) + "|\n";
    return keys;
}

TEST(Catalogue, LoadsEveryFieldOfTheFixture)
{
    CCatalogue c;
    ASSERT_TRUE(c.LoadFile(Fixture));
    EXPECT_EQ(c.name, "Test Game");
    EXPECT_EQ(c.path, Fixture);
    // Index 5 is the last of the six icon values and index 11 the last of the twelve ranges, so a
    // value skipped or read twice on those lines shows here.
    EXPECT_EQ(c.iconValues[5], 6);
    EXPECT_EQ(c.pictureRanges[11], 25);
    EXPECT_EQ(c.oobHeaderValue, 7);
    EXPECT_EQ(c.leaderThirdValueMode, 1);
    EXPECT_EQ(c.unitReservedMode, 1);
    EXPECT_EQ(c.shipsAllowed, 1);
    EXPECT_DOUBLE_EQ(c.fanaticBonus, 0.5);
    EXPECT_EQ(c.qualityMinimum, -9);
    EXPECT_EQ(c.sideCount, 2);
    EXPECT_EQ(c.sideNames[1], "South");

    // The counts are asserted, not expected, because the lines after them use entries that must
    // exist.
    ASSERT_EQ(c.keys.Count(), 4u);
    const CKeyEntry* army = c.keys.At(0);
    EXPECT_EQ(army->itemKind, 9);
    EXPECT_EQ(army->group, 5);
    EXPECT_EQ(army->key, "A ") << "a key keeps its trailing blank";
    EXPECT_EQ(army->name, "Army");

    ASSERT_EQ(c.classes.Count(), 2u);
    EXPECT_DOUBLE_EQ(c.classes.At(0)->qualityFactor, 0.1);
    EXPECT_EQ(c.classes.At(0)->maximumStrength, 40);

    ASSERT_EQ(c.types.Count(), 2u);
    const CTypeEntry* line = c.types.At(0);
    EXPECT_EQ(line->key, "LINE");
    ASSERT_EQ(line->weapons.Count(), 2u);
    EXPECT_EQ(line->weapons.At(1)->name, "Rifle");
    EXPECT_EQ(c.types.At(1)->weapons.Count(), 0u);

    ASSERT_EQ(c.attached.Count(), 1u);
    EXPECT_EQ(c.attached.At(0)->path, "reserve.oob");
    EXPECT_EQ(c.templateFile, "templates.oob");
    ASSERT_EQ(c.templates.Count(), 2u);
    EXPECT_EQ(c.templates.At(0)->index, 0);
    EXPECT_EQ(c.templates.At(1)->index, 1);
    EXPECT_DOUBLE_EQ(c.templates.At(0)->cost, 1234.5);
}

TEST(Catalogue, SavesTheFixtureBackByteForByte)
{
    CCatalogue c;
    ASSERT_TRUE(c.LoadFile(Fixture));
    CTempPath out("catalogue-out.inf");
    ASSERT_TRUE(c.SaveFile(out.path));
    EXPECT_EQ(ReadAll(out.path), ReadAll(Fixture));
    // A save also moves the catalogue to the new path; it no longer names the file it was loaded
    // from.
    EXPECT_EQ(c.path, out.path);
}

TEST(Catalogue, SampleTargetFileSavesBackByteForByte)
{
    const std::string sample = std::string(BRONDEL_SAMPLES) + "/varnet.inf";
    CCatalogue c;
    ASSERT_TRUE(c.LoadFile(sample));
    // Lower bounds only: they show that the sections were really filled, without tying the test to
    // the exact contents of the sample.
    EXPECT_GE(c.keys.Count(), 10u);
    EXPECT_GE(c.attached.Count(), 1u);
    CTempPath out("catalogue-out.inf");
    ASSERT_TRUE(c.SaveFile(out.path));
    EXPECT_EQ(ReadAll(out.path), ReadAll(sample));
}

TEST(Catalogue, CrlfLineEndsLoadTheSameCatalogue)
{
    std::string text = ReadAll(Fixture), crlf;
    for (char ch : text) {
        if (ch == '\n')
            crlf += '\r';
        crlf += ch;
    }
    CCatalogue unix, windows;
    LoadText(unix, text);
    LoadText(windows, crlf);
    std::string a, b;
    // Both catalogues are compared through their written text, which covers every written field
    // without listing them.
    unix.WriteRecord(a, 0);
    windows.WriteRecord(b, 0);
    EXPECT_EQ(a, b);
}

TEST(Catalogue, LastLineWithLineEndReadsTheSame)
{
    CCatalogue c;
    LoadText(c, ReadAll(Fixture) + "\n");
    EXPECT_EQ(c.templates.Count(), 2u);
}

TEST(Catalogue, OverlongLineIsCutAndDoesNotBecomeTwoLines)
{
    std::string longName(300, 'n');
    CCatalogue c;
    // The name's 300 letters overrun the line. If the surplus were taken as a line of its own it
    // would count as a key, giving three instead of two and moving V from index 1.
    LoadText(c, Header() + "\t0|1|U|" + longName + "|\n\t0|1|V|Second|\n" + Tail());
    ASSERT_EQ(c.keys.Count(), 2u);
    // 254 characters of line: a tab and "0|1|U|" leave 247 for the name.
    EXPECT_EQ(c.keys.At(0)->name, std::string(247, 'n'));
    EXPECT_EQ(c.keys.At(1)->key, "V");
}

TEST(Catalogue, AThousandKeysRaiseTheLoadErrorAndKeepWhatWasRead)
{
    CCatalogue ok;
    LoadText(ok, Header() + KeyLines(999) + Tail());
    EXPECT_EQ(ok.keys.Count(), 999u);
    EXPECT_EQ(ok.templateFile, "templates.oob");

    // The limit counts entries: a section the end of the file closes is held to it as one its terminator closes.
    for (const std::string& after : {Tail(), std::string()}) {
        // Declared outside the try block so that its entries can still be examined after the
        // exception.
        CCatalogue tooMany;
        try {
            LoadText(tooMany, Header() + KeyLines(1000) + after);
            FAIL() << "1000 keys must raise the load error" << (after.empty() ? " at the end of the file" : "");
        } catch (const CCatalogueLoadError& e) {
            // The reported count includes the entry that broke the limit, 1000, while the list
            // keeps the 999 before it.
            EXPECT_EQ(e.entryCount, 1000u);
        }
        EXPECT_EQ(tooMany.keys.Count(), 999u) << "the entries read before stay";
    }
}

TEST(Catalogue, TerminatorsAllowTabsAndABarButNotALeadingBlank)
{
    CCatalogue c;
    // Tail() would close the key section a second time, so substr(5) drops its "</B>" and line
    // end. The keys are then U, the blank-led " </B>" and V, and the Inf line falls into the class
    // section.
    LoadText(c, Header() + "\t0|1|U|Unit|\n </B>\n\t0|2|V|Vee|\n\t\t</B>|\n\t1|1|1|1|1|1|Inf|\n" +
                      Tail().substr(5));
    ASSERT_EQ(c.keys.Count(), 3u) << "a terminator after a blank is an entry";
    // The line " </B>" has no number in its first field, which reads as 0.
    EXPECT_EQ(c.keys.At(1)->itemKind, 0);
    EXPECT_EQ(c.classes.Count(), 1u) << "tabs and a trailing bar still make a terminator";
}

TEST(Catalogue, WeaponLinesWithDeeperIndentationAndShortEntries)
{
    CCatalogue c;
    // The class line stops after its code and the type line after its key; fields that are not
    // there read as 0 or empty. The weapon has four tabs before it, yet its first field is still M
    // and its name Musket.
    LoadText(c, Header() + "</B>\n\t1|\n</C>\n\t1|0|LINE|\n\t\t\t\tM|0.1|Musket|\n\t\t</W>\n</D>\n</E>\n\tt.oob|\n</F>");
    ASSERT_EQ(c.classes.Count(), 1u);
    EXPECT_EQ(c.classes.At(0)->classCode, 1);
    EXPECT_EQ(c.classes.At(0)->menPerPoint, 0);
    EXPECT_EQ(c.classes.At(0)->name, "");
    ASSERT_EQ(c.types.Count(), 1u);
    EXPECT_EQ(c.types.At(0)->name, "");
    ASSERT_EQ(c.types.At(0)->weapons.Count(), 1u);
    EXPECT_EQ(c.types.At(0)->weapons.At(0)->name, "Musket");
}

TEST(Catalogue, MissingTerminatorEndsTheSectionAtEndOfFile)
{
    CCatalogue c;
    LoadText(c, Header() + "\t0|1|U|Unit|\n");
    EXPECT_EQ(c.keys.Count(), 1u);
    EXPECT_EQ(c.classes.Count(), 0u);
    EXPECT_EQ(c.templateFile, "");
}

TEST(Catalogue, SideCountIsKeptBetweenNoneAndTen)
{
    CCatalogue none;
    // The count of 0 still needs its line of names, here just a tab, or </A> would stand where the
    // names belong.
    LoadText(none, Header("\t0|\n\t\n") + Tail());
    EXPECT_EQ(none.sideCount, 0);
    std::string out;
    none.WriteRecord(out, 0);
    EXPECT_NE(out.find("|0|\n\t\n</A>\n"), std::string::npos) << "an empty fifth line is still written";

    std::string names;
    for (int i = 0; i < 12; ++i)
        names += "S" + std::to_string(i) + "|";
    CCatalogue many;
    LoadText(many, Header("\t12|\n\t" + names + "\n") + Tail());
    // Twelve sides are announced and named; the count is cut to 10, so the last one counted is S9
    // at index 9.
    EXPECT_EQ(many.sideCount, 10);
    EXPECT_EQ(many.sideNames[9], "S9");
}

TEST(Catalogue, MissingFileLeavesTheCatalogueUnchanged)
{
    CCatalogue c;
    c.name = "kept";
    EXPECT_FALSE(c.LoadFile("/nonexistent/brondel/target.inf"));
    EXPECT_EQ(c.name, "kept");
    EXPECT_EQ(c.keys.Count(), 0u);
}

TEST(Catalogue, FloatsWrittenWithSixDigitsAndAPointInACommaLocale)
{
    CCatalogue c;
    ASSERT_TRUE(c.LoadFile(Fixture));
    c.fanaticBonus = 1.23456789;
    c.classes.At(0)->pricePerMan = 2.5;
    // Made after the fixture is loaded, so that writing and reading back are what run under the
    // comma locale. A comma in either direction would break the 2.5.
    CCommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "no comma-decimal locale could be made on this machine";
    std::string out;
    c.WriteRecord(out, 0);
    EXPECT_NE(out.find("|1.23457|"), std::string::npos);
    EXPECT_NE(out.find("|0.1|2.5|100|"), std::string::npos);
    CCatalogue back;
    LoadText(back, out);
    EXPECT_DOUBLE_EQ(back.classes.At(0)->pricePerMan, 2.5);
}

TEST(Catalogue, FloatsBeyondTheUsualRangeAreWrittenPlainlySoTheyReadBack)
{
    // The reader knows no exponent form: 5e-05 would read back as 505, 1.23457e+06 as 1.2345706.
    const struct
    {
        double value;
        const char* written;
    } cases[] = {
        {0.00005, "0.00005"},        {-0.0000123456789, "-0.0000123457"}, {1234567, "1234570"},
        {-9225000, "-9225000"},      {0.25, "0.25"},                     {100, "100"},
        {999999.5, "1000000"},       {0, "0"},                           {7e-09, "0.000000007"},
        {1.5e15, "1500000000000000"},
    };
    for (const auto& c : cases) {
        CCatalogue cat;
        ASSERT_TRUE(cat.LoadFile(Fixture));
        cat.fanaticBonus = c.value;
        std::string out;
        cat.WriteRecord(out, 0);
        EXPECT_NE(out.find(std::string("|") + c.written + "|"), std::string::npos) << c.written;
        CCatalogue back;
        LoadText(back, out);
        // Two tolerances: the value read must match the written text almost exactly, but the
        // original only to six significant digits. For 1234567 the text is 1234570, off by 3 where
        // about 12 is allowed. For 0 both tolerances are 0, so it must come back exactly.
        EXPECT_NEAR(back.fanaticBonus, std::stod(c.written), std::fabs(c.value) * 1e-12) << c.written;
        EXPECT_NEAR(back.fanaticBonus, c.value, std::fabs(c.value) * 1e-5) << c.written;
    }
}

TEST(Catalogue, KeyEntryLineKeepsItsTrailingBlank)
{
    CCatalogue c;
    // This key line has no leading tab, so indentation is not needed for an entry to be read.
    LoadText(c, Header() + "0|3|U |Line unit|\n" + Tail());
    ASSERT_EQ(c.keys.Count(), 1u);
    EXPECT_EQ(c.keys.At(0)->itemKind, 0);
    EXPECT_EQ(c.keys.At(0)->group, 3);
    EXPECT_EQ(c.keys.At(0)->key, "U ");
    EXPECT_EQ(c.keys.At(0)->name, "Line unit");
}

TEST(Catalogue, TypeWithoutWeaponsIsFollowedByItsWeaponTerminator)
{
    CTypeEntry t;
    t.classCode = 9;
    t.key = "A ";
    t.name = "Army";
    std::string out;
    t.WriteRecord(out, 1);
    // The terminator is indented one tab deeper than the type and is written even with no weapons,
    // since a reader would otherwise take the next type line for a weapon.
    EXPECT_EQ(out, "\t9|0|A |0|Army|\n\t\t</W>\n");
}

} // namespace

TEST(Catalogue, AnEntryWithCode255IsKeptAndDoesNotEndItsSection)
{
    // Key lines of codes 255 and -1 (which reads as 255) in the middle of the key section, and a class of code 255.
    const std::string path = std::string(BRONDEL_FIXTURES) + "/catalogue/code255.inf";
    CCatalogue c;
    ASSERT_TRUE(c.LoadFile(path));
    ASSERT_EQ(c.keys.Count(), 6u) << "every key line stays a key";
    EXPECT_EQ(c.keys.At(3)->itemKind, 255);
    EXPECT_EQ(c.keys.At(4)->itemKind, 255);
    EXPECT_EQ(c.keys.At(5)->key, "L ");
    ASSERT_EQ(c.classes.Count(), 3u) << "the class section starts after the key terminator";
    EXPECT_EQ(c.classes.At(2)->classCode, 255);
    EXPECT_EQ(c.types.Count(), 2u);
    EXPECT_EQ(c.attached.Count(), 1u);
    EXPECT_EQ(c.templates.Count(), 2u);

    CTempPath out("catalogue-out.inf");
    ASSERT_TRUE(c.SaveFile(out.path));
    std::string expected = ReadAll(path);
    // -1 is written back as the byte it was read as.
    const std::string minusOne = "\t-1|0|Y |";
    // Only this one field may differ from the fixture. The fixture must contain the line, because
    // replace throws when find has no match.
    expected.replace(expected.find(minusOne), minusOne.size(), "\t255|0|Y |");
    EXPECT_EQ(ReadAll(out.path), expected);
    // A second round trip must change nothing more: once -1 has become 255, the text is stable.
    CCatalogue again;
    ASSERT_TRUE(again.LoadFile(out.path));
    CTempPath second("catalogue-second.inf");
    ASSERT_TRUE(again.SaveFile(second.path));
    EXPECT_EQ(ReadAll(second.path), ReadAll(out.path));
}

// A catalogue that a load extended by many types goes to its file entry by entry, the same text as it is made
// whole.
TEST(Catalogue, AStreamedSaveHoldsLessThanABlockAndWritesTheWholeText)
{
    CCatalogue c;
    ASSERT_TRUE(c.LoadFile(Fixture));
    // Each type takes about 36 bytes with its weapon terminator, so 20000 of them make roughly
    // 700000, well over the 524288 bytes (1 << 19) the test needs to see part of the text leave
    // memory.
    for (int i = 0; i < 20000; ++i) {
        auto t = std::make_unique<CTypeEntry>();
        t->classCode = 9;
        t->key = "A ";
        t->name = "Type number " + std::to_string(i);
        c.types.Append(std::move(t));
    }
    std::string whole;
    c.WriteRecord(whole, 0);
    ASSERT_GT(whole.size(), std::size_t(1) << 19);

    CTempPath out("catalogue-out.inf");
    CSafeSave save(out.path);
    c.StreamRecord(save);
    // Must be looked at before Finish, while the save is still under way; the file is compared
    // only after Finish has succeeded.
    EXPECT_LT(save.Text().size(), std::size_t(1) << 19) << "the rest went to the temporary file already";
    ASSERT_TRUE(save.Finish());
    EXPECT_EQ(ReadAll(out.path), whole);
}
