#pragma once
// What the last Copy or Cut took: the marked subtree as it was then, from which every Paste makes a fresh copy of
// its own. Pasting copies items instead of reading text again, so it never asks about types or weapons. The copy
// is taken only when it is needed: while the marked subtree is unchanged it is itself the source, and the session
// calls TakeOwnCopy before anything in it changes.
#include "model/OobTree.h"

#include <memory>

class CClipboard
{
public:
    // top with everything below it, as it is now and until TakeOwnCopy.
    void Take(const COobNode& top);
    // Copies the source, which is about to change, so that what is pasted stays what was taken.
    void TakeOwnCopy();
    void Clear();
    bool Empty() const { return !source && store.Empty(); }
    // How many levels what was taken spans (1: its top alone); 0 when nothing was taken.
    int Height() const;
    // The marked subtree that is still its own copy; none once the clipboard took its own copy.
    const COobNode* Source() const { return source; }
    // A fresh copy of what was taken, out of any tree: labels are the items' names, pictures their types' icons,
    // every formation closed. None when nothing was taken.
    std::unique_ptr<COobNode> MakeCopy();

private:
    const COobNode* source = nullptr;
    COobTree store;
    COobTree scratch; // where a copy is built before it is handed out
    mutable int height = -1; // Height, once asked; what was taken does not change
};

// Copies top with its subtree as the last child of parent (none: the top level) in tree; returns the new top.
COobNode* CopySubtree(COobTree& tree, COobNode* parent, const COobNode& top);
