#include "tools/FindItemDlg.h"

#include "foundation/DisplayText.h"
#include "model/Item.h"
#include "model/OobTree.h"

CFindItemDlg::CFindItemDlg(const COobTree& t) : tree(t) {}

void CFindItemDlg::OnOpen()
{
    Search.clear();
    Rows.clear();
    Selected = -1;
    chosen = nullptr;
    ShowFields();
}

void CFindItemDlg::OnSearch()
{
    Rows.clear();
    // Labels and the typed text are compared as they show, so a name from a UTF-8 file and one from a
    // Windows-1252 file are both found by what the user sees.
    const std::string wanted = DisplayText(Search);
    // An empty tree has no first node to start from: nothing is listed.
    WalkSubtree(tree.Root(), [this, &wanted](COobNode* node, int) {
        if (DisplayText(node->Label()).find(wanted) != std::string::npos)
            Rows.push_back({node->Label(), node->Item() ? node->Item()->TypeIcon() : 0, node});
    });
    Selected = Rows.empty() ? -1 : 0;
    ShowFields();
}

void CFindItemDlg::OnGoto()
{
    if (Selected < 0 || Selected >= static_cast<int>(Rows.size()))
        return;
    chosen = Rows[static_cast<std::size_t>(Selected)].node;
    Close(DialogOk);
}
