#pragma once
// Reports > "Spreadsheet (CSV)...": the order of battle as comma-separated values, one row per item in tree order
// under a header row of the column names.
#include "foundation/SafeSave.h"

#include <string>

class COobTree;

// Hands the text to write in pieces of about a megabyte, so that a large tree's export is never held whole;
// false once write failed.
bool WriteCsvExport(const COobTree& tree, const CSavePieceSink& write);
std::string CsvExportText(const COobTree& tree);
