/*
 * Copies an update's changes, skipped rows and notes into the dialog's text lists, and maps its
 * buttons to a close result.
 */
#include "reports/UpdateSpreadsheetDlg.h"

#include "reports/CsvImport.h"

CUpdateSpreadsheetDlg::CUpdateSpreadsheetDlg(const CSpreadsheetUpdate& update) : Summary(update.Summary())
{
    for (const CItemUpdate& c : update.changes)
        Changes.push_back(c.Text());
    for (const CSkippedRow& s : update.skipped)
        Skipped.push_back(s.text);
    Notes = update.notes;
}

CUpdateSpreadsheetDlg::CUpdateSpreadsheetDlg(std::string summary, std::vector<std::string> changes,
                                             std::vector<std::string> skipped, std::vector<std::string> notes)
    : Summary(std::move(summary)), Changes(std::move(changes)), Skipped(std::move(skipped)), Notes(std::move(notes))
{
}

void CUpdateSpreadsheetDlg::OnDefaultButton()
{
    // With 3 changes and 1 skipped row Accept is enabled but not the default, so Enter cancels;
    // without changes it cancels too.
    if (AcceptIsDefault())
        OnAccept();
    else
        OnCancel();
}

void CUpdateSpreadsheetDlg::OnAccept()
{
    if (AcceptEnabled())
        Close(DialogOk);
}
