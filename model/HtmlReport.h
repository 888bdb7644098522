#pragma once
// The HTML and DHTML reports of a whole tree, as the text of the file. options: ReportOption bits.
#include <functional>
#include <string>

class COobTree;

std::string HtmlReportText(const COobTree& tree, unsigned options);
// Formations are nested lists; each formation's entry holds the list of its children, hidden until a click on the
// formation shows it (and a second click hides it again).
std::string DhtmlReportText(const COobTree& tree, unsigned options);

// The same reports appended to out; spill, when given, is called after each item's entry, where a streamed save
// may write out what gathered.
void AppendHtmlReport(std::string& out, const COobTree& tree, unsigned options, const std::function<void()>& spill);
void AppendDhtmlReport(std::string& out, const COobTree& tree, unsigned options, const std::function<void()>& spill);
