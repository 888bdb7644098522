#pragma once
// "Update from spreadsheet": what an update will change, before anything does: the count of items that change and
// of rows skipped, each change, each skipped row with why, and what the reading noticed. Accept applies the
// update, Cancel changes nothing; with rows skipped Cancel is the default button, so Enter never applies a file
// with refused rows.
#include "ui/Dialog.h"

#include <string>
#include <vector>

struct CSpreadsheetUpdate;

class CUpdateSpreadsheetDlg : public CDialog
{
public:
    static constexpr const char* Caption = "Update from spreadsheet";

    explicit CUpdateSpreadsheetDlg(const CSpreadsheetUpdate& update);
    CUpdateSpreadsheetDlg(std::string summary, std::vector<std::string> changes, std::vector<std::string> skipped,
                          std::vector<std::string> notes = {});
    static constexpr char Id[] = "UpdateSpreadsheet";
    const char* DialogName() const override { return Id; }

    // --- Fields (shown, not edited) ------------------------------------------------------------------------------
    std::string Summary;               // "<n> items change, <m> rows skipped"
    std::vector<std::string> Changes;  // one row per item that changes
    std::vector<std::string> Skipped;  // one row per skipped row, with why
    std::vector<std::string> Notes;    // the file's encoding, names read as numbers, rows found among siblings
    // Nothing to apply: Accept is greyed, Cancel closes.
    bool AcceptEnabled() const { return !Changes.empty(); }
    // Accept is the default button only when no row was refused.
    bool AcceptIsDefault() const { return AcceptEnabled() && Skipped.empty(); }

    // --- Events --------------------------------------------------------------------------------------------------
    void OnAccept();
    // Enter: the default button.
    void OnDefaultButton();
    void OnCancel() { Close(DialogCancel); }
};
