#pragma once
// The tree's own interactions: renaming a label in place, the double click, and moving a node among its
// siblings.
#include <string>

class COobNode;
class CSession;
class CUserPort;

// The item's name becomes text in the form its line reads back in (line breaks, tabs and runs of blanks one
// blank, none at either end), and so does the label; one undo step, and the tree counts as changed. An army or
// structure keeps its name instead of a blank one. A name longer than its line holds is cut to fit, and the cut
// is reported.
void RenameItem(CSession& session, CUserPort& port, const COobNode* node, const std::string& text);
// A double click on an army or structure opens or closes it; true when it did (other kinds are for the item's
// property editor).
bool ToggleFormation(CSession& session, const COobNode* node);
// Edit > Move up / Move down: before the previous or after the next sibling, under the same parent. One undo
// step, which the next moves of the same node join; nothing at either end.
void MoveUp(CSession& session);
void MoveDown(CSession& session);
bool CanMoveUp(const CSession& session);
bool CanMoveDown(const CSession& session);
