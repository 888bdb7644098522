#pragma once
// The plain-text leader, cost and key reports of a whole tree, as the text of the file.
#include <functional>
#include <string>

class COobTree;

// Leaders with their ratings and grid positions (twelve to a row, counted over every army); ends at the first
// supply variant.
std::string LeaderReportText(const COobTree& tree);
// Every item with its cost (a formation's cost is that of its subtree); ends at the first supply variant.
std::string CostReportText(const COobTree& tree);
// Every item with its outline number (1., 1.1., 1.2., 2., ...).
std::string KeyReportText(const COobTree& tree);

// The same reports appended to out; spill, when given, is called after each item's lines, where a streamed save
// may write out what gathered.
void AppendLeaderReport(std::string& out, const COobTree& tree, const std::function<void()>& spill);
void AppendCostReport(std::string& out, const COobTree& tree, const std::function<void()>& spill);
void AppendKeyReport(std::string& out, const COobTree& tree, const std::function<void()>& spill);
