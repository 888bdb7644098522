#pragma once
// Reports > "Spreadsheet (CSV)...": the order of battle as comma-separated values, one row per item in tree order
// under a header row of the column names.
#include <string>

class COobTree;

std::string CsvExportText(const COobTree& tree);
