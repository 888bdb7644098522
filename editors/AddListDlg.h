#pragma once
// "Add new list": the type chooser of the Add next and Add child commands. Lists the catalogue's types whose
// class code lies in a range, in catalogue order, optionally ending at the first type of a stop key.
#include "ui/Dialog.h"

#include <cstdint>
#include <string>
#include <vector>

class CCatalogue;
class CTypeEntry;

class CAddListDlg : public CDialog
{
public:
    static constexpr const char* Caption = "Add new list";
    static constexpr const char* ColumnTitle = "Possible choices";
    static constexpr int ColumnWidth = 330;

    struct CRow
    {
        std::string name;
        int icon = 0; // the tree picture shown beside it
        CTypeEntry* type = nullptr;
    };

    // stopFlag 1: the list ends before the first listed type whose key equals stopKey.
    CAddListDlg(const CCatalogue& catalogue, std::uint8_t lowestCode, std::uint8_t highestCode, std::string stopKey,
                std::uint8_t stopFlag);
    static constexpr char Id[] = "AddList";
    const char* DialogName() const override { return Id; }

    void OnAccept();
    void OnCancel() { Close(DialogCancel); }

    // The chosen type after Accept; none after Cancel, Esc, the close box, or with an empty list.
    CTypeEntry* Chosen() const { return chosen; }

    std::vector<CRow> Rows;
    // The row holding the selection mark; -1 for none.
    int Selected = -1;

protected:
    void OnOpen() override;

private:
    const CCatalogue& catalogue;
    std::uint8_t lowest;
    std::uint8_t highest;
    std::string stop;
    std::uint8_t stopFlag;
    CTypeEntry* chosen = nullptr;
};
