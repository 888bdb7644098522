#include "tools/FindItemDlg.h"

#include "foundation/DisplayText.h"
#include "model/Item.h"
#include "model/OobTree.h"

CFindItemDlg::CFindItemDlg(const COobTree& t) : tree(t) {}

namespace {

void FoldCase(std::string& text)
{
    // Bytes of multi-byte characters are never in A to Z, so UTF-8 text stays whole.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
}

} // namespace

void CFindItemDlg::OnOpen()
{
    Search.clear();
    Rows.clear();
    Selected = -1;
    chosen = nullptr;
    searched = false;
    ShowFields();
}

std::string CFindItemDlg::RowText(const CRow& row)
{
    std::vector<const std::string*> place;
    for (const COobNode* p = row.node ? row.node->Parent() : nullptr; p && !p->IsRoot(); p = p->Parent())
        place.push_back(&p->Label());
    std::string text = row.label;
    if (place.empty())
        return text;
    text += "  (";
    for (auto it = place.rbegin(); it != place.rend(); ++it) {
        if (it != place.rbegin())
            text += " > ";
        text += **it;
    }
    text += ')';
    return text;
}

void CFindItemDlg::OnSearch()
{
    Rows.clear();
    // Labels and the typed text are compared as they show, so a name from a UTF-8 file and one from a
    // Windows-1252 file are both found by what the user sees.
    std::string wanted = DisplayText(Search);
    if (!MatchCase)
        FoldCase(wanted);
    std::string shown;
    // An empty tree has no first node to start from: nothing is listed.
    WalkSubtree(tree.Root(), [&](const COobNode* node, int) {
        shown = DisplayText(node->Label());
        if (!MatchCase)
            FoldCase(shown);
        if (shown.find(wanted) != std::string::npos)
            Rows.push_back({node->Label(), node->Item() ? node->Item()->TypeIcon() : 0, node});
    });
    searched = true;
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
