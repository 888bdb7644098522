// Options > Update from spreadsheet, and the reading of a spreadsheet against the tree.
#include "ExchangeFixture.h"

#include "foundation/CsvText.h"
#include "model/Item.h"
#include "reports/CsvExport.h"
#include "reports/CsvImport.h"
#include "reports/ExchangeRow.h"
#include "reports/ImportCommands.h"
#include "reports/UpdateSpreadsheetDlg.h"

namespace {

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

std::size_t Col(ExchangeColumn c)
{
    return static_cast<std::size_t>(c);
}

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
        if (c == rows[0].size())
            for (auto& row : rows)
                row.push_back(row.data() == rows[0].data() ? column : std::string());
        for (auto& row : rows)
            if (row[0] == outline)
                row[c] = value;
        return rows;
    }
    CSpreadsheetUpdate Read(const CsvRows& rows) { return ReadSpreadsheetUpdate(WriteCsv(rows), Session()); }
};

TEST_F(ImportTest, AnUnchangedExportChangesNothing)
{
    Open();
    CSpreadsheetUpdate update = ReadSpreadsheetUpdate(CsvExportText(Session().Tree()), Session());
    EXPECT_EQ(update.error, "");
    EXPECT_EQ(update.Summary(), "0 items change, 0 rows skipped");
    for (unsigned seed : {11u, 12u, 13u}) {
        SCOPED_TRACE(seed);
        TearDown();
        SetUp();
        Open(GeneratedOob(seed, 500));
        update = ReadSpreadsheetUpdate(CsvExportText(Session().Tree()), Session());
        EXPECT_EQ(update.Summary(), "0 items change, 0 rows skipped") << update.Report();
    }
}

TEST_F(ImportTest, AnEditedCellChangesExactlyThatItem)
{
    Open();
    struct Case
    {
        const char* outline;
        const char* column;
        const char* value;
        const char* line;   // the item's line afterwards, with its label
        const char* change; // as the update lists it
    };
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
        {"1.2.", "new_name", "Erster Korps", "C Erster Korps [Erster Korps]",
         "1.2. I Corps: name \"I Corps\" -> \"Erster Korps\""},
        {"1.1.", "quality", "6", "L 4 6 0 Marshal Oren Vask [Marshal Oren Vask]",
         "1.1. Marshal Oren Vask: quality 5 -> 6"},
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
        ASSERT_EQ(update.changes.size(), c.change ? 1u : 0u) << update.Report();
        if (c.change) {
            EXPECT_EQ(update.changes[0].Text(), c.change);
        }
        const COobNode* target = FindByOutline(c.outline, Session().Tree());
        ApplySpreadsheetUpdate(Session(), update);
        const std::vector<std::string> after = Lines();
        ASSERT_EQ(after.size(), before.size());
        std::size_t i = 0;
        WalkSubtree(Session().Tree().Root(), [&](const COobNode* node, int) {
            EXPECT_EQ(after[i], node == target ? std::string(c.line) : before[i]);
            ++i;
        });
        if (Session().CanUndo())
            Session().Undo();
        EXPECT_EQ(Lines(), before);
    }
}

TEST_F(ImportTest, RowsThatCannotBeTakenAreSkippedWithWhy)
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
        {"1.2.2.2.2.", "outline", "1.9.9.", "row 10 (1.9.9.): no such outline"},
        {"1.2.2.2.2.", "name", "First Foot", "row 10 (1.2.2.2.2.): name differs (the item is named \"1st Foot\")"},
        {"1.2.2.2.2.", "kind", "leader", "row 10 (1.2.2.2.2.): kind differs (the item is a unit)"},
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
        {"1.1.", "quality", "7", "row 3 (1.1.): quality 7 out of range 1 to 6"},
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
        EXPECT_EQ(update.changes.size(), 1u) << update.Report();
        EXPECT_EQ(Lines(), before);
    }
}

TEST_F(ImportTest, ColumnsAreFoundByTheirNamesInAnyOrder)
{
    Open();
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
                               "  row 5 (): no such outline\n"
                               "  row 7 (1.2.2.2.2.): the item has a row above already\n");

    for (const char* header : {"name,strength\r\n", "outline,strength\r\n", ""}) {
        update = ReadSpreadsheetUpdate(std::string(header) + "1.,x\r\n", Session());
        EXPECT_EQ(update.error, *header == 'n' ? "The spreadsheet has no \"outline\" column."
                                               : *header == 'o' ? "The spreadsheet has no \"name\" column."
                                                                : "The spreadsheet has no \"outline\" column.")
            << header;
    }
    EXPECT_EQ(ReadSpreadsheetUpdate("", Session()).error, "The spreadsheet is empty.");
    for (const char* header : {"outline;name;strength\r\n", "outline\tname\tstrength\r\n"})
        EXPECT_EQ(ReadSpreadsheetUpdate(std::string(header) + "1.;x;1\r\n", Session()).error,
                  "The spreadsheet's cells are not separated by commas; save it as CSV with commas.");
}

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

    port.ExpectOpenFile(path, request);
    port.ExpectDialog<CUpdateSpreadsheetDlg>([](CUpdateSpreadsheetDlg& dlg) {
        EXPECT_EQ(dlg.Summary, "2 items change, 1 rows skipped");
        EXPECT_EQ(dlg.Changes, std::vector<std::string>({"1.2.1. General Ilse Marrow: quality 4 -> 5",
                                                        "1.2.2.2.2. 1st Foot: strength 10 -> 12"}));
        EXPECT_EQ(dlg.Skipped, std::vector<std::string>(
                                   {"row 6 (1.2.2.): name differs (the item is named \"1st Division\")"}));
        dlg.OnCancel();
    });
    UpdateFromSpreadsheet(Session(), port);
    ASSERT_TRUE(port.Done());
    EXPECT_EQ(Lines(), before);
    EXPECT_EQ(main->OobStatus(), " ");
    EXPECT_FALSE(Session().CanUndo());

    port.ExpectOpenFile(path, request);
    port.ExpectDialog<CUpdateSpreadsheetDlg>([](CUpdateSpreadsheetDlg& dlg) { dlg.OnAccept(); });
    UpdateFromSpreadsheet(Session(), port);
    ASSERT_TRUE(port.Done());
    const std::vector<std::string> after = Lines();
    EXPECT_NE(after, before);
    EXPECT_EQ(main->OobStatus(), "*");
    EXPECT_EQ(Session().UndoText(), "Undo Update from spreadsheet");
    Session().Undo();
    EXPECT_EQ(Lines(), before);
    EXPECT_EQ(main->OobStatus(), " ");
    Session().Redo();
    EXPECT_EQ(Lines(), after);
}

TEST_F(ImportTest, FilesThatCannotBeReadOrMatchedAreReported)
{
    Open();
    const std::string missing = folder + "missing.csv";
    port.ExpectOpenFile(missing);
    port.ExpectError("Error while opening the file " + missing + "!");
    UpdateFromSpreadsheet(Session(), port);
    const std::string headless = folder + "headless.csv";
    WriteWholeFile(headless, "1.,First Army of Aldmark\r\n");
    port.ExpectOpenFile(headless);
    port.ExpectError("The spreadsheet has no \"outline\" column.");
    UpdateFromSpreadsheet(Session(), port);
    port.ExpectOpenFile(std::nullopt);
    UpdateFromSpreadsheet(Session(), port);
    EXPECT_TRUE(port.Done());
    EXPECT_FALSE(Session().CanUndo());
}

} // namespace
