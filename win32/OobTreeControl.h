#pragma once
// The order-of-battle tree in a TreeView common control. It keeps no copy of the tree: an item's lParam is its
// core node and its text comes by callback. Children are made when their parent first opens (or holds the
// selection), so a large order of battle costs only what is shown. The control's opening, closing and selection
// go to the core tree, and the core tree's changes come back through its notifications.
#include "session/ViewedTree.h"

#include "win32/WindowsApi.h"

#include <functional>
#include <unordered_map>

class Win32OobTreeControl : private COobTreeListener
{
public:
    // control: a TreeView made by the window; selectionMoved runs after the core tree's selection moved.
    Win32OobTreeControl(HWND control, CViewedTree& tree, std::function<void()> selectionMoved);
    ~Win32OobTreeControl() override;
    Win32OobTreeControl(const Win32OobTreeControl&) = delete;
    Win32OobTreeControl& operator=(const Win32OobTreeControl&) = delete;

    // A WM_NOTIFY from the control; the value to return.
    LRESULT Notify(NMHDR* header);

    HWND Handle() const { return control; }
    // The control's item of node; none while it is not made (or for the root).
    HTREEITEM ItemOf(const COobNode* node) const;
    const COobNode* NodeOf(HTREEITEM item) const;

private:
    void NodeInserted(const COobNode* node) override;
    void NodeAboutToBeRemoved(const COobNode* node) override;
    void NodeRemoved(const COobNode* parent, int row) override;
    void NodeChanged(const COobNode* node) override;
    void SelectionChanged(const COobNode* node) override;
    void NodeSought(const COobNode* node) override;
    void TreeAboutToBeReset() override;
    void TreeReset() override;

    // Makes the item of node after the item after (TVI_FIRST for none) under its parent's item.
    HTREEITEM Insert(const COobNode* node, HTREEITEM after);
    // Makes the items of node's children (once); for the root, the top-level items.
    void Populate(const COobNode* node);
    bool Populated(const COobNode* node) const;
    // Makes the items down to node; its item.
    HTREEITEM Reveal(const COobNode* node);
    // The control opens or closes the item as the node is.
    void FollowExpanded(const COobNode* node, HTREEITEM item);
    void ShowSelection(const COobNode* node);

    struct CEntry
    {
        HTREEITEM item = nullptr;
        bool populated = false;
    };
    HWND control;
    CViewedTree& tree;
    std::function<void()> selectionMoved;
    std::unordered_map<const COobNode*, CEntry> entries;
    bool rootPopulated = false;
    // The control is being changed to follow the core tree: what it reports meanwhile is not the user's.
    int following = 0;
    HIMAGELIST pictures = nullptr;
};
