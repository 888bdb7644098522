#pragma once
// "Attached Order of Battles": picks one entry of the catalogue's attached OOB library.
#include "ui/Dialog.h"

#include <string>
#include <vector>

class CCatalogue;

class CAttachedListDlg : public CDialog
{
public:
    static constexpr const char* Caption = "Attached Order of Battles";

    explicit CAttachedListDlg(const CCatalogue& catalogue);
    static constexpr char Id[] = "AttachedList";
    const char* DialogName() const override { return Id; }

    // The list box (not sorted): row i shows the name of library entry i.
    std::vector<std::string> Rows;
    // The selected row, -1 for none.
    int Selected = -1;

    // "Accept" (the default button); Esc and the close box do the same.
    void OnAccept();
    void OnClose() override { OnAccept(); }
    // "Cancel": no entry.
    void OnCancel();

    // The chosen entry's position, -1 for none.
    int ChosenPosition = -1;

protected:
    void OnOpen() override;

private:
    const CCatalogue& catalogue;
};
