#pragma once
// Dragging a node in the tree: it moves, or with Ctrl a copy goes, where Paste next or Paste child would put it,
// under the same rules as Cut/Copy and Paste (the group rule, never into its own subtree, kinds that cannot be
// marked are not dragged). A move is one undo step ("Move "<name>""), a copy one ("Copy "<name>"").
class COobNode;
class CSession;

enum class DropPlace
{
    After, // after the target, under the target's parent (as Paste next on the target)
    Into,  // as the target's first child (as Paste child on the target)
};

// Whether the node may be dragged at all.
bool CanDrag(const CSession& session, const COobNode* node);
// Whether dropping node there changes the tree as described; false refuses the drop.
bool CanDrop(const CSession& session, const COobNode* node, const COobNode* target, DropPlace place);
// Moves node there, or puts a copy of it there; nothing when CanDrop refuses. The moved node or the copy is then
// the selected one; the marker goes when the node is, or holds, the marked one.
void DropNode(CSession& session, const COobNode* node, const COobNode* target, DropPlace place, bool copy);
