#pragma once
// The reports of an order of battle, as the Reports menu and brondel-cli write them: one row per kind.
#include <cstdint>
#include <span>
#include <string>

class COobTree;
class COrderOfBattle;

enum class ReportKind : std::uint8_t { Html, Dhtml, Leader, Cost, Key };

struct CReportKindRow
{
    ReportKind kind;
    const char* name;  // brondel-cli's word for it
    const char* title; // as the questions and confirmations name it
    bool html;         // an HTML page, which takes the ReportOption bits; else a text file
};

// Every kind once, in brondel-cli's order: the one list that its parsing, its --help and its completion follow.
std::span<const CReportKindRow> ReportKindRows();
const CReportKindRow& ReportKindRow(ReportKind kind);
// The row whose name is name; none for an unknown name.
const CReportKindRow* ReportKindNamed(const std::string& name);

// Writes the report of the tree to path; options (ReportOption bits) apply to the HTML kinds. False when the file
// could not be written.
bool WriteReport(ReportKind kind, const std::string& path, const COrderOfBattle& oob, const COobTree& tree,
                 unsigned options);
