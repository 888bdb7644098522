/*
 * Lists the library's names in order, so the accepted row number is also the entry's position.
 */
#include "tools/AttachedListDlg.h"

#include "catalogue/Catalogue.h"

CAttachedListDlg::CAttachedListDlg(const CCatalogue& c) : catalogue(c) {}

void CAttachedListDlg::OnOpen()
{
    Rows.clear();
    for (auto* e = catalogue.attached.First(); e; e = e->next)
        Rows.push_back(e->data->name);
    Selected = Rows.empty() ? -1 : 0;
    ChosenPosition = -1;
    ShowFields();
}

void CAttachedListDlg::OnAccept()
{
    // Without a valid row this is -1, though the dialog still ends with DialogOk.
    ChosenPosition = Selected >= 0 && Selected < static_cast<int>(Rows.size()) ? Selected : -1;
    Close(DialogOk);
}

void CAttachedListDlg::OnCancel()
{
    ChosenPosition = -1;
    Close(DialogCancel);
}
