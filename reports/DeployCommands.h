#pragma once
// Reports > Deploy OOB (tool button "Deploy") and Options > Save Target file.
#include <string>

class CCatalogue;
class COobTree;
class COrderOfBattle;
class CUserPort;

// Writes the tree to another order-of-battle file; the document keeps naming the workspace's own file
// (ownOobFile), so File > Save and Restore still use it. Nothing is shown unless the file cannot be written.
void DeployOob(CUserPort& port, COrderOfBattle& oob, const COobTree& tree, const std::string& programFolder,
               const std::string& ownOobFile);
// Writes the catalogue back to the target file it was read from.
void SaveTargetFile(CUserPort& port, CCatalogue& catalogue);
