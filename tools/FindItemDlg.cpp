#include "tools/FindItemDlg.h"

#include "foundation/DisplayText.h"
#include "model/Item.h"
#include "model/OobTree.h"

#include <algorithm>

CFindItemDlg::CFindItemDlg(const COobTree& t) : tree(t) {}

namespace {

void FoldCase(std::string& text)
{
    // Bytes of multi-byte characters are never in A to Z, so UTF-8 text stays whole.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
}

char Folded(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether the label as it shows holds wanted (already folded unless matchCase). Labels of plain ASCII show as
// they are, so they are compared in place: a copy per node was half of a search's time.
bool Shows(const std::string& label, const std::string& wanted, bool matchCase, std::string& scratch)
{
    const bool ascii =
        std::none_of(label.begin(), label.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (ascii) {
        if (matchCase || wanted.empty())
            return label.find(wanted) != std::string::npos;
        return std::search(label.begin(), label.end(), wanted.begin(), wanted.end(),
                           [](char a, char b) { return Folded(a) == b; }) != label.end();
    }
    scratch = DisplayText(label);
    if (!matchCase)
        FoldCase(scratch);
    return scratch.find(wanted) != std::string::npos;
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
        if (Shows(node->Label(), wanted, MatchCase, shown))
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
