/*
 * Undo and redo work by exchange: a change keeps the state the tree does not have now, and Toggle
 * swaps the two, so one method serves both directions. A step toggles its changes backwards to
 * undo and forwards to redo. Kept parents and rows fit only the tree as it stood at that point, so
 * the order must not be altered.
 */
#include "session/HistoryStep.h"

#include "model/Item.h"
#include "model/OobTree.h"

CPlaceChange::CPlaceChange(COobNode* inTree) : node(inTree) {}

// node is declared before held and so is set first, while subtree still owns the node.
CPlaceChange::CPlaceChange(COobNode* p, int r, std::unique_ptr<COobNode> subtree)
    : node(subtree.get()), parent(p), row(r), held(std::move(subtree))
{
}

CPlaceChange::~CPlaceChange() = default;

void CPlaceChange::Toggle(COobTree& tree)
{
    if (held) {
        tree.Attach(parent, row, std::move(held));
        return;
    }
    // The place has to be read while the node is still in the tree.
    parent = node->Parent();
    row = node->Row();
    held = tree.Detach(node);
}

void CMoveChange::Toggle(COobTree& tree)
{
    COobNode* parent = node->Parent();
    const int row = node->Row();
    // Rows count without the moved node. Moving B in A B C D from row 1 to the end gives A C D B
    // and keeps row 1; toggling takes B out, puts it back at 1 and keeps row 3.
    tree.Attach(otherParent, otherRow, tree.Detach(node));
    otherParent = parent;
    otherRow = row;
}

CItemChange::CItemChange(COobNode* n, std::unique_ptr<CItem> otherItem, std::string otherLabel, int otherImage)
    : node(n), item(std::move(otherItem)), label(std::move(otherLabel)), image(otherImage)
{
}

CItemChange::~CItemChange() = default;

void CItemChange::Toggle(COobTree& tree)
{
    std::string currentLabel = node->Label();
    const int currentImage = node->Image();
    if (item)
        item = tree.ReplaceItem(node, std::move(item));
    tree.SetLabel(node, std::move(label));
    tree.SetImage(node, image);
    label = std::move(currentLabel);
    image = currentImage;
}

void CExpandChange::Toggle(COobTree& tree)
{
    const bool current = node->Expanded();
    tree.SetExpanded(node, otherExpanded);
    otherExpanded = current;
}

void CHistoryStep::Join(CHistoryStep& later)
{
    for (auto& change : later.changes)
        changes.push_back(std::move(change));
    later.changes.clear();
    selectedAfter = later.selectedAfter;
    revisionAfter = later.revisionAfter;
}

void CHistoryStep::Undo(COobTree& tree)
{
    CManyChanges many(tree, changes.size() > COobTree::ManyChanges);
    for (auto it = changes.rbegin(); it != changes.rend(); ++it)
        (*it)->Toggle(tree);
}

void CHistoryStep::Redo(COobTree& tree)
{
    CManyChanges many(tree, changes.size() > COobTree::ManyChanges);
    for (auto& change : changes)
        change->Toggle(tree);
}
