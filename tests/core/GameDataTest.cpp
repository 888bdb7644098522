/*
 * Applies the results of a played game, read from a scenario file, to an order of battle and
 * checks which strengths change and which items go. The fixture loads a fixed tree, DataFile
 * writes a file with the wanted records, GetData edits the tree in place, and Describe turns the
 * result into one line to compare. Because the tree is edited, table tests clear and reload it
 * before every case. Further tests cover the lookup of nodes by outline number, refused data, and
 * the sample files from loading to written text.
 */
#include "ReportFixture.h"

#include "model/GameData.h"
#include "model/ItemKinds.h"
#include "model/Leader.h"
#include "model/SupplyItem.h"
#include "model/Unit.h"
#include "model/Vessel.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Outline numbers: 1. Army, 1.1. General, 1.2. Corps (1.2.1. Foot ... 1.2.4. Chief), 1.3. Fleet (1.3.1. Swift),
// 1.4. Staff (1.4.1. Colonel), 1.5. Heron (gunboat), 1.6. Depot (supply variant); 2. Empty army.
const std::vector<std::string> GameOob = {
    "ARMY Army", "Begin", "L 4 5 0 General", "CORPS Corps", "Begin", "U10 3 LINE MUSKET 7 12 Foot",
    "U5 3 LINE MUSKET 7 12 Guard", "S 20 5 Wagons", "I 4 3 0 Chief", "End", "CORPS Fleet", "Begin",
    "SH 4 3 CANNON 1 2 Swift", "End", "CORPS Staff", "Begin", "L 4 3 0 Colonel", "End", "G 3 4 Z 0 Heron",
    "X 6 0 Depot", "End", "ARMY Empty army", "Begin", "End",
};

// Describe's text for the tree as loaded. Leaders and structures appear as names only, and a
// number after a colon is the item's strength.
const char* const Unchanged =
    "Army(General Corps(Foot:10 Guard:5 Wagons:20 Chief) Fleet(Swift:4) Staff(Colonel) Heron:3 Depot:6) Empty army";

class GameDataTest : public ReportFixture
{
protected:
    // Runs before every test, as the framework builds a new fixture each time, so single tests can
    // start from the loaded tree.
    GameDataTest() { Load(GameOob); }

    // The tree as names, with the value of every item that has one and children in brackets.
    std::string Describe(const COobNode* parent = nullptr) const
    {
        std::string out;
        // Without a parent the loop starts at the first root, so one call prints all armies; the
        // recursion below passes a node and prints its children.
        for (const COobNode* n = parent ? parent->FirstChild() : tree.FirstRoot(); n; n = n->NextSibling()) {
            if (!out.empty())
                out += ' ';
            const CItem* item = n->Item();
            out += item->name;
            // A kind without a strength rule gives a null pointer here, and the item is printed
            // without a number.
            if (const CValueRule* strength = FindItemKind(item->Kind())->Rule(ItemValue::Strength))
                out += ':' + std::to_string(strength->get(*item));
            if (n->FirstChild())
                out += '(' + Describe(n) + ')';
        }
        return out;
    }

    // A data file of nine header lines and then the records.
    std::string DataFile(const std::vector<std::string>& records)
    {
        // In the test's own temporary folder, removed with it.
        const std::string path = ::testing::TempDir() + "game-" + std::to_string(++files) + ".scn";
        // Binary mode keeps the line ends as the single newline written here; text mode on Windows
        // would add a carriage return.
        std::ofstream out(path, std::ios::binary);
        // The records are expected to start at the tenth line, so with fewer header lines the
        // first records would be taken for header.
        for (int i = 1; i <= 9; ++i)
            out << "header line " << i << "\n";
        for (const std::string& r : records)
            out << r << "\n";
        return path;
    }

    // Counted up before use, so two files written by one test get different names.
    int files = 0;
};

// A record line holds a code, an outline number, two fields that do not matter here, and the
// value. The first value found replaces the strength and later ones add to it: Foot starts at 10,
// and records of 100 and 50 make 150, not 160.
TEST_F(GameDataTest, CasesAsATable)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> records;
        unsigned options;
        const char* tree;
    };
    const unsigned all = RemoveNotFound | RemoveEmptyStructures;
    // Some rows need a second look. A code 2 line carries its count in the eleventh field, and the
    // items on the lines it counts keep their strength, as Guard keeps 5. Swift is marked there
    // too but still goes, because a formation holding only ships counts as empty and is removed
    // with its contents. Sums are held to the 16-bit range: 30000 + 30000 becomes 32767 and -40000
    // becomes -32768.
    const Case cases[] = {
        {"nine lines only, nothing to remove", {}, 0, Unchanged},
        {"nine lines only, remove all: armies, gunboats and supply variants stay", {}, all,
         "Army(Heron:3 Depot:6) Empty army"},
        {"nine lines only, set to 0: leaders stay", {}, ZeroNotFound,
         "Army(General Corps(Foot:0 Guard:0 Wagons:0 Chief) Fleet(Swift:0) Staff(Colonel) Heron:3 Depot:6) Empty army"},
        {"two records of one unit add up", {"1 1.2.1. 0 0 100", "1 1.2.1. 0 0 50"}, 0,
         "Army(General Corps(Foot:150 Guard:5 Wagons:20 Chief) Fleet(Swift:4) Staff(Colonel) Heron:3 Depot:6) "
         "Empty army"},
        {"values of a supply and a ship; fractions are cut", {"1 1.2.3. 7 7 12.9", "1 1.3.1. 0 0 2"}, RemoveNotFound,
         "Army(Corps(Wagons:12) Fleet(Swift:2) Staff Heron:3 Depot:6) Empty army"},
        {"a leader's record only marks it", {"1 1.1. 0 0 99", "1 1.2.4. 0 0 99"}, RemoveNotFound,
         "Army(General Corps(Chief) Fleet Staff Heron:3 Depot:6) Empty army"},
        {"code 2 marks the items on the lines it counts, which are not records",
         {"2 a b c d e f g h i 3", "1.2.2.", "1.2.4.", "1.3.1.", "1 1.2.1. 0 0 30"}, all,
         "Army(Corps(Foot:30 Guard:5 Chief) Heron:3 Depot:6) Empty army"},
        {"structures: only ships is empty, one leader is not", {}, RemoveEmptyStructures,
         "Army(General Corps(Foot:10 Guard:5 Wagons:20 Chief) Staff(Colonel) Heron:3 Depot:6) Empty army"},
        {"set to 0 beside records", {"1 1.2.2. 0 0 8"}, ZeroNotFound,
         "Army(General Corps(Foot:0 Guard:8 Wagons:0 Chief) Fleet(Swift:0) Staff(Colonel) Heron:3 Depot:6) "
         "Empty army"},
        {"records naming no node are skipped", {"1 9. 0 0 5", "1 1.2.9. 0 0 5", "1 2.1. 0 0 5", "1 1.2.1. 0 0 4"}, 0,
         "Army(General Corps(Foot:4 Guard:5 Wagons:20 Chief) Fleet(Swift:4) Staff(Colonel) Heron:3 Depot:6) "
         "Empty army"},
        {"gunboats and supply variants are never changed", {"1 1.5. 0 0 77", "1 1.6. 0 0 77", "1 1. 0 0 77"}, 0,
         Unchanged},
        {"another code ends the records", {"3 1.2.1. 0 0 1", "1 1.2.1. 0 0 99"}, 0, Unchanged},
        {"a line without a number ends the records", {"end", "1 1.2.1. 0 0 99"}, 0, Unchanged},
        {"sums stay within the field", {"1 1.2.1. 0 0 30000", "1 1.2.1. 0 0 30000", "1 1.2.2. 0 0 -40000"}, 0,
         "Army(General Corps(Foot:32767 Guard:-32768 Wagons:20 Chief) Fleet(Swift:4) Staff(Colonel) Heron:3 "
         "Depot:6) Empty army"},
    };
    for (const Case& c : cases) {
        // GetData changed the tree in the previous case, so it is rebuilt; the assertion after
        // loading makes sure the case starts from the known text.
        tree.Clear();
        Load(GameOob);
        ASSERT_EQ(Describe(), Unchanged);
        // The result is true even when no record matched a node or the first line ended the
        // records. It tells that the file was read, not that anything changed.
        EXPECT_TRUE(oob.GetData(DataFile(c.records), tree, c.options)) << c.what;
        EXPECT_EQ(Describe(), c.tree) << c.what;
    }
}

TEST_F(GameDataTest, ValuesThatWouldMakeALineReadBackUnderAnEarlierKeyChangeNothing)
{
    // Leader keys before the units' "U": a unit's line starting "U0" or "U13" would read back as a leader.
    for (const char* text : {"U13", "U0"}) {
        auto key = std::make_unique<CKeyEntry>();
        key->itemKind = 4;
        key->key = text;
        key->name = "Odd leader";
        // Earlier keys win, so these must stand before the units' "U". No line of GameOob begins
        // with "U13" or "U0", which is why the tree still loads as before with them in place.
        catalogue.keys.InsertFirst(std::move(key));
    }
    struct Case
    {
        const char* what;
        std::vector<std::string> records;
        unsigned options;
        const char* refused; // the item whose line would read back as a leader, none when the data is taken
    };
    // The third route to 13 is missing on purpose in row two: Foot keeps its 10 through the list
    // record and the 3 is added. In row three the 3 replaces the 10, giving "U3", which no odd key
    // matches. Zeroing Guard gives "U0" and is refused, but when removal is also set Guard is
    // removed instead and no such line arises.
    const Case cases[] = {
        {"records that add up to 13", {"1 1.2.1. 0 0 6", "1 1.2.1. 0 0 7"}, 0, "Foot"},
        {"a value added to the one a list record kept", {"2 a b c d e f g h i 1", "1.2.1.", "1 1.2.1. 0 0 3"}, 0,
         "Foot"},
        {"a value of its own", {"1 1.2.1. 0 0 3"}, 0, nullptr},
        {"set to 0 when not named", {"1 1.2.1. 0 0 4"}, ZeroNotFound, "Guard"},
        {"removed when not named", {"1 1.2.1. 0 0 4"}, RemoveNotFound | ZeroNotFound, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tree.Clear();
        Load(GameOob);
        const std::string path = DataFile(c.records);
        std::ifstream in(path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Asked before GetData runs, because the refusal depends on the strengths still in the
        // tree and GetData may change them.
        const std::string refusal = GameDataRefusal(text, tree, c.options);
        // Refused data also returns true, so a caller learns of the refusal only from
        // GameDataRefusal or from the unchanged tree.
        EXPECT_TRUE(oob.GetData(path, tree, c.options));
        if (c.refused) {
            EXPECT_NE(refusal.find(std::string("\"") + c.refused + "\""), std::string::npos) << refusal;
            // One bad item holds back the whole file: no other record is applied and nothing is
            // set to 0.
            EXPECT_EQ(Describe(), Unchanged);
        } else {
            EXPECT_EQ(refusal, "");
            EXPECT_NE(Describe(), Unchanged);
        }
    }
}

TEST_F(GameDataTest, LeaderRecordDoesNotChangeLeadership)
{
    // The record marks General as found, so RemoveNotFound leaves the node in place for the next
    // line to read. Its fields 3, 3 and 1 must not replace the leadership of 5 from the loaded
    // line.
    ASSERT_TRUE(oob.GetData(DataFile({"1 1.1. 3 3 1"}), tree, RemoveNotFound));
    EXPECT_EQ(static_cast<const CLeader*>(Node("General")->Item())->leadership, 5);
}

TEST_F(GameDataTest, AFileThatCannotBeOpenedChangesNothing)
{
    // Both removal options are set because an unreadable file treated as one without records would
    // strip most of the tree.
    EXPECT_FALSE(oob.GetData(::testing::TempDir() + "no-such-game.scn", tree, RemoveNotFound | RemoveEmptyStructures));
    EXPECT_EQ(Describe(), Unchanged);
}

TEST_F(GameDataTest, CountBeyondTheEndOfTheFileStops)
{
    // The header line promises 5 lines but one follows. That one still counts, so Foot stays with
    // 10, and the items not named are removed as usual.
    ASSERT_TRUE(oob.GetData(DataFile({"2 a b c d e f g h i 5", "1.2.1."}), tree, RemoveNotFound));
    EXPECT_EQ(Describe(), "Army(Corps(Foot:10) Fleet Staff Heron:3 Depot:6) Empty army");
}

class FindByOutlineTest : public ReportFixture
{
};

TEST_F(FindByOutlineTest, NumbersNameNodes)
{
    // Two roots with 2 and 3 leaders, so a number can run past the siblings at either level, and
    // the leaders give leaves to descend from.
    Load({"ARMY One", "Begin", "L 4 3 0 a", "L 4 3 0 b", "End", "ARMY Two", "Begin", "L 4 3 0 c", "L 4 3 0 d",
          "L 4 3 0 e", "End"});
    struct Case
    {
        const char* outline;
        const char* node; // none: no node
    };
    // Each number picks a sibling, counted from 1, and the next one goes down a level; the closing
    // dot is optional. Running past the last sibling or below a leaf gives no node. For "1.0.2."
    // the descent stops at One, so the 2 is never used, while a text without any number finds
    // nothing.
    const Case cases[] = {
        {"1.", "One"},     {"1", "One"},      {"2.3.", "e"},  {"2.3", "e"},      {"1.2.", "b"},
        {"3.", nullptr},   {"1.3.", nullptr}, {"1.1.1.", nullptr},
        // A number of 0 or less moves nowhere and ends the descent.
        {"0", "One"},      {"1.0.2.", "One"}, {"2.-1.", "Two"},
        {"", nullptr},     {"...", nullptr},
    };
    for (const Case& c : cases) {
        const COobNode* found = oob.FindByOutline(c.outline, tree);
        // A missing node is turned into the word "none", so both sides compare as text and no null
        // pointer reaches the string comparison.
        EXPECT_EQ(found ? found->Item()->name : std::string("none"), c.node ? c.node : "none") << c.outline;
    }
}

TEST_F(FindByOutlineTest, MoreThanTenNumbersUseTheFirstTen)
{
    // Ten nested formations; the tenth holds A and B, and B holds C.
    COobNode* parent = nullptr;
    // The first pass has no parent and makes Level 1 a root; each later level becomes the only
    // child of the one before.
    for (int depth = 1; depth <= 10; ++depth) {
        auto item = ParseItem(catalogue, "CORPS Level " + std::to_string(depth), prompts);
        parent = tree.InsertLast(parent, std::move(item), 0);
    }
    tree.InsertLast(parent, ParseItem(catalogue, "L 4 3 0 A", prompts), 0);
    COobNode* b = tree.InsertLast(parent, ParseItem(catalogue, "CORPS B", prompts), 0);
    tree.InsertLast(b, ParseItem(catalogue, "L 4 3 0 C", prompts), 0);
    EXPECT_EQ(oob.FindByOutline("1.1.1.1.1.1.1.1.1.1.", tree)->Item()->name, "Level 10");
    // Followed to the end, the twelve numbers would go through B to C. The result is Level 10
    // because the eleventh and twelfth are ignored.
    EXPECT_EQ(oob.FindByOutline("1.1.1.1.1.1.1.1.1.1.2.1.", tree)->Item()->name, "Level 10");
}

TEST_F(FindByOutlineTest, EmptyTreeHasNoNodes)
{
    EXPECT_EQ(oob.FindByOutline("1.", tree), nullptr);
}

} // namespace

namespace {

// The sample scenario applied to the sample order of battle with the dialog's first choices, as
// samples/EXPECTED.md describes it.
TEST(SampleScenarioTest, UpdatesTheSampleAsDescribed)
{
    const std::string samples = BRONDEL_SAMPLES;
    CCatalogue catalogue;
    ASSERT_TRUE(catalogue.LoadFile(samples + "/varnet.inf"));
    COrderOfBattle oob;
    // The order of battle holds only a pointer, so the catalogue is declared first and is
    // destroyed last.
    oob.catalogue = &catalogue;
    COobTree tree;
    // LoadFile returns a status rather than a bool, so it is compared with Loaded; later steps
    // make no sense on a tree that is only partly read.
    ASSERT_EQ(oob.LoadFile(samples + "/varnet.oob", tree), COrderOfBattle::Loaded);
    ASSERT_TRUE(oob.GetData(samples + "/sorrow-hills.scn", tree, RemoveNotFound | RemoveEmptyStructures));
    std::string text;
    oob.WriteTree(text, tree, nullptr);
    // The comparison is exact, tabs and order included. Children stand between Begin and End one
    // tab deeper than their formation. The first army is closed by a tabbed End, while the text
    // stops after the second army's last item without one.
    EXPECT_EQ(text, "A First Army of Aldmark\n"
                    "\tBegin\n"
                    "\tL 4 5 0 Marshal Oren Vask\n"
                    "\tC I Corps\n"
                    "\t\tBegin\n"
                    "\t\tL 3 4 0 General Ilse Marrow\n"
                    "\t\tD 1st Division\n"
                    "\t\t\tBegin\n"
                    "\t\t\tL 2 3 0 Brigadier Pell Anhorn\n"
                    "\t\t\tB Red Brigade\n"
                    "\t\t\t\tBegin\n"
                    "\t\t\t\tU 7 3 LI MK 0 0 1 1st Foot\n"
                    "\t\t\t\tU 5 5 LI RF 1 0 2 2nd Foot\n"
                    "\t\t\t\tEnd\n"
                    "\t\t\tB Grey Brigade\n"
                    "\t\t\t\tBegin\n"
                    "\t\t\t\tL 1 4 0 Colonel Ada Finch\n"
                    "\t\t\t\tU 9 1 LI MK 3 0 1 3rd Foot\n"
                    "\t\t\t\tU 6 4 LT RF 4 0 3 Grey Rifles\n"
                    "\t\t\t\tS 2 0 Grey brigade train\n"
                    "\t\t\t\tEnd\n"
                    "\t\t\tEnd\n"
                    "\t\tEnd\n"
                    "\tX 10 0 Aldmark Depot\n"
                    "\tV 3 3 CN 0 1 Swift\n"
                    "\tG 3 4 HW 0 Heron\n"
                    "\tEnd\n"
                    "A Host of Thessary\n"
                    "\tBegin\n"
                    "\tL 4 4 0 Marshal Cazimir Dol\n"
                    "\tC Hill Corps\n"
                    "\t\tBegin\n"
                    "\t\tH R 4 0 Tarn of the High Passes\n"
                    "\t\tD Highland Division\n"
                    "\t\t\tBegin\n"
                    "\t\t\tB Pike Brigade\n"
                    "\t\t\t\tBegin\n"
                    "\t\t\t\tL 2 3 0 Brigadier Brisa Holt\n"
                    "\t\t\t\tH E 3 0 Old Maun\n"
                    "\t\t\t\tU 8 3 LI MK 8 0 1 Pike Guard\n"
                    "\t\t\t\tU 6 -3 LT MK 9 0 2 Howlers\n"
                    "\t\t\t\tU 2 3 FA 12 10 0 3 Hill Guns\n"
                    "\t\t\t\tEnd\n"
                    "\t\t\tB Ridge Brigade\n"
                    "\t\t\t\tBegin\n"
                    "\t\t\t\tU 3 3 DR CB 11 0 1 Ridge Riders\n"
                    "\t\t\t\tS 1 0 Mule train\n"
                    "\t\t\t\tEnd\n"
                    "\t\t\tEnd\n"
                    "\t\tEnd\n"
                    "\tX 5 0 Thessary Depot\n"
                    "\tG 2 3 Z 0 Mudskipper\n");
}

} // namespace

namespace {

TEST_F(GameDataTest, HugeNumbersStayWithinTheField)
{
    // Two hundred digits fit no built-in integer type, so the limit must already hold while the
    // text is turned into a number, not just when values are added.
    ASSERT_TRUE(oob.GetData(DataFile({"1 1.2.1. 0 0 " + std::string(200, '9'), "1 1.2.2. 0 0 -" + std::string(200, '9')}),
                            tree, 0));
    EXPECT_EQ(Describe(), "Army(General Corps(Foot:32767 Guard:-32768 Wagons:20 Chief) Fleet(Swift:4) Staff(Colonel) "
                          "Heron:3 Depot:6) Empty army");
}

} // namespace
