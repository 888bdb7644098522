#pragma once
// What a view of the session's tree may do: read it, follow it through a listener, move the selection and open or
// close nodes as the user does. None of that changes the tree's content, so none of it marks a file changed or
// becomes an undo step.
#include "model/OobTree.h"

class CViewedTree
{
public:
    explicit CViewedTree(COobTree& viewed) : tree(viewed) {}
    CViewedTree(const CViewedTree&) = delete;
    CViewedTree& operator=(const CViewedTree&) = delete;

    const COobTree& Tree() const { return tree; }
    void AddListener(COobTreeListener* listener) { tree.AddListener(listener); }
    void RemoveListener(COobTreeListener* listener) { tree.RemoveListener(listener); }
    void Select(const COobNode* node) { tree.Select(tree.Writable(node)); }
    void SetExpanded(const COobNode* node, bool expanded) { tree.SetExpanded(tree.Writable(node), expanded); }

private:
    COobTree& tree;
};
