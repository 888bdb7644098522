#pragma once
// What the tree editing commands ask of the selection before they act.
#include <string>

class COobNode;
class CSession;

// The selected node while a workspace is open and a node with an item is selected; else none.
const COobNode* SelectedNode(const CSession& session);
// The group of the node's key entry; -1 when it has none (the root, an item without a key).
int GroupOf(const COobNode* node);
// The item kind of the node's key entry; -1 when it has none.
int KeyKindOf(const COobNode* node);
// Whether a key of this item kind makes an item that may stand below an army: any kind code under the army's.
bool BelowArmyKind(int keyKind);
// Whether a key of this item kind makes a formation (a structure or an army), which holds other items.
bool FormationKind(int keyKind);
// A parent node that is not the invisible root: what an item can be put next to.
const COobNode* RealParent(const COobNode* node);
// Group rule: what has group `group` may go under parent only when the parent's group is strictly greater.
bool MayHold(const COobNode* parent, int group);
// Whether a subtree `height` levels high fits under parent (none: the top level) within the levels a file's blocks
// nest: deeper, it would not read back as the same tree.
bool FitsBelow(const COobNode* parent, int height);
// '"' + text + '"'
std::string Quoted(const std::string& text);
