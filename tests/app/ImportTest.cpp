// Options > Update from spreadsheet, and the reading of a spreadsheet against the tree.
#include "ExchangeFixture.h"

#include "foundation/CsvText.h"
#include "foundation/DisplayText.h"
#include "model/Item.h"
#include "model/ItemKinds.h"
#include "reports/CsvExport.h"
#include "reports/CsvImport.h"
#include "reports/ExchangeRow.h"
#include "reports/ImportCommands.h"
#include "reports/UpdateSpreadsheetDlg.h"

#include <algorithm>
#include <array>
#include <map>
#include <cstring>

namespace {

// This is the way back from ParseCsvText: quoting is left to AppendCsvField, and the last row gets
// its line end too. Without that end the reader could take the last row for one cut short, as
// ARowCutShortIsRefused shows.
std::string WriteCsv(const CsvRows& rows)
{
    std::string out;
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c)
                out += ',';
            AppendCsvField(out, row[c]);
        }
        out += "\r\n";
    }
    return out;
}

// The enum value serves as the cell index. That holds for rows that come from the export, whose
// columns stand in enum order, and not for the handwritten headers in some tests.
std::size_t Col(ExchangeColumn c)
{
    return static_cast<std::size_t>(c);
}

// The tests here share one pattern: Lines takes a snapshot of the tree, Edited alters one cell of
// an export, Read turns the rows into an update, and ApplySpreadsheetUpdate or the dialog carries
// it out. Indexes run in step: "1st Foot" is Lines()[8], rows[9] of the export and "row 10" in the
// messages, because the header is row 1.
class ImportTest : public CExchangeTest
{
protected:
    // Every item's line, in tree order.
    std::vector<std::string> Lines()
    {
        std::vector<std::string> lines;
        WalkSubtree(Session().Tree().Root(), [&](const COobNode* node, int) {
            std::string line;
            node->Item()->FormatLine(line);
            // The label is added in brackets so that a rename has to show both in the item's line
            // and in the tree's label.
            lines.push_back(line + " [" + node->Label() + "]");
        });
        return lines;
    }
    // The exported rows with one cell of the row for outline set to value (a column added when the file has none).
    CsvRows Edited(const std::string& outline, const std::string& column, const std::string& value)
    {
        CsvRows rows = ParseCsvText(CsvExportText(Session().Tree()));
        std::size_t c = 0;
        while (c < rows[0].size() && rows[0][c] != column)
            ++c;
        // A column the export lacks is appended to all rows. The loop meets the header too and
        // knows it by its data address: that row gets the column's name, the others an empty cell,
        // which the reader takes as no change.
        if (c == rows[0].size())
            for (auto& row : rows)
                row.push_back(row.data() == rows[0].data() ? column : std::string());
        // Rows are picked by cell 0, the export's outline. This also works when the outline itself
        // is edited, since a row is compared before its cell is replaced. An outline that matches
        // no row leaves the export unedited.
        for (auto& row : rows)
            if (row[0] == outline)
                row[c] = value;
        return rows;
    }
    // The rows go through CSV text, so quoting and parsing are tested along the way. Reading
    // builds the list of changes and leaves the tree alone until the update is applied.
    CSpreadsheetUpdate Read(const CsvRows& rows) { return ReadSpreadsheetUpdate(WriteCsv(rows), Session()); }
};

// An export read back against its own tree must find nothing to do, first for the sample and then
// for three generated trees.
TEST_F(ImportTest, AnUnchangedExportChangesNothing)
{
    Open();
    CSpreadsheetUpdate update = ReadSpreadsheetUpdate(CsvExportText(Session().Tree()), Session());
    EXPECT_EQ(update.error, "");
    EXPECT_EQ(update.Summary(), "0 items change, 0 rows skipped");
    for (unsigned seed : {11u, 12u, 13u}) {
        SCOPED_TRACE(seed);
        // Ending and starting the fixture by hand gives each seed a new session within the one
        // test.
        TearDown();
        SetUp();
        Open(GeneratedOob(seed, 500));
        update = ReadSpreadsheetUpdate(CsvExportText(Session().Tree()), Session());
        EXPECT_EQ(update.Summary(), "0 items change, 0 rows skipped") << update.Report();
    }
}

// Each case edits one cell, applies the update, compares all lines of the tree, and undoes it, so
// the cases all start from the same tree.
TEST_F(ImportTest, AnEditedCellChangesExactlyThatItem)
{
    Open();
    struct Case
    {
        const char* outline;
        const char* column;
        const char* value;
        const char* line;   // the item's line afterwards, with its label
        // A null here means that the row is accepted but nothing changes, as in the last case,
        // where the edited cell is the outline itself.
        const char* change; // as the update lists it
    };
    // In "U 10 3 LI MK 0 0 1 1st Foot" the 10 is the strength, the 3 the quality, the first 0 the
    // picture and the 1 the icon. Fanatic is stored as the sign of the quality, so setting it
    // turns 3 into -3. One strength point is 100 men, so 1590 men give 15 points. A leader's
    // quality column holds the leadership.
    const Case cases[] = {
        {"1.2.2.2.2.", "strength", "12", "U 12 3 LI MK 0 0 1 1st Foot [1st Foot]",
         "1.2.2.2.2. 1st Foot: strength 10 -> 12"},
        // Men make whole strength points, cut toward zero.
        {"1.2.2.2.2.", "men", "1590", "U 15 3 LI MK 0 0 1 1st Foot [1st Foot]",
         "1.2.2.2.2. 1st Foot: strength 10 -> 15"},
        {"1.2.2.2.2.", "quality", "7", "U 10 7 LI MK 0 0 1 1st Foot [1st Foot]",
         "1.2.2.2.2. 1st Foot: quality 3 -> 7"},
        {"1.2.2.2.2.", "fanatic", "1", "U 10 -3 LI MK 0 0 1 1st Foot [1st Foot]",
         "1.2.2.2.2. 1st Foot: fanatic 0 -> 1"},
        {"1.2.2.2.2.", "picture", "17", "U 10 3 LI MK 17 0 1 1st Foot [1st Foot]",
         "1.2.2.2.2. 1st Foot: picture 0 -> 17"},
        {"1.2.2.2.2.", "icon", "4", "U 10 3 LI MK 0 0 4 1st Foot [1st Foot]", "1.2.2.2.2. 1st Foot: icon 1 -> 4"},
        {"1.2.2.2.2.", "new_name", "First Foot", "U 10 3 LI MK 0 0 1 First Foot [First Foot]",
         "1.2.2.2.2. 1st Foot: name \"1st Foot\" -> \"First Foot\""},
        // A name is taken in the form its line reads back in.
        {"1.2.2.2.2.", "new_name", "  Two  Blanks\tFoot ", "U 10 3 LI MK 0 0 1 Two Blanks Foot [Two Blanks Foot]",
         "1.2.2.2.2. 1st Foot: name \"1st Foot\" -> \"Two Blanks Foot\""},
        {"1.2.", "new_name", "Erster Korps", "C Erster Korps [Erster Korps]",
         "1.2. I Corps: name \"I Corps\" -> \"Erster Korps\""},
        {"1.1.", "quality", "6", "L 4 6 0 Marshal Oren Vask [Marshal Oren Vask]",
         "1.1. Marshal Oren Vask: leadership 5 -> 6"},
        {"1.1.", "third_value", "9", "L 4 5 9 Marshal Oren Vask [Marshal Oren Vask]",
         "1.1. Marshal Oren Vask: third_value 0 -> 9"},
        {"1.3.", "strength", "12", "X 12 0 Aldmark Depot [Aldmark Depot]", "1.3. Aldmark Depot: strength 10 -> 12"},
        {"1.3.", "picture", "50000", "X 10 50000 Aldmark Depot [Aldmark Depot]",
         "1.3. Aldmark Depot: picture 0 -> 50000"},
        {"1.4.", "icon", "2", "V 4 3 CN 0 2 Swift [Swift]", "1.4. Swift: icon 1 -> 2"},
        {"1.5.", "quality", "5", "G 3 5 HW 0 Heron [Heron]", "1.5. Heron: quality 4 -> 5"},
        // A spreadsheet that wrote "2." as the number 2 still names the second army.
        {"2.", "outline", "2", "A Host of Thessary [Host of Thessary]", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.outline) + " " + c.column);
        const std::vector<std::string> before = Lines();
        CsvRows rows = Edited(c.outline, c.column, c.value);
        CSpreadsheetUpdate update = Read(rows);
        ASSERT_TRUE(update.skipped.empty()) << update.Report();
        // A null change expects an empty update, the other cases exactly one entry.
        ASSERT_EQ(update.changes.size(), c.change ? 1u : 0u) << update.Report();
        if (c.change) {
            EXPECT_EQ(update.changes[0].Text(), c.change);
        }
        // The node is looked up before the update and compared by address after it, so the test
        // also relies on the update changing items in place and keeping their nodes.
        const COobNode* target = FindByOutline(c.outline, Session().Tree());
        ApplySpreadsheetUpdate(Session(), update);
        const std::vector<std::string> after = Lines();
        ASSERT_EQ(after.size(), before.size());
        std::size_t i = 0;
        // The walk is the one Lines uses, so i counts in step with it: the target must show its
        // new line, and the other items their old one.
        WalkSubtree(Session().Tree().Root(), [&](const COobNode* node, int) {
            EXPECT_EQ(after[i], node == target ? std::string(c.line) : before[i]);
            ++i;
        });
        // The case without a change records no step, so there may be nothing to undo. Otherwise
        // the undo restores the tree for the next case.
        if (Session().CanUndo())
            Session().Undo();
        EXPECT_EQ(Lines(), before);
    }
}

// Each case spoils one row, while a second row carries a good edit. The bad row must be named with
// its reason, and the good one must still be listed as a change.
TEST_F(ImportTest, RowsThatCannotBeTakenAreSkippedWithWhy)
{
    Open();
    struct Case
    {
        const char* outline;
        const char* column;
        std::string value;
        // The row number counts the header as row 1. Limits are given in the unit of the edited
        // cell: a top strength of 40 points is reported as 4000 when the men were edited.
        const char* why;
    };
    const Case cases[] = {
        {"1.2.2.2.2.", "outline", "1.9.9.", "row 10 (1.9.9.): no such outline"},
        {"1.2.2.2.2.", "name", "First Foot", "row 10 (1.2.2.2.2.): name differs: the row has \"First Foot\", the item is named \"1st Foot\""},
        {"1.2.2.2.2.", "kind", "leader", "row 10 (1.2.2.2.2.): kind differs: the row has \"leader\", the item is a unit"},
        // The class's maximum strength is the editor's clamp.
        {"1.2.2.2.2.", "strength", "41", "row 10 (1.2.2.2.2.): strength 41 out of range 0 to 40"},
        {"1.2.2.2.2.", "men", "4100", "row 10 (1.2.2.2.2.): men 4100 out of range 0 to 4000"},
        {"1.2.2.2.2.", "strength", "ten", "row 10 (1.2.2.2.2.): unknown strength value \"ten\""},
        {"1.2.2.2.2.", "strength", "-1", "row 10 (1.2.2.2.2.): strength -1 out of range 0 to 40"},
        // The catalogue's quality maximum (9) within the editor's range of 0 to 10.
        {"1.2.2.2.2.", "quality", "10", "row 10 (1.2.2.2.2.): quality 10 out of range 0 to 9"},
        {"1.2.2.2.2.", "fanatic", "maybe", "row 10 (1.2.2.2.2.): unknown fanatic value \"maybe\" (1 or 0)"},
        {"1.2.2.2.2.", "picture", "10001", "row 10 (1.2.2.2.2.): picture 10001 out of range 0 to 10000"},
        {"1.2.2.2.2.", "third_value", "3", "row 10 (1.2.2.2.2.): a unit has no third_value"},
        {"1.1.", "quality", "7", "row 3 (1.1.): leadership 7 out of range 1 to 6"},
        {"1.1.", "strength", "7", "row 3 (1.1.): a leader has no strength"},
        {"1.1.", "third_value", "40000", "row 3 (1.1.): third_value 40000 out of range 0 to 32767"},
        {"1.2.2.3.4.", "strength", "0", "row 17 (1.2.2.3.4.): strength 0 out of range 1 to 30"},
        {"1.2.2.3.4.", "picture", "40000", "row 17 (1.2.2.3.4.): picture 40000 out of range 0 to 32767"},
        {"1.5.", "icon", "1", "row 26 (1.5.): a gunboat has no icon"},
        {"1.2.", "strength", "1", "row 4 (1.2.): a structure has no strength"},
        {"1.2.", "new_name", " ", "row 4 (1.2.): a structure's name cannot be blank"},
        {"1.2.", "new_name", std::string(41, 'x'), "row 4 (1.2.): new_name longer than 40 characters"},
        {"1.2.2.2.2.", "new_name", std::string(51, 'x'), "row 10 (1.2.2.2.2.): new_name longer than 50 characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.outline) + " " + c.column + " " + c.value);
        const std::vector<std::string> before = Lines();
        CsvRows rows = Edited(c.outline, c.column, c.value);
        // A change in another row (1.2.2.2.3.) is still taken.
        rows[10][Col(ExchangeColumn::Picture)] = "5";
        CSpreadsheetUpdate update = Read(rows);
        ASSERT_EQ(update.skipped.size(), 1u) << update.Report();
        EXPECT_EQ(update.skipped[0].text, c.why);
        // The single change left is the picture of the other row, so a refused row does not hold
        // back the rest.
        EXPECT_EQ(update.changes.size(), 1u) << update.Report();
        // Nothing is applied in this test, so the tree must read as before although the update
        // holds a change.
        EXPECT_EQ(Lines(), before);
    }
}

// A line is read by the key it begins with, and an earlier key wins. With an extra key "U 9" in
// the catalogue, a strength of 9 would turn "1st Foot" into a line of that key, so the reader has
// to refuse this one value although it lies within the range.
TEST_F(ImportTest, AValueThatWouldMakeALineReadBackUnderAnEarlierKeyIsSkipped)
{
    // A leader key before the units' "U ": strength 9 would start a unit's line "U 9".
    StageSamples();
    // The catalogue has to be altered after the samples are staged and before the program starts,
    // so that the added key is there when it loads.
    std::string target = ReadWholeFile(Data("varnet.inf"));
    // The new row goes right in front of the unit's own "U " row, which makes "U 9" the earlier of
    // the two keys.
    target.insert(target.find("\t0|0|U |Unit|\n"), "\t4|1|U 9|Odd leader|\n");
    WriteWholeFile(Data("varnet.inf"), target);
    StartMain();
    LoadSample();
    const std::vector<std::string> before = Lines();
    CsvRows rows = Edited("1.2.2.2.2.", "strength", "9");
    // A change in another row (1.2.2.2.3.) is still taken.
    rows[10][Col(ExchangeColumn::Strength)] = "12";
    CSpreadsheetUpdate update = Read(rows);
    ASSERT_EQ(update.skipped.size(), 1u) << update.Report();
    EXPECT_EQ(update.skipped[0].text, "row 10 (1.2.2.2.2.): The line of \"1st Foot\" would read back under the key "
                                      "\"U 9\" (Odd leader) instead of its own key \"U \", so the change is not made.");
    ASSERT_EQ(update.changes.size(), 1u) << update.Report();
    EXPECT_EQ(update.changes[0].outline, "1.2.2.2.3.");
    ApplySpreadsheetUpdate(Session(), update);
    const std::vector<std::string> after = Lines();
    ASSERT_EQ(after.size(), before.size());
    // "1st Foot" keeps its line. The next item shows that the strength 12 was taken: "U 12" does
    // not begin with "U 9".
    EXPECT_EQ(after[8], before[8]);
    EXPECT_EQ(after[9], "U 12 5 LI RF 1 0 2 2nd Foot [2nd Foot]");
}

// The header alone decides which cell means what. The test also covers an unknown column, a blank
// line, a short row and an item given twice.
TEST_F(ImportTest, ColumnsAreFoundByTheirNamesInAnyOrder)
{
    Open();
    // Counted from the header, row 2 changes "1st Foot" and row 3 has an empty strength, so it
    // changes nothing. Row 4 is blank: it counts in the numbering but is not reported. Row 5 has
    // three cells of four and is cut short. Row 6 changes "2nd Foot", and row 7 names "1st Foot"
    // again, so the earlier row stands.
    const std::string csv = "notes,strength,name,outline\r\n"
                            "keep,12,1st Foot,1.2.2.2.2.\r\n"
                            ",,Red Battery,1.2.2.2.4.\r\n"
                            "\r\n"
                            "short row,,2nd Foot\r\n"
                            "x,4,2nd Foot,1.2.2.2.3.\r\n"
                            "y,5,1st Foot,1.2.2.2.2.\r\n";
    CSpreadsheetUpdate update = ReadSpreadsheetUpdate(csv, Session());
    EXPECT_EQ(update.Summary(), "2 items change, 2 rows skipped");
    EXPECT_EQ(update.Report(), "2 items change, 2 rows skipped\n"
                               "  1.2.2.2.2. 1st Foot: strength 10 -> 12\n"
                               "  1.2.2.2.3. 2nd Foot: strength 8 -> 4\n"
                               "Skipped:\n"
                               "  row 5 is cut short\n"
                               "  row 7 (1.2.2.2.2.): the item has a row above already\n");

    // The header's first letter selects the expected message. With the empty header the data row
    // "1.,x" moves up and is read as the header, so the outline is what is missed first.
    for (const char* header : {"name,strength\r\n", "outline,strength\r\n", ""}) {
        update = ReadSpreadsheetUpdate(std::string(header) + "1.,x\r\n", Session());
        EXPECT_EQ(update.error, *header == 'n' ? "The spreadsheet has no \"outline\" column."
                                               : *header == 'o' ? "The spreadsheet has no \"name\" column."
                                                                : "The spreadsheet has no \"outline\" column.")
            << header;
    }
    EXPECT_EQ(ReadSpreadsheetUpdate("", Session()).error, "The spreadsheet is empty.");
    // The header's separators are enough to tell: with semicolons or tabs the file is refused as a
    // whole, with a hint on how to save it, instead of a complaint about a missing column.
    for (const char* header : {"outline;name;strength\r\n", "outline\tname\tstrength\r\n"})
        EXPECT_EQ(ReadSpreadsheetUpdate(std::string(header) + "1.;x;1\r\n", Session()).error,
                  "The spreadsheet's cells are not separated by commas; save it as CSV with commas.");
}

// The same file goes through the command twice, first cancelled and then accepted. The cancelled
// run must leave no trace in the tree, the saved mark or the history, since the accepted run
// starts from there.
TEST_F(ImportTest, AcceptIsOneUndoStepAndCancelChangesNothing)
{
    Open();
    const std::vector<std::string> before = Lines();
    CsvRows rows = Edited("1.2.2.2.2.", "strength", "12");
    rows[4][Col(ExchangeColumn::Quality)] = "5"; // 1.2.1. General Ilse Marrow
    rows[5][Col(ExchangeColumn::Name)] = "Someone else"; // 1.2.2. 1st Division
    const std::string path = folder + "update.csv";
    WriteWholeFile(path, WriteCsv(rows));
    const CFileDialogRequest request{"CSV Files (*.csv)|*.csv|", "csv", data, false};

    // Expectations are queued before the command runs, in the order it asks: the file first, then
    // the dialog with the result.
    port.ExpectOpenFile(path, request);
    port.ExpectDialog<CUpdateSpreadsheetDlg>([](CUpdateSpreadsheetDlg& dlg) {
        EXPECT_EQ(dlg.Summary, "2 items change, 1 row skipped");
        // The edited cell was the leader's quality, which is listed as leadership, the name that
        // value has for a leader.
        EXPECT_EQ(dlg.Changes, std::vector<std::string>({"1.2.1. General Ilse Marrow: leadership 4 -> 5",
                                                        "1.2.2.2.2. 1st Foot: strength 10 -> 12"}));
        EXPECT_EQ(dlg.Skipped, std::vector<std::string>(
                                   {"row 6 (1.2.2.): name differs: the row has \"Someone else\", the item is named \"1st Division\""}));
        dlg.OnCancel();
    });
    UpdateFromSpreadsheet(Session(), port);
    ASSERT_TRUE(port.Done());
    EXPECT_EQ(Lines(), before);
    EXPECT_EQ(main->OobStatus(), " ");
    EXPECT_FALSE(Session().CanUndo());

    port.ExpectOpenFile(path, request);
    // No expectation is repeated for the lists, as file and tree are the same as in the first run.
    // Here the dialog is just accepted.
    port.ExpectDialog<CUpdateSpreadsheetDlg>([](CUpdateSpreadsheetDlg& dlg) { dlg.OnAccept(); });
    UpdateFromSpreadsheet(Session(), port);
    ASSERT_TRUE(port.Done());
    const std::vector<std::string> after = Lines();
    EXPECT_NE(after, before);
    EXPECT_EQ(main->OobStatus(), "*");
    EXPECT_EQ(Session().UndoText(), "Undo Update from spreadsheet");
    // One Undo takes back both the leader's and the unit's change and returns the status to saved;
    // Redo brings both back.
    Session().Undo();
    EXPECT_EQ(Lines(), before);
    EXPECT_EQ(main->OobStatus(), " ");
    Session().Redo();
    EXPECT_EQ(Lines(), after);
}

namespace {

// The listener tells the tree's two kinds of notice apart: one item changed, or many at once. The
// test reads the counters directly.
class CChangeCounter : public COobTreeListener
{
public:
    void NodeChanged(const COobNode*) override { ++one; }
    void NodesChanged() override { ++many; }
    int one = 0, many = 0;
};

} // namespace

TEST_F(ImportTest, ALargeUpdateAndItsUndoAndRedoAreToldToViewsOnce)
{
    // A view of many rows pays for every notice row by row: an update of every unit is one notice, and so are
    // its undo and redo; a small one is still told item by item.
    Open(GeneratedOob(5, 3000));
    CsvRows rows = ParseCsvText(CsvExportText(Session().Tree()));
    // The position of a column is looked up by its name in the header. A name that is missing
    // would give the number of columns, an index past the end, so it must be one the export
    // writes.
    const auto column = [&rows](const std::string& name) {
        return static_cast<std::size_t>(std::find(rows[0].begin(), rows[0].end(), name) - rows[0].begin());
    };
    const std::size_t kind = column("kind"), strength = column("strength");
    // The copy is taken before the edits, so it receives the first unit's new strength and nothing
    // else.
    CsvRows small = rows;
    std::size_t units = 0;
    for (std::size_t r = 1; r < rows.size(); ++r)
        if (rows[r][kind] == "unit") {
            // The new strength differs from the old for any value from 0 up and lies between 1 and
            // 12: 10 becomes 11, and 12 becomes 1. So each unit is a real change and counts
            // towards the total below.
            rows[r][strength] = std::to_string(std::stoi(rows[r][strength]) % 12 + 1);
            if (units++ == 0)
                small[r][strength] = rows[r][strength];
        }
    // The single notice is used above a limit on the number of changes. With fewer units the test
    // would go down the item by item path.
    ASSERT_GT(units, COobTree::ManyChanges);
    const CFileDialogRequest request{"CSV Files (*.csv)|*.csv|", "csv", data, false};
    const std::vector<std::string> before = Lines();
    CChangeCounter heard;
    Session().View().AddListener(&heard);
    // The lambda writes the rows to a file and runs the command with the dialog accepted. A failed
    // ASSERT in it leaves the lambda alone; the test itself goes on.
    const auto accept = [&](const CsvRows& edited) {
        const std::string path = folder + "update.csv";
        WriteWholeFile(path, WriteCsv(edited));
        port.ExpectOpenFile(path, request);
        port.ExpectDialog<CUpdateSpreadsheetDlg>([](CUpdateSpreadsheetDlg& dlg) { dlg.OnAccept(); });
        UpdateFromSpreadsheet(Session(), port);
        ASSERT_TRUE(port.Done());
    };
    accept(rows);
    const std::vector<std::string> after = Lines();
    EXPECT_NE(after, before);
    // No item is reported singly. The count of bulk notices adds up over the three actions: 1
    // after the update, 2 after the undo, 3 after the redo.
    EXPECT_EQ(heard.one, 0);
    EXPECT_EQ(heard.many, 1);
    Session().Undo();
    EXPECT_EQ(Lines(), before);
    EXPECT_EQ(heard.one, 0);
    EXPECT_EQ(heard.many, 2);
    Session().Redo();
    EXPECT_EQ(Lines(), after);
    EXPECT_EQ(heard.one, 0);
    EXPECT_EQ(heard.many, 3);

    // The large update is taken back before the counters are cleared, so its notice is not counted
    // with the small one's.
    Session().Undo();
    // Assigning a new value resets both counters. The object keeps its address, so it stays
    // registered as a listener.
    heard = {};
    accept(small);
    Session().Undo();
    EXPECT_EQ(Lines(), before);
    // The small update changes one unit, so it and its undo are told through NodeChanged. The test
    // asks for at least one such notice and no bulk one.
    EXPECT_GT(heard.one, 0);
    EXPECT_EQ(heard.many, 0);
    // The tree holds the listener's address, so it has to be removed before the local object ends.
    Session().View().RemoveListener(&heard);
}

// Three runs of the command end before the dialog with the changes: a file that does not exist, a
// file without a header, and a file choice that is cancelled.
TEST_F(ImportTest, FilesThatCannotBeReadOrMatchedAreReported)
{
    Open();
    const std::string missing = folder + "missing.csv";
    port.ExpectOpenFile(missing);
    port.ExpectError("Error while opening the file " + missing + "!");
    UpdateFromSpreadsheet(Session(), port);
    const std::string headless = folder + "headless.csv";
    // The first row is taken as the header whatever it holds, so a file that starts with data
    // lacks the outline column.
    WriteWholeFile(headless, "1.,First Army of Aldmark\r\n");
    port.ExpectOpenFile(headless);
    port.ExpectError("The spreadsheet has no \"outline\" column.");
    UpdateFromSpreadsheet(Session(), port);
    // An empty answer stands for a cancelled file dialog. No error is queued after it, so the
    // command has to end silently.
    port.ExpectOpenFile(std::nullopt);
    UpdateFromSpreadsheet(Session(), port);
    EXPECT_TRUE(port.Done());
    EXPECT_FALSE(Session().CanUndo());
}

// A brigade of three units of one name, told apart by their types and weapons only.
std::string Militia(const std::vector<const char*>& units)
{
    // The army is 1., the corps 1.1. and the units 1.1.1. onwards in the order given. A unit's
    // text gives strength, quality, type and weapon, as in "5 3 LI MK".
    std::string oob = "3\nA First Army\n\tBegin\n\tC Corps\n\t\tBegin\n";
    for (const char* u : units)
        oob += std::string("\t\tU ") + u + " 0 0 1 Militia\n";
    return oob + "\t\tEnd\n\tEnd\n";
}

// An old export is read against a tree whose units have since been moved or deleted. The outline
// is tried first. If the item there disagrees with the row, a single sibling with the row's name,
// kind, type and weapon is taken instead; with none or several the row is skipped.
TEST_F(ImportTest, RowsMatchTheirItemsKindTypeAndWeaponAndFindItAmongItsSiblings)
{
    Open(Militia({"5 3 LI MK", "6 3 LI RF", "7 3 FA 6P"}));
    const std::string csv = CsvExportText(Session().Tree());
    std::string edited = csv;
    // The 17 characters replaced are the whole searched text, so the strength goes from 5 to 9.
    // The men cell beside it keeps the old value, which counts as not edited.
    edited.replace(edited.find(",Militia,LI,MK,5,"), 17, ",Militia,LI,MK,9,");
    struct Case
    {
        const char* what;
        std::vector<const char*> units; // the tree the old file is read against
        std::string csv;
        const char* report;
    };
    // In the third case the LI MK unit is gone: row 4 finds no partner and is skipped, while rows
    // 5 and 6 are followed to 1.1.1. and 1.1.2. In the last case row 4 has two LI MK siblings to
    // choose from, so it is skipped as well, with their number in the message. Strength plays no
    // part in the matching.
    const Case cases[] = {
        {"two swapped",
         {"6 3 LI RF", "5 3 LI MK", "7 3 FA 6P"},
         csv,
         "0 items change, 0 rows skipped\n"
         "Notes:\n"
         "  row 4 (1.1.1.): taken as 1.1.2., the item there of its name, kind, type and weapon\n"
         "  row 5 (1.1.2.): taken as 1.1.1., the item there of its name, kind, type and weapon\n"},
        {"an edit reaches the item it was made on",
         {"6 3 LI RF", "5 3 LI MK", "7 3 FA 6P"},
         edited,
         "1 item changes, 0 rows skipped\n"
         "  1.1.2. Militia: strength 5 -> 9\n"
         "Notes:\n"
         "  row 4 (1.1.1.): taken as 1.1.2., the item there of its name, kind, type and weapon\n"
         "  row 5 (1.1.2.): taken as 1.1.1., the item there of its name, kind, type and weapon\n"},
        {"one deleted: the later rows do not shift onto other items",
         {"6 3 LI RF", "7 3 FA 6P"},
         edited,
         "0 items change, 1 row skipped\n"
         "Skipped:\n"
         "  row 4 (1.1.1.): weapon differs: the row has \"MK\", the item's is \"RF\"\n"
         "Notes:\n"
         "  row 5 (1.1.2.): taken as 1.1.1., the item there of its name, kind, type and weapon\n"
         "  row 6 (1.1.3.): taken as 1.1.2., the item there of its name, kind, type and weapon\n"},
        {"more than one sibling agrees",
         {"7 3 FA 6P", "5 3 LI MK", "6 3 LI MK"},
         csv,
         "0 items change, 2 rows skipped\n"
         "Skipped:\n"
         "  row 4 (1.1.1.): type differs: the row has \"LI\", the item's is \"FA\"; 2 other items under 1.1. agree "
         "with the row\n"
         "  row 5 (1.1.2.): weapon differs: the row has \"RF\", the item's is \"MK\"\n"
         "Notes:\n"
         "  row 6 (1.1.3.): taken as 1.1.1., the item there of its name, kind, type and weapon\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a tree of its own, so the fixture is ended and started again before the
        // units are loaded.
        TearDown();
        SetUp();
        Open(Militia(c.units));
        const std::vector<std::string> before = Lines();
        CSpreadsheetUpdate update = ReadSpreadsheetUpdate(c.csv, Session());
        EXPECT_EQ(update.Report(), c.report);
        ApplySpreadsheetUpdate(Session(), update);
        // Only the edited unit changes, and only its strength.
        std::vector<std::string> after = Lines();
        // The expected change is turned back in the text: where a line begins with "U 9 3 LI MK",
        // the character at index 2, the strength, becomes 5 again. After that all lines must equal
        // the old ones, which also proves that the edit did not land on another unit.
        for (std::string& line : after)
            if (line.rfind("U 9 3 LI MK", 0) == 0)
                line.replace(2, 1, "5");
        EXPECT_EQ(after, before);
    }
}

// A file that ends too early can leave a number that still reads as valid, such as 1 from 10. Such
// a row has to be refused, while rows that are complete in another way have to pass.
TEST_F(ImportTest, ARowCutShortIsRefused)
{
    Open();
    const std::string csv = CsvExportText(Session().Tree());
    // This is the start of the unit's name in its row; the cases cut the export at a distance from
    // it. The strength 10 and the men 1000 follow in the same row.
    const std::size_t foot = csv.find("1st Foot,LI,MK,10,1000");
    struct Case
    {
        const char* what;
        std::string csv;
        const char* report;
    };
    // The first cut leaves a strength of 1 and the second a men value of 10, and both would look
    // like edits. A last value of 1 without a line end might be the start of 12. Closing quotes
    // prove that the value is whole, and empty header cells at the end do not count as columns
    // that a row must fill.
    const Case cases[] = {
        {"cut after the strength's first digit", csv.substr(0, foot + std::strlen("1st Foot,LI,MK,1")),
         "0 items change, 1 row skipped\nSkipped:\n  row 10 is cut short\n"},
        {"cut inside the men", csv.substr(0, foot + std::strlen("1st Foot,LI,MK,10,10")),
         "0 items change, 1 row skipped\nSkipped:\n  row 10 is cut short\n"},
        {"a row with fewer cells than the header", "outline,name,strength,notes\r\n1.2.2.2.2.,1st Foot,12\r\n",
         "0 items change, 1 row skipped\nSkipped:\n  row 2 is cut short\n"},
        {"a last value without its line end", "outline,name,strength\r\n1.2.2.2.2.,1st Foot,1",
         "0 items change, 1 row skipped\nSkipped:\n  row 2 is cut short\n"},
        // Complete rows.
        {"the whole file without its last line end", csv.substr(0, csv.size() - 2), "0 items change, 0 rows skipped\n"},
        {"a last value in closed quotes", "outline,name,strength\r\n1.2.2.2.2.,1st Foot,\"12\"",
         "1 item changes, 0 rows skipped\n  1.2.2.2.2. 1st Foot: strength 10 -> 12\n"},
        {"a header with empty cells after it", "outline,name,strength,,\r\n1.2.2.2.2.,1st Foot,12\r\n",
         "1 item changes, 0 rows skipped\n  1.2.2.2.2. 1st Foot: strength 10 -> 12\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadSpreadsheetUpdate(c.csv, Session()).Report(), c.report) << c.what;
}

// An open quote swallows the rows that follow it, so it is unclear which rows the file really has.
// The whole file is refused with the line where the quote opened, and the edit further down is not
// offered either.
TEST_F(ImportTest, AQuoteLeftOpenRefusesTheWholeFile)
{
    Open();
    std::string csv = CsvExportText(Session().Tree());
    // A later edit that must not be applied either.
    csv.replace(csv.find("Red Battery,FA,6P,4,"), 20, "Red Battery,FA,6P,3,");
    std::string swallowing = csv;
    // A quote is put before the name without one after it. On its own it would run to the end of
    // the file; the quoted name added further down closes it there.
    swallowing.replace(swallowing.find(",2nd Foot,"), 10, ",\"2nd Foot,");
    // The quote it closes at, many rows on.
    swallowing.replace(swallowing.find(",Aldmark Depot,"), 15, ",\"Aldmark Depot\",");
    std::string toTheEnd = csv;
    // The search starts before the final line end, so it finds the one that ends the row before
    // the last. Two characters on is the start of the last row, where the quote is inserted; the
    // length 0 means that nothing is replaced.
    toTheEnd.replace(toTheEnd.rfind("\r\n", toTheEnd.size() - 3) + 2, 0, "\"");
    struct Case
    {
        const char* what;
        std::string csv;
        const char* error;
    };
    const Case cases[] = {
        {"open in a middle row", swallowing,
         "The quoted cell opened on line 11 runs past the end of its line into what reads as further rows: its "
         "closing quote is missing."},
        {"open in the last row", toTheEnd,
         "The quoted cell opened on line 42 has no closing quote: it runs to the end of the file."},
        {"open in the header", "outline,\"name,strength\r\n1.2.2.2.2.,1st Foot,12\r\n",
         "The quoted cell opened on line 1 has no closing quote: it runs to the end of the file."},
    };
    for (const Case& c : cases) {
        const CSpreadsheetUpdate update = ReadSpreadsheetUpdate(c.csv, Session());
        EXPECT_EQ(update.error, c.error) << c.what;
        // With an error set the three lists stay empty, so nothing from the file can be applied or
        // shown as a result.
        EXPECT_TRUE(update.changes.empty() && update.skipped.empty() && update.notes.empty()) << c.what;
    }
    // A note over two lines is a cell as any other.
    const CSpreadsheetUpdate notes = ReadSpreadsheetUpdate(
        "outline,name,strength,notes\r\n1.2.2.2.2.,1st Foot,12,\"first line\nsecond line\"\r\n", Session());
    // A line break within quotes is allowed: the cell is refused when what it swallows reads as
    // further rows, not for spanning two lines.
    EXPECT_EQ(notes.Report(), "1 item changes, 0 rows skipped\n  1.2.2.2.2. 1st Foot: strength 10 -> 12\n");
}

// Strength and men are two views of one value, so they may not ask for different ones. Likewise a
// known column that is given twice leaves open which cell counts.
TEST_F(ImportTest, StrengthAndMenChangedTogetherAndColumnsGivenTwiceAreRefused)
{
    Open();
    struct Case
    {
        const char* strength;
        const char* men;
        const char* report;
    };
    // The unit has strength 10 and so 1000 men, and a cell that still shows this counts as
    // unchanged. 12 with 1500 men asks for 12 and for 15, so the row is refused. 12 with 1200
    // agrees, 12 with 1000 follows the strength, and 10 with 1500 follows the men and gives 15.
    const Case cases[] = {
        {"12", "1500",
         "0 items change, 1 row skipped\nSkipped:\n  row 10 (1.2.2.2.2.): strength and men both changed (strength "
         "10 -> 12, men 1000 -> 1500): change one of them\n"},
        // Men that follow the new strength (a formula beside it) agree with it.
        {"12", "1200", "1 item changes, 0 rows skipped\n  1.2.2.2.2. 1st Foot: strength 10 -> 12\n"},
        {"12", "1000", "1 item changes, 0 rows skipped\n  1.2.2.2.2. 1st Foot: strength 10 -> 12\n"},
        {"10", "1500", "1 item changes, 0 rows skipped\n  1.2.2.2.2. 1st Foot: strength 10 -> 15\n"},
    };
    for (const Case& c : cases) {
        CsvRows rows = Edited("1.2.2.2.2.", "strength", c.strength);
        rows[9][Col(ExchangeColumn::Men)] = c.men;
        EXPECT_EQ(Read(rows).Report(), c.report) << c.strength << " " << c.men;
    }
    // Header names are compared without regard to case, blanks and underscores, so "NAME" repeats
    // "name" and "New Name" repeats "new_name". The message counts columns from 1.
    const std::pair<const char*, const char*> twice[] = {
        {"outline,name,strength,men,strength", "The spreadsheet has the column \"strength\" twice (columns 3 and 5)."},
        {"Outline,name,NAME", "The spreadsheet has the column \"name\" twice (columns 2 and 3)."},
        {"outline,name,new_name,New Name", "The spreadsheet has the column \"new_name\" twice (columns 3 and 4)."},
    };
    for (const auto& [header, error] : twice)
        EXPECT_EQ(ReadSpreadsheetUpdate(std::string(header) + "\r\n1.2.2.2.2.,1st Foot,12,,13\r\n", Session()).error,
                  error);
    // Columns that are not the export's may come twice.
    EXPECT_EQ(ReadSpreadsheetUpdate("notes,outline,name,notes,strength\r\nx,1.2.2.2.2.,1st Foot,y,12\r\n", Session())
                  .Summary(),
              "1 item changes, 0 rows skipped");
}

// The units stand directly under the army, so the first name is 1.1. and in row 3, the second 1.2.
// and in row 4, and so on down the list.
std::string NumberLikeNames()
{
    std::string oob = "3\nA Army\n\tBegin\n";
    for (const char* name : {"+1", "007", "0123", "1e3", "3.", "1,000", "Smith; John", "=SUM(A1)", "-Guard", "@home",
                             "'=x", "4", "TRUE"})
        oob += std::string("\tU 5 3 LI MK 0 0 1 ") + name + "\n";
    return oob;
}

TEST_F(ImportTest, NamesASpreadsheetWouldChangeSurviveTheRoundTrip)
{
    Open(NumberLikeNames());
    const std::string csv = CsvExportText(Session().Tree());
    // The export protects names in two ways. Those that would read as another value, such as 007
    // or TRUE, are quoted; those that begin with a formula sign or an apostrophe get an apostrophe
    // in front. The name 4 needs neither, as its number form is the same text.
    for (const char* cell : {",'+1,", ",\"007\",", ",\"0123\",", ",\"1e3\",", ",\"3.\",", ",\"1,000\",",
                             ",\"Smith; John\",", ",'=SUM(A1),", ",'-Guard,", ",'@home,", ",''=x,", ",U ,4,",
                             ",\"TRUE\","})
        EXPECT_NE(csv.find(cell), std::string::npos) << cell;
    EXPECT_EQ(ReadSpreadsheetUpdate(csv, Session()).Report(), "0 items change, 0 rows skipped\n");

    // As a spreadsheet saves them: numbers in their number form, texts without the guard.
    std::string saved = csv;
    // Each pair replaces one name by the form a spreadsheet would save. 1e3 and 1,000 both turn
    // into 1000, but the rows are still told apart by their outlines.
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {",'+1,", ",1,"}, {",\"007\",", ",7,"}, {",\"0123\",", ",123,"}, {",\"1e3\",", ",1000,"},
             {",\"3.\",", ",3,"}, {",\"1,000\",", ",1000,"}, {",'=SUM(A1),", ",=SUM(A1),"},
             {",'-Guard,", ",-Guard,"}, {",\"TRUE\",", ",TRUE,"}})
        saved.replace(saved.find(from), from.size(), to);
    // A name that comes back as its number still matches its item, with a note. Names that lost
    // just the apostrophe or the quotes match without one.
    EXPECT_EQ(ReadSpreadsheetUpdate(saved, Session()).Report(),
              "0 items change, 0 rows skipped\n"
              "Notes:\n"
              "  row 3 (1.1.): name read as a number by the spreadsheet (\"1\" for \"+1\")\n"
              "  row 4 (1.2.): name read as a number by the spreadsheet (\"7\" for \"007\")\n"
              "  row 5 (1.3.): name read as a number by the spreadsheet (\"123\" for \"0123\")\n"
              "  row 6 (1.4.): name read as a number by the spreadsheet (\"1000\" for \"1e3\")\n"
              "  row 7 (1.5.): name read as a number by the spreadsheet (\"3\" for \"3.\")\n"
              "  row 8 (1.6.): name read as a number by the spreadsheet (\"1000\" for \"1,000\")\n");
    // Renamed to a formula-like name through the guard, the name is taken without it.
    CSpreadsheetUpdate renamed = Read(Edited("1.2.", "new_name", "'=7"));
    ASSERT_EQ(renamed.changes.size(), 1u) << renamed.Report();
    EXPECT_EQ(renamed.changes[0].item->name, "=7");
}

// The text in UTF-16 with its byte order mark.
std::string Utf16(const std::string& utf8, bool big)
{
    // The byte order mark is the same character in both orders, FE FF with the high byte first and
    // FF FE with the low byte first.
    std::string out = big ? "\xfe\xff" : "\xff\xfe";
    // One 16-bit unit is written as two bytes in the chosen order. They are appended as single
    // characters, so a zero high byte, as in plain letters, is kept.
    auto put = [&](unsigned unit) {
        const char hi = static_cast<char>(unit >> 8), lo = static_cast<char>(unit & 0xFF);
        out += big ? hi : lo;
        out += big ? lo : hi;
    };
    // The loop decodes one character at a time and relies on valid UTF-8, since it reads the
    // following bytes without a check.
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        unsigned c = b;
        // The first byte tells how many more follow, and the mask keeps its value bits. For C3 A9
        // one byte follows: C3 & 1F is 3, and 3 shifted by six bits joined with 29 gives E9.
        int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        if (extra)
            c = b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += 1 + extra;
        // Characters past FFFF take two units. For 1F600 the rest after subtracting 10000 is F600;
        // its upper bits give D83D and its lower ten bits DE00.
        if (c >= 0x10000) {
            put(0xD800 + ((c - 0x10000) >> 10));
            put(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            put(c);
        }
    }
    return out;
}

// One export is saved in three other encodings and read back against its own tree. Names with
// accents would differ if a file were decoded wrongly, so an update without changes shows that the
// right encoding was chosen.
TEST_F(ImportTest, FilesSavedInOtherEncodingsAreReadAsTheyAre)
{
    Open(GeneratedOob(21, 300));
    const std::string csv = CsvExportText(Session().Tree());
    // The generated names must contain characters outside ASCII; without them the Windows-1252
    // bytes would equal the UTF-8 ones and that case would test nothing.
    ASSERT_NE(csv.find("Caf\xc3\xa9"), std::string::npos);
    ASSERT_NE(csv.find("\xc3\x89lite"), std::string::npos);
    // Every character of the names has a Windows-1252 byte.
    const std::string cp1252 = StoredText(csv);
    ASSERT_NE(cp1252, csv);
    struct Case
    {
        const char* what;
        std::string bytes;
        const char* note;
    };
    const Case cases[] = {
        {"Windows-1252", cp1252, "The spreadsheet was read as Windows-1252 (the game's), as it is not UTF-8."},
        {"UTF-16 little-endian", Utf16(csv, false), "The spreadsheet was read as UTF-16, as its first bytes tell."},
        {"UTF-16 big-endian", Utf16(csv, true), "The spreadsheet was read as UTF-16, as its first bytes tell."},
    };
    for (const Case& c : cases) {
        const CSpreadsheetUpdate update = ReadSpreadsheetUpdate(c.bytes, Session());
        EXPECT_EQ(update.Summary(), "0 items change, 0 rows skipped") << c.what << "\n" << update.Report();
        EXPECT_EQ(update.notes, std::vector<std::string>({c.note})) << c.what;
    }
    // The extra byte is half a 16-bit unit, so the text cannot be decoded to its end and is
    // refused as a whole.
    EXPECT_EQ(ReadSpreadsheetUpdate(Utf16(csv, false) + "x", Session()).error,
              "The spreadsheet is not readable as UTF-16 text; save it as CSV in UTF-8.");
}

// Each case spoils one cell and compares the full message. Characters that cannot be seen are
// written as escapes, and numbers appear as the cell has them.
TEST_F(ImportTest, MessagesNameWhatDiffersAndWhy)
{
    Open();
    struct Case
    {
        const char* outline;
        const char* column;
        std::string value;
        const char* why;
    };
    const Case cases[] = {
        {"1.2.2.2.2.", "name", "1st Foot\xc2\xa0",
         "row 10 (1.2.2.2.2.): name differs: the row has \"1st Foot\\u00A0\", the item is named \"1st Foot\""},
        {"1.2.2.2.2.", "name", "1st\tFoot",
         "row 10 (1.2.2.2.2.): name differs: the row has \"1st\\tFoot\", the item is named \"1st Foot\""},
        {"1.2.2.2.2.", "strength", "99999999999999999999",
         "row 10 (1.2.2.2.2.): strength 99999999999999999999 out of range 0 to 40"},
        {"1.2.2.2.2.", "strength", "1e20", "row 10 (1.2.2.2.2.): strength 1e20 out of range 0 to 40"},
        {"1.2.2.2.2.", "men", "-99999999999999999999",
         "row 10 (1.2.2.2.2.): men -99999999999999999999 out of range 0 to 4000"},
        {"1.2.2.2.2.", "picture", "4294967296", "row 10 (1.2.2.2.2.): picture 4294967296 out of range 0 to 10000"},
        {"1.1.", "quality", "five", "row 3 (1.1.): unknown leadership value \"five\""},
        {"1.1.", "third_value", "99999999999999999999",
         "row 3 (1.1.): third_value 99999999999999999999 out of range 0 to 32767"},
        {"1.1.", "fanatic", "1", "row 3 (1.1.): a leader has no fanatic"},
        {"1.2.2.2.2.", "type", "LT", "row 10 (1.2.2.2.2.): type differs: the row has \"LT\", the item's is \"LI\""},
        {"1.2.2.2.2.", "kind", "ship", "row 10 (1.2.2.2.2.): kind differs: the row has \"ship\", the item is a unit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.outline) + " " + c.column + " " + c.value);
        const CSpreadsheetUpdate update = Read(Edited(c.outline, c.column, c.value));
        ASSERT_EQ(update.skipped.size(), 1u) << update.Report();
        EXPECT_EQ(update.skipped[0].text, c.why);
    }
    // Header names without regard to case, blanks and underscores.
    EXPECT_EQ(ReadSpreadsheetUpdate(" OUTLINE , Name,Strength,Third Value,New Name\r\n"
                                    "1.2.2.2.2.,1st Foot,12,,First Foot\r\n1.1.,Marshal Oren Vask,,4,\r\n",
                                    Session())
                  .Report(),
              "2 items change, 0 rows skipped\n"
              "  1.2.2.2.2. 1st Foot: name \"1st Foot\" -> \"First Foot\", strength 10 -> 12\n"
              "  1.1. Marshal Oren Vask: third_value 0 -> 4\n");
}

// What the export gives, what the update takes and what the editor's field accepts all come from the kind's row:
// for every kind of the sample, its value columns are exported, and one past a field's range is refused with the
// range the editor's field has.
TEST_F(ImportTest, EveryKindExchangesItsValuesWithinItsEditorsRanges)
{
    Open();
    // For each kind this keeps one item to edit, by outline and name, and which columns its export
    // row fills.
    struct CFirst
    {
        std::string outline;
        std::string name;
        std::array<bool, ExchangeColumnCount> present{};
    };
    std::map<RecordKind, CFirst> firstOfKind;
    ForEachExchangeRow(Session().Tree(), [&](const CExchangeRow& row, const COobNode& node) {
        CFirst& first = firstOfKind[node.Item()->Kind()];
        // The map creates an empty entry at the first access, so a filled outline means that the
        // kind has had its item and later ones are passed over.
        if (!first.outline.empty())
            return;
        first.outline = row[ExchangeColumn::Outline];
        first.name = node.Item()->name;
        for (std::size_t c = 0; c < ExchangeColumnCount; ++c)
            first.present[c] = row.Has(static_cast<ExchangeColumn>(c));
    });
    // A kind without an item in the sample would be left out of the loop below, so the numbers
    // must agree first.
    EXPECT_EQ(firstOfKind.size(), ItemKinds().size()) << "the sample holds every kind";
    for (const auto& [kind, first] : firstOfKind) {
        const CItemKind& row = *FindItemKind(kind);
        SCOPED_TRACE(row.singular);
        std::array<bool, ExchangeColumnCount> valueColumns{};
        for (const CValueRule& rule : row.values) {
            // Values that have no column in the spreadsheet map to Count and take no part in the
            // exchange.
            const ExchangeColumn column = ExchangeColumnOf(rule.value);
            if (column == ExchangeColumn::Count)
                continue;
            valueColumns[Col(column)] = true;
            // One rule can fill two columns: a strength in points also gives the men, and a signed
            // quality also gives the fanatic flag. The results are joined with |= so that a later
            // rule does not clear what an earlier one set.
            valueColumns[Col(ExchangeColumn::Men)] |= rule.form == ValueForm::Points;
            valueColumns[Col(ExchangeColumn::Fanatic)] |= rule.form == ValueForm::FanaticSigned;
            // Only plain values without a clamp are tried past their end. A clamp can set a
            // narrower limit than the field's own range, as the class does for a unit's strength,
            // and then the message would name other numbers.
            if (rule.form != ValueForm::Plain || rule.clamp != ValueClamp::None)
                continue;
            // One more than the highest value is the smallest that must be refused: for a field
            // that ends at 6 the cell becomes 7.
            const std::string past = std::to_string(rule.field.high + 1);
            CSpreadsheetUpdate update = Read(Edited(first.outline, ExchangeColumnName(column), past));
            ASSERT_EQ(update.skipped.size(), 1u) << update.Report();
            // A rule may carry its own name for the value, which the message uses in place of the
            // column's, as with leadership for a leader's quality.
            const std::string name = rule.name ? rule.name : ExchangeColumnName(column);
            EXPECT_NE(update.skipped[0].text.find(": " + name + " " + past + " out of range " +
                                                  std::to_string(rule.field.low) + " to " +
                                                  std::to_string(rule.field.high)),
                      std::string::npos)
                << update.skipped[0].text;
        }
        // The comparison goes both ways: a value column without a rule fails here just as a rule
        // whose column is not exported.
        for (ExchangeColumn c : {ExchangeColumn::Strength, ExchangeColumn::Men, ExchangeColumn::Quality,
                                 ExchangeColumn::Fanatic, ExchangeColumn::Picture, ExchangeColumn::Icon,
                                 ExchangeColumn::ThirdValue})
            EXPECT_EQ(first.present[Col(c)], valueColumns[Col(c)]) << ExchangeColumnName(c);
    }
}

// Pressing Enter must not accept an update that leaves rows out. The same key press is tried on a
// file with a refused row and on one without.
TEST_F(ImportTest, WithRowsSkippedEnterCancels)
{
    Open();
    const std::vector<std::string> before = Lines();
    CsvRows rows = Edited("1.2.2.2.2.", "strength", "12");
    const std::string clean = folder + "clean.csv", refused = folder + "refused.csv";
    WriteWholeFile(clean, WriteCsv(rows));
    // The first file has been written by now, so this value goes into the second one alone. That
    // file still holds the good change of "1st Foot" beside the refused row.
    rows[10][Col(ExchangeColumn::Strength)] = "99"; // 2nd Foot, out of range
    WriteWholeFile(refused, WriteCsv(rows));

    port.ExpectOpenFile(refused);
    port.ExpectDialog<CUpdateSpreadsheetDlg>([](CUpdateSpreadsheetDlg& dlg) {
        // Accept stays possible with rows skipped, but it has to be chosen. The default button
        // then cancels, so neither the tree nor the history changes.
        EXPECT_TRUE(dlg.AcceptEnabled());
        EXPECT_FALSE(dlg.AcceptIsDefault());
        dlg.OnDefaultButton();
    });
    UpdateFromSpreadsheet(Session(), port);
    ASSERT_TRUE(port.Done());
    EXPECT_EQ(Lines(), before);
    EXPECT_FALSE(Session().CanUndo());

    port.ExpectOpenFile(clean);
    port.ExpectDialog<CUpdateSpreadsheetDlg>([](CUpdateSpreadsheetDlg& dlg) {
        // Without skipped rows Accept is the default, and the same call applies the update.
        EXPECT_TRUE(dlg.AcceptIsDefault());
        dlg.OnDefaultButton();
    });
    UpdateFromSpreadsheet(Session(), port);
    ASSERT_TRUE(port.Done());
    EXPECT_NE(Lines(), before);
    EXPECT_TRUE(Session().CanUndo());
}

} // namespace
