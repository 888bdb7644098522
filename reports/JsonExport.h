#pragma once
// Reports > "Data (JSON)...": the order of battle nested as it stands in the tree, each item an object with the
// spreadsheet's columns as fields and a formation's items under "children", with the catalogue's name and the
// workspace's files. docs/json-export.md shows its shape.
#include "foundation/SafeSave.h"

#include <string>

class CCatalogue;
class COobTree;
class CWorkspace;

// Hands the text to write in pieces of about a megabyte, so that a large tree's export is never held whole (nor a
// document of it); false once write failed. The text is what the JSON library writes, indented by two blanks.
bool WriteJsonExport(const COobTree& tree, const CCatalogue& catalogue, const CWorkspace& workspace,
                     const CSavePieceSink& write);
std::string JsonExportText(const COobTree& tree, const CCatalogue& catalogue, const CWorkspace& workspace);
