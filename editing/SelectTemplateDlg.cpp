/*
 * Builds the two filter lists when the dialog opens and narrows the catalogue's templates by them.
 * A refill collects names and entries in two parallel lists, marks the first row and refreshes the
 * cost; accepting maps the marked row back to its entry. Both lists must therefore grow together,
 * row for row.
 */
#include "editing/SelectTemplateDlg.h"

#include "catalogue/Catalogue.h"
#include "editing/EditRules.h"

void CSelectTemplateDlg::OnOpen()
{
    chosen = nullptr;
    Countries = {"All"};
    for (unsigned i = 0; i < catalogue.sideCount && i < CCatalogue::MaxSides; ++i)
        Countries.push_back(catalogue.sideNames[i]);
    Types = {"All"};
    typeKeys.clear();
    for (auto* e = catalogue.keys.First(); e; e = e->next)
        if (BelowArmyKind(e->data->itemKind)) {
            Types.push_back(e->data->name);
            typeKeys.push_back(e->data.get());
        }
    Country = 0;
    Type = 0;
    Refill();
}

void CSelectTemplateDlg::Refill()
{
    Names.clear();
    listed.clear();
    // A Type outside the list counts as "All", which also keeps typeKeys[Type - 1] in bounds.
    const bool anyType = Type <= 0 || Type > static_cast<int>(typeKeys.size());
    for (auto* e = catalogue.templates.First(); e; e = e->next) {
        CTemplateEntry* t = e->data.get();
        // Row 0 is "All", so side 2 stands at row 3.
        if (Country > 0 && Country != t->side + 1)
            continue;
        // By the group of the chosen key entry, not by its position in the list.
        if (!anyType && t->group != typeKeys[Type - 1]->group)
            continue;
        Names.push_back(t->name);
        listed.push_back(t);
    }
    Selected = listed.empty() ? -1 : 0;
    ShowCost();
}

void CSelectTemplateDlg::ShowCost()
{
    Cost = Selected >= 0 && Selected < static_cast<int>(listed.size()) ? listed[Selected]->cost : 0;
    ShowFields();
}

void CSelectTemplateDlg::OnTemplateChosen()
{
    ShowCost();
}

void CSelectTemplateDlg::OnAccept()
{
    if (Selected < 0 || Selected >= static_cast<int>(listed.size()))
        return;
    chosen = listed[Selected];
    Close(DialogOk);
}
