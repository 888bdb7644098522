/*
 * Holds a copied subtree lazily: Take only points at the source node, and TakeOwnCopy clones it
 * into store, which must happen while that node still exists. Height and MakeCopy read the source
 * while it is set, otherwise the store.
 */
#include "session/Clipboard.h"

#include "model/Item.h"

#include <algorithm>
#include <vector>

COobNode* CopySubtree(COobTree& tree, COobNode* parent, const COobNode& top)
{
    std::vector<COobNode*> parents{parent};
    COobNode* copied = nullptr;
    WalkSubtree(&top, [&](const COobNode* n, int depth) {
        // Entry 0 is the given parent and entry d the latest copy at depth d. After depths 1, 2,
        // 3, a node at depth 2 cuts the list to two entries and goes under the copy at depth 1.
        parents.resize(static_cast<std::size_t>(depth));
        std::unique_ptr<CItem> item = n->Item() ? n->Item()->Clone() : nullptr;
        // Read before the item is moved into the tree, which leaves the pointer null.
        const int image = item ? item->TypeIcon() : n->Image();
        COobNode* made = item ? tree.InsertLast(parents.back(), std::move(item), image)
                              : tree.InsertLast(parents.back(), nullptr, n->Label(), image);
        if (!copied)
            copied = made;
        parents.push_back(made);
    });
    return copied;
}

void CClipboard::Take(const COobNode& top)
{
    store.Clear();
    source = &top;
    height = -1;
}

void CClipboard::TakeOwnCopy()
{
    if (!source)
        return;
    store.Clear();
    CopySubtree(store, nullptr, *source);
    source = nullptr;
}

void CClipboard::Clear()
{
    source = nullptr;
    store.Clear();
    height = -1;
}

int CClipboard::Height() const
{
    // -1 means not yet measured; an empty clipboard gives 0.
    if (height < 0) {
        height = 0;
        if (const COobNode* from = source ? source : store.FirstRoot())
            WalkSubtree(from, [this](const COobNode*, int depth) { height = std::max(height, depth); });
    }
    return height;
}

std::unique_ptr<COobNode> CClipboard::MakeCopy()
{
    const COobNode* from = source ? source : store.FirstRoot();
    if (!from)
        return nullptr;
    scratch.Clear();
    return scratch.Detach(CopySubtree(scratch, nullptr, *from));
}
