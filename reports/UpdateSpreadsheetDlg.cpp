#include "reports/UpdateSpreadsheetDlg.h"

#include "reports/CsvImport.h"

CUpdateSpreadsheetDlg::CUpdateSpreadsheetDlg(const CSpreadsheetUpdate& update) : Summary(update.Summary())
{
    for (const CItemUpdate& c : update.changes)
        Changes.push_back(c.text);
    for (const CSkippedRow& s : update.skipped)
        Skipped.push_back(s.text);
}

void CUpdateSpreadsheetDlg::OnAccept()
{
    if (AcceptEnabled())
        Close(DialogOk);
}
