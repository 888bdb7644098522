// The document's reports and Get data.
#include "foundation/SafeSave.h"
#include "model/GameData.h"
#include "model/HtmlReport.h"
#include "model/OrderOfBattle.h"
#include "model/TextReports.h"

bool COrderOfBattle::WriteDhtmlReport(const std::string& path, const COobTree& tree, unsigned options) const
{
    return SaveFileSafely(path, DhtmlReportText(tree, options));
}

bool COrderOfBattle::WriteHtmlReport(const std::string& path, const COobTree& tree, unsigned options) const
{
    return SaveFileSafely(path, HtmlReportText(tree, options));
}

bool COrderOfBattle::WriteLeaderReport(const std::string& path, const COobTree& tree) const
{
    return SaveFileSafely(path, LeaderReportText(tree));
}

bool COrderOfBattle::WriteCostReport(const std::string& path, const COobTree& tree) const
{
    return SaveFileSafely(path, CostReportText(tree));
}

bool COrderOfBattle::WriteKeyReport(const std::string& path, const COobTree& tree) const
{
    return SaveFileSafely(path, KeyReportText(tree));
}

bool COrderOfBattle::GetData(const std::string& path, COobTree& tree, unsigned options, CTreeEdits* edits)
{
    return ApplyGameData(path, tree, options, edits);
}

COobNode* COrderOfBattle::FindByOutline(std::string_view outline, const COobTree& tree) const
{
    return ::FindByOutline(outline, tree);
}
