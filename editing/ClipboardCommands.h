#pragma once
// Edit > Copy, Edit > Cut, Edit > Add next > Paste and Edit > Add child > Paste.
class CSession;

// What the commands below would act on; each does nothing when its rule says no (the menu greys it then).
bool CanMark(const CSession& session);
bool CanPaste(const CSession& session, bool asChild);

// Marks the selected unit, leader, Indian leader, supply, ship or structure and keeps a copy of its subtree.
void CopyItem(CSession& session);
void CutItem(CSession& session);
// Puts a fresh copy of the kept subtree after the selected node, or as its first child; after a Cut the marked
// node goes in the same undo step. Refused silently where the group rule forbids it, where a cut node would go
// into its own subtree, and where the copy would nest deeper than a file holds.
void PasteNext(CSession& session);
void PasteChild(CSession& session);
