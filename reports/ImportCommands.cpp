/*
 * Carries a spreadsheet update from file to session: the CSV is read whole, compared with the
 * session, shown in a dialog and applied only on DialogOk.
 */
#include "reports/ImportCommands.h"

#include "foundation/ReadableFile.h"
#include "model/Item.h"
#include "reports/CsvImport.h"
#include "reports/UpdateSpreadsheetDlg.h"
#include "session/Session.h"
#include "ui/FileFilters.h"
#include "ui/UserPort.h"

void UpdateFromSpreadsheet(CSession& session, CUserPort& port)
{
    if (!session.IsOpen())
        return;
    auto path = port.ChooseOpenFile({FileFilters::Csv, "csv", session.DataFolder(), false});
    if (!path)
        return;
    std::string text;
    ReadFailure why;
    if (!ReadWholeFile(*path, text, why)) {
        port.ShowError("Error while opening the file " + *path + "!");
        return;
    }
    // The changes are worked out once, and this same object is shown and then applied, so what the
    // user accepts is what gets applied.
    CSpreadsheetUpdate update = ReadSpreadsheetUpdate(text, session);
    if (!update.error.empty()) {
        port.ShowError(update.error);
        return;
    }
    CUpdateSpreadsheetDlg dlg(update);
    if (port.RunModal(dlg) != DialogOk)
        return;
    // A view hears of a large update once rather than row by row.
    CManyChanges many(session, update.changes.size() > COobTree::ManyChanges);
    ApplySpreadsheetUpdate(session, update);
}
