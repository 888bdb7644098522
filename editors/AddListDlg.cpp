/*
 * Lists the catalogue types within a class code range and hands back the one picked; each row
 * keeps its type's pointer, so accepting needs no second search.
 */
#include "editors/AddListDlg.h"

#include "catalogue/Catalogue.h"

CAddListDlg::CAddListDlg(const CCatalogue& c, std::uint8_t lowestCode, std::uint8_t highestCode, std::string stopKey,
                         std::uint8_t flag)
    : catalogue(c), lowest(lowestCode), highest(highestCode), stop(std::move(stopKey)), stopFlag(flag)
{
}

void CAddListDlg::OnOpen()
{
    Rows.clear();
    chosen = nullptr;
    for (auto* e = catalogue.types.First(); e; e = e->next) {
        CTypeEntry* type = e->data.get();
        if (type->classCode < lowest || type->classCode > highest)
            continue;
        // Tested after the range check, so a type outside the range does not end the list even
        // when its key matches.
        if (stopFlag == 1 && type->key == stop)
            break;
        Rows.push_back({type->name, type->icon, type});
    }
    Selected = Rows.empty() ? -1 : 0;
    ShowFields();
}

void CAddListDlg::OnAccept()
{
    if (Selected >= 0 && Selected < static_cast<int>(Rows.size()))
        chosen = Rows[Selected].type;
    Close(DialogOk);
}
