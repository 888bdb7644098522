/*
 * Builds small recent lists in memory and checks their order, the text they write and what is read
 * back from it. Make fills a list from titles and Titles turns it back into them, so that an order
 * can be compared in one line. Most tests hand the text from WriteRecord, or text of their own, to
 * ReadRecord through a CLineReader; one goes through a file on disk.
 */
#include "foundation/LineReader.h"
#include "shell/RecentList.h"
#include "tests/support/TempPath.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Titles(const CRecentList& list)
{
    std::vector<std::string> out;
    // EntryAt gives null past the last entry, which ends the walk.
    for (std::uint32_t i = 0; list.EntryAt(i); ++i)
        out.push_back(list.EntryAt(i)->name);
    return out;
}

// AddFirst puts each entry at the front, so the titles are added backwards: for A, B it adds B,
// then A, and the list reads A, B. The path follows from the title, as "/w/A.txt".
CRecentList Make(std::initializer_list<const char*> titles)
{
    CRecentList list;
    for (auto it = std::rbegin(titles); it != std::rend(titles); ++it)
        list.AddFirst(*it, std::string("/w/") + *it + ".txt");
    return list;
}

TEST(RecentList, EmptyListIsTheTerminatorLine)
{
    CRecentList list;
    std::string out;
    list.WriteRecord(out, 0);
    EXPECT_EQ(out, "</R>\n");
    CLineReader in;
    in.SetText(out);
    CRecentList back;
    back.ReadRecord(in);
    EXPECT_EQ(back.Entries.Count(), 0u);
}

TEST(RecentList, DuplicatesAreKeptNewestFirst)
{
    CRecentList list;
    list.AddFirst("East", "/w/east.txt");
    list.AddFirst("East", "/w/east.txt");
    list.AddFirst("West", "/w/west.txt");
    std::string out;
    list.WriteRecord(out, 0);
    EXPECT_EQ(out, "West|/w/west.txt|\nEast|/w/east.txt|\nEast|/w/east.txt|\n</R>\n");
}

// The argument is an index, not a title. Index 0 changes nothing, 2 brings C forward while the
// others keep their order, and 4, one past the last index 3, is ignored.
TEST(RecentList, MoveToFront)
{
    CRecentList list = Make({"A", "B", "C", "D"});
    list.MoveToFront(0);
    EXPECT_EQ(Titles(list), (std::vector<std::string>{"A", "B", "C", "D"}));
    list.MoveToFront(2);
    EXPECT_EQ(Titles(list), (std::vector<std::string>{"C", "A", "B", "D"}));
    EXPECT_EQ(list.EntryAt(0)->Path, "/w/C.txt");
    list.MoveToFront(4);
    EXPECT_EQ(Titles(list), (std::vector<std::string>{"C", "A", "B", "D"}));
}

TEST(RecentList, EntryAtBeyondTheEndIsNone)
{
    CRecentList list = Make({"A", "B", "C"});
    EXPECT_EQ(list.EntryAt(3), nullptr);
    EXPECT_EQ(list.EntryAt(2)->name, "C");
}

TEST(RecentList, ReadingStopsAtTerminatorOrEndOfFile)
{
    struct Case
    {
        std::string text;
        std::vector<std::string> titles;
    };
    // The first case has an entry after the terminator, which is not read. The second has a CR LF
    // line end and a last line with neither line end nor terminator, and both entries still count.
    for (const Case& c : {Case{"A|/a|\nB|/b|\n</R>\nC|/c|\n", {"A", "B"}}, Case{"A|/a|\r\nB|/b|", {"A", "B"}},
                          // A "|" in the title moved the path: the entry would open the wrong file.
                          Case{"East|West|/p|\nB|/b|\n</R>\n", {"B"}}}) {
        CLineReader in;
        in.SetText(c.text);
        CRecentList list;
        list.ReadRecord(in);
        EXPECT_EQ(Titles(list), c.titles) << c.text;
    }
}

TEST(RecentList, SaveAndLoadFiles)
{
    CTempPath file("recent.inf");
    const std::string& name = file.path;
    CRecentList list = Make({"A", "B"});
    ASSERT_TRUE(list.SaveFile(name));
    CRecentList back;
    // LoadFile returns 0 for success and 1 for a file it cannot read.
    EXPECT_EQ(back.LoadFile(name), 0);
    EXPECT_EQ(Titles(back), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(back.EntryAt(1)->Path, "/w/B.txt");
    CRecentList missing;
    EXPECT_EQ(missing.LoadFile("/nonexistent/brondel/recent.inf"), 1);
    EXPECT_EQ(missing.Entries.Count(), 0u);
}

} // namespace

namespace {

// Read back cut or split, an entry would open another workspace file, or none.
TEST(RecentList, EntriesThatWouldNotReadBackAreLeftOut)
{
    // With "T|" and "|", 255 characters: the cut at 254 takes only the last bar.
    const std::string longest = "/w/" + std::string(245, 'l') + ".txt";
    CRecentList list;
    list.AddFirst("T", longest);
    // One character more makes 256 with the title and bars. A cut at 254 would drop the "x" and
    // the bar, leaving the path of the entry above: another file.
    list.AddFirst("T", longest + "x");
    // The bar separates the fields, so this path would be read back as "/w/a".
    list.AddFirst("Bar", "/w/a|b.txt");
    list.AddFirst("Tab", "/w/a\tb.txt");
    list.AddFirst("Kept", "/w/kept.txt");
    std::string out;
    list.WriteRecord(out, 0);
    EXPECT_EQ(out, "Kept|/w/kept.txt|\nT|" + longest + "|\n</R>\n");
    CLineReader in;
    in.SetText(out);
    CRecentList back;
    back.ReadRecord(in);
    ASSERT_EQ(back.Entries.Count(), 2u);
    EXPECT_EQ(back.EntryAt(1)->Path, longest);
    EXPECT_EQ(list.Entries.Count(), 5u) << "the menu still has them while the program runs";
}

} // namespace
