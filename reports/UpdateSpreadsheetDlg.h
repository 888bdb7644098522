#pragma once
// "Update from spreadsheet": what an update will change, before anything does: the count of items that change and
// of rows skipped, each change, and each skipped row with why. Accept applies the update, Cancel changes nothing.
#include "ui/Dialog.h"

#include <string>
#include <vector>

struct CSpreadsheetUpdate;

class CUpdateSpreadsheetDlg : public CDialog
{
public:
    static constexpr const char* Caption = "Update from spreadsheet";

    explicit CUpdateSpreadsheetDlg(const CSpreadsheetUpdate& update);
    CUpdateSpreadsheetDlg(std::string summary, std::vector<std::string> changes, std::vector<std::string> skipped);
    static constexpr char Id[] = "UpdateSpreadsheet";
    const char* DialogName() const override { return Id; }

    // --- Fields (shown, not edited) ------------------------------------------------------------------------------
    std::string Summary;               // "<n> items change, <m> rows skipped"
    std::vector<std::string> Changes;  // one row per item that changes
    std::vector<std::string> Skipped;  // one row per skipped row, with why
    // Nothing to apply: Accept is greyed, Cancel closes.
    bool AcceptEnabled() const { return !Changes.empty(); }

    // --- Events --------------------------------------------------------------------------------------------------
    void OnAccept();
    void OnCancel() { Close(DialogCancel); }
};
