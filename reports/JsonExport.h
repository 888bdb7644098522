#pragma once
// Reports > "Data (JSON)...": the order of battle nested as it stands in the tree, each item an object with the
// spreadsheet's columns as fields and a formation's items under "children", with the catalogue's name and the
// workspace's files. docs/json-export.md shows its shape.
#include <string>

class CCatalogue;
class COobTree;
class CWorkspace;

std::string JsonExportText(const COobTree& tree, const CCatalogue& catalogue, const CWorkspace& workspace);
