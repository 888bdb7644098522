// Reports > Spreadsheet (CSV) and Data (JSON).
#include "ExchangeFixture.h"

#include "model/Item.h"
#include "reports/CsvExport.h"
#include "reports/ExchangeRow.h"
#include "reports/ExportCommands.h"
#include "reports/JsonExport.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

// For each kind the scripted port answers the save dialog with a path and expects the note; the
// file must then hold what ExportText gives. The answers are queued before ExportFile runs because
// it asks the port while it works.
TEST_F(CExchangeTest, ExportsAskForTheFileWriteItAndConfirm)
{
    Open();
    struct Case
    {
        ExportKind kind;
        const char* filter;
        const char* extension;
        const char* confirmation;
    };
    const Case cases[] = {
        {ExportKind::Csv, "CSV Files (*.csv)|*.csv|", "csv", "Spreadsheet created in : "},
        {ExportKind::Json, "JSON Files (*.json)|*.json|", "json", "Data file created in : "},
    };
    for (const Case& c : cases) {
        const std::string path = folder + "export." + c.extension;
        port.ExpectSaveFile(path, CFileDialogRequest{c.filter, c.extension, data, true});
        port.ExpectNote(c.confirmation + path, "Report");
        ExportFile(c.kind, Session(), port);
        ASSERT_TRUE(port.Done());
        EXPECT_EQ(ReadWholeFile(path), ExportText(c.kind, Session()));

        // Cancel writes nothing; a file that cannot be written is reported.
        port.ExpectSaveFile(std::nullopt);
        ExportFile(c.kind, Session(), port);
        // The folder does not exist, so the file cannot be created, and the check below sees that
        // none appeared.
        const std::string bad = folder + "no-such-folder/export." + c.extension;
        port.ExpectSaveFile(bad);
        port.ExpectError("Error while saving the file " + bad + "!");
        ExportFile(c.kind, Session(), port);
        EXPECT_TRUE(port.Done());
        EXPECT_FALSE(Exists(bad));
    }
    // Exporting leaves the tree without a change to save.
    EXPECT_EQ(main->OobStatus(), " ");
}

TEST_F(CExchangeTest, CsvOfTheSampleHasOneRowPerItemInTreeOrder)
{
    Open();
    const std::string csv = CsvExportText(Session().Tree());
    // CRLF after every record, the header first.
    EXPECT_EQ(csv.rfind("outline,depth,kind,key,name,type,weapon,strength,men,quality,fanatic,picture,icon,"
                        "third_value,cost_modifier,own_cost,total_cost,leaders,infantry,cavalry,artillery,supply\r\n",
                        0),
              0u);
    // The first line feed of the text has to be the one in the first CRLF, so the header holds no
    // bare line break.
    EXPECT_EQ(csv.find('\n'), csv.find("\r\n") + 1);
    // The record is matched with the line breaks on both sides, so nothing can precede or follow
    // it unnoticed. An army fills type, cost modifier and own cost, then the six totals; the unit
    // row below leaves those six empty and has 10 points of 100 men, so 1000 in the men column.
    EXPECT_NE(csv.find("\r\n1.,1,army,A ,First Army of Aldmark,A ,,,,,,,,,2,40,10905,5,3600,700,60,50\r\n"),
              std::string::npos);
    EXPECT_NE(csv.find("\r\n1.2.2.2.2.,5,unit,U ,1st Foot,LI,MK,10,1000,3,0,0,1,,1,1000,,,,,,\r\n"),
              std::string::npos);
    const CsvRows rows = ParseCsvText(csv);
    EXPECT_EQ(rows.size(), 42u); // the header and the sample's 41 items
    ExpectRowsMatchTree(rows);
}

TEST_F(CExchangeTest, CsvOfGeneratedTreesMatchesTheTree)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        Open(GeneratedOob(seed, 400));
        const CsvRows rows = ParseCsvText(CsvExportText(Session().Tree()));
        EXPECT_GT(rows.size(), 400u);
        ExpectRowsMatchTree(rows);
        // Gives the next seed a fresh application. The framework calls SetUp before the first pass
        // and TearDown after the last, so these two calls in this order keep the pairs balanced.
        TearDown();
        SetUp();
    }
}

TEST_F(CExchangeTest, ALargeCsvIsHandedOverInWholeRows)
{
    Open(GeneratedOob(5, 30000));
    std::vector<std::string> pieces;
    // The callback returns true to ask for more. It copies the view into a string, because a view
    // owns nothing and its text may not outlast the call.
    ASSERT_TRUE(WriteCsvExport(Session().Tree(), [&](std::string_view piece) {
        pieces.emplace_back(piece);
        return true;
    }));
    ASSERT_GT(pieces.size(), 1u);
    std::string whole;
    for (const std::string& p : pieces) {
        EXPECT_EQ(p.substr(p.size() - 2), "\r\n"); // no row is cut between two pieces
        whole += p;
    }
    EXPECT_EQ(whole, CsvExportText(Session().Tree()));
    ExpectRowsMatchTree(ParseCsvText(whole));

    // A write that fails stops the export.
    int writes = 0;
    // The first write reports failure and a later one would succeed, so a count of 1 with a false
    // result shows that the export gave up at once and passed the failure on.
    EXPECT_FALSE(WriteCsvExport(Session().Tree(), [&](std::string_view) { return ++writes > 1 ? true : false; }));
    EXPECT_EQ(writes, 1);
}

// The JSON items in tree order, each with its node, checking that the nesting is the tree's.
void ExpectNestedAsTheTree(const Json& items, const COobNode* parent, std::vector<const Json*>& flat)
{
    // Goes through the array and the siblings in step. The size check comes first so that node
    // stays valid for every element. Each item is added before its children, which gives flat the
    // order of the CSV rows.
    ASSERT_TRUE(items.is_array());
    ASSERT_EQ(items.size(), static_cast<std::size_t>(parent->ChildCount()));
    const COobNode* node = parent->FirstChild();
    for (const Json& item : items) {
        flat.push_back(&item);
        const bool formation = node->Item()->IsFormation();
        // A formation has the member even with nothing in it, as an empty array; other items have
        // it only when child nodes hang below them.
        EXPECT_EQ(item.contains("children"), formation || node->FirstChild()) << item["outline"];
        if (item.contains("children"))
            ExpectNestedAsTheTree(item["children"], node, flat);
        node = node->NextSibling();
    }
}

TEST_F(CExchangeTest, JsonNestsTheTreeWithTheSpreadsheetsFields)
{
    Open(GeneratedOob(7, 300));
    const Json root = Json::parse(JsonExportText(Session().Tree(), *Session().Catalogue(), *Session().Workspace()));
    EXPECT_EQ(root["format"], "brondel-order-of-battle");
    EXPECT_EQ(root["version"], 1);
    EXPECT_EQ(root["catalogue"], "The Varnet Wars");
    EXPECT_EQ(root["files"]["oob"], Data("varnet.oob"));
    EXPECT_EQ(root["files"]["target"], Data("varnet.inf"));
    std::vector<const Json*> flat;
    ExpectNestedAsTheTree(root["items"], Session().Tree().Root(), flat);

    // Each object holds exactly the cells its CSV row fills, texts as texts, numbers as numbers, fanatic as true
    // or false.
    const CsvRows rows = ParseCsvText(CsvExportText(Session().Tree()));
    ASSERT_EQ(flat.size() + 1, rows.size());
    for (std::size_t i = 0; i < flat.size(); ++i) {
        const Json& item = *flat[i];
        // Counts the members met; children is not a column, so it is counted up front.
        std::size_t fields = item.contains("children") ? 1 : 0;
        for (std::size_t c = 0; c < ExchangeColumnCount; ++c) {
            const auto column = static_cast<ExchangeColumn>(c);
            const std::string& cell = rows[i + 1][c];
            const char* name = ExchangeColumnName(column);
            // An empty cell in a number column means the member has to be absent, not null or
            // zero.
            if (cell.empty() && !IsTextColumn(column)) {
                EXPECT_FALSE(item.contains(name)) << rows[i + 1][0] << " " << name;
                continue;
            }
            if (!item.contains(name))
                continue; // an empty text the kind has no value for
            ++fields;
            if (column == ExchangeColumn::Fanatic) {
                EXPECT_EQ(item[name], cell == "1") << rows[i + 1][0];
            } else if (IsTextColumn(column)) {
                EXPECT_EQ(item[name], cell) << rows[i + 1][0] << " " << name;
            } else {
                ASSERT_TRUE(item[name].is_number()) << name;
                std::string written;
                // Writing the number back in the exchange format makes the texts comparable
                // whether JSON stored it as an integer or as a fraction.
                AppendExchangeNumber(written, item[name].get<double>());
                EXPECT_EQ(written, cell) << rows[i + 1][0] << " " << name;
            }
        }
        // A member that is neither a column nor children makes the object larger than the count.
        EXPECT_EQ(item.size(), fields) << rows[i + 1][0];
    }
}

TEST_F(CExchangeTest, JsonIsLaidOutAsTheLibraryLaysOutADocument)
{
    // Written value by value in pieces, the text is what the library's own printing of the document would be;
    // also for names that must be escaped (quotes, backslashes, control characters) or are not ASCII.
    const std::string oddNames = "3\nA Odd names\nBegin\n"
                                 "U 10 3 LI MK 1 0 1 \"Quoted\" \\back\\slash\n"
                                 "U 10 3 LI MK 1 0 1 Ctl\x01\x08\x0c\x1f and \x7f end\n"
                                 "U 10 3 LI MK 1 0 1 Caf\xe9 and \xc3\x89lite \xe2\x82\xac\n"
                                 "L 1 3 0 Colonel \\u0041 /slash\n"
                                 "End\n";
    // The four inputs are the sample as staged, a large tree, one without items and the odd names.
    for (const std::string& oob : {std::string(), GeneratedOob(8, 6000), std::string("3\n"), oddNames}) {
        Open(oob);
        std::string pieces;
        int count = 0;
        ASSERT_TRUE(WriteJsonExport(Session().Tree(), *Session().Catalogue(), *Session().Workspace(),
                                    [&](std::string_view piece) {
                                        pieces += piece;
                                        ++count;
                                        return true;
                                    }));
        // ordered_json keeps members in the order read; the plain type sorts them by name and
        // would print another text. Parsing also rejects bytes that are not valid UTF-8, so a name
        // left in Windows-1252 would fail here.
        EXPECT_EQ(pieces, nlohmann::ordered_json::parse(pieces).dump(2) + "\n") << oob.size();
        EXPECT_EQ(pieces, JsonExportText(Session().Tree(), *Session().Catalogue(), *Session().Workspace()));
        if (oob == "3\n") {
            EXPECT_NE(pieces.find("\"items\": []"), std::string::npos);
        }
        if (oob.size() > 100000) {
            EXPECT_GT(count, 1); // a large tree goes in pieces
        }
        TearDown();
        SetUp();
    }
}

} // namespace
