/*
 * Checks how COrderOfBattle turns order-of-battle text into a COobTree and back, with Begin and
 * End blocks, sections, the header number and lines that yield no item. The fixture supplies a
 * freshly loaded sample catalogue, a document pointing at it and an empty tree. Loads fill the
 * tree; the text written from it is compared directly, or read into a second tree and compared
 * there. The catalogue has to be in place before lines are read, because the first key in its list
 * that matches the start of a line decides the kind of item. Tests that need special keys
 * therefore change that list before they load anything.
 */
#include "model/OrderOfBattle.h"

#include "catalogue/Catalogue.h"
#include "foundation/LineReader.h"
#include "model/Item.h"
#include "model/Leader.h"
#include "model/OobTree.h"
#include "tests/support/TempPath.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string samples = BRONDEL_SAMPLES;
const std::string fixtures = std::string(BRONDEL_FIXTURES) + "/oob";

// Binary mode keeps line ends as they are on disk, which the byte comparisons need. A file that
// cannot be opened gives an empty string, so callers assert the load or save before they compare
// contents.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// One line per node: depth, label, image and the item's line; shows labels, nesting and order at once.
std::string Dump(const COobTree& tree)
{
    std::string out;
    const COobNode* n = tree.FirstRoot();
    while (n) {
        out += std::to_string(n->Depth()) + "|" + n->Label() + "|" + std::to_string(n->Image()) + "|";
        if (n->Item())
            n->Item()->FormatLine(out);
        out += "\n";
        // WalkNext moves n itself, so the loop has no other step. A result of 2 ends the walk; the
        // loop condition covers the empty tree, where FirstRoot gives null.
        if (WalkNext(tree, n) == 2)
            break;
    }
    return out;
}

// Lists direct children in sibling order and nothing deeper, so a test can check placement without
// spelling out the item lines. The parent must not be null; tree.Root() stands above the roots and
// gives their labels.
std::vector<std::string> Labels(const COobNode* parent)
{
    std::vector<std::string> labels;
    for (const COobNode* c = parent->FirstChild(); c; c = c->NextSibling())
        labels.push_back(c->Label());
    return labels;
}

// GoogleTest builds a new fixture object for each test, so keys that one test adds to the
// catalogue are gone in the next.
class OrderOfBattleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works with a
        // catalogue that did not load.
        ASSERT_TRUE(catalogue.LoadFile(samples + "/varnet.inf"));
        oob.catalogue = &catalogue;
    }

    int Load(const std::string& path) { return oob.LoadFile(path, tree); }

    // Members are destroyed in reverse order: the tree with its items goes first, then the
    // document, and last the catalogue that both may point into. Keep the catalogue declared
    // first.
    CCatalogue catalogue;
    COrderOfBattle oob;
    COobTree tree;
};

TEST_F(OrderOfBattleTest, SampleFilesLoadAndSaveBackByteForByte)
{
    for (const char* file : {"varnet.oob", "reserve.oob"}) {
        COobTree t;
        const std::string original = samples + "/" + file;
        ASSERT_EQ(oob.LoadFile(original, t), COrderOfBattle::Loaded) << file;
        EXPECT_EQ(oob.name, original);
        CTempPath saved(std::string("saved-") + file);
        ASSERT_TRUE(oob.SaveFile(saved.path, t));
        EXPECT_EQ(oob.name, saved.path);
        EXPECT_EQ(ReadAll(saved.path), ReadAll(original)) << file;
        // Saving a second time shows that a save leaves the tree unchanged and replaces the old
        // file contents instead of adding to them.
        ASSERT_TRUE(oob.SaveFile(saved.path, t));
        EXPECT_EQ(ReadAll(saved.path), ReadAll(original)) << file << ", saved twice";
    }
    EXPECT_EQ(oob.skippedLines, 0u);
}

TEST_F(OrderOfBattleTest, SaveThenLoadGivesTheSameTree)
{
    ASSERT_EQ(Load(samples + "/varnet.oob"), 0);
    EXPECT_EQ(tree.NodeCount(), 41u);
    EXPECT_EQ(Labels(tree.Root()), (std::vector<std::string>{"First Army of Aldmark", "Host of Thessary"}));
    // LoadFile selects the first root when it is done; LoadSection and LoadFromList leave the
    // selection alone, as later tests check.
    EXPECT_EQ(tree.Selected(), tree.FirstRoot());
    const COobNode* army = tree.FirstRoot();
    EXPECT_EQ(army->Image(), 0); // the army type's icon
    EXPECT_EQ(army->FirstChild()->Image(), 6) << "a leader of type 4 shows the leader icon";
    EXPECT_EQ(army->Item()->Kind(), RecordKind::Army);

    CTempPath saved("same-tree.oob");
    ASSERT_TRUE(oob.SaveFile(saved.path, tree));
    COobTree again;
    ASSERT_EQ(oob.LoadFile(saved.path, again), 0);
    EXPECT_EQ(Dump(again), Dump(tree));
}

TEST_F(OrderOfBattleTest, BlockLinesAreWholeNormalisedTexts)
{
    // Block words match exactly in case and spelling, apart from blanks around them. "begin" and
    // "Be gin" therefore fall through to the keys, match none and are counted as skipped.
    ASSERT_EQ(Load(fixtures + "/blocks.oob"), 0);
    EXPECT_EQ(Dump(tree), "1|Army one|0|A Army one\n"
                          "2|Brigade one|4|B Brigade one\n"
                          "3|Foot|7|U 10 3 LI MK 0 0 1 Foot\n"
                          "1|Army two|0|A Army two\n");
    EXPECT_EQ(oob.skippedLines, 2u) << "\"begin\" and \"Be gin\" are item lines that no key matches";
}

TEST_F(OrderOfBattleTest, EmptyFormationIsWrittenWithItsBlock)
{
    // "B Last Brigade" comes without a block here but is written with one, so the writer goes by
    // the kind of item and not by what was read. An empty formation gets both Begin and End even
    // at the very end of the text. Block lines are indented like the items inside the block: one
    // tab under a root, two under its children.
    oob.LoadFromList(tree, nullptr, CInsertPosition::LastChild(),
                     {"A Army", "Begin", "B Empty Brigade", "Begin", "End", "U 10 3 LI MK 0 0 1 Foot", "End",
                      "B Last Brigade"});
    std::string text;
    oob.WriteTree(text, tree, nullptr);
    EXPECT_EQ(text, "A Army\n\tBegin\n\tB Empty Brigade\n\t\tBegin\n\t\tEnd\n\tU 10 3 LI MK 0 0 1 Foot\n\tEnd\n"
                    "B Last Brigade\n\tBegin\n\tEnd\n");
}

TEST_F(OrderOfBattleTest, OpenBlocksAtTheEndReadAsClosed)
{
    ASSERT_EQ(Load(fixtures + "/last-open.oob"), 0);
    COobTree closed;
    // Both fixtures must give the same three nodes. The tree does not remember whether the final
    // End lines were there, so saving the closed one produces the bytes of the open one.
    ASSERT_EQ(oob.LoadFile(fixtures + "/last-closed.oob", closed), 0);
    EXPECT_EQ(Dump(closed), Dump(tree));
    EXPECT_EQ(tree.NodeCount(), 3u);
    CTempPath saved("open.oob");
    ASSERT_TRUE(oob.SaveFile(saved.path, closed));
    EXPECT_EQ(ReadAll(saved.path), ReadAll(fixtures + "/last-open.oob"))
        << "a saved file ends with its last item";
}

TEST_F(OrderOfBattleTest, LastLineWithoutLineEndIsApplied)
{
    ASSERT_EQ(Load(fixtures + "/no-final-line-end.oob"), 0);
    EXPECT_EQ(Labels(tree.FirstRoot()), (std::vector<std::string>{"Foot", "No line end"}));
}

TEST_F(OrderOfBattleTest, CarriageReturnsBeforeLineEndsAreDropped)
{
    ASSERT_EQ(Load(fixtures + "/crlf.oob"), 0);
    // A carriage return left on a line would show up in the label and in the item's line, so this
    // comparison would catch it.
    EXPECT_EQ(Dump(tree), "1|Army|0|A Army\n2|Foot|7|U 10 3 LI MK 0 0 1 Foot\n");
}

TEST_F(OrderOfBattleTest, LoadSectionInsertsOneSectionWhereItIsAsked)
{
    const std::string file = fixtures + "/two-sections.oob";
    // LoadFile reads on past the section ends and puts the items of all sections into one tree;
    // LoadSection picks out a single section, counted from 0.
    ASSERT_EQ(Load(file), 0);
    EXPECT_EQ(Labels(tree.Root()), (std::vector<std::string>{"First Army", "Second Brigade", "Third Dragoons"}));

    COobTree second;
    EXPECT_EQ(oob.LoadSection(file, second, nullptr, CInsertPosition::LastChild(), 1), COrderOfBattle::Loaded);
    EXPECT_EQ(Labels(second.Root()), (std::vector<std::string>{"Second Brigade", "Third Dragoons"}));
    EXPECT_EQ(Labels(second.FirstRoot()), (std::vector<std::string>{"Colonel Second"}));
    EXPECT_EQ(second.Selected(), nullptr) << "the selection is not changed";

    COobTree first;
    EXPECT_EQ(oob.LoadSection(file, first, nullptr, CInsertPosition::LastChild(), 0), 0);
    EXPECT_EQ(Labels(first.Root()), (std::vector<std::string>{"First Army"}));

    // After a given item: the section's items follow it in order, before its old next sibling.
    COobNode* army = tree.FirstRoot();
    oob.LoadFromList(tree, army, CInsertPosition::LastChild(), {"U 1 3 LI MK 0 0 1 One", "U 1 3 LI MK 0 0 1 Two"});
    // The army already had "First Foot" as child 0, so "One" is child 1 and "Two" is child 2.
    // Inserting after "One" has to push "Two" back to index 4.
    COobNode* one = army->ChildAt(1);
    EXPECT_EQ(oob.LoadSection(file, tree, army, CInsertPosition::After(one), 1), 0);
    EXPECT_EQ(Labels(army),
              (std::vector<std::string>{"First Foot", "One", "Second Brigade", "Third Dragoons", "Two"}));
    // Nesting inside the section is kept: the colonel arrives below the brigade and not beside it.
    EXPECT_EQ(Labels(army->ChildAt(2)), (std::vector<std::string>{"Colonel Second"}));

    // As first children.
    COobNode* brigade = tree.Root()->ChildAt(1);
    EXPECT_EQ(oob.LoadSection(file, tree, brigade, CInsertPosition::FirstChild(), 0), 0);
    EXPECT_EQ(Labels(brigade), (std::vector<std::string>{"First Army", "Colonel Second"}));

    // The three calls that follow add nothing: one section is empty, one does not exist and one
    // file cannot be opened. Their result codes differ, but the node count has to stay the same
    // for all of them.
    const std::size_t count = tree.NodeCount();
    EXPECT_EQ(oob.LoadSection(file, tree, nullptr, CInsertPosition::LastChild(), 2), COrderOfBattle::Loaded)
        << "section 2 exists and is empty";
    EXPECT_EQ(oob.LoadSection(file, tree, nullptr, CInsertPosition::LastChild(), 3),
              COrderOfBattle::SectionMissing);
    EXPECT_EQ(oob.LoadSection(fixtures + "/missing.oob", tree, nullptr, CInsertPosition::LastChild(), 0),
              COrderOfBattle::CannotOpen);
    EXPECT_EQ(tree.NodeCount(), count);
}

TEST_F(OrderOfBattleTest, TheSampleTemplateLibraryLoadsItsFirstSection)
{
    COobTree t;
    // Sections count from 0, so index 1 is the text after the first section end. Comparing the
    // whole dump also shows that no item from a neighbouring section came along.
    ASSERT_EQ(oob.LoadSection(samples + "/templates.oob", t, nullptr, CInsertPosition::LastChild(), 1), 0);
    EXPECT_EQ(Dump(t), "1|Dragoon Squadron|10|U 4 3 DR CB 0 0 1 Dragoon Squadron\n");
}

TEST_F(OrderOfBattleTest, MissingFileChangesNothing)
{
    // The tree is filled beforehand because a failed load must keep the old contents; an empty
    // tree could not show the difference.
    oob.LoadFromList(tree, nullptr, CInsertPosition::LastChild(), {"A Army"});
    EXPECT_EQ(Load(fixtures + "/missing.oob"), COrderOfBattle::CannotOpen);
    EXPECT_EQ(tree.NodeCount(), 1u);
    EXPECT_EQ(tree.Selected(), nullptr);
}

TEST_F(OrderOfBattleTest, HeaderEmptyAndShortLinesAreSkipped)
{
    // A key equal to a two-character line still does not take it.
    auto key = std::make_unique<CKeyEntry>();
    key->itemKind = 9;
    key->key = "QQ";
    // Put in front of the sample's keys so that no other key can take the "QQ" lines first.
    catalogue.keys.InsertFirst(std::move(key));
    // Blanks around a line do not count towards its length, so "\tQQ " is as short as "QQ", and
    // these two make up the count of 2. "QQ Army" is long enough and becomes the one item.
    oob.LoadFromList(tree, nullptr, CInsertPosition::LastChild(), {"3", "", "  ", "QQ", "\tQQ ", "QQ Army"});
    // The name starts right after the key text, so it keeps the blank.
    EXPECT_EQ(Dump(tree), "1| Army|0|QQ Army\n");
    EXPECT_EQ(oob.skippedLines, 2u) << "short lines are lines lost; the header's number and blank lines are not";
}

TEST_F(OrderOfBattleTest, TheHeaderIsNoItemWhereAKeyWouldTakeItsNumber)
{
    // A structure key whose text the header's three digits start with.
    catalogue.oobHeaderValue = 224;
    auto key = std::make_unique<CKeyEntry>();
    key->itemKind = 8;
    key->key = "22";
    catalogue.keys.InsertFirst(std::move(key));
    CTempPath file("three-digit-header.oob");
    {
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before LoadFile opens it.
        std::ofstream(file.path, std::ios::binary) << "224\nA Army\n\tBegin\n\tU 10 3 LI MK 0 0 1 Foot\n";
    }
    std::string first;
    // If the header were taken as an item, every save would write it again below a new header and
    // the file would grow. Three rounds of load and save must leave two nodes and identical bytes.
    for (int save = 0; save < 3; ++save) {
        COobTree loaded;
        ASSERT_EQ(oob.LoadFile(file.path, loaded), COrderOfBattle::Loaded);
        EXPECT_EQ(loaded.NodeCount(), 2u) << "load " << save;
        ASSERT_TRUE(oob.SaveFile(file.path, loaded));
        if (save == 0)
            first = ReadAll(file.path);
        EXPECT_EQ(ReadAll(file.path), first) << "save " << save;
    }
    EXPECT_EQ(first, "224\nA Army\n\tBegin\n\tU 10 3 LI MK 0 0 1 Foot\n");

    // Any other first line is read as before: a number the key takes is an item.
    COobTree other;
    {
        std::ofstream(file.path, std::ios::binary) << "225\nA Army\n";
    }
    ASSERT_EQ(oob.LoadFile(file.path, other), COrderOfBattle::Loaded);
    // "225" differs from the header value, so key "22" takes it and the rest, "5", becomes the
    // name.
    EXPECT_EQ(Dump(other), "1|5|0|225\n1|Army|0|A Army\n");
}

TEST_F(OrderOfBattleTest, AFormationTakesExactlyTheNamesItsLineReadsBackWith)
{
    // A formation's line is its key and name alone. Keys without a blank after them: a structure "K", a
    // structure "E" ("nd" makes "End") and an army "</" ("T>" makes "</T>"); "A " is the sample's army key.
    for (auto [kind, text] : {std::pair<std::uint8_t, const char*>{8, "K"}, {8, "E"}, {9, "</"}}) {
        auto key = std::make_unique<CKeyEntry>();
        key->itemKind = kind;
        key->key = text;
        catalogue.keys.InsertFirst(std::move(key));
    }
    // The names probe the ways a written line can stop being an item. "K" with "" or "x" gives "K"
    // or "Kx", too short to be read; "K" with blanks shrinks to "K" again. "E" with "nd" gives
    // "End", a block line, and "</" with "T>" gives the section end. "A " with "1" gives "A 1",
    // which is just long enough.
    const char* names[] = {"", " ", " \t ", "1", "x", "nd", "egin", "T>", "Guard", " Guard"};
    CTempPath file("formation-names.oob");
    for (const char* keyText : {"K", "E", "</", "A "}) {
        // The item needs the pointer to the catalogue's own key object, not a copy of the text, so
        // the list is searched; the loop stops at the first match.
        CKeyEntry* key = nullptr;
        for (auto* k = catalogue.keys.First(); k && !key; k = k->next)
            if (k->data->key == keyText)
                key = k->data.get();
        ASSERT_NE(key, nullptr) << keyText;
        for (const char* name : names) {
            SCOPED_TRACE(std::string("\"") + keyText + "\" + \"" + name + "\"");
            COobTree written;
            std::unique_ptr<CItem> formation = CreateItem(key->itemKind);
            formation->key = key;
            formation->catalogue = &catalogue;
            formation->name = name;
            // Asked before the item is moved into the tree, because formation is null afterwards.
            const bool takes = TakesName(*formation, name);
            COobNode* node = written.InsertLast(nullptr, std::move(formation), 0);
            // The child makes the loss of its parent visible: if the formation's line is not read
            // as an item, "Foot" cannot turn up below a root of the right kind.
            oob.LoadFromList(written, node, CInsertPosition::LastChild(), {"U 10 3 LI MK 0 0 1 Foot"});
            // WriteTree writes items and blocks without a header, so the sample catalogue's header
            // number is put in front by hand.
            std::string text = "3\n";
            oob.WriteTree(text, written, nullptr);
            std::ofstream(file.path, std::ios::binary) << text;
            COobTree read;
            ASSERT_EQ(oob.LoadFile(file.path, read), COrderOfBattle::Loaded);
            const COobNode* root = read.FirstRoot();
            const bool readBack = root && root->Item()->Kind() == static_cast<RecordKind>(key->itemKind) &&
                                  root->FirstChild() && root->FirstChild()->Label() == "Foot";
            // Checked in both directions: TakesName may neither accept a name that gets lost on
            // reading nor refuse one that survives.
            EXPECT_EQ(takes, readBack);
        }
    }
}

TEST_F(OrderOfBattleTest, LinesOfNoKindAreSkippedAndCounted)
{
    auto key = std::make_unique<CKeyEntry>();
    key->itemKind = 3; // a class code, not an item kind
    key->key = "Z ";
    // Appended, so the sample's keys are tried first. The first line is lost because its key has
    // no item kind, the second because no key matches, and both count.
    catalogue.keys.Append(std::move(key));
    oob.LoadFromList(tree, nullptr, CInsertPosition::LastChild(),
                     {"Z 1 2 3 artillery class", "Nothing matches this", "U 1 3 LI MK 0 0 1 Kept"});
    EXPECT_EQ(Labels(tree.Root()), (std::vector<std::string>{"Kept"}));
    EXPECT_EQ(oob.skippedLines, 2u);
}

// Does not use the fixture, because each case needs a catalogue of its own with keys placed around
// the sample's.
TEST(OrderOfBattleKeys, FirstSaveIsFinalWhenAnEarlierKeyWouldTakeAWrittenLine)
{
    struct Case
    {
        const char* what;
        // Order matters here: a key before the sample's can take a line away from a sample key,
        // while a key after them gets what the sample keys leave over.
        std::vector<std::pair<const char*, std::uint8_t>> keysBefore; // key text and item kind, before the sample's
        std::vector<std::pair<const char*, std::uint8_t>> keysAfter;
        std::string line;
        bool kept;
    };
    const Case cases[] = {
        // Written "0 2 3 Z 0 0 0 ", which the structure key "0 " takes.
        {"line under an empty key, written as the line of a structure", {}, {{"0 ", 8}, {"", 0}},
         "\tQ 2 3 Z 0 Mudskipper", false},
        {"line under an empty key, written as a line no earlier key takes", {}, {{"0 ", 8}, {"", 0}},
         "\t10 3 LI MK 0 0 1 Numbered foot", true},
        {"every line under an empty key that comes first", {{"", 0}}, {}, "\tG 2 3 Z 0 Mudskipper", true},
        // "01" is written "1", which the earlier structure key "U 1" takes.
        {"number written shorter, taken by an earlier key", {{"U 1", 8}}, {}, "U 01 3 LI MK 0 0 1 Foot", false},
        {"number written as read, under a key an earlier one extends", {{"U 1", 8}}, {}, "U 2 3 LI MK 0 0 1 Foot",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCatalogue catalogue;
        ASSERT_TRUE(catalogue.LoadFile(samples + "/varnet.inf"));
        // Walked backwards because InsertFirst reverses the order; the keys end up in the list as
        // the case gives them.
        for (auto it = c.keysBefore.rbegin(); it != c.keysBefore.rend(); ++it) {
            auto key = std::make_unique<CKeyEntry>();
            key->itemKind = it->second;
            key->key = it->first;
            catalogue.keys.InsertFirst(std::move(key));
        }
        for (const auto& [text, kind] : c.keysAfter) {
            auto key = std::make_unique<CKeyEntry>();
            key->itemKind = kind;
            key->key = text;
            catalogue.keys.Append(std::move(key));
        }
        COrderOfBattle oob;
        oob.catalogue = &catalogue;
        COobTree tree;
        oob.LoadFromList(tree, nullptr, CInsertPosition::LastChild(), {"A Army", "Begin", c.line, "End"});
        // The army always counts as one node. The second is there only if the item's written line
        // would come back under the same key, so the decision falls at load time and not at the
        // save.
        EXPECT_EQ(tree.NodeCount(), c.kept ? 2u : 1u);
        EXPECT_EQ(oob.skippedLines, c.kept ? 0u : 1u) << "a line left out is counted";
        std::string once;
        oob.WriteTree(once, tree, nullptr);
        std::vector<std::string> lines;
        oob.ListTree(tree, nullptr, lines);
        COobTree again;
        oob.LoadFromList(again, nullptr, CInsertPosition::LastChild(), lines);
        std::string twice;
        oob.WriteTree(twice, again, nullptr);
        // The first written text has to be final: reading it back and writing it again may neither
        // drop an item nor change its line.
        EXPECT_EQ(twice, once);
    }
}

TEST_F(OrderOfBattleTest, ParseTreeLineTellsTheEndBlockLinesAndOtherLinesApart)
{
    // One state is used for the whole test, so the position reached by one line is where the next
    // one continues.
    CTreeReadState state(tree, nullptr, CInsertPosition::LastChild());
    struct Case
    {
        const char* text;
        int result;
    };
    // ParseTreeLine takes the empty text as the end and sees nothing special in "</T>". The
    // section end is recognised in ReadTreeLine, as the second half shows.
    const Case cases[] = {{"", COrderOfBattle::EndOfText},     {"Begin", COrderOfBattle::BlockLine},
                          {" End\t", COrderOfBattle::BlockLine}, {"</T>", COrderOfBattle::OtherLine},
                          {"A Army", COrderOfBattle::OtherLine}, {"xx", COrderOfBattle::OtherLine}};
    for (const Case& c : cases)
        EXPECT_EQ(oob.ParseTreeLine(c.text, tree, state), c.result) << c.text;

    CLineReader in;
    in.SetText("Begin\n</T>\nEnd\nA Army");
    EXPECT_EQ(oob.ReadTreeLine(in, tree, state), COrderOfBattle::BlockLine);
    EXPECT_EQ(oob.ReadTreeLine(in, tree, state), COrderOfBattle::SectionEnd);
    EXPECT_EQ(oob.ReadTreeLine(in, tree, state), COrderOfBattle::BlockLine);
    EXPECT_EQ(oob.ReadTreeLine(in, tree, state), COrderOfBattle::OtherLine);
    EXPECT_EQ(oob.ReadTreeLine(in, tree, state), COrderOfBattle::EndOfText);
    // One army comes from the cases above, the other from the last line here. They are siblings
    // because the block opened by "Begin" is closed again before the second one is read.
    EXPECT_EQ(Labels(tree.Root()), (std::vector<std::string>{"Army", "Army"}));
}

TEST_F(OrderOfBattleTest, NestingDeeperThanNineLevelsKeepsEveryLine)
{
    // The tree holds at most nine levels, but blocks opened beyond that must still be counted.
    // Otherwise their End lines would close outer blocks too early and "After level 8" would not
    // land beside "Level 8".
    ASSERT_EQ(Load(fixtures + "/deep.oob"), 0);
    EXPECT_EQ(tree.NodeCount(), 25u);
    EXPECT_EQ(Labels(tree.Root()), (std::vector<std::string>{"Deep Army", "Next Army"}));
    // Level 8 is at depth 8; what the text nests below level 9 stays at depth 9, in text order.
    COobNode* level8 = tree.FirstRoot();
    // Follows first children, so the fixture must keep "Level 8" on the chain that starts at the
    // first root.
    while (level8->Label() != "Level 8")
        level8 = level8->FirstChild();
    EXPECT_EQ(level8->Depth(), 8);
    EXPECT_EQ(Labels(level8), (std::vector<std::string>{"Level 9", "Level 10", "Level 11", "Level 12",
                                                        "Deepest Foot", "After level 12", "After level 11",
                                                        "After level 10", "After level 9"}));
    EXPECT_EQ(Labels(level8->Parent()), (std::vector<std::string>{"Level 8", "After level 8"}));
    int deepest = 0;
    for (COobNode* n = tree.FirstRoot(); n;) {
        deepest = std::max(deepest, n->Depth());
        if (WalkNext(tree, n) == 2)
            break;
    }
    EXPECT_EQ(deepest, 9);

    // What is saved is within the format, and reads back as the same tree.
    CTempPath saved("deep.oob");
    ASSERT_TRUE(oob.SaveFile(saved.path, tree));
    COobTree again;
    ASSERT_EQ(oob.LoadFile(saved.path, again), 0);
    EXPECT_EQ(Dump(again), Dump(tree));
}

TEST_F(OrderOfBattleTest, EndWithNoBlockOpenIsIgnored)
{
    ASSERT_EQ(Load(fixtures + "/stray-end.oob"), 0);
    // "Second Army" is still a root at depth 1: an End with nothing to close must not move the
    // insert position above the roots.
    EXPECT_EQ(Dump(tree), "1|Army|0|A Army\n2|Foot|7|U 10 3 LI MK 0 0 1 Foot\n1|Second Army|0|A Second Army\n");
}

TEST_F(OrderOfBattleTest, NumberLeadersCountsAcrossArmiesInTreeOrder)
{
    oob.NumberLeaders(tree); // empty: nothing happens
    ASSERT_EQ(Load(samples + "/varnet.oob"), 0);
    // Numbers start at 0 and do not restart with a new army, so the walk below must meet the
    // leaders in the same order as the numbering did.
    oob.NumberLeaders(tree);
    std::vector<std::pair<std::string, int>> numbers;
    for (COobNode* n = tree.FirstRoot(); n;) {
        if (n->Item()->IsLeader())
            numbers.emplace_back(n->Label(), static_cast<CLeader*>(n->Item())->number);
        if (WalkNext(tree, n) == 2)
            break;
    }
    const std::vector<std::pair<std::string, int>> expected = {
        {"Marshal Oren Vask", 0},     {"General Ilse Marrow", 1},  {"Brigadier Pell Anhorn", 2},
        {"Colonel Tam Reddick", 3},   {"Colonel Ada Finch", 4},    {"Marshal Cazimir Dol", 5},
        {"Tarn of the High Passes", 6}, {"Brigadier Brisa Holt", 7}, {"Old Maun", 8}};
    EXPECT_EQ(numbers, expected);
}

TEST_F(OrderOfBattleTest, ListTreeAndLoadFromListRoundTrip)
{
    ASSERT_EQ(Load(samples + "/varnet.oob"), 0);
    COobNode* corps = tree.FirstRoot()->ChildAt(1);
    ASSERT_EQ(corps->Label(), "I Corps");
    // The old entry shows that ListTree replaces the contents of the list; left in place, it would
    // be at the front instead of "C I Corps".
    std::vector<std::string> lines = {"stale"};
    oob.ListTree(tree, corps, lines);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "C I Corps");
    EXPECT_EQ(lines[1], "Begin");
    EXPECT_EQ(lines.back(), "End") << "the subtree has a next sibling: its block is closed";
    for (const std::string& l : lines)
        EXPECT_NE(l[0], '\t');

    std::string subtree;
    oob.WriteTree(subtree, tree, corps);
    COobTree copy;
    oob.LoadFromList(copy, nullptr, CInsertPosition::LastChild(), lines);
    std::string copied;
    oob.WriteTree(copied, copy, nullptr);
    // The copy is the whole tree there, so its last open blocks are left open.
    EXPECT_EQ(copied + "\t\tEnd\n\tEnd\n", subtree);

    // The whole tree listed and loaded again.
    oob.ListTree(tree, nullptr, lines);
    COobTree whole;
    oob.LoadFromList(whole, nullptr, CInsertPosition::LastChild(), lines);
    EXPECT_EQ(Dump(whole), Dump(tree));
}

TEST_F(OrderOfBattleTest, WriteTreeOfALastSubtreeLeavesItsBlocksOpen)
{
    ASSERT_EQ(Load(samples + "/reserve.oob"), 0);
    COobNode* corps = tree.FirstRoot()->ChildAt(1);
    std::string text;
    oob.WriteTree(text, tree, corps);
    // Indentation starts at the subtree's own top and not at its depth in the tree, so the corps
    // has no tab although it lies below an army.
    EXPECT_EQ(text, "C Reserve Corps\n\tBegin\n\tD Reserve Division\n\t\tBegin\n\t\tB Militia Brigade\n"
                    "\t\t\tBegin\n\t\t\tU 12 2 LI MK 0 0 1 Valley Militia\n\t\t\tS 4 0 Militia train\n");
    std::string leader;
    oob.WriteTree(leader, tree, tree.FirstRoot()->FirstChild());
    // A leader without children gets no block, although the item has siblings after it.
    EXPECT_EQ(leader, "L 3 4 0 General Sova Rell\n");
}

TEST_F(OrderOfBattleTest, AnyItemWithChildrenIsWrittenWithABlock)
{
    // The reader puts what follows a "Begin" under the last item, formation or not; writing a block for it keeps
    // the "End" lines balanced, so the text reads back as the same tree.
    oob.LoadFromList(tree, nullptr, CInsertPosition::LastChild(),
                     {"A Army", "Begin", "U 1 3 LI MK 0 0 1 Odd", "Begin", "U 1 3 LI MK 0 0 1 Under", "End",
                      "U 1 3 LI MK 0 0 1 Next", "End", "A Other"});
    EXPECT_EQ(Labels(tree.FirstRoot()->FirstChild()), (std::vector<std::string>{"Under"}));
    std::vector<std::string> lines;
    oob.ListTree(tree, nullptr, lines);
    COobTree again;
    oob.LoadFromList(again, nullptr, CInsertPosition::LastChild(), lines);
    EXPECT_EQ(Dump(again), Dump(tree));
}

TEST_F(OrderOfBattleTest, WriteNewOobFromTheKeys)
{
    CTempPath file("new.oob");
    ASSERT_TRUE(oob.WriteNewOob(file.path));
    EXPECT_EQ(ReadAll(file.path), "3\nA Army\n\tBegin\n\tL 4 4 0 Army Leader\n\tEnd\nX 6 0 Supply depot\n"
                                  "G 4 6 Z 0 Gunboat\n");
    // Keys sharing the group of the key before them are passed over.
    CCatalogue c;
    c.oobHeaderValue = 12;
    // The comparison looks back one key. "B " has group 1 like "A " before it and is passed over;
    // "X " has group 1 too, but follows "G " with group 2 and is written. The key of kind 0 adds
    // no line.
    for (auto [kind, group, text] : {std::tuple{9, 1, "A "}, std::tuple{9, 1, "B "}, std::tuple{11, 2, "G "},
                                     std::tuple{10, 1, "X "}, std::tuple{0, 3, "U "}}) {
        auto k = std::make_unique<CKeyEntry>();
        k->itemKind = static_cast<std::uint8_t>(kind);
        k->group = static_cast<std::uint8_t>(group);
        k->key = text;
        k->name = std::string("N") + text[0];
        c.keys.Append(std::move(k));
    }
    COrderOfBattle doc;
    doc.catalogue = &c;
    ASSERT_TRUE(doc.WriteNewOob(file.path));
    // The leader line appears although this catalogue has no key for leaders; its name is built
    // from the army key's name.
    EXPECT_EQ(ReadAll(file.path), "12\nA NA\n\tBegin\n\tL 4 4 0 NA Leader\n\tEnd\nG 4 6 Z 0 NG\nX 6 0 NX\n");
    COrderOfBattle none;
    // Without a catalogue there is neither a header value nor a key to write, so the call reports
    // failure.
    EXPECT_FALSE(none.WriteNewOob(file.path));
}

TEST_F(OrderOfBattleTest, SaveToAnUnwritablePlaceReportsFailure)
{
    oob.LoadFromList(tree, nullptr, CInsertPosition::LastChild(), {"A Army"});
    EXPECT_FALSE(oob.SaveFile(fixtures + "/no-such-folder/x.oob", tree));
    EXPECT_FALSE(oob.WriteNewOob(fixtures + "/no-such-folder/x.oob"));
}

// Records the notifications in the order they arrive, so that a test can compare the sequence and
// not just the number of calls.
class Events : public COobTreeListener
{
public:
    std::vector<std::string> seen;
    void NodeInserted(const COobNode*) override { seen.push_back("inserted"); }
    void SelectionChanged(const COobNode* n) override { seen.push_back("selected " + (n ? n->Label() : "none")); }
    void TreeAboutToBeReset() override { seen.push_back("about-reset"); }
    void TreeReset() override { seen.push_back("reset"); }
};

TEST_F(OrderOfBattleTest, LoadFileIsOneBulkChangeOtherLoadsAreNot)
{
    Events events;
    tree.AddListener(&events);
    ASSERT_EQ(Load(fixtures + "/blocks.oob"), 0);
    // A file load announces no single nodes. The selection comes after the reset, when listeners
    // can already look at the finished tree.
    EXPECT_EQ(events.seen, (std::vector<std::string>{"about-reset", "reset", "selected Army one"}));
    events.seen.clear();
    oob.LoadFromList(tree, nullptr, CInsertPosition::LastChild(), {"A x", "Begin", "A y"});
    EXPECT_EQ(events.seen, (std::vector<std::string>{"inserted", "inserted"}));
    // The tree belongs to the fixture and outlives this local listener, so the listener has to be
    // taken off before it goes out of scope.
    tree.RemoveListener(&events);
}

} // namespace
