#pragma once
// The HTML and DHTML reports of a whole tree, as the text of the file. options: ReportOption bits.
#include <string>

class COobTree;

std::string HtmlReportText(const COobTree& tree, unsigned options);
// Formations are nested lists; each formation's entry holds the list of its children, hidden until a click on the
// formation shows it (and a second click hides it again).
std::string DhtmlReportText(const COobTree& tree, unsigned options);
