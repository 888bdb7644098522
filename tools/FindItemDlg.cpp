#include "tools/FindItemDlg.h"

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
    // An empty tree has no first node to start from: nothing is listed.
    WalkSubtree(tree.Root(), [this](COobNode* node, int) {
        if (node->Label().find(Search) != std::string::npos)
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
