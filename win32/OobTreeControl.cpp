/*
 * Mirrors the core tree in the TreeView, making items only where they are shown or sought. Core
 * changes arrive as listener calls that edit the control; the user's actions arrive in Notify,
 * which hands them to the core tree. While following is above zero, Notify does not pass on
 * expansion and selection, which keeps the two sides from answering each other. The entries map
 * ties a node to its item and remembers whether its children were made. Single entries leave it
 * through the control's delete notices, so the window must route those to Notify.
 */
#include "win32/OobTreeControl.h"

#include "win32/Pictures.h"
#include "win32/Resources.h"
#include "win32/WideText.h"

#include <cwchar>

namespace
{
// An index outside the image list, such as -1 or 13, shows picture 0.
int PictureOf(const COobNode* node)
{
    const int image = node->Image();
    return image >= 0 && image < BRONDEL_TREE_PICTURE_COUNT ? image : 0;
}

// Marks a scope in which the program itself changes the control. It counts because scopes nest:
// TreeReset raises the count to 1, an expanded node inserted on the way raises it to 2, and
// reports pass again only at 0.
struct CFollowing
{
    explicit CFollowing(int& n) : count(n) { ++count; }
    ~CFollowing() { --count; }
    CFollowing(const CFollowing&) = delete;
    CFollowing& operator=(const CFollowing&) = delete;
    int& count;
};
} // namespace

// Registers as listener, then fills the control through TreeReset. That also runs the moved
// callback, so the callback must already work while this constructor is still running.
Win32OobTreeControl::Win32OobTreeControl(HWND c, CViewedTree& t, std::function<void()> moved)
    : control(c), tree(t), selectionMoved(std::move(moved))
{
    pictures = Win32Pictures::TreePictures();
    TreeView_SetImageList(control, pictures, TVSIL_NORMAL);
    tree.AddListener(this);
    TreeReset();
}

Win32OobTreeControl::~Win32OobTreeControl()
{
    // Listening stops first, so no core change reaches a control that is being emptied. The image
    // list is detached before it is destroyed, since the TreeView does not own it.
    tree.RemoveListener(this);
    {
        CFollowing f(following);
        TreeView_DeleteAllItems(control);
    }
    TreeView_SetImageList(control, nullptr, TVSIL_NORMAL);
    if (pictures)
        ImageList_Destroy(pictures);
}

HTREEITEM Win32OobTreeControl::ItemOf(const COobNode* node) const
{
    const auto at = entries.find(node);
    return at == entries.end() ? nullptr : at->second.item;
}

const COobNode* Win32OobTreeControl::NodeOf(HTREEITEM item) const
{
    if (!item)
        return nullptr;
    TVITEMW data{};
    data.mask = TVIF_PARAM | TVIF_HANDLE;
    data.hItem = item;
    if (!TreeView_GetItem(control, &data))
        return nullptr;
    return reinterpret_cast<const COobNode*>(data.lParam);
}

// The root has no item and so no entry; its state is kept in rootPopulated.
bool Win32OobTreeControl::Populated(const COobNode* node) const
{
    if (node->IsRoot())
        return rootPopulated;
    const auto at = entries.find(node);
    return at != entries.end() && at->second.populated;
}

// The parent's item must exist already, unless the parent is the root. A null after puts the item
// first among its siblings.
HTREEITEM Win32OobTreeControl::Insert(const COobNode* node, HTREEITEM after)
{
    const COobNode* parent = node->Parent();
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent && !parent->IsRoot() ? ItemOf(parent) : TVI_ROOT;
    insert.hInsertAfter = after ? after : TVI_FIRST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_CHILDREN;
    insert.item.pszText = LPSTR_TEXTCALLBACKW;
    insert.item.iImage = insert.item.iSelectedImage = PictureOf(node);
    // Gives the item an expand button although its children are not made yet.
    insert.item.cChildren = node->FirstChild() ? 1 : 0;
    insert.item.lParam = reinterpret_cast<LPARAM>(node);
    HTREEITEM item = TreeView_InsertItem(control, &insert);
    if (!item)
        return nullptr;
    // The entry has to be there before FollowExpanded, which may populate this node: its children
    // look up their parent's item in the map.
    entries[node] = {item, false};
    if (node->Expanded() && node->FirstChild())
        FollowExpanded(node, item);
    return item;
}

// Takes the root or a node that already has an item. The mark is set even when there are no
// children, so that NodeInserted adds later ones directly. Children that are expanded in the core
// tree are filled in turn through Insert.
void Win32OobTreeControl::Populate(const COobNode* node)
{
    if (Populated(node))
        return;
    if (node->IsRoot())
        rootPopulated = true;
    else
        entries[node].populated = true;
    HTREEITEM after = nullptr;
    for (const COobNode* child = node->FirstChild(); child; child = child->NextSibling())
        after = Insert(child, after);
}

// Works upwards until it meets an existing item or the root, then fills each level on the way
// back. For a node three levels deep in an unopened branch, the top item exists, its children are
// made, then the node and its siblings. Null, root and detached nodes give no item.
HTREEITEM Win32OobTreeControl::Reveal(const COobNode* node)
{
    if (!node || node->IsRoot() || node->IsDetached())
        return nullptr;
    if (HTREEITEM item = ItemOf(node))
        return item;
    const COobNode* parent = node->Parent();
    if (!parent->IsRoot() && !Reveal(parent))
        return nullptr;
    Populate(parent);
    return ItemOf(node);
}

void Win32OobTreeControl::FollowExpanded(const COobNode* node, HTREEITEM item)
{
    const bool shown = (TreeView_GetItemState(control, item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
    // Nothing to do when both sides agree, which also ends the exchange after a change that began
    // in the control.
    if (shown == node->Expanded())
        return;
    CFollowing f(following);
    if (node->Expanded()) {
        // Children come before the expansion, because an item without child items cannot open.
        Populate(node);
        TreeView_Expand(control, item, TVE_EXPAND);
    } else {
        TreeView_Expand(control, item, TVE_COLLAPSE);
    }
}

void Win32OobTreeControl::ShowSelection(const COobNode* node)
{
    // A null node gives a null item, and selecting that clears the control's selection.
    HTREEITEM item = Reveal(node);
    {
        CFollowing f(following);
        if (TreeView_GetSelection(control) != item)
            TreeView_SelectItem(control, item);
    }
    // Selecting shows the item, opening the formations above it: the core tree learns they are open.
    if (item)
        for (const COobNode* up = node->Parent(); up && !up->IsRoot(); up = up->Parent())
            if (HTREEITEM above = ItemOf(up);
                above && (TreeView_GetItemState(control, above, TVIS_EXPANDED) & TVIS_EXPANDED) && !up->Expanded())
                tree.SetExpanded(up, true);
}

// --- The core tree's notifications ---------------------------------------------------------------------------------

void Win32OobTreeControl::NodeInserted(const COobNode* node)
{
    const COobNode* parent = node->Parent();
    if (!parent)
        return;
    // Only a populated parent gets the new item at once. Otherwise an item made now would be made
    // again when Populate walks all the children.
    if (!Populated(parent)) {
        // Its parent shows an expand button now; the children are made when it opens.
        if (HTREEITEM item = ItemOf(parent)) {
            TVITEMW data{};
            data.mask = TVIF_CHILDREN | TVIF_HANDLE;
            data.hItem = item;
            data.cChildren = 1;
            TreeView_SetItem(control, &data);
            // If the core tree already holds the parent as expanded, this opens it and makes the
            // new child along with its siblings.
            FollowExpanded(parent, item);
        }
        return;
    }
    CFollowing f(following);
    const COobNode* before = node->PrevSibling();
    Insert(node, before ? ItemOf(before) : nullptr);
}

// Runs while the node still exists. Deleting its item deletes the items below it too, and each
// one's delete notice drops its entry, so no entry is left pointing to a removed node.
void Win32OobTreeControl::NodeAboutToBeRemoved(const COobNode* node)
{
    if (HTREEITEM item = ItemOf(node)) {
        CFollowing f(following);
        TreeView_DeleteItem(control, item);
    }
}

void Win32OobTreeControl::NodeRemoved(const COobNode* parent, int)
{
    if (!parent)
        return;
    if (HTREEITEM item = ItemOf(parent)) {
        TVITEMW data{};
        data.mask = TVIF_CHILDREN | TVIF_HANDLE;
        data.hItem = item;
        // Takes the expand button away when the last child has gone.
        data.cChildren = parent->FirstChild() ? 1 : 0;
        TreeView_SetItem(control, &data);
    }
}

void Win32OobTreeControl::NodeChanged(const COobNode* node)
{
    HTREEITEM item = ItemOf(node);
    if (!item)
        return;
    TVITEMW data{};
    data.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_CHILDREN | TVIF_HANDLE;
    data.hItem = item;
    data.pszText = LPSTR_TEXTCALLBACKW;
    data.iImage = data.iSelectedImage = PictureOf(node);
    data.cChildren = node->FirstChild() ? 1 : 0;
    TreeView_SetItem(control, &data);
    // Expansion is part of a node's state, so a change may also open or close its item.
    FollowExpanded(node, item);
}

void Win32OobTreeControl::SelectionChanged(const COobNode* node)
{
    ShowSelection(node);
    if (selectionMoved)
        selectionMoved();
}

// Brings the node into view without selecting it. This is not counted as following, so formations
// the control opens on the way are reported to the core tree like the user's own.
void Win32OobTreeControl::NodeSought(const COobNode* node)
{
    if (HTREEITEM item = Reveal(node))
        TreeView_EnsureVisible(control, item);
}

// Items hold pointers to nodes, so they all go before the nodes are replaced. Drawing stays off
// until TreeReset turns it on again; the two calls belong together.
void Win32OobTreeControl::TreeAboutToBeReset()
{
    CFollowing f(following);
    ::SendMessageW(control, WM_SETREDRAW, FALSE, 0);
    TreeView_DeleteAllItems(control);
    entries.clear();
    rootPopulated = false;
}

void Win32OobTreeControl::TreeReset()
{
    {
        CFollowing f(following);
        ::SendMessageW(control, WM_SETREDRAW, FALSE, 0);
        // Emptied here as well, since the constructor calls this without TreeAboutToBeReset.
        TreeView_DeleteAllItems(control);
        entries.clear();
        rootPopulated = false;
        Populate(tree.Tree().Root());
    }
    if (const COobNode* selected = tree.Tree().Selected())
        ShowSelection(selected);
    ::SendMessageW(control, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(control, nullptr, TRUE);
    if (selectionMoved)
        selectionMoved();
}

// --- What the control reports --------------------------------------------------------------------------------------

LRESULT Win32OobTreeControl::Notify(NMHDR* header)
{
    switch (header->code) {
    case TVN_GETDISPINFOW: {
        auto* info = reinterpret_cast<NMTVDISPINFOW*>(header);
        const auto* node = reinterpret_cast<const COobNode*>(info->item.lParam);
        if ((info->item.mask & TVIF_TEXT) && node && info->item.pszText && info->item.cchTextMax > 0) {
            const std::wstring text = WideText::Shown(node->Label());
            // One place is kept for the terminator: a buffer of 260 takes at most 259 UTF-16
            // units, and a longer label is cut.
            const std::size_t room = static_cast<std::size_t>(info->item.cchTextMax) - 1;
            const std::size_t n = text.size() < room ? text.size() : room;
            std::wmemcpy(info->item.pszText, text.data(), n);
            info->item.pszText[n] = L'\0';
        }
        return 0;
    }
    case TVN_ITEMEXPANDINGW: {
        auto* view = reinterpret_cast<NMTREEVIEWW*>(header);
        // Not held back by following: the children are needed whoever opens the item.
        if (view->action & TVE_EXPAND)
            if (auto* node = reinterpret_cast<const COobNode*>(view->itemNew.lParam))
                Populate(node);
        return FALSE;
    }
    case TVN_ITEMEXPANDEDW: {
        auto* view = reinterpret_cast<NMTREEVIEWW*>(header);
        auto* node = reinterpret_cast<const COobNode*>(view->itemNew.lParam);
        if (node && following == 0) {
            // Reads the state the item really ended in, not the action asked for.
            const bool open = (TreeView_GetItemState(control, view->itemNew.hItem, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
            if (open != node->Expanded())
                tree.SetExpanded(node, open);
        }
        return 0;
    }
    case TVN_SELCHANGEDW: {
        auto* view = reinterpret_cast<NMTREEVIEWW*>(header);
        if (following == 0) {
            auto* node = reinterpret_cast<const COobNode*>(view->itemNew.lParam);
            // The node is null when nothing is selected any more. The comparison avoids selecting
            // again what the core tree already has.
            if (node != tree.Tree().Selected())
                tree.Select(node);
        }
        return 0;
    }
    case TVN_DELETEITEMW: {
        auto* view = reinterpret_cast<NMTREEVIEWW*>(header);
        // The pointer serves only as a key here and is not followed.
        entries.erase(reinterpret_cast<const COobNode*>(view->itemOld.lParam));
        return 0;
    }
    default: break;
    }
    return 0;
}
