/*
 * Keeps one table tying each report kind to its name, title and format, and passes a request to
 * the order of battle's writer for that kind. The lookups return references and pointers into this
 * static table, so callers may keep them.
 */
#include "reports/WriteReport.h"

#include "model/OrderOfBattle.h"

namespace {

constexpr CReportKindRow rows[] = {
    {ReportKind::Html, "html", "HTML", true},      {ReportKind::Dhtml, "dhtml", "DHTML", true},
    {ReportKind::Leader, "leader", "Leader", false}, {ReportKind::Cost, "cost", "Cost", false},
    {ReportKind::Key, "key", "Key", false},
};

} // namespace

std::span<const CReportKindRow> ReportKindRows()
{
    return rows;
}

const CReportKindRow& ReportKindRow(ReportKind kind)
{
    for (const CReportKindRow& row : rows)
        if (row.kind == kind)
            return row;
    // A reference must name some row, so a kind outside the table gets the HTML one.
    return rows[0];
}

const CReportKindRow* ReportKindNamed(const std::string& name)
{
    // The match is exact, case included: "html" finds a row, "HTML" gives null.
    for (const CReportKindRow& row : rows)
        if (name == row.name)
            return &row;
    return nullptr;
}

bool WriteReport(ReportKind kind, const std::string& path, const COrderOfBattle& oob, const COobTree& tree,
                 unsigned options)
{
    switch (kind) {
    case ReportKind::Html:
        return oob.WriteHtmlReport(path, tree, options);
    case ReportKind::Dhtml:
        return oob.WriteDhtmlReport(path, tree, options);
    case ReportKind::Leader:
        return oob.WriteLeaderReport(path, tree);
    case ReportKind::Cost:
        return oob.WriteCostReport(path, tree);
    case ReportKind::Key:
        break;
    }
    return oob.WriteKeyReport(path, tree);
}
