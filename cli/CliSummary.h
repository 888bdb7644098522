#pragma once
// What `brondel-cli check` prints: items per kind, lines skipped, and each top-level army's cost and men.
#include <string>

class COobTree;
class COrderOfBattle;

std::string CliSummary(const COobTree& tree, const COrderOfBattle& oob);
// "Lines skipped (no key matched): <n>", the lines of the order of battle that are not in the tree.
std::string CliSkippedLines(const COrderOfBattle& oob);
