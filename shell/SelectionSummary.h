#pragma once
// What the main window's status bar says of the selected item, so its worth is seen without opening its editor.
#include <string>

class CSession;

// "Unit "2nd Foot": headcount 800, cost 1600"; for a formation its total cost (it and everything below it);
// empty without a workspace or a selection.
std::string SelectionSummary(const CSession& session);
