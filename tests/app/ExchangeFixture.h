#pragma once
// The sample workspace, or a generated order of battle over the sample catalogue, for the spreadsheet and data
// exchange tests, with the export read back into rows.
#include "AppFixture.h"

#include <string>
#include <vector>

// An order of battle of about `items` items over the sample catalogue: armies, nested structures, every item kind,
// random values within the editors' ranges and names with commas, quotes, blanks and Windows-1252 letters.
std::string GeneratedOob(unsigned seed, int items);

using CsvRows = std::vector<std::vector<std::string>>;
CsvRows ParseCsvText(const std::string& text);

class CExchangeTest : public CAppTest
{
protected:
    // Stages the sample (its order of battle replaced by oob unless empty) and loads it.
    void Open(const std::string& oob = {});
    CSession& Session() { return main->Session(); }
    // Every row of the CSV export against the tree, field by field.
    void ExpectRowsMatchTree(const CsvRows& rows);
};
