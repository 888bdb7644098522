#pragma once
// What the last Copy or Cut took: a copy of the marked subtree as it was then, from which every Paste makes a
// fresh copy of its own. Pasting copies items instead of reading text again, so it never asks about types or
// weapons, and costs far less than reading the same items.
#include "model/OobTree.h"

#include <memory>

class CClipboard
{
public:
    // Keeps a copy of top and everything below it, in place of what was kept before.
    void Take(const COobNode& top);
    void Clear() { store.Clear(); }
    bool Empty() const { return store.Empty(); }
    // A fresh copy of what is kept, out of any tree: labels are the items' names, pictures their types' icons,
    // every formation closed. None when nothing is kept.
    std::unique_ptr<COobNode> MakeCopy();
    // The kept copy's top node.
    const COobNode* Top() const { return store.FirstRoot(); }

private:
    COobTree store;
    COobTree scratch; // where a copy is built before it is handed out
};

// Copies top with its subtree as the last child of parent (none: the top level) in tree; returns the new top.
COobNode* CopySubtree(COobTree& tree, COobNode* parent, const COobNode& top);
